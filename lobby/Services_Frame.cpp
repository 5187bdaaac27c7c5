/*
 * Builds the service objects of the lobby and the seven-day check-in panel in code.
 * build_services_part() makes one host node under the frame for the time manager, the social
 * components and Check_7, while the visible social widgets go directly under the frame. The
 * check-in logic sits on its own node below the host, but its widgets are drawn inside the event
 * menu's page, so the builder hands Check_7 a reference to each widget it has to fill or switch.
 */
#include "lobby/Services_Frame.hpp"

#include "combat/UI_EQ.hpp"
#include "data/FontManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Check_7.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/Social_View.hpp"
#include "lobby/Time_Manager_Main.hpp"
#include "lobby/UI_Page.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

namespace t = text_ids::lang;
// Base layer of the panel; the other depths are offsets from it, up to + 6 for the claimed mark.
constexpr int kDepth = 7;

// The font of the current language is applied before the text is set. Callers may still replace
// the text, as day_cell() does.
ui::Label& text(ui::Builder b, const std::string& name, int id, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, "", at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_text(lang_text(id));
    l.set_depth(kDepth + 3);
    return l;
}

// One day: its number, the reward cell and the claimed mark over it.
void day_cell(ui::Builder b, Check_7& c, int day, eng::Vec2 at) {
    const auto k = static_cast<std::size_t>(day);
    ui::Builder d = b.group("Day_" + std::to_string(day), at);
    d.sprite("Back", "bg_subpanel", {}, {140.0f, 176.0f})
        .set_color(ui::Color::from_bytes(74, 66, 98))
        .set_depth(kDepth);
    ui::Label& n = text(d, "Label_Day", t::CHECKIN_DAY, {0.0f, 70.0f}, 20);
    // Days count from 0 in code and from 1 on screen: day 0 shows the word followed by "1".
    n.set_text(n.text() + " " + std::to_string(day + 1));
    // parent() of the new group is the group's own node; the UI_EQ component goes there and its
    // sprites are built below it.
    eng::Node* cell_node = d.group("Cell", {0.0f, 0.0f}).parent();
    auto* cell = cell_node->add<UI_EQ>();
    ui::Builder cb(b.world(), cell_node);
    auto sprite = [&cb](const char* name, const char* look, float size, int depth) -> ui::Sprite* {
        ui::Sprite& s = cb.sprite(name, look, {}, {size, size});
        s.set_depth(depth);
        return &s;
    };
    // Frame, background and icon stack at depths 8, 9 and 10 with the amount at 11, so the shade
    // at 12 and the check at 13 cover the whole reward.
    cell->Sprite_Frames[0] = sprite("Frame_0", "frame_item", 104.0f, kDepth + 1);
    cell->Sprite_Frames[1] = sprite("Frame_1", "frame_item_bg", 94.0f, kDepth + 2);
    cell->Sprite_Eq = sprite("Icon", "", 78.0f, kDepth + 3);
    ui::Label& numb = cb.label("Numb", "", {0.0f, -66.0f}, 20);
    numb.set_depth(kDepth + 4);
    cell->Label_Numb = &numb;
    // Check_7 finds the cell and its claimed mark under the same day index, so both arrays must be
    // filled with the same k.
    c.Invens_Reward_Items[k] = cell;
    ui::Builder end = d.group("UI_REWARD_END");
    end.sprite("Shade", "bg_dim", {}, {140.0f, 176.0f})
        .set_color(ui::Color::from_bytes(0, 0, 0, 150))
        .set_depth(kDepth + 5);
    end.sprite("Check", "icon_check", {}, {64.0f, 64.0f})
        .set_color(ui::Color::from_bytes(120, 255, 120))
        .set_depth(kDepth + 6);
    c.UI_REWARD_END[k] = end.parent();
    // Starts unclaimed: shade and check are hidden together through their group.
    end.parent()->set_active(false);
}

