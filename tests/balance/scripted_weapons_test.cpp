// The scripted player keeps its best gun: a gun is judged by what it gives
// at the upgrade the player can reach with it, so gun 16 (the level-20
// reward) at +0 with stones to raise it beats gun 10 at +10, though gun 10
// shows the higher figure today (604 against 598). Judged at their levels
// as they stood, the reward was broken for stones and the rusher played its
// second hour with gun 10.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/scenes.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "tools/player/scripted_player.hpp"

namespace {

bool holds(const GameData& gd, int gun) {
    if (gd.Weapon_Equiped[0] == gun) return true;
    for (int slot = 1; slot < 100; ++slot)
        if (gd.Weapon_Inven[std::size_t(slot)] == gun) return true;
    return false;
}

TEST(ScriptedWeapons, EquipsTheRewardGunItCanRaiseAndNeverBreaksIt) {
    constexpr int kOld = 10, kReward = 16, kSlot = 5;
    player::Session session(
        1, std::filesystem::temp_directory_path() / ("scripted_weapons_test_" + std::to_string(::getpid())));
    player::ScriptedPlayer p(session, player::Strategy::rusher);
    p.set_battles(false);
    auto* prefs = session.world().services().get<plat::PrefStore>();
    p.play(2.0, [&] { return prefs != nullptr && prefs->get_int(pref_keys::kAutoOff, 0) == 1; });
    GameData* gd = session.record();
    ASSERT_NE(gd, nullptr);
    ASSERT_NE(DataBaseScript::instance, nullptr);
    // Gun 10 at +10 in hand, gun 16 at +0 in the bag, and ten of gun 16's stones.
    for (const int w : {kOld, kReward}) gd->Weapon_Book[std::size_t(w)] = gd->Unlock_Weapon[std::size_t(w)] = true;
    gd->Weapon_Equiped[0] = kOld;
    gd->Weapon_Equiped_Plus[0] = 10;
    for (int slot = 1; slot < 100; ++slot) gd->Weapon_Inven[std::size_t(slot)] = 0;
    gd->Weapon_Inven[kSlot] = kReward;
    gd->Weapon_Inven_Plus[kSlot] = 0;
    gd->Weapon_Inven_Locked[kSlot] = false;
    const int stone = DataBaseScript::instance->GetMat_Break_Weapon_Index(2);  // gun 16 is a star 2 gun
    gd->Item_Material[std::size_t(stone)] = 10;
    session.world().load_scene_now(combat_scene::kSceneName);  // the lobby of the changed record
    // Leaving the old lobby stored its wallet over the record's materials:
    // the stones go into the new lobby's wallet, as a pickup would bring them.
    GameScript_GSM* gsm = GameScript_GSM::instance;
    ASSERT_NE(gsm, nullptr);
    gsm->Plus_Material(stone, 10 - gsm->Now_Material(stone));

    bool lost = false;
    p.play(session.minutes() + 1.0, [&] {
        const GameData* now = session.record();
        lost = lost || (now != nullptr && !holds(*now, kReward));
        return lost;
    });
    gd = session.record();
    ASSERT_NE(gd, nullptr);
    EXPECT_FALSE(lost) << "gun 16 was broken";
    EXPECT_EQ(gd->Weapon_Equiped[0], kReward);
    EXPECT_GT(gd->Weapon_Equiped_Plus[0], 0) << "its stones went into it";
}

}  // namespace
