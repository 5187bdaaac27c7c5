#pragma once
// JSON form of the save record: one member per field, named as the field;
// numbers as JSON numbers (floats in their shortest round-trip text, 64-bit
// integers and doubles exact), bools as true/false, arrays as arrays, an
// unset string as null.
//
// Reading: members the record lacks are ignored; missing members and missing
// array tails keep the constructor's values; longer arrays are cut to the
// record's lengths. A member of the wrong type (or an integer out of range)
// makes the whole text unreadable: no partial record is ever returned.

#include <optional>
#include <string>
#include <string_view>

#include "data/GameData.hpp"

namespace gamedata {

std::string to_json_text(const GameData& record);

std::optional<GameData> from_json_text(std::string_view text, std::string* error = nullptr);

}  // namespace gamedata
