/*
 * Lays out the lobby's event panel once and wires it to a Lobby_Event component on the panel's
 * root. The builder makes the nodes and hands Lobby_Event the widgets it has to reach later; the
 * labels among them start empty. Each page is a pair of groups, an "off" one with a fixed text and
 * an "on" one with the live widgets, kept in that order so that a 0 or 1 can pick between them.
 * Depths are set by hand throughout, since several widgets share one position.
 */
#include "modes/Event_Frame.hpp"

#include <string>

#include "data/FontManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "modes/Lobby_Event.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace event_frame {
namespace {

namespace t = text_ids::lang;

const ui::Color kBanner = ui::Color::from_bytes(170, 120, 30, 230);
const ui::Color kBox = ui::Color::from_bytes(30, 26, 44, 200);
const ui::Color kOff = ui::Color::from_bytes(150, 150, 160);

// Every text of the panel goes through here, so each label gets the font of the current language
// along with its depth; a label made straight from the builder would miss both.
ui::Label& label(ui::Builder& b, const std::string& name, const std::string& text, eng::Vec2 at, int size, int depth) {
    ui::Label& l = b.label(name, text, at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_depth(depth);
    return l;
}

}  // namespace

// Without the layer node the error is logged and nothing is built, so the lobby then has no
// Lobby_Event from here.
void build_event_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* layer = ui.node().find_child("UI_0_NORMAL/UI_ON_OFF_0");
    if (layer == nullptr) {
        eng::log_error("event panel: the lobby has no UI_0_NORMAL/UI_ON_OFF_0");
        return;
    }
    ui::Builder root = ui::Builder(world, layer).group("Lobby_Event", {0.0f, 372.0f});
    auto* ev = root.parent()->add<Lobby_Event>();

    ui::Builder banner = root.group("OB_EVENT", {0.0f, 56.0f});
    banner.sprite("Back", "bg_banner", {}, {500.0f, 34.0f}).set_color(kBanner).set_depth(5);
    ev->Label_Event = &label(banner, "Label_Event", "", {}, 18, 6).set_max_width(480.0f);
    ev->OB_EVENT = banner.parent();

    root.sprite("Back", "bg_popup", {0.0f, -10.0f}, {500.0f, 96.0f}).set_color(kBox).set_depth(5);
    const int captions[2] = {t::UI_MATERIALS, t::EVENT};
    for (int i = 0; i < 2; ++i) {
        // The tab's index i travels with "totap_open" to the node that holds Lobby_Event, and it
        // matches the tab's place in BTN_TAP. The tabs stack downwards: tab 0 sits at y 12, tab 1
        // at 12 - 44 = -32.
        ui::Button& b =
            root.button("BTN_TAP_" + std::to_string(i), "btn_tab", {-200.0f, 12.0f - 44.0f * static_cast<float>(i)},
                        {92.0f, 38.0f}, root.parent(), "totap_open", i);
        b.set_depth(6);
        b.node().get<ui::Sprite>()->set_depth(6);
        ev->BTN_TAP.push_back(&b.node());
        ui::Builder in = root.in(&b.node());
        label(in, "Label", lang_text(captions[i]), {}, 14, 7).set_max_width(88.0f);
    }

    // Page 0: the event material.
    ui::Builder mat = root.group("UI_OPEN_0");
    ui::Builder mat_off = mat.group("OB_EVENT2_0");
    label(mat_off, "Label", lang_text(t::EVENT) + " : -", {50.0f, -10.0f}, 18, 6).set_color(kOff);
    ui::Builder mat_on = mat.group("OB_EVENT2_1");
    // Both frames and the icon are centred on the same point, so only the depths 6, 7 and 8 keep
    // the icon on top of the inner frame and that on top of the outer one.
    ev->Sprite_Frame_Event_2_Mat[0] = &mat_on.sprite("Frame_0", "frame_cell", {-100.0f, -10.0f}, {70.0f, 70.0f});
    ev->Sprite_Frame_Event_2_Mat[0].get(world)->set_depth(6);
    ev->Sprite_Frame_Event_2_Mat[1] = &mat_on.sprite("Frame_1", "frame_cell_in", {-100.0f, -10.0f}, {60.0f, 60.0f});
    ev->Sprite_Frame_Event_2_Mat[1].get(world)->set_depth(7);
    ev->Sprite_Icon_Event_2_Mat = &mat_on.sprite("Icon", "m_53", {-100.0f, -10.0f}, {52.0f, 52.0f});
    ev->Sprite_Icon_Event_2_Mat.get(world)->set_depth(8);
    ev->Label_Event_2_Mat_no_Index = &label(mat_on, "Label_Event_2_Mat_no_Index", "", {40.0f, 12.0f}, 18, 6);
    ev->Label_Event_2_Drop_Rate = &label(mat_on, "Label_Event_2_Drop_Rate", "", {40.0f, -24.0f}, 18, 6);
    ev->OB_EVENT2 = {mat_off.parent(), mat_on.parent()};

    // Page 1: the bonus event.
    ui::Builder bonus = root.group("UI_OPEN_1");
    ui::Builder bonus_off = bonus.group("OB_EVENT1_0");
    label(bonus_off, "Label", lang_text(t::EVENT) + " : -", {50.0f, -10.0f}, 18, 6).set_color(kOff);
    ui::Builder bonus_on = bonus.group("OB_EVENT1_1");
    ev->Label_Event_1_Name = &label(bonus_on, "Label_Event_1_Name", "", {50.0f, 12.0f}, 18, 6).set_max_width(380.0f);
    ev->Label_Event_1_Time = &label(bonus_on, "Label_Event_1_Time", "", {50.0f, -24.0f}, 16, 6).set_max_width(380.0f);
    ev->OB_EVENT1 = {bonus_off.parent(), bonus_on.parent()};

    // The order must follow the tab indices: tab 0 opens the material page, tab 1 the bonus page.
    // The numbers in the widget names run the other way, EVENT2 on page 0 and EVENT1 on page 1.
    ev->UI_OPEN = {mat.parent(), bonus.parent()};
}

}  // namespace event_frame
