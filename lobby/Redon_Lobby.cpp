/*
 * Keeps the lobby's dot objects in step with the flags that Redon_Evaluate computes. start hooks
 * Check_Red_Icon onto the save road and runs it once; each run gathers the inputs, evaluates the
 * flags, shows the differences and then refreshes the frame's locks if needed. attach_dots is the
 * set-up side: it fills the icon arrays that show later reads by the same array number and index.
 * shown_ remembers the last state given to each slot and must agree with the real nodes, since
 * show trusts it to skip work.
 */
#include "lobby/Redon_Lobby.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "combat/GameScript_GSM.hpp"
#include "data/DataStreamManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/color.hpp"
#include "ui/sprite.hpp"

eng::Instance<Redon_Lobby> Redon_Lobby::instance;

namespace {

// The icon arrays in the order of Redon_Array.
constexpr std::vector<NodeRef> Redon_Lobby::*kIcons[kRedonArrayCount] = {
    &Redon_Lobby::REDON_BTN,
    &Redon_Lobby::REDICON_TAP_0,
    &Redon_Lobby::REDICON_MID_0_0,
    &Redon_Lobby::REDICON_MID_0_1,
    &Redon_Lobby::REDICON_MID_0_2,
    &Redon_Lobby::REDICON_MID_0_3,
    &Redon_Lobby::REDICON_TAP_3_Base,
    &Redon_Lobby::REDICON_MID_3_0_SUPPORT,
    &Redon_Lobby::REDICON_MID_3_1_BASE,
    &Redon_Lobby::REDICON_MID_3_2_ZOMBIE,
    &Redon_Lobby::REDICON_TAP_4_Shop,
    &Redon_Lobby::REDICON_MID_4_0_GEM,
    &Redon_Lobby::REDICON_MID_4_3_ITEM,
    &Redon_Lobby::REDICON_TAP_5_Dungeon,
    &Redon_Lobby::REDICON_TAP_6_BOOK,
    &Redon_Lobby::REDICON_TAP_9_CRAFT,
    &Redon_Lobby::RedIcon_11_Collection,
    &Redon_Lobby::RedIcon_11_Collection_1_MONCL,
    &Redon_Lobby::RedIcon_11_2,
    &Redon_Lobby::RedIcon_11_4,
    &Redon_Lobby::RedIcon_11_5,
    &Redon_Lobby::RedIcon_Tap_12_Event,
    &Redon_Lobby::RedIcon_Tap_12_0,
    &Redon_Lobby::RedIcon_Tap_13_Pro,
    &Redon_Lobby::RedIcon_Tap_13_1,
    &Redon_Lobby::RedIcon_Tap_13_2,
    &Redon_Lobby::RedIcon_Tap_13_3,
};

// The first node of that name below root, depth first, inactive ones too.
eng::Node* find_named(const eng::Node& root, std::string_view name) {
    for (eng::Node* c : root.children()) {
        // A destroyed child is passed over together with everything below it, so a dying button
        // cannot receive a dot.
        if (c->is_destroyed()) continue;
        if (c->name() == name) return c;
        if (eng::Node* n = find_named(*c, name)) return n;
    }
    return nullptr;
}

}  // namespace

void Redon_Lobby::awake() { registration_.enter(world(), this); }

void Redon_Lobby::start() {
    check_settings();
    // The refresher is added before the first recheck. With no controller it is never added, and
    // the recheck below finds no record and leaves the dots off.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) fill_save_refresher(*gsm);
    Check_Red_Icon();
}

// The save road calls the dots after every save; the handle takes them off
// the road when the dots go first.
void Redon_Lobby::fill_save_refresher(GameScript_GSM& gsm) {
    handles_ += gsm.save_refreshers().add(kSaveRedDots, [this] { Check_Red_Icon(); });
}

