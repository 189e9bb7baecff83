#pragma once
// Procedures that a panel carries although none of its controls, and no
// other code, runs them. Each panel keeps them in a table by name, so that
// whatever wants one (a tool, a test) runs it as the panel itself would.
#include <span>
#include <string_view>

namespace panels {

template <typename Panel>
struct UnboundProcedure {
    const char* name;
    void (*run)(Panel&);
};

// Runs the procedure of that name on the panel; false when there is none.
template <typename Panel>
bool runUnbound(std::span<const UnboundProcedure<Panel>> table, Panel& panel, std::string_view name) {
    for (const UnboundProcedure<Panel>& procedure : table) {
        if (name != procedure.name) continue;
        procedure.run(panel);
        return true;
    }
    return false;
}

} // namespace panels
