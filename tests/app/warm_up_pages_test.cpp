// After the lobby's warm-up, a page opened for the first time through its
// button finds its art and texts made: an opening that shows only what was
// already there (no widget given a new text or picture by the press, no new
// widget) makes no art and rasterises no text. Rows that fill themselves
// when first shown fill ahead on the warm-up's call, so the pages of such
// rows make nothing either, though what they show is new since the warm-up
// began.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/node.hpp"
#include "engine/render_software.hpp"
#include "engine/render_warm_up.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

// What a node's drawables draw from: texts with their sizes, sprite names.
std::string look_of(const eng::Node& n) {
    std::string look;
    for (const auto& b : n.behaviours()) {
        if (const auto* l = dynamic_cast<const ui::Label*>(b.get()))
            look += "L" + std::to_string(l->font_size()) + ":" + l->text() + "|";
        else if (const auto* s = dynamic_cast<const ui::Sprite*>(b.get())) look += "S" + s->shown_sprite_name() + "|";
        else if (const auto* p = dynamic_cast<const ui::ProgressBar*>(b.get()))
            look += "B" + std::to_string(p->value() > 0.0f) + "|";
        else if (const auto* w = dynamic_cast<const eng::Sprite*>(b.get())) look += "W" + w->sprite_name() + "|";
    }
    return look;
}

void snapshot(eng::Node& n, std::unordered_map<std::uint64_t, std::string>& out) {
    out[n.id()] = look_of(n);
    for (eng::Node* c : n.children()) snapshot(*c, out);
}

// True when a shown node at or below `n` is new or draws from something
// else than in `then`.
bool shows_anything_new(const eng::Node& n, const std::unordered_map<std::uint64_t, std::string>& then) {
    if (!n.active_self()) return false;
    auto it = then.find(n.id());
    if (it == then.end() || it->second != look_of(n)) return true;
    for (const eng::Node* c : n.children())
        if (shows_anything_new(*c, then)) return true;
    return false;
}

// The walk's lobby drawn by the software renderer, with its warm-up; null
// (and a test failure) when the lobby starts none.
const eng::RenderWarmUp* drawn_with_warm_up(lobby_walk::LobbyWalk& lobby, eng::SoftwareRenderer*& renderer) {
    auto owned = std::make_unique<eng::SoftwareRenderer>();
    renderer = owned.get();
    lobby.world().set_renderer(std::move(owned));
    lobby.frames(2);
    eng::Node* node = lobby.world().find("RenderWarmUp");
    const eng::RenderWarmUp* warm = node != nullptr ? node->get<eng::RenderWarmUp>() : nullptr;
    EXPECT_NE(warm, nullptr) << "the lobby starts its warm-up";
    return warm;
}

TEST(WarmUpPages, AfterTheWarmUpAnOpeningThatShowsNothingNewMakesNoArtAndNoText) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::SoftwareRenderer* drawn = nullptr;
    const eng::RenderWarmUp* warm = drawn_with_warm_up(lobby, drawn);
    ASSERT_NE(warm, nullptr);
    eng::SoftwareRenderer& renderer = *drawn;
    for (int i = 0; i < 5000 && warm->passes() == 0; ++i) lobby.frames(1);
    ASSERT_EQ(warm->passes(), 1);
    // The lobby's long labels and many rows too: no frame's slice went past its share.
    EXPECT_LE(warm->most_made(), eng::RenderWarmUp::kMadePerFrame);
    EXPECT_LE(warm->most_measured(), eng::RenderWarmUp::kMeasuredPerFrame);

    // What the warm-up saw, and what showed just before each press.
    std::unordered_map<std::uint64_t, std::string> warmed, before;
    for (eng::Node* root : lobby.world().roots()) snapshot(*root, warmed);
    std::size_t art = 0, texts = 0;
    int checked = 0, pages = 0;
    lobby_walk::Walk_Options o;
    o.before_open = [&](const std::string&) {
        before.clear();
        for (eng::Node* root : lobby.world().roots()) snapshot(*root, before);
        art = renderer.art_texture_count();
        texts = renderer.texts_made();
    };
    // Pages whose rows fill when first shown (material cells, raid stages,
    // level rewards, drones, collection rows, upgrade rows).
    const std::set<std::string> filled_ahead = {"menu Craft / tab 1",
                                                "menu Craft / tab 1 / sub 2",
                                                "menu Battle / tab 2",
                                                "menu Quests / tab 2",
                                                "menu Base / tab 1 / sub 3",
                                                "menu Collection / tab 2",
                                                "menu Collection / tab 2 / sub 4"};
    int filled_checked = 0;
    o.visit = [&](const lobby_walk::Page& p) {
        if (filled_ahead.count(p.path) != 0) {
            ++filled_checked;
            EXPECT_EQ(renderer.art_texture_count() - art, 0u) << p.path << ": its rows filled ahead";
            EXPECT_EQ(renderer.texts_made() - texts, 0u) << p.path << ": its rows filled ahead";
        }
        ++pages;
        // New on this page since the warm-up (rows filled by an earlier
        // page's frames), or anywhere since the press (the header's gold).
        bool fresh = p.root != nullptr && shows_anything_new(*p.root, warmed);
        for (const eng::Node* root : lobby.world().roots()) fresh = fresh || shows_anything_new(*root, before);
        if (fresh) return;
        ++checked;
        EXPECT_EQ(renderer.art_texture_count() - art, 0u) << p.path;
        EXPECT_EQ(renderer.texts_made() - texts, 0u) << p.path;
    };
    lobby.walk(o);
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    EXPECT_EQ(filled_checked, static_cast<int>(filled_ahead.size())) << "the walk opens every one of them";
    // The battlefield's new shots and numbers count as new too, so many
    // openings are passed over; still a fair share of the pages is checked.
    EXPECT_GE(checked, pages / 8) << checked << " of " << pages << " pages showed nothing new";
}

