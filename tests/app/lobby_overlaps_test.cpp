// What once lay over what in the lobby. No shown button lies under another
// shown widget: on the battlefield (the side shortcuts, the skill buttons
// beside the guide quest, the gift and event buttons, the bottom bar) and on
// every page the lobby walk opens, a tap anywhere on a button's plate reaches
// that button, and no widget that takes taps is drawn over a caption. The
// reload bar lies over the hero's head. Two hired mercenaries stand apart,
// beside the hero and under no drawn widget (the "Status" caption).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/Cam_Manager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "tests/lobby/drawn_boxes.hpp"
#include "tests/support/figures.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;

bool is_below(const eng::Node* n, const eng::Node* root) {
    for (; n != nullptr; n = n->parent())
        if (n == root) return true;
    return false;
}

// The widget of a node that takes taps, or nullptr.
ui::Widget* tap_widget(eng::Node* n) {
    for (ui::Widget* w : n->get_all<ui::Widget>())
        if (w->hit_target()) return w;
    return nullptr;
}

// A shown button: a button whose plate is drawn (not a panel's backdrop that
// only keeps taps from what lies under it, nor the battlefield's touch field).
bool shown_button(eng::Node* n, ui::Widget*& button) {
    button = tap_widget(n);
    if (button == nullptr || n->get<ui::Button>() == nullptr || !button->shown() || !button->interactive())
        return false;
    const auto* plate = n->get<ui::Sprite>();
    return plate != nullptr && plate->draw_visible() && !button->clipped_rect().empty();
}

void collect(eng::Node* n, std::vector<eng::Node*>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    out.push_back(n);
    for (eng::Node* c : n->children()) collect(c, out);
}

std::string name_of(const ui::Widget* w) {
    if (w == nullptr) return "nothing";
    std::string path = w->node().name();
    if (const eng::Node* p = w->node().parent()) path = p->name() + "/" + path;
    return path;
}

// What is covered under each root, one a line ("" when nothing is).
std::string covered(eng::World& world, const std::vector<eng::Node*>& roots) {
    std::vector<eng::Node*> nodes;
    for (eng::Node* r : roots) collect(r, nodes);
    std::set<std::string> out;
    for (eng::Node* n : nodes) {
        ui::Widget* b = nullptr;
        if (shown_button(n, b)) {
            // A grid over the plate, inside its edges (neighbours may touch).
            const ui::Rect r = b->clipped_rect();
            for (float fx : {0.2f, 0.5f, 0.8f}) {
                for (float fy : {0.2f, 0.5f, 0.8f}) {
                    ui::Widget* top = ui::hit_test(world, {r.x + r.w * fx, r.y + r.h * fy});
                    if (top == b || (top != nullptr && is_below(&top->node(), n))) continue;
                    out.insert("button " + name_of(b) + " lies under " + name_of(top));
                }
            }
        }
        const auto* label = n->get<ui::Label>();
        if (label == nullptr || !label->draw_visible() || label->plain_text().empty()) continue;
        // The caption's line, across the width of its text.
        const ui::Rect box = label->rect();
        const eng::Vec2 size = label->text_size();
        const eng::Vec2 centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
        for (float f : {-0.45f, 0.0f, 0.45f}) {
            const eng::Vec2 at{centre.x + size.x * f, centre.y};
            if (!label->inside_clip(at)) continue;  // scrolled out of its list's view
            ui::Widget* top = ui::hit_test(world, at);
            if (top == nullptr || is_below(n, &top->node()) || !ui::above(*top, *label)) continue;
            out.insert("caption \"" + label->plain_text() + "\" of " + name_of(label) + " lies under " + name_of(top));
        }
    }
    std::string lines;
    for (const std::string& l : out) lines += l + "\n";
    return lines;
}

// A new player at level 7 with the first skill learned.
LobbyWalk skilled_player() {
    return LobbyWalk::new_player(7, [](GameData& r) { r.Skill_Unlock[0] = true; });
}

// The battlefield as the lobby shows it: what the case is about must be on
// screen, and nothing covered.
void expect_battlefield_clear(LobbyWalk& lobby, int skills) {
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(60);
    eng::Node* frame = lobby.frame_node("UI_0_NORMAL");
    ASSERT_NE(frame, nullptr);
    eng::Node* quest = lobby_walk::find_below(frame, "UI_INVENS_OPEN");
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(quest->active_in_hierarchy()) << "the guide quest is not shown";
    for (int i = 1; i <= skills; ++i) {
        eng::Node* skill = lobby_walk::find_below(frame, "Skill_" + std::to_string(i));
        ASSERT_NE(skill, nullptr);
        ASSERT_TRUE(skill->active_in_hierarchy()) << "the learned skill " << i << "'s button is not shown";
    }
    eng::Node* side = lobby_walk::find_below(frame, "Lobby_Shortcuts");
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->active_in_hierarchy());
    EXPECT_EQ(covered(lobby.world(), {frame}), "");
}

TEST(LobbyOverlaps, TheBattlefieldsButtonsLieClearOfTheGuideQuest) {
    LobbyWalk lobby = skilled_player();
    expect_battlefield_clear(lobby, 1);
}

TEST(LobbyOverlaps, AllFourSkillsLieClearOfTheGuideQuestAndTheMagazine) {
    LobbyWalk lobby = LobbyWalk::new_player(30, [](GameData& r) { r.Skill_Unlock = {true, true, true, true}; });
    expect_battlefield_clear(lobby, 4);
}

