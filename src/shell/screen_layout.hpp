#pragma once
// How the start-up fits the editor and the toolbar to the screen height.
#include <vector>

namespace shell {

inline constexpr int kTwipsPerPixel = 15;

struct ScreenLayout {
    int screenHeight;  // 0: any height the table does not list
    int editorWidthTwips;
    int editorHeightTwips;
    std::vector<int> hiddenToolbarButtons;  // numbered from 1
    int statusPanel1Twips;

    int editorWidthPixels() const { return editorWidthTwips / kTwipsPerPixel; }
    int editorHeightPixels() const { return editorHeightTwips / kTwipsPerPixel; }
    int statusPanel1Pixels() const { return statusPanel1Twips / kTwipsPerPixel; }
};

// The row for an exact height; any other height takes the last row.
const ScreenLayout& layoutForScreenHeight(int screenHeight);

} // namespace shell
