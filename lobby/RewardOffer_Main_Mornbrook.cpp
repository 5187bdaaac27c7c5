/*
 * Zeroes two preference switches at each start, then loads the player's local id, making and
 * storing a random one when none is saved; without a preference store it does nothing.
 */
#include "lobby/RewardOffer_Main_Mornbrook.hpp"

#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

void RewardOffer_Main_Mornbrook::start() {
    auto* prefs = world().services().get<plat::PrefStore>();
    if (prefs == nullptr) return;
    prefs->set_int(pref_keys::kSecondAds, 0);
    prefs->set_int(pref_keys::kFirstCam, 0);
    UserID = prefs->get_string(pref_keys::kUserId);
    if (UserID.empty()) {
        // 0 to 999,999 inclusive.
        UserID = std::to_string(world().random().range(0, 1000000)) + "Player";
        prefs->set_string(pref_keys::kUserId, UserID);
    }
}
