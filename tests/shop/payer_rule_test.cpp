// Every kind of payer at the largest holding its handler refuses and the
// smallest it accepts: after the save that brings the holding, the button's
// look (its plate and whether it takes taps) says what the handler then does,
// at both. Gold is compared as a double, so a fraction short is refused.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Rows_Allies.hpp"
#include "lobby/Upgrade_Rows_Hero.hpp"
#include "modes/Btn_Alpha_Dungeon.hpp"
#include "modes/Event_Main.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/BTN_WpPro.hpp"
#include "progression/Collection_Rows.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/INVEN_UI_EQ_18.hpp"
#include "progression/Lobby_Collection.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/Craft_Rows.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/progression/screen_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

constexpr int kMaterial29 = 29;
constexpr int kSkin = 8;  // a two-star skin of the shipped table

// Fixture that sets levels and ownership but no holdings: each case brings its own through hold.
// The kind-18 cases press piece 1 as set up here, and the upgrade bounds 150999 and 151000 are
// written out for that state, so a change to its plus level means checking them again.
struct Payers : screen_test::Screens {
    Payers() : screen_test::Screens(app::lobby_parts()) {
        draw_templates::register_draw_templates(*world);
        world->build([](eng::World& b) { modes_boot::create_modes_managers(b); });
        prefs->set_int(pref_keys::kTutorial, 1);
        GameData& g = record();
        g.playerLevel = 99;
        g.Maxstageclear[0] = 30;
        g.Eq_13_Tb_Bool[1] = true;
        g.Eq_13_Tb_Plus[1] = 10;
        g.Skin_Bool[kSkin] = true;
        // Has to agree with the test, which asks the rule book for the skin upgrade's price at
        // level 0.
        g.Skin_Lv[kSkin] = 0;
    }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    // Spends all that is held before adding h, so the holding ends at h exactly: 0 + h keeps the
    // last bit of a value just under 50000, which a top-up by the difference could lose.
    void gold(double h) {
        gsm().Minus_Gold(gsm().Now_Gold());
        gsm().GetGold_Double(h);
    }
    void gems(double h) {
        gsm().Minus_Gem(gsm().Now_Gem());
        gsm().GetGem_no_Save(static_cast<int>(h));
    }
};

// Whether the button would take a tap where it is shown (its page may be
// another tab of the open menu): every tap target on it is enabled.
bool takes_taps(eng::Node& n) {
    // Stays false when the node has no tap target of its own, so a bare sprite is not taken for a
    // working button.
    bool any = false;
    for (ui::Widget* w : n.get_all<ui::Widget>()) {
        if (!w->hit_target() || dynamic_cast<ui::Tap_Catcher*>(w) != nullptr) continue;
        any = true;
        if (!w->enabled() || !w->interactive()) return false;
    }
    return any;
}

// What a case reads off the screen before the press. A null plate means that a reference did not
// resolve, and the test stops on it.
struct Look {
    ui::Sprite* plate = nullptr;
    bool button = true;  // false: a mark that takes no taps of its own (the ticket mark)
};

// One way of paying. The test runs open, hold, a save, look and press in that order, so look must
// not rely on what press sets up. Bounds of -1 are not holdings: the test replaces them with price
// - 1 and price, taken from book_price or, when that is empty, from the skin upgrade's price at
// level 0.
struct Payer {
    const char* what;
    double refused;                     // the largest holding the handler refuses
    double accepted;                    // the smallest it accepts
    std::function<void(Payers&)> open;  // the screen shown
    std::function<void(Payers&, double)> hold;
    std::function<Look(Payers&)> look;
    std::function<void(Payers&)> press;                            // the handler
    std::function<double(const DataBaseScript&)> book_price = {};  // when the price is the rule book's
};

Look plate(ui::Sprite* s) { return {s, true}; }
Look plate(Payers& f, const NodeRef& r) {
    eng::Node* n = r.get(*f.world);
    return plate(n != nullptr ? n->get<ui::Sprite>() : nullptr);
}

