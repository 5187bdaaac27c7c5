// The shop's small buys: battle tickets by the shop's kinds (past the cap),
// the stat reset and its button, the warehouse label and withdrawal, the
// check-in's reward through the shop; the event markers; the pages the
// shop claims.

#include <gtest/gtest.h>

#include "engine/node.hpp"
#include "lobby/Check_7.hpp"
#include "lobby/UI_Page.hpp"
#include "modes/Lobby_Event.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/Shop_Pages.hpp"
#include "shop_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using shop_test::Shop;

// Each kind is tried twice from the cap. The wallet first holds one gem too few (29 for a price of
// 30) and nothing may change, then it holds the exact price, which must leave cap + 1 tickets and
// 0 gems. Starting at the cap makes the second buy prove that the cap does not hold it back.
TEST(ShopBuys, ATicketOfEachKindCostsItsGemsAndMayPassTheCap) {
    const struct {
        int kind;
        int price;
        // A pointer to member lets one loop set and read a different ticket count for each row,
        // through g.*k.ticket.
        int GameScript_GSM::*ticket;
    } kinds[] = {{0, 30, &GameScript_GSM::OCCUPATION_TICKET},
                 {1, 30, &GameScript_GSM::DEFENSE_TICKET},
                 {2, 50, &GameScript_GSM::RAIDTICKET},
                 {3, 50, &GameScript_GSM::EVENT_TICKET}};
    Shop lobby;
    lobby.open();
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        GameScript_GSM& g = lobby.gsm();
        // Kinds 1 and 2 swap places in this lookup while 0 and 3 pass unchanged, so kind 2,
        // counted in RAIDTICKET, asks for the cap of 1. Passing the kind straight through would
        // start two rows from each other's cap.
        const int cap =
            DataBaseScript::instance->Get_Max_Ticket(k.kind == 1   ? 2
                                                     : k.kind == 2 ? 1
                                                                   : k.kind);  // the shop's kinds against DUNGEON_MODE
        g.*k.ticket = cap;
        lobby.wallet(k.price - 1, 0);
        lobby.shop().buy_ticket(k.kind);
        EXPECT_EQ(g.*k.ticket, cap);
        EXPECT_EQ(g.Now_Gem(), k.price - 1);
        lobby.wallet(k.price, 0);
        lobby.shop().buy_ticket(k.kind);
        EXPECT_EQ(g.*k.ticket, cap + 1);
        EXPECT_EQ(g.Now_Gem(), 0);
        EXPECT_EQ(lobby.record().gem, 0);  // saved
    }
    // A kind no button passes changes nothing.
    lobby.wallet(1000, 0);
    // 4 and -1 lie just outside the table's kinds 0 to 3. With 1000 gems in the wallet, a lack of
    // gems cannot be why nothing is spent.
    lobby.shop().buy_ticket(4);
    lobby.shop().buy_ticket(-1);
    EXPECT_EQ(lobby.gsm().Now_Gem(), 1000);
}

TEST(ShopBuys, TheTicketPageShowsTheWalletsCounts) {
    Shop lobby;
    lobby.open();
    lobby.gsm().RAIDTICKET = 7;
    // No save or redraw is called after the count is written, so the frames alone must bring it to
    // the label. Index 2 is the kind whose count is RAIDTICKET.
    lobby.frames(2);
    ui::Label* boss = lobby.shop().Label_Ticket_Shop[2].get(*lobby.world);
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(boss->text().find('7'), std::string::npos) << boss->text();
}

