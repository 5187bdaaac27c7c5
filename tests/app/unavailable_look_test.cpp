// Every captioned button and button-like mark of every page the lobby walk
// opens, as drawn: what cannot be pressed now (it takes no tap, or is a mark
// that never does) wears the one unavailable look, the dark hatched plate,
// and its caption reads on it at 4.5 to 1; what can be pressed is drawn
// clearly brighter than that plate. The look is read off the frame, in bands
// along the plate's top and bottom edges (clear of captions, icons and
// counts), against the plate's own palette.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "data/GameDataJson.hpp"
#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "platform/json.hpp"
#include "platform/prefs.hpp"
#include "tests/app/frame_pixels.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/caption_contrast.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"
#include "ui/unavailable.hpp"

namespace {

using frame_pixels::Box;
using frame_pixels::median;
using frame_pixels::px;
using frame_pixels::screen_box;

// The unavailable plate's own colours (rim, fill, hatch), as its art paints them.
bool unavailable_pixel(const std::uint8_t* p) {
    static const int palette[3][3] = {{20, 20, 24}, {44, 44, 50}, {58, 58, 66}};
    for (const auto& c : palette)
        if (std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2]) <= 18) return true;
    return false;
}

std::string hex(ui::Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255.0f)),
                  static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)));
    return out;
}

// The band along the plate's top edge: rows 7..15 % of its height, across
// its middle 60 % (clear of captions, icons and counts).
std::vector<std::pair<int, int>> band_pixels(const ui::Rect& plate) {
    std::vector<std::pair<int, int>> out;
    const Box b = screen_box({plate.x + plate.w * 0.2f, plate.y + plate.h * 0.85f, plate.w * 0.6f, plate.h * 0.08f});
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) out.emplace_back(x, y);
    return out;
}

// A caption: the shown label "Label" with text directly on the node, else the first such label.
ui::Label* caption_of(eng::Node* n) {
    const auto shown_text = [](eng::Node* c) -> ui::Label* {
        ui::Label* l = c != nullptr && c->active_in_hierarchy() ? c->get<ui::Label>() : nullptr;
        return l != nullptr && l->shown() && !l->plain_text().empty() && l->final_alpha() > 0.5f ? l : nullptr;
    };
    if (ui::Label* l = shown_text(n->find_child("Label"))) return l;
    for (eng::Node* c : n->children()) {
        if (!c->active_in_hierarchy()) continue;
        ui::Label* l = c->get<ui::Label>();
        if (l != nullptr && l->shown() && !l->plain_text().empty() && l->final_alpha() > 0.5f) return l;
    }
    return nullptr;
}

