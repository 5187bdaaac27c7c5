// The lobby as the binary builds it, every part plugged in: the interface
// effects reach every row list, preview and panel the screens build, and a
// purchase pressed on a real row plays its row effect without an error line;
// the weapon menu opened by its bottom button shows the picked weapon's stars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/animator.hpp"
#include "engine/pressable.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "modes/Dungeon_Frame.hpp"
#include "modes/Dungeon_Launchers.hpp"
#include "modes/Event_Frame.hpp"
#include "modes/Event_Main.hpp"
#include "progression/Book_Frame.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Equipment_Frame.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Material_Frame.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Skin_Frame.hpp"
#include "progression/Weapon_Craft_Frame.hpp"
#include "progression/Weapon_Screen_Layout.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "shop/Coupon_Frame.hpp"
#include "shop/Craft_Rows_Frame.hpp"
#include "shop/Shop_Draws_Frame.hpp"
#include "shop/Shop_Frame.hpp"
#include "tests/lobby/widget_fixture.hpp"
#include "tests/progression/screen_fixture.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"

namespace {

// The binary's parts, in its order.
std::vector<lobby_frame::Frame_Part> all_parts() { return app::lobby_parts(); }

struct Wired : screen_test::Screens {
    Wired() : screen_test::Screens(all_parts()) {
        draw_templates::register_draw_templates(*world);
        world->build([](eng::World& b) { modes_boot::create_modes_managers(b); });
        record().playerLevel = 60;                // every bottom button open
        prefs->set_int(pref_keys::kTutorial, 1);  // past the first-run screens
    }
    UIEF_W_Script& ef() { return *UIEF_W_Script::instance; }
    // The shown node of that name under the frame (nullptr when none shows);
    // with `button`, only a button.
    eng::Node* shown_named(const std::string& name, bool button = false) const {
        std::vector<eng::Node*> todo{&GameScript_UI::instance->node()};
        while (!todo.empty()) {
            eng::Node* n = todo.back();
            todo.pop_back();
            if (n->name() == name && n->active_in_hierarchy() && (!button || n->get<eng::Pressable>() != nullptr))
                return n;
            for (eng::Node* c : n->children()) todo.push_back(c);
        }
        return nullptr;
    }
    // Presses the shown button of that name (below `under` when given), as a player would.
    void press(const std::string& name, eng::Node* under = nullptr) {
        eng::Node* n = under != nullptr ? under->find_child(name) : shown_named(name, true);
        ASSERT_NE(n, nullptr) << name;
        ASSERT_TRUE(n->active_in_hierarchy()) << name;
        ASSERT_NE(n->get<eng::Pressable>(), nullptr) << name;
        n->get<eng::Pressable>()->press();
        frames(1);
    }
    static int children_named(const eng::Node* n, const std::string& name) {
        int k = 0;
        for (const eng::Node* c : n->children()) k += c->name() == name && !c->is_destroyed() ? 1 : 0;
        return k;
    }
};

template <class T>
bool has(const eng::World& w, const NodeRef& r) {
    eng::Node* n = r.get(w);
    return n != nullptr && n->get<T>() != nullptr;
}

TEST(LobbyWiring, EveryRowListPreviewAndPanelOfTheEffectsIsLinked) {
    Wired f;
    f.open();
    const eng::World& w = *f.world;
    UIEF_W_Script& ef = f.ef();
    const DataTableManager& tables = *DataTableManager::Instance;
    std::vector<int> drones, lures;
    for (int d : tables.refDrone.ids())
        if (d >= 1 && d < 100) drones.push_back(d);
    for (int z : tables.refZombie.ids())
        if (z >= 1 && z < static_cast<int>(f.ui().UI_1_ZOMBIE_INVEN_INDIVIDAL.size())) lures.push_back(z);
    std::vector<int> abilities{0, 1, 2, 3, 99};
    for (int a = 4; a <= 32; ++a) abilities.push_back(a);
    for (int a = 40; a <= 47; ++a) abilities.push_back(a);
    const std::vector<int> recipes{0, 1, 2, 3, 20, 21, 22, 23, 24, 53, 64};
    // Each list holds a row animator at every number its handler passes.
    const struct {
        const char* what;
        const std::vector<NodeRef>& rows;
        std::vector<int> numbers;
    } lists[] = {{"LVUP_ABILITY", ef.LVUP_ABILITY, abilities}, {"LVUP_SKILL", ef.LVUP_SKILL, {0, 1, 2, 3, 4, 5, 6, 7}},
                 {"LVUP_ZOMBIE", ef.LVUP_ZOMBIE, lures},       {"LVUP_DRONE", ef.LVUP_DRONE, drones},
                 {"LVUP_ROBOT", ef.LVUP_ROBOT, {0, 1, 2, 3}},  {"EF_CRAFT_MAT", ef.EF_CRAFT_MAT, recipes}};
    for (const auto& l : lists) {
        ASSERT_FALSE(l.numbers.empty()) << l.what;
        for (int n : l.numbers) {
            ASSERT_LT(static_cast<std::size_t>(n), l.rows.size()) << l.what << " " << n;
            EXPECT_TRUE(has<eng::Animator>(w, l.rows[static_cast<std::size_t>(n)])) << l.what << " " << n;
        }
    }
    EXPECT_TRUE(has<eng::Animator>(w, ef.LVUP_SKIN));
    for (const NodeRef* pulse : {&ef.UI_MOVE_GUN, &ef.UI_MOVE_SKIN, &ef.UI_MOVE_Weapon_Upgrade_Now,
                                 &ef.UI_MOVE_Weapon_Upgrade_Next, &ef.UI_MOVE_STAT_RESET}) {
        EXPECT_TRUE(has<UI_MOVE>(w, *pulse));
    }
    ASSERT_EQ(ef.UI_MOVE_TICKET_BUY.size(), 4u);
    for (const NodeRef& t : ef.UI_MOVE_TICKET_BUY) EXPECT_TRUE(has<UI_MOVE>(w, t));
    EXPECT_TRUE(has<eng::LegacyAnimation>(w, ef.Ani_Equip_Tb));
    EXPECT_TRUE(has<eng::LegacyAnimation>(w, ef.Ani_Equip_19_Adv));
    // The kind-18 and kind-19 panels' effects have their templates.
    for (int n : {0, 1, 2, 3}) EXPECT_FALSE(ef.UI_EFFECT_OB[static_cast<std::size_t>(n)].empty()) << n;
}

TEST(LobbyWiring, PressedBuysPlayTheirRowEffectsWithoutAnError) {
    Wired f;
    GameData& g = f.record();
    g.sp = 5;
    g.Skin_Have[1] = 20;
    f.open();
    GameScript_GSM::instance->GetGem_no_Save(10000);
    widget_test::LogCapture log;
    UIEF_W_Script& ef = f.ef();
    eng::World& w = *f.world;

    // An ability bought with a stat point on the hero menu's first page.
    f.press("BTN_BOT_0");
    eng::Node* row = f.shown_named("Ability_1");
    ASSERT_NE(row, nullptr);
    f.press("Btn_Upgrade", row);
    EXPECT_EQ(g.Ability_Lv[1], 1);
    EXPECT_TRUE(row->get<eng::Animator>()->in_state("Up"));
    EXPECT_EQ(Wired::children_named(row, "UIEF_Row_LevelUp"), 1);

    // A ticket bought in the shop pops on its kind's icon.
    f.press("BTN_BOT_4");
    eng::Node* ticket = f.shown_named("Ticket_2");
    ASSERT_NE(ticket, nullptr);
    f.press("BTN_BUY_TICKET", ticket);
    eng::Node* icon = ef.UI_MOVE_TICKET_BUY[2].get(w);
    ASSERT_EQ(icon, ticket->find_child("Icon"));
    EXPECT_EQ(Wired::children_named(icon, "UIEF_Bought"), 1);
    EXPECT_TRUE(icon->get<eng::LegacyAnimation>()->is_playing("pulse"));

    // A skin upgraded with its copies: the panel's trigger, the picture's pulse.
    f.press("BTN_BOT_2");
    f.press("BTN_SKIN_UPGRADE");
    EXPECT_EQ(g.Skin_Lv[1], 1);
    EXPECT_TRUE(ef.LVUP_SKIN.get(w)->get<eng::Animator>()->in_state("Up"));
    EXPECT_TRUE(ef.UI_MOVE_SKIN.get(w)->get<eng::LegacyAnimation>()->is_playing("pulse"));

    EXPECT_EQ(log.count(eng::LogLevel::Error, ""), 0);
}

TEST(LobbyWiring, TheWeaponMenuOpensWithThePickedWeaponsStars) {
    Wired f;
    GameData& g = f.record();
    // A weapon of several stars, so the row cannot read as the default.
    int gun = 0, stars = 0;
    for (int id : DataTableManager::Instance->refWeapons.ids()) {
        const int s = DataTableManager::Instance->refWeapons.at(id).W_STAR;
        if (id > 0 && id < 200 && s > stars) gun = id, stars = s;
    }
    ASSERT_GT(stars, 1);
    g.Weapon_Equiped[0] = gun;
    g.Weapon_Book[static_cast<std::size_t>(gun)] = true;
    f.open();
    f.press("BTN_BOT_1");
    const GameScript_UI_Weapon& screen = *f.ui().node().find_child("GameScript_UI_Weapon")->get<GameScript_UI_Weapon>();
    eng::Node* row = screen.StarOb.get(*f.world);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->active_in_hierarchy());
    const auto want = Set_Star_Grade::star_sprites(stars);
    for (int i = 0; i < 5; ++i) {
        eng::Node* star = row->find_child("Star_" + std::to_string(i));
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->get<ui::Sprite>()->sprite_name(), want[static_cast<std::size_t>(i)]) << i;
    }
}

}  // namespace
