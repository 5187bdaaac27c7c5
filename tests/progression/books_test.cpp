// The book menu on the real lobby frame: the weapon, zombie and skin
// entries' looks (locked past the last item, grey while not collected, the
// reward button while the gems are open), each book's reward paid once and
// only for a collected entry while the gate is open, and the weapon
// information page with its paging and the opener from an entry.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Labels.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "progression/Book_Actions.hpp"
#include "progression/Book_Cells.hpp"
#include "progression/Book_Frame.hpp"
#include "progression/Book_Wp_Enable.hpp"
#include "progression/Dev_Popups.hpp"
#include "progression/Lobby_Book_Manager.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

// Fixture for the book tests: it adds the book part to the shared screen fixture and offers short
// ways to its pages, entries and widgets. Widget references are resolved against the world at each
// use, and most helpers dereference the result unchecked, so the widget must exist by then.
struct Books : ::testing::Test, screen_test::Screens {
    Books() : screen_test::Screens({progression::build_book_part}) {
        prefs->set_int("Tutorial", 1);
        lobby::connect_combat_hooks(*world);
    }
    Lobby_Book_Manager& list() { return *Lobby_Book_Manager::instance; }
    Book_Actions& actions() { return *ui().node().get<Book_Actions>(); }
    Book_Wp_Enable& info() { return *ui().Book_Wp_Infor.get(*world)->get<Book_Wp_Enable>(); }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    // The index counts from 0 while items count from 1, so cell(list, 2) is the entry of item 3.
    // An index past the list throws from at() instead of reading beyond it.
    template <class Cell>
    Cell& cell(const std::vector<ui::WidgetRef<Cell>>& cells, int i) {
        return *cells.at(static_cast<std::size_t>(i)).get(*world);
    }
    // Opens the lobby on the book menu's tab.
    void open_book(int tab) {
        // Record flags that a test sets before this call are what the opened page shows. The
        // closing frames let the chosen page fill its entries before anything is read from them.
        // Tab 0 holds the weapons, 1 the zombies and 3 the weapon information page.
        open();
        frames(1);
        ui().selectbot(6);
        ui().select_tab(Tab_Group::UI_7_IN, tab);
        frames(2);
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    ui::Sprite& sprite(const ui::WidgetRef<ui::Sprite>& s) { return *s.get(*world); }
    // Gives an empty string when no effect is current, or when it has no message or label, so a
    // missing toast shows up as a failed comparison and not as a crash.
    std::string toast() {
        eng::Node* n = EffectManager_GetItem::instance->current();
        auto* m = n != nullptr ? n->get<Label_Message>() : nullptr;
        ui::Label* l = m != nullptr ? m->Label_This.get(*world) : nullptr;
        return l != nullptr ? l->text() : std::string();
    }
    // The look of an entry: which of its four parts show.
    struct Look {
        // The tests build this by position, so the order active, locked, infor, getgem must stay
        // as it is: four bools in another order would still compile.
        bool active, locked, infor, getgem;
        bool operator==(const Look&) const = default;
    };
    Look look(const Book_Cell& c) {
        // The two buttons sit inside OB_ACTIVE: they show only with it.
        const bool on = active_self(c.OB_ACTIVE);
        // A button can be switched on while the part around it is off, so its own flag is combined
        // with that of OB_ACTIVE; otherwise a locked entry could be reported as showing a button.
        return {on, active_self(c.OB_LOCKED), on && active_self(c.OB_BOOK_INFOR), on && active_self(c.OB_BOOK_GETGEM)};
    }
};

// Lets gtest print the four named flags when two looks differ. It stands in the namespace around
// Books, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Books::Look& l) {
    return o << "{active " << l.active << ", locked " << l.locked << ", infor " << l.infor << ", getgem " << l.getgem
             << "}";
}

