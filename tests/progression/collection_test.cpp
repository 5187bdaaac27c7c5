// The collection screen on the real lobby frame and the shipped tables: each
// paid kind enabled and levelled to its cap at the costs its rules name, the
// bonus in force at every level, what the handlers refuse (a second enable,
// levelling a disabled entry or one at its cap, a cost not held), the rows'
// states and the generic buttons that reach the handlers, and the material
// row that shows the saved counts while its handler pays from the wallet.

#include <gtest/gtest.h>

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Collection_Rows.hpp"
#include "progression/Lobby_Collection.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

// Drives the lobby's collection handlers and list rows against the loaded tables and compares
// three stores: the save record, the wallet's working material counts and the text or sprites a
// row shows. Each test opens its own lobby, picks a table row, funds its price exactly, one short
// or in excess, calls a handler and reads flag, level, counters and bonus back. The fixture wraps
// the singletons behind short accessors, so open() has to come before any table, wallet or row is
// used. Rows are read after a SETUI or after a handler has refilled them.
struct CollectionLobby : screen_test::Screens {
    CollectionLobby()
        : screen_test::Screens({lobby::build_interface_effects_part, progression::build_collection_part}) {}
    Lobby_Collection& lc() { return *Lobby_Collection::instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    const DataTableManager& tables() { return *DataTableManager::Instance; }
    DataBaseScript& book() { return *DataBaseScript::instance; }
    // Resolves entry n of a row list to its component. An n past the list throws from at(), while
    // a node that no longer resolves gives null, so callers assert on the result before using it.
    template <class Row>
    Row* row(const std::vector<NodeRef>& rows, int n) {
        eng::Node* node = rows.at(static_cast<std::size_t>(n)).get(*world);
        return node != nullptr ? node->get<Row>() : nullptr;
    }
    // The pointer from get is used at once, here and in alpha, so pass only widgets that still
    // exist in this world.
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    float alpha(const ui::WidgetRef<ui::Sprite>& s) { return s.get(*world)->alpha(); }
    // Everything the collection bonuses give at a stat kind.
    int bonus(int kind) { return book().GetData_Sp_Collection_Data_All(kind); }
};

// One paid kind: its handlers, table and save arrays.
struct Paid_Kind {
    // Picks the save counter in held and set_held: 1 is kills, 4 is weapon souls, and any other
    // value falls through to skin copies, which the table below lists as 5. Materials have no
    // number here because their entries pay from five slots and get their own test.
    int kind;
    // Pointers to members, called as (lobby.lc().*k.enable)(n), so one test body can run every
    // paid kind through its own pair of handlers.
    void (Lobby_Collection::*enable)(int);
    void (Lobby_Collection::*upgrade)(int);
    // Highest level reachable. The totals of 55, 56 and 11 in the test are worked for a cap of 10
    // and must change with it.
    int cap;
};

// The held counter of entry n's paid item (kills, souls or spare copies).
double& held(GameData& gd, int kind, int item, double& scratch) {
    // Kills and souls are stored as doubles, so these two branches return a reference straight
    // into the record.
    if (kind == 1) return gd.KILL_MONSTER[static_cast<std::size_t>(item)];
    if (kind == 4) return gd.Wp_Break_Soul[static_cast<std::size_t>(item)];
    // Skin copies are integers and cannot bind to a double&, so the count is copied to the
    // caller's scratch. Writing through that reference would not reach the record, which is why
    // set_held exists. The scratch must outlive the reference.
    scratch = gd.Skin_Have[static_cast<std::size_t>(item)];
    return scratch;
}
// Writes the record directly, bypassing the game's own ways of earning the item. For skin copies
// the value is cut to a whole int32_t, so give whole numbers within that range.
void set_held(GameData& gd, int kind, int item, double v) {
    if (kind == 1) gd.KILL_MONSTER[static_cast<std::size_t>(item)] = v;
    else if (kind == 4) gd.Wp_Break_Soul[static_cast<std::size_t>(item)] = v;
    else gd.Skin_Have[static_cast<std::size_t>(item)] = static_cast<int32_t>(v);
}
// Returns by value, so the count is copied out before the local scratch goes away.
double get_held(GameData& gd, int kind, int item) {
    double scratch = 0.0;
    return held(gd, kind, item, scratch);
}

// Walks one entry of each kind through its whole life: refused enable, paid enable, ten levels,
// refused eleventh level, refused second enable. Every stage starts from the state the one before
// left, so the order matters.
TEST(Collections, EachPaidKindEnablesAndLevelsToItsCapAtItsCosts) {
    const Paid_Kind kinds[] = {
        {1, &Lobby_Collection::toenable_mon_collection, &Lobby_Collection::toupgrade_mon_collection, 10},
        {4, &Lobby_Collection::toenable_wp_collection, &Lobby_Collection::toupgrade_wp_collection, 10},
        {5, &Lobby_Collection::toenable_skinp_collection, &Lobby_Collection::toupgrade_skinp_collection, 10},
    };
    for (const Paid_Kind& k : kinds) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        // Built inside the loop so that each kind gets its own lobby. The record reference, the
        // row and the two pointers below belong to this lobby and must not be carried to the next
        // pass.
        CollectionLobby lobby;
        lobby.open();
        GameData& gd = lobby.record();
        const int n = 5;
        // Weapon and skin piece rows are viewed through their RefMonCollect base so the rest of
        // the test reads one set of fields. Without the casts the two derived types would have no
        // common type and the conditional would not compile.
        const RefMonCollect& row = k.kind == 1 ? lobby.tables().refMonCollect.at(n)
                                   : k.kind == 4
                                       ? static_cast<const RefMonCollect&>(lobby.tables().refWpCollect.at(n))
                                       : static_cast<const RefMonCollect&>(lobby.tables().refSkinPCollect.at(n));
        const int item = row.S_SCO_MON_INDEX;
        const int stat = row.S_SCO_SP_INDEX;
        // The stat total may already include other sources, so later checks compare the difference
        // from this starting value.
        const int base = lobby.bonus(stat);
        // Flag and level are held as pointers into the save arrays, so each check after a handler
        // call sees the live value.
        bool* flag = k.kind == 1 ? &gd.MONSTER_COLLECTION[n]
                                 : (k.kind == 4 ? &gd.WP_Break_COLLECTION[n] : &gd.Skin_Break_COLLECTION[n]);
        int32_t* level = k.kind == 1 ? &gd.MONSTER_COLLECTION_LV[n]
                                     : (k.kind == 4 ? &gd.WP_Break_COLLECTION_LV[n] : &gd.Skin_Break_COLLECTION_LV[n]);

        // One short of the enable count: nothing.
        set_held(gd, k.kind, item, row.S_SCO_MON_NUM - 1);
        (lobby.lc().*k.enable)(n);
        EXPECT_FALSE(*flag);
        EXPECT_EQ(get_held(gd, k.kind, item), row.S_SCO_MON_NUM - 1);
        // Exactly the count: enabled at level 0, the count spent, no material.
        set_held(gd, k.kind, item, row.S_SCO_MON_NUM);
        const int mat_before = lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX);
        (lobby.lc().*k.enable)(n);
        EXPECT_TRUE(*flag);
        EXPECT_EQ(*level, 0);
        EXPECT_EQ(get_held(gd, k.kind, item), 0.0);
        EXPECT_EQ(lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX), mat_before);
        EXPECT_EQ(lobby.bonus(stat) - base, row.S_SCO_SP_VALUE);

        // Each level from L costs num x (L + 1) and mat x (L + 1); one material short changes nothing.
        long long counter_spent = 0, mat_spent = 0;
        // L is the level before the purchase. With a base count of 100 and a base material of 5,
        // going from level 3 to 4 takes 400 of the counter and 20 material.
        for (int L = 0; L < k.cap; ++L) {
            const int c = row.S_SCO_MON_NUM * (L + 1);
            const int m = row.S_SCO_MAT_NUM * (L + 1);
            set_held(gd, k.kind, item, c);
            const int have = lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX);
            // Only tops the wallet up, never lowers it. The one-short probe below needs exactly m,
            // which holds if the wallet starts no higher than the first price: each purchase then
            // empties it and the next price is higher.
            if (have < m) lobby.gsm().Plus_Material(row.S_SCO_MAT_INDEX, m - have);
            // A row that costs no material cannot be one short, so the probe is skipped for it.
            if (m > 0) {
                lobby.gsm().Minus_Material(row.S_SCO_MAT_INDEX, 1);
                (lobby.lc().*k.upgrade)(n);
                // An assert and not an expect, because every later price in the loop is worked out
                // from L and would be wrong once the level has drifted.
                ASSERT_EQ(*level, L) << "one material short at level " << L;
                lobby.gsm().Plus_Material(row.S_SCO_MAT_INDEX, 1);
            }
            const int mat_now = lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX);
            (lobby.lc().*k.upgrade)(n);
            ASSERT_EQ(*level, L + 1);
            EXPECT_EQ(get_held(gd, k.kind, item), 0.0);
            EXPECT_EQ(lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX), mat_now - m);
            // The level is now L + 1, so one plus the level is L + 2. After the first purchase the
            // entry gives twice its value.
            EXPECT_EQ(lobby.bonus(stat) - base, row.S_SCO_SP_VALUE * (L + 2)) << "value x (1 + level)";
            counter_spent += c - static_cast<long long>(get_held(gd, k.kind, item));
            mat_spent += mat_now - lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX);
        }
        // The worked figures: with the enable 56 x the base count, and 55 x the
        // base material (5,600 kills and 275 material for bases of 100 and 5).
        EXPECT_EQ(row.S_SCO_MON_NUM + counter_spent, 56LL * row.S_SCO_MON_NUM);
        // 55 is 1 + 2 + ... + 10, the multipliers of the ten levels. The counter's 56 has one more
        // because enabling also costs the base count, while enabling takes no material.
        EXPECT_EQ(mat_spent, 55LL * row.S_SCO_MAT_NUM);
        EXPECT_EQ(lobby.bonus(stat) - base, 11 * row.S_SCO_SP_VALUE);

        // At the cap nothing more is taken, however much is held.
        set_held(gd, k.kind, item, 1e6);
        // Both currencies are now plentiful, so the cap is the one thing left that can stop the
        // purchase.
        lobby.gsm().Plus_Material(row.S_SCO_MAT_INDEX, 5000);
        const int mat_cap = lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX);
        (lobby.lc().*k.upgrade)(n);
        EXPECT_EQ(*level, k.cap);
        EXPECT_EQ(get_held(gd, k.kind, item), 1e6);
        EXPECT_EQ(lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX), mat_cap);
        // A second enable charges nothing and changes nothing.
        (lobby.lc().*k.enable)(n);
        EXPECT_EQ(get_held(gd, k.kind, item), 1e6);
        EXPECT_EQ(*level, k.cap);
    }
}

