// The lobby's event panel and the live-event keeper in the real lobby: the
// switches set from the preferences above level 9, what the panel shows,
// the drop and gold totals they change, the 48-hour end, and the keeper
// outliving the lobby.

#include <gtest/gtest.h>

#include "data/PrefKeys.hpp"
#include "dungeon_fixture.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Event_Frame.hpp"
#include "modes/Lobby_Event.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

struct Events : frame_test::Lobby {
    Events() : frame_test::Lobby({event_frame::build_event_part}) { modes_boot::create_modes_managers(*world); }
    plat::PrefStore& prefs() { return *world->services().get<plat::PrefStore>(); }
    void set(int e1, int e2, const char* notice, int level) {
        prefs().set_int(pref_keys::kEvent1, e1);
        prefs().set_int(pref_keys::kEvent2, e2);
        prefs().set_string(pref_keys::kNotice1, notice);
        record().playerLevel = level;
    }
    Lobby_Event& panel() { return *Lobby_Event::instance; }
    Event_Main& keeper() { return *Event_Main::instance; }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
};

TEST(LobbyEvent, NothingRunsAtLevelNineWhateverThePreferencesHold) {
    Events e;
    e.set(1, 3, "until Sunday", 9);
    e.open();
    EXPECT_FALSE(e.keeper().ON_Event_Drop2x);
    EXPECT_FALSE(e.keeper().ON_Event_Drop_Event_Material);
    EXPECT_FALSE(e.active_self(e.panel().OB_EVENT));
    EXPECT_TRUE(e.active_self(e.panel().OB_EVENT1[0]));
    EXPECT_FALSE(e.active_self(e.panel().OB_EVENT1[1]));
    EXPECT_TRUE(e.active_self(e.panel().OB_EVENT2[0]));
    EXPECT_EQ(e.panel().State_Open, 0);
    EXPECT_TRUE(e.active_self(e.panel().UI_OPEN[0]));
}

TEST(LobbyEvent, DropEventAndMaterialEventAtLevelTen) {
    Events e;
    e.set(0, 0, "", 10);
    e.open();
    const int plain = DataBaseScript::instance->Get_Total_Drop_Item_Per();

    Events f;
    f.set(1, 3, "until Sunday", 10);
    f.open();
    Lobby_Event& p = f.panel();
    EXPECT_TRUE(f.keeper().ON_Event_Drop2x);
    EXPECT_FALSE(f.keeper().ON_Event_Gold2x);
    EXPECT_EQ(DataBaseScript::instance->Get_Total_Drop_Item_Per(), plain + 100);
    EXPECT_TRUE(f.active_self(p.OB_EVENT));
    EXPECT_EQ(f.text(p.Label_Event), "Event : Double Drops until Sunday");
    EXPECT_EQ(f.text(p.Label_Event_1_Name), "Event : Double Drops");
    EXPECT_EQ(f.text(p.Label_Event_1_Time), "until Sunday");
    EXPECT_EQ(p.State_Open, 1);
    EXPECT_TRUE(f.active_self(p.UI_OPEN[1]));
    EXPECT_FALSE(f.active_self(p.UI_OPEN[0]));
    EXPECT_TRUE(f.active_self(p.OB_EVENT1[1]));
    // Material event 3: material 55 at 25 %.
    EXPECT_TRUE(f.keeper().ON_Event_Drop_Event_Material);
    EXPECT_EQ(f.keeper().Drop_Event_Material_Index, 55);
    EXPECT_TRUE(f.active_self(p.OB_EVENT2[1]));
    EXPECT_EQ(f.text(p.Label_Event_2_Mat_no_Index), "no.55");
    EXPECT_EQ(p.Sprite_Icon_Event_2_Mat.get(*f.world)->sprite_name(), "m_55");
    EXPECT_FALSE(f.text(p.Label_Event_2_Drop_Rate).empty());

    // The tabs answer only while the gate is open.
    State_Manager::instance->UI_ACTIVE = false;
    f.world->send(&p.node(), "totap_open", 0);
    EXPECT_EQ(p.State_Open, 1);
    State_Manager::instance->UI_ACTIVE = true;
    f.world->send(&p.node(), "totap_open", 0);
    EXPECT_EQ(p.State_Open, 0);
    EXPECT_TRUE(f.active_self(p.UI_OPEN[0]));
}

TEST(LobbyEvent, GoldEventAddsTheBaseGoldOnceMore) {
    Events e;
    e.set(2, 0, "", 12);
    e.open();
    EXPECT_TRUE(e.keeper().ON_Event_Gold2x);
    const int with = DataBaseScript::instance->Get_DropGold_by_All(1000);
    e.keeper().ON_Event_Gold2x = false;
    EXPECT_EQ(with - DataBaseScript::instance->Get_DropGold_by_All(1000), 1000);
    EXPECT_FALSE(e.keeper().ON_Event_Drop_Event_Material);
    EXPECT_TRUE(e.active_self(e.panel().OB_EVENT2[0]));
}

TEST(LobbyEvent, UnknownValuesShowTheBannerButStartNothing) {
    Events e;
    e.set(3, 13, "soon", 20);
    e.open();
    EXPECT_TRUE(e.active_self(e.panel().OB_EVENT));
    EXPECT_FALSE(e.keeper().ON_Event_Drop2x);
    EXPECT_FALSE(e.keeper().ON_Event_Gold2x);
    EXPECT_EQ(e.text(e.panel().Label_Event_1_Time), "soon");
    EXPECT_FALSE(e.keeper().ON_Event_Drop_Event_Material);
    EXPECT_TRUE(e.active_self(e.panel().OB_EVENT2[0]));
    EXPECT_FALSE(e.active_self(e.panel().OB_EVENT2[1]));
}

TEST(LobbyEvent, TheKeeperOutlivesTheLobbyAndABonusEndsAfter48Hours) {
    Events e;
    e.set(1, 5, "", 30);
    e.world->register_scene("Battle_Test", [](eng::World&) {});
    e.open();
    e.world->load_scene_now("Battle_Test");
    e.frames(1);
    ASSERT_NE(Event_Main::instance, nullptr);
    EXPECT_NE(DB_Dungeon_Manager::instance, nullptr) << "the battle scene reaches the dungeon rules";
    EXPECT_TRUE(e.keeper().ON_Event_Drop2x) << "the battle scene sees the lobby's switches";
    EXPECT_TRUE(e.keeper().ON_Event_Drop_Event_Material);

    DataManager::Instance()->Infor_PlayTime_Ins = DataManager::kEventRunSeconds;
    DataManager::Instance()->Check_Delete_Event();
    EXPECT_FALSE(e.keeper().ON_Event_Drop2x);
    EXPECT_EQ(e.prefs().get_int(pref_keys::kEvent1), 0);
    EXPECT_TRUE(e.keeper().ON_Event_Drop_Event_Material) << "the material event is not a bonus event";
    // The next lobby start reads the preferences again: no bonus now.
    e.open();
    EXPECT_FALSE(e.keeper().ON_Event_Drop2x);
    EXPECT_FALSE(e.active_self(e.panel().OB_EVENT));
}

}  // namespace
