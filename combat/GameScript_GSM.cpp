// Life cycle, per-frame work (tap ray, ticket labels, autosave clock) and the
// sources the controller reads.

#include "combat/GameScript_GSM.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/BGM_MANAGER.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/physics_world.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"

eng::Instance<GameScript_GSM> GameScript_GSM::instance;

GameScript_GSM::GameScript_GSM(GSM_Env env) : env_(std::move(env)) {
    // The controller's own steps between the save road's refreshers.
    own_steps_ += save_refreshers_.add(kSaveMaterialLabels, [this] { SetUI_Material(); });
    own_steps_ += save_refreshers_.add(kSaveAutosaveClock, [this] { AutoSaveTime_Stream = 0.0f; });
    own_steps_ += save_refreshers_.add(kSaveHeader, [this] { SetUI_Power_Bot(); });
}

GSM_Hooks& GameScript_GSM::shared_hooks() {
    static GSM_Hooks hooks;
    return hooks;
}

void GameScript_GSM::fill_env_from_game() {
    if (!env_.record) {
        env_.record = [] {
            DataManager* keeper = DataManager::Instance();
            return keeper != nullptr ? &keeper->gameData : nullptr;
        };
    }
    if (!env_.save_data) {
        env_.save_data = [] {
            if (DataManager* keeper = DataManager::Instance()) keeper->SaveData();
        };
    }
    if (env_.stream == nullptr) env_.stream = world().services().get<DataStreamManager>();
    if (env_.book == nullptr) env_.book = DataBaseScript::instance;
    if (env_.eq == nullptr) env_.eq = DataBaseScript_Eq::instance;
    if (env_.etc == nullptr) env_.etc = DataBaseScript_Etc::instance;
    if (env_.tables == nullptr) env_.tables = DataTableManager::Instance;
    if (env_.prefs == nullptr) env_.prefs = world().services().get<plat::PrefStore>();
}

GameData* GameScript_GSM::record() const { return env_.record ? env_.record() : nullptr; }

void GameScript_GSM::awake() {
    registration_.enter(world(), this);
    fill_env_from_game();
    run(&GSM_Hooks::set_scene_lobby);
    if (env_.prefs != nullptr && env_.prefs->get_int(pref_keys::kBgm) == 1) {
        env_.prefs->set_int(pref_keys::kBgm, 0);
        if (BGM_MANAGER* music = BGM_MANAGER::instance) music->SetBgm();
    }
    // Tickets regenerated while the lobby is open go through the wallet (the
    // record's fields would be overwritten by the next save), and the rules
    // read gold from the wallet. The slots reach the wallet through the
    // instance, so they never outlive it whichever object goes first.
    if (env_.stream != nullptr) {
        own_steps_ += env_.stream->hooks().lobby_plus_ticket.fill([rec = env_.record](int mode, int n) {
            if (GameScript_GSM* g = GameScript_GSM::instance) {
                g->Plus_Ticket(mode, n);
                g->PlayerData_Save(false);
            } else if (GameData* gd = rec ? rec() : nullptr) {
                int* fields[4] = {&gd->OccupationTicket, &gd->RaidTicket, &gd->DefenseTicket, &gd->EventTicket};
                if (mode >= 0 && mode < 4) {
                    *fields[mode] = eng::sat_add(*fields[mode], n);
                }
            }
        });
    }
    if (env_.book != nullptr) {
        env_.book->env().wallet_gold = [] {
            return GameScript_GSM::instance != nullptr ? GameScript_GSM::instance->GOLD : 0.0;
        };
    }
    on_message("PlayerData_Save", &GameScript_GSM::PlayerData_Save);
    // Before the keeper's own end of frame, so the save asked for goes out
    // with this frame's write.
    own_steps_ += world().frame_end_listeners().add(-1, [this] { save_if_requested(); });
    start_routine(WaitBlack(), "WaitBlack");
    PlayerData_Load();
    SetMap();
    // When the lobby is the first scene of the process, the save keeper loads
    // the record as the scene finishes loading, after this creation step: the
    // wallet is read again then (before any start step), so it never holds
    // the blank record that the first save would write over the real one.
    // (Removed only when the controller goes: removing a listener while the
    // world calls them would skip the next one.)
    scene_listener_ = world().add_scene_loaded_listener([this](const std::string&) {
        if (reloaded_) return;
        reloaded_ = true;
        PlayerData_Load();
        SetMap();
    });
    if (world().launch().debug) {
        on_message("ToTestGet", &GameScript_GSM::ToTestGet);
        on_message("ToTestGet_Skin", &GameScript_GSM::ToTestGet_Skin);
        on_message("ToTestLevel", &GameScript_GSM::ToTestLevel);
    }
}

