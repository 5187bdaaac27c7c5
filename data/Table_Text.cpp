/*
 * Looks up a text through a pointer to one of two lookup methods, so both tables share one error
 * path. Without given tables, the shared instance is tried first. Lookups on real tables end in
 * the overload that catches exceptions and returns an empty string.
 */
#include "data/Table_Text.hpp"

#include <exception>

#include "data/DataTableManager.hpp"
#include "engine/log.hpp"

namespace {

std::string text_or_empty(const DataTableManager& tables, std::string (DataTableManager::*get)(int) const, int id) {
    // Only std::exception types are absorbed here; any other thrown type still reaches the caller.
    try {
        return (tables.*get)(id);
    } catch (const std::exception& e) {
        eng::log_error(std::string("text: ") + e.what());
        return {};
    }
}

std::string text_or_empty(std::string (DataTableManager::*get)(int) const, int id) {
    // Read once into a local, so the null test and the call use the same pointer.
    const DataTableManager* tables = DataTableManager::Instance;
    return tables != nullptr ? text_or_empty(*tables, get, id) : std::string();
}

}  // namespace

std::string lang_text(int id) { return text_or_empty(&DataTableManager::GetLanguageData, id); }

std::string info_text(int id) { return text_or_empty(&DataTableManager::GetInfortextData, id); }

std::string lang_text(const DataTableManager& tables, int id) {
    return text_or_empty(tables, &DataTableManager::GetLanguageData, id);
}

std::string info_text(const DataTableManager& tables, int id) {
    return text_or_empty(tables, &DataTableManager::GetInfortextData, id);
}
