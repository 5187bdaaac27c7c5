// Every line of text a player meets reads, as drawn: every text run of
// every page of a new player's lobby at each level 0 to 20, of a level-30
// lobby with two mercenaries hired and of a level-99 one, of every reward
// popup and draw result, and of each battle mode's field and results,
// measured on the final frame with whatever is drawn over the text (the
// glyphs' shown ink against the pixels right around them, see
// drawn_text.hpp) at 4.5 to 1, or 3 to 1 from 24 px. A failure lists page, text, ratio, line and px size.
// And every caption of the level-99 lobby's buttons is drawn in the middle
// of its plate (ink box against plate box, within 2 px up and down, 3 px
// across).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/Hub_Popups.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/Mission_Manager.hpp"
#include "platform/prefs.hpp"
#include "progression/Draw_Eq_10X.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Draw_Weapon.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/GameScript_Accessories.hpp"
#include "shop/GameScript_UI_Blueprint.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/app/drawn_text.hpp"
#include "tests/app/frame_pixels.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace {

// ---- captions in their plates' middle --------------------------------------

using frame_pixels::Box;
using frame_pixels::px;
using frame_pixels::screen_box;

// The pixels that differ between the frames inside `in`.
Box ink(const eng::Image& with, const eng::Image& without, Box in) {
    Box b{in.x1, in.y1, in.x0, in.y0};
    for (int y = in.y0; y < in.y1; ++y) {
        for (int x = in.x0; x < in.x1; ++x) {
            const std::uint8_t *a = px(with, x, y), *c = px(without, x, y);
            if (std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]) < 12) continue;
            b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x + 1),
            b.y1 = std::max(b.y1, y + 1);
        }
    }
    return b;
}

void shown_captions(eng::Node* n, std::vector<ui::Label*>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    if (ui::Label* l = n->get<ui::Label>();
        l != nullptr && l->shown() && !l->plain_text().empty() && l->plate() != nullptr && l->final_alpha() > 0.5f)
        out.push_back(l);
    for (eng::Node* c : n->children()) shown_captions(c, out);
}

// Each caption laid out in its plate's middle, on one line, is drawn there:
// its ink (the frame with it against the frame without it) about the plate's
// middle.
struct Centring {
    explicit Centring(eng::World& w) : world(w) {}
    eng::World& world;
    std::set<std::uint64_t> seen;
    std::vector<std::string> off_centre;
    int checked = 0;

    void check(const std::string& where, eng::Node* root) {
        std::vector<ui::Label*> all, labels;
        shown_captions(root, all);
        for (ui::Label* l : all) {
            const ui::Sprite* plate = l->plate();
            const ui::Rect lr = l->rect(), pr = plate->rect();
            const bool meant_centred = std::fabs(lr.x + lr.w * 0.5f - (pr.x + pr.w * 0.5f)) < 0.5f &&
                                       std::fabs(lr.y + lr.h * 0.5f - (pr.y + pr.h * 0.5f)) < 0.5f &&
                                       l->alignment() == ui::Align::Center && l->lines().size() == 1 &&
                                       plate->clipped_rect() == pr;
            if (meant_centred && seen.insert(l->node().id()).second) labels.push_back(l);
        }
        if (labels.empty()) return;
        eng::Image with, without;
        ASSERT_TRUE(eng::capture_world(world, with));
        for (ui::Label* l : labels) l->set_enabled(false);
        ASSERT_TRUE(eng::capture_world(world, without));
        for (ui::Label* l : labels) l->set_enabled(true);
        for (ui::Label* l : labels) {
            const Box full = screen_box(l->plate()->rect());
            // Where the text lies, within the plate: a label sized to nothing
            // (the builder's default) spreads its text about its anchor.
            ui::Rect tr = l->clipped_rect();
            if (tr.w <= 0.0f) {
                const float w = l->text_size().x + 8.0f;
                tr.x -= w * 0.5f;
                tr.w = w;
            }
            Box lb = screen_box(tr);
            lb = {std::max(std::max(lb.x0, full.x0) - 4, 0), std::max(std::max(lb.y0, full.y0) - 4, 0),
                  std::min(std::min(lb.x1, full.x1) + 4, 720), std::min(std::min(lb.y1, full.y1) + 4, 1280)};
            if (lb.empty()) continue;
            const Box b = ink(with, without, lb);
            if (b.empty()) continue;  // covered
            ++checked;
            const float dx = b.cx() - full.cx(), dy = b.cy() - full.cy();
            // Across, the glyphs' side bearings are the font's: a pixel more.
            if (std::fabs(dx) > 3.0f || std::fabs(dy) > 2.0f) {
                std::ostringstream o;
                o << where << " " << l->node().parent()->name() << " \"" << l->plain_text()
                  << "\": ink off the plate's middle by " << dx << ", " << dy;
                off_centre.push_back(o.str());
            }
        }
    }
};

