// The guns that show more power are not worse in battle than those below
// them: on a strong save with the gun at plus 10, a gun keeps at least as
// much fence over hunting stages 1 to 30 as any gun showing less power. The
// shown power counts a shot's damage, so a huge, slow gun could top the list
// while its few shots a second let a crowded wave walk to the fence (gun 61
// at plus 10 once showed 23,022,840 and kept 278 tenths of the fence over the
// 30 stages, gun 34 at 67,230 all 300), and a gun whose long reload leaves
// the fence alone could rank above one that lasts the wave out (the machine
// guns 58 to 60, reloading 4 s after 150 rounds, once showed 942,960 to
// 976,170 and kept 298 tenths, where gun 49, a machine gun of 160 rounds
// showing less, kept all 300; gun 60 showed gun 50's very power).
// Outcomes only (the fence left after each stage), never time.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "tests/support/rule_book.hpp"
#include "tools/player/scripted_player.hpp"

namespace {

constexpr int kPlus = 10;
constexpr int kStages = 30;
// A gun plays a block of stages in one fresh session. The battles draw on
// the session's one random source, so a stage played after more stages in
// the same session plays out otherwise (gun 58's stage 20 lasted 3.43
// minutes after stages 1 to 19, 3.39 after stage 19 alone): each block keeps
// its own set-up, so a block's fence is the same whichever case plays it.
constexpr int kStagesPerCase = 2;
constexpr unsigned kSeed = 7;
constexpr int kFirstTopGun = 29;  // guns 29 to 61: the stars 3 and up that a strong save ranks by power

struct Guns {
    int top = 0;
    double top_power = 0;
    std::vector<int> far_below;  // the guns with at most a tenth of the top's power, quickest first
    std::map<int, double> power;
};

// The gun showing the most power at plus 10 on a new player's record (the
// other terms of the figure are the same for every gun), and the guns with at
// most a tenth of its power, the quickest first (a slow top gun is beaten by
// quick ones if by any).
Guns guns_to_compare() {
    rule_book::RuleBook rb;
    const DataTableManager& t = rule_book::shipped_tables();
    rb.gd.Skin_Equiped = 1;
    Guns g;
    for (int w : t.refWeapons.ids()) {
        if (w <= 0) continue;
        rb.gd.Weapon_Equiped[0] = w;
        rb.gd.Weapon_Equiped_Plus[0] = kPlus;
        g.power[w] = rb.db.Get_Total_Power();
        if (g.power[w] > g.top_power) {
            g.top_power = g.power[w];
            g.top = w;
        }
    }
    for (const auto& [w, power] : g.power)
        if (power * 10 <= g.top_power) g.far_below.push_back(w);
    std::stable_sort(g.far_below.begin(), g.far_below.end(),
                     [&](int a, int b) { return t.refWeapons.at(a).W_AT_SPEED < t.refWeapons.at(b).W_AT_SPEED; });
    return g;
}

struct Ranked {
    int gun = 0;
    double power = 0;
};

// Guns 29 to 61 in the order of the power they show at plus 10, the least
// first (as in guns_to_compare).
std::vector<Ranked> top_guns_by_power() {
    const Guns g = guns_to_compare();
    std::vector<Ranked> r;
    for (const auto& [w, power] : g.power)
        if (w >= kFirstTopGun) r.push_back({w, power});
    std::stable_sort(r.begin(), r.end(), [](const Ranked& a, const Ranked& b) { return a.power < b.power; });
    return r;
}

// The fence (in tenths) the gun keeps after each hunting stage from `first`
// to `last`, each played once (a lost stage keeps none), on the strong save:
// level 99, hunting open to the stage, the gun at plus 10, auto fire, no
// allies (so the fence is the gun's doing). It stops at a stage it could not
// enter or whose battle did not end within the scripted player's limit.
std::vector<int> fence_by_stage(int gun, int first, int last) {
    player::Session session(
        kSeed, std::filesystem::temp_directory_path() / ("fence_test_" + std::to_string(gun) + "_" +
                                                         std::to_string(first) + "_" + std::to_string(::getpid())));
    player::ScriptedPlayer p(session);
    p.set_battles(false);
    auto* prefs = session.world().services().get<plat::PrefStore>();
    p.play(2.0, [&] { return prefs != nullptr && prefs->get_int(pref_keys::kAutoOff, 0) == 1; });
    GameData* gd = session.record();
    if (gd == nullptr) return {};
    gd->playerLevel = 99;
    gd->Weapon_Book[std::size_t(gun)] = true;
    gd->Unlock_Weapon[std::size_t(gun)] = true;
    gd->Weapon_Equiped[0] = gun;
    gd->Weapon_Equiped_Plus[0] = kPlus;
    session.world().load_scene_now(combat_scene::kSceneName);  // the lobby of the raised record
    // Leaving the old lobby stored its wallet, the level among it, over the
    // record: the new lobby's wallet is raised too.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->LV = 99;
    session.record()->playerLevel = 99;
    p.play(session.minutes() + 0.2);
    std::vector<int> fence;
    for (int stage = first; stage <= last; ++stage) {
        gd = session.record();
        gd->Maxstageclear[0] = stage - 1;
        if (GameScript_GSM* gsm = GameScript_GSM::instance)
            gsm->OCCUPATION_TICKET = 9;  // the lobby's wallet holds them
        if (!p.play_battle(0) || p.battles().back().stage != stage) return fence;
        if (session.world().scene_name() != combat_scene::kSceneName) return fence;  // not over in the player's time
        fence.push_back(p.battles().back().won ? p.battles().back().fence_left : 0);
    }
    return fence;
}

int sum(const std::vector<int>& v) {
    int s = 0;
    for (int x : v) s += x;
    return s;
}

std::string listed(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += (s.empty() ? "" : " ") + std::to_string(x);
    return s;
}

// Each case plays one block of stages: the top gun keeping no less fence
// than each of the others in every block keeps no less over all 30. Where
// the top gun keeps the whole fence no gun can keep more, so the others are
// played only where it lost some, until one keeps more.
class TopGunFence : public ::testing::TestWithParam<int> {};

TEST_P(TopGunFence, TheGunShowingTheMostPowerKeepsNoLessFenceThanAnyWithATenthOfIt) {
    const int first = GetParam();
    const int last = std::min(kStages, first + kStagesPerCase - 1);
    const Guns g = guns_to_compare();
    ASSERT_GT(g.top, 0);
    ASSERT_FALSE(g.far_below.empty()) << "no gun shows a tenth of gun " << g.top << "'s power";

    const std::vector<int> top_fence = fence_by_stage(g.top, first, last);
    ASSERT_EQ(top_fence.size(), std::size_t(last - first + 1))
        << "gun " << g.top << " did not play every stage to its end";
    if (sum(top_fence) == 10 * int(top_fence.size())) return;  // the whole fence, each stage
    for (int w : g.far_below) {
        const std::vector<int> f = fence_by_stage(w, first, last);
        ASSERT_EQ(f.size(), top_fence.size()) << "gun " << w << " did not play every stage to its end";
        ASSERT_GE(sum(top_fence), sum(f))
            << "stages " << first << " to " << last << ": gun " << g.top << " (power " << g.top_power << ") keeps "
            << listed(top_fence) << ", gun " << w << " (power " << g.power.at(w) << ") keeps " << listed(f);
    }
}

INSTANTIATE_TEST_SUITE_P(StageBlocks, TopGunFence, ::testing::Range(1, kStages + 1, kStagesPerCase));

// Each adjacent pair in power order over each block of stages: the
// stronger keeping no less fence than the next below in every block keeps
// no less over all 30, and a chain of adjacent pairs orders them all. Where
// the stronger keeps the whole fence the weaker cannot keep more, so it is
// compared only where the stronger lost some. Two guns showing the same
// power would leave their order to chance, so each pair must differ. A case
// is one block and a run of kPairsPerCase pairs down the chain, each gun in
// it played once (the lower of one pair is the upper of the next), where a
// case a pair played most guns twice; a gun's block is its own fresh
// session, so its fence is the same whichever case plays it.
constexpr int kTopGuns = 61 - kFirstTopGun + 1;
constexpr int kPairsPerCase = 11;
constexpr int kPairRuns = (kTopGuns - 1 + kPairsPerCase - 1) / kPairsPerCase;

class AdjacentTopGunFence : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(AdjacentTopGunFence, AGunShowingMorePowerKeepsNoLessFenceThanTheNextBelowIt) {
    const auto [run, first] = GetParam();
    const int last = std::min(kStages, first + kStagesPerCase - 1);
    const std::vector<Ranked> guns = top_guns_by_power();
    ASSERT_EQ(guns.size(), std::size_t(kTopGuns));
    std::map<int, std::vector<int>> played;  // by gun, each played once
    auto fence_of = [&](int gun) -> const std::vector<int>& {
        auto it = played.find(gun);
        if (it == played.end()) it = played.emplace(gun, fence_by_stage(gun, first, last)).first;
        return it->second;
    };
    const int top_rank = std::min(kTopGuns - 1, (run + 1) * kPairsPerCase);
    for (int rank = top_rank; rank > run * kPairsPerCase; --rank) {
        const Ranked& upper = guns[std::size_t(rank)];
        const Ranked& lower = guns[std::size_t(rank - 1)];
        EXPECT_GT(upper.power, lower.power) << "guns " << upper.gun << " and " << lower.gun << " show the same power";
        const std::vector<int>& upper_fence = fence_of(upper.gun);
        ASSERT_EQ(upper_fence.size(), std::size_t(last - first + 1))
            << "gun " << upper.gun << " did not play every stage to its end";
        if (sum(upper_fence) == 10 * int(upper_fence.size())) continue;  // the whole fence, each stage
        const std::vector<int>& lower_fence = fence_of(lower.gun);
        ASSERT_EQ(lower_fence.size(), upper_fence.size())
            << "gun " << lower.gun << " did not play every stage to its end";
        EXPECT_GE(sum(upper_fence), sum(lower_fence))
            << "stages " << first << " to " << last << ": gun " << upper.gun << " (power " << upper.power << ") keeps "
            << listed(upper_fence) << ", gun " << lower.gun << " (power " << lower.power << ") keeps "
            << listed(lower_fence);
    }
}

INSTANTIATE_TEST_SUITE_P(PairsByStageBlock, AdjacentTopGunFence,
                         ::testing::Combine(::testing::Range(0, kPairRuns),
                                            ::testing::Range(1, kStages + 1, kStagesPerCase)));

}  // namespace
