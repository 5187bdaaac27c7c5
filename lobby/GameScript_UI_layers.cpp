// The redraw: top layer, menu group, menu panels and bottom buttons, every
// tab group in table order, and the zombie-lure list. Always all of it; it
// runs on state changes, never per frame.

#include <string>

#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

constexpr ui::Color kTabGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr ui::Color kTabGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr ui::Color kMenuGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr ui::Color kMenuGrey{0.5f, 0.5f, 0.5f, 1.0f};

void set_active(eng::World& w, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(w)) n->set_active(on);
}

void set_tab_look(eng::World& w, const ui::WidgetRef<ui::Sprite>& ref, Tab_Look look, bool on) {
    ui::Sprite* s = ref.get(w);
    if (s == nullptr) return;
    if (look == Tab_Look::Colour) {
        s->set_color(on ? kTabGreen : kTabGrey);
    } else if (look == Tab_Look::Sprite) {
        const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
        s->set_sprite_name(etc != nullptr ? etc->Get_Sprite_Name_Btn_Green_OnOff(on)
                                          : std::string(on ? "Btn_Green_On" : "Btn_Gray_Off"));
    }
}

}  // namespace

void GameScript_UI::set_layer_shown(int i, bool on) {
    set_active(world(), UI_0_LAYERS[static_cast<std::size_t>(i)], on);
}

void GameScript_UI::SetUI_1() {
    // Exactly the layer of UI_0_STATE; any other value leaves all eight as they are.
    if (UI_0_STATE >= 0 && UI_0_STATE < kLayers) {
        for (int i = 0; i < kLayers; ++i) set_layer_shown(i, i == UI_0_STATE);
    } else {
        eng::log_error("GameScript_UI: no layer " + std::to_string(UI_0_STATE));
    }

    // The menu group or the lobby's own widgets.
    set_active(world(), UI_ON_OFF[0], !UI_1_STATE_BOOL);
    set_active(world(), UI_ON_OFF[1], UI_1_STATE_BOOL);

    // Menu panels and bottom buttons.
    for (const NodeRef& p : UI_1) set_active(world(), p, false);
    for (const auto& s : UI_1_Sprite) {
        if (ui::Sprite* sp = s.get(world())) sp->set_color(kMenuGrey);
    }
    if (UI_1_STATE_BOOL) {
        const bool has_panel =
            UI_1_STATE >= 0 && UI_1_STATE < static_cast<int>(UI_1.size()) && UI_1[static_cast<std::size_t>(UI_1_STATE)];
        if (has_panel) {
            set_active(world(), UI_1[static_cast<std::size_t>(UI_1_STATE)], true);
        } else {
            eng::log_error("GameScript_UI: no menu panel " + std::to_string(UI_1_STATE));
        }
        if (UI_1_STATE >= 0 && UI_1_STATE < static_cast<int>(UI_1_Sprite.size())) {
            if (ui::Sprite* sp = UI_1_Sprite[static_cast<std::size_t>(UI_1_STATE)].get(world())) {
                sp->set_color(kMenuGreen);
            }
        }
    }

    // Every tab group in table order.
    draw_tabs();
    // The stage arrows: unavailable at the page they cannot leave that way.
    for (int i = 0; i < 2; ++i) {
        if (eng::Node* n = BTN_STAGE_ARROWS[static_cast<std::size_t>(i)].get(world()))
            ui::set_pressable(*n, stage_page_turns(i == 0 ? -1 : +1));
    }

    // The zombie-lure list.
    UI_SET_ZOMBIE_UI_ACTIVE();
}

void GameScript_UI::draw_tabs() {
    for (int g = 0; g < kTabGroups; ++g) draw_tab_group(static_cast<Tab_Group>(g));
}

// A row that every page of its host holds goes, with its pages, into the
// host's page shown now (the host is drawn first).
void GameScript_UI::follow_host_page(Tab_Group g) {
    const Tab_Def& def = tab_def(g);
    if (def.host_page != kEveryPage || def.host_group < 0) return;
    const auto host = static_cast<Tab_Group>(def.host_group);
    const int at = tab_state(host);
    const auto& host_pages = tab_pages(host);
    if (at < 0 || at >= static_cast<int>(host_pages.size())) return;  // the host's draw told it
    eng::Node* page = host_pages[static_cast<std::size_t>(at)].get(world());
    if (page == nullptr) return;
    Tab_Pages& t = tabs_[static_cast<std::size_t>(g)];
    for (const NodeRef& p : t.pages) {
        if (eng::Node* n = p.get(world())) n->set_parent(page, false);
    }
    for (const auto& b : t.buttons) {
        if (ui::Sprite* s = b.get(world())) s->node().set_parent(page, false);
    }
}

void GameScript_UI::draw_tab_group(Tab_Group g) {
    const Tab_Def& def = tab_def(g);
    Tab_Pages& t = tabs_[static_cast<std::size_t>(g)];
    follow_host_page(g);
    for (const NodeRef& p : t.pages) set_active(world(), p, false);
    for (const auto& b : t.buttons) set_tab_look(world(), b, def.look, false);

    const int state = tab_state(g);
    const bool page_missing = def.pages != nullptr && (state < 0 || state >= static_cast<int>(t.pages.size()));
    const bool button_missing = def.buttons != nullptr && (state < 0 || state >= static_cast<int>(t.buttons.size()));
    if (page_missing || button_missing) {
        eng::log_error(std::string("GameScript_UI: ") + def.state + " = " + std::to_string(state) + " has no " +
                       (page_missing ? "page" : "button"));
        return;  // show nothing rather than read past the end
    }
    const auto i = static_cast<std::size_t>(state);
    if (def.pages != nullptr) set_active(world(), t.pages[i], true);
    if (def.buttons != nullptr) set_tab_look(world(), t.buttons[i], def.look, true);
}

void GameScript_UI::UI_SET_ZOMBIE_UI_ACTIVE() {
    auto& list = UI_1_ZOMBIE_INVEN_INDIVIDAL;
    for (const NodeRef& e : list) set_active(world(), e, false);
    if (list.empty()) return;
    set_active(world(), list[0], true);
    const DataBaseScript* book = DataBaseScript::instance;
    const bool have_record = DataManager::Instance() != nullptr;
    for (std::size_t z = 1; z < list.size(); ++z) {
        if (book != nullptr && have_record && book->Check_Zombie_Btn_Unlocked(static_cast<int>(z))) {
            set_active(world(), list[z], true);
        }
    }
    // The first lure of each row of zombies always shows, to say what comes next.
    for (std::size_t z : {std::size_t{1}, std::size_t{14}, std::size_t{29}}) {
        if (z < list.size()) set_active(world(), list[z], true);
    }
}

void GameScript_UI::UI_ONOFF() {
    // Every list row of the open menu refills itself in its enable step. A
    // hidden menu group stays hidden: its rows refill when it shows.
    if (eng::Node* n = UI_ON_OFF[1].get(world())) {
        const bool shown = n->active_self();
        n->set_active(false);
        n->set_active(shown);
    }
    screens_.on_lists_refilled.notify();
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetUI_Ult_btn();
}

void GameScript_UI::SetUI_Onoff_Battle() {
    if (eng::Node* n = ONOFF_BATTLE_UI.get(world())) {
        const bool shown = n->active_self();
        n->set_active(false);
        n->set_active(shown);
    }
}
