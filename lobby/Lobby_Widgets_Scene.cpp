/*
 * Builds the lobby's hooks, popup templates and tutorial pages in code. The tutorial component
 * receives references to its pages, label and buttons as they are made, and the buttons send their
 * messages back to the component's object. Which page is visible isn't settled here; the first
 * totutorial does that.
 */
#include "lobby/Lobby_Widgets_Scene.hpp"

#include "combat/EffectManager.hpp"
#include "data/Label_Language.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Popup_Templates.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

constexpr int kTutorialPages = 3;
// Page i reads text 110 + i and picture "tutorial_i", so the third page uses text 112 and
// "tutorial_2". A further page needs both.
constexpr int kFirstPageText = 110;  // the lobby tips, one a page
constexpr int kTutorialDepth = 700;

ui::Button& arrow(ui::Builder& b, const std::string& name, const std::string& art, eng::Vec2 at, eng::Vec2 size,
                  eng::Node* tutorial, const std::string& message, const std::string& caption) {
    // The button hangs under the builder's panel, but its message goes to the tutorial's object.
    ui::Button& button = b.button(name, art, at, size, tutorial, message);
    button.set_depth(3);
    b.caption(caption, 30);
    return button;
}

}  // namespace

Lobby_Tutorial& build_lobby_tutorial(eng::World& world, eng::Node* layer) {
    // Kept apart from the layer, which can be inactive while the component is still needed.
    eng::Node* owner = world.create("Lobby_Tutorial");
    auto* tutorial = owner->add<Lobby_Tutorial>();
    if (layer == nullptr) {
        layer = world.create("UI_1_TUTORIAL");
        layer->set_active(false);
    }
    ui::Builder root = ui::Builder(world, layer).panel("Tutorial_Pages", kTutorialDepth);
    // The backdrop dims the full 720 by 1280 area and is a hit target itself, so taps beside the
    // buttons land on it.
    root.sprite("Backdrop", "bg_popup_dim", {}, {720.0f, 1280.0f})
        .set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.85f})
        .set_hit_target(true);
    for (int i = 0; i < kTutorialPages; ++i) {
        ui::Builder page = root.group("Page_" + std::to_string(i));
        page.sprite("Picture", "tutorial_" + std::to_string(i), {0.0f, 120.0f}, {560.0f, 560.0f}).set_depth(1);
        ui::Label& text = page.label("Label_Text", "", {0.0f, -250.0f}, 30);
        text.set_max_width(600.0f);
        text.set_depth(2);
        text.node().add<Language_Set_Csv>()->CSVNUM = kFirstPageText + i;
        // The page's group node is stored, so switching it takes picture and text along. The order
        // of adding is the page number used by turn.
        tutorial->UI_INVEN_TUTORIAL.emplace_back(page.parent());
    }
    ui::Label& number = root.label("Label_Number", "", {0.0f, -400.0f}, 30);
    number.set_depth(2);
    tutorial->Label_Number = &number;
    tutorial->BTN_LEFT =
        &arrow(root, "BTN_LEFT", "btn_left", {-250.0f, -400.0f}, {96.0f, 96.0f}, owner, "toleft", "<").node();
    tutorial->BTN_RIGHT =
        &arrow(root, "BTN_RIGHT", "btn_right", {250.0f, -400.0f}, {96.0f, 96.0f}, owner, "toright", ">").node();
    tutorial->BTN_END =
        &arrow(root, "BTN_END", "btn_green", {0.0f, -520.0f}, {260.0f, 88.0f}, owner, "toend", "OK").node();
    return *tutorial;
}

void add_lobby_widgets(eng::World& world, eng::Node* tutorial_layer) {
    // The links come first, as the frame's start step fills them and the tutorial calls through
    // them.
    world.create("Lobby_Links")->add<Lobby_Links>();
    register_popup_templates(world);
    // The hub registers itself only in its start step; during the build it is found by its object.
    if (eng::Node* fx = world.find("EffectManager")) {
        // The templates are registered above before the hub is given their names. Without a hub
        // they stay registered but unnamed there.
        if (auto* hub = fx->get<EffectManager>()) fill_popup_templates(*hub);
    }
    build_lobby_tutorial(world, tutorial_layer);
}

}  // namespace lobby