// With a null target the button is built without a message, which the two purely informative
// buttons use.
ui::Button& button(ui::Builder b, const char* name, const char* sprite, int caption, eng::Vec2 at, eng::Node* target,
                   const char* message, ui::Color colour) {
    ui::Button& btn = target != nullptr ? b.button(name, sprite, at, {300.0f, 84.0f}, target, message)
                                        : b.button(name, sprite, at, {300.0f, 84.0f});
    btn.set_depth(kDepth + 1);
    // last() is the node of the button just built, so nothing else may be built through b before
    // the tint and the caption are placed.
    if (auto* s = b.last()->get<ui::Sprite>()) s->set_color(colour);
    text(b.in(b.last()), "Label", caption, {}, 28);
    return btn;
}

void build_check_in(eng::World& w, GameScript_UI& ui, eng::Node* host) {
    eng::Node* node = w.create("Check_7", host);
    auto* c = node->add<Check_7>();
    UI_Page* page = ui.page(kCheckInPage);
    // Without the page the Check_7 component stays in place with no widgets attached, and the rest
    // of the services are still built.
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("check-in: the frame has no page ") + kCheckInPage);
        return;
    }
    // The page's own "not built yet" line marks its top centre.
    eng::Vec2 top{0.0f, 300.0f};
    if (eng::Node* nb = page->Not_Built.get(w)) top = nb->local_position();
    ui::Builder b(w, page->content());
    ui::Builder p = b.group("Panel_Check_7", {top.x, top.y - 20.0f});
    text(p, "Label_Title", t::CHECKIN_TITLE, {0.0f, 0.0f}, 32);
    for (int i = 0; i < Check_7::kDays; ++i) {
        // Four days on the first row, three on the second; both rows are centred. Row 0 has x
        // -225, -75, 75 and 225 at y -130; row 1 has x -150, 0 and 150 at y -320.
        const int row = i < 4 ? 0 : 1;
        const int col = i < 4 ? i : i - 4;
        const float per_row = row == 0 ? 4.0f : 3.0f;
        const float x = (static_cast<float>(col) - (per_row - 1.0f) * 0.5f) * 150.0f;
        day_cell(p, *c, i, {x, -130.0f - 190.0f * static_cast<float>(row)});
    }
    ui::Label& left = p.label("Label_LastTime", "", {0.0f, -440.0f}, 26);
    left.set_depth(kDepth + 3);
    left.set_markup(false);
    c->Label_LastTime = &left;
    // The three buttons share this spot, so at most one of them should be active at a time.
    const eng::Vec2 at{0.0f, -520.0f};
    // The press goes to the node carrying Check_7, not to the page the button is drawn on.
    c->BTN_GET =
        &button(p, "BTN_GET", "btn_ok", t::UI_CLAIM, at, node, "toGetReward", ui::Color::from_bytes(90, 200, 110))
             .node();
    ui::Sprite& dot = p.sprite("RedIcon_Event", "Icon_RedDot", {140.0f, -490.0f}, {30.0f, 30.0f});
    dot.set_depth(kDepth + 5);
    c->RedIcon_Event = &dot.node();
    // Claimed today, or no usable time: nothing to press until the next claim.
    c->BTN_LOCK = &button(p, "BTN_LOCK", "btn_cancel", t::UI_LOCKED, at, nullptr, nullptr, ui::Color::white())
                       .set_interactable(false)
                       .node();
    c->BTN_NOTCONNECT =
        &button(p, "BTN_NOTCONNECT", "btn_cancel", t::CHECKIN_NOT_CONNECTED, at, nullptr, nullptr, ui::Color::white())
             .set_interactable(false)
             .node();
    // BTN_NOTCONNECT is left out on purpose: it is the one button showing when the panel first
    // appears.
    for (const NodeRef* r : {&c->BTN_GET, &c->BTN_LOCK, &c->RedIcon_Event}) {
        if (eng::Node* n = r->get(w)) n->set_active(false);
    }
    // The claim is kept in the component, so the page stays claimed for as long as Check_7 holds
    // it.
    c->Page_Claim += page->claim();
}

}  // namespace

// The three social components share one node. SocialManager registers itself in awake(), so code
// that starts later can already reach it through its instance.
void build_services_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("Lobby_Services", &ui.node());
    world.create("Time_Manager_Main", host)->add<Time_Manager_Main>();
    eng::Node* social = world.create("SocialManager", host);
    social->add<SocialManager>();
    social->add<WORLDSCORE>();
    social->add<Service_Login_Auto>();
    build_check_in(world, ui, host);
    build_social_view(world, &ui.node());
}

}  // namespace lobby
