// Every paying handler whose price comes from a table, a count or a price the
// scene sets: a row that reached the game with a negative price (the loader
// refuses one, but a test set or an edited table in memory need not pass it),
// a negative scene price, or a price too large for its currency is refused
// with the wallet and the record as they were, while the same handler on the
// sound price pays.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "app/scenes.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "modes/Event_Main.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Lobby_Collection.hpp"
#include "shop/GameScript_Accessories.hpp"
#include "shop/GameScript_UI_Blueprint.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/progression/screen_fixture.hpp"

namespace {

// Fixture whose record holds enough for each handler at its sound price. The constructor fills the
// record before open() is called, and the test builds a new fixture for each run, so nothing
// bought in one run reaches the next.
struct Paid : screen_test::Screens {
    Paid() : screen_test::Screens(app::lobby_parts()) {
        draw_templates::register_draw_templates(*world);
        world->build([](eng::World& b) { modes_boot::create_modes_managers(b); });
        prefs->set_int(pref_keys::kTutorial, 1);
        GameData& g = record();
        g.playerLevel = 60;
        g.Gold_New = 1e12;
        g.gem = 100000000;
        g.Maxstageclear[0] = 30;
        for (auto& m : g.Item_Material) m = 1000000;
        for (auto& k : g.KILL_MONSTER) k = 1e9;
        for (auto& s : g.Wp_Break_Soul) s = 1e9;
        for (auto& s : g.Skin_Have) s = 1000000;
        for (auto& e : g.Pro_Exp_Wp) e = 1e9f;
        // Index 1 gets the flags and level that the upgrade cases start from, while the cases that
        // acquire a lure, a monster or a material collection use index 2, which is left alone
        // here. Setting a flag for 2 would leave those cases nothing to buy.
        g.Zombie_Attract_Bool[1] = true;
        g.Zombie_Attract_Lv[1] = 5;
        g.Weapon_Book[1] = true;
        g.MONSTER_COLLECTION[1] = true;
        g.MATERIAL_COLLECTION[1] = true;
        g.Artipact_Unlock[3] = true;
    }
    DataTableManager& tables() { return *DataTableManager::Instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    void send(const char* handler, int n) { world->send(&ui().node(), handler, n); }
    // The sound run leaves this at 1; the craft case's bad step raises it to INT_MAX, and the same
    // act then passes it on.
    int count = 1;  // how many a handler that takes a count is asked for
};

// Row `id` of a live table, edited in place of the loaded one.
template <class R, class Edit>
void edit_row(Table<R>& t, int id, Edit edit) {
    // Rebuilds the whole table under the same name, because the change goes in by swapping all
    // rows at once. Every id is carried over with its source line, so the edited row is the one
    // difference.
    Table<R> fresh(t.name());
    for (int k : t.ids()) {
        R r = t.at(k);
        // Works on a copy of the row. If no row has this id the edit is not run, the price stays
        // sound, and the bad run then fails because the handler pays.
        if (k == id) edit(r);
        fresh.insert(k, r, t.line_of(k));
    }
    t.swap_rows(fresh);
}

// A plain check of holding against price lets this through: 0 >= -100000 is true, and subtracting
// the price would then add 100000 to the wallet.
constexpr int kNegative = -100000;

// The count of the row's first slot that holds a material (an empty slot is tested, never paid).
void first_paid_slot(RefMatCollect& r, int count) {
    // Pointers to members let the slots be walked by number. Entry k here and entry k of the next
    // array must name the same slot, or the count would be written beside another slot's material.
    int32_t RefMatCollect::*const index[] = {&RefMatCollect::S_SCO_M1_INDEX, &RefMatCollect::S_SCO_M2_INDEX,
                                             &RefMatCollect::S_SCO_M3_INDEX, &RefMatCollect::S_SCO_M4_INDEX,
                                             &RefMatCollect::S_SCO_M5_INDEX};
    int32_t RefMatCollect::*const num[] = {&RefMatCollect::S_SCO_M1_NUM, &RefMatCollect::S_SCO_M2_NUM,
                                           &RefMatCollect::S_SCO_M3_NUM, &RefMatCollect::S_SCO_M4_NUM,
                                           &RefMatCollect::S_SCO_M5_NUM};
    for (std::size_t k = 0; k < 5; ++k) {
        // With indexes 0, 7 and 9 the count goes into the second slot and the third keeps its own,
        // so one bad slot among sound ones has to be enough for a refusal.
        if (r.*index[k] != 0) {
            r.*num[k] = count;
            return;
        }
    }
    ADD_FAILURE() << "no slot with a material";
}

TEST(PaidHandlers, ANegativeOrOverflowingPriceIsRefusedByEveryPayingHandler) {
    // One paying handler: bad spoils its price and act presses it. The sound and the spoiled run
    // share act, so the price is the difference between them.
    struct Case {
        const char* what;
        std::function<void(Paid&)> bad;  // the price made negative or too large
        std::function<void(Paid&)> act;  // the handler pressed
    };
    // The craft methods take no weapon argument, so the selection is set first. For the
    // ten-at-once case a count of INT_MAX makes 21474836470 in all, which cut to 32 bits is -10, a
    // price that any holding would seem to meet.
    auto weapon = [](Paid& f, int w, void (GameScript_UI_Weapon::*craft)()) {
        f.ui().Craft_Selected_Weapon_Number = w;
        (GameScript_UI_Weapon::instance->*craft)();
    };
    // In each entry the price that bad edits has to be the one act pays; with different ids the
    // handler would meet a sound price and pay in the bad run.
    const Case cases[] = {
        {"lure bought",
         [](Paid& f) { edit_row(f.tables().refZombie, 2, [](RefZombie& r) { r.ITEM_BUY_PRICE = kNegative; }); },
         [](Paid& f) { f.send("tobuy_zombie", 2); }},
        {"lure upgraded",
         [](Paid& f) { edit_row(f.tables().refZombie, 1, [](RefZombie& r) { r.ITEM_UPGRADE_PRICE = kNegative; }); },
         [](Paid& f) { f.send("toupgrade_zombie", 1); }},
        {"drone bought",
         [](Paid& f) { edit_row(f.tables().refDrone, 2, [](RefDrone& r) { r.DR_BUY_PRICE = kNegative; }); },
         [](Paid& f) { f.send("tobuy_drone", 2); }},
        {"drone upgraded",
         [](Paid& f) { edit_row(f.tables().refDrone, 3, [](RefDrone& r) { r.DR_UPGRADE_PRICE = kNegative; }); },
         [](Paid& f) { f.send("todrone_upgrade", 3); }},
        {"base bought",
         [](Paid& f) { edit_row(f.tables().refBase, 2, [](RefBase& r) { r.BASE_BUY_VALUE = kNegative; }); },
         [](Paid& f) { f.send("tobuy_base", 2); }},
        {"material crafted, a count past 32 bits", [](Paid& f) { f.count = INT_MAX; },
         [](Paid& f) { f.ui().node().get<Upgrade_Actions>()->tocraft_material_numb(0, f.count); }},
        {"weapon developed",
         [](Paid& f) { edit_row(f.tables().refWeapons, 1, [](RefWeapons& r) { r.W_CRAFT_PRICE = kNegative; }); },
         [&](Paid& f) { weapon(f, 1, &GameScript_UI_Weapon::tocraft); }},
        {"weapon developed ten times, a count past 32 bits",
         [](Paid& f) { edit_row(f.tables().refWeapons, 1, [](RefWeapons& r) { r.W_M1_NUMB = INT_MAX; }); },
         [&](Paid& f) { weapon(f, 1, &GameScript_UI_Weapon::tocraft_10x); }},
        {"robot built", [](Paid& f) { edit_row(f.tables().refRobot, 1, [](RefRobot& r) { r.W_M2_NUMB = kNegative; }); },
         [](Paid& f) {
             // The robot is chosen through the UI, as the handler takes no argument. The case
             // spoils the second material's count alone, so the handler must reject the row before
             // it takes anything for the rest of the price.
             f.ui().Craft_Selected_Robot_Number = 1;
             GameScript_UI_Weapon::instance->tocraft_robot();
         }},
        {"monster collection enabled",
         [](Paid& f) { edit_row(f.tables().refMonCollect, 2, [](RefMonCollect& r) { r.S_SCO_MON_NUM = kNegative; }); },
         [](Paid&) { Lobby_Collection::instance->toenable_mon_collection(2); }},
        {"monster collection upgraded",
         [](Paid& f) { edit_row(f.tables().refMonCollect, 1, [](RefMonCollect& r) { r.S_SCO_MAT_NUM = kNegative; }); },
         [](Paid&) { Lobby_Collection::instance->toupgrade_mon_collection(1); }},
        {"weapon-break collection enabled",
         [](Paid& f) { edit_row(f.tables().refWpCollect, 1, [](RefWpCollect& r) { r.S_SCO_MON_NUM = kNegative; }); },
         [](Paid&) { Lobby_Collection::instance->toenable_wp_collection(1); }},
        {"skin-piece collection enabled",
         [](Paid& f) {
             edit_row(f.tables().refSkinPCollect, 1, [](RefSkinPCollect& r) { r.S_SCO_MON_NUM = kNegative; });
         },
         [](Paid&) { Lobby_Collection::instance->toenable_skinp_collection(1); }},
        {"material collection enabled",
         [](Paid& f) {
             // Which slot holds a material depends on the row, so it is looked up; a negative
             // count in an empty slot would leave the price sound.
             edit_row(f.tables().refMatCollect, 2, [](RefMatCollect& r) { first_paid_slot(r, kNegative); });
         },
         [](Paid&) { Lobby_Collection::instance->toenable_mat_collection(2); }},
        {"material collection upgraded",
         [](Paid& f) {
             edit_row(f.tables().refMatCollect, 1, [](RefMatCollect& r) { first_paid_slot(r, kNegative); });
         },
         [](Paid&) { Lobby_Collection::instance->toupgrade_mat_collection(1); }},
        {"weapon proficiency upgraded",
         [](Paid& f) { edit_row(f.tables().refWpPro, 1, [](RefEqPro& r) { r.S_SCO_MAT_NUM = kNegative; }); },
         [](Paid&) { Lobby_Collection::instance->toupgrade_eq_pro(1, 1); }},
        // Prices the scene sets on the shop's components.
        {"skin draw", [](Paid&) { Shop_Script::instance->SKIN_PRICE = kNegative; },
         [](Paid&) { Shop_Script::instance->BUY_SKIN(); }},
        {"ticket bought", [](Paid&) { Shop_Script::instance->OCC_TICKET_PRICE = kNegative; },
         [](Paid&) { Shop_Script::instance->buy_ticket(0); }},
        {"stone draw", [](Paid&) { Shop_Draws_Gear::instance->STONE_PRICE = kNegative; },
         [](Paid&) { Shop_Draws_Gear::instance->BUY_STONE(); }},
        {"stone draw for gold", [](Paid&) { Shop_Draws_Gear::instance->STONE_PRICE_GOLD = kNegative; },
         [](Paid&) { Shop_Draws_Gear::instance->BUY_STONE_GOLD(); }},
        {"220 stones for gold", [](Paid&) { Shop_Draws_Gear::instance->STONE_PRICE_GOLD_220X = kNegative; },
         [](Paid&) { Shop_Draws_Gear::instance->BUY_STONE_GOLD_220X(); }},
        {"kind-18 draw for gems", [](Paid&) { Shop_Draws_Gear::instance->Price_TB_Draw[1] = kNegative; },
         [](Paid&) { Shop_Draws_Gear::instance->tobuy_tb_gem(1); }},
        {"kind-18 draw for material", [](Paid&) { Shop_Draws_Gear::instance->Price_TB_Draw_Mat[1] = kNegative; },
         [](Paid&) { Shop_Draws_Gear::instance->tobuy_tb_mat(1); }},
        {"white paper", [](Paid&) { GameScript_UI_Blueprint::instance->buy_price_white_paper = kNegative; },
         [](Paid&) { GameScript_UI_Blueprint::instance->buy_whitepaper(); }},
        {"accessory draw", [](Paid&) { GameScript_Accessories::instance->Price_Draw_Accessorie[0] = kNegative; },
         [](Paid&) { GameScript_Accessories::instance->buy_access(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound run comes first and proves that the handler pays from this setup; without it,
        // a refusal in the second run could come from some unmet condition other than the price.
        for (bool bad : {false, true}) {
            Paid f;
            f.open();
            f.frames(2);
            // Spoiled only after the screens are open and two frames have run: the shop components
            // whose fields are written must exist by then, and start-up cannot put the sound price
            // back.
            if (bad) c.bad(f);
            // Both snapshots are copies taken after the price was spoiled and right before the
            // press, with no frame in between, so any difference is the handler's doing.
            const GSM_Wallet wallet = f.gsm().wallet();
            const GameData record = f.record();
            c.act(f);
            if (bad) {
                EXPECT_EQ(f.gsm().wallet(), wallet) << "refused: nothing paid or paid out";
                EXPECT_EQ(f.record(), record) << "refused: nothing changed or saved";
            } else {
                EXPECT_NE(f.record(), record) << "the sound price is bought";
            }
        }
    }
}

}  // namespace
