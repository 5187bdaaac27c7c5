#pragma once
// The settings of the game-data subsystem, with the game's values as defaults.

namespace plat {
class Settings;
}

namespace data_settings {

inline constexpr const char* kPassphrase = "save_passphrase";  // secret
inline constexpr const char* kSheetBaseUrl = "stage_sheet_base_url";
inline constexpr const char* kSheetDocStage = "stage_sheet_doc_id";
inline constexpr const char* kSheetDocStageBr = "stage_sheet_br_doc_id";
inline constexpr const char* kCloudSlotName = "cloud_slot_name";
inline constexpr const char* kSharedDir = "game_services_shared_dir";  // empty: beside the profiles
inline constexpr const char* kPlayerName = "game_services_player_name";
inline constexpr const char* kSignInFails = "game_services_sign_in_fails";

void register_keys(plat::Settings& settings);

}  // namespace data_settings