// The hero may be built after this controller or be missing in a reduced
// scene: every read of it goes through a hook with a neutral answer, so the
// start step never depends on the order of the scene's start steps.
void GameScript_GSM::start() {
    Make_Monster();
    SetUI_Material();
}

void GameScript_GSM::drop_scene_listener() {
    if (scene_listener_ < 0) return;
    world().remove_scene_loaded_listener(scene_listener_);
    scene_listener_ = -1;
}

void GameScript_GSM::on_destroy() {
    drop_scene_listener();
    registration_.leave();
}

eng::Routine GameScript_GSM::WaitBlack() {
    if (eng::Node* cover = BLACK_UI.get(world())) cover->set_active(true);
    co_await eng::wait_seconds(2.0f);
    if (eng::Node* cover = BLACK_UI.get(world())) cover->set_active(false);
}

void GameScript_GSM::update() {
    CheckRay();
    SetUI_Update();
    Update_AutoSave_Stream(world().clock().dt());
}

void GameScript_GSM::CheckRay() {
    const eng::Input& in = world().input();
    if (!in.pointer_down()) return;
    eng::PhysicsWorld* physics = eng::PhysicsWorld::of(world());
    if (physics == nullptr) return;
    // Only pickups and drones take taps; the top-most of them first.
    eng::Node* hit = physics->pick_screen(in.pointer_down_position(), {kTagItem, kTagDrone});
    if (hit == nullptr) return;
    if (hit->tag() == kTagItem) world().send(hit, "GetItem");
    else if (hit->tag() == kTagDrone) world().send(hit, "Click_Drone");
}

namespace {

void set_ticket_label(ui::Label* label, const DataBaseScript_Etc* etc, int count, int cap, int seconds,
                      bool with_time) {
    if (label == nullptr) return;
    std::string text = std::to_string(count) + " / " + std::to_string(cap);
    if (with_time) text += " (" + (etc != nullptr ? etc->SecondToTime(seconds) : std::to_string(seconds)) + ")";
    label->set_text(std::move(text));
}

}  // namespace

// Rewritten every frame as designed, but a label's text is rebuilt only when
// what it shows (count, cap, whole seconds, the label itself) changed, so the
// frames in between build no text.
void GameScript_GSM::SetUI_Update() {
    struct Row {
        ui::WidgetRef<ui::Label>* label;
        ui::WidgetRef<ui::Label>* shop;
        int count;
    };
    const Row rows[4] = {
        {&Label_Ticket_Occupation, &Label_Ticket_Occupation_inshop, OCCUPATION_TICKET},
        {&Label_Ticket_Boss, &Label_Ticket_Boss_inshop, RAIDTICKET},
        {&Label_Ticket_Defense, &Label_Ticket_Defense_inshop, DEFENSE_TICKET},
        {&Label_Ticket_Event, &Label_Ticket_Event_inshop, EVENT_TICKET},
    };
    for (int mode = 0; mode < 4; ++mode) {
        const Row& r = rows[mode];
        ui::Label* label = r.label->get(world());
        ui::Label* shop = r.shop->get(world());
        if (label == nullptr && shop == nullptr) continue;
        const int cap = rule_safe::call([&] { return env_.book != nullptr ? env_.book->Get_Max_Ticket(mode) : 0; }, 0,
                                        "ticket cap");
        const float t = env_.stream != nullptr ? env_.stream->Time_Dungeon_T[static_cast<std::size_t>(mode)] : 0.0f;
        const int seconds = std::max(0, eng::trunc_to_int(t));
        TicketShown now{r.count, cap, seconds, label, shop};
        TicketShown& last = ticket_shown_[static_cast<std::size_t>(mode)];
        if (now == last) continue;
        last = now;
        set_ticket_label(label, env_.etc, r.count, cap, seconds, true);
        set_ticket_label(shop, env_.etc, r.count, cap, seconds, false);
    }
}

void GameScript_GSM::Update_AutoSave_Stream(float dt) {
    AutoSaveTime_Stream += dt;
    if (AutoSaveTime <= AutoSaveTime_Stream) PlayerData_Save(false);
}
