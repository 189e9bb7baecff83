/*
 * Keeps one fixed editor and toolbar layout per known screen height and returns the row for a
 * given height. The height-0 row serves any other height.
 */
#include "shell/screen_layout.hpp"

#include <numeric>

namespace shell {

namespace {

std::vector<int> buttons(int first, int last) {
    // buttons(23, 32) gives the ten numbers 23 to 32.
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

std::vector<int> lastRowButtons() {
    std::vector<int> numbers = buttons(23, 39);
    numbers.push_back(41);  // 40 stays visible
    return numbers;
}

const std::vector<ScreenLayout>& screenTable() {
    static const std::vector<ScreenLayout> table = {
        {600, 12015, 7245, buttons(23, 32), 6500},
        {768, 15300, 9825, {}, 10000},
        {1024, 19140, 13665, {}, 14000},
        {0, 9540, 5505, lastRowButtons(), 4200},
    };
    return table;
}

} // namespace

const ScreenLayout& layoutForScreenHeight(int screenHeight) {
    const auto& table = screenTable();
    for (const ScreenLayout& row : table)
        if (row.screenHeight == screenHeight) return row;
    // An unlisted height such as 900 takes the height-0 row, so that row must stay last in the
    // table.
    return table.back();
}

} // namespace shell
