#include "rules/RuleBoot.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/GameData_Repair.hpp"
#include "engine/hook.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Behaviour.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace {

// The rule book's component in a game: wires its environment from the
// world's services in its creation step, before it registers.
class RuleBookBehaviour : public DataBaseScript_Behaviour {
public:
    RuleBookBehaviour(const RuleLimits& limits, std::function<void()> on_ready)
        : DataBaseScript_Behaviour(RuleEnv{}, limits) {
        book().env().on_ready = std::move(on_ready);
    }

    void awake() override {
        eng::World& w = world();
        RuleEnv& env = book().env();
        eng::World* wp = &w;
        env.record = [wp]() -> GameData* {
            DataManager* dm = DataManager::Instance();
            return dm != nullptr ? &dm->gameData : nullptr;
        };
        env.tables = DataTableManager::Instance.get();
        if (env.tables != nullptr) {
            const std::string fault = rules_boot::check_blueprint_stars(*env.tables, book().MAX_WEAPON_INDEX);
            if (!fault.empty()) {
                eng::log_error("the content tables do not suit the rule book: " + fault);
                w.request_quit(1);
            }
        }
        env.random = &w.random();
        env.save_game = [wp] {
            if (DataManager* dm = DataManager::Instance()) dm->SaveData();
        };
        env.gold_buff_active = [wp] {
            const DataStreamManager* timers = wp->services().get<DataStreamManager>();
            return timers != nullptr && timers->BuffBool[0];
        };
        env.pref_int = [wp](std::string_view key) {
            plat::PrefStore* prefs = wp->services().get<plat::PrefStore>();
            return prefs != nullptr ? prefs->get_int(key, 0) : 0;
        };
        if (DataStreamManager* timers = w.services().get<DataStreamManager>()) {
            DataBaseScript* db = &book();
            DataStreamHooks& h = timers->hooks();
            handles_ += h.Get_Max_Ticket.fill([db](int mode) { return db->Get_Max_Ticket(mode); });
            handles_ += h.Get_Max_Dungeon_Time.fill([db](int mode) { return db->Get_Max_Dungeon_Time(mode); });
            handles_ += h.Get_Now_Ticket.fill([db](int mode) { return db->Get_Now_Ticket(mode); });
            handles_ += h.Get_Ticket_Plus.fill([db](int mode, int n) { db->Get_Ticket_Plus(mode, n); });
        }
        // A loaded save is repaired against the caps this book plays with.
        if (DataManager* dm = DataManager::Instance()) rules_boot::hand_save_caps(book(), dm->save_caps());
        DataBaseScript_Behaviour::awake();
    }

    void on_destroy() override {
        handles_.reset();
        DataBaseScript_Behaviour::on_destroy();
    }

private:
    eng::HookHandles handles_;  // the timers' rule questions
};

}  // namespace

