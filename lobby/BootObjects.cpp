/*
 * Start steps for separate scene objects that share no state with each other: they keep an object
 * across scenes, switch or fill labels, call the ad hook or set the display culture. A label that
 * is not set is skipped, and a missing Global_GameData still gives a text instead of stopping the
 * step.
 */
#include "lobby/BootObjects.hpp"

#include "data/FontManager.hpp"
#include "data/TimeStamp.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/DisplayCulture.hpp"
#include "lobby/Global_GameData.hpp"
#include "ui/label.hpp"

eng::Hook<void()> ReQuest_Datas_Main::load_ad;

void Main_DontDes::start() {
    if (node().parent() != nullptr) {
        eng::log_warn("Main_DontDes: '" + node().name() + "' is not a root object; it is not kept");
        return;
    }
    node().set_persistent();
}

void Main_Start::SetUI_Start() {
    if (UI_LABEL_GAMENAME == nullptr) return;
    // Any other language, such as 0 or 4, hides the object even when the scene built it active.
    const int l = FontManager::language(world());
    UI_LABEL_GAMENAME->set_active(l >= 1 && l <= 3);
}

void ReQuest_Datas_Main::start() { load_ad(); }

void Label_Version::SetUI_Version() {
    const Global_GameData* g = Global_GameData::instance;
    // Without Global_GameData a set label is cleared, so the text it was built with does not stay
    // on screen.
    auto show = [](ui::Label* l, const std::string* text) {
        if (l != nullptr) l->set_text(text != nullptr ? *text : std::string());
    };
    show(Label_This_Version, g ? &g->Version_by_Device : nullptr);
    show(Label_Bundle_Version, g ? &g->Bundle_Version_by_Device : nullptr);
    show(Label_Engine_Version, g ? &g->Engine_Version_by_Device : nullptr);
    show(Label_Platform_Name, g ? &g->PlatForm_by_Device : nullptr);
    show(Label_Package_Name, g ? &g->PackageName_by_Device : nullptr);
}

void LABEL_TIME_LANG::SetUI_LABEL() {
    if (LABEL_DATA == nullptr) return;
    const Global_GameData* g = Global_GameData::instance;
    const std::string language = g != nullptr && !g->system_language.empty() ? g->system_language : "Unknown";
    LABEL_DATA->set_text(lobby::format_general_datetime(timestamp::now_unix()) + " - " + language);
}

// The log comes after the switch, so it names the culture now in force; without Bool_Ru the
// culture is left as it was.
void Mornbrook_Culture::start() {
    if (Bool_Ru) lobby::set_display_culture_russian(true);
    eng::log_info("LAN:" + lobby::display_culture_english_name());
}