// A row behaviour by its node's name under a page of the frame.
eng::Node* named_node(eng::Node* at, const std::string& name) {
    // Depth first, the node itself before its children, so with repeated names the first one met
    // wins.
    if (at->name() == name) return at;
    for (eng::Node* c : at->children()) {
        if (eng::Node* n = named_node(c, name)) return n;
    }
    return nullptr;
}
template <class T>
T* row(Payers& f, const std::string& page, const std::string& name) {
    // A missing page, content or node gives null. The cases read the result directly, so open must
    // have built the page first.
    UI_Page* p = f.ui().page(page);
    eng::Node* n = p != nullptr && p->content() != nullptr ? named_node(p->content(), name) : nullptr;
    return n != nullptr ? n->get<T>() : nullptr;
}
// The row's own button, pressed as a tap sends it.
void send(Payers& f, const NodeRef& r) {
    // A missing node or button makes this a press that does nothing, which the test then reports
    // as no answer at the accepted holding.
    if (eng::Node* n = r.get(*f.world)) {
        if (auto* b = n->get<BTN_MSG_INT>()) b->Send();
    }
}
void hold_material(Payers& f, int m, double h) {
    f.gsm().Minus_Material(m, f.gsm().Now_Material(m));
    f.gsm().Plus_Material(m, static_cast<int>(h));
}
// Base -> Allies -> the tab, as a new level opens it.
void open_allies(Payers& f, int tab) {
    // Both levels of tab are chosen before the menu is opened, so that it comes up on the wanted
    // page.
    f.ui().UI_4_IN_STATE = GameScript_UI::BASE_SUPPORTERS;
    f.ui().UI_4_1_IN_STATE = tab;
    f.ui().selectbot(GameScript_UI::MENU_BASE);
}
Look label_parent(ui::Label* l) { return {l != nullptr ? l->node().parent()->get<ui::Sprite>() : nullptr, true}; }

