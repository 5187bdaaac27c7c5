// What once lay over what in the lobby. No shown button lies under another
// shown widget: on the battlefield (the side shortcuts, the skill buttons
// beside the guide quest, the gift and event buttons, the bottom bar) and on
// every page the lobby walk opens, a tap anywhere on a button's plate reaches
// that button, and no widget that takes taps is drawn over a caption. The
// reload bar lies over the hero's head. Two hired mercenaries stand apart,
// beside the hero and under no drawn widget (the "Status" caption); in the
// lobby and in every battle mode, with one mercenary and with two, no pixel
// the hero (with its drone) or a mercenary may draw, in any skin and with any
// gun, is one another of them may draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/Cam_Manager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/art_atlas.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/render_software.hpp"
#include "engine/render_types.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "platform/prefs.hpp"
#include "tests/lobby/drawn_boxes.hpp"
#include "tests/support/figures.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;

bool is_below(const eng::Node* n, const eng::Node* root) {
    for (; n != nullptr; n = n->parent())
        if (n == root) return true;
    return false;
}

// The widget of a node that takes taps, or nullptr.
ui::Widget* tap_widget(eng::Node* n) {
    for (ui::Widget* w : n->get_all<ui::Widget>())
        if (w->hit_target()) return w;
    return nullptr;
}

// A shown button: a button whose plate is drawn (not a panel's backdrop that
// only keeps taps from what lies under it, nor the battlefield's touch field).
bool shown_button(eng::Node* n, ui::Widget*& button) {
    button = tap_widget(n);
    if (button == nullptr || n->get<ui::Button>() == nullptr || !button->shown() || !button->interactive())
        return false;
    const auto* plate = n->get<ui::Sprite>();
    return plate != nullptr && plate->draw_visible() && !button->clipped_rect().empty();
}

void collect(eng::Node* n, std::vector<eng::Node*>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    out.push_back(n);
    for (eng::Node* c : n->children()) collect(c, out);
}

std::string name_of(const ui::Widget* w) {
    if (w == nullptr) return "nothing";
    std::string path = w->node().name();
    if (const eng::Node* p = w->node().parent()) path = p->name() + "/" + path;
    return path;
}

// What is covered under each root, one a line ("" when nothing is).
std::string covered(eng::World& world, const std::vector<eng::Node*>& roots) {
    std::vector<eng::Node*> nodes;
    for (eng::Node* r : roots) collect(r, nodes);
    std::set<std::string> out;
    for (eng::Node* n : nodes) {
        ui::Widget* b = nullptr;
        if (shown_button(n, b)) {
            // A grid over the plate, inside its edges (neighbours may touch).
            const ui::Rect r = b->clipped_rect();
            for (float fx : {0.2f, 0.5f, 0.8f}) {
                for (float fy : {0.2f, 0.5f, 0.8f}) {
                    ui::Widget* top = ui::hit_test(world, {r.x + r.w * fx, r.y + r.h * fy});
                    if (top == b || (top != nullptr && is_below(&top->node(), n))) continue;
                    out.insert("button " + name_of(b) + " lies under " + name_of(top));
                }
            }
        }
        const auto* label = n->get<ui::Label>();
        if (label == nullptr || !label->draw_visible() || label->plain_text().empty()) continue;
        // The caption's line, across the width of its text.
        const ui::Rect box = label->rect();
        const eng::Vec2 size = label->text_size();
        const eng::Vec2 centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
        for (float f : {-0.45f, 0.0f, 0.45f}) {
            const eng::Vec2 at{centre.x + size.x * f, centre.y};
            if (!label->inside_clip(at)) continue;  // scrolled out of its list's view
            ui::Widget* top = ui::hit_test(world, at);
            if (top == nullptr || is_below(n, &top->node()) || !ui::above(*top, *label)) continue;
            out.insert("caption \"" + label->plain_text() + "\" of " + name_of(label) + " lies under " + name_of(top));
        }
    }
    std::string lines;
    for (const std::string& l : out) lines += l + "\n";
    return lines;
}

// A new player at level 7 with the first skill learned.
LobbyWalk skilled_player() {
    return LobbyWalk::new_player(7, [](GameData& r) { r.Skill_Unlock[0] = true; });
}

