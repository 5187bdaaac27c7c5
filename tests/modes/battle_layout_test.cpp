// Where the battle puts the hero's company and buttons: both mercenaries
// stand whole inside the screen, apart from each other and from the hero
// (the one drawn in front never over the hero, the one behind never under
// the reload bar), the hero clear of the wall, and the skill buttons shown
// are the learned skills', all four of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Player_Hero_Lobby.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "modes/Battle_Actors_Part.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/Wall_Ob.hpp"
#include "scene_fixture.hpp"
#include "tests/support/figures.hpp"
#include "ui/progress_bar.hpp"
#include "ui/ui_space.hpp"

namespace {

using scene_test::Battle;

// Every picture at or below n, shown or not (a mercenary's looks are shown
// skin by skin; each skin's parts have the same places and sizes).
void pictures(eng::Node* n, std::vector<eng::Sprite*>& out) {
    if (auto* s = n->get<eng::Sprite>()) out.push_back(s);
    for (eng::Node* c : n->children()) pictures(c, out);
}

TEST(BattleLayout, BothMercenariesStandWholeInsideTheScreen) {
    Battle t;
    t.enter(battle::M0, 1);
    t.play();
    eng::Camera* cam = eng::Camera::main(*t.world);
    ASSERT_NE(cam, nullptr);
    for (const NodeRef& f : t.results().Friend_Ob) {
        eng::Node* mercenary = f.get(*t.world);
        ASSERT_NE(mercenary, nullptr);
        std::vector<eng::Sprite*> parts;
        pictures(mercenary, parts);
        ASSERT_FALSE(parts.empty());
        // Where each picture's ink lies (every skin's and gun's, shown or not).
        for (const eng::Sprite* s : parts) {
            const eng::Rect ink = figures::ink_box(*s);
            EXPECT_GE(ink.x, 0.0f) << mercenary->name() << "/" << s->node().name();
            EXPECT_LE(ink.x + ink.w, static_cast<float>(eng::kVirtualWidth))
                << mercenary->name() << "/" << s->node().name();
        }
    }
}

std::string box_text(const eng::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ".." + std::to_string(static_cast<int>(r.x + r.w)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ".." + std::to_string(static_cast<int>(r.y + r.h)) + ")";
}

TEST(BattleLayout, TheHeroClearsTheWallAndTheMercenariesStandApart) {
    Battle t({modes::battle_actors_part()});  // the real field, wall and all
    t.record().Friend_Unlock = {true, true, false};
    t.record().Friend_Active = {true, true, false};
    t.enter(battle::M0, 1);
    t.play();
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance;
    ASSERT_NE(hero, nullptr);
    const std::vector<figures::Part> h = figures::parts_of(&hero->node());
    ASSERT_FALSE(h.empty());
    eng::Rect wall{};
    for (eng::Node* root : t.world->roots()) {
        if (root->is_destroyed()) continue;
        std::vector<eng::Node*> stack{root};
        while (!stack.empty()) {
            eng::Node* n = stack.back();
            stack.pop_back();
            if (!n->active_in_hierarchy()) continue;
            if (n->get<Wall_Ob>() != nullptr) {
                std::vector<eng::Sprite*> fence;
                pictures(n, fence);
                for (const eng::Sprite* s : fence) wall = figures::join(wall, figures::ink_box(*s));
            }
            for (eng::Node* c : n->children()) stack.push_back(c);
        }
    }
    ASSERT_FALSE(wall.empty()) << "no wall on the field";
    EXPECT_FALSE(figures::meet(figures::box_of(h), wall))
        << "the hero " << box_text(figures::box_of(h)) << " over the wall " << box_text(wall);

    const auto& company = t.results().Friend_Ob;
    ASSERT_EQ(company.size(), 2u);
    std::vector<std::vector<figures::Part>> m;
    for (const NodeRef& f : company) {
        eng::Node* n = f.get(*t.world);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->active_in_hierarchy()) << n->name() << " is hired but not on the field";
        m.push_back(figures::parts_of(n));
        ASSERT_FALSE(m.back().empty());
    }
    const std::vector<std::string> person{"Head", "Body"};
    EXPECT_FALSE(figures::meet(figures::box_of(m[0], person), figures::box_of(m[1], person)))
        << "the two mercenaries stand on one spot: " << box_text(figures::box_of(m[0], person)) << " and "
        << box_text(figures::box_of(m[1], person));
    for (std::size_t k = 0; k < m.size(); ++k) {
        SCOPED_TRACE("mercenary " + std::to_string(k));
        EXPECT_FALSE(figures::meet(figures::box_of(m[k], person), figures::box_of(h, person)))
            << "stands in the hero " << box_text(figures::box_of(m[k], person));
        EXPECT_EQ(figures::drawn_over(m[k], figures::only(h, person)), "") << "drawn over the hero";
    }
    // The reload bar, over the hero's head, meets no mercenary.
    hero->toreload();
    t.frames(3);
    const ui::ProgressBar* bar = hero->BAR_RELOAD.get(*t.world);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->shown());
    const eng::Rect reload = ui::Widget::to_screen(bar->rect());
    for (std::size_t k = 0; k < m.size(); ++k) {
        for (const figures::Part& p : m[k])
            EXPECT_FALSE(figures::meet(reload, p.box))
                << "the reload bar " << box_text(reload) << " runs into mercenary " << k << "'s " << p.name << " "
                << box_text(p.box);
    }
}

TEST(BattleLayout, OnlyTheLearnedSkillsButtonsShow) {
    for (int learned = 0; learned < Player_Hero_Lobby::kSkills; ++learned) {
        Battle t;
        t.record().Skill_Unlock = {};
        t.record().Skill_Unlock[static_cast<std::size_t>(learned)] = true;
        t.enter(battle::M0, 1);
        t.play();
        const auto& buttons = t.screen().BTN_SKILL;
        ASSERT_EQ(buttons.size(), static_cast<std::size_t>(Player_Hero_Lobby::kSkills));
        for (int i = 0; i < Player_Hero_Lobby::kSkills; ++i) {
            eng::Node* b = buttons[static_cast<std::size_t>(i)].get(*t.world);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->name(), "Skill_" + std::to_string(i + 1));
            EXPECT_EQ(b->active_self(), i == learned) << "learned " << learned << ", button " << i;
        }
    }
}

}  // namespace