namespace rules_boot {

void hand_save_caps(const DataBaseScript& book, SaveCaps& caps) {
    // Skill levels keep what older saves reached under the former cap of
    // 100; the upgrade stops at the book's cap.
    caps.skill_level = std::max(book.MAX_SKILL_LV, 100);
    caps.proficiency_level = book.eq().Get_Max_Lv_WpSd_Pro(1, 1);
    caps.skin_index = book.MAX_SKIN_INDEX;
    caps.zombie_index = book.MAX_INDEX_ZOMBIE;
    caps.tb_index = book.MAX_TB_INDEX;
    caps.adv_rank_index = book.MAX_ADV_RANK_INDEX;
    caps.drone_index = book.MAX_DRONE;
    caps.lure_level = book.Get_Zombie_Max_Lv(0);
    caps.robot_level = book.Max_Lv_Robot(0);
    caps.weapon_level = book.Get_Max_Lv_Weapon(0);
    caps.tb_draw_level = book.Max_Draw_Lv_Tb();
    caps.collection_level = {book.Get_Max_Lv_MonCL(0), book.Get_Max_Lv_MatCL(0), book.Get_Max_Lv_WpCL(0),
                             book.Get_Max_Lv_SkinPCL(0)};
    const GameData shape;
    constexpr int32_t kNoCap = std::numeric_limits<int32_t>::max();
    caps.ability_level.assign(shape.Ability_Lv.size(), 0);
    for (std::size_t n = 0; n < shape.Ability_Lv.size(); ++n)
        caps.ability_level[n] = book.MAXLV_SURVIVOR_ABILITY(static_cast<int>(n));
    caps.accessory_level.assign(shape.Accessories_Lv.size(), 0);
    for (std::size_t n = 0; n < shape.Accessories_Lv.size(); ++n)
        caps.accessory_level[n] = book.Get_Max_Lv_Accessories(static_cast<int>(n));
    caps.ticket_seconds = {book.OCCUPATION_TIME, book.RAID_TIME, book.DEFENSE_TIME, book.EVENT_TIME};
    // A quest's step count reads the record (a book without one caps no
    // step), and a count of 0 (a stage list the settings lack) caps nothing.
    caps.quest_level.assign(shape.QuestLv.size(), kNoCap);
    if (!rule_safe::run(
            [&] {
                for (std::size_t q = 0; q < shape.QuestLv.size(); ++q) {
                    const int steps = book.Quest_MaxLv(static_cast<int>(q));
                    if (steps > 0) caps.quest_level[q] = steps;
                }
            },
            "quest step counts"))
        caps.quest_level.clear();
    // Caps that come from a table row: an entry without a row is no item, so
    // only its sign is checked. Without tables nothing is capped by them.
    caps.skin_level.clear();
    caps.drone_level.clear();
    caps.tb_level.clear();
    const DataTableManager* tables = book.env().tables;
    if (tables == nullptr) return;
    caps.skin_level.assign(shape.Skin_Lv.size(), kNoCap);
    for (std::size_t s = 1; s < shape.Skin_Lv.size(); ++s) {
        if (tables->refSkin.contains(static_cast<int>(s)))
            caps.skin_level[s] = book.Get_Max_Lv_Skin(static_cast<int>(s));
    }
    caps.drone_level.assign(shape.Artipact_Lv.size(), kNoCap);
    for (std::size_t d = 1; d < shape.Artipact_Lv.size(); ++d) {
        if (const RefDrone* row = tables->refDrone.try_get(static_cast<int>(d))) caps.drone_level[d] = row->MAX_LV;
    }
    caps.tb_level.assign(shape.Eq_13_Tb_Plus.size(), kNoCap);
    for (std::size_t k = 1; k < shape.Eq_13_Tb_Plus.size(); ++k) {
        if (const RefTB* row = tables->refTB.try_get(static_cast<int>(k)))
            caps.tb_level[k] = book.Get_Max_Lv_TB(row->ITEM_RARE);
    }
}

std::string check_blueprint_stars(const DataTableManager& tables, int max_weapon) {
    bool star_seen[6] = {};
    for (int w = 1; w <= max_weapon; ++w) {
        const RefWeapons* row = tables.refWeapons.try_get(w);
        if (row == nullptr) return "weapon " + std::to_string(w) + " has no row";
        if (row->W_STAR >= 1 && row->W_STAR <= 5) star_seen[row->W_STAR] = true;
    }
    for (int s = 1; s <= 5; ++s) {
        if (!star_seen[s]) return "no weapon of star " + std::to_string(s) + " among 1.." + std::to_string(max_weapon);
    }
    return {};
}

DataBaseScript_Behaviour* create_rule_book(eng::World& world, const RuleSettings& settings,
                                           std::function<void()> on_ready) {
    eng::Node* node = world.create("_DataBase");
    node->set_persistent();
    // The unlock levels the game plays with, before the book so its creation
    // step finds them; a scene's own Unlock_Lv_Manager takes over while it lives.
    node->add<Unlock_Lv_Manager>(settings.unlock);
    return node->add<RuleBookBehaviour>(settings.limits, std::move(on_ready));
}

}  // namespace rules_boot
