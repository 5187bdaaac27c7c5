// The built lobby's red dots at every player level from 0 to 40, with
// everything the dots tell of at hand (gold for every lure and upgrade,
// tickets, an unclaimed book reward): no dot shows on a bottom button, tab
// or sub-tab the level still locks, and the base's and the books' dots show
// from the level that opens them. Both with the shipped unlock levels and
// with levels where a menu opens later than what its dots tell of (the
// base menu after its lure tab, the books after their first find).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "lobby/Redon_Rules.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"

namespace {

using lobby_walk::LobbyWalk;

constexpr int kBaseMenu = 3, kBookMenu = 6;

// The button or tab a dot sits on: its nearest ancestor with a button.
const ui::Button* owner_of(const eng::Node* dot) {
    for (const eng::Node* n = dot != nullptr ? dot->parent() : nullptr; n != nullptr; n = n->parent())
        if (const auto* b = n->get<ui::Button>()) return b;
    return nullptr;
}

// A dot is lit when it and its dot group are on (whether its menu shows or not).
bool lit(const eng::Node* dot, const eng::Node* owner) {
    for (const eng::Node* n = dot; n != nullptr && n != owner; n = n->parent())
        if (!n->active_self()) return false;
    return dot != nullptr;
}

struct Levels {
    const char* what;
    std::function<void(UnlockLevels&)> set;
};

TEST(RedDotLocks, NoDotOnALockedButtonOrTabAndTheDotsShowOnceTheirLockOpens) {
    const Levels cases[] = {
        {"the shipped unlock levels", [](UnlockLevels&) {}},
        {"the base after its lure tab, the books at 6",
         [](UnlockLevels& u) {
             u.LV_BASE_BTN = 7;
             u.LV_ZOMBIEATTRACT_TAP = 2;
             u.LV_BOOK_BTN = 6;
         }},
    };
    for (const Levels& c : cases) {
        SCOPED_TRACE(c.what);
        int base_opens = 0, books_open = 0;
        LobbyWalk lobby([&](GameData& r) {
            if (Unlock_Lv_Manager* u = Unlock_Lv_Manager::instance) {
                c.set(*u);
                base_opens = u->LV_BASE_BTN;
                books_open = u->LV_BOOK_BTN;
            }
            r.playerLevel = 0;
            r.Zombie_Book[1] = true;  // found, its reward not taken
            r.Zombie_Book_Reward[1] = false;
        });
        ASSERT_TRUE(lobby.ready()) << lobby.report();
        eng::World& w = lobby.world();
        Redon_Lobby& dots = *Redon_Lobby::instance;
        GameScript_GSM& gsm = *GameScript_GSM::instance;
        std::vector<std::string> faults;
        for (int level = 0; level <= 40; ++level) {
            const std::string at = "level " + std::to_string(level) + ": ";
            gsm.LV = level;
            gsm.PlayerData_Save(false);  // the save road rechecks the dots and the locks
            lobby.frames(1);
            for (int a = 0; a < kRedonArrayCount; ++a) {
                const std::vector<NodeRef>* icons = dots.icons(a);
                for (std::size_t k = 0; icons != nullptr && k < icons->size(); ++k) {
                    const eng::Node* dot = (*icons)[k].get(w);
                    const ui::Button* owner = owner_of(dot);
                    if (owner != nullptr && lit(dot, &owner->node()) && !owner->interactable())
                        faults.push_back(at + "a dot on the locked " + owner->node().name() + " (" +
                                         redon_array_name(a) + " " + std::to_string(k) + ")");
                }
            }
            const auto menu_dot = [&](int m) {
                const std::vector<NodeRef>* icons = dots.icons(RED_BTN);
                const eng::Node* dot = (*icons)[static_cast<std::size_t>(m)].get(w);
                return lit(dot, &owner_of(dot)->node());
            };
            if (level >= base_opens && !menu_dot(kBaseMenu)) faults.push_back(at + "no dot on the open base menu");
            if (level >= books_open && !menu_dot(kBookMenu)) faults.push_back(at + "no dot on the open books");
        }
        EXPECT_THAT(faults, ::testing::IsEmpty());
        EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    }
}

}  // namespace
