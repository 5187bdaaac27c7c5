// Presses whose handler answers nothing in a state the player meets wear the
// unavailable look and take no taps exactly then, by the handler's own rule:
// the merge tab's "Fill" with no spare copy of its rarity, a lure's "Select"
// between a kill and the next spawn, the coupon's "Redeem" with an empty
// field, and the gold skin and stone draws short of gold (whose buttons the
// level lock also holds).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/scenes.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Rows_Allies.hpp"
#include "modes/Event_Main.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "shop/Coupon_Frame.hpp"
#include "shop/Coupon_Mornbrook.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "shop/Shop_Frame.hpp"
#include "shop_fixture.hpp"
#include "tests/progression/screen_fixture.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"
#include "ui/text_input.hpp"
#include "ui/unavailable.hpp"

namespace {

// As drawn and as a tap finds it: whole and taking taps, or the unavailable
// plate holding them.
struct Seen {
    // Stays false when no plate sprite is found, so a missing plate cannot pass for a whole one.
    bool plate_whole = false;
    bool takes_taps = false;
};

// The two answers are worked out separately, the plate from a sprite and the taps from the node's
// widgets, so a button that looks right but behaves wrongly shows up. A null node gives false for
// both.
Seen seen(eng::Node* n, ui::Sprite* plate = nullptr) {
    Seen s;
    if (n == nullptr) return s;
    // Callers pass a plate when they already hold the sprite; otherwise the node's own sprite is
    // used.
    if (plate == nullptr) plate = n->get<ui::Sprite>();
    s.plate_whole = plate != nullptr && !plate->shows_unavailable();
    // all starts true, so any is needed to keep a node without a single hit widget from counting
    // as pressable.
    bool any = false, all = true;
    for (ui::Widget* w : n->get_all<ui::Widget>()) {
        // Tap catchers are left out of the verdict, since a catcher taking taps does not mean the
        // button answers.
        if (!w->hit_target() || dynamic_cast<ui::Tap_Catcher*>(w) != nullptr) continue;
        any = true;
        all = all && w->shown() && w->interactive();
    }
    // One hidden or inactive hit widget is enough to fail, and so is an inactive parent.
    s.takes_taps = any && all && n->active_in_hierarchy();
    return s;
}

// The look says what a press does: whole and pressable when it answers,
// unavailable and holding the tap when it does not.
void expect_look(const Seen& s, bool answers, const std::string& where) {
    // Both halves are held to the same answer, so a greyed plate that still takes taps fails, and
    // so does a whole plate that ignores them.
    EXPECT_EQ(s.plate_whole, answers) << where;
    EXPECT_EQ(s.takes_taps, answers) << where;
}

// Depth first in child order, starting with the given node itself, and returns the first match.
// The starting node must not be null.
eng::Node* find(eng::Node* at, const std::string& name) {
    if (at->name() == name) return at;
    for (eng::Node* c : at->children())
        if (eng::Node* n = find(c, name)) return n;
    return nullptr;
}

struct Lobby : shop_test::Shop {
    // Dereferences the shared instance, so call it only once the skin screen exists.
    GameScript_UI_Skin& skin() { return *GameScript_UI_Skin::instance; }
};

TEST(SilentPressLook, FillIsUnavailableOnEveryRarityAndSizeWithoutASpareCopy) {
    // Indexed by size, in step with Sprite_Btn_Mix_Fill and mix_inputs; a change of order must be
    // made in all three.
    static const char* kFill[4] = {"toselect_mix_in", "toselect_mix_in_20", "toselect_mix_in_55",
                                   "toselect_mix_in_220"};
    for (bool spare : {false, true}) {
        Lobby f;
        f.record().playerLevel = 30;
        f.open();
        f.show_menu(GameScript_UI::MENU_SKIN);
        f.frames(1);
        // Clears copies the record may start with, so the case without a spare really has none.
        std::fill(f.record().Skin_Have.begin(), f.record().Skin_Have.end(), 0);
        if (spare) {
            // One copy of a skin of every rarity 1 to 4.
            for (int star = 1; star <= 4; ++star) {
                // Takes the first skin of the star and stops. Numbers without a table row come
                // back null and are skipped.
                for (int k = 1; k < 200; ++k) {
                    const RefSkin* row = DataTableManager::Instance->refSkin.try_get(k);
                    if (row != nullptr && row->S_STAR == star) {
                        f.record().Skin_Have[static_cast<std::size_t>(k)] = 1;
                        break;
                    }
                }
            }
        }
        for (int star = 1; star <= 4; ++star) {
            // The screen's state counts from 0 while stars count from 1, so star 4 is state 3.
            f.ui().UI_3_1_2_IN_STATE = star - 1;
            // The stock and the state were written directly, so the screen is reset before its
            // look is read.
            f.skin().Reset_All();
            for (int size = 0; size < GameScript_UI_Skin::kMixSizes; ++size) {
                const std::string where = std::string(spare ? "a spare copy" : "no spare copy") + ", star " +
                                          std::to_string(star) + ", size " + std::to_string(size);
                ui::Sprite* fill = f.skin().Sprite_Btn_Mix_Fill[static_cast<std::size_t>(size)].get(*f.world);
                ASSERT_NE(fill, nullptr) << where;
                // Taken before the press, because filling the inputs may change what the button
                // shows.
                const Seen look = seen(&fill->node(), fill);
                EXPECT_EQ(look.plate_whole, spare) << where;
                f.world->send(&f.skin().node(), kFill[size]);
                f.frames(1);
                std::vector<int>& in = f.skin().mix_inputs(size);
                // An input of 0 is an empty place. One filled place counts as an answer, so a
                // single spare copy is enough even for the largest size.
                const bool answered = std::any_of(in.begin(), in.end(), [](int s) { return s != 0; });
                EXPECT_EQ(answered, spare) << where << ": the fill's answer";
                // Compares the look with what the handler really did, not just with the stock the
                // test set up.
                EXPECT_EQ(look.plate_whole, answered) << where;
                // Empties the inputs again, so the next size does not start with a copy already
                // placed.
                f.skin().Reset_All();
            }
        }
    }
}

TEST(SilentPressLook, LureSelectIsUnavailableBetweenAKillAndTheNextSpawn) {
    Lobby f;
    f.record().playerLevel = 99;
    // Lure 1 is owned but not selected, which puts its Select button on show.
    f.record().Zombie_Attract_Bool[1] = true;
    f.record().Zombie_Attract_Lv[1] = 1;
    f.record().Selected_Zombie_Attract = 0;
    f.open();
    f.show_menu(GameScript_UI::MENU_BASE);
    f.ui().select_tab(Tab_Group::UI_4_IN, 2);
    f.frames(1);
    eng::Node* row_node = find(f.ui().page("UI_4_3_IN_0")->content(), "Zombie_Lure_1");
    ASSERT_NE(row_node, nullptr);
    auto* row = row_node->get<Btn_4_Ability_Zombie>();
    // Wait for the lobby's zombie.
    for (int i = 0; i < 600 && f.world->find_with_tag("ENEMY") == nullptr; ++i) f.frames(1);
    eng::Node* zombie = f.world->find_with_tag("ENEMY");
    ASSERT_NE(zombie, nullptr);
    ASSERT_TRUE(f.active_self(row->Btn_Sel_off));
    expect_look(seen(row->Btn_Sel_off.get(*f.world)), true, "a zombie on the field");
    // It gives way: nothing on the field until the next spawn.
    f.world->send(zombie, "Des_Change");
    f.frames(1);
    ASSERT_EQ(f.world->find_with_tag("ENEMY"), nullptr);
    expect_look(seen(row->Btn_Sel_off.get(*f.world)), false, "no zombie on the field");
    // Sent by name, past the held button, to show that the handler refuses by the same rule as the
    // look.
    f.send("toselect_zombie", 1);
    EXPECT_EQ(f.record().Selected_Zombie_Attract, 0) << "with no zombie the select does nothing";
    // The next one comes: the select answers again.
    for (int i = 0; i < 600 && f.world->find_with_tag("ENEMY") == nullptr; ++i) f.frames(1);
    ASSERT_NE(f.world->find_with_tag("ENEMY"), nullptr);
    expect_look(seen(row->Btn_Sel_off.get(*f.world)), true, "the next zombie on the field");
    f.send("toselect_zombie", 1);
    EXPECT_EQ(f.record().Selected_Zombie_Attract, 1);
}

// The whole lobby, for the draws of both shop parts.
struct WholeLobby : screen_test::Screens {
    // The draw popups' templates are registered and the modes managers are built on top of the
    // lobby parts, all before a test opens the screen.
    WholeLobby() : screen_test::Screens(app::lobby_parts()) {
        draw_templates::register_draw_templates(*world);
        world->build([](eng::World& b) { modes_boot::create_modes_managers(b); });
    }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
};

struct CouponLobby : screen_test::Screens {
    // Builds just the services, shop and coupon parts, which is all the coupon test uses.
    CouponLobby()
        : screen_test::Screens({lobby::build_services_part, shop::build_shop_part, shop::build_coupon_part}) {}
};

TEST(SilentPressLook, RedeemFollowsTheFieldOnEveryEdit) {
    CouponLobby f;
    f.open();
    Coupon_Mornbrook* panel = Coupon_Mornbrook::instance;
    ASSERT_NE(panel, nullptr);
    ui::TextInput* field = panel->Input_UIINPUT.get(*f.world);
    ui::Button* send = panel->Btn_Send.get(*f.world);
    ASSERT_TRUE(field != nullptr && send != nullptr);
    // Read straight after each edit with no frame in between, so the button has to follow the edit
    // itself and not a later update.
    const auto look = [&] {
        const Seen s = seen(&send->node());
        return s.plate_whole && send->interactable();
    };
    EXPECT_FALSE(look()) << "an empty field";
    // Typing, erasing and setting the whole value are separate ways into the field, and each must
    // refresh the button.
    field->insert("A");
    EXPECT_TRUE(look()) << "typed";
    field->backspace();
    EXPECT_FALSE(look()) << "erased";
    field->set_value("GIFT");
    EXPECT_TRUE(look()) << "pasted";
    field->set_value("");
    EXPECT_FALSE(look()) << "cleared";
    // The sound count before the call; an unchanged count afterwards shows that the handler played
    // nothing.
    const std::uint64_t mark = f.plays();
    panel->toinput_coupon();
    EXPECT_EQ(f.plays(), mark) << "an empty field's handler stays silent";
}

// The gold draws: the level lock and the price, one owner for both.
TEST(SilentPressLook, GoldDrawsAreUnavailableShortOfGoldAndBehindTheirLevel) {
    struct Draw {
        const char* message;
        // Each row sets either skin or stone and leaves the other null. The one that is set also
        // tells which object owns the price and receives the message.
        int Shop_Script::*skin;
        int Shop_Draws_Gear::*stone;
    };
    // The row order must match the lock button and lock image arrays, which are read with the same
    // index below.
    const Draw draws[GameScript_UI::kDrawButtons] = {
        {"BUY_SKIN_GOLD", &Shop_Script::SKIN_PRICE_GOLD, nullptr},
        {"BUY_SKIN_GOLD_10X", &Shop_Script::SKIN_PRICE_GOLD_11X, nullptr},
        {"BUY_SKIN_GOLD_50X", &Shop_Script::SKIN_PRICE_GOLD_55X, nullptr},
        {"BUY_SKIN_GOLD_220X", &Shop_Script::SKIN_PRICE_GOLD_220X, nullptr},
        {"BUY_STONE_GOLD", nullptr, &Shop_Draws_Gear::STONE_PRICE_GOLD},
        {"BUY_STONE_GOLD_10X", nullptr, &Shop_Draws_Gear::STONE_PRICE_GOLD_11X},
        {"BUY_STONE_GOLD_220X", nullptr, &Shop_Draws_Gear::STONE_PRICE_GOLD_220X},
    };
    struct Case {
        int level;
        bool short_of_gold;
    };
    for (int i = 0; i < GameScript_UI::kDrawButtons; ++i) {
        // Each reason for refusal is tested alone: one gold short at level 99, then level 0 with
        // the full price. The middle case has neither and must answer.
        for (const Case c : {Case{99, true}, Case{99, false}, Case{0, false}}) {
            const std::string where = std::string(draws[i].message) + " at level " + std::to_string(c.level) +
                                      (c.short_of_gold ? ", one gold short" : ", with its gold");
            WholeLobby f;
            f.prefs->set_int(pref_keys::kTutorial, 1);
            f.record().playerLevel = c.level;
            f.open();
            f.show_menu(GameScript_UI::MENU_SHOP);
            f.ui().select_tab(Tab_Group::UI_5_IN, 3);
            f.ui().select_tab(Tab_Group::UI_5_4_IN, 0);
            f.frames(1);
            Shop_Script& shop = *Shop_Script::instance;
            // The price is read from the live shop object, so the test follows a changed price
            // without an edit here.
            const int price =
                draws[i].skin != nullptr ? shop.*draws[i].skin : Shop_Draws_Gear::instance->*draws[i].stone;
            // Emptying the wallet first makes the deposit the exact balance: a price of 50000
            // leaves 49999 in the short case and 50000 otherwise.
            f.gsm().Minus_Gold(f.gsm().Now_Gold());
            f.gsm().GetGold_Double(static_cast<double>(price) - (c.short_of_gold ? 1.0 : 0.0));
            f.gsm().PlayerData_Save(false);
            f.frames(1);
            const auto k = static_cast<std::size_t>(i);
            ui::Button* btn = f.ui().BTN_LOCK_COLLIDER_DRAWS_GOLD[k].get(*f.world);
            ASSERT_NE(btn, nullptr) << where;
            const bool locked = c.level == 0;
            EXPECT_EQ(f.active_self(f.ui().BTN_LOCK_LOCKIMG_DRAWS_GOLD[k]), locked) << where;
            const bool answers = !locked && !c.short_of_gold;
            expect_look(seen(&btn->node()), answers, where);
            const double gold = f.gsm().Now_Gold();
            // A button that takes taps is clicked. One held for lack of gold has its handler
            // called by name instead, and one held by the level lock is not pressed at all, so its
            // gold must stay as it was.
            if (btn->interactable()) {
                btn->click();
            } else if (!locked) {
                // The handler's own refusal, asked by name.
                eng::Node* to = draws[i].skin != nullptr ? &shop.node() : &Shop_Draws_Gear::instance->node();
                // Skin draws are handled on the shop's node and stone draws on the gear part's
                // node.
                f.world->send(to, draws[i].message);
            }
            // Falling gold is the sign that the draw went through, so the look checked above is
            // matched against a real purchase.
            EXPECT_EQ(f.gsm().Now_Gold() < gold, answers) << where << ": a tap's answer";
        }
    }
}

}  // namespace