// The battlefield as the lobby shows it: what the case is about must be on
// screen, and nothing covered.
void expect_battlefield_clear(LobbyWalk& lobby, int skills) {
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(60);
    eng::Node* frame = lobby.frame_node("UI_0_NORMAL");
    ASSERT_NE(frame, nullptr);
    eng::Node* quest = lobby_walk::find_below(frame, "UI_INVENS_OPEN");
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(quest->active_in_hierarchy()) << "the guide quest is not shown";
    for (int i = 1; i <= skills; ++i) {
        eng::Node* skill = lobby_walk::find_below(frame, "Skill_" + std::to_string(i));
        ASSERT_NE(skill, nullptr);
        ASSERT_TRUE(skill->active_in_hierarchy()) << "the learned skill " << i << "'s button is not shown";
    }
    eng::Node* side = lobby_walk::find_below(frame, "Lobby_Shortcuts");
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->active_in_hierarchy());
    EXPECT_EQ(covered(lobby.world(), {frame}), "");
}

TEST(LobbyOverlaps, TheBattlefieldsButtonsLieClearOfTheGuideQuest) {
    LobbyWalk lobby = skilled_player();
    expect_battlefield_clear(lobby, 1);
}

TEST(LobbyOverlaps, AllFourSkillsLieClearOfTheGuideQuestAndTheMagazine) {
    LobbyWalk lobby = LobbyWalk::new_player(30, [](GameData& r) { r.Skill_Unlock = {true, true, true, true}; });
    expect_battlefield_clear(lobby, 4);
}

// The reload bar, placed where the hero stands, lies over its head, not
// across its face.
TEST(LobbyOverlaps, TheReloadBarLiesOverTheHerosHead) {
    LobbyWalk lobby = LobbyWalk::new_player(7);
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(200);  // the bar is placed 1 s and 3 s in
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance;
    ASSERT_NE(hero, nullptr);
    hero->toreload();
    lobby.frames(3);
    const ui::ProgressBar* bar = hero->BAR_RELOAD.get(lobby.world());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->shown());
    eng::Node* head = lobby_walk::find_below(&hero->node(), "Head");
    ASSERT_NE(head, nullptr);
    const eng::Sprite* face = nullptr;
    for (eng::Node* c : head->children())
        if (c->active_self() && face == nullptr) face = c->get<eng::Sprite>();
    ASSERT_NE(face, nullptr);
    const eng::Vec2 at = face->node().position();
    const auto top = Cam_Manager::to_ui(lobby.world(), at.x, at.y + face->size().y * 0.5f, 0.0f);
    const ui::Rect r = bar->rect();
    EXPECT_GE(r.y, top[1]) << "the bar's bottom edge lies below the top of the head";
    EXPECT_LT(r.y, top[1] + 40.0f) << "the bar floats far over the head";
    EXPECT_NEAR(r.x + r.w * 0.5f, top[0], 40.0f);
}

// The drawn widgets of the world whose drawn part meets r (screen space),
// named; "" when none does.
std::string drawn_widgets_over(eng::World& world, const eng::Rect& r) {
    std::vector<eng::Node*> nodes;
    for (eng::Node* root : world.roots()) collect(root, nodes);
    std::string over;
    for (eng::Node* n : nodes) {
        for (const ui::Widget* w : n->get_all<ui::Widget>()) {
            const auto* d = dynamic_cast<const eng::Drawable*>(w);
            if (d == nullptr || !w->shown() || !d->draw_visible()) continue;
            const auto* l = dynamic_cast<const ui::Label*>(w);
            if (l != nullptr && l->plain_text().empty()) continue;
            const ui::Rect part = l != nullptr ? drawn_boxes::drawn_box(*l) : w->clipped_rect();
            if (part.w <= 0.0f || part.h <= 0.0f) continue;
            if (figures::meet(ui::Widget::to_screen(part), r)) over += " " + name_of(w);
        }
    }
    return over;
}

