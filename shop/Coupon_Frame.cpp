#include "shop/Coupon_Frame.hpp"

#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Screen_Kit.hpp"
#include "shop/CouponManager.hpp"
#include "shop/Coupon_Mornbrook.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/text_input.hpp"

namespace shop {
namespace {

namespace t = text_ids::lang;
constexpr int kDepth = 6;
// Under the information page's last row (the gem purchases), in every run.
constexpr float kTitleY = -372.0f;
constexpr float kRowGap = 52.0f;
const ui::Color kTitle = ui::Color::from_bytes(255, 220, 120);
const ui::Color kButton = ui::Color::from_bytes(80, 150, 220);

// A left-aligned line starting at `at`: made empty first so its box does not
// centre the text on `at`.
ui::Label& left_text(ui::Builder b, const std::string& name, int id, eng::Vec2 at, int size) {
    ui::Label& l = screen_kit::lang_label(b, name, 0, at, size, kDepth + 1);
    l.set_alignment(ui::Align::Left);
    l.set_text(screen_kit::lang_text(id));
    return l;
}

}  // namespace

void build_coupon_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("Coupon", &ui.node());
    host->add<CouponManager>();
    Coupon_Mornbrook* panel = host->add<Coupon_Mornbrook>();

    UI_Page* page = ui.page("UI_9_IN_1");
    if (page == nullptr || page->content() == nullptr) return;
    ui::Builder b(world, page->content());
    const float row_y = kTitleY - kRowGap;
    left_text(b, "Label_Coupon", t::UI_COUPON, {-320.0f, kTitleY}, 22).set_color(kTitle);

    // The player's own text in a framed box, with a margin inside.
    ui::TextInput& field = b.input("Input_UIINPUT", "input_frame", {-100.0f, row_y}, {440.0f, 54.0f}, 24);
    field.set_depth(kDepth);
    if (auto* box = field.node().get<ui::Sprite>()) {
        box->set_color(ui::Color::from_bytes(170, 200, 235));
        box->set_depth(kDepth);
    }
    if (eng::Node* text = field.node().find_child("Label")) {
        text->set_local_position({12.0f, 0.0f});
        if (auto* l = text->get<ui::Label>()) {
            l->set_size({440.0f - 36.0f, 54.0f});
            l->set_depth(kDepth + 1);
        }
    }
    panel->Input_UIINPUT = &field;

    ui::Button& send =
        b.button("BTN_COUPON_SEND", "btn_option", {240.0f, row_y}, {200.0f, 58.0f}, host, "toinput_coupon");
    send.set_depth(kDepth);
    if (auto* s = send.node().get<ui::Sprite>()) {
        s->set_color(kButton);
        s->set_depth(kDepth);
    }
    screen_kit::lang_label(b.in(&send.node()), "Label", t::UI_COUPON_SEND, {}, 20, kDepth + 1);
    panel->Btn_Send = &send;
    // The send button follows the field: every edit, typed, pasted or cleared.
    field.add_change_listener([](const std::string&) {
        if (Coupon_Mornbrook* c = Coupon_Mornbrook::instance) c->show_send();
    });
    panel->show_send();
}

}  // namespace shop
