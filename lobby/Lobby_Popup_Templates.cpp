/*
 * Builds the lobby's popups in code as named templates and gives their names to the hub. Each
 * factory creates a root node, adds the popup component to it and lays the shared frame over it;
 * parts that change later are stored in the component's fields. Buttons send their messages to
 * that same root, so the component has to sit there. The name constants tie both ends together: a
 * template is registered under the same constant the hub receives.
 */
#include "lobby/Lobby_Popup_Templates.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/UI_EQ.hpp"
#include "data/Label_Language.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Popup.hpp"
#include "lobby/UI_Mat2.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

constexpr int kPopupDepth = 800;  // above the lobby's screens and the hub's toasts

ui::Sprite& sprite(ui::Builder& b, const std::string& name, const std::string& art, eng::Vec2 at, eng::Vec2 size,
                   int depth) {
    ui::Sprite& s = b.sprite(name, art, at, size);
    s.set_depth(depth);
    return s;
}

ui::Label& label(ui::Builder& b, const std::string& name, eng::Vec2 at, int size, int depth) {
    ui::Label& l = b.label(name, "", at, size);
    l.set_depth(depth);
    return l;
}

// A fixed English / Korean text (the other languages read the English).
ui::Label& fixed(ui::Builder& b, const std::string& name, const std::string& eng, const std::string& kor, eng::Vec2 at,
                 int size) {
    ui::Label& l = b.label(name, eng, at, size);
    auto* set = l.node().add<Language_Set>();
    set->ENG = eng;
    set->KOR = kor;
    return l;
}

// The shared frame: a dimmed backdrop that takes every tap behind the
// popup, the window, a title and the close button (message "DesThis").
ui::Builder frame(eng::World& w, eng::Node* root, eng::Vec2 size, const std::string& eng, const std::string& kor) {
    root->add<ui::Panel>()->set_depth(kPopupDepth);
    ui::Builder b(w, root);
    b.sprite("Backdrop", "bg_popup_dim", {}, {720.0f, 1280.0f})
        .set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.65f})
        .set_hit_target(true);
    // The fill is 40 units smaller than the window in each direction, so it stays 20 units inside
    // the frame art on every side: a 640 by 520 window gets a 600 by 480 fill.
    b.sprite("Window_Back", "bg_popup_window", {}, size - eng::Vec2{40.0f, 40.0f})
        .set_color(ui::Color{0.10f, 0.09f, 0.14f, 0.96f})
        .set_depth(1);
    b.sprite("Window", "frame_popup", {}, size).set_depth(1);
    // Positions are measured from the window's centre, so the title sits 50 units below the top
    // edge: at y 210 for a height of 520.
    fixed(b, "Label_Title", eng, kor, {0.0f, size.y * 0.5f - 50.0f}, 36).set_depth(2);
    b.button("Btn_Close", "btn_close", {size.x * 0.5f - 40.0f, size.y * 0.5f - 40.0f}, {64.0f, 64.0f}, root, "DesThis")
        .set_depth(3);
    b.caption("X", 30);
    return b;
}

// An item cell as the hub fills it: icon, two frame sprites, count, and the
// content it reveals after its delay.
eng::Node* item_cell(eng::World& w, eng::Node* parent, const std::string& name, eng::Vec2 at) {
    eng::Node* c = w.create(name, parent);
    c->set_local_position(at);
    auto* cell = c->add<UI_EQ>();
    ui::Builder content = ui::Builder(w, c).group("Content");
    cell->Sprite_Frames[0] = &sprite(content, "Frame_0", "frame_item", {}, {110.0f, 110.0f}, 4);
    cell->Sprite_Frames[1] = &sprite(content, "Frame_1", "frame_item_bg", {}, {100.0f, 100.0f}, 5);
    cell->Sprite_Eq = &sprite(content, "Icon", "", {}, {84.0f, 84.0f}, 6);
    cell->Label_Numb = &label(content, "Numb", {0.0f, -70.0f}, 22, 7);
    // The content is a group of its own, so it can be hidden while the cell's node, which carries
    // the UI_EQ, stays active.
    cell->OB_ACTIVE = content.parent();
    return c;
}