// From level 19 two mercenaries fight beside the hero: each stands whole
// under no drawn widget, the two apart, neither in the hero nor the front one
// drawn over it, and the reload bar over the hero meets neither.
TEST(LobbyOverlaps, TwoMercenariesStandApartBesideTheHeroUnderNoWidget) {
    LobbyWalk lobby = LobbyWalk::new_player(30, [](GameData& r) {
        r.Friend_Unlock = {true, true, false};
        r.Friend_Active = {true, true, false};
    });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(200);
    GameScript_GSM* gsm = GameScript_GSM::instance;
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance;
    ASSERT_NE(gsm, nullptr);
    ASSERT_NE(hero, nullptr);
    const std::vector<figures::Part> h = figures::parts_of(&hero->node());
    const std::vector<std::string> person{"Head", "Body"};
    std::vector<std::vector<figures::Part>> m;
    for (const NodeRef* f : {&gsm->Friend_1_Ob, &gsm->Friend_2_Ob}) {
        eng::Node* n = f->get(lobby.world());
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->active_in_hierarchy()) << n->name() << " is hired but not on the field";
        m.push_back(figures::parts_of(n));
        ASSERT_FALSE(m.back().empty());
        const eng::Rect all = figures::box_of(m.back());
        EXPECT_EQ(drawn_widgets_over(lobby.world(), all), "") << n->name() << " stands under the interface";
        EXPECT_FALSE(figures::meet(figures::box_of(m.back(), person), figures::box_of(h, person)))
            << n->name() << " stands in the hero";
        EXPECT_EQ(figures::drawn_over(m.back(), figures::only(h, person)), "")
            << n->name() << " is drawn over the hero";
    }
    EXPECT_FALSE(figures::meet(figures::box_of(m[0], person), figures::box_of(m[1], person)))
        << "the two mercenaries stand on one spot";
    hero->toreload();
    lobby.frames(3);
    const ui::ProgressBar* bar = hero->BAR_RELOAD.get(lobby.world());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->shown());
    for (std::size_t k = 0; k < m.size(); ++k) {
        for (const figures::Part& p : m[k])
            EXPECT_FALSE(figures::meet(ui::Widget::to_screen(bar->rect()), p.box))
                << "the reload bar runs into mercenary " << k << "'s " << p.name;
    }
}

// Which pixels of the screen a person can draw, and with which part: every
// picture of its looks (each skin's six parts and each gun, shown now or not:
// a player can dress it in any of them) and, for the hero, every level of its
// drone, each sampled as the renderer samples a picture (a pixel takes the
// texel under its centre and is drawn where that texel is not clear).
struct Person_Ink {
    std::string who;
    std::vector<std::string> parts;
    std::vector<std::int8_t> at;  // a part's index for each screen pixel, -1 where it draws nothing
};

constexpr int kScreenW = 720, kScreenH = 1280;

const eng::Image& art_of(const std::string& sprite) {
    static std::map<std::string, eng::Image> known;
    auto it = known.find(sprite);
    if (it == known.end()) it = known.emplace(sprite, eng::generate_art(sprite)).first;
    return it->second;
}

void all_pictures(eng::Node* n, std::vector<const eng::Sprite*>& out) {
    if (const auto* s = n->get<eng::Sprite>()) out.push_back(s);
    for (eng::Node* c : n->children()) all_pictures(c, out);
}

void add_ink(Person_Ink& ink, const std::string& part, eng::Node* root) {
    if (root == nullptr) return;
    std::vector<const eng::Sprite*> pictures;
    all_pictures(root, pictures);
    ink.parts.push_back(part);
    const auto index = static_cast<std::int8_t>(ink.parts.size() - 1);
    for (const eng::Sprite* s : pictures) {
        ASSERT_EQ(s->node().rotation(), 0.0f) << ink.who << "/" << s->node().name() << " is turned";
        const eng::Image& img = art_of(s->sprite_name());
        const eng::Rect r = s->screen_rect();
        if (img.width <= 0 || img.height <= 0 || r.w <= 0.0f || r.h <= 0.0f) continue;
        const bool flip_x = s->flip_x() != (s->node().scale().x < 0.0f);
        const bool flip_y = s->flip_y() != (s->node().scale().y < 0.0f);
        const int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
        const int x1 = std::min(kScreenW, static_cast<int>(std::ceil(r.x + r.w)));
        const int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
        const int y1 = std::min(kScreenH, static_cast<int>(std::ceil(r.y + r.h)));
        for (int y = y0; y < y1; ++y) {
            const float cy = static_cast<float>(y) + 0.5f;
            if (cy < r.y || cy >= r.y + r.h) continue;
            int v = std::clamp(static_cast<int>((cy - r.y) / r.h * static_cast<float>(img.height)), 0, img.height - 1);
            if (flip_y) v = img.height - 1 - v;
            for (int x = x0; x < x1; ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                if (cx < r.x || cx >= r.x + r.w) continue;
                int u =
                    std::clamp(static_cast<int>((cx - r.x) / r.w * static_cast<float>(img.width)), 0, img.width - 1);
                if (flip_x) u = img.width - 1 - u;
                const std::size_t texel =
                    (static_cast<std::size_t>(v) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(u)) *
                        4u +
                    3u;
                if (img.rgba[texel] == 0) continue;
                ink.at[static_cast<std::size_t>(y) * kScreenW + static_cast<std::size_t>(x)] = index;
            }
        }
    }
}

