#pragma once
// JSON form of the save record: one member per field, named as the field;
// numbers as JSON numbers (floats in their shortest round-trip text, 64-bit
// integers and doubles exact), bools as true/false, arrays as arrays, an
// unset string as null.
//
// Reading: members the record lacks are ignored; missing members and missing
// array tails keep the constructor's values; longer arrays are cut to the
// record's lengths (a report says which, so that a save of a newer version
// can be kept before this one writes over it). A value its field's type
// cannot hold is set right and the rest read: a number beyond the type as
// the type's nearest value (2147483648 in an int as 2147483647, 1e39 or
// 1e400 in a float as the largest float), a fraction in an integer as the
// nearest whole number, a half away from zero (20.5 as 21, -20.5 as -21),
// and a value with none near (a text where a number belongs, a number where
// a text, a bool or an array belongs) left at the constructor's value (0,
// false, an unset text); the report names each with its stored text.
// Only a text that is no JSON object is unreadable.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameData.hpp"

namespace gamedata {

std::string to_json_text(const GameData& record);

// What a read met beyond this version's record, and what it did not find.
struct ReadReport {
    std::vector<std::string> unknown;  // members the record has no field for, as stored
    std::vector<std::string> longer;   // arrays with more entries than the record keeps
    std::vector<std::string> missing;  // fields without a member (they keep their defaults)
    // One line per field whose values the type could not hold, as stored and
    // as set right ("gem 2147483648 -> 2147483647", "playerLevel 20.5 -> 21",
    // the first few of an array's values).
    std::vector<std::string> set_right;
    // The text holds what this version would drop at its next save.
    bool newer() const { return !unknown.empty() || !longer.empty(); }
};

std::optional<GameData> from_json_text(std::string_view text, std::string* error = nullptr,
                                       ReadReport* report = nullptr);

}  // namespace gamedata