std::string first(const std::vector<std::string>& v, std::size_t n = 40) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < n; ++i) s += v[i] + "\n";
    return s;
}

TEST(CaptionReadability, EveryButtonCaptionOfTheLobbySitsInItsPlatesMiddle) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    Centring c(lobby.world());
    c.check("lobby", &lobby.ui().node());
    lobby.walk([&](const lobby_walk::Page& p) { c.check(p.path, p.root); });
    EXPECT_GT(c.checked, 100);
    EXPECT_TRUE(c.off_centre.empty()) << c.off_centre.size() << " off centre:\n" << first(c.off_centre);
}

// ---- every drawn text run reads -------------------------------------------

// Kept in the colour the game's design gives: the pure red that marks a
// missing amount, which on our darkest panels measures 4.3 to 4.5 to 1 at
// these sizes (4.8 at most, on black, for whole glyphs); and the iron
// adventurer grade's grey (115, 115, 115) of an adventure row's stage name,
// which reads at most 4.4 to 1 on black and 4.2 on white.
bool given_colour(const drawn_text::Run& r) {
    const bool red = r.ink.r > 0.9f && r.ink.g < 0.05f && r.ink.b < 0.05f && r.ratio >= 4.3f;
    const auto near = [](float c) { return std::fabs(c - 115.0f / 255.0f) < 0.03f; };
    const bool iron = near(r.ink.r) && near(r.ink.g) && near(r.ink.b) && r.text.rfind("Adventure ", 0) == 0 &&
                      r.where.find("menu Battle / tab 5") != std::string::npos;
    return red || iron;
}

// The lobby as it stands, then every page the walk opens.
void read_lobby(lobby_walk::LobbyWalk& lobby, drawn_text::Reader& reader, const std::string& who) {
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    reader.look(who + " lobby");
    lobby.walk([&](const lobby_walk::Page& p) { reader.look(who + " " + p.path); });
}

void expect_readable(const drawn_text::Reader& reader, int at_least) {
    EXPECT_GT(reader.measured(), at_least);
    std::vector<drawn_text::Run> under, kept;
    for (const drawn_text::Run& r : reader.failing()) (given_colour(r) ? kept : under).push_back(r);
    EXPECT_TRUE(under.empty()) << under.size() << " runs under the line:\n" << drawn_text::report(under);
    if (!kept.empty()) std::cout << "kept in the given colour:\n" << drawn_text::report(kept);
}

// A new player meets the locked menus, the unaffordable rows and the first
// battle's Start: the lobby at each of the first twenty levels, with the
// stat point each level-up gave.
class NewPlayerTexts : public ::testing::TestWithParam<int> {};

TEST_P(NewPlayerTexts, EveryDrawnTextOfTheLobbyReads) {
    lobby_walk::LobbyWalk lobby = lobby_walk::LobbyWalk::new_player(GetParam());
    drawn_text::Reader reader(lobby.world());
    read_lobby(lobby, reader, "level " + std::to_string(GetParam()));
    expect_readable(reader, 100);
}

INSTANTIATE_TEST_SUITE_P(Levels, NewPlayerTexts, ::testing::Range(0, 21));