Person_Ink ink_of(eng::Node* person, const std::string& who) {
    Person_Ink ink{who, {}, std::vector<std::int8_t>(static_cast<std::size_t>(kScreenW) * kScreenH, -1)};
    if (eng::Node* looks = person->find_child("Player_HR")) {
        for (eng::Node* part : looks->children()) add_ink(ink, part->name(), part);
    }
    add_ink(ink, "Battle_Drone", person->find_child("Battle_Drone"));
    return ink;
}

// What two people's inks share, part by part with the pixels' box ("" when nothing).
std::string shared(const Person_Ink& a, const Person_Ink& b) {
    struct Meet {
        int pixels = 0, x0 = kScreenW, y0 = kScreenH, x1 = 0, y1 = 0;
    };
    std::map<std::pair<int, int>, Meet> meets;
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kScreenW + static_cast<std::size_t>(x);
            if (a.at[i] < 0 || b.at[i] < 0) continue;
            Meet& m = meets[{a.at[i], b.at[i]}];
            ++m.pixels;
            m.x0 = std::min(m.x0, x), m.y0 = std::min(m.y0, y), m.x1 = std::max(m.x1, x), m.y1 = std::max(m.y1, y);
        }
    }
    std::string out;
    for (const auto& [parts, m] : meets) {
        out += a.who + "'s " + a.parts[static_cast<std::size_t>(parts.first)] + " and " + b.who + "'s " +
               b.parts[static_cast<std::size_t>(parts.second)] + ": " + std::to_string(m.pixels) + " pixels in (" +
               std::to_string(m.x0) + ".." + std::to_string(m.x1) + ", " + std::to_string(m.y0) + ".." +
               std::to_string(m.y1) + ")\n";
    }
    return out;
}

// The pixels of the drawn frame that change when the person is hidden, and
// how many of them lie outside its ink (none: the ink is what it draws).
void drawn_outside_ink(eng::World& world, eng::Node* person, const Person_Ink& ink, int& drawn, int& outside) {
    eng::SoftwareRenderer renderer;
    eng::Image shown, hidden;
    renderer.render(world);
    ASSERT_TRUE(renderer.capture_frame(shown));
    std::vector<eng::Node*> parts;
    for (const char* name : {"Player_HR", "Battle_Drone"}) {
        eng::Node* n = person->find_child(name);
        if (n != nullptr && n->active_self()) parts.push_back(n);
    }
    for (eng::Node* n : parts) n->set_active(false);
    renderer.render(world);
    for (eng::Node* n : parts) n->set_active(true);
    ASSERT_TRUE(renderer.capture_frame(hidden));
    ASSERT_EQ(shown.width, kScreenW);
    ASSERT_EQ(shown.height, kScreenH);
    drawn = outside = 0;
    for (std::size_t i = 0; i < ink.at.size(); ++i) {
        if (std::equal(shown.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4),
                       shown.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4 + 4),
                       hidden.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4)))
            continue;
        ++drawn;
        if (ink.at[i] < 0) ++outside;
    }
}

// The screen box of a person's ink.
eng::Rect box_of(const Person_Ink& ink) {
    int x0 = kScreenW, y0 = kScreenH, x1 = -1, y1 = -1;
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            if (ink.at[static_cast<std::size_t>(y) * kScreenW + static_cast<std::size_t>(x)] < 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1 - x0),
            static_cast<float>(y1 + 1 - y0)};
}

// The hero and the mercenaries on the field now: each one shown draws
// something, all of it inside its ink, no two inks share a pixel, and no
// drawn widget lies over a mercenary's ink.
void expect_people_apart(eng::World& world, eng::Node* hero, const std::vector<eng::Node*>& mercenaries,
                         std::size_t hired) {
    ASSERT_NE(hero, nullptr);
    std::vector<std::pair<eng::Node*, Person_Ink>> people;
    people.emplace_back(hero, ink_of(hero, "the hero"));
    for (std::size_t k = 0; k < mercenaries.size(); ++k) {
        eng::Node* m = mercenaries[k];
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->active_in_hierarchy(), k < hired) << m->name();
        if (k < hired) people.emplace_back(m, ink_of(m, "mercenary " + std::to_string(k + 1)));
    }
    for (const auto& [node, ink] : people) {
        int drawn = 0, outside = 0;
        drawn_outside_ink(world, node, ink, drawn, outside);
        EXPECT_GT(drawn, 500) << ink.who << " is not drawn";
        EXPECT_EQ(outside, 0) << ink.who << " draws pixels outside its ink";
        if (node != hero) {
            EXPECT_EQ(drawn_widgets_over(world, box_of(ink)), "") << ink.who << " under the interface";
        }
    }
    for (std::size_t i = 0; i < people.size(); ++i) {
        for (std::size_t j = i + 1; j < people.size(); ++j) EXPECT_EQ(shared(people[i].second, people[j].second), "");
    }
}