// A material entry's five slots: which material each takes and how many.
struct MatSlots {
    // Parallel to cnt: position i in both arrays describes the same slot, and position 3 is the M4
    // pair.
    int idx[5];
    int cnt[5];
};
// Gathers the ten separate row fields into arrays so the tests can loop over the slots. The two
// lists must keep the same M1 to M5 order.
MatSlots mat_slots(const RefMatCollect& row) {
    return {{row.S_SCO_M1_INDEX, row.S_SCO_M2_INDEX, row.S_SCO_M3_INDEX, row.S_SCO_M4_INDEX, row.S_SCO_M5_INDEX},
            {row.S_SCO_M1_NUM, row.S_SCO_M2_NUM, row.S_SCO_M3_NUM, row.S_SCO_M4_NUM, row.S_SCO_M5_NUM}};
}

// Sets the wallet's working count of material `idx` to `count`.
void set_wallet(CollectionLobby& lobby, int idx, int count) {
    // Reads the count once, so at most one of the two branches acts. An equal count leaves the
    // wallet alone.
    const int have = lobby.gsm().Now_Material(idx);
    if (have < count) lobby.gsm().Plus_Material(idx, count - have);
    if (have > count) lobby.gsm().Minus_Material(idx, have - count);
}

TEST(Collections, MaterialEntryPaysItsFiveSlotsAtCountTimesOnePlusLevelSquared) {
    CollectionLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const int n = 2;
    const RefMatCollect& row = lobby.tables().refMatCollect.at(n);
    const auto [idx, cnt] = mat_slots(row);
    // Every worked figure below scales from this count, so a changed table stops the test here
    // instead of failing it level by level.
    ASSERT_EQ(cnt[3], 3) << "the worked slot of a count of 3";
    const int base = lobby.bonus(row.S_SCO_SP_INDEX);
    // Sets all five slots to the exact price of the next step. A negative L means the enable
    // price, the plain counts; L = 4 gives a count of 3 the price 3 x (1 + 16) = 51. The slots
    // must name different materials, or a later one would overwrite an earlier one's amount.
    auto fill_to = [&](int L) {
        for (int i = 0; i < 5; ++i) {
            const int need = L < 0 ? cnt[i] : cnt[i] * (1 + L * L);
            set_wallet(lobby, idx[i], need);
        }
    };
    fill_to(-1);
    // Only the last slot is short, so a handler that checked fewer than all five would enable the
    // entry.
    lobby.gsm().Minus_Material(idx[4], 1);
    lobby.lc().toenable_mat_collection(n);
    EXPECT_FALSE(gd.MATERIAL_COLLECTION[n]) << "one slot short";
    fill_to(-1);
    lobby.lc().toenable_mat_collection(n);
    ASSERT_TRUE(gd.MATERIAL_COLLECTION[n]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lobby.gsm().Now_Material(idx[i]), 0) << "slot " << i;
    // The slot with a count of 3 pays 3, 6, 15, 30, 51 for levels 1 to 5, 1,086
    // for level 20 and 7,470 in all.
    const int worked_first[5] = {3, 6, 15, 30, 51};
    long long worked_slot = 0;
    // L is the level before the purchase, so the last pass pays 3 x (1 + 361) = 1086. Over L = 0
    // to 19 the squares add up to 2470, which gives 3 x (20 + 2470) = 7470.
    for (int L = 0; L < 20; ++L) {
        fill_to(L);
        const int slot_before = lobby.gsm().Now_Material(idx[3]);
        lobby.lc().toupgrade_mat_collection(n);
        ASSERT_EQ(gd.MATERIAL_COLLECTION_LV[n], L + 1);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(lobby.gsm().Now_Material(idx[i]), 0) << "slot " << i << " level " << L;
        const int paid = slot_before - lobby.gsm().Now_Material(idx[3]);
        if (L < 5) {
            EXPECT_EQ(paid, worked_first[L]) << "level " << L + 1;
        }
        if (L == 19) {
            EXPECT_EQ(paid, 1086);
        }
        worked_slot += paid;
    }
    EXPECT_EQ(worked_slot, 7470);
    EXPECT_EQ(lobby.bonus(row.S_SCO_SP_INDEX) - base, 21 * row.S_SCO_SP_VALUE) << "21 times its value at the cap";
    // Funds 626 times each count, more than the 401 times that the formula would ask at level 20.
    // The refusal therefore comes from the cap and not from a lack of material.
    fill_to(25);
    lobby.lc().toupgrade_mat_collection(n);
    EXPECT_EQ(gd.MATERIAL_COLLECTION_LV[n], 20) << "the cap holds";
    EXPECT_EQ(lobby.gsm().Now_Material(idx[0]), cnt[0] * (1 + 625));
}

