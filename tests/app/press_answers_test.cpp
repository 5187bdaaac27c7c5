// A tap on anything drawn pressable answers. Every plate a page draws
// pressable (press_rule::drawn_pressable: what the unavailable look calls
// pressable, and a button's picture drawn whole with no button behind it)
// is tapped as a player taps it, and the frame after the tap has settled is
// compared with the frame an equal wait before it: the pixels that changed
// in the wait without a tap (the field, a clock) and the button's own plate
// (its press look) are left out. A tap that changes neither that frame, nor
// what the interface shows node by node, nor its own plate for good, nor the
// open scene, nor the save record is a press without an answer. After an
// answer the page is brought back as it was (page_restore) for the next tap.
//
// Walked: the lobby and every menu at level 99, and with an empty wallet
// the lobby and the menus that ask prices; every menu of a new player at
// levels 0 to 13 and 30, the books and quests at 20; the battle's field, and
// each mode's clear and failure with a ticket left and with none.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "data/GameData_Fields.hpp"
#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "platform/prefs.hpp"
#include "progression/Status_Pages.hpp"
#include "tests/app/frame_pixels.hpp"
#include "tests/support/battle_screens.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/page_restore.hpp"
#include "tests/support/press_rule.hpp"
#include "tests/support/walk_records.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"

namespace {

using frame_pixels::Box;
using frame_pixels::screen_box;
using press_rule::Candidate;
using press_rule::path_of;

constexpr int kSettle = 12;     // frames from a tap until its answer is read
constexpr int kLasting = 30;    // further frames after which a plate's own change is no press look
constexpr int kInk = 48;        // a pixel changed: its channels differ by this much together
constexpr int kNoiseReach = 6;  // px around what moved without a tap, also left out
constexpr int kAnswerPixels = 60;

const eng::Vec2 kAway{-40.0f, -40.0f};  // the pointer off the screen, over nothing

// The pixels that differ between two frames, as a mask (all of them when
// the frames differ in size).
std::vector<std::uint8_t> moved(const eng::Image& a, const eng::Image& b) {
    const std::size_t n = static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height);
    if (a.width != b.width || a.height != b.height) return std::vector<std::uint8_t>(n, 1);
    std::vector<std::uint8_t> out(n, 0);
    const std::uint8_t* p = a.rgba.data();
    const std::uint8_t* q = b.rgba.data();
    for (std::size_t i = 0; i < n; ++i, p += 4, q += 4)
        out[i] = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) >= kInk ? 1 : 0;
    return out;
}

// A mask's pixels counted over any rectangle at once (its sums from the
// top left corner, one row and one column more).
class Mask_Sums {
public:
    Mask_Sums(const std::vector<std::uint8_t>& m, int w, int h)
        : w_(w), h_(h), sums_(static_cast<std::size_t>(w + 1) * static_cast<std::size_t>(h + 1), 0) {
        for (int y = 0; y < h; ++y) {
            int row = 0;
            const std::uint8_t* in = m.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            int* above = &sums_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w + 1)];
            int* here = above + (w + 1);
            for (int x = 0; x < w; ++x) {
                row += in[x];
                here[x + 1] = above[x + 1] + row;
            }
        }
    }
    // Whether any marked pixel lies within `reach` px of (x, y), each way.
    bool near(int x, int y, int reach) const {
        const int x0 = std::max(0, x - reach), y0 = std::max(0, y - reach);
        const int x1 = std::min(w_, x + reach + 1), y1 = std::min(h_, y + reach + 1);
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
    }

private:
    int at(int x, int y) const { return sums_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_ + 1) + x]; }
    int w_, h_;
    std::vector<int> sums_;
};

// The save record as it stands.
GameData record_now() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? keeper->gameData : GameData{};
}

// The names of the members that differ between two readings of the record.
std::set<std::string> differing(const GameData& a, const GameData& b) {
    std::set<std::string> out;
    if (gamedata::same_fields(a, b)) return out;
    const char* const pa = reinterpret_cast<const char*>(&a);
    const char* const pb = reinterpret_cast<const char*>(&b);
    GameData::visit_fields(a, [&](const char* name, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        const T& other = *reinterpret_cast<const T*>(pb + (reinterpret_cast<const char*>(&field) - pa));
        if (!(field == other)) out.insert(name);
    });
    return out;
}

