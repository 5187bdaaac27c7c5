#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/pressable.hpp"
#include "engine/script.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_system.hpp"
#include "ui/unavailable.hpp"
#include "ui_fixture.hpp"

namespace {

using eng::Vec2;
using Got = std::vector<std::pair<std::string, int>>;

struct ButtonTest : ::testing::Test {
    uitest::UiWorld w;
    eng::Node* screen = w.world.create("Screen");
    uitest::Receiver* receiver = screen->add<uitest::Receiver>();
    ui::Builder b{w.world, screen};
    ui::Button* upgrade = nullptr;

    void SetUp() override {
        receiver->listen("toupgrade");
        receiver->listen("toclose");
        upgrade = &b.button("Btn_Upgrade", "btn_green", {0, -300}, {200, 80}, screen, "toupgrade", 7);
        b.caption("Upgrade");
        b.button("Btn_Close", "btn_close", {300, 560}, {80, 80}, screen, "toclose");
        w.frame();
    }

    // Runs a script the way the app does: advance, then a frame, until done.
    eng::ScriptRunner::Status run(const std::string& text, std::string* error = nullptr) {
        std::ostringstream out;
        eng::ScriptRunner runner(w.world, out);
        // The app's press command: the first Pressable on the node at that path.
        runner.add_command("press", 1, 1, "press NODE/PATH", [](eng::ScriptContext& c, const auto& a) {
            eng::Node* n = c.world.find_path(a[0]);
            eng::Pressable* p = n != nullptr ? n->get<eng::Pressable>() : nullptr;
            if (p == nullptr) return eng::ScriptResult::error("press: no button at '" + a[0] + "'");
            p->press();
            return eng::ScriptResult::wait_frames(1);
        });
        if (!runner.load_text(text, "test")) return runner.status();
        for (;;) {
            auto s = runner.advance();
            if (s != eng::ScriptRunner::Status::Running) {
                if (error != nullptr) *error = runner.error();
                return s;
            }
            w.frame();
        }
    }
};

TEST_F(ButtonTest, ScriptPressAndTapReachTheHandlerWithTheInt) {
    EXPECT_EQ(run("press Screen/Btn_Upgrade\npress Screen/Btn_Close\n"), eng::ScriptRunner::Status::Finished);
    EXPECT_EQ(receiver->got, (Got{{"toupgrade", 7}, {"toclose", -1}}));
    receiver->got.clear();
    // The button sits at ui (0, -300): screen (360, 940).
    EXPECT_EQ(run("tap 360 940\ntap 660 80\n"), eng::ScriptRunner::Status::Finished);
    EXPECT_EQ(receiver->got, (Got{{"toupgrade", 7}, {"toclose", -1}}));
}

TEST_F(ButtonTest, DisabledOrHiddenSendsNothing) {
    std::vector<std::string> warnings;
    auto old = eng::set_log_sink([&](eng::LogLevel, std::string_view t) { warnings.emplace_back(t); });
    upgrade->set_interactable(false);
    run("press Screen/Btn_Upgrade\ntap 360 940\n");
    EXPECT_TRUE(receiver->got.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("disabled"), std::string::npos);
    upgrade->set_interactable(true);
    upgrade->node().set_active(false);
    std::string error;
    // Hidden: the path no longer finds an active node.
    EXPECT_EQ(run("press Screen/Btn_Upgrade\n", &error), eng::ScriptRunner::Status::Failed);
    upgrade->press();  // held by code: still refused
    EXPECT_TRUE(receiver->got.empty());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("hidden"), std::string::npos);
    eng::set_log_sink(old);
}

TEST_F(ButtonTest, ClickNeedsReleaseOverTheSameButton) {
    w.down({0, -300});
    EXPECT_EQ(upgrade->state(), ui::Button::State::Pressed);
    EXPECT_EQ(w.system.pressed(), upgrade);
    w.up({0, 300});  // released elsewhere
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_NE(upgrade->state(), ui::Button::State::Pressed);
    w.down({0, -300});
    w.up({10, -290});
    EXPECT_EQ(receiver->got, (Got{{"toupgrade", 7}}));
}