TEST(Collections, DisabledEntriesCannotBeLevelled) {
    CollectionLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const RefMonCollect& row = lobby.tables().refMonCollect.at(3);
    // Kills and material are both far above the first level's price, which leaves the unset flag
    // as the reason for the refusal.
    gd.KILL_MONSTER[static_cast<std::size_t>(row.S_SCO_MON_INDEX)] = 1e6;
    lobby.gsm().Plus_Material(row.S_SCO_MAT_INDEX, 5000);
    lobby.lc().toupgrade_mon_collection(3);
    EXPECT_EQ(gd.MONSTER_COLLECTION_LV[3], 0);
    EXPECT_EQ(gd.KILL_MONSTER[static_cast<std::size_t>(row.S_SCO_MON_INDEX)], 1e6);
    for (int i = 0; i < 100; ++i) lobby.gsm().Plus_Material(i, 5000);
    lobby.lc().toupgrade_mat_collection(3);
    lobby.lc().toupgrade_wp_collection(3);
    lobby.lc().toupgrade_skinp_collection(3);
    EXPECT_EQ(gd.MATERIAL_COLLECTION_LV[3], 0);
    EXPECT_EQ(gd.WP_Break_COLLECTION_LV[3], 0);
    EXPECT_EQ(gd.Skin_Break_COLLECTION_LV[3], 0);
    EXPECT_EQ(lobby.gsm().Now_Material(1), 5000);
    // Entry numbers no table or save holds are refused without harm.
    for (int bad : {0, -1, 31, 500, 100000}) {
        lobby.lc().toenable_mon_collection(bad);
        lobby.lc().toupgrade_mat_collection(bad);
        lobby.lc().toenable_skinp_collection(bad);
    }
    EXPECT_EQ(lobby.gsm().Now_Material(1), 5000);
}

