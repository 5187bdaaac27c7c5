// A press on a free gift answers where it was made: on the frame after the
// tap, the drawn gift button itself has changed (its cool-down plate, the
// gold buff's time left, or the dialog gone with the gem offer), measured on
// the drawn pixels of the button's box, with the pointer resting over it
// before and after so that a hover look passes for no answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/UI_Page.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;

// Pixels of the box that differ clearly between the two frames.
int changed_pixels(const eng::Image& a, const eng::Image& b, const eng::Rect& box) {
    int n = 0;
    const int x0 = std::max(0, static_cast<int>(std::ceil(box.x))),
              y0 = std::max(0, static_cast<int>(std::ceil(box.y)));
    const int x1 = std::min(a.width, static_cast<int>(box.x + box.w)),
              y1 = std::min(a.height, static_cast<int>(box.y + box.h));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const eng::Rgba p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) >= 48) ++n;
        }
    }
    return n;
}

// The pixels of the button that its press changes, with the pointer resting
// over it before and after; -1 when it could not be pressed.
int answer_of_press(LobbyWalk& lobby, eng::Node* on, const std::string& name) {
    const ui::Rect r = on->get<ui::Button>()->clipped_rect();
    lobby.world().input().feed_pointer_move(ui::ui_to_screen({r.x + r.w * 0.5f, r.y + r.h * 0.5f}));
    lobby.frames(2);
    eng::Image before, after;
    if (!eng::capture_world(lobby.world(), before) || !lobby.press(on, name) ||
        !eng::capture_world(lobby.world(), after))
        return -1;
    return changed_pixels(before, after, ui::Widget::to_screen(r));
}

// Gift i pressed on a fresh lobby (a gift's answer may be a popup over the
// dialog), then, once what it opened is closed by a tap, pressed again while
// it is still offered: each press's answer, as pixels of the button changed,
// "silent" for a press that changed too few.
void press_gift(int i, std::string& problems, std::string& silent) {
    LobbyWalk lobby = LobbyWalk::new_player(30);  // the gift shop's level
    if (!lobby.ready()) {
        problems += lobby.report();
        return;
    }
    lobby.frames(240);  // the lobby has faded in
    Game_Option* opt = Game_Option::instance;
    UI_Page* page = lobby.ui().page("UI_7_REWARD_Video_Body");
    if (opt == nullptr || page == nullptr || !lobby.press(opt->BTN_LOBBY_ADS_SHOP.get(lobby.world()), "gifts")) {
        problems += "the free gifts did not open\n" + lobby.report();
        return;
    }
    const std::string name = "Gift_" + std::to_string(i);
    eng::Node* on = page->content() != nullptr ? page->content()->find_child(name + "/Btn_Ads_On") : nullptr;
    if (on == nullptr || on->get<ui::Button>() == nullptr || !on->active_in_hierarchy()) {
        problems += name + " is not offered\n";
        return;
    }
    for (int press = 1; press <= 2 && on->active_in_hierarchy(); ++press) {
        const std::string what = name + " press " + std::to_string(press);
        const int changed = answer_of_press(lobby, on, what);
        if (changed < 0 || !lobby.problems().empty()) {
            problems += what + " could not be made\n" + lobby.report();
            return;
        }
        // One glyph of its small text changing is some tens of pixels.
        if (changed < 40) silent += " " + what + " (" + std::to_string(changed) + " pixels)";
        // What the press opened over the dialog closes on a tap.
        const ui::Rect r = on->get<ui::Button>()->clipped_rect();
        for (int k = 0; k < 3; ++k) {
            ui::Widget* top = ui::hit_test(lobby.world(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
            if (top == nullptr || &top->node() == on) break;
            lobby.press(&top->node(), what + ": close what it opened");
            lobby.frames(30);
        }
    }
}

TEST(GiftPress, EachFreeGiftAnswersEveryPressOnItsOwnButtonOnTheNextFrame) {
    std::string problems, silent;
    for (int i = 0; i < 8; ++i) press_gift(i, problems, silent);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(silent, "") << "no answer on the pressed button";
}

}  // namespace
