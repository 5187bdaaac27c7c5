#pragma once
// The shipped tables, loaded once for a test binary, and a rule book over
// its own record on them with the shipped settings (header only: any test
// folder that links the rules may use it).

#include <string>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleEnv.hpp"
#include "rules/RuleSettings.hpp"

namespace rule_book {

inline DataTableManager& shipped_tables() {
    static DataTableManager* tables = [] {
        auto* t = new DataTableManager();
        t->load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        return t;
    }();
    return *tables;
}

// A rule book over its own record on the shipped tables.
struct RuleBook {
    GameData gd;
    eng::Random random{5};
    RuleSettings settings = shipped_rule_settings();
    DataBaseScript db{env(), settings.limits};

    RuleEnv env() {
        RuleEnv e;
        e.use_record(gd);
        e.tables = &shipped_tables();
        e.random = &random;
        e.unlock = &settings.unlock;
        return e;
    }
};

}  // namespace rule_book