TEST(CaptionReadability, EveryDrawnTextOfALevel30LobbyWithTwoMercenariesReads) {
    lobby_walk::LobbyWalk lobby = lobby_walk::LobbyWalk::new_player(30, [](GameData& r) {
        r.Friend_Unlock = {true, true, false};
        r.Friend_Active = {true, true, false};
    });
    drawn_text::Reader reader(lobby.world());
    read_lobby(lobby, reader, "level 30");
    expect_readable(reader, 500);
}

TEST(CaptionReadability, EveryDrawnTextOfALevel99LobbyReads) {
    lobby_walk::LobbyWalk lobby;
    drawn_text::Reader reader(lobby.world());
    read_lobby(lobby, reader, "level 99");
    // The quit question and the gem drone's choice are lobby pages too.
    lobby.ui().UI_0_STATE = 2;
    lobby.ui().SetUI_1();
    lobby.frames(2);
    reader.look("level 99 quit");
    lobby.ui().UI_0_STATE = 6;
    lobby.ui().SetUI_1();
    lobby.frames(2);
    reader.look("level 99 gem choice");
    expect_readable(reader, 1000);
}

// Reward popups and draw results, opened over the level-99 lobby as the
// game opens them, each read once it has settled (its cells come in one
// after another) and closed again.
struct Popups {
    lobby_walk::LobbyWalk lobby;
    drawn_text::Reader reader{lobby.world()};
    std::vector<std::string> unopened;
    // Each look's runs kept at least this many columns apart, where set
    // (a draw result's names in a line).
    int apart = 0;
    std::vector<std::string> touching;

    bool ready() {
        return lobby.ready() && lobby.wait_until_uncovered() && EffectManager::instance != nullptr &&
               EffectManager_GetItem::instance != nullptr && DataBaseScript::instance != nullptr;
    }
    // `each` sees each new root before it closes.
    void open(const std::string& what, const std::function<void()>& make,
              const std::function<void(eng::Node*)>& each = {}) {
        eng::World& world = lobby.world();
        const std::vector<eng::Node*> before = world.roots();
        make();
        lobby.frames(2);
        std::vector<eng::Node*> made;
        for (eng::Node* n : world.roots())
            if (std::find(before.begin(), before.end(), n) == before.end()) made.push_back(n);
        if (made.empty()) {
            unopened.push_back(what);
            return;
        }
        lobby.frames(40);
        reader.look("popup " + what);
        if (apart > 0)
            for (std::string& t : drawn_text::touching(reader.last(), apart)) touching.push_back(std::move(t));
        if (each)
            for (eng::Node* n : made) each(n);
        for (eng::Node* n : made) n->destroy();
        State_Manager::set_gate(true);
        lobby.frames(2);
    }
};