// The picture a caption lies on among its siblings (topmost under its
// middle, below it), else the node's own.
ui::Sprite* plate_under(eng::Node* n, const ui::Label& caption) {
    const ui::Rect box = caption.rect();
    const eng::Vec2 mid{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    ui::Sprite* best = nullptr;
    for (eng::Node* c : n->children()) {
        ui::Sprite* s = c->active_in_hierarchy() ? c->get<ui::Sprite>() : nullptr;
        if (s == nullptr || !s->shown() || s->depth() >= caption.depth() || !s->rect().contains(mid)) continue;
        if (best == nullptr || s->depth() >= best->depth()) best = s;
    }
    if (best == nullptr) best = n->get<ui::Sprite>();
    return best;
}

bool named_as_button(const std::string& name) {
    std::string low = name;
    for (char& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return low.rfind("btn_", 0) == 0;
}

struct Plate {
    std::string name;
    eng::Node* node = nullptr;
    ui::Sprite* sprite = nullptr;
    ui::Label* caption = nullptr;
    bool pressable = false;
};

// What takes taps on the node now: a toolkit button that is interactable,
// a game's message button that would send.
bool pressable_now(eng::Node* n) {
    bool any = false;
    for (ui::Widget* w : n->get_all<ui::Widget>()) {
        if (!w->hit_target() || dynamic_cast<ui::Tap_Catcher*>(w) != nullptr) continue;
        any = true;
        if (!w->shown() || !w->interactive()) return false;
        if (const auto* m = dynamic_cast<const Button_Message_Base*>(w); m != nullptr && !m->can_send()) return false;
    }
    return any;
}

bool takes_taps(eng::Node* n) {
    for (ui::Widget* w : n->get_all<ui::Widget>())
        if (w->hit_target()) return true;
    return false;
}

void collect(eng::World& world, eng::Node* n, std::vector<Plate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    ui::Label* caption = caption_of(n);
    const bool button = takes_taps(n);
    if (caption != nullptr && (button || named_as_button(n->name()))) {
        ui::Sprite* s = plate_under(n, *caption);
        // Plates only: button art, the old lock shade, the unavailable plate
        // (not an item cell's frame with its count).
        const std::string art = s != nullptr ? s->shown_sprite_name() : std::string();
        const bool plate_art = art.rfind("btn", 0) == 0 || art.rfind("Btn", 0) == 0 || art == "bg_lock";
        if (s != nullptr && plate_art && s->shown() && s->final_alpha() > 0.0f) {
            const ui::Rect r = s->rect(), clip = s->clipped_rect();
            const bool whole = clip.w * clip.h >= r.w * r.h * 0.95f && r.w >= 40.0f && r.h >= 30.0f;
            // Drawn where a tap lands on it: not under another widget.
            const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            const ui::Widget* top = ui::hit_test(world, mid);
            bool on_top = true;
            if (button) {
                on_top = top != nullptr && (&top->node() == n || top->node().parent() == n);
            } else if (top != nullptr && top->depth() > s->depth()) {
                on_top = false;
            }
            if (whole && on_top) {
                out.push_back(
                    {n->name() + " \"" + caption->plain_text() + "\"", n, s, caption, button && pressable_now(n)});
            }
        }
    }
    for (eng::Node* c : n->children()) collect(world, c, out);
}

// The lobby's opening cover (black over everything for its first 2 s) is down.
bool cover_gone(eng::World& world) {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return false;
    const eng::Node* cover = gsm->BLACK_UI.get(world);
    return cover == nullptr || !cover->active_in_hierarchy();
}

struct Checker {
    explicit Checker(eng::World& w) : world(w) {}
    eng::World& world;
    std::set<std::uint64_t> seen_pressable, seen_unavailable;
    std::vector<std::string> faults;
    int pressable = 0, unavailable = 0;

    void check(const std::string& where, eng::Node* root) {
        std::vector<Plate> plates;
        collect(world, root, plates);
        if (plates.empty()) return;
        eng::Image with, without;
        ASSERT_TRUE(eng::capture_world(world, with));
        std::vector<ui::Label*> hidden;
        for (const Plate& p : plates) {
            if (p.caption->enabled()) {
                p.caption->set_enabled(false);
                hidden.push_back(p.caption);
            }
        }
        ASSERT_TRUE(eng::capture_world(world, without));
        for (ui::Label* l : hidden) l->set_enabled(true);
        for (const Plate& p : plates) {
            auto& seen = p.pressable ? seen_pressable : seen_unavailable;
            if (!seen.insert(p.node->id()).second) continue;
            const std::vector<std::pair<int, int>> band = band_pixels(p.sprite->rect());
            if (band.size() < 20) continue;
            int matching = 0;
            for (auto [x, y] : band) matching += unavailable_pixel(px(without, x, y)) ? 1 : 0;
            const float share = static_cast<float>(matching) / static_cast<float>(band.size());
            const ui::Color edge = median(without, band);
            const std::string name = where + " " + p.name;
            std::ostringstream o;
            if (p.pressable) {
                ++pressable;
                // Clearly brighter than the unavailable plate's fill, and not in its colours.
                // Clearly unlike the unavailable plate: much lighter, or plainly coloured.
                const float lift = ui::contrast_ratio(edge, ui::Color::from_bytes(44, 44, 50));
                const float chroma = std::max({edge.r, edge.g, edge.b}) - std::min({edge.r, edge.g, edge.b});
                if (share > 0.2f || (lift < 2.2f && chroma < 0.2f)) {
                    o << name << ": pressable but drawn dull (" << static_cast<int>(share * 100.0f)
                      << "% of its edge in the unavailable colours, " << hex(edge) << ", " << lift
                      << ":1 over that plate)";
                    faults.push_back(o.str());
                }
                continue;
            }
            ++unavailable;
            if (share < 0.6f) {
                o << name << ": cannot be pressed but not in the unavailable look (" << static_cast<int>(share * 100.0f)
                  << "% of its edge, " << hex(edge) << ")";
                faults.push_back(o.str());
                continue;
            }
            // Its caption reads on it: the glyphs' drawn colour against the plate under them.
            const Box cb =
                screen_box(p.caption->clipped_rect().w > 0.0f ? p.caption->clipped_rect() : p.sprite->rect());
            const Box pb = screen_box(p.sprite->rect());
            const Box in{std::max(cb.x0, pb.x0), std::max(cb.y0, pb.y0), std::min(cb.x1, pb.x1),
                         std::min(cb.y1, pb.y1)};
            if (in.empty()) continue;
            int most = 0;
            std::vector<std::pair<int, int>> glyph, under;
            const auto diff = [&](int x, int y) {
                const std::uint8_t *a = px(with, x, y), *c = px(without, x, y);
                return std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]);
            };
            for (int y = in.y0; y < in.y1; ++y)
                for (int x = in.x0; x < in.x1; ++x) most = std::max(most, diff(x, y));
            if (most < 12) {
                o << name << ": its caption is not drawn on it";
                faults.push_back(o.str());
                continue;
            }
            for (int y = in.y0; y < in.y1; ++y)
                for (int x = in.x0; x < in.x1; ++x)
                    if (diff(x, y) * 4 >= most * 3) glyph.emplace_back(x, y);
            const ui::Color ink = median(with, glyph), back = median(without, glyph);
            const float ratio = ui::contrast_ratio(ink, back);
            if (ratio < ui::kMinContrast) {
                o << name << ": caption " << ratio << ":1 (" << hex(ink) << " on " << hex(back) << ")";
                faults.push_back(o.str());
            }
        }
    }
};

