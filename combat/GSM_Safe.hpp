#pragma once
// The rule book's safe call under the name the lobby controllers know it by;
// rules/RuleSafe.hpp holds it.

#include "rules/RuleSafe.hpp"

namespace gsm_safe {

using rule_safe::call;
using rule_safe::run;

}  // namespace gsm_safe