TEST_F(Books, TheMenuClaimsItsPagesAndHasAnEntryPerItem) {
    open_book(0);
    for (const char* p : {progression::kWeaponBookPage, progression::kZombieBookPage, progression::kSkinBookPages[0],
                          progression::kSkinBookPages[1], progression::kWeaponInfoPage}) {
        EXPECT_TRUE(ui().page(p)->claimed()) << p;
    }
    const DataBaseScript& book = *DataBaseScript::instance;
    EXPECT_EQ(static_cast<int>(list().Invens_Book_Weapon.size()), book.MAX_WEAPON_INDEX);
    EXPECT_EQ(static_cast<int>(list().Invens_Book_Zombie.size()), book.MAX_INDEX_ZOMBIE);
    // The skin list is sized by its two pages of 15, giving 30 entries, and not by the number of
    // skins. The next check makes sure that this is enough; entries left over show their lock.
    EXPECT_EQ(static_cast<int>(list().Invens_Book_Skin.size()), 2 * progression::kSkinsPerBookPage);
    EXPECT_GE(2 * progression::kSkinsPerBookPage, book.MAX_SKIN_INDEX) << "every skin has an entry";
}

TEST_F(Books, EntriesShowLockedGreyRewardOrInformation) {
    // Weapon 3 owned with its reward open, 4 owned and rewarded, 5 never owned.
    for (int w : {3, 4, 5}) record().Weapon_Book[w] = w != 5;
    record().Weapon_Book_Reward[4] = true;
    record().Zombie_Book[7] = true;
    record().Skin_Book[2] = true;
    record().Skin_Book[5] = false;
    open_book(0);
    const DataBaseScript& book = *DataBaseScript::instance;
    Lobby_GunBook& open_reward = cell(list().Invens_Book_Weapon, 2);
    EXPECT_EQ(open_reward.final_index(), 3);
    EXPECT_EQ(text(open_reward.Label_No_Numb), "No.3");
    // An owned weapon with its reward still open shows the gem button in place of the information
    // button; once rewarded, as weapon 4 is, the two swap.
    EXPECT_EQ(look(open_reward), (Look{true, false, false, true}));
    EXPECT_EQ(sprite(open_reward.Sprite_Weapon).sprite_name(), "g3");
    EXPECT_EQ(sprite(open_reward.Sprite_Weapon).color(), ui::Color::white());
    EXPECT_FLOAT_EQ(sprite(open_reward.Sprite_Frames[0]).alpha(), 1.0f);
    EXPECT_EQ(look(cell(list().Invens_Book_Weapon, 3)), (Look{true, false, true, false})) << "rewarded";
    Lobby_GunBook& never = cell(list().Invens_Book_Weapon, 4);
    // A weapon never owned still offers its information and is not locked. What tells it apart is
    // the grey on its picture and second frame, and a first frame at 0.8 alpha.
    EXPECT_EQ(look(never), (Look{true, false, true, false}));
    EXPECT_EQ(sprite(never.Sprite_Weapon).color(), screen_kit::kGrey);
    EXPECT_EQ(sprite(never.Sprite_Frames[1]).color(), screen_kit::kGrey);
    EXPECT_FLOAT_EQ(sprite(never.Sprite_Frames[0]).alpha(), 0.8f);

    // A zombie entry shifted past the last zombie is only its lock.
    Lobby_Book_Zombie& past = cell(list().Invens_Book_Zombie, 39);
    // The number shown is Numb + Plus_Numb: 40 + 5 = 45, one past the 44 zombies, so this
    // otherwise valid entry must turn into a lock. SetUI_Img() then fills it again from the
    // changed fields.
    past.Numb = 40;
    past.Plus_Numb = 5;
    past.SetUI_Img();
    EXPECT_EQ(text(past.Label_No_Numb), "No.45");
    EXPECT_EQ(look(past), (Look{false, true, false, false}));
    EXPECT_EQ(book.MAX_INDEX_ZOMBIE, 44);
    Lobby_Book_Zombie& z7 = cell(list().Invens_Book_Zombie, 6);
    // The test opens the weapon tab alone, so zombie and skin entries are filled by hand before
    // their looks are read.
    z7.SetUI_Img();
    EXPECT_EQ(look(z7), (Look{true, false, false, true}));
    Lobby_Book_Zombie& z8 = cell(list().Invens_Book_Zombie, 7);
    z8.SetUI_Img();
    EXPECT_EQ(sprite(z8.Sprite_Eq).sprite_name(), "z8");
    EXPECT_EQ(sprite(z8.Sprite_Eq).color(), ui::Color::black()) << "an unknown zombie is a shadow";

    // A skin not owned keeps its rarity on the first frame only.
    Lobby_Book_Skin& s5 = cell(list().Invens_Book_Skin, 4);
    s5.SetUI_Img();
    const ui::Color rarity = book.Get_Color_Star(DataTableManager::Instance->refSkin.at(5).S_STAR);
    // Compares the red channel alone, so this line says nothing about the frame's other channels
    // or its alpha.
    EXPECT_EQ(sprite(s5.Sprite_Frames[0]).color().r, rarity.r);
    EXPECT_EQ(sprite(s5.Sprite_Frames[1]).color(), screen_kit::kGrey);
    EXPECT_EQ(sprite(s5.Sprite_Eq).color(), screen_kit::kGrey);
    // The second skin page shows skins 16 on, locked past the last skin.
    Lobby_Book_Skin& second = cell(list().Invens_Book_Skin, progression::kSkinsPerBookPage + 14);
    // Index 15 + 14 = 29 is the last of the 30 entries and stands for skin 30, which lies past the
    // last skin.
    second.SetUI_Img();
    EXPECT_EQ(second.final_index(), 30);
    EXPECT_EQ(look(second), (Look{false, true, false, false}));
}