TEST(ShopBuys, TheStatResetGivesBackEveryPointAndItsButtonShowsOnlyAfterASpend) {
    Shop lobby;
    lobby.open();
    lobby.show_menu(GameScript_UI::MENU_SHOP);
    Shop_Script& s = lobby.shop();
    DataBaseScript& book = *DataBaseScript::instance;
    lobby.level(20);
    lobby.gsm().PlayerData_Save(false);
    // Read after the level change and the save, so that every later comparison uses the total for
    // level 20.
    const int total = book.Get_Total_Stat_Point();
    ASSERT_GT(total, 0);
    // Nothing spent: the locked button.
    lobby.gsm().Minus_Sp(lobby.gsm().Now_Sp());
    // The working points were emptied just before, so whatever is held after this call came from
    // it and not from an older balance.
    lobby.gsm().Reset_Sp();
    lobby.gsm().PlayerData_Save(false);
    EXPECT_FALSE(lobby.active_self(s.BTN_RESET_Stat));
    EXPECT_TRUE(lobby.active_self(s.BTN_RESET_Stat_Locked));
    EXPECT_EQ(s.Label_Reset_Stat_Total.get(*lobby.world)->text(), "SP:" + std::to_string(total));
    // Spend two points on ability 1, then reset.
    lobby.gsm().Minus_Sp(2);
    // The spend is made by hand on both sides: two points leave the working wallet and the ability
    // in the record rises by two. The save after it is what brings the buttons up to date.
    lobby.record().Ability_Lv[1] += 2;
    lobby.gsm().PlayerData_Save(false);
    EXPECT_TRUE(lobby.active_self(s.BTN_RESET_Stat));
    EXPECT_FALSE(lobby.active_self(s.BTN_RESET_Stat_Locked));
    // The test neither saves nor redraws after this, so the handler itself has to refill the
    // working points, write them to the record, clear the ability and hide its button.
    s.toreset_sp();
    EXPECT_EQ(lobby.gsm().Now_Sp(), total);
    EXPECT_EQ(lobby.record().sp, total);
    EXPECT_EQ(lobby.record().Ability_Lv[1], 0);
    EXPECT_FALSE(lobby.active_self(s.BTN_RESET_Stat));
}

TEST(ShopBuys, TheWarehouseShowsTheOlderGoldAndHandsItOver) {
    Shop lobby;
    lobby.open();
    lobby.show_menu(GameScript_UI::MENU_SHOP);
    Shop_Script& s = lobby.shop();
    lobby.wallet(0, 1000);
    // Stored gold lies in two fields that the label adds up: 1,234 + 5,000,000 = 5,001,234. Both
    // are written straight to the record, so the label needs the explicit redraw below.
    lobby.record().gold = 1234;
    lobby.record().Added_Gold = 5000000.0;
    s.SetUI_Draw_UI();
    EXPECT_EQ(s.Label_Warehouse_Gold.get(*lobby.world)->text(), "5,001,234");
    EXPECT_FLOAT_EQ(s.Sprite_Btn_Warehouse.get(*lobby.world)->alpha(), 1.0f);
    // The whole sum joins the 1,000 already in the wallet, giving 5,002,234. Both stored fields
    // must be emptied with it, or a second press would pay again.
    s.towithdraw_gold();
    EXPECT_EQ(lobby.gsm().Now_Gold(), 5002234.0);
    EXPECT_EQ(lobby.record().gold, 0);
    EXPECT_EQ(lobby.record().Added_Gold, 0.0);
    EXPECT_EQ(s.Label_Warehouse_Gold.get(*lobby.world)->text(), "0");
    EXPECT_FLOAT_EQ(s.Sprite_Btn_Warehouse.get(*lobby.world)->alpha(), 0.5f);
    // Nothing stored: the button does nothing.
    s.towithdraw_gold();
    EXPECT_EQ(lobby.gsm().Now_Gold(), 5002234.0);
}

// The third tab of the shop's first page lights its red dot while the free
// gold gift of timer slot 17 is ready: the gift is on that page, pressed
// there, and shows its cool-down there after.
TEST(ShopBuys, TheFreeGoldGiftIsOnTheWarehousePageWhoseDotItLights) {
    Shop lobby;
    GameScript_UI& ui = lobby.open();
    lobby.show_menu(GameScript_UI::MENU_SHOP);
    // The outer tab is chosen first and given a frame, then the inner one. Tabs count from 0, so
    // index 2 is the third.
    ui.select_tab(Tab_Group::UI_5_IN, 0);
    lobby.frames(1);
    ui.select_tab(Tab_Group::UI_5_1_IN, 2);
    UI_Page* page = ui.page(shop::kPageWarehouse);
    ASSERT_TRUE(page != nullptr && page->content() != nullptr);
    // Both buttons are looked up beneath the warehouse page's own content, so finding them also
    // proves that the gift sits on this page.
    eng::Node* on = page->content()->find_child("Video_17/Btn_Ads_On");
    eng::Node* lock = page->content()->find_child("Video_17/Btn_Ads_Lock");
    ASSERT_TRUE(on != nullptr && lock != nullptr);
    lobby.frames(1);
    ASSERT_TRUE(on->active_self());
    EXPECT_FALSE(lock->active_self());
    const double gold = lobby.gsm().Now_Gold();
    on->get<ui::Button>()->press();
    lobby.frames(1);
    // The gift's amount is checked as a range, from 1,000 to 1,499 with both ends included, and
    // not as one fixed sum.
    EXPECT_GE(lobby.gsm().Now_Gold(), gold + 1000.0);
    EXPECT_LE(lobby.gsm().Now_Gold(), gold + 1499.0);
    EXPECT_FALSE(on->active_self());
    EXPECT_TRUE(lock->active_self());
}