// The reload bar, placed where the hero stands, lies over its head, not
// across its face.
TEST(LobbyOverlaps, TheReloadBarLiesOverTheHerosHead) {
    LobbyWalk lobby = LobbyWalk::new_player(7);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(200);  // the bar is placed 1 s and 3 s in
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance;
    ASSERT_NE(hero, nullptr);
    hero->toreload();
    lobby.frames(3);
    const ui::ProgressBar* bar = hero->BAR_RELOAD.get(lobby.world());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->shown());
    eng::Node* head = lobby_walk::find_below(&hero->node(), "Head");
    ASSERT_NE(head, nullptr);
    const eng::Sprite* face = nullptr;
    for (eng::Node* c : head->children())
        if (c->active_self() && face == nullptr) face = c->get<eng::Sprite>();
    ASSERT_NE(face, nullptr);
    const eng::Vec2 at = face->node().position();
    const auto top = Cam_Manager::to_ui(lobby.world(), at.x, at.y + face->size().y * 0.5f, 0.0f);
    const ui::Rect r = bar->rect();
    EXPECT_GE(r.y, top[1]) << "the bar's bottom edge lies below the top of the head";
    EXPECT_LT(r.y, top[1] + 40.0f) << "the bar floats far over the head";
    EXPECT_NEAR(r.x + r.w * 0.5f, top[0], 40.0f);
}

// The drawn widgets of the world whose drawn part meets r (screen space),
// named; "" when none does.
std::string drawn_widgets_over(eng::World& world, const eng::Rect& r) {
    std::vector<eng::Node*> nodes;
    for (eng::Node* root : world.roots()) collect(root, nodes);
    std::string over;
    for (eng::Node* n : nodes) {
        for (const ui::Widget* w : n->get_all<ui::Widget>()) {
            const auto* d = dynamic_cast<const eng::Drawable*>(w);
            if (d == nullptr || !w->shown() || !d->draw_visible()) continue;
            const auto* l = dynamic_cast<const ui::Label*>(w);
            if (l != nullptr && l->plain_text().empty()) continue;
            const ui::Rect part = l != nullptr ? drawn_boxes::drawn_box(*l) : w->clipped_rect();
            if (part.w <= 0.0f || part.h <= 0.0f) continue;
            if (figures::meet(ui::Widget::to_screen(part), r)) over += " " + name_of(w);
        }
    }
    return over;
}

// From level 19 two mercenaries fight beside the hero: each stands whole
// under no drawn widget, the two apart, neither in the hero nor the front one
// drawn over it, and the reload bar over the hero meets neither.
TEST(LobbyOverlaps, TwoMercenariesStandApartBesideTheHeroUnderNoWidget) {
    LobbyWalk lobby = LobbyWalk::new_player(30, [](GameData& r) {
        r.Friend_Unlock = {true, true, false};
        r.Friend_Active = {true, true, false};
    });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(200);
    GameScript_GSM* gsm = GameScript_GSM::instance;
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance;
    ASSERT_NE(gsm, nullptr);
    ASSERT_NE(hero, nullptr);
    const std::vector<figures::Part> h = figures::parts_of(&hero->node());
    const std::vector<std::string> person{"Head", "Body"};
    std::vector<std::vector<figures::Part>> m;
    for (const NodeRef* f : {&gsm->Friend_1_Ob, &gsm->Friend_2_Ob}) {
        eng::Node* n = f->get(lobby.world());
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->active_in_hierarchy()) << n->name() << " is hired but not on the field";
        m.push_back(figures::parts_of(n));
        ASSERT_FALSE(m.back().empty());
        const eng::Rect all = figures::box_of(m.back());
        EXPECT_EQ(drawn_widgets_over(lobby.world(), all), "") << n->name() << " stands under the interface";
        EXPECT_FALSE(figures::meet(figures::box_of(m.back(), person), figures::box_of(h, person)))
            << n->name() << " stands in the hero";
        EXPECT_EQ(figures::drawn_over(m.back(), figures::only(h, person)), "")
            << n->name() << " is drawn over the hero";
    }
    EXPECT_FALSE(figures::meet(figures::box_of(m[0], person), figures::box_of(m[1], person)))
        << "the two mercenaries stand on one spot";
    hero->toreload();
    lobby.frames(3);
    const ui::ProgressBar* bar = hero->BAR_RELOAD.get(lobby.world());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->shown());
    for (std::size_t k = 0; k < m.size(); ++k) {
        for (const figures::Part& p : m[k])
            EXPECT_FALSE(figures::meet(ui::Widget::to_screen(bar->rect()), p.box))
                << "the reload bar runs into mercenary " << k << "'s " << p.name;
    }
}

// Walks every page it can open and lists what lies under what on each.
std::string covered_on_pages(LobbyWalk& lobby, int& pages) {
    eng::Node* bar = lobby.frame_node("UI_0_NORMAL/Bottom_Bar");
    if (bar == nullptr) return "no bottom bar";
    std::string faults;
    lobby.walk([&](const lobby_walk::Page& p) {
        ++pages;
        std::vector<eng::Node*> roots{p.root};
        if (p.path.find("popup") == std::string::npos) roots.push_back(bar);
        const std::string c = covered(lobby.world(), roots);
        if (!c.empty()) faults += p.path + ":\n" + c;
    });
    return faults;
}

TEST(LobbyOverlaps, NoPageOfANewPlayersLobbyHidesAButton) {
    LobbyWalk lobby = skilled_player();
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    int pages = 0;
    EXPECT_EQ(covered_on_pages(lobby, pages), "");
    // What level 7 has not opened yet stays locked; every open menu is walked.
    EXPECT_GT(pages, 30) << lobby.report();
}

TEST(LobbyOverlaps, NoPageOfTheLevel99LobbyHidesAButton) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    int pages = 0;
    EXPECT_EQ(covered_on_pages(lobby, pages), "");
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
}

}  // namespace