// What the interface shows, node by node (an answer drawn where the field
// moves under a see-through panel is still read here): each picture's and
// text's node with a hash of whether it is shown and which picture or text,
// in tree order.
using Shown_State = std::vector<std::pair<std::uint64_t, std::size_t>>;

void note_state(const eng::Node* n, bool on, Shown_State& out) {
    on = on && n->active_self();
    if (const auto* l = n->get<ui::Label>()) {
        out.emplace_back(n->id(), on && l->shown() ? std::hash<std::string_view>{}(l->plain_text()) * 4u + 1u : 0u);
    } else if (const auto* s = n->get<ui::Sprite>()) {
        out.emplace_back(n->id(), on && s->shown() ? std::hash<std::string_view>{}(s->shown_sprite_name()) * 4u +
                                                         (s->shows_unavailable() ? 3u : 2u)
                                                   : 0u);
    }
    for (const eng::Node* c : n->children()) note_state(c, on, out);
}

Shown_State shown_state(eng::World& world) {
    Shown_State out;
    for (const eng::Node* n : world.roots())
        if (!n->is_destroyed()) note_state(n, true, out);
    return out;
}

// A node's state in `s`, found at the index it has in a reading of the same
// nodes in the same order (the usual case), else searched.
class State_Lookup {
public:
    State_Lookup(const Shown_State& s, const Shown_State& like) : s_(s) {
        aligned_ = s.size() == like.size();
        for (std::size_t i = 0; aligned_ && i < s.size(); ++i) aligned_ = s[i].first == like[i].first;
        if (!aligned_) {
            sorted_ = s;
            std::sort(sorted_.begin(), sorted_.end());
        }
    }
    const std::size_t* at(std::size_t i, std::uint64_t id) const {
        if (aligned_) return &s_[i].second;
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::pair<std::uint64_t, std::size_t>{id, 0});
        return it != sorted_.end() && it->first == id ? &it->second : nullptr;
    }

private:
    const Shown_State& s_;
    bool aligned_ = false;
    Shown_State sorted_;
};

// A node of `before` drawn otherwise in `after`, leaving out those that
// changed from `noise_from` to `before` without a tap too.
bool state_changed(const Shown_State& before, const Shown_State& after, const Shown_State& noise_from) {
    const State_Lookup now(after, before), earlier(noise_from, before);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& [id, was] = before[i];
        const std::size_t* n = now.at(i, id);
        if (n == nullptr || *n == was) continue;
        const std::size_t* e = earlier.at(i, id);
        if (e != nullptr && *e != was) continue;
        return true;
    }
    return false;
}

// ---- what a tap on it need not answer ----

// A button that stands for one thing of the page, and a test of whether the
// page shows that thing now.
struct Named_Button {
    const char* what;
    std::function<bool(eng::World&, eng::Node*)> is;
};

// The chosen one of a row of choices shows that it is chosen; a tap on it
// again is answered by its being chosen.
const std::vector<Named_Button> kAnsweredByBeingChosen = {
    {"the open tab of each tab row",
     [](eng::World& w, eng::Node* n) {
         GameScript_UI* ui = GameScript_UI::instance;
         if (ui == nullptr) return false;
         for (const Tab_Def& d : tab_defs()) {
             auto& buttons = ui->tab_buttons(d.group);
             for (std::size_t i = 0; i < buttons.size(); ++i) {
                 ui::Sprite* s = buttons[i].get(w);
                 if (s != nullptr && &s->node() == n) return ui->tab_state(d.group) == static_cast<int>(i);
             }
         }
         return false;
     }},
    {"the Status menu's open page",
     [](eng::World& w, eng::Node* n) {
         const Status_Window* win = n->parent() != nullptr ? n->parent()->get<Status_Window>() : nullptr;
         if (win == nullptr || win->State < 0 || win->State >= static_cast<int>(win->Buttons.size())) return false;
         const ui::Sprite* s = win->Buttons[static_cast<std::size_t>(win->State)].get(w);
         return s != nullptr && &s->node() == n;
     }},
    {"the frame rate in use",
     [](eng::World& w, eng::Node* n) {
         plat::PrefStore* prefs = w.services().get<plat::PrefStore>();
         return n->name().rfind("BTN_FPS_", 0) == 0 && prefs != nullptr &&
                n->name() == "BTN_FPS_" + std::to_string(prefs->get_int(pref_keys::kFrameSet, 0));
     }},
};

