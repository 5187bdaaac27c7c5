// The hub's modal popups of the lobby battle: every template the hub spawns
// for it exists, the level-up popup's lines, the blueprint popup's picture
// and name, the one-item popup's cell, and the gate each one holds closed.

#include <gtest/gtest.h>

#include "combat/Hub_Popups.hpp"
#include "combat/Labels.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/audio.hpp"
#include "tests/combat/field_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using field_fixture::Field;

// The lobby battle with silent audio and a recorder on the shared input gate. Tests spawn popups
// through the hub or the game script, step the world and read the gate's history: {false, true}
// means it was closed once and opened once, with nothing else in between.
class HubPopup : public Field {
protected:
    // Makes no sound, but recent() still lists the clips asked for, which is how the tests tell
    // one way of closing from another.
    std::unique_ptr<eng::Audio> audio;
    std::vector<bool> gate;  // every change the popups make, in order
    // Keeps the recorder hooked in for as long as it is held.
    eng::HookHandle shared_gate;

    void SetUp() override {
        Field::SetUp();
        audio = eng::make_audio(world, {.silent = true});
        shared_gate = GameScript_GSM::shared_hooks().set_input_gate.fill([this](bool open) { gate.push_back(open); });
        make_field_gsm();
        world.step(1.0f / 60.0f);  // the hub registers in its start step
    }
    void TearDown() override {
        // The hooks are shared beyond this fixture and the recorder captures this, so it has to be
        // unhooked before the fixture goes.
        shared_gate.reset();
        audio.reset();
        Field::TearDown();
    }
    std::string label(eng::Node* root, const std::string& path) {
        eng::Node* n = root->find_child(path);
        ui::Label* l = n != nullptr ? n->get<ui::Label>() : nullptr;
        return l != nullptr ? l->text() : "<none>";
    }
};

TEST_F(HubPopup, EveryTemplateTheLobbyBattleAsksTheHubForExistsWithItsTextHolder) {
    // Pairs a template name with the field it came from, so that a failure tells which field is
    // wrong even when the name is empty.
    struct Named {
        const char* field;
        std::string name;
    };
    std::vector<Named> names = {{"SystemMessageOb_LVUP", fx->SystemMessageOb_LVUP},
                                {"SystemMessageOb_Weapon_BluePrint", fx->SystemMessageOb_Weapon_BluePrint},
                                {"UI_POPUP_DRAW_1x", fx->UI_POPUP_DRAW_1x},
                                {"SMSG_POWER_UPDOWN", fx->SMSG_POWER_UPDOWN},
                                {"SYSMSG_GET_BREAK_WP", fx->SYSMSG_GET_BREAK_WP}};
    for (int colour : {0, 1, 2, 9, 10}) {
        names.push_back({"SystemMessageOb", fx->SystemMessageOb[static_cast<std::size_t>(colour)]});
    }
    for (const std::string& t : fx->SystemMessageOb_Gem) names.push_back({"SystemMessageOb_Gem", t});
    for (const Named& n : names) {
        ASSERT_FALSE(n.name.empty()) << n.field;
        eng::Node* made = world.instantiate(n.name, {});
        ASSERT_NE(made, nullptr) << n.field << " " << n.name;
        made->destroy();
    }
    // A step of no time lets the world finish removing the destroyed nodes before tear-down.
    world.step(0.0f);
}

TEST_F(HubPopup, TheLevelUpPopupShowsBothLevelsTheRefillFromTheModeLevelAndTheUnlocks) {
    struct Case {
        int old_level;
        bool refill_note;  // the battle modes open at level 9
    };
    // The new levels are 10, 8 and 9: above the threshold of 9, just below it and right on it.
    for (const Case c : {Case{9, true}, Case{7, false}, Case{8, true}}) {
        fx->SystemMessage_LVUP(c.old_level);
        auto popups = live(combat_templates::kPopupLvUp);
        ASSERT_EQ(popups.size(), 1u);
        eng::Node* p = popups[0];
        const int next = c.old_level + 1;
        // The text is compared raw, with the colour mark and both spaces: old level 9 gives "LV.9
        // ->  [99ff00]LV.10".
        EXPECT_EQ(label(p, "Label_value"),
                  "LV." + std::to_string(c.old_level) + " ->  [99ff00]LV." + std::to_string(next));
        EXPECT_EQ(p->find_child("Label_Map_All_Charge")->active_self(), next >= 9) << c.old_level;
        const std::vector<std::string> unlock = db->Get_Unlock_String_By_Level(next);
        ASSERT_EQ(unlock.size(), 3u);
        EXPECT_EQ(label(p, "Heading"), unlock[0]);
        EXPECT_EQ(label(p, "Feature"), unlock[1]);
        EXPECT_EQ(label(p, "Detail"), unlock[2]);
        // Closed before the next case, which expects to find exactly one live popup.
        p->get<UI_LV_Up>()->DesThis();
        world.step(0.0f);
    }
    // The compares above would also pass if the rule book gave only empty lines, so one level is
    // checked for real text.
    EXPECT_FALSE(db->Get_Unlock_String_By_Level(10)[1].empty()) << "a level with an unlock has its text";
}