eng::Node* get_items(eng::World& w, const char* name, int cells) {
    eng::Node* root = w.create(name);
    auto* popup = root->add<UI_GET_ITEMS>();
    ui::Builder b = frame(w, root, {640.0f, 520.0f}, "Rewards", "보상");
    eng::Node* invens = b.group("Invens").parent();
    const float step = 120.0f;
    // Centres the row on x 0: four cells run from -180 to 180, five from -240 to 240. The step of
    // 120 leaves 10 units between frames 110 wide.
    const float left = -step * static_cast<float>(cells - 1) * 0.5f;
    for (int i = 0; i < cells; ++i) {
        // Names and vector order share the index i, so Invens[2] is the node Cell_2.
        popup->Invens.emplace_back(
            item_cell(w, invens, "Cell_" + std::to_string(i), {left + step * static_cast<float>(i), 20.0f}));
    }
    // A child of the root, not of the row's group, placed below the row: y -150 against 20.
    eng::Node* added = item_cell(w, root, "Invens_Added", {0.0f, -150.0f});
    added->set_active(false);  // shown only when the hub fills it
    popup->Invens_Added = added;
    return root;
}

eng::Node* mat2(eng::World& w) {
    eng::Node* root = w.create(kPopupMat2);
    auto* popup = root->add<UI_Mat2>();
    ui::Builder b = frame(w, root, {560.0f, 420.0f}, "Materials", "재료");
    // The index m ties each column to the component's arrays: 0 lies left of centre, 1 right.
    // Depths rise from background to frame to icon, so the icon draws on top.
    for (std::size_t m = 0; m < 2; ++m) {
        const float x = m == 0 ? -110.0f : 110.0f;
        const std::string k = std::to_string(m);
        popup->Sprite_Bg[m] = &sprite(b, "Bg_" + k, "bg_item", {x, 10.0f}, {130.0f, 130.0f}, 2);
        popup->Sprite_Frame[m] = &sprite(b, "Frame_" + k, "frame_item", {x, 10.0f}, {140.0f, 140.0f}, 3);
        popup->Sprite_Mat[m] = &sprite(b, "Mat_" + k, "m_1", {x, 10.0f}, {100.0f, 100.0f}, 4);
        popup->Label_Numbs[m] = &label(b, "Numb_" + k, {x, -90.0f}, 26, 4);
    }
    return root;
}

eng::Node* review(eng::World& w) {
    eng::Node* root = w.create(kPopupReview);
    root->add<UI_Review_View>();
    ui::Builder b = frame(w, root, {600.0f, 420.0f}, "Enjoying the game?", "게임이 재미있나요?");
    fixed(b, "Label_Ask", "A review helps us a lot.", "리뷰를 남겨 주시면 큰 힘이 됩니다.", {0.0f, 20.0f}, 26)
        .set_depth(2);
    // The view's constructor binds this message to UI_Review_View::review, which also closes the
    // popup.
    b.button("Btn_Review", "btn_green", {0.0f, -120.0f}, {260.0f, 80.0f}, root, "review").set_depth(3);
    b.caption("OK", 30);
    return root;
}

}  // namespace

void register_popup_templates(eng::World& world) {
    // The lambdas supply the name and cell count that get_items needs; mat2 and review take only
    // the world and register directly.
    world.register_template(kPopupGetItem4, [](eng::World& w) { return get_items(w, kPopupGetItem4, 4); });
    world.register_template(kPopupGetItem5, [](eng::World& w) { return get_items(w, kPopupGetItem5, 5); });
    world.register_template(kPopupGetItem4Iap, [](eng::World& w) { return get_items(w, kPopupGetItem4Iap, 4); });
    world.register_template(kPopupMat2, mat2);
    world.register_template(kPopupReview, review);
}

void fill_popup_templates(EffectManager& hub) {
    hub.UI_POPUP_GET_ITEM_4 = kPopupGetItem4;
    hub.UI_POPUP_GET_ITEM_5 = kPopupGetItem5;
    hub.UI_POPUP_GET_ITEM_4_IAP = kPopupGetItem4Iap;
    hub.SYSMSG_GET_MAT2 = kPopupMat2;
    hub.SystemMessage_Review = kPopupReview;
}

}  // namespace lobby