TEST(Collections, MonsterRowShowsItsStatesAndItsButtonsReachTheHandlers) {
    CollectionLobby lobby;
    GameScript_UI& ui = lobby.open();
    GameData& gd = lobby.record();
    const RefMonCollect& row = lobby.tables().refMonCollect.at(1);
    ASSERT_EQ(row.S_SCO_RARE, 1);
    // The screen is selected first, then its tab, then the monster list's inner tab, and two
    // frames run before the row is looked up and its visibility checked.
    ui.selectbot(11);
    ui.select_tab(Tab_Group::UI_11_IN, 1);
    ui.select_tab(Tab_Group::UI_11_IN_1_MONCL, 0);
    lobby.frames(2);
    BTN_MonCollect* r = lobby.row<BTN_MonCollect>(lobby.lc().UIOB_1_MON_CL, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(ui.page(progression::collection_page(1, 1))->claimed());
    // Not enabled, 99 of 100-style: the now/need text in the short colour, buy dimmed.
    gd.KILL_MONSTER[static_cast<std::size_t>(row.S_SCO_MON_INDEX)] = row.S_SCO_MON_NUM - 1;
    r->SETUI();
    EXPECT_TRUE(lobby.shown(r->BTN_BUY));
    EXPECT_FALSE(lobby.active_self(r->BTN_UPGRADE));
    EXPECT_FALSE(lobby.active_self(r->BTN_MAX));
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb),
              "[00D5FF]" + std::to_string(row.S_SCO_MON_NUM - 1) + "[-] / " + std::to_string(row.S_SCO_MON_NUM));
    EXPECT_FLOAT_EQ(lobby.alpha(r->Sprite_btn_buy), 0.5f);
    EXPECT_EQ(lobby.text(r->Label_Name), "no.1 " + DataTableManager::Instance->GetLanguageData(342));
    EXPECT_EQ(r->Sprite_Mon.get(*lobby.world)->sprite_name(), "z" + std::to_string(row.S_SCO_MON_INDEX));
    EXPECT_EQ(lobby.text(r->Label_Lv), "LV.0");
    auto* buy = r->BTN_BUY.get(*lobby.world)->get<BTN_MSG_INT>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->num, 1) << "the row told its buy button its entry";
    // Enough: pressing the buy button enables through the handler and refills the row.
    gd.KILL_MONSTER[static_cast<std::size_t>(row.S_SCO_MON_INDEX)] = row.S_SCO_MON_NUM;
    r->SETUI();
    EXPECT_FLOAT_EQ(lobby.alpha(r->Sprite_btn_buy), 1.0f);
    // Marks the sounds played so far, so that the check below counts only what the press caused.
    const auto before = lobby.plays();
    buy->press();
    lobby.frames(1);
    EXPECT_TRUE(gd.MONSTER_COLLECTION[1]);
    EXPECT_GE(lobby.plays_of("equip_0", before), 1);
    EXPECT_EQ(r->Sprite_Mon_Frame[0].get(*lobby.world)->node().children().size(), 1u)
        << "the row effect plays under the entry's frame";
    EXPECT_FALSE(lobby.active_self(r->BTN_BUY));
    EXPECT_TRUE(lobby.shown(r->BTN_UPGRADE));
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb), "[FF0000]0[-] / " + std::to_string(row.S_SCO_MON_NUM));
    EXPECT_EQ(r->BTN_UPGRADE.get(*lobby.world)->get<BTN_MSG_INT>()->num, 1);
    EXPECT_FLOAT_EQ(r->BAR_MONCL.get(*lobby.world)->value(), 0.01f) << "the bar never empties";
    // The stat line with its level part once levelled; the max mark at the cap.
    gd.MONSTER_COLLECTION_LV[1] = 10;
    gd.KILL_MONSTER[static_cast<std::size_t>(row.S_SCO_MON_INDEX)] = 1234;
    r->SETUI();
    EXPECT_TRUE(lobby.shown(r->BTN_MAX));
    EXPECT_FALSE(lobby.active_self(r->BTN_UPGRADE));
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb), "1,234");
    EXPECT_FLOAT_EQ(r->BAR_MONCL.get(*lobby.world)->value(), 1.0f);
    // The last argument is the part earned by levels, 10 times the value at level 10. Together
    // with the base value that makes the 11 times seen at the cap in the first test.
    EXPECT_EQ(lobby.text(r->Label_SP_INDEX_VALUE),
              lobby.book().Get_String_Collection_Data(row.S_SCO_SP_INDEX, row.S_SCO_SP_VALUE, 10 * row.S_SCO_SP_VALUE));
    EXPECT_NE(lobby.text(r->Label_SP_INDEX_VALUE).find("([99ff00]+"), std::string::npos);
}