TEST_F(HubPopup, AModalPopupHoldsTheGateUntilItsTapBackKeyOrTimer) {
    fx->SystemMessage_LVUP(3);
    // The id is kept instead of the pointer because the node is gone once the popup closes; by_id
    // then gives null.
    const std::uint64_t id = live(combat_templates::kPopupLvUp).front()->id();
    EXPECT_TRUE(gate.empty()) << "closed in its start step, not at once";
    world.step(1.0f / 60.0f);
    EXPECT_EQ(gate, (std::vector<bool>{false}));
    // The back key is only queued here; the step after it closes the popup and opens the gate
    // again.
    world.input().feed_back();
    world.step(1.0f / 60.0f);
    EXPECT_EQ(world.by_id(id), nullptr);
    EXPECT_EQ(gate, (std::vector<bool>{false, true}));
    EXPECT_EQ(audio->recent().back(), "click_0");

    // Left alone it closes after 20 s.
    gate.clear();
    fx->SystemMessage_LVUP(4);
    // 19.5 s and then 1 s more put the checks on either side of the 20 s limit.
    step_seconds(19.5f, 0.25f);
    EXPECT_EQ(count_live(combat_templates::kPopupLvUp), 1);
    step_seconds(1.0f, 0.25f);
    EXPECT_EQ(count_live(combat_templates::kPopupLvUp), 0);
    EXPECT_EQ(gate, (std::vector<bool>{false, true}));

    // A tap on the dimmed field closes the one-item popup; it has no timer.
    gate.clear();
    fx->Make_Popup_Eq_Draw_1x(0, 26, 3);
    // Well past the 20 s after which the level-up popup would have closed itself.
    step_seconds(30.0f, 0.5f);
    auto item = live(combat_templates::kPopupDraw1x);
    ASSERT_EQ(item.size(), 1u);
    item[0]->find_child("Btn_Close")->get<ui::Button>()->press();
    world.step(0.0f);
    EXPECT_EQ(count_live(combat_templates::kPopupDraw1x), 0);
    EXPECT_EQ(gate, (std::vector<bool>{false, true}));
}

TEST_F(HubPopup, TheBlueprintPopupShowsTheWeaponItsPaperAndNameForSixSeconds) {
    gsm->GetWeapon_Scroll(12);
    auto popups = live(combat_templates::kPopupBlueprint);
    ASSERT_EQ(popups.size(), 1u);
    eng::Node* p = popups[0];
    EXPECT_EQ(p->find_child("Sprite_Zombie")->get<ui::Sprite>()->sprite_name(), "g12");
    // The star is read from the shipped table, so the expected paper follows the data if weapon 12
    // changes its rank.
    const int star = wallet_fixture::shipped_tables().refWeapons.at(12).W_STAR;
    EXPECT_EQ(p->find_child("Sprite_BluePrint")->get<ui::Sprite>()->sprite_name(),
              "m_" + std::to_string(db->Get_Material_Index_Blueprint_Star(star)) + "_2");
    EXPECT_EQ(label(p, "Label_Name"), db->GetName_Weapons(12));
    EXPECT_FALSE(label(p, "Label_Name").empty());
    // Checked at 5.5 s and 6.5 s, on either side of the six seconds. Running out plays close_0,
    // where the back key on the level-up popup played click_0.
    step_seconds(5.5f, 0.25f);
    EXPECT_EQ(count_live(combat_templates::kPopupBlueprint), 1);
    step_seconds(1.0f, 0.25f);
    EXPECT_EQ(count_live(combat_templates::kPopupBlueprint), 0);
    EXPECT_EQ(audio->recent().back(), "close_0");
}

TEST_F(HubPopup, TheItemPopupOfALobbyGrantShowsTheItemInItsCell) {
    // 0 and 26 pick the item, the same pair that gives the expected sprite name below, and the 3
    // comes back as the cell's "+3".
    gsm->Get_Item_Lobby(0, 26, 3, true);
    auto popups = live(combat_templates::kPopupDraw1x);
    ASSERT_EQ(popups.size(), 1u);
    const UI_Eq_Draw* d = popups[0]->get<UI_Eq_Draw>();
    EXPECT_EQ(d->Eq_Index, 26);
    const UI_EQ* cell = popups[0]->get_in_children<UI_EQ>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Sprite_Eq.get(world)->sprite_name(), eq->Get_Sprite_Name_Equipment(0, 26));
    EXPECT_EQ(cell->Label_Numb.get(world)->text(), "+3");
    EXPECT_FALSE(cell->Star_Node.get(world)->active_self()) << "a material has no stars";
}

}  // namespace
