// Every tab caption of the lobby, in each of the ten languages, as the game
// builds it with the fonts it draws with: drawn inside its tab, no word cut
// between two lines, and clear of the tab's red dot.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "combat/GamePlay_Scene.hpp"
#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "platform/prefs.hpp"
#include "tests/lobby/drawn_boxes.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/text_layout.hpp"

namespace {

bool any_break(std::uint32_t cp) { return cp >= 0x2E80; }  // Chinese and Japanese break anywhere

// The code point that ends at text[end - 1].
std::uint32_t last_code_point(const std::string& text, std::size_t end) {
    std::size_t i = end;
    while (i > 0 && (static_cast<unsigned char>(text[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? ui::utf8_decode(text, i - 1) : 0;
}

// "" when the caption's lines are its text broken only at spaces (or
// between Chinese or Japanese characters); else what went wrong.
std::string cut_word(const ui::Label& l) {
    const std::string text = l.plain_text();
    std::size_t at = 0;
    const auto& lines = l.lines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string line;
        for (const auto& run : lines[k].runs) line += run.text;
        while (at < text.size() && text[at] == ' ' && (line.empty() || line[0] != ' ')) ++at;
        if (text.compare(at, line.size(), line) != 0) return "line \"" + line + "\" is not the text's";
        at += line.size();
        if (k + 1 == lines.size() || at >= text.size() || text[at] == ' ') continue;
        if (any_break(last_code_point(text, at)) || any_break(ui::utf8_decode(text, at))) continue;
        return "the break after \"" + line + "\" cuts a word";
    }
    return {};
}

bool inside(const ui::Rect& in, const ui::Rect& r) {
    constexpr float kEps = 0.01f;
    return r.x >= in.x - kEps && r.right() <= in.right() + kEps && r.y >= in.y - kEps && r.top() <= in.top() + kEps;
}

TEST(TabCaptions, EveryTabsCaptionFitsItsTabWholeWordsClearOfTheDotInEveryLanguage) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    auto* prefs = w.services().get<plat::PrefStore>();
    ASSERT_NE(prefs, nullptr);
    for (int language = 0; language < 10; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        ASSERT_TRUE(prefs->set_int(pref_keys::kLanguage, language));
        ASSERT_TRUE(w.load_scene_now(combat_scene::kSceneName));
        lobby.frames(3);
        GameScript_UI& ui = lobby.ui();
        int captions = 0;
        int dots = 0;
        for (int g = 0; g < kTabGroups; ++g) {
            for (const auto& ref : ui.tab_buttons(static_cast<Tab_Group>(g))) {
                const ui::Sprite* tab = ref.get(w);
                ASSERT_NE(tab, nullptr);
                eng::Node* label_node = tab->node().find_child("Label");
                const ui::Label* caption = label_node != nullptr ? label_node->get<ui::Label>() : nullptr;
                ASSERT_NE(caption, nullptr) << tab->node().name();
                if (caption->plain_text().empty()) continue;
                ++captions;
                const std::string what = "group " + std::to_string(g) + " " + drawn_boxes::describe(*caption);
                const ui::Rect ink = drawn_boxes::drawn_box(*caption);
                EXPECT_TRUE(inside(tab->rect(), ink)) << what << " is " << ink.w << " x " << ink.h << " on a tab of "
                                                      << tab->rect().w << " x " << tab->rect().h;
                EXPECT_EQ(cut_word(*caption), "") << what;
                eng::Node* dot_node = tab->node().find_child(Redon_Lobby::kDotName);
                if (const ui::Sprite* dot = dot_node != nullptr ? dot_node->get<ui::Sprite>() : nullptr) {
                    ++dots;
                    EXPECT_FALSE(drawn_boxes::overlap(*dot, *caption)) << what;
                }
            }
        }
        // Every row of every menu, and the dots the red-dot rules light.
        EXPECT_GE(captions, 60);
        EXPECT_GE(dots, 10);
    }
}

// A row of tabs tells its tabs apart: no two captioned alike (the weapon's
// and the skins' two mercenaries), and the shop's first tab, whose pages
// are tickets, the stat reset and the warehouse, names them rather than
// numbering them.
TEST(TabCaptions, EveryRowTellsItsTabsApartAndTheShopsFirstTabNamesItsPages) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    GameScript_UI& ui = lobby.ui();
    const auto caption_of = [&](const ui::WidgetRef<ui::Sprite>& ref) {
        const ui::Sprite* tab = ref.get(w);
        eng::Node* n = tab != nullptr ? tab->node().find_child("Label") : nullptr;
        return n != nullptr && n->get<ui::Label>() != nullptr ? n->get<ui::Label>()->plain_text() : std::string();
    };
    for (int g = 0; g < kTabGroups; ++g) {
        std::set<std::string> seen;
        for (const auto& ref : ui.tab_buttons(static_cast<Tab_Group>(g))) {
            const std::string c = caption_of(ref);
            if (c.empty()) continue;
            EXPECT_TRUE(seen.insert(c).second) << "group " << g << " captions two tabs \"" << c << "\"";
        }
    }
    const auto& gem_pages = ui.tab_buttons(Tab_Group::UI_5_1_IN);
    ASSERT_EQ(gem_pages.size(), 3u);
    for (const auto& ref : gem_pages) {
        const std::string c = caption_of(ref);
        EXPECT_FALSE(c.empty());
        EXPECT_FALSE(std::all_of(c.begin(), c.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            << "a sub-tab of the shop's first tab reads only \"" << c << "\"";
    }
}

}  // namespace
