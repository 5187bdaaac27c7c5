#pragma once
// The lobby with the launchers and the battle scene "GameHunting", headless,
// on the shipped tables and a fresh profile, with the loading scenes between
// them. The enemies are stand-ins registered as templates: each records the
// kind and level the spawner sends it and reports its death like a walking
// enemy (kill counters, then Die_Monster).

#include <string>
#include <vector>

#include "../lobby/frame_fixture.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/behaviour.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Scene.hpp"
#include "modes/Dungeon_Launchers.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/Mission_Manager.hpp"
#include "ui/label.hpp"

namespace scene_test {

// A walking enemy as the spawner sees it.
struct Stand_In : eng::Behaviour {
    int kind = -1;
    int level = -1;
    bool boss = false;
    Stand_In() {
        on_message("SET_NUMB", [this](const eng::MsgArg& a) { kind = std::get<int>(a); });
        on_message("SET_LV", [this](const eng::MsgArg& a) { level = std::get<int>(a); });
    }
    void die() {
        Mission_Manager* m = Mission_Manager::instance;
        if (boss) m->Kill_Enemy_Boss();
        else m->Kill_Enemy();
        m->Die_Monster();
        node().destroy();
    }
};

inline constexpr const char* kEnemy = "test_enemy";
inline constexpr const char* kBoss = "test_boss";

// Fills every walking-enemy, boss and first event target with the stand-ins.
inline void stand_in_part(eng::World& w, modes::Battle_Scene& s) {
    if (!w.has_template(kEnemy)) {
        w.register_template(kEnemy, [](eng::World& tw) {
            eng::Node* n = tw.create(kEnemy);
            n->add<Stand_In>();
            return n;
        });
        w.register_template(kBoss, [](eng::World& tw) {
            eng::Node* n = tw.create(kBoss);
            n->add<Stand_In>()->boss = true;
            return n;
        });
    }
    s.spawner->OB_ENEMY.assign(100, kEnemy);
    s.spawner->OB_BOSS.assign(100, kBoss);
    s.spawner->OB_BOSS_RAID.assign(30, kBoss);
    s.spawner->OB_BOSS_M4.assign(30, kBoss);
    s.spawner->OB_BOSS_EVNET.assign(3, kBoss);
}

struct Battle : frame_test::Lobby {
    explicit Battle(std::vector<modes::Battle_Part> parts = {stand_in_part})
        : frame_test::Lobby({modes::build_launchers_part}) {
        lobby::register_startup_scenes(*world);
        lobby_frame::register_lobby_scene(*world, {modes::build_launchers_part});
        modes::register_battle_scene(*world, std::move(parts));
    }

    int pref(std::string_view key) { return prefs->get_int(key); }
    void set_pref(std::string_view key, int v) { prefs->set_int(key, v); }

    // Writes the hand-over and loads the battle scene at once.
    void enter(int mode, int stage, int def_lv = 0, int def_num = 0) {
        set_pref(pref_keys::kMode, mode);
        set_pref(pref_keys::kStage, stage);
        set_pref(pref_keys::kDefLv, def_lv);
        set_pref(pref_keys::kDefMonNum, def_num);
        world->load_scene_now(modes::kBattleScene);
        world->step(kDt);
    }
    GameScript_UI_Hunting& screen() { return *GameScript_UI_Hunting::instance; }
    Mission_Manager& spawner() { return *Mission_Manager::instance; }
    GameScript_Hunting& results() { return *GameScript_Hunting::instance; }

    // Steps game time in frames of kDt.
    void seconds(float s) {
        const int n = static_cast<int>(s / kDt + 0.5f);
        frames(n);
    }
    // Past the start screen, into play.
    void play() { seconds(GameScript_UI_Hunting::kStartWait + 0.05f); }

    // Every stand-in on the field.
    std::vector<Stand_In*> enemies() {
        std::vector<Stand_In*> out;
        for (eng::Node* root : world->roots()) {
            if (root->is_destroyed()) continue;
            if (Stand_In* s = root->get<Stand_In>()) out.push_back(s);
        }
        return out;
    }

    // True when some label in the world shows this text.
    bool shows_text(const std::string& text) {
        std::vector<eng::Node*> stack(world->roots().begin(), world->roots().end());
        while (!stack.empty()) {
            eng::Node* n = stack.back();
            stack.pop_back();
            if (n->is_destroyed()) continue;
            if (ui::Label* l = n->get<ui::Label>(); l != nullptr && l->plain_text() == text) return true;
            for (eng::Node* c : n->children()) stack.push_back(c);
        }
        return false;
    }
    std::string info(int id) { return DataTableManager::Instance->GetInfortextData(id); }
    std::string lang(int id) { return DataTableManager::Instance->GetLanguageData(id); }
};

}  // namespace scene_test