// Only reports. An oversized array is kept as it is, and show cuts it to the first kFlags entries.
void Redon_Lobby::check_settings() const {
    for (int a = 0; a < kRedonArrayCount; ++a) {
        const std::size_t n = (this->*kIcons[a]).size();
        if (n > static_cast<std::size_t>(Redon_Flags::kFlags)) {
            eng::log_error(std::string("Redon_Lobby: ") + redon_array_name(a) + " has " + std::to_string(n) +
                           " dots; only the first 20 are shown");
        }
    }
}

std::vector<NodeRef>* Redon_Lobby::icons(int a) {
    if (a < 0 || a >= kRedonArrayCount) {
        eng::log_error("Redon_Lobby: no dot array " + std::to_string(a));
        return nullptr;
    }
    return &(this->*kIcons[a]);
}

Redon_Inputs Redon_Lobby::inputs() const {
    Redon_Inputs in;
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        const GSM_Env& env = gsm->env();
        // env.record is itself a callable that may be empty, so it is tested before it is called.
        in.record = env.record ? env.record() : nullptr;
        in.book = env.book;
        in.eq = env.eq;
        in.gold = gsm->Now_Gold();
        in.sp = gsm->Now_Sp();
        in.occupation_ticket = gsm->OCCUPATION_TICKET;
        in.raid_ticket = gsm->RAIDTICKET;
        in.defense_ticket = gsm->DEFENSE_TICKET;
        in.event_ticket = gsm->EVENT_TICKET;
        // A pointer to the live timer flags, not a copy; it stays null without a stream, which
        // keeps the timed draws' dots off.
        if (env.stream != nullptr) in.buff_bool = &env.stream->BuffBool;
    } else {
        eng::log_error("Redon_Lobby: no lobby controller; every dot stays off");
    }
    in.checkin_ready = checkin_ready.call_or(false);
    // The number of dot slots doubles as the number of star tabs; with 0 the evaluation skips that
    // collection's count.
    in.weapon_collection_tabs = static_cast<int>(RedIcon_11_4.size());
    in.skin_collection_tabs = static_cast<int>(RedIcon_11_5.size());
    return in;
}

void Redon_Lobby::Check_Red_Icon() {
    const Redon_Inputs in = inputs();
    // Clearing the flags here still lets show run, so dots lit by an earlier recheck are switched
    // off when the record or the rule book is gone.
    if (in.record != nullptr && in.book != nullptr) {
        Redon_Evaluate(in, flags_, &memo_);
    } else {
        flags_.clear();
    }
    show();
    refresh_locks(in);
}

void Redon_Lobby::refresh_locks(const Redon_Inputs& in) {
    // Without a record, rule book or frame there is nothing to compare with
    // later: the next recheck refreshes them again.
    if (in.record == nullptr || in.book == nullptr || !check_btn_unlock) {
        locks_.set = false;
        check_btn_unlock();
        return;
    }
    const int level = in.record->playerLevel;
    const UnlockLevels& unlock = in.book->env().unlock_levels();
    static_assert(std::has_unique_object_representations_v<UnlockLevels>, "compared as bytes");
    // Saves come far more often than level changes. After a refresh at level 12, further rechecks
    // at 12 with the same unlock levels stop here; the first one at 13 goes through. The byte
    // comparison is valid because the assertion above rules out padding.
    if (locks_.set && locks_.level == level && std::memcmp(&locks_.unlock, &unlock, sizeof unlock) == 0) return;
    locks_ = {true, level, unlock};
    check_btn_unlock();
}

void Redon_Lobby::show() {
    for (int a = 0; a < kRedonArrayCount; ++a) {
        const std::vector<NodeRef>& dots = this->*kIcons[a];
        const int n = std::min(static_cast<int>(dots.size()), Redon_Flags::kFlags);
        auto& shown = shown_[static_cast<std::size_t>(a)];
        const auto& flags = flags_.row(static_cast<Redon_Array>(a));
        for (int k = 0; k < n; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const bool lit = flags[i];
            // The id is compared as well as the flag: a slot that now refers to another node must
            // be set even if its flag did not change.
            if (shown[i].id == dots[i].id && shown[i].lit == lit) continue;
            shown[i] = {dots[i].id, lit};
            // A reference whose node cannot be found is skipped, but its slot is still recorded,
            // so it is not looked up again until its flag or id changes.
            if (eng::Node* dot = dots[i].get(world())) dot->set_active(lit);
        }
    }
}

