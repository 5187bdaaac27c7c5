/*
 * Turns the stored event preferences into live switches on Event_Main and draws the lobby panel to
 * match. A lobby start clears the old switches, reads the preferences, then opens a page. CheckUI
 * may change State_Open, so SetUI_Open has to run after it. Later tab taps change only the page
 * and leave the switches alone.
 */
#include "modes/Lobby_Event.hpp"

#include "combat/EffectManager.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Event_Main.hpp"
#include "modes/Row_Draw.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/unavailable.hpp"

namespace rd = row_draw;

eng::Instance<Lobby_Event> Lobby_Event::instance;

Lobby_Event::Lobby_Event() { on_message("totap_open", &Lobby_Event::totap_open); }

// The keeper outlives the lobby, so a lobby start clears what the last one
// set before the preferences are read again.
void Lobby_Event::start() {
    State_Open = 0;
    if (Event_Main* ev = Event_Main::instance) ev->Clear_Switches();
    if (DataManager* keeper = DataManager::Instance()) keeper->Check_Delete_Event();
    CheckUI();
    SetUI_Open();
}

// Puts the widgets in their off look first and turns on only what applies, so a player at or below
// the level limit, or a missing manager, leaves the panel showing no event.
void Lobby_Event::CheckUI() {
    eng::World& w = world();
    plat::PrefStore* prefs = w.services().get<plat::PrefStore>();
    const DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    Event_Main* ev = Event_Main::instance;
    rd::show(w, OB_EVENT, false);
    const int e1 = prefs != nullptr ? prefs->get_int(pref_keys::kEvent1) : 0;
    rd::text(w, Label_Event, "");
    rd::show(w, OB_EVENT1[0], true);
    rd::show(w, OB_EVENT1[1], false);
    rd::show(w, OB_EVENT2[0], true);
    rd::show(w, OB_EVENT2[1], false);

    // The comparison is strict: level 9 gets no event, level 10 does.
    if (keeper != nullptr && book != nullptr && ev != nullptr && keeper->gameData.playerLevel > kEventLevel) {
        namespace t = text_ids::lang;
        if (e1 > 0) {
            rd::show(w, OB_EVENT1[0], false);
            rd::show(w, OB_EVENT1[1], true);
            rd::show(w, OB_EVENT, true);
            String_Get_Date = prefs != nullptr ? prefs->get_string(pref_keys::kNotice1) : std::string();
            // A running bonus event makes its own page the first one shown; otherwise page 0 from
            // start() stands.
            State_Open = 1;
        }
        if (e1 == 1) {
            ev->ON_Event_Drop2x = true;
            String_Get_Name = lang_text(t::EVENT) + " : " + lang_text(t::DOUBLE_DROP);
        } else if (e1 == 2) {
            ev->ON_Event_Gold2x = true;
            String_Get_Name = lang_text(t::EVENT) + " : " + lang_text(t::DOUBLE_GOLD);
        }
        rd::text(w, Label_Event, String_Get_Name + " " + String_Get_Date);
        rd::text(w, Label_Event_1_Name, String_Get_Name);
        rd::text(w, Label_Event_1_Time, String_Get_Date);

        const int e2 = prefs != nullptr ? prefs->get_int(pref_keys::kEvent2) : 0;
        // Called for 0 as well; the switch and the index read below are whatever this call leaves
        // in Event_Main.
        ev->Set_Drop_Event_Material_Setting(e2);
        // A value outside 1..12 switches nothing on, and the panel says so.
        if (e2 > 0 && ev->ON_Event_Drop_Event_Material) {
            rd::show(w, OB_EVENT2[0], false);
            rd::show(w, OB_EVENT2[1], true);
            const int m = ev->Drop_Event_Material_Index;
            rd::sprite(w, Sprite_Icon_Event_2_Mat, book->eq().Get_Sprite_Name_Equipment(0, m));
            // A failed colour lookup falls back to white, so the rest of the panel is still drawn.
            const RuleColor colour = rule_safe::call([&] { return book->Get_Color_Material(m); }, RuleColor::white(),
                                                     "lobby event: material colour");
            for (const auto& f : Sprite_Frame_Event_2_Mat) rd::tint(w, f, colour);
            rd::text(w, Label_Event_2_Mat_no_Index, "no." + std::to_string(m));
            if (const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance) {
                const float p = ev->Drop_Event_Material_Persent;
                rd::text(w, Label_Event_2_Drop_Rate, etc->Get_String_Drop_Persent_Text(p));
                if (ui::Label* l = Label_Event_2_Drop_Rate.get(w)) l->set_color(etc->Get_Color_Drop_Persent_Text(p));
            }
        }
    }
    // Runs whichever way the checks above went, and after them, so the markers see the final
    // switches.
    shop_event_markers();
}

void Lobby_Event::SetUI_Open() {
    for (const NodeRef& p : UI_OPEN) rd::show(world(), p, false);
    // An index with no page leaves all pages hidden instead of reading past the list.
    if (State_Open >= 0 && State_Open < static_cast<int>(UI_OPEN.size())) {
        rd::show(world(), UI_OPEN[static_cast<std::size_t>(State_Open)], true);
    }
    for (std::size_t i = 0; i < BTN_TAP.size(); ++i) {
        if (eng::Node* b = BTN_TAP[i].get(world())) ui::set_pressable(*b, static_cast<int>(i) != State_Open);
    }
}

void Lobby_Event::totap_open(int tab) {
    // A tap is dropped while the lobby's gate is closed, before any state changes.
    if (!State_Manager::gate_open()) return;
    if (tab < 0 || tab >= static_cast<int>(UI_OPEN.size())) return;
    State_Open = tab;
    SetUI_Open();
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay_Click(0);
}