// Ids of the nodes at or below n that are not active themselves.
void closed_nodes(const eng::Node& n, std::set<std::uint64_t>& out) {
    if (!n.active_self()) out.insert(n.id());
    for (const eng::Node* c : n.children()) closed_nodes(*c, out);
}

// True when a node below `panel` shows now that was itself closed before:
// the opening switched to another page than the one the closed menu kept.
bool switched_page(const eng::Node& panel, const std::set<std::uint64_t>& closed_before) {
    for (const eng::Node* c : panel.children()) {
        if (!c->active_self()) continue;
        if (closed_before.count(c->id()) != 0 || switched_page(*c, closed_before)) return true;
    }
    return false;
}

// The warm-up's short first pass covers what a player opens first: it is
// done within the lobby's first seconds (a count of frames), and then, long
// before the whole tree is, a bottom menu opened by its button makes no art
// and rasterises no text, unless it shows what is new since the warm-up or
// switches to another page than the one it kept.
// The lobby's idle frames draw little, so the short pass's slices are the
// larger ones from the lobby's second frame: about 130 frames here.
constexpr int kShortPassFrames = 240;

TEST(WarmUpPages, AfterTheShortFirstPassEachBottomMenuOpensWithNothingToMake) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::SoftwareRenderer* drawn = nullptr;
    const eng::RenderWarmUp* warm = drawn_with_warm_up(lobby, drawn);
    ASSERT_NE(warm, nullptr);
    eng::SoftwareRenderer& renderer = *drawn;
    int frames = 0;
    for (; frames < 5000 && !warm->first_pass_done(); ++frames) lobby.frames(1);
    ASSERT_TRUE(warm->first_pass_done());
    EXPECT_LE(frames, kShortPassFrames) << "the short pass took " << frames << " frames";
    EXPECT_EQ(warm->passes(), 0) << "the rest of the tree is still ahead";
    std::unordered_map<std::uint64_t, std::string> warmed;
    for (eng::Node* root : lobby.world().roots()) snapshot(*root, warmed);

    int opened = 0, checked = 0;
    for (int m = 0; m < GameScript_UI::kBottomButtons; ++m) {
        std::set<std::uint64_t> closed_before;
        for (eng::Node* root : lobby.world().roots()) closed_nodes(*root, closed_before);
        const std::size_t art = renderer.art_texture_count(), texts = renderer.texts_made();
        if (!lobby.open_menu(m)) continue;
        ++opened;
        const std::size_t made_art = renderer.art_texture_count() - art, made_texts = renderer.texts_made() - texts;
        const eng::Node* panel = lobby.ui().UI_1[static_cast<std::size_t>(m)].get(lobby.world());
        ASSERT_NE(panel, nullptr);
        if (!shows_anything_new(*panel, warmed) && !switched_page(*panel, closed_before)) {
            ++checked;
            EXPECT_EQ(made_art, 0u) << lobby_walk::LobbyWalk::menu_name(m);
            EXPECT_EQ(made_texts, 0u) << lobby_walk::LobbyWalk::menu_name(m);
        }
        lobby.close_menu();
    }
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    EXPECT_EQ(opened, GameScript_UI::kBottomButtons);
    EXPECT_GE(checked, GameScript_UI::kBottomButtons * 3 / 4) << checked << " of the menus opened their kept page";
    // The rest of the tree then takes the larger part of the whole pass.
    int rest = 0;
    for (; rest < 5000 && warm->passes() == 0; ++rest) lobby.frames(1);
    ASSERT_EQ(warm->passes(), 1);
    EXPECT_LT(frames, rest) << frames << " frames for the short pass, then " << rest << " for the rest";
}

}  // namespace