TEST_F(ButtonTest, LooksFollowTheStateOnItsSprite) {
    ui::Sprite* sprite = upgrade->node().get<ui::Sprite>();
    ui::Button::Looks looks;
    looks.pressed_sprite = "btn_green_down";
    upgrade->set_looks(looks);
    w.move({0, -300});
    EXPECT_EQ(upgrade->state(), ui::Button::State::Hover);
    EXPECT_EQ(sprite->look_tint(), looks.hover_tint);
    w.down({0, -300});
    EXPECT_EQ(sprite->shown_sprite_name(), "btn_green_down");
    EXPECT_EQ(sprite->sprite_name(), "btn_green");  // its own setting is untouched
    w.up({0, -300});
    // Disabled, it shows the one plate of what cannot be pressed now,
    // untinted whatever its own colour: no pressable button looks so.
    sprite->set_color({0.9f, 0.8f, 0.1f, 1.0f});
    upgrade->set_interactable(false);
    EXPECT_EQ(sprite->shown_sprite_name(), ui::kUnavailablePlate);
    EXPECT_EQ(sprite->shown_color(), (ui::Color{1.0f, 1.0f, 1.0f, sprite->final_alpha()}));
    EXPECT_EQ(sprite->sprite_name(), "btn_green");
    // Back to normal: the sprite shows its own name and colour again.
    sprite->set_color({0.2f, 0.4f, 0.6f, 0.8f});
    upgrade->set_interactable(true);
    w.move({0, 300});
    EXPECT_EQ(upgrade->state(), ui::Button::State::Normal);
    EXPECT_EQ(sprite->look_tint(), ui::Color::white());
    EXPECT_EQ(sprite->shown_sprite_name(), "btn_green");
    EXPECT_EQ(sprite->shown_color(), (ui::Color{0.2f, 0.4f, 0.6f, sprite->final_alpha()}));
    EXPECT_EQ(upgrade->looks().disabled_sprite, looks.disabled_sprite);
}

// A tap target of a game's own, as its message buttons are.
struct Tap_Target : ui::Widget {
    Tap_Target() : ui::Widget(true) {}
};

// What cannot be pressed now takes no tap and wears the one look, on a
// toolkit button and on a plain tap target (a game's own message button)
// alike; the game's dimming stays its record, and both come back whole.
TEST_F(ButtonTest, SetPressableTurnsTapsAndTheLookTogether) {
    ui::Sprite* sprite = upgrade->node().get<ui::Sprite>();
    ui::Sprite& plate = b.sprite("Btn_Row", "btn_option", {0, 0}, {200, 80});
    auto* target = plate.node().add<Tap_Target>();
    target->set_size({200, 80});
    w.frame();
    ASSERT_EQ(ui::hit_test(w.world, {0, 0}), target);
    for (bool on : {false, true}) {
        ui::set_pressable(upgrade->node(), on, 0.5f);
        ui::set_pressable(plate.node(), on, 0.6f);
        w.frame();
        EXPECT_EQ(upgrade->interactable(), on);
        EXPECT_EQ(sprite->shows_unavailable(), !on);
        EXPECT_FLOAT_EQ(sprite->alpha(), on ? 1.0f : 0.5f);
        EXPECT_EQ(plate.shown_sprite_name(), on ? std::string("btn_option") : std::string(ui::kUnavailablePlate));
        EXPECT_FLOAT_EQ(plate.alpha(), on ? 1.0f : 0.6f);
        // Refused taps are held, not passed to what lies under the button.
        const ui::Widget* top = ui::hit_test(w.world, {0, 0});
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top == target, on);
        EXPECT_EQ(&top->node(), &plate.node());
        receiver->got.clear();
        w.down({0, -300});
        w.up({0, -300});
        EXPECT_EQ(receiver->got.size(), on ? 1u : 0u);
    }
    // A mark in a button's place is the same plate from the start.
    EXPECT_TRUE(ui::unavailable_plate(b, "Btn_Max", {0, 200}, {120, 62}).shows_unavailable());
}

TEST_F(ButtonTest, ClickSoundAndListenersAndAGoneTarget) {
    std::vector<std::string> played;
    w.system.play_sound = [&](std::string_view clip) { played.emplace_back(clip); };
    int heard = 0;
    upgrade->set_click_sound("click");
    upgrade->add_click_listener([&] { ++heard; });
    upgrade->press();
    EXPECT_EQ(played, std::vector<std::string>{"click"});
    EXPECT_EQ(heard, 1);

    eng::Node* other = w.world.create("Other");
    upgrade->set_message(other, "toupgrade", 1);
    other->destroy();
    w.frame();
    EXPECT_EQ(upgrade->target(), nullptr);
    upgrade->press();  // logged, no crash
    EXPECT_EQ(heard, 2);
}

// Screens are built inside scene builders, before any creation step runs.
TEST(ButtonInScene, BuiltByASceneAndTappedOnItsFirstFrame) {
    uitest::UiWorld w;
    uitest::Receiver* receiver = nullptr;
    w.world.register_scene("Test_Screen", [&](eng::World& world) {
        eng::Node* screen = world.create("Screen");
        receiver = screen->add<uitest::Receiver>();
        receiver->listen("selectbot");
        ui::Builder b(world, screen);
        for (int i = 0; i < 4; ++i) {
            b.button("Btn_Bot_" + std::to_string(i), "btn_bot", {-270.0f + 180.0f * i, -580}, {170, 100}, screen,
                     "selectbot", i);
            b.caption("Menu " + std::to_string(i));
        }
    });
    ASSERT_TRUE(w.world.load_scene_now("Test_Screen"));
    w.tap({-270.0f + 180.0f * 2, -580});
    EXPECT_EQ(receiver->got, (Got{{"selectbot", 2}}));
    EXPECT_NE(ui::UiSystem::of(w.world), nullptr);  // the system survives the load
}

}  // namespace