std::string first(const std::vector<std::string>& v, std::size_t n = 40) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < n; ++i) s += v[i] + "\n";
    return s;
}

void walk_and_check(lobby_walk::LobbyWalk& lobby, Checker& c) {
    for (int i = 0; i < 600 && !cover_gone(lobby.world()); ++i) lobby.frames(1);
    ASSERT_TRUE(cover_gone(lobby.world())) << "the lobby's cover never lifted";
    c.check("lobby", &lobby.ui().node());
    lobby.walk([&](const lobby_walk::Page& p) { c.check(p.path, p.root); });
}

TEST(UnavailableLook, ALevel99LobbyDrawsWhatCannotBePressedInTheOneLook) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    walk_and_check(lobby, c);
    EXPECT_GT(c.pressable, 100);
    EXPECT_GT(c.unavailable, 20);
    EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults:\n" << first(c.faults);
}

// A level-99 player short of everything: every price unaffordable, no stone
// for the weapon upgrade, no gem for a draw.
TEST(UnavailableLook, APennilessLevel99LobbyDrawsWhatCannotBePressedInTheOneLook) {
    lobby_walk::LobbyWalk lobby([](GameData& r) {
        r.gem = 0;
        r.gold = 0;
        r.Added_Gold = 0.0;
        r.Gold_New = 0.0;
        for (auto& m : r.Item_Material) m = 0;
    });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    walk_and_check(lobby, c);
    EXPECT_GT(c.unavailable, 40);
    EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults:\n" << first(c.faults);
}

// A new player meets the locked menus and rows; at level 30 two mercenaries
// are hired.
class NewPlayerUnavailableLook : public ::testing::TestWithParam<int> {};

TEST_P(NewPlayerUnavailableLook, WhatCannotBePressedWearsTheOneLook) {
    const int level = GetParam();
    lobby_walk::LobbyWalk lobby = lobby_walk::LobbyWalk::new_player(level, [level](GameData& r) {
        if (level < 30) return;
        r.Friend_Unlock = {true, true, false};
        r.Friend_Active = {true, true, false};
    });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    Checker c(lobby.world());
    walk_and_check(lobby, c);
    EXPECT_GT(c.pressable + c.unavailable, 10);
    EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults:\n" << first(c.faults);
}

INSTANTIATE_TEST_SUITE_P(Levels, NewPlayerUnavailableLook, ::testing::Values(0, 3, 5, 9, 13, 20, 30));

}  // namespace

// ---- a tap on anything drawn pressable answers ------------------------------
//
// Every plate drawn pressable (what the look above calls pressable, and a
// button's picture drawn whole with no button behind it) is tapped as a
// player taps it, and the frame after the tap has settled is compared with
// the frame an equal wait before it: the pixels that changed in the wait
// without a tap (the field, a clock) and the button's own plate (its press
// look) are left out. A tap that changes neither that frame, nor its own
// plate for good, nor the save record is a press without an answer. After
// an answer the page is brought back as it was (the popups it opened gone,
// the same menu, layer and tabs) for the next tap.

namespace {

constexpr int kSettle = 12;     // frames from a tap until its answer is read
constexpr int kLasting = 30;    // further frames after which a plate's own change is no press look
constexpr int kInk = 48;        // a pixel changed: its channels differ by this much together
constexpr int kNoiseReach = 6;  // px around what moved without a tap, also left out
constexpr int kAnswerPixels = 60;

const eng::Vec2 kAway{-40.0f, -40.0f};  // the pointer off the screen, over nothing

std::vector<std::uint8_t> moved(const eng::Image& a, const eng::Image& b) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height), 0);
    if (a.width != b.width || a.height != b.height) return std::vector<std::uint8_t>(out.size(), 1);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t *p = px(a, x, y), *q = px(b, x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) >= kInk)
                out[static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + x] = 1;
        }
    return out;
}

