// Every picture a player sees is drawn for its name: each scene of the game
// is built as the binary builds it, and every sprite drawn on the screen
// must have a name, and a name that one of the art's families paints (not
// the generic badge with a letter or digit that unknown names fall back to).
// A failure lists scene, node path and name.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/art_atlas.hpp"
#include "engine/behaviour.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/pressable.hpp"
#include "engine/render_collect.hpp"
#include "engine/render_context.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Legacy_Scenes.hpp"
#include "lobby/Lobby_Popup_Templates.hpp"
#include "lobby/Lobby_Script.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "platform/prefs.hpp"
#include "tests/support/lobby_walk.hpp"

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

// Notes every sprite of the frame now on screen whose name is empty or falls
// back, as "where | node path | name".
void look_at(eng::World& world, const std::string& where, std::set<std::string>& found,
             std::set<std::string>* shown = nullptr) {
    eng::DrawList list;
    list.collect(world);
    SpriteRecorder rec;
    rec.set_camera(eng::Camera::main(world));
    for (const eng::DrawItem& item : list.items()) {
        rec.set_clip(item.clipped, item.clip);
        const auto* b = dynamic_cast<const eng::Behaviour*>(item.drawable);
        rec.on_sprite = [&](std::string_view name) {
            if (shown != nullptr) shown->insert(std::string(name));
            if (!name.empty() && eng::art_family(name) != eng::ArtFamily::Generic) return;
            found.insert(where + " | " + (b != nullptr ? path_of(b->node()) : "?") + " | \"" + std::string(name) +
                         "\"");
        };
        item.drawable->draw(rec);
    }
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
    void look(const std::string& where) { look_at(world(), where, found, &shown); }
    std::string report() const { return ::report(found); }
};

TEST(ShownArt, TheStartUpScenesShowNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    for (const char* scene : {scenes::kLogo, scenes::kConsent, scenes::kNotice, scenes::kPromotion,
                              scenes::kStartLoading, scenes::kComic}) {
        g.load(scene, 20);
        g.look(scene);
    }
    EXPECT_TRUE(g.found.empty()) << g.report();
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

TEST(ShownArt, EachBattleModeAndItsResultShowNoPlaceholder) {
    Game g;
    ASSERT_TRUE(g.lobby.ready()) << g.lobby.report();
    for (int mode = 0; mode < battle::kModes; ++mode) {
        const std::string where = "battle mode " + std::to_string(mode);
        g.prefs().set_int(pref_keys::kMode, mode);
        g.prefs().set_int(pref_keys::kStage, 1);
        g.load(scenes::kBattle, 1);
        g.seconds(GameScript_UI_Hunting::kStartWait + 6.0f);
        g.look(where);
        // Something of each kind gathered, so the result shows its cells.
        ASSERT_NE(GameScript_Hunting::instance, nullptr) << where;
        ASSERT_NE(GameScript_UI_Hunting::instance, nullptr) << where;
        GameScript_Hunting::instance->GetGold(1000);
        GameScript_Hunting::instance->Get_Materials(3, 2);
        GameScript_UI_Hunting::instance->GameClear();
        g.seconds(GameScript_UI_Hunting::kEndWait + 3.0f);
        g.look(where + " / result");
    }
    EXPECT_TRUE(g.found.empty()) << g.report();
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
