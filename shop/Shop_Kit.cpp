/*
 * Builds the repeating pieces of the shop's pages and hands their changing parts to Game_Option. A
 * cursor on each page's content node tracks the free space, and heading and video_row take their
 * places from it through next_line, so the order of calls is the order down the page. video_row
 * and timed_draw both pair a button with a hidden waiting object at the same place, then store the
 * two and the countdown label in Game_Option by index. video_row makes its own button, while
 * timed_draw changes one that the frame must already have built. Both do nothing when the ui node
 * has no Game_Option.
 */
#include <string>

#include "data/text_ids.hpp"
#include "engine/behaviour.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Screen_Kit.hpp"
#include "shop/Shop_Pages.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace shop {
namespace {

// The next free line of a page, kept on its content node.
class Line_Cursor : public eng::Behaviour {
public:
    // Top edge of the space still free, moving down as lines are taken; it means nothing until
    // `set` is true.
    float y = 0.0f;
    bool set = false;
};

constexpr float kLineGap = 8.0f;

}  // namespace

// With a page top of 268, a first line of height 36 starts at 260, so its centre is 242 and the
// cursor drops to 216. A line of 96 after it is centred at 168. A page without content gives a
// default position that looks like any other, so the callers here test content() first.
eng::Vec2 next_line(UI_Page& page, float height) {
    eng::Node* content = page.content();
    if (content == nullptr) return {};
    auto* cursor = content->get<Line_Cursor>();
    if (cursor == nullptr) cursor = content->add<Line_Cursor>();
    if (!cursor->set) {
        cursor->y = page.content_top(kPageTop) - kLineGap;
        cursor->set = true;
    }
    const float centre = cursor->y - height * 0.5f;
    cursor->y -= height + kLineGap;
    return {0.0f, centre};
}

ui::Label& text(ui::Builder b, const std::string& name, int text_id, eng::Vec2 at, int size, int depth) {
    return screen_kit::lang_label(b, name, text_id, at, size, depth);
}

ui::Button& button(ui::Builder b, const std::string& name, const std::string& caption, eng::Vec2 at, eng::Vec2 size,
                   eng::Node* target, const std::string& message, ui::Color colour, std::optional<int> arg,
                   const std::string& sprite) {
    ui::Button& btn = b.button(name, sprite, at, size, target, message, arg);
    btn.set_depth(kDepth);
    if (auto* s = btn.node().get<ui::Sprite>()) {
        s->set_color(colour);
        s->set_depth(kDepth);
    }
    // The maker wants a text id but callers pass a finished caption, so id 0 only holds the place
    // until set_text replaces it.
    ui::Label& l = screen_kit::lang_label(b.in(&btn.node()), "Label", 0, {}, 20, kDepth + 1);
    l.set_text(caption);
    l.set_max_width(size.x - 12.0f);
    return btn;
}

void heading(eng::World& world, UI_Page& page, int text_id) {
    if (page.content() == nullptr) return;
    const eng::Vec2 at = next_line(page, 36.0f);
    ui::Builder b(world, page.content());
    text(b, "Heading_" + std::to_string(text_id), text_id, at, 24).set_color(ui::Color::from_bytes(255, 220, 120));
}

