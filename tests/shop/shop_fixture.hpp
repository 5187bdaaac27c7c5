#pragma once
// The real lobby with the shop and the screens it works with (options and
// videos, the check-in, the skin screen, the upgrade rows, the interface
// effects, the event keeper), headless on the shipped tables and a fresh
// profile. Tests set the record before open() and the wallet after it.

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataStreamManager.hpp"
#include "engine/node.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "modes/Event_Frame.hpp"
#include "modes/Event_Main.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Skin_Frame.hpp"
#include "shop/Shop_Frame.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/progression/screen_fixture.hpp"

namespace shop_test {

inline std::vector<lobby_frame::Frame_Part> shop_parts() {
    return {lobby::lobby_widgets_part(),  lobby::build_red_dots_part,        lobby::build_interface_effects_part,
            lobby::build_services_part,   lobby::build_options_part,         event_frame::build_event_part,
            progression::build_skin_part, upgrade_frame::build_upgrade_part, shop::build_shop_part};
}

struct Shop : screen_test::Screens {
    Shop() : screen_test::Screens(shop_parts()) {
        draw_templates::register_draw_templates(*world);
        world->build([](eng::World& b) { modes_boot::create_modes_managers(b); });
        // The first premium draw of a save is always 3 or 4 stars; tests of
        // the odds start past it unless they say otherwise.
        record().First_Draw_Skin_Rare = true;
    }

    Shop_Script& shop() { return *Shop_Script::instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    DataStreamManager& stream() { return *world->services().get<DataStreamManager>(); }
    void gate(bool open) { State_Manager::instance->UI_ACTIVE = open; }
    void level(int lv) {
        record().playerLevel = lv;
        gsm().LV = lv;
    }
    // Gems and gold of the working wallet set to exactly these.
    void wallet(int gems, double gold) {
        gsm().Minus_Gem(gsm().Now_Gem());
        gsm().GetGem_no_Save(gems);
        gsm().Minus_Gold(gsm().Now_Gold());
        gsm().GetGold_Double(gold);
    }
    // Copies handed out in total: new skins plus spare copies.
    int skins_held() {
        int n = 0;
        for (std::size_t i = 1; i < 200; ++i) n += (record().Skin_Bool[i] ? 1 : 0) + record().Skin_Have[i];
        return n;
    }
    // The roots named so (popups are spawned at the root).
    int roots_named(const std::string& name) {
        int n = 0;
        for (eng::Node* r : world->roots()) n += r->name() == name && !r->is_destroyed() ? 1 : 0;
        return n;
    }
    eng::Node* root(const std::string& name) {
        for (eng::Node* r : world->roots())
            if (r->name() == name && !r->is_destroyed()) return r;
        return nullptr;
    }
    // Closes every open popup and opens the gate again.
    void settle() {
        for (eng::Node* r : world->roots()) {
            const std::string& n = r->name();
            if (n.rfind("Draw_", 0) == 0 || n.rfind("Mix_", 0) == 0 || n.rfind("Popup", 0) == 0) r->destroy();
        }
        frames(1);
        gate(true);
    }
};

}  // namespace shop_test
