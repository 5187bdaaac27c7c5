#pragma once
// The game's scenes by the names the code loads, and the registration of the
// start-up chain:
//   "0_Logo" -> "GDPR_MORNBROOK" (no consent stored) -> "1_AD"
//   -> "2_Notice" -> "2_Promotion" -> "3_Loading" -> "4_Comic" (first run) or "GamePlay"
//   "GamePlay" -> "4_Loading_tohunting" -> the battle scene -> "5_Loading_tolobby" -> "GamePlay"
// The consent, notice and promotion scenes register themselves through their
// own files; this one registers the rest.

namespace eng {
class World;
}

namespace scenes {

inline constexpr const char* kLogo = "0_Logo";
inline constexpr const char* kConsent = "GDPR_MORNBROOK";
inline constexpr const char* kAfterConsent = "1_AD";
inline constexpr const char* kNotice = "2_Notice";
inline constexpr const char* kPromotion = "2_Promotion";
inline constexpr const char* kStartLoading = "3_Loading";
inline constexpr const char* kComic = "4_Comic";
inline constexpr const char* kLobby = "GamePlay";
inline constexpr const char* kToBattle = "4_Loading_tohunting";
inline constexpr const char* kToLobby = "5_Loading_tolobby";
inline constexpr const char* kBattle = "GameHunting";
inline constexpr const char* kLegacyUpgrade = "11_Upgrade";

}  // namespace scenes

namespace lobby {

// Registers "0_Logo", "1_AD", "3_Loading", "4_Comic", "GamePlay",
// "4_Loading_tohunting", "5_Loading_tolobby" and the battle scene.
void register_startup_scenes(eng::World& world);

// The first scene's long-lived objects of the lobby layer: State_Manager,
// Global_GameData, FontManager and DebugManager, on one persistent object.
// Build them (World::build) once, after the game-data and rule-book managers.
void create_startup_managers(eng::World& world);

}  // namespace lobby
