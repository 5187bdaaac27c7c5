/*
 * Accessors look up a rule's sources at each call: a missing record, table set or random source
 * throws RuleEnvError, while missing unlock levels read as one shared set of defaults.
 */
#include "rules/RuleEnv.hpp"

GameData& RuleEnv::gd() const {
    GameData* p = record ? record() : nullptr;
    if (p == nullptr) throw RuleEnvError("rule book: no save record wired");
    return *p;
}

const DataTableManager& RuleEnv::tb() const {
    if (tables == nullptr) throw RuleEnvError("rule book: no tables wired");
    return *tables;
}

eng::Random& RuleEnv::rnd() const {
    if (random == nullptr) throw RuleEnvError("rule book: no random source wired");
    return *random;
}

const UnlockLevels& RuleEnv::unlock_levels() const {
    static const UnlockLevels defaults{};
    return unlock != nullptr ? *unlock : defaults;
}
