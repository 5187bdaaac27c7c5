#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/vec2.hpp"

namespace eng {

// The argument of a named message: none, int, float, bool, string, int array or vector.
using MsgArg = std::variant<std::monostate, int, float, bool, std::string, std::vector<int>, Vec2>;

// Human-readable kind name, for error lines.
const char* msg_arg_kind(const MsgArg& arg);

}  // namespace eng
