#pragma once
// The real lobby with the weapon screen, headless, on the shipped tables: a
// new game whose record a test fills before open(), silent sound that keeps
// what it played, and short ways to the screen's widgets.

#include <memory>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "engine/audio.hpp"
#include "lobby/CombatHooks.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "progression/BTN_Weapon_.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Weapon_Screen_Layout.hpp"
#include "tests/lobby/frame_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace weapon_test {

struct Screen : frame_test::Lobby {
    std::unique_ptr<eng::Audio> audio;

    // `extra`: further parts of the lobby scene (the services for the sign-in).
    explicit Screen(std::vector<lobby_frame::Frame_Part> extra = {}) : frame_test::Lobby(with(std::move(extra))) {
        audio = eng::make_audio(*world, {.silent = true});
        // The popups close and open the input gate through the combat hooks, as in the game.
        world->build([](eng::World& b) { lobby::connect_combat_hooks(b); });
    }
    ~Screen() { audio.reset(); }
    static std::vector<lobby_frame::Frame_Part> with(std::vector<lobby_frame::Frame_Part> extra) {
        std::vector<lobby_frame::Frame_Part> parts = {lobby::build_interface_effects_part,
                                                      progression::build_weapon_part};
        parts.insert(parts.end(), extra.begin(), extra.end());
        return parts;
    }  // it leaves the world's services, so it goes first

    // Inventory slot s holds weapon w at level plus.
    void give(int s, int w, int plus = 0, int sp = 0, bool locked = false) {
        const auto i = static_cast<std::size_t>(s);
        record().Weapon_Inven[i] = w;
        record().Weapon_Inven_Plus[i] = plus;
        record().Weapon_Inven_Sp[i] = sp;
        record().Weapon_Inven_Locked[i] = locked;
    }

    // Opens the lobby and menu 1.
    GameScript_UI_Weapon& open_screen() {
        open().selectbot(1);
        frames(1);
        return screen();
    }
    GameScript_UI_Weapon& screen() { return *GameScript_UI_Weapon::instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }

    BTN_Weapon_& cell(int i) {
        return *screen().Invens_Eq.at(static_cast<std::size_t>(i)).get(*world)->get<BTN_Weapon_>();
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    ui::Label& label(const ui::WidgetRef<ui::Label>& l) { return *l.get(*world); }
    ui::Sprite& sprite(const ui::WidgetRef<ui::Sprite>& s) { return *s.get(*world); }
    bool on(const NodeRef& n) { return active_self(n); }

    int plays(const std::string& clip) const {
        int n = 0;
        for (const std::string& c : audio->recent()) n += c == clip ? 1 : 0;
        return n;
    }
};

}  // namespace weapon_test
