#include "combat/ObManager.hpp"

eng::Instance<ObManager> ObManager::instance;

const std::string& ObManager::pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return none;
    return list[static_cast<std::size_t>(index)];
}
