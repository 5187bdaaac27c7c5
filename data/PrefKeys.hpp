#pragma once
// Names of the entries in the preference store, one constant per key, used
// by every reader and writer. Stored profiles hold these exact texts, so a
// text never changes once it has shipped. Integer entries unless marked;
// a missing entry reads 0. The device's own install id lives one layer down,
// as plat::kInstallIdKey (platform/device.hpp).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pref_keys {

// ---- game data ----
inline constexpr std::string_view kGameData = "gameData";  // the encrypted save record (PlayerPrefsPro2 key)
// Copies of the save's stored entry kept aside by the keeper, each under the
// prefix + Unix time (+ "_" + n while that name is taken).
inline constexpr std::string_view kUnreadableSavePrefix = "gameData_unreadable_";  // a save that could not be read
inline constexpr std::string_view kReplacedSavePrefix = "gameData_replaced_";      // the save a restore replaced
inline constexpr std::string_view kNewerSavePrefix = "gameData_newer_";  // a save of a newer version, as stored
// A save as stored before the values it held out of range were set right.
inline constexpr std::string_view kSetRightSavePrefix = "gameData_setright_";

inline constexpr std::string_view kLanguage = "Language";         // language index 0..9
inline constexpr std::string_view kServerDown = "serverdown";     // non-zero: stage tables from the sheet export
inline constexpr std::string_view kTimeSave = "TIME_SAVE";        // string: when the app was last paused
inline constexpr std::string_view kNowMatState = "NowMat_State";  // the lobby material widget folded
inline constexpr std::string_view kUserId = "USERID";             // string: the player's local id
inline constexpr std::string_view kSaveIndex = "SAVE_INDEX";      // 1: the options screen asked for the cloud copy
// 1 while a save kept as a backup has not yet been told in the lobby.
inline constexpr std::string_view kSaveBackupNotice = "SAVE_BACKUP_NOTICE";
// String, with it: that backup's name and why it could not be read, escaped.
inline constexpr std::string_view kSaveBackupCause = "SAVE_BACKUP_CAUSE";
// 1 while a save file found empty (so a new game started) has not yet been told.
inline constexpr std::string_view kSaveEmptyNotice = "SAVE_EMPTY_NOTICE";
// String: the backup a save of a newer version was kept as, while not yet told.
inline constexpr std::string_view kSaveNewerNotice = "SAVE_NEWER_NOTICE";

// ---- lobby battle ----
inline constexpr std::string_view kAutoOff = "autooff";              // 1: the hero fires by itself
inline constexpr std::string_view kTextOn1 = "texton1";              // non-zero: no floating numbers
inline constexpr std::string_view kEffect2dOn = "effect2d_on";       // non-zero: decorative effects hidden
inline constexpr std::string_view kEffectUiOn = "effectui_on";       // non-zero: plain interface effects
inline constexpr std::string_view kEffectOff = "effectoff";          // non-zero: sound effects muted
inline constexpr std::string_view kBgm = "bgm";                      // 1 while the battle scene plays its own music
inline constexpr std::string_view kBgmOff = "bgmoff";                // non-zero: music muted
inline constexpr std::string_view kCustomBgm = "custom_bgm";         // chosen music track; 0 the default
inline constexpr std::string_view kShakeCam = "ShakeCam";            // non-zero: no camera shake on kills
inline constexpr std::string_view kWideCam = "WideCam";              // camera size step 0..2
inline constexpr std::string_view kFrameSet = "FrameSet";            // frame preset 0..2
inline constexpr std::string_view kPopupOnPower = "popup_on_power";  // non-zero: no power-change toast
inline constexpr std::string_view kAutoDrone = "Auto_Drone";         // non-zero: the battle drone never fires
// String: lobby weapon rewards waiting for room in the inventory.
inline constexpr std::string_view kRewardWeaponWait = "Reward_Weapon_Wait";