// Answered outside the frame: the options' tutorial covers the lobby until
// its last page is read, which this test's way back does not do
// (OptionsTutorial in every_press_test.cpp holds its answer); a link's
// answer is the desktop's browser (where the machine has no opener, the
// refusal the first link raised is still up at the next).
const std::vector<Named_Button> kAnsweredOutsideTheFrame = {
    {"the options' tutorial and links", [](eng::World&, eng::Node* n) {
         static const std::set<std::string> messages = {"totutorial", "toyoutube", "tomoregame",
                                                        "tofacebook", "toreview",  "tocommunity"};
         for (const ui::Widget* w : n->get_all<ui::Widget>())
             if (const auto* b = dynamic_cast<const ui::Button*>(w); b != nullptr && messages.count(b->message()))
                 return true;
         return false;
     }}};

const Named_Button* listed_in(const std::vector<Named_Button>& list, eng::World& w, eng::Node* n) {
    for (const Named_Button& b : list)
        if (b.is(w, n)) return &b;
    return nullptr;
}

// ---- the tapper ----

std::string listed(const std::vector<std::string>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < 60; ++i) s += v[i] + "\n";
    return s;
}

struct Tapper {
    explicit Tapper(lobby_walk::LobbyWalk& l) : lobby(l) {}
    lobby_walk::LobbyWalk& lobby;
    // A node the scene makes once when it loads: another one after a load.
    std::function<std::uint64_t()> scene_mark = [] {
        return GameScript_UI::instance != nullptr ? GameScript_UI::instance->node().id() : 0;
    };
    std::set<std::string> tapped;
    std::vector<std::string> silent, lost;
    std::map<std::string, int> skipped;  // by the list entry that left a button out
    // The buttons this case taps, of those drawn (a share of a page whose taps cost much).
    std::function<bool(const std::string& path)> mine = [](const std::string&) { return true; };
    int taps = 0;

    eng::Image capture() {
        eng::Image im;
        EXPECT_TRUE(lobby.capture(im));
        return im;
    }
    void away() { lobby.world().input().feed_pointer_move(kAway); }

