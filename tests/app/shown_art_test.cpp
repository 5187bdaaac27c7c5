// Every picture a player sees is drawn for its name: each scene of the game
// is built as the binary builds it, every template the game makes at run
// time is made and lived through, and every sprite drawn on the screen must
// have a name, and a name that one of the art's families paints (not the
// generic badge with a letter or digit that unknown names fall back to).
// A failure lists scene, node path and name.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat/Drone_Ob_GEM.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/art_atlas.hpp"
#include "engine/behaviour.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/pressable.hpp"
#include "engine/render_collect.hpp"
#include "engine/render_context.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Legacy_Scenes.hpp"
#include "lobby/Lobby_Popup_Templates.hpp"
#include "lobby/Lobby_Script.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/Mission_Manager.hpp"
#include "platform/prefs.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/sprite.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr eng::Rect kScreen{0.0f, 0.0f, 720.0f, 1280.0f};

std::string path_of(const eng::Node& n) {
    std::string path = n.name();
    for (const eng::Node* p = n.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Draws nothing; notes each sprite that would reach the screen.
class SpriteRecorder : public eng::RenderContext {
public:
    std::function<void(std::string_view)> on_sprite;

    void set_clip(bool clipped, const eng::Rect& clip) {
        clips_.clear();
        if (clipped) clips_.push_back(clip);
    }
    void set_camera(const eng::Camera* camera) { camera_ = camera; }

    void fill_rect(const eng::Rect&, eng::Rgba) override {}
    void draw_sprite(std::string_view name, const eng::Rect& rect, const eng::SpriteLook& look) override {
        if (look.alpha <= 0.0f || look.tint.a == 0 || look.fill <= 0.0f || rect.empty()) return;
        if (!overlaps(rect, kScreen)) return;
        for (const eng::Rect& c : clips_)
            if (c.empty() || !overlaps(rect, c)) return;
        on_sprite(name);
    }
    float draw_text(std::string_view, eng::Vec2, const eng::TextStyle&) override { return 0.0f; }
    float measure_text(std::string_view, int, int) override { return 0.0f; }
    float line_height(int font_size, int) override { return static_cast<float>(font_size); }
    void push_clip(const eng::Rect& rect) override { clips_.push_back(rect); }
    void pop_clip() override {
        if (!clips_.empty()) clips_.pop_back();
    }
    const eng::Camera* camera() const override { return camera_; }

private:
    std::vector<eng::Rect> clips_;
    const eng::Camera* camera_ = nullptr;
};

// Notes every sprite of the frame now on screen whose name is empty (unless
// `empty_ok`) or falls back, as "where | node path | name".
void look_at(eng::World& world, const std::string& where, std::set<std::string>& found,
             std::set<std::string>* shown = nullptr, bool empty_ok = false) {
    eng::DrawList list;
    list.collect(world);
    SpriteRecorder rec;
    rec.set_camera(eng::Camera::main(world));
    for (const eng::DrawItem& item : list.items()) {
        rec.set_clip(item.clipped, item.clip);
        const auto* b = dynamic_cast<const eng::Behaviour*>(item.drawable);
        rec.on_sprite = [&](std::string_view name) {
            if (shown != nullptr) shown->insert(std::string(name));
            if (name.empty() ? empty_ok : eng::art_family(name) != eng::ArtFamily::Generic) return;
            found.insert(where + " | " + (b != nullptr ? path_of(b->node()) : "?") + " | \"" + std::string(name) +
                         "\"");
        };
        item.drawable->draw(rec);
    }
}

// Notes every sprite below n, shown or not, whose name is set and falls back:
// a template's hidden parts (an open box, a result's stars) are pictures it
// shows later.
void names_below(const eng::Node& n, const std::string& where, std::set<std::string>& found) {
    for (const auto& b : n.behaviours()) {
        std::string name;
        if (const auto* s = dynamic_cast<const eng::Sprite*>(b.get())) name = s->sprite_name();
        else if (const auto* w = dynamic_cast<const ui::Sprite*>(b.get())) name = w->shown_sprite_name();
        if (!name.empty() && eng::art_family(name) == eng::ArtFamily::Generic)
            found.insert(where + " | " + path_of(n) + " | \"" + name + "\" (carried)");
    }
    for (const eng::Node* c : n.children()) names_below(*c, where, found);
}

std::string report(const std::set<std::string>& found) {
    std::string out;
    for (const std::string& f : found) out += f + "\n";
    return out;
}

// The walk's game (every scene and long-lived manager the binary makes, on a
// level-99 record) with what these tests do in it: load a scene and settle,
// press a button at a path, look at the frame.
struct Game {
    lobby_walk::LobbyWalk lobby;
    std::set<std::string> found;  // "where | node path | name"
    std::set<std::string> shown;  // every name drawn

    explicit Game(std::function<void(GameData&)> prepare = {}) : lobby(std::move(prepare)) {}

    eng::World& world() { return lobby.world(); }
    plat::PrefStore& prefs() { return *world().services().get<plat::PrefStore>(); }
    void seconds(float s) { lobby.frames(static_cast<int>(s / kDt + 0.5f)); }
    void load(const std::string& scene, int settle = 30) {
        world().load_scene_now(scene);
        lobby.frames(settle);
    }
    // Presses the button at that path as the script's "press" does; false if none is there.
    bool press(const std::string& path) {
        eng::Node* n = world().find_path(path);
        auto* button = n != nullptr ? n->get<eng::Pressable>() : nullptr;
        if (button == nullptr) return false;
        button->press();
        lobby.frames(30);
        return true;
    }
    void look(const std::string& where, bool empty_ok = false) { look_at(world(), where, found, &shown, empty_ok); }
    std::string report() const { return ::report(found); }

    // Makes every template registered now, all at once where the field's
    // middle is, and looks at the frame every half second through 16 s: long
    // enough for each to show what it shows by itself (a supply drone opens
    // its box at 7 s and is gone at 14 s). A result's cells stay empty here,
    // as no content is sent with them (the game fills them in the frame it
    // makes them): only names that fall back count. Returns how many were made.
    int make_every_template(const std::string& where) {
        std::vector<std::uint64_t> made;
        for (const std::string& name : world().template_names()) {
            eng::Node* n = world().instantiate(name, {0.0f, 0.0f});
            if (n == nullptr) {
                found.insert(where + " | template " + name + " | not made");
                continue;
            }
            names_below(*n, where + " / template " + name, found);
            made.push_back(n->id());
        }
        for (int i = 0; i < 32; ++i) {
            seconds(0.5f);
            look(where + " / every template", true);
        }
        for (std::uint64_t id : made)
            if (eng::Node* n = world().by_id(id)) n->destroy();
        lobby.frames(2);
        return static_cast<int>(made.size());
    }
};

TEST(ShownArt, TheStartUpScenesShowNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    for (const char* scene : {scenes::kLogo, scenes::kConsent, scenes::kNotice, scenes::kPromotion,
                              scenes::kStartLoading, scenes::kComic}) {
        g.load(scene, 20);
        g.look(scene);
    }
    // A promotion sheet that names another game shows its picture, before
    // and after the picture arrives (the sheet's rows 1 to 5).
    g.load(scenes::kPromotion, 1);
    eng::Node* promotion = g.world().find_path("Canvas");
    ASSERT_NE(promotion, nullptr);
    eng::Node* ad = promotion->find_child("AD_OB");
    ASSERT_NE(ad, nullptr);
    ad->set_active(true);
    g.lobby.frames(1);
    g.look(std::string(scenes::kPromotion) + " / a promotion");
    auto* picture = ad->find_child("Img_Texture")->get<ui::Sprite>();
    for (int row = 1; row <= 5; ++row) {
        picture->set_sprite_name("promo_" + std::to_string(row));
        g.lobby.frames(1);
        g.look(std::string(scenes::kPromotion) + " / promotion " + std::to_string(row));
    }
    // The start-up notice's picture, by the image id its entity names (looked
    // at before the frame in which the notice, with no address set, moves on).
    g.load(scenes::kNotice, 0);
    eng::Node* notice = g.world().find_path("Canvas");
    ASSERT_NE(notice, nullptr);
    eng::Node* image = notice->find_child("uitexture");
    ASSERT_NE(image, nullptr);
    image->get<ui::Sprite>()->set_sprite_name("notice_img-3");
    image->set_active(true);
    g.look(std::string(scenes::kNotice) + " / a notice");
    EXPECT_TRUE(g.found.empty()) << g.report();
    for (const char* name : {"promo_image", "promo_5", "notice_img-3"}) EXPECT_TRUE(g.shown.contains(name)) << name;
}

TEST(ShownArt, TheLobbyEveryMenuTabAndPopupAndTheTutorialShowNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    g.look("lobby");
    g.lobby.walk([&](const lobby_walk::Page& p) { g.look("lobby / " + p.path); });
    EXPECT_TRUE(g.lobby.problems().empty()) << g.lobby.report();
    eng::Node* tutorial = g.world().find_path("Lobby_Tutorial");
    ASSERT_NE(tutorial, nullptr);
    for (int page = 0; page < 3; ++page) {
        g.world().send(tutorial, page == 0 ? "totutorial" : "toright");
        g.lobby.frames(20);
        g.look("lobby / tutorial page " + std::to_string(page));
    }
    EXPECT_TRUE(g.found.empty()) << g.report();
}

constexpr const char* kBattleMenu = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_5/UI_6_IN_0";

// The battle-modes menu's first page of hunting stages, and a sweep's reward popup.
TEST(ShownArt, TheBattleModesMenuAndTheSweepPopupShowNoPlaceholder) {
    Game g([](GameData& r) {
        r.Maxstageclear[0] = 3;
        r.OccupationTicket = 2;
    });
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    ASSERT_TRUE(g.lobby.open_menu(5)) << g.lobby.report();
    ASSERT_TRUE(g.press(std::string(kBattleMenu) + "/UI_6_1_IN_Sprite_0"));
    g.look("battle modes menu");
    ASSERT_TRUE(g.press(std::string(kBattleMenu) + "/UI_6_1_IN_0/Content/Stage_2/BTN_ENTER_Pass"));
    ASSERT_NE(g.world().find_path(lobby::kPopupGetItem4), nullptr) << "no sweep popup";
    g.look("sweep popup");
    EXPECT_TRUE(g.found.empty()) << g.report();
}

// Each mode's field, then its result: a clear, a failure, and a base
// defence's failure with and without a new best (the only result with one).
TEST(ShownArt, EachBattleModeAndEveryResultShowNoPlaceholder) {
    Game g([](GameData& r) { r.Score_BaseDefense = 40; });
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    struct Run {
        int mode;
        bool clear;
        int kills;  // a base defence's score: over 40 is a new best
    };
    std::vector<Run> runs;
    for (int mode = 0; mode < battle::kModes; ++mode) {
        runs.push_back({mode, true, 0});
        runs.push_back({mode, false, 0});
    }
    runs.push_back({battle::M2_DEFENSE, false, 41});
    for (const Run& run : runs) {
        const std::string where = "battle mode " + std::to_string(run.mode);
        g.prefs().set_int(pref_keys::kMode, run.mode);
        g.prefs().set_int(pref_keys::kStage, 1);
        g.load(scenes::kBattle, 1);
        g.seconds(GameScript_UI_Hunting::kStartWait + 6.0f);
        g.look(where);
        // Something of each kind gathered, so the result shows its cells.
        ASSERT_NE(GameScript_Hunting::instance, nullptr) << where;
        ASSERT_NE(GameScript_UI_Hunting::instance, nullptr) << where;
        ASSERT_NE(Mission_Manager::instance, nullptr) << where;
        GameScript_Hunting::instance->GetGold(1000);
        GameScript_Hunting::instance->Get_Materials(3, 2);
        Mission_Manager::instance->Killed_Enemy = run.kills;
        if (run.clear) GameScript_UI_Hunting::instance->GameClear();
        else GameScript_UI_Hunting::instance->GameOver();
        g.seconds(GameScript_UI_Hunting::kEndWait + 3.0f);
        g.look(where + (run.clear ? " / clear" : " / failure") + (run.kills > 40 ? " / new best" : ""));
    }
    EXPECT_TRUE(g.found.empty()) << g.report();
    EXPECT_TRUE(g.shown.contains("mark_new"));
}

// Every template the game makes at run time, in the lobby and in the battle
// scene: the feedback hub's popups and toasts, the drop spawner's pickups,
// numbers and effects, the supply drones and the gem drone, the draw results,
// the shop's packs, the battle's walkers, bosses, eggs and strikes.
TEST(ShownArt, EveryTemplateOfTheLobbyAndTheBattleShowsNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    EXPECT_GT(g.make_every_template("lobby"), 100);
    for (const char* part : {"drone_supply", "drone_gem", "drone_rotor", "drone_box_close", "drone_box_open"})
        EXPECT_TRUE(g.shown.contains(part)) << part;
    g.prefs().set_int(pref_keys::kMode, battle::M0);
    g.prefs().set_int(pref_keys::kStage, 1);
    g.load(scenes::kBattle, 1);
    g.seconds(GameScript_UI_Hunting::kStartWait + 1.0f);
    EXPECT_GT(g.make_every_template("battle"), 100);
    EXPECT_TRUE(g.found.empty()) << g.report();
}

// The gem drone as a player meets it: flying over the field, tapped, the
// single gift taken, its box opening over the gem it drops.
TEST(ShownArt, TheGemDroneTappedAndOpenedShowsNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    eng::Node* drone = make_gem_drone(g.world());
    ASSERT_NE(drone, nullptr);
    g.seconds(1.0f);
    g.look("gem drone flying");
    // What the lobby's tap ray sends to the object tagged "DRONE".
    eng::Node* target = lobby_walk::find_below(drone, "Drone_In");
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->tag(), GameScript_GSM::kTagDrone);
    g.world().send(target, "Click_Drone");
    g.lobby.frames(2);
    g.look("gem drone stopped, its choice open");
    ASSERT_TRUE(g.lobby.press(lobby_walk::find_below(&g.lobby.ui().node(), "BTN_GET_1X"), "the single gift"))
        << g.lobby.report();
    for (int i = 0; i < 6; ++i) {
        g.seconds(0.5f);
        g.look("gem drone opened");
    }
    EXPECT_TRUE(g.found.empty()) << g.report();
    for (const char* part : {"drone_gem", "drone_rotor", "drone_box_close", "drone_box_open", "Icon_Gem"})
        EXPECT_TRUE(g.shown.contains(part)) << part;
}

// A player who has cleared nothing and owns no skin meets the unknown looks:
// the locked stages' zombies, the skins not had.
TEST(ShownArt, WhatANewPlayerHasNotMetShowsItsUnknownLook) {
    Game g([](GameData& r) {
        r.Maxstageclear.fill(0);
        r.Skin_Bool.fill(false);
        r.Skin_Have.fill(0);
    });
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    g.lobby.walk([&](const lobby_walk::Page& p) { g.look("new player / " + p.path); });
    // The skin menu shows every skin, not only those owned.
    ASSERT_TRUE(g.lobby.open_menu(2)) << g.lobby.report();
    eng::Node* show_all = lobby_walk::find_below(&g.lobby.ui().node(), "BTN_ONOFF_SKIN");
    ASSERT_TRUE(g.lobby.press(show_all, "the skins' show-all switch")) << g.lobby.report();
    g.lobby.frames(10);
    g.look("new player / menu Skin / every skin");
    EXPECT_TRUE(g.found.empty()) << g.report();
    for (const char* unknown : {"z_question", "c_question"}) EXPECT_TRUE(g.shown.contains(unknown)) << unknown;
}

TEST(ShownArt, TheLegacyLobbyShowsNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    g.load(Lobby_Script::kScene);
    g.look(Lobby_Script::kScene);
    g.load(lobby::kRewardLogScene);
    g.look(lobby::kRewardLogScene);
    EXPECT_TRUE(g.found.empty()) << g.report();
}

}  // namespace