int Redon_Lobby::attach_dots(eng::Node& root, int a, std::initializer_list<std::string_view> paths) {
    return attach_dots(root, a, std::span<const std::string_view>(paths.begin(), paths.size()));
}

int Redon_Lobby::attach_dots(eng::Node& root, int a, std::string_view prefix, int count) {
    if (count < 0 || count > Redon_Flags::kFlags) {
        eng::log_error(std::string("Redon_Lobby: ") + std::to_string(count) + " dots asked for " + redon_array_name(a));
        return 0;
    }
    // The views point into these strings, so the names must outlive the call below. A prefix "TAB"
    // with count 3 gives TAB_0, TAB_1 and TAB_2.
    std::array<std::string, Redon_Flags::kFlags> names;
    std::array<std::string_view, Redon_Flags::kFlags> views;
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        names[k] = std::string(prefix) + "_" + std::to_string(i);
        views[k] = names[k];
    }
    return attach_dots(root, a, std::span<const std::string_view>(views.data(), static_cast<std::size_t>(count)));
}

int Redon_Lobby::attach_dots(eng::Node& root, int a, std::span<const std::string_view> paths) {
    std::vector<NodeRef>* dots = icons(a);
    if (dots == nullptr) return 0;
    if (paths.size() > static_cast<std::size_t>(Redon_Flags::kFlags)) {
        eng::log_error(std::string("Redon_Lobby: more than 20 dots for ") + redon_array_name(a));
        return 0;
    }
    // Old references are dropped here, after the checks: a refused call leaves the array as it
    // was, while an accepted one replaces all of it, and an empty list empties it.
    dots->assign(paths.size(), NodeRef{});
    int set = 0;
    std::size_t k = 0;
    for (std::string_view path : paths) {
        // The index advances for empty and missing entries too, so the later dots keep the places
        // their flags expect.
        const std::size_t i = k++;
        if (path.empty()) continue;
        eng::Node* button = path.find('/') != std::string_view::npos ? root.find_child(path) : find_named(root, path);
        if (button == nullptr) {
            eng::log_error(std::string("Redon_Lobby: no ") + std::string(path) + " for " + redon_array_name(a));
            continue;
        }
        eng::Node* dot = button->find_child(kDotName);
        if (dot == nullptr) {
            // Top-right corner of the button's box.
            dot = world().create(std::string(kDotName), button);
            // With size 100 x 80 and a centred pivot the corner is 100 * 0.5 - 7.8 = 42.2 and 80 *
            // 0.5 - 7.8 = 32.2, the 7.8 being 0.3 of the dot's side. A button without a widget
            // gets its dot at its origin.
            eng::Vec2 corner{0.0f, 0.0f};
            if (const auto* w = button->get<ui::Widget>()) {
                corner = {w->size().x * (1.0f - w->pivot().x) - kDotSize * 0.3f,
                          w->size().y * (1.0f - w->pivot().y) - kDotSize * 0.3f};
            }
            dot->set_local_position(corner);
        }
        // A place the frame kept for the dot gets its look here.
        if (dot->get<ui::Sprite>() == nullptr) {
            auto* sprite = dot->add<ui::Sprite>("Icon_RedDot");
            sprite->set_size({kDotSize, kDotSize});
            sprite->set_color(ui::Color::white());
            sprite->set_depth(50);
        }
        dot->set_active(false);
        (*dots)[i] = NodeRef(dot);
        // Must match the set_active(false) above. If a reused dot were still recorded as lit, show
        // would see no change and leave it dark.
        shown_[static_cast<std::size_t>(a)][i] = {dot->id(), false};
        ++set;
    }
    return set;
}
