#pragma once
// The lobby's modal popups on the feedback hub's popup frame (Hub_Popup:
// the gate closed from its start step, the back key, the close sound, the
// closing work once, however many of its button, timer and the back key ask
// in the same frame): the item rewards of sweeps and product packs, the two
// materials and the review request. The level-up popup is the hub's own; its
// closing work (the unlock effects, the jump to the new menu) is
// lobby::level_up_closed. A popup grants nothing: its caller did.

#include <vector>

#include "combat/Hub_Popups.hpp"
#include "combat/NodeRef.hpp"

// The item-reward popup: the hub fills its cells ("Invens/Cell_<n>" and
// "Invens_Added") directly.
class UI_GET_ITEMS : public Hub_Popup {
public:
    std::vector<NodeRef> Invens;  // four or five item cells
    NodeRef Invens_Added;         // one more cell, shown only when used

protected:
    float wait_time() const override { return 0.0f; }
    bool closes_on_back() const override { return true; }
};

// Asks for a store review; closes itself after 30 s.
class UI_Review_View : public Hub_Popup {
public:
    static constexpr float kSelfClose = 30.0f;

    UI_Review_View();
    // The accept button: the review page, then close.
    void review();

protected:
    float wait_time() const override { return kSelfClose; }
    bool closes_on_back() const override { return true; }
    bool click_sound() const override { return false; }
};

namespace lobby {

// The level-up popup's closing work, after the gate opened: the unlock
// effect of each bottom button the new level opens (in button order), then
// the jump to the menu it unlocked.
void level_up_closed(int next_level);

}  // namespace lobby
