/*
 * Gathers what the game knows about its build and device: version, package name, links, screen
 * shape and API level. awake fills the fields from the settings and the build, then offers the
 * narrow-screen test to DataManager through a hook; start adds the API level. The parsing and
 * ratio tests work on plain arguments, while the member checks feed them the held text and screen
 * size.
 */
#include "lobby/Global_GameData.hpp"

#include <cctype>
#include <charconv>
#include <sstream>

#include "data/DataManager.hpp"
#include "engine/input.hpp"
#include "engine/world.hpp"
#include "platform/device.hpp"
#include "platform/prefs.hpp"
#include "platform/settings.hpp"

eng::Instance<Global_GameData> Global_GameData::instance;

namespace {

constexpr const char* kPackageName = "org.idleshooter.game";
constexpr const char* kEngineVersion = "idle-engine " IDLE_VERSION;

}  // namespace

void register_app_settings(plat::Settings& settings) {
    settings.register_key("app_id", "");
    settings.register_key("url_review", "");
    settings.register_key("url_youtube", "");
    settings.register_key("url_moregames", "");
    settings.register_key("url_facebook", "");
    settings.register_key("url_community", "");
}

Global_GameData::Global_GameData()
    : os_text(plat::os_description()),
      model_name("Linux desktop"),
      screen_width([] { return eng::Input::kScreenWidth; }),
      screen_height([] { return eng::Input::kScreenHeight; }) {}

void Global_GameData::awake() {
    registration_.enter(world(), this);
    if (auto* settings = world().services().get<plat::Settings>()) {
        // Registration comes first, so that the keys are known with their empty defaults when they
        // are read below.
        register_app_settings(*settings);
        APPID = settings->get_string("app_id");
        URL_REVIEW = settings->get_string("url_review");
        URL_YOUTUBE = settings->get_string("url_youtube");
        URL_MOREGAMES = settings->get_string("url_moregames");
        URL_FACEBOOK = settings->get_string("url_facebook");
        URL_COMMU = settings->get_string("url_community");
        // A language set before awake is kept; otherwise it stays empty when there is no
        // preference store.
        if (system_language.empty()) {
            if (auto* prefs = world().services().get<plat::PrefStore>())
                system_language = plat::read_device_info(*prefs, *settings).language;
        }
    }
    // Runs after the settings block, so it covers both an empty "app_id" and absent settings.
    if (APPID.empty()) APPID = GetPackageName();
    Start_SetData();
    if (auto* keeper = DataManager::Instance()) {
        auto& h = keeper->hooks();
        // A hook already filled by another owner is left alone. The lambda captures this, so its
        // handle is kept in handles_ and reset in on_destroy.
        if (!h.screen_is_narrow) handles_ += h.screen_is_narrow.fill([this] { return Check_Norch(); });
    }
}

void Global_GameData::start() { Now_Api = Check_Api_Level(); }

void Global_GameData::on_destroy() {
    handles_.reset();
    registration_.leave();
}

void Global_GameData::Start_SetData() {
    Version_by_Device = plat::app_version();
    Bundle_Version_by_Device = std::to_string(GetVersionCode());
    Engine_Version_by_Device = kEngineVersion;
    PlatForm_by_Device = GetOS();
    PackageName_by_Device = GetPackageName();
}

// The build's version "major.minor.patch" as one number, major * 10000 +
// minor * 100 + patch (the desktop has no store version code).
int Global_GameData::GetVersionCode() {
    std::istringstream in(plat::app_version());
    int parts[3] = {0, 0, 0};
    std::string piece;
    for (int i = 0; i < 3 && std::getline(in, piece, '.'); ++i) {
        int v = 0;
        auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // The limit of 99 keeps one part from spilling into the next: "1.12.3" gives 1 * 10000 +
        // 12 * 100 + 3 = 11203. A missing, unreadable or larger part counts as 0, so "1.100.3"
        // gives 10003.
        if (ec == std::errc() && v >= 0 && v < 100) parts[i] = v;
    }
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

// Only the game's listed platforms have names; this desktop is not one.
std::string Global_GameData::GetOS() { return "Unknown"; }

std::string Global_GameData::GetPackageName() { return kPackageName; }

// Strictly below one half: 1080 x 2400 is 0.45 and narrow, 1080 x 2160 is exactly 0.5 and not. The
// height test comes first to avoid a division by zero.
bool Global_GameData::narrow(float width, float height) { return height > 0.0f && width / height < 0.5f; }

// A stricter test than narrow: 1080 x 2400 (0.45) fails it, 1080 x 2700 (0.4) passes both.
bool Global_GameData::taller_than_reference(float width, float height) {
    return height > 0.0f && width / height <= 0.4090909f;
}

bool Global_GameData::Check_Norch() const { return narrow(screen_width(), screen_height()); }
bool Global_GameData::Check_TallerThanZFlip3() const { return taller_than_reference(screen_width(), screen_height()); }

int Global_GameData::Check_Api_Level() const { return api_level(os_text); }

// The three characters after the first "-" read as a decimal number, white
// space around it allowed ("API-31 (" gives 31); 0 when there is no "-",
// fewer than three characters follow, or they are not a number.
int Global_GameData::api_level(const std::string& text) {
    const auto dash = text.find('-');
    if (dash == std::string::npos || text.size() - dash - 1 < 3) return 0;
    std::string digits = text.substr(dash + 1, 3);
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!digits.empty() && space(digits.back())) digits.pop_back();
    std::size_t from = 0;
    while (from < digits.size() && space(digits[from])) ++from;
    digits = digits.substr(from);
    // from_chars accepts no leading plus sign, so one is dropped here.
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    int v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The end pointer must reach the end of the text, so a number with a tail is refused:
    // "API-31/" yields "31/" and gives 0.
    if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty()) return 0;
    return v;
}

std::string Global_GameData::Get_String_Model() const {
    // "Linux desktop" gives "Linu"; a name of fewer than five characters gives an empty string.
    return model_name.size() >= 5 ? model_name.substr(0, 4) : std::string();
}
