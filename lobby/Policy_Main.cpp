/*
 * Decides at scene start whether the player must answer a consent page, then asks for Next_Scene
 * once. awake reads the stored answers and link addresses, start either passes straight on or lets
 * decide choose a page, and tonext is the one road to the next scene. State_Policy picks the page
 * (0 none, 1 tick boxes, 2 data protection). State_All is independent of it and switches between
 * the main view and the exit view, which update applies on every call.
 */
#include "lobby/Policy_Main.hpp"

#include <algorithm>
#include <cctype>

#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GetCountryCode.hpp"
#include "lobby/Link_Button.hpp"
#include "lobby/WebScreenSettings.hpp"
#include "platform/prefs.hpp"
#include "platform/settings.hpp"

namespace {

constexpr std::array<std::string_view, 31> kListedCountries = {
    "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv",
    "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "is", "li", "no", "gb"};

void show(eng::Node* node, bool on) {
    if (node != nullptr) node->set_active(on);
}

}  // namespace

Policy_Main::Policy_Main() {
    on_message("btn_korea_check", &Policy_Main::btn_korea_check);
    on_message("tonext", &Policy_Main::tonext);
    on_message("togdpr_site", &Policy_Main::togdpr_site);
    on_message("tomoregames", &Policy_Main::tomoregames);
    on_message("toexit", &Policy_Main::toexit);
    on_message("tox", &Policy_Main::tox);
    on_message("toquit", &Policy_Main::toquit);
}

// Mixed case is refused before any folding: "DE" and "de" both match, "De" does not. An empty or
// three-letter code fails the length test, so both index reads below stay in range.
bool Policy_Main::is_listed_country(std::string_view code) {
    if (code.size() != 2) return false;
    // The casts matter: the cctype functions are undefined for negative values, which a plain char
    // can hold.
    const bool lower =
        std::islower(static_cast<unsigned char>(code[0])) && std::islower(static_cast<unsigned char>(code[1]));
    const bool upper =
        std::isupper(static_cast<unsigned char>(code[0])) && std::isupper(static_cast<unsigned char>(code[1]));
    if (!lower && !upper) return false;
    const char folded[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
                            static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
    return std::find(kListedCountries.begin(), kListedCountries.end(), std::string_view(folded, 2)) !=
           kListedCountries.end();
}

// Without a preference store nothing is written and the screen still moves on; the player is then
// asked again at the next visit.
void Policy_Main::set_pref(std::string_view key, int value) {
    if (auto* prefs = world().services().get<plat::PrefStore>()) prefs->set_int(key, value);
}

void Policy_Main::awake() {
    auto* prefs = world().services().get<plat::PrefStore>();
    // With no store both answers count as 0, that is, not yet given.
    Agreed_ = prefs != nullptr ? prefs->get_int(pref_keys::kGdprCountyAgree) : 0;
    Agreed_Korean = prefs != nullptr ? prefs->get_int(pref_keys::kGdprAgreeKorea) : 0;
    if (plat::Settings* s = web_settings::settings_of(world())) {
        URL_GDPR_ANDROID = s->get_string(web_settings::kPolicyUrl);
        URL_GDPR_IOS = s->get_string(web_settings::kPolicyUrlIos);
        if (URL_MOREGAMES.empty() && s->is_registered("url_moregames")) URL_MOREGAMES = s->get_string("url_moregames");
    }
    system_language_ = device_locale(world()).language;
}

void Policy_Main::start() {
    State_All = 0;
    State_Policy = 0;
    URL_GDPR = URL_GDPR_ANDROID;
    SetUI_View();
    SetUI_Kor_Check();
    // An earlier agreement skips decide altogether, so neither the language nor the country is
    // looked at.
    if (Agreed_ != 0) {
        tonext();
        return;
    }
    decide();
}

// The Korean language is tested before the country, so such a player in a listed country meets
// both pages: the boxes first, then the data-protection page. If the boxes were stored as ticked
// on an earlier run, only the second page is left.
void Policy_Main::decide() {
    const int group = Get_Numb_Lanaguage();
    eng::log_info("Language Type : " + std::to_string(group));
    if (group == 1) {
        if (Agreed_Korean == 0) {
            State_Policy = 1;
            SetUI_View();
        } else if (Check_Eu()) {
            show_gdpr_page();
        } else {
            tonext();
        }
    } else if (group == 2) {
        show_gdpr_page();
    } else {
        tonext();
    }
}

void Policy_Main::show_gdpr_page() {
    // Marks that the page was put up, not that it was accepted; acceptance is stored in tonext.
    set_pref(pref_keys::kGdprCounty, 1);
    State_Policy = 2;
    SetUI_View();
}

int Policy_Main::Get_Numb_Lanaguage() const {
    if (system_language_ == "Korean") return 1;
    return Check_Eu() ? 2 : 0;
}

bool Policy_Main::Check_Eu() const {
    // With no country lookup present the player counts as outside the listed countries.
    if (GetCountryCode::instance == nullptr) return false;
    return is_listed_country(GetCountryCode::instance->GetGDPRCoumtryCode());
}

void Policy_Main::SetUI_View() {
    switch (State_Policy) {
        case 0:
            show(UI_NONE, true);
            show(UI_CHECKIMG_KOREA, false);
            show(UI_CHECKING_GDPR, false);
            break;
        case 1:
            show(UI_NONE, false);
            show(UI_CHECKIMG_KOREA, true);
            show(UI_CHECKING_GDPR, false);
            break;
        case 2:
            show(UI_NONE, false);
            show(UI_CHECKIMG_KOREA, false);
            show(UI_CHECKING_GDPR, true);
            break;
        default: break;
    }
}

void Policy_Main::SetUI_Kor_Check() {
    for (std::size_t i = 0; i < 2; ++i) show(OB_CHECK_BTN_KOR[i], checked_kor[i]);
}

void Policy_Main::btn_korea_check(int i) {
    if (i < 0 || i > 1) {
        eng::log_warn("consent: no check box " + std::to_string(i));
        return;
    }
    // The boxes only count while their page is up.
    if (State_Policy != 1 || leaving_) return;
    // A second press clears the box again, so both must be ticked at the same moment to go on.
    auto& box = checked_kor[static_cast<std::size_t>(i)];
    box = !box;
    SetUI_Kor_Check();
    if (!(checked_kor[0] && checked_kor[1])) return;
    // Stored before the data-protection page opens: a player who quits there does not get the
    // boxes again next time.
    set_pref(pref_keys::kGdprAgreeKorea, 1);
    if (Check_Eu()) {
        show_gdpr_page();
    } else {
        tonext();
    }
}

void Policy_Main::tonext() {
    // The confirm button, a tick and the start step can all end here: the
    // scene is asked for once.
    if (leaving_) return;
    // Set before anything else, so a later call returns at once and box presses are ignored during
    // the wait in load_next.
    leaving_ = true;
    State_Policy = 0;
    SetUI_View();
    set_pref(pref_keys::kGdprCountyAgree, 1);
    start_routine(load_next(), "load_next");
}

eng::Routine Policy_Main::load_next() {
    co_await eng::wait_seconds(0.2f);
    world().load_scene(Next_Scene);
}

void Policy_Main::togdpr_site() { lobby::open_link_button(world(), URL_GDPR); }
void Policy_Main::tomoregames() { lobby::open_link_button(world(), URL_MOREGAMES); }

void Policy_Main::update() {
    // The back key is handled first so that the two views below already show the new state in the
    // same update.
    Update_BackBtn();
    show(UI_0_ALL, State_All == 0);
    show(UI_1_EXIT, State_All == 1);
}

void Policy_Main::Update_BackBtn() {
    if (!world().input().back_pressed()) return;
    if (State_All == 0) {
        State_All = 1;
    } else if (State_All == 1) {
        State_All = 0;
    }
}

void Policy_Main::toexit() {
    if (State_All == 0) State_All = 1;
}

void Policy_Main::tox() {
    if (State_All == 1) State_All = 0;
}

void Policy_Main::toquit() { world().request_quit(); }

void Policy_Main::CheckLanguage() { set_pref(pref_keys::kLanguage, DataManager::language_index(system_language_)); }
