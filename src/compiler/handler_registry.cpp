/*
 * Keeps the process-wide handler list, sorted by slot then position as each HandlerRegistration
 * adds itself. The table is a function-local static, so it exists before any other file's static
 * registration reaches it.
 */
#include "compiler/handler_registry.hpp"

#include <algorithm>

namespace compiler {

namespace {
HandlerTable& mutableRegistry() {
    static HandlerTable table;
    return table;
}
} // namespace

void addHandler(HandlerTable& table, HandlerEntry entry) {
    auto before = std::upper_bound(table.begin(), table.end(), entry, [](const HandlerEntry& a, const HandlerEntry& b) {
        if (a.slot != b.slot) return a.slot < b.slot;
        return a.position < b.position;
    });
    table.insert(before, std::move(entry));
}

const HandlerTable& registeredHandlers() { return mutableRegistry(); }

HandlerRegistration::HandlerRegistration(HandlerSlot slot, int position, const char* name, StatementHandler handler) {
    addHandler(mutableRegistry(), HandlerEntry{slot, position, name, handler});
}

} // namespace compiler