    // Whether the tap on c answered.
    bool answered(const Candidate& c) {
        eng::World& world = lobby.world();
        away();
        lobby.frames(2);
        const eng::Image f0 = capture();
        const GameData s0 = record_now();
        const Shown_State u0 = shown_state(world);
        lobby.frames(kSettle);
        const eng::Image f1 = capture();
        const GameData s1 = record_now();
        const Shown_State u1 = shown_state(world);
        const std::uint64_t made = scene_mark();
        lobby.tap_at({c.plate.x + c.plate.w * 0.5f, c.plate.y + c.plate.h * 0.5f});
        lobby.frames(1);
        away();
        lobby.frames(kSettle - 1);
        if (scene_mark() != made) return true;  // another scene, or this one anew
        const std::set<std::string> noise = differing(s0, s1);
        for (const std::string& k : differing(s1, record_now()))
            if (noise.count(k) == 0) return true;
        if (state_changed(u1, shown_state(world), u0)) return true;
        const eng::Image f2 = capture();
        const int w = f1.width, h = f1.height;
        const Mask_Sums still(moved(f0, f1), w, h);
        const std::vector<std::uint8_t> change = moved(f1, f2);
        const Box own = screen_box({c.plate.x - 4.0f, c.plate.y - 4.0f, c.plate.w + 8.0f, c.plate.h + 8.0f});
        const auto inside_own = [&](int x, int y) { return x >= own.x0 && x < own.x1 && y >= own.y0 && y < own.y1; };
        int outside = 0, inside = 0;
        std::vector<std::pair<int, int>> own_changes;
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = change.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
            for (int x = 0; x < w; ++x) {
                if (!row[x] || still.near(x, y, kNoiseReach)) continue;
                if (inside_own(x, y)) {
                    ++inside;
                    own_changes.emplace_back(x, y);
                } else {
                    ++outside;
                }
            }
        }
        if (outside >= kAnswerPixels) return true;
        if (inside == 0) return false;
        // Its own plate changed: an answer if it lasts past the press look.
        lobby.frames(kLasting);
        const std::vector<std::uint8_t> lasting = moved(f1, capture());
        int kept = 0;
        for (auto [x, y] : own_changes)
            kept += lasting[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x] ? 1 : 0;
        return kept >= kAnswerPixels / 2;
    }

    // Taps what `root()` draws pressable, each once; `back` brings the page
    // back after an answer (false: it could not).
    void page(const std::string& where, const std::function<eng::Node*()>& root, const std::function<bool()>& back) {
        eng::World& world = lobby.world();
        for (int guard = 0; guard < 400; ++guard) {
            eng::Node* r = root();
            if (r == nullptr || !r->active_in_hierarchy()) {
                lost.push_back(where);
                return;
            }
            const std::vector<Candidate> all = press_rule::drawn_pressable(world, r);
            const Candidate* next = nullptr;
            for (const Candidate& c : all)
                if (tapped.count(path_of(*c.node)) == 0) {
                    next = &c;
                    break;
                }
            if (next == nullptr) return;
            const Candidate c = *next;
            tapped.insert(path_of(*c.node));
            if (!mine(path_of(*c.node))) continue;
            // Each language button loads the lobby anew in its language: one
            // such load stands for the row.
            if (c.node->name().rfind("BTN_LANGUAGE_", 0) == 0 && !tapped.insert("BTN_LANGUAGE_").second) continue;
            const Named_Button* left_out = listed_in(kAnsweredOutsideTheFrame, world, c.node);
            if (left_out == nullptr) left_out = listed_in(kAnsweredByBeingChosen, world, c.node);
            if (left_out != nullptr) {
                ++skipped[left_out->what];
                continue;
            }
            ++taps;
            if (!answered(c)) {
                silent.push_back(where + " " + c.name + " (" + path_of(*c.node) + ")");
                continue;
            }
            if (!back()) {
                lost.push_back(where + " after " + c.name);
                return;
            }
        }
    }

    std::string summary() const {
        std::string s = std::to_string(taps) + " taps";
        for (const auto& [what, n] : skipped) s += "; " + std::to_string(n) + " left out as " + what;
        return s;
    }
};

// ---- the lobby ----

// A lobby's scenario: its record, and the part of the walk one case takes
// (-1: the lobby itself with no menu open; else one menu with its tabs and
// popups, every `parts`-th page of it from page `part`; kAllMenus: every
// menu in turn, for a new player's lobby where most are still locked).
constexpr int kAllMenus = 100;

struct Lobby_Case {
    std::string name;
    int level;  // walk_records::kLevel99: the prepared level-99 record
    bool empty_wallet;
    int menu;
    int part = 0, parts = 1;
    int slice = 0, slices = 1;  // and of each page's buttons the slice-th of `slices` shares
};

void PrintTo(const Lobby_Case& c, std::ostream* os) { *os << c.name; }

std::string lobby_case_name(const Lobby_Case& c) {
    const std::string where = c.menu < 0            ? "Lobby"
                              : c.menu == kAllMenus ? "Menus"
                                                    : lobby_walk::LobbyWalk::menu_name(c.menu);
    const int share = c.part * c.slices + c.slice, shares = c.parts * c.slices;
    return c.name + "_" + where + (shares > 1 ? "_" + std::to_string(share + 1) : std::string());
}

class PressAnswers : public ::testing::TestWithParam<Lobby_Case> {};

