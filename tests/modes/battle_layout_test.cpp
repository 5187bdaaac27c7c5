// Where the battle puts the hero's company and buttons: both mercenaries
// stand whole inside the screen, and the skill buttons shown are the
// learned skills', all four of them.

#include <gtest/gtest.h>

#include <vector>

#include "combat/Player_Hero_Lobby.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "modes/Battle_Types.hpp"
#include "scene_fixture.hpp"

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
        for (const eng::Sprite* s : parts) {
            const eng::Vec2 at = s->node().position();
            const float left = cam->world_to_viewport({at.x - s->size().x * 0.5f, at.y}).x;
            const float right = cam->world_to_viewport({at.x + s->size().x * 0.5f, at.y}).x;
            EXPECT_GE(left, 0.0f) << mercenary->name() << "/" << s->node().name();
            EXPECT_LE(right, 1.0f) << mercenary->name() << "/" << s->node().name();
        }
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
