#pragma once
// Private to data/ (it brings in the JSON library): the save record as a JSON
// tree, for the record's own reading and writing and its tests. Everyone else
// uses the text form in GameDataJson.hpp.

#include <optional>
#include <string>

#include "data/GameData.hpp"
#include "data/GameDataJson.hpp"
#include "platform/json.hpp"

namespace gamedata {

plat::Json to_json(const GameData& record);
std::optional<GameData> from_json(const plat::Json& json, std::string* error = nullptr, ReadReport* report = nullptr);

}  // namespace gamedata