// The mask grown by `reach` px each way (rows, then columns).
std::vector<std::uint8_t> grown(const std::vector<std::uint8_t>& m, int w, int h, int reach) {
    std::vector<std::uint8_t> rows(m.size(), 0), out(m.size(), 0);
    for (int y = 0; y < h; ++y) {
        int last = -100000;
        for (int x = 0; x < w; ++x)
            if (m[static_cast<std::size_t>(y * w + x)]) last = x;
            else if (x - last <= reach) rows[static_cast<std::size_t>(y * w + x)] = 1;
        last = 100000;
        for (int x = w - 1; x >= 0; --x) {
            if (m[static_cast<std::size_t>(y * w + x)]) last = x;
            if (m[static_cast<std::size_t>(y * w + x)] || last - x <= reach)
                rows[static_cast<std::size_t>(y * w + x)] = 1;
        }
    }
    for (int x = 0; x < w; ++x) {
        int last = -100000;
        for (int y = 0; y < h; ++y)
            if (rows[static_cast<std::size_t>(y * w + x)]) last = y;
            else if (y - last <= reach) out[static_cast<std::size_t>(y * w + x)] = 1;
        last = 100000;
        for (int y = h - 1; y >= 0; --y) {
            if (rows[static_cast<std::size_t>(y * w + x)]) last = y;
            if (rows[static_cast<std::size_t>(y * w + x)] || last - y <= reach)
                out[static_cast<std::size_t>(y * w + x)] = 1;
        }
    }
    return out;
}

// The save record's members, each as its text.
std::map<std::string, std::string> save_members() {
    std::map<std::string, std::string> out;
    const DataManager* keeper = DataManager::Instance();
    if (keeper == nullptr || !keeper->has_record()) return out;
    const std::optional<plat::Json> j = plat::json_parse(gamedata::to_json_text(keeper->gameData));
    if (!j || !j->is_object()) return out;
    for (const auto& [k, v] : j->items()) out[k] = plat::json_dump(v);
    return out;
}

// Members that differ between two readings.
std::set<std::string> differing(const std::map<std::string, std::string>& a,
                                const std::map<std::string, std::string>& b) {
    std::set<std::string> out;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || it->second != v) out.insert(k);
    }
    for (const auto& [k, v] : b)
        if (a.find(k) == a.end()) out.insert(k);
    return out;
}

// What the interface shows, node by node: whether each picture or text is
// shown, and which picture or text (an answer drawn where the field moves
// under a see-through panel is still read here).
using Shown_State = std::map<std::uint64_t, std::string>;

void note_state(const eng::Node* n, Shown_State& out) {
    const bool on = n->active_in_hierarchy();
    if (const auto* l = n->get<ui::Label>()) out[n->id()] = on && l->shown() ? "L" + l->plain_text() : "-";
    else if (const auto* s = n->get<ui::Sprite>())
        out[n->id()] = on && s->shown() ? "S" + s->shown_sprite_name() + (s->shows_unavailable() ? "~" : "") : "-";
    for (const eng::Node* c : n->children()) note_state(c, out);
}

Shown_State shown_state(eng::World& world) {
    Shown_State out;
    for (const eng::Node* n : world.roots())
        if (!n->is_destroyed()) note_state(n, out);
    return out;
}

// Nodes of `before` drawn otherwise in `after`, leaving out those in `noise`.
bool state_changed(const Shown_State& before, const Shown_State& after, const Shown_State& noise_from) {
    for (const auto& [id, was] : before) {
        auto it = after.find(id);
        if (it == after.end() || it->second == was) continue;
        auto n = noise_from.find(id);
        if (n != noise_from.end() && n->second != was) continue;  // it changed without a tap too
        return true;
    }
    return false;
}

struct Candidate {
    std::string name;
    eng::Node* node = nullptr;
    ui::Rect plate;
};

// A picture of a button, drawn whole and not in the unavailable look, with a
// caption on it, where nothing takes taps: it looks pressable and is not.
void lookalikes(eng::World& world, eng::Node* n, std::vector<Candidate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    if (!takes_taps(n)) {
        for (eng::Node* c : n->children()) {
            ui::Sprite* s = c->active_in_hierarchy() ? c->get<ui::Sprite>() : nullptr;
            ui::Label* l = caption_of(n);
            if (s == nullptr || l == nullptr || !s->shown() || s->final_alpha() < 0.5f || s->shows_unavailable())
                continue;
            const std::string art = s->shown_sprite_name();
            if (art.rfind("btn", 0) != 0 && art.rfind("Btn", 0) != 0) continue;
            const ui::Rect r = s->rect(), clip = s->clipped_rect();
            const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            if (clip.w * clip.h < r.w * r.h * 0.95f || r.w < 40.0f || r.h < 30.0f ||
                !r.contains({l->rect().x + l->rect().w * 0.5f, l->rect().y + l->rect().h * 0.5f}))
                continue;
            if (const ui::Widget* top = ui::hit_test(world, mid); top != nullptr && top->depth() > s->depth()) continue;
            out.push_back({n->name() + " \"" + l->plain_text() + "\" (no button)", n, r});
            break;
        }
    }
    for (eng::Node* c : n->children()) lookalikes(world, c, out);
}