void hire(GameData& r, int mercenaries) {
    r.Friend_Unlock = {mercenaries >= 1, mercenaries >= 2, false};
    r.Friend_Active = r.Friend_Unlock;
}

TEST(LobbyOverlaps, NoPixelOfOnePersonIsOneAnotherDrawsInTheLobby) {
    for (int hired = 1; hired <= 2; ++hired) {
        SCOPED_TRACE(std::to_string(hired) + " hired");
        LobbyWalk lobby([hired](GameData& r) { hire(r, hired); });
        ASSERT_TRUE(lobby.ready()) << lobby.report();
        lobby.frames(200);
        GameScript_GSM* gsm = GameScript_GSM::instance;
        ASSERT_NE(gsm, nullptr);
        expect_people_apart(lobby.world(), gsm->PlayerOb.get(lobby.world()),
                            {gsm->Friend_1_Ob.get(lobby.world()), gsm->Friend_2_Ob.get(lobby.world())},
                            static_cast<std::size_t>(hired));
    }
}

// Each battle mode's field once its start screen is gone.
void expect_people_apart_in_every_battle_mode(int hired) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    plat::PrefStore& prefs = *lobby.world().services().get<plat::PrefStore>();
    hire(lobby.record(), hired);
    for (int mode = 0; mode < battle::kModes; ++mode) {
        SCOPED_TRACE("battle mode " + std::to_string(mode));
        prefs.set_int(pref_keys::kMode, mode);
        prefs.set_int(pref_keys::kStage, 1);
        lobby.world().load_scene_now(scenes::kBattle);
        lobby.frames(static_cast<int>((GameScript_UI_Hunting::kStartWait + 0.5f) * 60.0f));
        GameScript_Hunting* battle = GameScript_Hunting::instance;
        ASSERT_NE(battle, nullptr);
        eng::World& w = lobby.world();
        expect_people_apart(w, battle->Player_Ob.get(w), {battle->Friend_Ob[0].get(w), battle->Friend_Ob[1].get(w)},
                            static_cast<std::size_t>(hired));
    }
}

TEST(LobbyOverlaps, NoPixelOfOnePersonIsOneAnotherDrawsInAnyBattleModeWithOneMercenary) {
    expect_people_apart_in_every_battle_mode(1);
}

TEST(LobbyOverlaps, NoPixelOfOnePersonIsOneAnotherDrawsInAnyBattleModeWithTwoMercenaries) {
    expect_people_apart_in_every_battle_mode(2);
}

// Walks every page it can open and lists what lies under what on each.
std::string covered_on_pages(LobbyWalk& lobby, int& pages) {
    eng::Node* bar = lobby.frame_node("UI_0_NORMAL/Bottom_Bar");
    if (bar == nullptr) return "no bottom bar";
    std::string faults;
    lobby.walk([&](const lobby_walk::Page& p) {
        ++pages;
        std::vector<eng::Node*> roots{p.root};
        if (p.path.find("popup") == std::string::npos) roots.push_back(bar);
        const std::string c = covered(lobby.world(), roots);
        if (!c.empty()) faults += p.path + ":\n" + c;
    });
    return faults;
}

TEST(LobbyOverlaps, NoPageOfANewPlayersLobbyHidesAButton) {
    LobbyWalk lobby = skilled_player();
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    int pages = 0;
    EXPECT_EQ(covered_on_pages(lobby, pages), "");
    // What level 7 has not opened yet stays locked; every open menu is walked.
    EXPECT_GT(pages, 30) << lobby.report();
}

TEST(LobbyOverlaps, NoPageOfTheLevel99LobbyHidesAButton) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    int pages = 0;
    EXPECT_EQ(covered_on_pages(lobby, pages), "");
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
}

}  // namespace