TEST(ShopBuys, TheCheckInHandsItsDaysRewardToTheShop) {
    Shop lobby;
    lobby.open();
    lobby.frames(1);
    ASSERT_TRUE(static_cast<bool>(Check_7::instance->Get_Day_7));
    // A value other than 0 is set first, so that the 0 expected after the claim shows a real
    // reset.
    lobby.record().Delay_Stream_7Day = 40.0f;
    const int gems = lobby.gsm().Now_Gem();
    // Day 2 of the rule book: 200 gems.
    Check_7::instance->Get_Day_7(2);
    EXPECT_EQ(lobby.gsm().Now_Gem(), gems + 200);
    EXPECT_EQ(lobby.record().gem, gems + 200);
    EXPECT_EQ(lobby.record().Delay_Stream_7Day, 0.0f);
}

TEST(ShopBuys, TheEventMarkersShowTheEventMaterialOnlyWhileItsDropRuns) {
    Shop lobby;
    lobby.open();
    Shop_Script& s = lobby.shop();
    ASSERT_EQ(s.ON_EVENT_ITEMS.size(), 3u);
    Event_Main* ev = Event_Main::instance;
    ASSERT_NE(ev, nullptr);
    ev->ON_Event_Drop_Event_Material = false;
    s.SetUI_Shop_Event();
    for (const NodeRef& n : s.ON_EVENT_ITEMS) EXPECT_FALSE(lobby.active_self(n));
    ev->ON_Event_Drop_Event_Material = true;
    // The index becomes part of the icon's name, so 55 must give "m_55" on each of the three
    // markers.
    ev->Drop_Event_Material_Index = 55;
    // The event panel's redraw reaches the markers.
    ASSERT_NE(Lobby_Event::instance, nullptr);
    Lobby_Event::instance->shop_event_markers();
    for (std::size_t i = 0; i < s.ON_EVENT_ITEMS.size(); ++i) {
        EXPECT_TRUE(lobby.active_self(s.ON_EVENT_ITEMS[i]));
        EXPECT_EQ(s.Sprite_Icon_Event_Item[i].get(*lobby.world)->sprite_name(), "m_55");
    }
}

TEST(ShopBuys, TheShopClaimsItsPagesAndLeavesTheOtherDrawFamiliesPagesSayingSo) {
    Shop lobby;
    GameScript_UI& ui = lobby.open();
    for (const char* mine :
         {shop::kPageTickets, shop::kPageStatReset, shop::kPageWarehouse, shop::kPagePacks, shop::kPageFree,
          shop::kPageGoldDraws, shop::kPageSkinDraws, shop::kPageLevelPacks, shop::kPagePasses}) {
        ASSERT_NE(ui.page(mine), nullptr) << mine;
        EXPECT_TRUE(ui.page(mine)->claimed()) << mine;
    }
    for (const char* open :
         {shop::kPageStoneDraws, shop::kPageTbDraws, shop::kPageAccessoryDraws, shop::kPageBlueprintDraws}) {
        // These pages must exist yet stay unclaimed here, because shop_parts() includes
        // build_shop_part but not build_draws_part. Adding the draws part to the fixture could
        // change this result.
        ASSERT_NE(ui.page(open), nullptr) << open;
        EXPECT_FALSE(ui.page(open)->claimed()) << open;
    }
}

}  // namespace