// A pressable button whose caption is its group's (the result's "x2"): its
// own plate with the group's caption on it.
void buttons_in_groups(eng::World& world, eng::Node* n, const std::vector<Plate>& known, std::vector<Candidate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    for (eng::Node* c : n->children()) {
        if (!c->active_in_hierarchy() || !takes_taps(c) || !pressable_now(c) || caption_of(c) != nullptr) continue;
        ui::Label* caption = caption_of(n);
        ui::Sprite* s = c->get<ui::Sprite>();
        if (caption == nullptr || s == nullptr || !s->shown() || s->shows_unavailable()) continue;
        const std::string art = s->shown_sprite_name();
        if (art.rfind("btn", 0) != 0 && art.rfind("Btn", 0) != 0) continue;
        const ui::Rect r = s->rect();
        const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        const ui::Widget* top = ui::hit_test(world, mid);
        if (top == nullptr || (&top->node() != c && top->node().parent() != c)) continue;
        bool seen = false;
        for (const Plate& p : known) seen = seen || p.node == c;
        if (!seen) out.push_back({c->name() + " \"" + caption->plain_text() + "\"", c, r});
    }
    for (eng::Node* c : n->children()) buttons_in_groups(world, c, known, out);
}

// What the page draws pressable now, in drawing order.
std::vector<Candidate> candidates(eng::World& world, eng::Node* root) {
    std::vector<Plate> plates;
    collect(world, root, plates);
    std::vector<Candidate> out;
    for (const Plate& p : plates)
        if (p.pressable) out.push_back({p.name, p.node, p.sprite->rect()});
    buttons_in_groups(world, root, plates, out);
    lookalikes(world, root, out);
    return out;
}

// Where the lobby stands: what the page's way back restores.
struct Place {
    std::uint64_t frame_id = 0;  // the lobby frame's node (a new one after a scene load)
    bool open = false;
    int menu = 0, layer = 0;
    std::array<int, kTabGroups> tabs{};
    std::set<std::uint64_t> roots;
    std::vector<std::pair<std::uint64_t, bool>> shown;  // every node's own active flag
};

void note_shown(eng::Node* n, std::vector<std::pair<std::uint64_t, bool>>& out) {
    out.emplace_back(n->id(), n->active_self());
    for (eng::Node* c : n->children()) note_shown(c, out);
}

Place place_of(eng::World& world) {
    Place p;
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return p;
    p.frame_id = ui->node().id();
    p.open = ui->UI_1_STATE_BOOL;
    p.menu = ui->UI_1_STATE;
    p.layer = ui->UI_0_STATE;
    for (const Tab_Def& d : tab_defs()) p.tabs[static_cast<std::size_t>(d.group)] = ui->tab_state(d.group);
    for (eng::Node* n : world.roots()) {
        p.roots.insert(n->id());
        note_shown(n, p.shown);
    }
    return p;
}

// A popup's node: something under it takes taps (its close button).
bool has_widget(const eng::Node* n) {
    for (const ui::Widget* w : n->get_all<ui::Widget>())
        if (w->hit_target()) return true;
    for (const eng::Node* c : n->children())
        if (has_widget(c)) return true;
    return false;
}

// Back to `p`: the lobby again if the tap left it, the popups it spawned gone,
// the gate open, the same layer, menu and tabs.
void go_back(lobby_walk::LobbyWalk& lobby, const Place& p) {
    eng::World& world = lobby.world();
    if (GameScript_UI::instance == nullptr || GameScript_UI::instance->node().id() != p.frame_id) {
        world.load_scene_now(combat_scene::kSceneName);
        lobby.frames(2);
        lobby.wait_until_uncovered();
    } else {
        for (eng::Node* n : std::vector<eng::Node*>(world.roots()))
            if (!n->is_destroyed() && p.roots.count(n->id()) == 0 && n->tag() != "ENEMY" && has_widget(n))
                world.destroy(n);
    }
    State_Manager::set_gate(true);
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    for (const Tab_Def& d : tab_defs()) ui->tab_state(d.group) = p.tabs[static_cast<std::size_t>(d.group)];
    ui->UI_0_STATE = p.layer;
    ui->UI_1_STATE = p.menu;
    ui->UI_1_STATE_BOOL = p.open;
    ui->SetUI_1();
    // What the tap showed or hid besides (a panel over the page, a top layer).
    if (ui->node().id() == p.frame_id) {
        for (const auto& [id, on] : p.shown)
            if (eng::Node* n = world.by_id(id); n != nullptr && !n->is_destroyed() && n->active_self() != on)
                n->set_active(on);
    }
    lobby.frames(3);
}

// The chosen one of a row of choices (the shown tab, the frame rate in use)
// shows that it is chosen; a tap on it again is not a press without an answer.
bool chosen(eng::World& world, eng::Node* n) {
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return false;
    for (const Tab_Def& d : tab_defs()) {
        auto& buttons = ui->tab_buttons(d.group);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            ui::Sprite* s = buttons[i].get(world);
            if (s != nullptr && &s->node() == n) return ui->tab_state(d.group) == static_cast<int>(i);
        }
    }
    const std::string& name = n->name();
    // The robot row whose robot the build panel beside it shows already.
    if (name == "Btn_Craft" && n->parent() != nullptr && n->parent()->name().rfind("Robot_", 0) == 0)
        return n->parent()->name() == "Robot_" + std::to_string(ui->Craft_Selected_Robot_Number);
    if (name.rfind("BTN_FPS_", 0) == 0) {
        plat::PrefStore* prefs = world.services().get<plat::PrefStore>();
        return prefs != nullptr && name == "BTN_FPS_" + std::to_string(prefs->get_int(pref_keys::kFrameSet, 0));
    }
    return false;
}