TEST_F(Books, EachBookPaysItsGemsOnceForACollectedEntry) {
    // A 3-star weapon, a 6-star weapon, a zombie, a 6-star skin.
    const DataTableManager& tables = *DataTableManager::Instance;
    // Searches the table for the first skin of 6 stars, so the test does not depend on its number.
    // Skins count from 1, which leaves 0 free to mean none found.
    int skin6 = 0;
    for (int s = 1; s <= DataBaseScript::instance->MAX_SKIN_INDEX && skin6 == 0; ++s)
        if (tables.refSkin.at(s).S_STAR == 6) skin6 = s;
    ASSERT_NE(skin6, 0) << "the shipped skins have a 6-star skin";
    // The expected gems depend on the stars, so these checks report a changed weapon table here
    // and not as a wrong payment further down.
    ASSERT_EQ(tables.refWeapons.at(21).W_STAR, 3);
    ASSERT_EQ(tables.refWeapons.at(47).W_STAR, 6);
    struct Case {
        const char* what;
        Book_Actions::Book book;
        int item;
        int gems;
    };
    // Items of 6 stars pay 0 gems, yet taking the reward must still mark them as rewarded and show
    // "+0".
    const Case cases[] = {
        {"weapon of star 3", Book_Actions::Book::Weapon, 21, 30},
        {"weapon of star 6", Book_Actions::Book::Weapon, 47, 0},
        {"zombie", Book_Actions::Book::Zombie, 7, 10},
        {"skin of star 6", Book_Actions::Book::Skin, skin6, 0},
    };
    open_book(0);
    // Returns pointers into the live record, so flags written through them are the ones the
    // handlers read.
    auto flags = [&](Book_Actions::Book b) -> std::pair<std::array<bool, 200>*, std::array<bool, 200>*> {
        switch (b) {
            case Book_Actions::Book::Weapon: return {&record().Weapon_Book, &record().Weapon_Book_Reward};
            case Book_Actions::Book::Zombie: return {&record().Zombie_Book, &record().Zombie_Book_Reward};
            case Book_Actions::Book::Skin: return {&record().Skin_Book, &record().Skin_Book_Reward};
        }
        return {};
    };
    // Indexed by the numeric value of Book_Actions::Book, so the order here must follow that enum:
    // weapon, zombie, skin.
    const char* handlers[] = {"weapon_book_getgem", "zombie_book_getgem", "skin_book_getgem"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [collected, rewarded] = flags(c.book);
        const auto i = static_cast<std::size_t>(c.item);
        const char* handler = handlers[static_cast<int>(c.book)];
        (*collected)[i] = false;
        (*rewarded)[i] = false;
        // Read again for each case because earlier cases have already paid gems. The same press is
        // then sent four times: not collected, collected with the gate closed, collected with the
        // gate open, and already rewarded. Just the third may pay.
        const int before = gsm().Now_Gem();
        world->send(&ui().node(), handler, c.item);
        EXPECT_FALSE((*rewarded)[i]) << "not collected: nothing";
        (*collected)[i] = true;
        State_Manager::instance->UI_ACTIVE = false;
        world->send(&ui().node(), handler, c.item);
        EXPECT_FALSE((*rewarded)[i]) << "gate closed: nothing";
        State_Manager::instance->UI_ACTIVE = true;
        world->send(&ui().node(), handler, c.item);
        EXPECT_TRUE((*rewarded)[i]);
        EXPECT_EQ(gsm().Now_Gem(), before + c.gems);
        EXPECT_EQ(record().gem, before + c.gems) << "saved at once";
        EXPECT_EQ(toast(), "+" + std::to_string(c.gems));
        world->send(&ui().node(), handler, c.item);  // a stale second press
        EXPECT_EQ(gsm().Now_Gem(), before + c.gems);
    }
    // Items outside a book pay nothing.
    const int gems = gsm().Now_Gem();
    // 0 and -3 lie below the first item. 45 is one past the 44 zombies but still inside the
    // 200-slot flag array, so the array bound alone would not stop it; 200 is the first index
    // outside that array.
    for (int bad : {0, -3, 45, 200}) actions().zombie_book_getgem(bad);
    EXPECT_EQ(gsm().Now_Gem(), gems);
}