TEST(Collections, WeaponAndSkinPieceRowsCallTheirOwnKindsHandlers) {
    CollectionLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const RefWpCollect& wrow = lobby.tables().refWpCollect.at(1);
    const RefSkinPCollect& srow = lobby.tables().refSkinPCollect.at(1);
    // Both lists use the same row class, so what tells a weapon row from a skin piece row is the
    // state the row carries. Mixing them up would spend the wrong counter, which is what this test
    // looks for.
    BTN_WpCollect* w = lobby.row<BTN_WpCollect>(lobby.lc().UIOB_4_WP_CL, 1);
    BTN_WpCollect* s = lobby.row<BTN_WpCollect>(lobby.lc().UIOB_5_SKINP_CL, 1);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(s, nullptr);
    gd.Wp_Break_Soul[static_cast<std::size_t>(wrow.S_SCO_MON_INDEX)] = wrow.S_SCO_MON_NUM;
    gd.Skin_Have[static_cast<std::size_t>(srow.S_SCO_MON_INDEX)] = srow.S_SCO_MON_NUM;
    // Taken before enabling, because the spare copies and the ownership flag are separate fields
    // for the same skin and only the copies may pay.
    const bool owned = gd.Skin_Bool[static_cast<std::size_t>(srow.S_SCO_MON_INDEX)];
    w->SETUI();
    s->SETUI();
    EXPECT_EQ(w->SCL_Numb, 1);
    EXPECT_EQ(w->Sprite_Mon.get(*lobby.world)->sprite_name(), "g" + std::to_string(wrow.S_SCO_MON_INDEX));
    EXPECT_EQ(s->Sprite_Mon.get(*lobby.world)->sprite_name(), "c_" + std::to_string(srow.S_SCO_MON_INDEX));
    // Called on the row itself, with no SETUI afterwards, so the label check at the end also shows
    // that enabling refills the row.
    w->toenable_collection();
    s->toenable_collection();
    EXPECT_TRUE(gd.WP_Break_COLLECTION[1]);
    EXPECT_TRUE(gd.Skin_Break_COLLECTION[1]);
    // Entry 1 exists in the monster list too; its flag staying off shows that neither call landed
    // on the monster handler.
    EXPECT_FALSE(gd.MONSTER_COLLECTION[1]);
    EXPECT_EQ(gd.Wp_Break_Soul[static_cast<std::size_t>(wrow.S_SCO_MON_INDEX)], 0.0);
    EXPECT_EQ(gd.Skin_Have[static_cast<std::size_t>(srow.S_SCO_MON_INDEX)], 0);
    EXPECT_EQ(gd.Skin_Bool[static_cast<std::size_t>(srow.S_SCO_MON_INDEX)], owned) << "the owned copy is never spent";
    // Enabled with no souls left: the upgrade shows 0 in the none-held colour against the level-0 need.
    EXPECT_EQ(lobby.text(w->Label_Kill_Numb), "[FF0000]0[-] / " + std::to_string(wrow.S_SCO_MON_NUM));
}

