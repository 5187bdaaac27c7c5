#pragma once
// The unlock levels the lobby's widgets read: the running unlock-level
// component's, else the rule book's, else the code defaults.

#include "rules/RuleSettings.hpp"

namespace lobby {

const UnlockLevels& unlock_levels();

}  // namespace lobby