TEST_P(PressAnswers, EveryTapOnWhatIsDrawnPressableAnswers) {
    const Lobby_Case& c = GetParam();
    lobby_walk::LobbyWalk lobby = walk_records::lobby_at(c.level, c.empty_wallet);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    Tapper t(lobby);
    t.mine = [&c](const std::string& path) {
        return std::hash<std::string>{}(path) % static_cast<std::size_t>(c.slices) == static_cast<std::size_t>(c.slice);
    };
    if (c.menu < 0) {
        page_restore::Place at = page_restore::place_of(lobby);
        t.page(
            "lobby", [&] { return &lobby.ui().node(); },
            [&] {
                page_restore::restore(lobby, at);
                return true;
            });
    } else {
        lobby_walk::Walk_Options o;
        o.menus = [&](int m) { return c.menu == kAllMenus || m == c.menu; };
        int visits = 0;
        o.visit = [&](const lobby_walk::Page& p) {
            if (visits++ % c.parts != c.part) return;
            page_restore::Place at = page_restore::place_of(lobby, &p);
            const bool popup = !at.popup.empty();
            eng::Node* popup_root = p.root;
            const int menu = p.menu;
            const auto root = [&, popup, popup_root, menu]() -> eng::Node* {
                if (popup) return popup_root;
                return GameScript_UI::instance != nullptr
                           ? lobby.ui().UI_1[static_cast<std::size_t>(menu)].get(lobby.world())
                           : nullptr;
            };
            t.page(p.path, root, [&, popup, popup_root] {
                // A popup's node is the old lobby's: a page of its own there.
                if (!page_restore::restore(lobby, at) && popup) return false;
                if (popup && !popup_root->active_in_hierarchy()) {
                    popup_root->set_active(true);
                    lobby.frames(2);
                }
                return true;
            });
        };
        lobby.walk(o);
    }
    std::cout << lobby_case_name(c) << ": " << t.summary() << "\n";
    if (c.level == walk_records::kLevel99 || c.menu < 0) {
        EXPECT_GT(t.taps, 0);
    }
    EXPECT_TRUE(t.silent.empty()) << t.silent.size() << " of " << t.taps << " taps answered nothing:\n"
                                  << listed(t.silent);
    EXPECT_TRUE(t.lost.empty()) << "pages not brought back after a tap:\n" << listed(t.lost);
}

std::vector<Lobby_Case> lobby_cases() {
    const int kLevel99 = walk_records::kLevel99;
    std::vector<Lobby_Case> out = {{"Level99", kLevel99, false, -1}, {"Level99Penniless", kLevel99, true, -1}};
    // Every menu at level 99, full and penniless, each in parts of about
    // equal cost (a battle's stage button builds the battle and then the
    // lobby again).
    const auto parts_of = [](int m) {
        switch (m) {
            case 0:
            case 3:
            case 7:
            case 8: return 2;
            case 4:
            case 6:
            case 9: return 3;
            case 5: return 2;
            default: return 1;
        }
    };
    // The battle menu's pages hold many stage buttons: each page's in four shares.
    const auto slices_of = [](int m) { return m == 5 ? 4 : 1; };
    // Short of everything, the menus whose buttons ask a price (the battle's
    // stages ask tickets, which the empty wallet keeps).
    const auto priced = [](int m) { return m == 0 || m == 3 || m == 4 || m == 8 || m == 11 || m == 13; };
    for (const auto& [name, penniless] : {std::pair{"Level99", false}, std::pair{"Level99Penniless", true}}) {
        for (int m = 0; m < GameScript_UI::kMenus; ++m) {
            if (penniless && !priced(m)) continue;
            const int parts = parts_of(m), slices = slices_of(m);
            for (int part = 0; part < parts; ++part)
                for (int slice = 0; slice < slices; ++slice)
                    out.push_back({name, kLevel99, penniless, m, part, parts, slice, slices});
        }
    }
    // A new player's lobby and menus, level by level (the menus in three parts).
    for (int level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30}) {
        const std::string name = "NewLevel" + std::to_string(level);
        out.push_back({name, level, false, -1});
        for (int part = 0; part < 3; ++part) out.push_back({name, level, false, kAllMenus, part, 3});
    }
    // At level 20 the books and the quests, whose goals lie between.
    for (int m : {6, 7}) out.push_back({"NewLevel20", 20, false, m});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, PressAnswers, ::testing::ValuesIn(lobby_cases()),
                         [](const ::testing::TestParamInfo<Lobby_Case>& info) { return lobby_case_name(info.param); });