TEST(Collections, MaterialRowShowsTheSavedCountsWhileItsHandlerPaysFromTheWallet) {
    CollectionLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const int n = 2;
    const RefMatCollect& row = lobby.tables().refMatCollect.at(n);
    const auto [idx, cnt] = mat_slots(row);
    // The wallet holds the costs; the saved counts (not written yet) do not.
    for (int i = 0; i < 5; ++i) {
        // One more than the price, so each slot ends at 1. A leftover of 1 cannot be confused with
        // the zero written to the saved counts on the next line.
        set_wallet(lobby, idx[i], cnt[i] + 1);
        gd.Item_Material[static_cast<std::size_t>(idx[i])] = 0;
    }
    BTN_MatCollect* r = lobby.row<BTN_MatCollect>(lobby.lc().UIOB_2_MAT_CL, n);
    ASSERT_NE(r, nullptr);
    r->SETUI();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r->now_eq_have[static_cast<std::size_t>(i)], 0) << "slot " << i;
        EXPECT_EQ(lobby.text(r->Label_Num[static_cast<std::size_t>(i)]), "[FF0000]0[-]/" + std::to_string(cnt[i]));
    }
    // Its button reads the handler's rule, the wallet: pressable, as the press pays.
    EXPECT_TRUE(r->Bool_Can_Buy_Collection);
    EXPECT_FLOAT_EQ(lobby.alpha(r->Sprite_Btn_Buy), 1.0f);
    EXPECT_TRUE(lobby.active_self(r->BTN_BUY));
    lobby.lc().toenable_mat_collection(n);
    EXPECT_TRUE(gd.MATERIAL_COLLECTION[n]) << "the handler judges the wallet";
    // Its save wrote the wallet into the record; the refill now shows what is left.
    for (int i = 0; i < 5; ++i) {
        // Before the call this saved count was 0 and the wallet held the price plus one. Reading 1
        // means the payment came out of the wallet and the save then copied the remainder across.
        EXPECT_EQ(gd.Item_Material[static_cast<std::size_t>(idx[i])], 1) << "slot " << i;
        // The test does not call SETUI after enabling, so a fresh count here means the handler
        // refilled the row after saving.
        EXPECT_EQ(r->now_eq_have[static_cast<std::size_t>(i)], 1);
    }
    EXPECT_EQ(lobby.text(r->Label_Name), "no.2 " + DataTableManager::Instance->GetLanguageData(342) + " (Lv.0)");
    EXPECT_TRUE(lobby.active_self(r->BTN_UPGRADE));
    EXPECT_EQ(r->BTN_UPGRADE.get(*lobby.world)->get<BTN_MSG_INT>()->num, n);
}