void video_row(eng::World& world, GameScript_UI& ui, int slot, int type, int caption, const std::string& detail,
               const Video_Press& press) {
    UI_Page* page = ui.page(press.page);
    auto* opt = ui.node().get<Game_Option>();
    // These checks and the slot check come before next_line, so a row that cannot be built leaves
    // no gap on the page.
    if (page == nullptr || page->content() == nullptr || opt == nullptr) return;
    if (slot < 0 || slot >= Game_Option::kSlots) return;
    const auto k = static_cast<std::size_t>(slot);
    const eng::Vec2 at = next_line(*page, 96.0f);
    ui::Builder row = ui::Builder(world, page->content()).group("Video_" + std::to_string(slot), at);
    row.sprite("Back", "bg_subpanel", {}, {kPageWidth, 96.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    text(row, "Label_Name", caption, {-130.0f, 16.0f}, 24).set_max_width(380.0f);
    ui::Label& d = row.label("Label_Detail", detail, {-130.0f, -20.0f}, 18);
    d.set_color(ui::Color::from_bytes(200, 200, 210)).set_depth(kDepth + 1);
    const eng::Vec2 size{190.0f, 70.0f};
    ui::Button& on = button(row, "Btn_Ads_On", screen_kit::lang_text(press.caption), {220.0f, 0.0f}, size, &ui.node(),
                            press.message, ui::Color::white(), type, kGreenButton);
    // A sibling of the button with the same place and size, so either one can be hidden while the
    // other shows.
    ui::Builder lock = row.group("Btn_Ads_Lock", {220.0f, 0.0f});
    ui::unavailable_plate(lock, "Back", {}, size).set_depth(kDepth);
    text(lock, "Label", text_ids::lang::SHOP_NEXT_DRAW, {0.0f, 14.0f}, 18).set_color(ui::kUnavailableCaption);
    ui::Label& left = lock.label("Label_Ads_Time", "", {0.0f, -16.0f}, 20);
    left.set_depth(kDepth + 1);
    left.set_color(ui::kUnavailableCaption);
    opt->Btn_Ads_On[k] = &on.node();
    opt->Btn_Ads_Lock[k] = lock.parent();
    opt->Label_Ads_Time[k] = &left;
    lock.parent()->set_active(false);
}

// A bad index, a missing button or a missing Game_Option gives null before anything is changed, so
// test the result before writing a price to it. The label comes back blank.
ui::Label* timed_draw(eng::World& world, GameScript_UI& ui, int k, eng::Node* shop, const std::string& message) {
    if (k < 0 || k >= GameScript_UI::kDrawButtons) return nullptr;
    const auto i = static_cast<std::size_t>(k);
    ui::Button* btn = ui.BTN_LOCK_COLLIDER_DRAWS_GOLD[i].get(world);
    auto* opt = ui.node().get<Game_Option>();
    if (btn == nullptr || opt == nullptr) return nullptr;
    btn->set_message(shop, message);
    eng::Node& n = btn->node();
    ui::Builder in(world, &n);
    // The frame's caption sits higher to make room for the price.
    if (eng::Node* c = n.find_child("Label_Draw")) c->set_local_position({0.0f, 30.0f});
    if (eng::Node* c = n.find_child("Label_Count")) c->set_local_position({0.0f, 4.0f});
    in.sprite("Icon_Gold", "Icon_Gold", {-44.0f, -28.0f}, {22.0f, 22.0f}).set_depth(4);
    ui::Label& price = in.label("Label_Price", "", {10.0f, -28.0f}, 18);
    price.set_depth(4);
    // The waiting object over the button's place while its cool-down runs.
    ui::Builder wait =
        ui::Builder(world, n.parent()).group("BTN_DRAW_ITEMS_WAIT_" + std::to_string(k), n.local_position());
    // The plate hangs under the button's parent and not under the button, so switching the
    // button's node off does not take the plate with it.
    ui::unavailable_plate(wait, "Back", {}, btn->size()).set_depth(3);
    text(wait, "Label", text_ids::lang::SHOP_NEXT_DRAW, {0.0f, 16.0f}, 18, 4).set_color(ui::kUnavailableCaption);
    ui::Label& left = wait.label("Label_Time", "", {0.0f, -16.0f}, 22);
    left.set_depth(4);
    left.set_color(ui::kUnavailableCaption);
    wait.parent()->set_active(false);
    // The lists grow to the whole row at once and only when short, so index i is valid whichever
    // draw is built first, and entries stored earlier are kept.
    const std::size_t need = static_cast<std::size_t>(GameScript_UI::kDrawButtons);
    if (opt->BTN_DRAW_ITEMS.size() < need) opt->BTN_DRAW_ITEMS.resize(need);
    if (opt->BTN_DRAW_ITEMS_WAIT.size() < need) opt->BTN_DRAW_ITEMS_WAIT.resize(need);
    if (opt->LABEL_DRAW_ITEMS.size() < need) opt->LABEL_DRAW_ITEMS.resize(need);
    opt->BTN_DRAW_ITEMS[i] = &n;
    opt->BTN_DRAW_ITEMS_WAIT[i] = wait.parent();
    opt->LABEL_DRAW_ITEMS[i] = &left;
    return &price;
}

}  // namespace shop