TEST_F(Books, BuyingALureColoursItsZombieEntryAndTheRewardTurnsItBackToInformation) {
    record().Zombie_Book[7] = false;
    record().Zombie_Book_Reward[7] = false;
    record().Zombie_Attract_Lv[6] = 5;  // lure 7 opens at lure 6's level 5
    open_book(1);
    ui().node().add<Upgrade_Actions>();
    Lobby_Book_Zombie& z7 = cell(list().Invens_Book_Zombie, 6);
    EXPECT_EQ(look(z7), (Look{true, false, true, false}));
    // Lure 7 bought with its price in the wallet.
    gsm().GetGold_Double(1e12);
    gsm().GetGem_no_Save(100000);
    ui().node().get<Upgrade_Actions>()->tobuy_zombie(7);
    ASSERT_TRUE(record().Zombie_Book[7]);
    frames(1);
    // The popup is looked up and closed if the purchase has put one up; the frame after it runs
    // before the menu is closed and opened again.
    if (eng::Node* popup = world->find(progression::kPopupDevZombie)) world->send(popup, "DesThis");
    frames(1);
    ui().toclose();
    ui().selectbot(6);
    ui().select_tab(Tab_Group::UI_7_IN, 1);
    frames(2);
    // z7 was taken before the purchase and is still used after the menu reopens, so the page has
    // to refill its existing entries and not replace them.
    EXPECT_EQ(look(z7), (Look{true, false, false, true})) << "refilled when shown";
    // Read after the purchase, since buying the lure may itself change the wallet.
    const int gems = gsm().Now_Gem();
    world->send(&z7.node(), "book_getgem");  // the entry's button
    EXPECT_EQ(gsm().Now_Gem(), gems + 10);
    EXPECT_EQ(toast(), "+10");
    // No frame runs between the press and this check, so the press itself must refresh the entry.
    EXPECT_EQ(look(z7), (Look{true, false, true, false}));
}

