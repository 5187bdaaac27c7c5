#include "data/Table_Text.hpp"

#include <exception>

#include "data/DataTableManager.hpp"
#include "engine/log.hpp"

namespace {

std::string text_or_empty(std::string (DataTableManager::*get)(int) const, int id) {
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr) return {};
    try {
        return (tables->*get)(id);
    } catch (const std::exception& e) {
        eng::log_error(std::string("text: ") + e.what());
        return {};
    }
}

}  // namespace

std::string lang_text(int id) { return text_or_empty(&DataTableManager::GetLanguageData, id); }

std::string info_text(int id) { return text_or_empty(&DataTableManager::GetInfortextData, id); }