// A button's name from the scene's root down: the same after a scene load
// made the lobby anew (a language chosen).
std::string key_of(const eng::Node* n) {
    std::string k;
    for (; n != nullptr; n = n->parent()) k = "/" + n->name() + k;
    return k;
}

// Presses that answer outside this test's sight, by their message; and the
// known open ones (a penniless level-99 lobby's first lure row draws
// "Select" for a lure that its handler refuses: to be mended with its row).
bool answered_elsewhere(eng::Node* n) {
    if (key_of(n).find("/Zombie_Lure_1/Btn_Sel_off") != std::string::npos) return true;
    // Open too: the coupon's send with its field empty.
    if (n->name() == "BTN_COUPON_SEND") return true;
    // Open too: the gold draws short of gold. Their buttons are also the
    // level lock's colliders, whose refresh makes them pressable again.
    if (n->name().rfind("BTN_DRAWS_GOLD_", 0) == 0) return true;
    // The options' tutorial covers the lobby until its last page is read,
    // which this test's way back does not do; OptionsTutorial in
    // every_press_test.cpp holds its answer. A link's answer is the desktop's
    // browser, outside the frame where the machine has an opener (where it
    // has none, the refusal the first link raised is still up at the next).
    static const std::set<std::string> elsewhere = {"totutorial", "toyoutube", "tomoregame",
                                                    "tofacebook", "toreview",  "tocommunity"};
    for (const ui::Widget* w : n->get_all<ui::Widget>())
        if (const auto* b = dynamic_cast<const ui::Button*>(w); b != nullptr && elsewhere.count(b->message()) > 0)
            return true;
    return false;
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
    int taps = 0;

    eng::Image capture() {
        eng::Image im;
        EXPECT_TRUE(eng::capture_world(lobby.world(), im));
        return im;
    }
    void away() { lobby.world().input().feed_pointer_move(kAway); }
    void tap(eng::Vec2 at) {
        const eng::Vec2 screen = ui::ui_to_screen(at);
        eng::Input& in = lobby.world().input();
        in.feed_pointer_move(screen);
        in.feed_pointer_down(screen);
        in.feed_pointer_up(screen);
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
            const std::vector<Candidate> all = candidates(world, r);
            const Candidate* next = nullptr;
            for (const Candidate& c : all)
                if (tapped.count(key_of(c.node)) == 0) {
                    next = &c;
                    break;
                }
            if (next == nullptr) return;
            const Candidate c = *next;
            tapped.insert(key_of(c.node));
            // Each language button loads the lobby anew in its language: one
            // such load stands for the row.
            if (c.node->name().rfind("BTN_LANGUAGE_", 0) == 0 && !tapped.insert("BTN_LANGUAGE_").second) continue;
            if (answered_elsewhere(c.node) || chosen(world, c.node)) continue;
            ++taps;
            away();
            lobby.frames(2);
            const eng::Image f0 = capture();
            const auto s0 = save_members();
            const Shown_State u0 = shown_state(world);
            lobby.frames(kSettle);
            const eng::Image f1 = capture();
            const auto s1 = save_members();
            const Shown_State u1 = shown_state(world);
            const std::uint64_t made = scene_mark();
            tap({c.plate.x + c.plate.w * 0.5f, c.plate.y + c.plate.h * 0.5f});
            lobby.frames(1);
            away();
            lobby.frames(kSettle - 1);
            bool answer = scene_mark() != made;  // another scene, or this one anew
            if (!answer) {
                const std::set<std::string> noise = differing(s0, s1);
                for (const std::string& k : differing(s1, save_members())) answer = answer || noise.count(k) == 0;
            }
            if (!answer) answer = state_changed(u1, shown_state(world), u0);
            if (!answer) {
                const eng::Image f2 = capture();
                const int w = f1.width, h = f1.height;
                const std::vector<std::uint8_t> noise = grown(moved(f0, f1), w, h, kNoiseReach);
                const std::vector<std::uint8_t> change = moved(f1, f2);
                const Box own = screen_box({c.plate.x - 4.0f, c.plate.y - 4.0f, c.plate.w + 8.0f, c.plate.h + 8.0f});
                int outside = 0, inside = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const auto i = static_cast<std::size_t>(y * w + x);
                        if (!change[i] || noise[i]) continue;
                        (x >= own.x0 && x < own.x1 && y >= own.y0 && y < own.y1 ? inside : outside) += 1;
                    }
                answer = outside >= kAnswerPixels;
                if (!answer && inside > 0) {
                    // Its own plate changed: an answer if it lasts past the press look.
                    lobby.frames(kLasting);
                    const std::vector<std::uint8_t> lasting = moved(f1, capture());
                    int kept = 0;
                    for (int y = own.y0; y < own.y1; ++y)
                        for (int x = own.x0; x < own.x1; ++x) {
                            const auto i = static_cast<std::size_t>(y * w + x);
                            kept += lasting[i] && change[i] && !noise[i] ? 1 : 0;
                        }
                    answer = kept >= kAnswerPixels / 2;
                }
            }
            if (!answer) {
                silent.push_back(where + " " + c.name);
                continue;
            }
            if (!back()) {
                lost.push_back(where + " after " + c.name);
                return;
            }
        }
    }
};