std::vector<Payer> payers() {
    // The refused bound is the next double below, about 7.3e-12 short. As a float it would round
    // up to 50000 and be accepted, so the pair shows that the comparison is made in double.
    const double gold_draw = 50000;  // the shop's first gold skin draw
    return {
        {"gold as a double: the gold skin draw", std::nextafter(gold_draw, 0.0), gold_draw,
         [](Payers& f) { f.show_menu(GameScript_UI::MENU_SHOP); }, [](Payers& f, double h) { f.gold(h); },
         [](Payers& f) {
             return plate(f.ui().BTN_LOCK_COLLIDER_DRAWS_GOLD[0].get(*f.world)->node().get<ui::Sprite>());
         },
         [](Payers&) { Shop_Script::instance->BUY_SKIN_GOLD(); }},
        {"gold: the kind-18 piece's upgrade", 150999, 151000, [](Payers& f) { f.show_menu(GameScript_UI::MENU_HERO); },
         [](Payers& f, double h) { f.gold(h); },
         [](Payers& f) { return plate(INVEN_UI_EQ_18::instance->Sprite_Alpha_Upgrade.get(*f.world)); },
         [](Payers&) {
             INVEN_UI_EQ_18::instance->Selected_18_TB = 1;
             INVEN_UI_EQ_18::instance->toupgrade_18();
         }},
        {"gems: the points' reset", Game_Option::kResetSpGems - 1, Game_Option::kResetSpGems,
         [](Payers& f) { f.show_menu(GameScript_UI::MENU_OPTIONS); }, [](Payers& f, double h) { f.gems(h); },
         [](Payers& f) { return plate(Game_Option::instance->Sprite_Gem_Buys[0].get(*f.world)); },
         [](Payers&) { Game_Option::instance->buy_reset_sp(); }},
        {"gems, more than 19: the skill charge", 19, 20, [](Payers& f) { f.show_menu(GameScript_UI::MENU_OPTIONS); },
         [](Payers& f, double h) { f.gems(h); },
         [](Payers& f) { return plate(Game_Option::instance->Sprite_Gem_Buys[1].get(*f.world)); },
         [](Payers&) { Game_Option::instance->buy_skill_charge(); }},
        {"gems: a hunting ticket bought", 99, 100, [](Payers& f) { f.show_menu(GameScript_UI::MENU_SHOP); },
         [](Payers& f, double h) {
             // Replaces the scene's price so that the bounds 99 and 100 hold whatever the scene
             // sets. It is done before the save, so the look is drawn from the same price the
             // handler uses.
             Shop_Script::instance->OCC_TICKET_PRICE = 100;
             f.gems(h);
         },
         [](Payers& f) { return label_parent(Shop_Script::instance->Label_Price_Ticket[0].get(*f.world)); },
         [](Payers&) { Shop_Script::instance->buy_ticket(0); }},
        {"materials: the kind-18 draw for material 29", 9, 10, [](Payers& f) { f.show_menu(GameScript_UI::MENU_SHOP); },
         [](Payers& f, double h) {
             Shop_Draws_Gear::instance->Price_TB_Draw_Mat[1] = 10;
             f.gsm().Minus_Material(kMaterial29, f.gsm().Now_Material(kMaterial29));
             f.gsm().Plus_Material(kMaterial29, static_cast<int>(h));
         },
         [](Payers& f) { return plate(Shop_Draws_Gear::instance->Sprite_Buy_TB_MAT[1].get(*f.world)); },
         [](Payers&) { Shop_Draws_Gear::instance->tobuy_tb_mat(1); }},
        {"skin tickets: the ticket skin draw of 11", 10, 11, [](Payers& f) { f.show_menu(GameScript_UI::MENU_SHOP); },
         [](Payers& f, double h) { f.record().Skin_Ticket = static_cast<int>(h); },
         [](Payers& f) {
             return plate(Shop_Script::instance->Skin_Ticket_Counter.get(*f.world)->Sprite_Alpha_11x.get(*f.world));
         },
         [](Payers&) { Shop_Script::instance->BUY_SKIN_TICKET_11X(); }},
        {"tickets: the hunting sweep and its tab's mark", 0, 1,
         [](Payers& f) { f.show_menu(GameScript_UI::MENU_MODES); },
         [](Payers& f, double h) { f.gsm().OCCUPATION_TICKET = static_cast<int>(h); },
         [](Payers& f) {
             // The look is read from the tab's mark while the press goes to play_hunting_pass. The
             // mark has no taps of its own, so the false leaves its plate alone to decide.
             auto* a = f.ui().tab_buttons(Tab_Group::UI_6_IN)[0].get(*f.world)->node().get<Btn_Alpha_Dungeon>();
             return Look{a->Sprite_Alpha.get(*f.world), false};
         },
         [](Payers& f) { f.world->send(&f.ui().node(), "play_hunting_pass", 1); }},
        {"copies: the kind-18 merge", INVEN_UI_EQ_18::kMergeNeed - 1, INVEN_UI_EQ_18::kMergeNeed,
         [](Payers& f) { f.show_menu(GameScript_UI::MENU_HERO); },
         [](Payers& f, double h) { f.record().Eq_13_Tb_Have[1] = static_cast<int>(h); },
         [](Payers& f) { return plate(INVEN_UI_EQ_18::instance->Sprite_Alpha_Merge.get(*f.world)); },
         [](Payers&) {
             INVEN_UI_EQ_18::instance->Selected_18_TB = 1;
             INVEN_UI_EQ_18::instance->tomerge_18();
         }},
        {"copies: the kind-18 break", 0, 1, [](Payers& f) { f.show_menu(GameScript_UI::MENU_HERO); },
         [](Payers& f, double h) { f.record().Eq_13_Tb_Have[1] = static_cast<int>(h); },
         [](Payers& f) { return plate(INVEN_UI_EQ_18::instance->Sprite_Alpha_Break.get(*f.world)); },
         [](Payers&) {
             INVEN_UI_EQ_18::instance->Selected_18_TB = 1;
             INVEN_UI_EQ_18::instance->tobreak_18();
         }},
        {"copies: the skin's upgrade", -1, -1,  // its price is the rule book's
         [](Payers& f) {
             // Chosen before the menu opens, so that the button drawn belongs to the skin whose
             // copies hold sets.
             GameScript_UI_Skin::instance->State_Skin_Inven_Number = kSkin;
             f.show_menu(GameScript_UI::MENU_SKIN);
         },
         [](Payers& f, double h) { f.record().Skin_Have[kSkin] = static_cast<int>(h); },
         [](Payers& f) { return plate(GameScript_UI_Skin::instance->Sprite_selected_skin_upgrade_btn.get(*f.world)); },
         [](Payers&) { GameScript_UI_Skin::instance->toupgrade_skin(); }},
        {"stat points: an ability's level", -1, -1, [](Payers& f) { f.show_menu(GameScript_UI::MENU_HERO); },
         [](Payers& f, double h) {
             // Points are added one at a time: for h = 3 the points held are taken away and three
             // calls follow; for 0 none are made.
             f.gsm().Minus_Sp(f.gsm().Now_Sp());
             for (int i = 0; i < static_cast<int>(h); ++i) f.gsm().Plus_Sp();
         },
         [](Payers& f) { return plate(f, row<Btn_1_Ability>(f, "UI_1_1_IN_0", "Ability_0")->Sprite_Upgrade); },
         [](Payers& f) { send(f, row<Btn_1_Ability>(f, "UI_1_1_IN_0", "Ability_0")->Btn_Upgrade); },
         [](const DataBaseScript& b) { return static_cast<double>(b.GetData_Ability_UpgradePrice(0)); }},
        {"gold: a mercenary's hire", -1, -1, [](Payers& f) { open_allies(f, 0); },
         [](Payers& f, double h) { f.gold(h); },
         [](Payers& f) { return plate(f, row<Btn_Mercenary_Hire>(f, "UI_4_1_IN_0", "Mercenary_0")->Sprite_Hire); },
         [](Payers& f) { send(f, row<Btn_Mercenary_Hire>(f, "UI_4_1_IN_0", "Mercenary_0")->Btn_Hire); },
         [](const DataBaseScript& b) { return static_cast<double>(b.GetPrice_Mercenary_Hire(0)); }},
        {"materials: a robot's upgrade", -1, -1,
         [](Payers& f) {
             // The robot must be unlocked and levelled before the page is drawn and before
             // book_price is asked, since that call passes the robot's number and no level.
             f.record().Robot_Unlock[0] = true;
             f.record().Robot_Lv[0] = 1;
             open_allies(f, 1);
         },
         [](Payers& f, double h) { hold_material(f, RefRobot::upgrade_material(0), h); },
         [](Payers& f) {
             return plate(row<Btn_Robot_Craft>(f, "UI_4_1_IN_1", "Robot_0")->Sprite_Upgrade.get(*f.world));
         },
         [](Payers& f) { send(f, row<Btn_Robot_Craft>(f, "UI_4_1_IN_1", "Robot_0")->Btn_Upgrade); },
         [](const DataBaseScript& b) { return static_cast<double>(b.GetPrice_Robot_Upgrade(0)); }},
        {"kills, as a double: a monster collection enabled", -1, -1,
         [](Payers& f) {
             f.ui().selectbot(GameScript_UI::MENU_COLLECTION);
             f.ui().select_tab(Tab_Group::UI_11_IN, 1);
             f.ui().select_tab(Tab_Group::UI_11_IN_1_MONCL, 0);
         },
         [](Payers& f, double h) {
             // The row names the kill counter it charges, so the counter is looked up rather than
             // assumed to share the row's number.
             const int item = DataTableManager::Instance->refMonCollect.at(1).S_SCO_MON_INDEX;
             f.record().KILL_MONSTER[static_cast<std::size_t>(item)] = h;
         },
         [](Payers& f) {
             auto* r = Lobby_Collection::instance->UIOB_1_MON_CL[1].get(*f.world)->get<BTN_MonCollect>();
             return plate(r->Sprite_btn_buy.get(*f.world));
         },
         [](Payers&) { Lobby_Collection::instance->toenable_mon_collection(1); },
         [](const DataBaseScript&) {
             // The price comes from the table, not the rule book, so the argument is unused;
             // filling book_price still makes the test work out the bounds after the screen opens.
             return static_cast<double>(DataTableManager::Instance->refMonCollect.at(1).S_SCO_MON_NUM);
         }},
    };
}

