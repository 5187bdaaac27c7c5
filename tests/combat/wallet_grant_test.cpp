// Item grants by kind, weapons into the inventory (and a full one), scrolls.

#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;
using WalletGrant = Lobby;

// Get_Wp returns whether the weapon is new to the book, not whether it was stored: the second call
// returns false yet still fills slot 3. It changes the record without saving it.
TEST_F(WalletGrant, AWeaponTakesTheFirstFreeSlotAndMarksTheBook) {
    GameScript_GSM& g = make_gsm();
    gd.Weapon_Inven[1] = 1;
    gd.Weapon_Inven_Plus[2] = 9;  // leftovers in the free slot are cleared
    gd.Weapon_Inven_Sp[2] = 9;
    EXPECT_TRUE(g.Get_Wp(3));
    EXPECT_EQ(gd.Weapon_Inven[2], 3);
    EXPECT_EQ(gd.Weapon_Inven_Plus[2], 0);
    EXPECT_EQ(gd.Weapon_Inven_Sp[2], 0);
    EXPECT_TRUE(gd.Weapon_Book[3]);
    EXPECT_FALSE(g.Get_Wp(3));  // a second copy: not new to the book
    EXPECT_EQ(gd.Weapon_Inven[3], 3);
    EXPECT_EQ(saves, 0);
}

TEST_F(WalletGrant, AFullInventoryWritesNothingAndSaysSo) {
    GameScript_GSM& g = make_gsm();
    for (int s = 1; s <= 99; ++s) gd.Weapon_Inven[static_cast<std::size_t>(s)] = 1;
    const GameData before = gd;
    EXPECT_FALSE(g.Get_Wp(4));
    EXPECT_EQ(count("full_inventory"), 1);
    // Kind 1 meets the same refusal as Get_Wp, so the message comes a second time. The last
    // argument asks for the reward popup, which must not follow a refusal.
    g.Get_Item_Lobby(1, 4, 1, true);
    EXPECT_EQ(count("full_inventory"), 2);
    EXPECT_EQ(gd.Weapon_Inven, before.Weapon_Inven);  // not slot 0, not slot 100
    EXPECT_FALSE(gd.Weapon_Book[4]);
    // rfind from position 0 matches only at the start of an entry, so a popup is caught whatever
    // numbers follow its name.
    for (const auto& e : log) EXPECT_NE(e.rfind("popup_1x", 0), 0u) << "no reward popup for a failed grant";
}

TEST_F(WalletGrant, UnknownWeaponsAndSkinsAreRefused) {
    GameScript_GSM& g = make_gsm();
    const GameData before = gd;
    // Numbers below and above the valid range, for weapons and then for skins (kind 2).
    for (int bad : {0, -3, 200, 100000}) {
        EXPECT_FALSE(g.Get_Wp(bad));
        g.Get_Item_Lobby(2, bad, 1, false);
    }
    EXPECT_EQ(gd.Weapon_Inven, before.Weapon_Inven);
    EXPECT_EQ(gd.Skin_Bool, before.Skin_Bool);
    EXPECT_EQ(gd.Skin_Have, before.Skin_Have);
}

TEST_F(WalletGrant, GrantsByKind) {
    gd.Skin_Ticket = 0;
    GameScript_GSM& g = make_gsm();
    g.Get_Item_Lobby(0, 12, 4, false);
    EXPECT_EQ(g.Now_Material(12), 4);
    g.Get_Item_Lobby(2, 5, 9, false);  // first copy: owned and in the book, count ignored
    EXPECT_TRUE(gd.Skin_Bool[5]);
    EXPECT_TRUE(gd.Skin_Book[5]);
    EXPECT_EQ(gd.Skin_Have[5], 0);
    g.Get_Item_Lobby(2, 5, 9, false);  // a spare copy
    EXPECT_EQ(gd.Skin_Have[5], 1);
    // Kind 99 picks a currency by its index: 0 gold, 1 gems, 2 skin tickets. Index 3 and kind 7
    // match none of them, so their 1000 must show up in no total below.
    g.Get_Item_Lobby(99, 0, 300, false);
    g.Get_Item_Lobby(99, 1, 20, false);
    g.Get_Item_Lobby(99, 2, 3, false);
    g.Get_Item_Lobby(99, 3, 1000, false);
    g.Get_Item_Lobby(7, 1, 1000, false);
    EXPECT_EQ(g.Now_Gold(), 300);
    EXPECT_EQ(g.Now_Gem(), 20);
    EXPECT_EQ(gd.Skin_Ticket, 3);
    EXPECT_EQ(saves, 0);
    g.Get_Item_Lobby(0, 12, 1, true);
    EXPECT_EQ(count("popup_1x 0 12 1"), 1);
}

TEST_F(WalletGrant, AScrollUnlocksALockedBlueprintWithItsMessage) {
    GameScript_GSM& g = make_gsm();
    g.GetWeapon_Scroll(9);
    EXPECT_TRUE(gd.Unlock_Weapon[9]);
    EXPECT_EQ(count("blueprint 9"), 1);
    EXPECT_EQ(count("toclose"), 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(WalletGrant, AScrollOfAnUnlockedWeaponGivesTheBlueprintMaterialOfItsStar) {
    GameScript_GSM& g = make_gsm();
    gd.Unlock_Weapon[9] = true;
    const int mat = db->Get_Material_Index_Blueprint_Star(wallet_fixture::shipped_tables().refWeapons.at(9).W_STAR);
    const int before = g.Now_Material(mat);
    g.GetWeapon_Scroll(9);
    EXPECT_EQ(g.Now_Material(mat), before + 1);
    EXPECT_EQ(count("blueprint 9"), 0);
    EXPECT_EQ(saves, 1);
    // Materials belong to the wallet's copy, so the snapshot holds the extra one only if the grant
    // and the copy's store both came before the save entry.
    EXPECT_EQ(at_save.Item_Material[static_cast<std::size_t>(mat)], before + 1);
}

}  // namespace