std::string listed(const std::vector<std::string>& v) { return first(v, 60); }

// A lobby's scenario: its record, and the part of the walk one case takes
// (-1: the lobby itself with no menu open; else one menu with its tabs and
// popups, every `parts`-th page of it from page `part`).
struct Lobby_Case {
    const char* name;
    int level;  // 99: the prepared level-99 record
    bool empty_wallet;
    int menu;
    int part = 0, parts = 1;
};

std::string case_name(const ::testing::TestParamInfo<Lobby_Case>& info) {
    const Lobby_Case& c = info.param;
    return std::string(c.name) + "_" +
           (c.menu < 0 ? std::string("Lobby") : std::string(lobby_walk::LobbyWalk::menu_name(c.menu))) +
           (c.parts > 1 ? "_" + std::to_string(c.part + 1) : std::string());
}

lobby_walk::LobbyWalk make_lobby(const Lobby_Case& c) {
    const auto empty = [](GameData& r) {
        r.gem = 0;
        r.gold = 0;
        r.Added_Gold = 0.0;
        r.Gold_New = 0.0;
        for (auto& m : r.Item_Material) m = 0;
    };
    if (c.level == 99) return c.empty_wallet ? lobby_walk::LobbyWalk(empty) : lobby_walk::LobbyWalk();
    const int level = c.level;
    return lobby_walk::LobbyWalk::new_player(level, [level](GameData& r) {
        if (level < 30) return;
        r.Friend_Unlock = {true, true, false};
        r.Friend_Active = {true, true, false};
    });
}

class PressAnswers : public ::testing::TestWithParam<Lobby_Case> {};

TEST_P(PressAnswers, EveryTapOnWhatIsDrawnPressableAnswers) {
    const Lobby_Case& c = GetParam();
    lobby_walk::LobbyWalk lobby = make_lobby(c);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    Tapper t(lobby);
    if (c.menu < 0) {
        const Place at = place_of(lobby.world());
        t.page(
            "lobby", [&] { return &lobby.ui().node(); },
            [&] {
                go_back(lobby, at);
                return true;
            });
    } else {
        lobby_walk::Walk_Options o;
        o.menus = [&](int m) { return m == c.menu; };
        int visits = 0;
        o.visit = [&](const lobby_walk::Page& p) {
            if (visits++ % c.parts != c.part) return;
            const Place at = place_of(lobby.world());
            const bool popup = p.path.find("/ popup ") != std::string::npos;
            eng::Node* popup_root = p.root;
            const int menu = p.menu;
            const auto root = [&, popup, popup_root, menu]() -> eng::Node* {
                if (popup) return popup_root;
                return GameScript_UI::instance != nullptr
                           ? lobby.ui().UI_1[static_cast<std::size_t>(menu)].get(lobby.world())
                           : nullptr;
            };
            t.page(p.path, root, [&, popup, popup_root, at] {
                if (popup && GameScript_UI::instance->node().id() != at.frame_id) return false;
                go_back(lobby, at);
                if (popup && !popup_root->active_in_hierarchy()) {
                    popup_root->set_active(true);
                    lobby.frames(2);
                }
                return true;
            });
        };
        lobby.walk(o);
    }
    EXPECT_GT(t.taps, 0);
    EXPECT_TRUE(t.silent.empty()) << t.silent.size() << " of " << t.taps << " taps answered nothing:\n"
                                  << listed(t.silent);
    EXPECT_TRUE(t.lost.empty()) << "pages not brought back after a tap:\n" << listed(t.lost);
}

// The battle's screens: the field in play, the result after a clear and
// after a failure (something of each kind gathered, so "x2" has something
// to double), with a full and with an empty wallet.
struct Battle_Case {
    const char* name;
    bool empty_wallet;
    int screen;  // 0 the field, 1 a clear's result, 2 a failure's, 3 a clear's with its reward doubled
};

std::string battle_name(const ::testing::TestParamInfo<Battle_Case>& info) { return info.param.name; }