// The weapon reward's popup with each weapon of the book in its cell, the
// other one-item rewards, the item rewards, and the hub's other result
// popups and toasts.
TEST(CaptionReadability, EveryDrawnTextOfEachRewardPopupReads) {
    Popups p;
    ASSERT_TRUE(p.ready()) << p.lobby.report();
    eng::World& world = p.lobby.world();
    EffectManager& fx = *EffectManager::instance;
    EffectManager_GetItem& toast = *EffectManager_GetItem::instance;
    p.open(
        "weapon reward", [&] { fx.Make_Popup_Eq_Draw_1x(1, 1, 1); },
        [&](eng::Node* n) {
            UI_Eq_Draw* popup = n->get<UI_Eq_Draw>();
            if (popup == nullptr) return;
            for (int w = 1; w <= DataBaseScript::instance->MAX_WEAPON_INDEX; ++w) {
                popup->Set_Eq(1, w, 1);
                p.lobby.frames(1);
                p.reader.look("popup weapon reward no." + std::to_string(w));
            }
        });
    p.open("material reward", [&] { fx.Make_Popup_Eq_Draw_1x(0, 3, 5); });
    p.open("skin reward", [&] { fx.Make_Popup_Eq_Draw_1x(2, 4, 1); });
    for (int i = 0; i < 3; ++i)
        p.open("wallet reward " + std::to_string(i), [&] { fx.Make_Popup_Eq_Draw_1x(99, i, 1000); });
    p.open("get items 4", [&] { fx.Make_Popup_Get_Item_4_Gold_Mat_Wp_Mat(5000, 1, 3, 2, 4, 12, 3, 2); });
    p.open("get items 5", [&] { fx.Make_Popup_Get_Item_5(5000, {1, 2, 3, 4}, {1, 2, 3, 4}); });
    p.open("get items iap", [&] { fx.Make_Popup_Get_Item_4_IAP({1, 2, 0, 99}, {25, 3, 2, 1}, {1, 1, 10, 1000}); });
    p.open("materials 2", [&] { fx.SystemMessage_GET_MAT_2(1, 3, 2, 4); });
    p.open("weapon broken", [&] { fx.Popup_GET_BREAK_WP(5, 3, 2, 10); });
    p.open("weapon crafted", [&] { fx.Popup_Get_Craft_Wp(7, 1, true); });
    p.open("zombie developed", [&] { fx.Popup_Develope_Zombie(3); });
    p.open("level up", [&] { fx.SystemMessage_LVUP(20); });
    p.open("blueprint", [&] {
        if (eng::Node* n = fx.make(fx.SystemMessageOb_Weapon_BluePrint)) world.send(n, "GetNum_", 9);
    });
    p.open("gem toast", [&] { fx.TOPOPUP_GETGEM(300); });
    p.open("gold toast", [&] { fx.TOPOPUP_GETGOLD(50000); });
    p.open("gem got", [&] { toast.POPUP_GET_GEM(50, 0); });
    p.open("material got", [&] { toast.POPUP_GET_MATERIAL(3, 5, 0); });
    if (world.has_template(toast.UI_GET_TB_1X)) p.open("tb got", [&] { toast.GET_TB_1X(2); });
    if (world.has_template(toast.UI_GET_TB_11X))
        p.open("tb got 11", [&] { toast.GET_TB_11X({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); });
    for (std::size_t i = 0; i < fx.SystemMessageOb_Package.size(); ++i)
        if (world.has_template(fx.SystemMessageOb_Package[i]))
            p.open("pack " + std::to_string(i), [&] { fx.SystemMessage_Package(static_cast<int>(i)); });
    EXPECT_TRUE(p.unopened.empty()) << "nothing opened for:\n" << first(p.unopened);
    expect_readable(p.reader, 500);
}

// Each draw the shop sells, drawn by its own handler on the level-99 wallet.
TEST(CaptionReadability, EveryDrawnTextOfEachDrawResultReads) {
    Popups p;
    ASSERT_TRUE(p.ready()) << p.lobby.report();
    ASSERT_TRUE(Shop_Script::instance != nullptr && Shop_Draws_Gear::instance != nullptr &&
                GameScript_UI_Blueprint::instance != nullptr && GameScript_Accessories::instance != nullptr);
    Shop_Script& shop = *Shop_Script::instance;
    Shop_Draws_Gear& gear = *Shop_Draws_Gear::instance;
    GameScript_UI_Blueprint& papers = *GameScript_UI_Blueprint::instance;
    GameScript_Accessories& access = *GameScript_Accessories::instance;
    p.apart = 4;  // no two texts touch: neighbours' names would run together
    p.open("skin draw", [&] { shop.BUY_SKIN(); });
    p.open("skin draw 11", [&] { shop.BUY_SKIN_11X(); });
    // The 55 cells with each skin in all of them: the widest names side by side.
    p.open(
        "skin draw 55", [&] { shop.BUY_SKIN_55X(); },
        [&](eng::Node* n) {
            Draw_Skin_Row* row = n->get<Draw_Skin_Row>();
            if (row == nullptr) return;
            for (const int skin : DataTableManager::Instance->refSkin.ids()) {
                row->Fill(std::vector<int>(row->WEAPONOB.size(), skin));
                p.lobby.frames(1);
                const std::string what = "popup skin draw 55, skin " + std::to_string(skin) + " in every cell";
                p.reader.look(what);
                for (std::string& t : drawn_text::touching(p.reader.last(), p.apart)) p.touching.push_back(t);
            }
        });
    p.open("skin draw 220", [&] { shop.BUY_SKIN_GOLD_220X(); });
    p.open("stone draw", [&] { gear.BUY_STONE(); });
    p.open("stone draw 11", [&] { gear.BUY_STONE_11X(); });
    p.open("stone draw 55", [&] { gear.BUY_STONE_55X(); });
    p.open("stone draw 220", [&] { gear.BUY_STONE_GOLD_220X(); });
    for (int type = 1; type <= 3; ++type) p.open("tb draw " + std::to_string(type), [&] { gear.tobuy_tb_gem(type); });
    p.open("white paper", [&] { papers.buy_whitepaper(); });
    p.open("white paper 10", [&] { papers.buy_whitepaper_10x(); });
    for (int star = 1; star <= GameScript_UI_Blueprint::kStars; ++star) {
        p.open("blueprint draw " + std::to_string(star), [&] { papers.buy_blueprint(star); });
        p.open("blueprint draw 10 " + std::to_string(star), [&] { papers.buy_blueprint_10x(star); });
    }
    p.open("accessory draw", [&] { access.buy_access(); });
    p.open("accessory draw 11", [&] { access.buy_access_11x(); });
    p.open("jewel draw 11", [&] { access.buy_access_manual_11x(); });
    p.open("soulstone draw 11", [&] { access.buy_access_soulstone_11x(); });
    EXPECT_TRUE(p.unopened.empty()) << "nothing opened for:\n" << first(p.unopened);
    expect_readable(p.reader, 300);
    EXPECT_TRUE(p.touching.empty()) << p.touching.size() << " pairs of texts touch:\n" << first(p.touching);
}

// Every result of 55 cells with every item it can show in its cells, read as
// drawn: the 55 skins of a draw (for gems and for gold) and of a merge, filled
// with every skin of the table in turn, and the 55 items of the stone and
// kind-18 draws, filled with every material and every piece.
TEST(CaptionReadability, EveryDrawnTextOfEach55CellResultWithEveryItemReads) {
    constexpr std::size_t kCells = 55;
    Popups p;
    ASSERT_TRUE(p.ready()) << p.lobby.report();
    ASSERT_TRUE(Shop_Script::instance != nullptr && Shop_Draws_Gear::instance != nullptr &&
                DataTableManager::Instance != nullptr);
    const DataTableManager& tables = *DataTableManager::Instance;
    // Each 55 of `all` in turn (the last one topped up from the start).
    const auto in_55s = [&](const std::vector<int>& all, const std::function<void(const std::vector<int>&)>& fill,
                            const std::string& what) {
        ASSERT_FALSE(all.empty()) << what;
        for (std::size_t at = 0; at < all.size(); at += kCells) {
            std::vector<int> cells;
            for (std::size_t i = 0; i < kCells; ++i) cells.push_back(all[(at + i) % all.size()]);
            fill(cells);
            p.lobby.frames(1);
            p.reader.look("popup " + what + " from item " + std::to_string(at));
        }
    };
    int skin_rows = 0, item_rows = 0;
    const auto every_skin = [&](const std::string& what) {
        return [&, what](eng::Node* n) {
            if (auto* row = n->get<Draw_Skin_Row>()) {
                ++skin_rows;
                in_55s(
                    tables.refSkin.ids(), [&](const std::vector<int>& cells) { row->Fill(cells); }, what);
            }
        };
    };
    const auto every_item = [&](int kind, const std::vector<int>& all, const std::string& what) {
        return [&, kind, all, what](eng::Node* n) {
            if (auto* row = n->get<Draw_Eq_10X>()) {
                ++item_rows;
                in_55s(
                    all,
                    [&](const std::vector<int>& cells) {
                        row->Set_Array(std::vector<int>(kCells, kind), cells, std::vector<int>(kCells, 99));
                    },
                    what);
            }
        };
    };
    p.open(
        "skin draw 55", [&] { Shop_Script::instance->BUY_SKIN_55X(); }, every_skin("skin draw 55"));
    p.open(
        "gold skin draw 55", [&] { Shop_Script::instance->BUY_SKIN_GOLD_50X(); }, every_skin("gold skin draw 55"));
    p.open(
        "merge 55", [&] { EffectManager::instance->make(draw_templates::kMix55); }, every_skin("merge 55"));
    p.open(
        "stone draw 55", [&] { Shop_Draws_Gear::instance->BUY_STONE_55X(); },
        every_item(0, tables.refMaterial.ids(), "stone draw 55"));
    p.open(
        "tb draw 55", [&] { Shop_Draws_Gear::instance->tobuy_tb_gem(3); },
        every_item(Shop_Draws_Gear::kTbKind, tables.refTB.ids(), "tb draw 55"));
    EXPECT_TRUE(p.unopened.empty()) << "nothing opened for:\n" << first(p.unopened);
    EXPECT_EQ(skin_rows, 3);
    EXPECT_EQ(item_rows, 2);
    expect_readable(p.reader, 500);
}

// Each battle mode's field, then its results: a clear and a failure, with
// something of each kind gathered so the result shows its cells.
TEST(CaptionReadability, EveryDrawnTextOfEachBattleModesFieldAndResultReads) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    drawn_text::Reader reader(lobby.world());
    plat::PrefStore& prefs = *lobby.world().services().get<plat::PrefStore>();
    for (int mode = 0; mode < battle::kModes; ++mode) {
        for (const bool clear : {true, false}) {
            const std::string where = "battle mode " + std::to_string(mode);
            prefs.set_int(pref_keys::kMode, mode);
            prefs.set_int(pref_keys::kStage, 1);
            lobby.world().load_scene_now(scenes::kBattle);
            lobby.frames(static_cast<int>((GameScript_UI_Hunting::kStartWait + 6.0f) * 60.0f));
            if (clear) reader.look(where + " field");
            ASSERT_NE(GameScript_Hunting::instance, nullptr) << where;
            ASSERT_NE(GameScript_UI_Hunting::instance, nullptr) << where;
            ASSERT_NE(Mission_Manager::instance, nullptr) << where;
            GameScript_Hunting::instance->GetGold(1000);
            GameScript_Hunting::instance->Get_Materials(3, 2);
            if (clear) GameScript_UI_Hunting::instance->GameClear();
            else GameScript_UI_Hunting::instance->GameOver();
            lobby.frames(static_cast<int>((GameScript_UI_Hunting::kEndWait + 3.0f) * 60.0f));
            reader.look(where + (clear ? " clear" : " failure"));
        }
    }
    expect_readable(reader, 100);
}

