/*
 * Turns a look index into a template name without reading outside the list.
 */
#include "combat/ObManager.hpp"

#include "engine/log.hpp"

eng::Instance<ObManager> ObManager::instance;

const std::string& ObManager::pick(const std::vector<std::string>& list, int index) {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return none;
    return list[static_cast<std::size_t>(index)];
}

const std::string& ObManager::pick_or_last(const std::vector<std::string>& list, int index, const char* what) {
    static const std::string none;
    if (list.empty()) return none;
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
    // With three entries, index 5 or -1 is logged and gives entry 2.
    eng::log_warn(std::string(what) + " template " + std::to_string(index) + " is not in the list; using the last");
    return list.back();
}