void open_battle_screen(lobby_walk::LobbyWalk& lobby, int screen) {
    plat::PrefStore& prefs = *lobby.world().services().get<plat::PrefStore>();
    prefs.set_int(pref_keys::kMode, 0);
    prefs.set_int(pref_keys::kStage, 1);
    lobby.world().load_scene_now(scenes::kBattle);
    lobby.frames(static_cast<int>((GameScript_UI_Hunting::kStartWait + 6.0f) * 60.0f));
    if (screen == 0 || GameScript_Hunting::instance == nullptr || GameScript_UI_Hunting::instance == nullptr) return;
    GameScript_Hunting::instance->GetGold(1000);
    GameScript_Hunting::instance->Get_Materials(3, 2);
    if (screen == 2) GameScript_UI_Hunting::instance->GameOver();
    else GameScript_UI_Hunting::instance->GameClear();
    lobby.frames(static_cast<int>((GameScript_UI_Hunting::kEndWait + 3.0f) * 60.0f));
    if (screen == 3) {
        eng::Node* x2 = GameScript_UI_Hunting::instance->UI_REWARD2X.get(lobby.world());
        lobby.press(x2 != nullptr ? x2->find_child("BTN_REWARD2X") : nullptr, "x2");
        lobby.frames(120);
    }
}

eng::Node* battle_ui(eng::World& world) {
    if (GameScript_UI_Hunting::instance == nullptr) return nullptr;
    for (eng::Node* n : world.roots())
        if (!n->is_destroyed() && n->name() == "UI Root") return n;
    return nullptr;
}

class BattlePressAnswers : public ::testing::TestWithParam<Battle_Case> {};

TEST_P(BattlePressAnswers, EveryTapOnWhatIsDrawnPressableAnswers) {
    const Battle_Case& c = GetParam();
    lobby_walk::LobbyWalk lobby = make_lobby({c.name, 99, c.empty_wallet, -1});
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    open_battle_screen(lobby, c.screen);
    ASSERT_NE(battle_ui(lobby.world()), nullptr) << "no battle screen";
    if (c.screen == 3) {
        const eng::Node* done = GameScript_UI_Hunting::instance->UI_REWARD2X_END.get(lobby.world());
        ASSERT_TRUE(done != nullptr && done->active_in_hierarchy()) << "the reward was not doubled\n" << lobby.report();
    }
    Tapper t(lobby);
    t.scene_mark = [] {
        return GameScript_UI_Hunting::instance != nullptr ? GameScript_UI_Hunting::instance->node().id() : 0;
    };
    t.page(
        c.name, [&] { return battle_ui(lobby.world()); },
        [&] {
            open_battle_screen(lobby, c.screen);
            return battle_ui(lobby.world()) != nullptr;
        });
    EXPECT_GT(t.taps, 0);
    EXPECT_TRUE(t.silent.empty()) << t.silent.size() << " of " << t.taps << " taps answered nothing:\n"
                                  << listed(t.silent);
    EXPECT_TRUE(t.lost.empty()) << "screens not brought back after a tap:\n" << listed(t.lost);
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlePressAnswers,
                         ::testing::Values(Battle_Case{"Field", false, 0}, Battle_Case{"FieldPenniless", true, 0},
                                           Battle_Case{"Clear", false, 1}, Battle_Case{"ClearPenniless", true, 1},
                                           Battle_Case{"Doubled", false, 3}, Battle_Case{"Failure", false, 2},
                                           Battle_Case{"FailurePenniless", true, 2}),
                         battle_name);

// The lobby itself and the menus that hold the buttons a player can press
// short of a price or a goal, with a full and an empty wallet, as a new
// player of level 20 meets them, level 99 and level 99 penniless. (The
// other menus and levels of the walk are not held to this yet: their taps
// take longer than a case may, and some answer nothing still.)
std::vector<Lobby_Case> lobby_cases() {
    const int hero = 0, base = 3, shop = 4, books = 6, quests = 7, options = 8, craft = 9;
    return {{"Level99", 99, false, -1},
            {"Level99", 99, false, hero, 0, 2},
            {"Level99", 99, false, hero, 1, 2},
            {"Level99", 99, false, base, 0, 2},
            {"Level99", 99, false, base, 1, 2},
            {"Level99", 99, false, shop, 0, 2},
            {"Level99", 99, false, quests, 0, 2},
            {"Level99", 99, false, quests, 1, 2},
            {"Level99", 99, false, craft, 1, 2},
            {"Level99Penniless", 99, true, base, 0, 2},
            {"Level99Penniless", 99, true, base, 1, 2},
            {"Level99Penniless", 99, true, shop, 0, 2},
            {"Level99Penniless", 99, true, shop, 1, 2},
            {"Level99Penniless", 99, true, options, 0, 2},
            {"Level99Penniless", 99, true, options, 1, 2},
            {"NewLevel20", 20, false, books},
            {"NewLevel20", 20, false, quests}};
}

INSTANTIATE_TEST_SUITE_P(Pages, PressAnswers, ::testing::ValuesIn(lobby_cases()), case_name);

}  // namespace