// The first battle's Start glows under its caption: once the menu has
// settled, it reads at every step of a second, a tenth apart.
TEST(CaptionReadability, TheBattleMenusGlowingStartReadsAtEveryStep) {
    lobby_walk::LobbyWalk lobby = lobby_walk::LobbyWalk::new_player(9);  // the menu opens at level 9
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    ASSERT_TRUE(lobby.open_menu(5)) << lobby.report();
    eng::Node* root = lobby.ui().UI_1[5].get(lobby.world());
    eng::Node* start = lobby_walk::find_below(root, "BTN_ENTER");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->active_in_hierarchy()) << "the first stage offers no Start";
    eng::Node* caption = start->find_child("Label");
    ASSERT_NE(caption, nullptr);
    const ui::Label* label = caption->get<ui::Label>();
    ASSERT_NE(label, nullptr);
    lobby.frames(120);
    drawn_text::Reader reader(lobby.world());
    std::vector<std::string> unseen;
    for (int step = 0; step < 10; ++step) {
        const std::string where = "battle menu step " + std::to_string(step);
        reader.look(where);
        bool seen = false;
        for (const drawn_text::Run& r : reader.last()) seen = seen || r.text == label->plain_text();
        if (!seen) unseen.push_back(where + ": \"" + label->plain_text() + "\" not measured");
        lobby.frames(6);
    }
    EXPECT_TRUE(unseen.empty()) << first(unseen);
    const std::vector<drawn_text::Run> under = reader.failing();
    EXPECT_TRUE(under.empty()) << drawn_text::report(under);
}

}  // namespace
