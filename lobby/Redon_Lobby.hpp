#pragma once
// The lobby's red dots: after every save (and once at the lobby's start) all
// dots are recomputed from the save record, the wallet, the timers and the
// rule book (Redon_Rules), then shown, and the frame's level locks are
// refreshed when the level they follow changed. The dot objects are
// settings: one array of node references per flag array, index k showing
// flag k.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "lobby/Redon_Rules.hpp"
#include "rules/RuleSettings.hpp"

class GameScript_GSM;

class Redon_Lobby : public eng::Behaviour {
public:
    static eng::Instance<Redon_Lobby> instance;

    // ---- settings: the dot objects (an entry may be empty; at most 20) ----
    std::vector<NodeRef> REDON_BTN;
    std::vector<NodeRef> REDICON_TAP_0;
    std::vector<NodeRef> REDICON_MID_0_0;
    std::vector<NodeRef> REDICON_MID_0_1;
    std::vector<NodeRef> REDICON_MID_0_2;
    std::vector<NodeRef> REDICON_MID_0_3;
    std::vector<NodeRef> REDICON_TAP_3_Base;
    std::vector<NodeRef> REDICON_MID_3_0_SUPPORT;
    std::vector<NodeRef> REDICON_MID_3_1_BASE;
    std::vector<NodeRef> REDICON_MID_3_2_ZOMBIE;
    std::vector<NodeRef> REDICON_TAP_4_Shop;
    std::vector<NodeRef> REDICON_MID_4_0_GEM;
    std::vector<NodeRef> REDICON_MID_4_3_ITEM;
    std::vector<NodeRef> REDICON_TAP_5_Dungeon;
    std::vector<NodeRef> REDICON_TAP_6_BOOK;
    std::vector<NodeRef> REDICON_TAP_9_CRAFT;
    std::vector<NodeRef> RedIcon_11_Collection;
    std::vector<NodeRef> RedIcon_11_Collection_1_MONCL;
    std::vector<NodeRef> RedIcon_11_2;
    std::vector<NodeRef> RedIcon_11_4;
    std::vector<NodeRef> RedIcon_11_5;
    std::vector<NodeRef> RedIcon_Tap_12_Event;
    std::vector<NodeRef> RedIcon_Tap_12_0;
    std::vector<NodeRef> RedIcon_Tap_13_Pro;
    std::vector<NodeRef> RedIcon_Tap_13_1;
    std::vector<NodeRef> RedIcon_Tap_13_2;
    std::vector<NodeRef> RedIcon_Tap_13_3;

    // ---- what peers fill ----
    // The check-in panel's claim-ready flag (empty: not ready).
    eng::Hook<bool()> checkin_ready;
    // The lobby frame's level locks, refreshed at the end of a recheck whose
    // player level or unlock levels differ from the last refresh's (the
    // locks follow those alone; the frame sets its own as it starts).
    eng::Hook<void()> check_btn_unlock;

    void awake() override;
    void start() override;

    // Recomputes every dot and shows the ones that changed, then the frame's
    // level locks if the level changed. The collections and books are counted again only when
    // their record arrays changed (Redon_Memo).
    void Check_Red_Icon();
    // What a recheck reads now: the record, the wallet, the timers, the
    // check-in and the collection tabs.
    Redon_Inputs inputs() const;

    // The icon array of flag array a (nullptr for a bad a, logged).
    std::vector<NodeRef>* icons(int a);
    const Redon_Flags& flags() const { return flags_; }

    // Finds, under root, the button or tab of each entry (a path "A/B", or a
    // node name searched below root) and its dot (a child named kDotName,
    // made when missing, given the dot's look when it has none), and sets
    // the dots as icons 0, 1, ... of array a; an empty entry stays empty. An
    // entry that is not there is logged and stays empty. Gives how many were
    // set. A set-up step: it searches, so it is not for every frame.
    static constexpr std::string_view kDotName = "Red_Dot";
    static constexpr float kDotSize = 26.0f;  // the dot's square side
    int attach_dots(eng::Node& root, int a, std::initializer_list<std::string_view> paths);
    int attach_dots(eng::Node& root, int a, std::span<const std::string_view> paths);
    // The same for the buttons named prefix_0 .. prefix_(count - 1).
    int attach_dots(eng::Node& root, int a, std::string_view prefix, int count);

    // Fills check_btn_unlock with the lobby frame's GameScript_UI::Check_Btn_Unlock.
    void connect_frame_locks();

private:
    void fill_save_refresher(GameScript_GSM& gsm);
    void check_settings() const;
    void show();
    void refresh_locks(const Redon_Inputs& in);

    Redon_Flags flags_;
    Redon_Memo memo_;  // the collections' counts, kept while their arrays stay
    // What each dot slot was last set to, with the dot's id then: a recheck
    // sets only the dots whose flag or object changed.
    struct Shown {
        std::uint64_t id = 0;
        bool lit = false;
    };
    std::array<std::array<Shown, Redon_Flags::kFlags>, kRedonArrayCount> shown_{};
    // What the locks were last refreshed for (none: refresh at the next recheck).
    struct Locks_For {
        bool set = false;
        int level = 0;
        UnlockLevels unlock{};
    };
    Locks_For locks_;
    eng::Registration<Redon_Lobby> registration_;
    eng::HookHandles handles_;
};
