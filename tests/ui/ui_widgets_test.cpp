/*
 * Exercises the label, text input, toggle and progress bar through a real UI world, with no mocked
 * widgets. Input goes in as fed text, keys and taps, and a frame must run before its effect can be
 * read. Messages come back through a Receiver placed on the screen node. The main label case swaps
 * in a fixed-width text measure so that sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/node.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/text_input.hpp"
#include "ui/toggle.hpp"
#include "ui_fixture.hpp"

namespace {

using eng::Vec2;

// 10 units a character.
float fixed_measure(std::string_view text, int) {
    float w = 0.0f;
    // Steps by whole UTF-8 sequences, so a three-byte letter adds 10 and not 30; the font size is
    // ignored.
    for (std::size_t i = 0; i < text.size(); i += ui::utf8_sequence_length(text, i)) w += 10.0f;
    return w;
}

TEST(Label, ReadsPlainTextAndLaysOutAgainOnChange) {
    uitest::UiWorld w;
    w.system.set_text_measure(fixed_measure);
    ui::Builder b(w.world);
    ui::Label& l = b.label("Label_Gold", "[99ff00]1,200[-] / 3,000", {0, 0}, 20);
    EXPECT_EQ(l.plain_text(), "1,200 / 3,000");
    // Tags take no room: 13 visible characters at 10 each are 130, and a line of size 20 is 24
    // high, 1.2 times the size.
    EXPECT_EQ(l.size(), Vec2(130, 24));  // made as wide as its text, one line high
    l.set_max_width(70.0f);
    ASSERT_EQ(l.lines().size(), 2u);  // "1,200 /" and "3,000"
    EXPECT_TRUE(l.lines()[0].runs[0].tagged);
    EXPECT_EQ(l.text_size(), Vec2(70, 48));
    l.set_markup(false);  // a player's name is shown as typed
    EXPECT_EQ(l.plain_text(), "[99ff00]1,200[-] / 3,000");
    l.set_text("short");
    EXPECT_EQ(l.lines().size(), 1u);
    EXPECT_EQ(l.text_size(), Vec2(50, 24));  // kept from here
    // At 20 units a character the maximum width of 70 holds three, so a five-letter word has to be
    // broken inside.
    w.system.set_text_measure([](std::string_view t, int s) { return fixed_measure(t, s) * 2.0f; });
    EXPECT_EQ(l.lines().size(), 2u);  // a new measure lays out again: "sho", "rt"
    EXPECT_EQ(l.text_size(), Vec2(60, 48));
    l.set_line_spacing(1.0f);
    // Spacing 1.0 makes each line as high as the font size: 2 * 20 = 40.
    EXPECT_EQ(l.text_size(), Vec2(60, 40));
}

TEST(Label, LanguageComesFromTheSystemUnlessSet) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::Label& l = b.label("L", "x", {});
    w.system.set_language(1);
    EXPECT_EQ(l.font_language(), 1);
    l.set_language(9);
    EXPECT_EQ(l.font_language(), 9);
}

// Member order matters: the screen is created in the world, and the receiver and builder are then
// made from the screen.
struct InputTest : ::testing::Test {
    uitest::UiWorld w;
    eng::Node* screen = w.world.create("Coupon");
    uitest::Receiver* r = screen->add<uitest::Receiver>();
    ui::Builder b{w.world, screen};
    ui::TextInput* input = nullptr;
    std::vector<std::string> submitted;
    void SetUp() override {
        input = &b.input("Input", "frame", {0, 0}, {400, 60});
        input->set_max_length(8);
        r->on_message("tocoupon", [this](const eng::MsgArg& a) { submitted.push_back(std::get<std::string>(a)); });
        input->set_submit_message(screen, "tocoupon");
        w.frame();
    }
    void type(const std::string& text) {
        w.world.input().feed_text(text);
        w.frame();
    }
    void key(eng::Key k) {
        w.world.input().feed_key(k);
        w.frame();
    }
    std::string shown() const { return input->node().find_child("Label")->get<ui::Label>()->text(); }
};

TEST_F(InputTest, TypesOnlyWhileFocusedAndSubmitsOnEnter) {
    type("ignored");
    EXPECT_EQ(input->value(), "");
    w.tap({0, 0});
    EXPECT_TRUE(input->focused());
    type("AB[FF0000]");  // cut at 8 characters
    EXPECT_EQ(input->value(), "AB[FF000");
    EXPECT_EQ(shown(), "AB[FF000");
    // Markup is off in the field's label, so a typed colour tag shows as plain characters.
    EXPECT_FALSE(input->node().find_child("Label")->get<ui::Label>()->markup());
    key(eng::Key::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"AB[FF000"});
    EXPECT_FALSE(input->focused());
    EXPECT_EQ(w.system.focused(), nullptr);
}

TEST_F(InputTest, EditsAtTheCaretWithMultibyteText) {
    w.tap({0, 0});
    type("가나다");
    // The caret moves between 나 and 다, so Backspace removes 나 whole, all three of its bytes.
    key(eng::Key::Left);
    key(eng::Key::Backspace);
    EXPECT_EQ(input->value(), "가다");
    key(eng::Key::Home);
    type("x");
    key(eng::Key::Delete);
    EXPECT_EQ(input->value(), "x다");
    key(eng::Key::End);
    // The caret counts characters: this text is four bytes long, yet its end is 2.
    EXPECT_EQ(input->caret(), 2u);
    w.tap({0, 300});  // a tap elsewhere takes the keyboard away
    type("y");
    EXPECT_EQ(input->value(), "x다");
}

TEST_F(InputTest, PastedTextLosesLineBreaksControlsAndBrokenBytes) {
    input->set_max_length(0);
    w.tap({0, 0});
    // The literal is split because a hex escape takes in every hex digit after it: joined up, \x01
    // would swallow the e and \x97 the f. E6 opens a three-byte sequence that is cut short here,
    // and the f after it must survive.
    type(
        "ab\r\ncd\t\x01"
        "e\xE6\x97"
        "f");
    EXPECT_EQ(input->value(), "abcdef");
}

TEST(Toggle, FlipsAloneAndActsAsARadioInAGroup) {
    uitest::UiWorld w;
    eng::Node* screen = w.world.create("Options");
    std::vector<bool> heard;
    screen->add<uitest::Receiver>()->on_message("tobgm",
                                                [&](const eng::MsgArg& a) { heard.push_back(std::get<bool>(a)); });
    ui::Builder b(w.world, screen);
    ui::Toggle& bgm = b.toggle("Toggle_Bgm", "box", "check", {0, 0}, {60, 60}, true);
    bgm.set_message(screen, "tobgm");
    eng::Node* check = bgm.node().find_child("Checkmark");
    w.frame();
    bgm.press();
    EXPECT_FALSE(bgm.value());
    EXPECT_FALSE(check->active_self());
    w.tap({0, 0});
    EXPECT_TRUE(bgm.value());
    // Both ways of switching, a direct press and a tap, send the new value once each.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    ui::Toggle& a = b.toggle("Tab_A", "box", "check", {200, 0}, {60, 60}, true);
    ui::Toggle& c = b.toggle("Tab_B", "box", "check", {300, 0}, {60, 60});
    a.set_group(4);
    c.set_group(4);
    // Choosing one toggle of group 4 switches the other off.
    c.press();
    EXPECT_TRUE(c.value());
    EXPECT_FALSE(a.value());
    c.press();  // pressing the chosen tab keeps it on
    EXPECT_TRUE(c.value());
    EXPECT_TRUE(bgm.value());  // not in the group
}

TEST(ProgressBar, ValueStaysAFraction) {
    uitest::UiWorld w;
    ui::Builder b(w.world);
    ui::ProgressBar& bar = b.bar("Bar_Exp", {0, 0}, {200, 20}, 0.25f);
    // The bar is centred on its position, so its left edge is -100, and a quarter of 200 fills 50.
    EXPECT_EQ(bar.fill_rect(), (ui::Rect{-100, -10, 50, 20}));
    // NaN needs its own case because it fails every comparison, so a plain clamp could let it
    // through.
    for (auto [in, out] : std::vector<std::pair<float, float>>{
             {1.5f, 1.0f}, {-3.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.4f, 0.4f}}) {
        bar.set_value(in);
        EXPECT_EQ(bar.value(), out) << in;
    }
}

}  // namespace