// ---- lobby frame and services ----
inline constexpr std::string_view kTutorial = "Tutorial";       // 0 until the first lobby start opened the tutorial
inline constexpr std::string_view kGdpr = "GDPR";               // consent given on the older screen
inline constexpr std::string_view kGdprCounty = "GDPR_COUNTY";  // the data-protection page was shown
inline constexpr std::string_view kGdprCountyAgree = "GDPR_COUNTY_AGREE";  // the consent step is done
inline constexpr std::string_view kGdprAgreeKorea = "GDPR_AGREE_KOREA";    // both Korean consent boxes ticked
inline constexpr std::string_view kFirstPlay = "FIRST_PLAY";               // 1 after the first start
inline constexpr std::string_view kAutoLogin = "Auto_Login";               // 1 once signed in: sign in again at start
inline constexpr std::string_view kReviewView = "Review_View";             // 1 once the review prompt was shown
inline constexpr std::string_view kEvent1 = "EVENT1";  // live event: 0 none, 1 drop bonus, 2 gold bonus
inline constexpr std::string_view kEvent2 = "EVENT2";  // live event material 0..12
inline constexpr std::string_view kEvent3 = "EVENT3";
inline constexpr std::string_view kNotice1 = "NOTICE1";              // string: the live event's notice text
inline constexpr std::string_view kDrawOption = "DRAW_OPTION";       // non-zero: short skin-merge results
inline constexpr std::string_view kBreakMinRare = "BREAK_MIN_RARE";  // lowest rarity of the fast break
inline constexpr std::string_view kGoldMany = "gold_many";           // non-zero: gold drops as one coin
inline constexpr std::string_view kAdsBanner = "ADS_BANNER";
inline constexpr std::string_view kRewardVideoType = "REWARD_VIDEO_TYPE";  // the pending video reward's type
inline constexpr std::string_view kRewardVideoKey = "REWARD_VIDEO_KEY";    // and its key
inline constexpr std::string_view kSecondAds = "SECOND_ADS";
inline constexpr std::string_view kFirstCam = "FIRSTCAM";
inline constexpr std::string_view kPlay10x = "play10x";
inline constexpr std::string_view kLobbyInven = "LOBBY_INVEN";
inline constexpr std::string_view kUpgrade = "UPGRADE";  // the legacy upgrade screen's state 0..3

// ---- battle modes ----
inline constexpr std::string_view kMode = "MODE";             // DUNGEON_MODE 0..4 of the battle to start
inline constexpr std::string_view kStage = "STAGE";           // its stage number
inline constexpr std::string_view kDefLv = "DEF_LV";          // base defence: starting enemy level
inline constexpr std::string_view kDefMonNum = "DEF_MONNUM";  // base defence: starting kill count
inline constexpr std::string_view kFastMove = "fastmove";     // battle speed step 0..3

// ---- progression ----
inline constexpr std::string_view kOnOffSkin = "ONOFF_SKIN";  // non-zero: every skin in the grid, owned or not
inline constexpr std::string_view kLobbyFastQuestPopup =
    "LOBBY_FASTQUEST_POPUP";  // fold state of the guide quest popup

// ---- numbered families ----
namespace detail {
inline constexpr std::array<std::string_view, 4> kSkillCt = {"SKILL_CT_1", "SKILL_CT_2", "SKILL_CT_3", "SKILL_CT_4"};
inline constexpr std::array<std::string_view, 10> kDebugLines = {"RM_01", "RM_02", "RM_03", "RM_04", "RM_05",
                                                                 "RM_06", "RM_07", "RM_08", "RM_09", "RM_10"};
}  // namespace detail

inline constexpr int kSkillCtCount = static_cast<int>(detail::kSkillCt.size());
inline constexpr int kDebugLineCount = static_cast<int>(detail::kDebugLines.size());

// Float: the stored charge of hero skill `index` 0..3 (index 0 is
// "SKILL_CT_1"); nullopt out of range.
constexpr std::optional<std::string_view> skill_ct(int index) {
    if (index < 0 || index >= kSkillCtCount) return std::nullopt;
    return detail::kSkillCt[static_cast<std::size_t>(index)];
}

// String: debug log line `index` 0..9, 0 the newest ("RM_01"); nullopt out
// of range.
constexpr std::optional<std::string_view> debug_line(int index) {
    if (index < 0 || index >= kDebugLineCount) return std::nullopt;
    return detail::kDebugLines[static_cast<std::size_t>(index)];
}

}  // namespace pref_keys