TEST_F(Books, TheInformationPageShowsTheWeaponAndPagesWithinTheBook) {
    record().Weapon_Book[21] = true;
    open_book(0);
    Lobby_GunBook& e = cell(list().Invens_Book_Weapon, 20);
    world->send(&e.node(), "book_infor");
    frames(1);
    // The opener has to lead to tab 3, the same one that is selected by number at the end of this
    // test.
    EXPECT_EQ(ui().UI_7_IN_STATE, 3);
    Book_Wp_Enable& p = info();
    const RefWeapons& row = DataTableManager::Instance->refWeapons.at(21);
    EXPECT_EQ(p.weapon_index, 21);
    EXPECT_EQ(text(p.Label_No_Wp), "no.21");
    EXPECT_EQ(text(p.Label_Name), "(no.21) " + DataBaseScript::instance->GetName_Weapons(21));
    EXPECT_EQ(text(p.Label_Damage), std::to_string(row.W_DAMAGE));
    EXPECT_EQ(text(p.Label_Pass), std::to_string(row.W_PASS_PERSENT) + "%");
    EXPECT_EQ(text(p.Label_Price_Craft), DataBaseScript::instance->Get_String_Number_Gold(row.W_CRAFT_PRICE));
    // Material slots count from 0 and the table columns from 1: slot 0 shows W_M1_INDEX and slot 2
    // shows W_M3_INDEX.
    EXPECT_EQ(sprite(p.Sprite_M[0]).sprite_name(), "m_" + std::to_string(row.W_M1_INDEX));
    EXPECT_EQ(text(p.Label_No_Need_Material[2]), "no." + std::to_string(row.W_M3_INDEX));
    EXPECT_EQ(sprite(p.Sprite_Weapon).color(), ui::Color::white()) << "in the book";
    EXPECT_EQ(text(p.Label_Sp), DataBaseScript::instance->Get_String_Sp_By_Num_Book(row.W_TYPE));

    const int last = DataBaseScript::instance->MAX_WEAPON_INDEX;
    EXPECT_EQ(p.Max_Index_Eq, last);
    p.SetIndex(last);
    p.toright();
    EXPECT_EQ(p.weapon_index, last) << "never past the last weapon";
    EXPECT_EQ(sprite(p.Sprite_Weapon).color(), screen_kit::kGrey) << "not in the book";
    p.SetIndex(1);
    p.toleft();
    EXPECT_EQ(p.weapon_index, 1);
    p.toright();
    EXPECT_EQ(p.weapon_index, 2);
    State_Manager::instance->UI_ACTIVE = false;
    p.toright();
    EXPECT_EQ(p.weapon_index, 2) << "the page buttons wait for the gate";
    // This entry belongs to weapon 21, so an opener that ignored the closed gate would move the
    // page from 2 to 21.
    world->send(&e.node(), "book_infor");
    EXPECT_EQ(p.weapon_index, 2) << "so does the opener";
    State_Manager::instance->UI_ACTIVE = true;
    // The page keeps its weapon when the menu opens again.
    ui().toclose();
    ui().selectbot(6);
    // Selects the page by its tab and not through an entry, so no weapon is handed over and the
    // page must still hold weapon 2.
    ui().select_tab(Tab_Group::UI_7_IN, 3);
    frames(1);
    EXPECT_EQ(p.weapon_index, 2);
}

// A tap on a page arrow turns to another weapon exactly where the arrow is
// drawn pressable: "<" on weapon 1 and ">" on the last wear the unavailable look.
TEST_F(Books, APageArrowLooksUnavailableExactlyWhereItsTapTurnsToNoOtherWeapon) {
    open_book(0);
    ui().select_tab(Tab_Group::UI_7_IN, 3);
    frames(1);
    Book_Wp_Enable& p = info();
    const int last = DataBaseScript::instance->MAX_WEAPON_INDEX;
    // Takes both ends and their neighbours: weapon 2 and the last but one prove that an arrow
    // becomes pressable again one step from the end.
    for (const int weapon : {1, 2, last - 1, last}) {
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("weapon " + std::to_string(weapon) + (i == 0 ? " <" : " >"));
            // Set again for each arrow, because the tap on "<" may have turned the page before ">"
            // is tried. The frame that follows lets the arrows take their look for this weapon.
            p.SetIndex(weapon);
            frames(1);
            eng::Node* arrow = p.BTN_ARROWS[i].get(*world);
            ASSERT_NE(arrow, nullptr);
            // Arrow 0 ends at weapon 1 and arrow 1 at the last weapon. On weapon 1, "<" is at its
            // end and ">" is not, so just the second tap may change the weapon.
            const bool at_end = weapon == (i == 0 ? 1 : last);
            // The look is read before the tap, since a tap that works turns to another weapon,
            // where the arrow may look different.
            EXPECT_EQ(drawn_unavailable(*arrow), at_end);
            tap(*arrow);
            EXPECT_EQ(p.weapon_index != weapon, !at_end);
        }
    }
}

}  // namespace