TEST(Collections, MaterialRowHidesEmptySlotsAndShowsTheMarkAtTheCap) {
    CollectionLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const RefMatCollect& row = lobby.tables().refMatCollect.at(1);
    ASSERT_EQ(row.S_SCO_M1_INDEX, 0) << "entry 1 has an empty first slot";
    ASSERT_EQ(row.S_SCO_M1_NUM, 0);
    BTN_MatCollect* r = lobby.row<BTN_MatCollect>(lobby.lc().UIOB_2_MAT_CL, 1);
    ASSERT_NE(r, nullptr);
    r->SETUI();
    EXPECT_FALSE(lobby.active_self(r->OB_MAT_ACTIVE[0]));
    EXPECT_TRUE(lobby.active_self(r->OB_MAT_ACTIVE[1]));
    // Four materials enable it; nothing is taken for the empty slot.
    const int others[4] = {row.S_SCO_M2_INDEX, row.S_SCO_M3_INDEX, row.S_SCO_M4_INDEX, row.S_SCO_M5_INDEX};
    const int counts[4] = {row.S_SCO_M2_NUM, row.S_SCO_M3_NUM, row.S_SCO_M4_NUM, row.S_SCO_M5_NUM};
    // The empty slot carries index 0, which the wallet also answers for, so material 0 is watched
    // to show that a slot with a count of 0 charges nothing.
    const int zero_before = lobby.gsm().Now_Material(0);
    for (int i = 0; i < 4; ++i) lobby.gsm().Plus_Material(others[i], counts[i]);
    lobby.lc().toenable_mat_collection(1);
    EXPECT_TRUE(gd.MATERIAL_COLLECTION[1]);
    EXPECT_EQ(lobby.gsm().Now_Material(0), zero_before);
    // Sets the cap level directly, then refills the row. With nothing left to buy, the checks
    // expect the mark in place of the upgrade button and all slot counts blank.
    gd.MATERIAL_COLLECTION_LV[1] = 20;
    r->SETUI();
    EXPECT_TRUE(lobby.active_self(r->BTN_ON));
    EXPECT_FALSE(lobby.active_self(r->BTN_UPGRADE));
    for (const auto& l : r->Label_Num) EXPECT_EQ(lobby.text(l), "");
}

}  // namespace