// ---- the battle ----

// The battle's screens: the field in play; each mode's result after a clear
// and after a failure (something of each kind gathered, so "x2" has
// something to double), with a ticket left and with none (the modes that
// take tickets); a clear's result with its reward doubled; a full and an
// empty wallet.
enum class Result { Field, Clear, Failure, Doubled };

struct Battle_Case {
    std::string name;
    int mode;
    Result screen;
    bool empty_wallet = false;
    int tickets = 1;  // held at the result (-1: as the battle leaves them)
};

void PrintTo(const Battle_Case& c, std::ostream* os) { *os << c.name; }

bool open_screen(lobby_walk::LobbyWalk& lobby, const Battle_Case& c) {
    const battle_screens::Screen s = c.screen == Result::Field     ? battle_screens::Screen::Field
                                     : c.screen == Result::Failure ? battle_screens::Screen::Failure
                                                                   : battle_screens::Screen::Clear;
    if (!battle_screens::open(lobby, c.mode, s)) return false;
    // The field a while longer: its first zombies come in.
    if (c.screen == Result::Field) lobby.frames(5 * 60);
    if (c.screen == Result::Doubled && !battle_screens::double_reward(lobby)) return false;
    if (c.screen != Result::Field && c.tickets >= 0) battle_screens::set_tickets(lobby, c.mode, c.tickets);
    return battle_screens::ui_root(lobby) != nullptr;
}

class BattlePressAnswers : public ::testing::TestWithParam<Battle_Case> {};

TEST_P(BattlePressAnswers, EveryTapOnWhatIsDrawnPressableAnswers) {
    const Battle_Case& c = GetParam();
    lobby_walk::LobbyWalk lobby = walk_records::lobby_at(walk_records::kLevel99, c.empty_wallet);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(open_screen(lobby, c)) << "no battle screen\n" << lobby.report();
    Tapper t(lobby);
    t.scene_mark = [] {
        return GameScript_UI_Hunting::instance != nullptr ? GameScript_UI_Hunting::instance->node().id() : 0;
    };
    t.page(
        c.name, [&] { return battle_screens::ui_root(lobby); }, [&] { return open_screen(lobby, c); });
    std::cout << c.name << ": " << t.summary() << "\n";
    EXPECT_GT(t.taps, 0);
    EXPECT_TRUE(t.silent.empty()) << t.silent.size() << " of " << t.taps << " taps answered nothing:\n"
                                  << listed(t.silent);
    EXPECT_TRUE(t.lost.empty()) << "screens not brought back after a tap:\n" << listed(t.lost);
}

std::vector<Battle_Case> battle_cases() {
    std::vector<Battle_Case> out = {{"Field", 0, Result::Field},
                                    {"FieldPenniless", 0, Result::Field, true},
                                    {"Doubled", 0, Result::Doubled, false, -1}};
    for (int mode = 0; mode < battle::kModes; ++mode) {
        for (const auto& [what, screen] : {std::pair{"Clear", Result::Clear}, std::pair{"Failure", Result::Failure}}) {
            const std::string name = "Mode" + std::to_string(mode) + "_" + what;
            out.push_back({name, mode, screen, false, 1});
            if (mode == 0) out.push_back({name + "Penniless", mode, screen, true, 1});
            // The modes with tickets (the adventure's never run out).
            if (mode < 4) out.push_back({name + "NoTicket", mode, screen, false, 0});
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlePressAnswers, ::testing::ValuesIn(battle_cases()),
                         [](const ::testing::TestParamInfo<Battle_Case>& info) { return info.param.name; });

}  // namespace