TEST(PayerRule, EveryKindOfPayerLooksAsItsHandlerAnswersAtTheLargestHoldingRefusedAndTheSmallestAccepted) {
    for (const Payer& p : payers()) {
        SCOPED_TRACE(p.what);
        double at[2] = {p.refused, p.accepted};
        if (!p.book_price && p.accepted < 0) {  // the skin's upgrade: the rule book's price of level 0
            // This runs before the case's own fixture is built, so the instance may be null; the
            // price is then taken as 1, giving 0 refused and 1 accepted.
            const int price =
                DataBaseScript::instance != nullptr ? DataBaseScript::instance->Get_Price_Skin_Upgrade(0) : 1;
            at[0] = price - 1;
            at[1] = price;
        }
        for (int k = 0; k < 2; ++k) {
            const bool accepted = k == 1;
            SCOPED_TRACE(accepted ? "the smallest holding accepted" : "the largest holding refused");
            Payers f;
            f.open();
            f.frames(2);
            p.open(f);
            f.frames(1);
            // Asked once the screen is open, because the price can depend on what open put in the
            // record, such as the robot's level. A price of 5 gives the holdings 4 and 5.
            if (p.book_price) {  // the rule book's price, for the record the screen shows
                const double price = p.book_price(*DataBaseScript::instance);
                at[0] = price - 1;
                at[1] = price;
            }
            p.hold(f, at[k]);
            // hold changes the figures alone; the save and the frame after it are what bring the
            // button's look up to date.
            f.gsm().PlayerData_Save(false);
            f.frames(1);
            const Look look = p.look(f);
            // Has to be an ASSERT, as the next statement dereferences the plate. It ends the whole
            // test, with the cases still to come.
            ASSERT_NE(look.plate, nullptr);
            const bool drawn_pressable =
                !look.plate->shows_unavailable() && (!look.button || takes_taps(look.plate->node()));
            // Taken after the save and the frame, so that their changes are not counted as the
            // handler's answer.
            const GSM_Wallet wallet = f.gsm().wallet();
            const GameData record = f.record();
            p.press(f);  // what it pays, before the battle's next frame adds anything
            // Either kind of change counts as an answer, since some holdings, such as skin copies,
            // are set in the record rather than through the wallet's calls.
            const bool answered = !(f.gsm().wallet() == wallet) || !(f.record() == record);
            EXPECT_EQ(answered, accepted) << "the handler at " << at[k];
            // Compared with what the handler did, not with accepted: when a bound is wrong, this
            // still tells whether the look and the handler agree.
            EXPECT_EQ(drawn_pressable, answered) << "the look at " << at[k] << " says what the handler does";
        }
    }
}

}  // namespace
