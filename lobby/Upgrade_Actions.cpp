/*
 * Carries out the lobby's upgrade, buy, hire, select and craft buttons, which reach it as named
 * messages with an integer. The buying handlers follow one path: fetch the wallet, record and rule
 * book, compute an optional price, then hand GameScript_GSM::purchase that price together with a
 * change to the record, a save mode and a screen refresh. The price functions also carry the
 * range, ownership and cap checks, so an empty price means the tap is ignored. Toggles and
 * selections cost nothing: they change the record, save it and refresh the screen themselves.
 */
#include "lobby/Upgrade_Actions.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/Set_Drone_Ob_Start.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/Upgrade_Ability_Kinds.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kAbilities = 100;
constexpr int kSkills = 4;
constexpr int kSkillSlots = 8;
constexpr int kMercenaries = 2;
constexpr int kRobots = 4;
constexpr int kRobotMaxLv = 100;  // the robot rows hide the upgrade there
constexpr int kLureArray = 100;
constexpr int kDroneArray = 100;
constexpr int kBaseArray = 50;
constexpr int kMaterialSliver = 35;
constexpr int kMaterialPupple = 39;

// The upper bound is excluded, so in(v, 0, size) is the test to make before indexing with at,
// which casts without a check: -1 would become a huge index.
bool in(int v, int lo, int hi_excl) { return v >= lo && v < hi_excl; }
std::size_t at(int v) { return static_cast<std::size_t>(v); }

GSM_Price gold(double price) { return {.in = GSM_Price::In::Gold, .amount = price}; }
GSM_Price material(int m, double count) { return {.in = GSM_Price::In::Material, .amount = count, .material = m}; }

// What the rule book says of a row: its price, and whether the row is open to
// buy at all (unlocked, under its cap, priced).
struct Booked {
    // The default is closed, which makes it the fallback for a refused read: it ends as no price
    // instead of a price of 0.
    double price = 0;
    bool open = false;
};

// A read the rule book refuses, or a row it keeps closed, is no price: the
// handler stays silent and the button wears the unavailable look.
template <class Read>
std::optional<double> booked(Read read, const char* refused) {
    // A closed row drops its price here, so callers test one optional: Booked{500, false} gives
    // nullopt, Booked{500, true} gives 500 and Booked{0, true} gives a real price of 0.
    const Booked b = rule_safe::call(read, Booked{}, refused);
    if (!b.open) return std::nullopt;
    return b.price;
}

bool grants_stat_point(int ab) { return upgrade_abilities::ability_kind(ab).grants_stat_point; }

// lv selects which row effect plays after the shared one; nullptr leaves out the row's part, as
// for purchases that raise no level. The member pointer is called on the instance found here.
void row_effect(void (UIEF_W_Script::*lv)(int), int row) {
    if (UIEF_W_Script* fx = UIEF_W_Script::instance) {
        fx->Make_UI_Effect(1);
        if (lv != nullptr) (fx->*lv)(row);
    }
}

void success_clip() {
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay_Success(0);
}

void click_clip() {
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay_Click(0);
}

void ui_onoff() {
    if (GameScript_UI* ui = GameScript_UI::instance) ui->UI_ONOFF();
}

// The allies on the field follow the save (the weapon screen owns them).
void friends_refresh() {
    if (GameScript_UI* ui = GameScript_UI::instance) ui->screens().SetFriend_Ob();
}

void robots_refresh() {
    if (GameScript_UI* ui = GameScript_UI::instance) ui->screens().SetRobot_Ob();
}

void drone_refresh(GameScript_GSM& g) {
    if (eng::Node* n = g.DroneOb.get(g.world())) {
        if (auto* d = n->get<Set_Drone_Ob_Start>()) d->SetDrone_Ob();
    }
}

// The lobby's wallet, record and rule book, all three or none.
bool records(GameScript_GSM*& g, GameData*& gd, const DataBaseScript*& book) {
    // The outputs are written even when the result is false, so one of them may be null then; use
    // them after a true result alone.
    g = GameScript_GSM::instance;
    book = DataBaseScript::instance;
    DataManager* keeper = DataManager::Instance();
    gd = keeper != nullptr ? &keeper->gameData : nullptr;
    return g != nullptr && book != nullptr && gd != nullptr;
}

}  // namespace

Upgrade_Actions::Upgrade_Actions() {
    // These names come from the ability table's constants, so the name a row's button sends and
    // the name registered here cannot drift apart.
    on_message(upgrade_abilities::kBySp, &Upgrade_Actions::toupgrade_ability_LV);
    on_message("toupgrade_ability", &Upgrade_Actions::toupgrade_ability);
    on_message(upgrade_abilities::kByGem, &Upgrade_Actions::toupgrade_ability_Gem);
    on_message(upgrade_abilities::kByGold, &Upgrade_Actions::toupgrade_ability_Gold);
    on_message(upgrade_abilities::kByMaterial, &Upgrade_Actions::toupgrade_ability_Material);
    on_message(upgrade_abilities::kBySilver, &Upgrade_Actions::toupgrade_ability_Sliver);
    on_message(upgrade_abilities::kByPurple, &Upgrade_Actions::toupgrade_ability_Pupple);
    on_message("tolearn_skill", &Upgrade_Actions::tolearn_skill);
    on_message("toupgrade_skill", &Upgrade_Actions::toupgrade_skill);
    on_message("tobuy_zombie", &Upgrade_Actions::tobuy_zombie);
    on_message("toselect_zombie", &Upgrade_Actions::toselect_zombie);
    on_message("toupgrade_zombie", &Upgrade_Actions::toupgrade_zombie);
    on_message("tohire", &Upgrade_Actions::tohire);
    on_message("tohire_on", &Upgrade_Actions::tohire_on);
    on_message("tobuy_drone", &Upgrade_Actions::tobuy_drone);
    on_message("todrone_on", &Upgrade_Actions::todrone_on);
    on_message("todrone_upgrade", &Upgrade_Actions::todrone_upgrade);
    on_message("torobot_on", &Upgrade_Actions::torobot_on);
    on_message("torobot_upgrade", &Upgrade_Actions::torobot_upgrade);
    on_message("torobot_craft", &Upgrade_Actions::torobot_craft);
    on_message("tobuy_base", &Upgrade_Actions::tobuy_base);
    on_message("toselect_base", &Upgrade_Actions::toselect_base);
    on_message("tocraft_material", &Upgrade_Actions::tocraft_material);
    on_message("craft_btn", &Upgrade_Actions::craft_btn);
}

bool Upgrade_Actions::ready(GameScript_GSM*& g, GameData*& gd, const DataBaseScript*& book) const {
    return records(g, gd, book);
}

bool Upgrade_Actions::payable(const std::optional<GSM_Price>& price) {
    const GameScript_GSM* g = GameScript_GSM::instance;
    return g != nullptr && price && g->can_pay(*price);
}

// ---- abilities ----

std::optional<GSM_Price> Upgrade_Actions::ability_price(int ab, GSM_Price::In how, int mat) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // The range test comes before Ability_Lv is indexed in the lambda below: 0 and 99 pass, 100
    // does not.
    if (!records(g, gd, book) || !in(ab, 0, kAbilities)) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            const int p = book->GetData_Ability_UpgradePrice(ab);
            // Open means below the cap and not negatively priced, so a price of 0 still sells.
            // With a cap of 50, level 49 may rise and level 50 may not.
            return Booked{static_cast<double>(p), gd->Ability_Lv[at(ab)] < book->MAXLV_SURVIVOR_ABILITY(ab) && p >= 0};
        },
        "ability refused");
    if (!price) return std::nullopt;
    return GSM_Price{.in = how, .amount = *price, .material = mat};
}

int Upgrade_Actions::ability_material(int ab) {
    const DataBaseScript* book = DataBaseScript::instance;
    // Stays -1 when the rule book is absent or refuses, the value both callers test for before
    // pricing.
    int mat = -1;
    if (book == nullptr ||
        !rule_safe::run([&] { mat = book->Get_Index_Ability_Numb_to_Material_Index(ab); }, "ability refused"))
        return -1;
    return mat;
}

std::optional<GSM_Price> Upgrade_Actions::ability_price(int ab) {
    namespace ua = upgrade_abilities;
    // Building a string_view from a null pointer is undefined, hence the empty text for abilities
    // outside 0..99. The comparisons below go by content, so the currency follows the handler the
    // row's button sends.
    const std::string_view h = ua::ability_kind(ab).handler != nullptr ? ua::ability_kind(ab).handler : "";
    if (h == ua::kBySp) return ability_price(ab, GSM_Price::In::Sp, 0);
    if (h == ua::kByGem) return ability_price(ab, GSM_Price::In::Gem, 0);
    if (h == ua::kByGold) return ability_price(ab, GSM_Price::In::Gold, 0);
    if (h == ua::kBySilver) return ability_price(ab, GSM_Price::In::Material, kMaterialSliver);
    if (h == ua::kByPurple) return ability_price(ab, GSM_Price::In::Material, kMaterialPupple);
    if (h == ua::kByMaterial) {
        // The other groups pay with a fixed material or currency; this one must look its material
        // up by ability first, and a failed lookup closes the row.
        const int mat = ability_material(ab);
        if (mat < 0) return std::nullopt;
        return ability_price(ab, GSM_Price::In::Material, mat);
    }
    return std::nullopt;
}

bool Upgrade_Actions::upgrade_ability(int ab, GSM_Price::In how, int mat, bool stat_point,
                                      const std::function<void()>& refresh) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return false;
    // The price is worked out afresh at the tap, so a button drawn before the cap was reached
    // cannot push the level past it.
    const std::optional<GSM_Price> price = ability_price(ab, how, mat);
    if (!price) return false;
    return g->purchase(
        *price,
        [&] {
            // The price check has already confirmed ab's range and that its level is below the
            // cap, so this step needs no tests of its own.
            gd->Ability_Lv[at(ab)] += 1;
            if (stat_point) g->Plus_Sp();
        },
        GSM_Save::Hero, refresh);
}

std::function<void()> Upgrade_Actions::ability_refresh(int ab, bool effect) {
    // Captures by value because the returned function outlives this call.
    return [ab, effect] {
        ui_onoff();
        success_clip();
        if (effect) row_effect(&UIEF_W_Script::LV_EF_ABILITY, ab);
    };
}

void Upgrade_Actions::toupgrade_ability_LV(int ab) {
    // Spending stat points also redraws the upgrade list, which ability_refresh does not do; hence
    // a refresh of its own.
    upgrade_ability(ab, GSM_Price::In::Sp, 0, false, [ab] {
        ui_onoff();
        if (Lobby_0_Upgrade_Manager* list = Lobby_0_Upgrade_Manager::instance) list->SetUI_Onoff_Invens();
        success_clip();
        row_effect(&UIEF_W_Script::LV_EF_ABILITY, ab);
    });
}

// Unlike toupgrade_ability_Gold, this handler grants no stat point and passes false, so the row
// effect is left out.
void Upgrade_Actions::toupgrade_ability(int ab) {
    upgrade_ability(ab, GSM_Price::In::Gold, 0, false, ability_refresh(ab, false));
}

void Upgrade_Actions::toupgrade_ability_Gem(int ab) {
    // The table decides about the extra stat point: ability 8 grants one, abilities 4 to 6 do not.
    upgrade_ability(ab, GSM_Price::In::Gem, 0, grants_stat_point(ab), ability_refresh(ab, true));
}

void Upgrade_Actions::toupgrade_ability_Gold(int ab) {
    upgrade_ability(ab, GSM_Price::In::Gold, 0, grants_stat_point(ab), ability_refresh(ab, true));
}

void Upgrade_Actions::toupgrade_ability_Material(int ab) {
    if (DataBaseScript::instance == nullptr) return;
    const int mat = ability_material(ab);
    if (mat < 0) return;
    upgrade_ability(ab, GSM_Price::In::Material, mat, false, ability_refresh(ab, true));
}

void Upgrade_Actions::toupgrade_ability_Sliver(int ab) {
    upgrade_ability(ab, GSM_Price::In::Material, kMaterialSliver, false, [this, ab] {
        ui_onoff();
        success_clip();
        // Abilities 25 to 32 share this handler and set ticket caps or refill times, so the
        // refresh also notifies the stream manager.
        if (auto* stream = world().services().get<DataStreamManager>()) stream->Set_Change_Max_Time();
        row_effect(&UIEF_W_Script::LV_EF_ABILITY, ab);
    });
}

void Upgrade_Actions::toupgrade_ability_Pupple(int ab) {
    upgrade_ability(ab, GSM_Price::In::Material, kMaterialPupple, false, [ab] {
        ui_onoff();
        success_clip();
        // The group includes mercenary and robot abilities (44 to 47), so hero, allies and robots
        // are all renewed, whichever ability rose.
        if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetPlayer_Gun();
        friends_refresh();
        robots_refresh();
        row_effect(&UIEF_W_Script::LV_EF_ABILITY, ab);
    });
}

// ---- skills ----

std::optional<GSM_Price> Upgrade_Actions::skill_learn_price(int sk) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // A learned skill has no learning price, so a second tap after the purchase does nothing.
    if (!records(g, gd, book) || !in(sk, 0, kSkills) || gd->Skill_Unlock[at(sk)]) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            return Booked{static_cast<double>(book->GetPrice_Skill_Learn(sk)), book->Get_Unlock_Skill(sk)};
        },
        "skill refused");
    if (!price) return std::nullopt;
    return gold(*price);
}

void Upgrade_Actions::tolearn_skill(int sk) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = skill_learn_price(sk);
    if (!price) return;
    g->purchase(
        *price, [&] { gd->Skill_Unlock[at(sk)] = true; }, GSM_Save::Plain,
        [sk] {
            ui_onoff();
            if (GameScript_UI* ui = GameScript_UI::instance) ui->SetUI_Skill_On_Off();
            if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) {
                // The new skill starts fully charged: its value is set to the maximum before
                // Stream_ULT runs.
                hero->ULT_Stream[at(sk)] = hero->ULT_MAX[at(sk)];
                hero->Stream_ULT();
            }
            success_clip();
            row_effect(nullptr, sk);
        });
}

std::optional<GSM_Price> Upgrade_Actions::skill_upgrade_price(int slot) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!records(g, gd, book) || !in(slot, 0, kSkillSlots)) return std::nullopt;
    // Two slots belong to each skill: 0 and 1 to skill 0, 2 and 3 to skill 1, 4 and 5 to skill 2,
    // 6 and 7 to skill 3.
    const int skill = slot < 6 ? slot / 2 : 3;
    // The skill must be learned first, and the cap is tested per slot, so the two slots of a skill
    // rise independently.
    if (!gd->Skill_Unlock[at(skill)] || gd->Skill_Lv[at(slot)] >= book->MAX_SKILL_LV) return std::nullopt;
    // A price of 0 is a level the rules do not price: never free.
    const std::optional<double> price = booked(
        [&] {
            const int p = book->GetPrice_Skill_Upgrade(slot);
            return Booked{static_cast<double>(p), p > 0};
        },
        "skill upgrade refused");
    if (!price) return std::nullopt;
    return gold(*price);
}

void Upgrade_Actions::toupgrade_skill(int slot) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = skill_upgrade_price(slot);
    if (!price) return;
    g->purchase(
        *price, [&] { gd->Skill_Lv[at(slot)] += 1; }, GSM_Save::Power_Toast,
        [slot] {
            ui_onoff();
            if (GameScript_UI* ui = GameScript_UI::instance) ui->SetUI_Skill_On_Off();
            if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->Ult_Setting();
            success_clip();
            row_effect(&UIEF_W_Script::LV_EF_SKILL, slot);
        });
}

// ---- zombie lures ----

std::optional<GSM_Price> Upgrade_Actions::lure_buy_price(int z) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // Buying starts at 1 because lure 0 is the choice that select_ready accepts without ownership.
    if (!records(g, gd, book) || !in(z, 1, kLureArray) || gd->Zombie_Attract_Bool[at(z)]) return std::nullopt;
    const DataTableManager* tables = DataTableManager::Instance;
    // try_get may find no row; such a lure has no price and cannot be bought.
    const RefZombie* row = tables != nullptr ? tables->refZombie.try_get(z) : nullptr;
    if (row == nullptr) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            return Booked{static_cast<double>(row->ITEM_BUY_PRICE), !book->Check_Zombie_Locked(z)};
        },
        "zombie lure refused");
    if (!price) return std::nullopt;
    return gold(*price);
}

void Upgrade_Actions::tobuy_zombie(int z) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = lure_buy_price(z);
    if (!price) return;
    g->purchase(*price, {.apply =
                             [&] {
                                 // Ownership has to be set before select_zombie, because
                                 // select_ready refuses a lure that is not owned yet.
                                 gd->Zombie_Attract_Bool[at(z)] = true;
                                 if (!gd->Zombie_Book[at(z)]) gd->Zombie_Book[at(z)] = true;
                                 // The selection's save is the purchase's; with no zombie on the
                                 // field there is no selection, and the purchase saves by itself.
                                 select_zombie(z);
                             },
                         .save = GSM_Save::By_Apply,
                         .refresh =
                             [z] {
                                 ui_onoff();
                                 if (GameScript_UI* ui = GameScript_UI::instance) {
                                     ui->UI_SET_ZOMBIE_UI_ACTIVE();
                                     if (Base_Manager* list = Base_Manager::instance) list->SetUI_Invens();
                                     ui->toclose();
                                 }
                                 if (EffectManager* hub = EffectManager::instance) hub->Popup_Develope_Zombie(z);
                                 row_effect(nullptr, z);
                             }});
}

// Answers whether a selection would go through, changing nothing. select_zombie runs the same
// test, so both agree on the conditions.
bool Upgrade_Actions::select_ready(const eng::World& w, int z) {
    DataManager* keeper = DataManager::Instance();
    if (GameScript_GSM::instance == nullptr || DataBaseScript::instance == nullptr || keeper == nullptr) return false;
    // Lure 0 needs no ownership, the others do; the range test stands first so that the array is
    // not read out of bounds.
    if (!in(z, 0, kLureArray) || (z != 0 && !keeper->gameData.Zombie_Attract_Bool[at(z)])) return false;
    // Without an ENEMY object there is nobody to receive Des_Change, so the selection is refused.
    return w.find_with_tag("ENEMY") != nullptr;
}

bool Upgrade_Actions::select_zombie(int z) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // The conditions are settled before the first change, so a refusal leaves the former selection
    // in place and saves nothing here.
    if (!ready(g, gd, book) || !select_ready(world(), z)) return false;
    eng::Node* enemy = world().find_with_tag("ENEMY");
    world().send(enemy, "Des_Change");
    g->MonsterNumb = z;
    // The choice is kept twice, in the lobby object and in the record, and both are set before the
    // save.
    gd->Selected_Zombie_Attract = z;
    g->PlayerData_Save(false);
    ui_onoff();
    if (GameScript_UI* ui = GameScript_UI::instance) ui->toclose();
    click_clip();
    return true;
}

void Upgrade_Actions::toselect_zombie(int z) { select_zombie(z); }

std::optional<GSM_Price> Upgrade_Actions::lure_upgrade_price(int z) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // The mirror of lure_buy_price: here the lure must already be owned, so at most one of the two
    // functions gives a price for the same lure.
    if (!records(g, gd, book) || !in(z, 1, kLureArray) || !gd->Zombie_Attract_Bool[at(z)]) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            // The level is compared with the cap of this lure: with a cap of 20, level 19 still
            // has a price and level 20 has none.
            return Booked{static_cast<double>(book->GetData_Zombie_Upgrade_Price(z)),
                          gd->Zombie_Attract_Lv[at(z)] < book->Get_Zombie_Max_Lv(z)};
        },
        "zombie lure refused");
    if (!price) return std::nullopt;
    return gold(*price);
}

void Upgrade_Actions::toupgrade_zombie(int z) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = lure_upgrade_price(z);
    if (!price) return;
    g->purchase(
        *price,
        [&] {
            gd->Zombie_Attract_Lv[at(z)] += 1;
            if (gd->Zombie_Attract_Lv[at(z)] >= 10) gd->Infor_ZombieAttract_LV10 += 1;
        },
        GSM_Save::Hero,
        [z] {
            ui_onoff();
            if (Base_Manager* list = Base_Manager::instance) list->SetUI_Invens();
            success_clip();
            row_effect(&UIEF_W_Script::LV_EF_ZOMBIE, z);
        });
}

// ---- mercenaries ----

std::optional<GSM_Price> Upgrade_Actions::hire_price(int m) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!records(g, gd, book) || !in(m, 0, kMercenaries) || gd->Friend_Unlock[at(m)]) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            return Booked{static_cast<double>(book->GetPrice_Mercenary_Hire(m)), book->Check_Unlock_Supporter(0, m)};
        },
        "mercenary refused");
    if (!price) return std::nullopt;
    return gold(*price);
}

void Upgrade_Actions::tohire(int m) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = hire_price(m);
    if (!price) return;
    g->purchase(
        *price,
        [&] {
            gd->Friend_Unlock[at(m)] = true;
            // Hiring also switches the mercenary on, so it is active without a separate tap on
            // tohire_on.
            gd->Friend_Active[at(m)] = true;
        },
        GSM_Save::Power_Toast,
        [m] {
            friends_refresh();
            ui_onoff();
            success_clip();
            row_effect(nullptr, m);
        });
}

void Upgrade_Actions::tohire_on(int m) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // The handler checks range and ownership itself, since no price function stands before a free
    // switch.
    if (!ready(g, gd, book) || !in(m, 0, kMercenaries) || !gd->Friend_Unlock[at(m)]) return;
    gd->Friend_Active[at(m)] = !gd->Friend_Active[at(m)];
    g->PlayerData_Save(true);
    friends_refresh();
    ui_onoff();
    click_clip();
}

// ---- drones ----

std::optional<GSM_Price> Upgrade_Actions::drone_buy_price(int d) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // Number 0 is excluded because Artipact_Lv[0] holds the chosen drone's number, while entries
    // from 1 up hold levels.
    if (!records(g, gd, book) || !in(d, 1, kDroneArray) || gd->Artipact_Unlock[at(d)]) return std::nullopt;
    const DataTableManager* tables = DataTableManager::Instance;
    const RefDrone* row = tables != nullptr ? tables->refDrone.try_get(d) : nullptr;
    if (row == nullptr) return std::nullopt;
    const int price = row->DR_BUY_PRICE;
    GSM_Price cost = gold(price);
    // Type 0 stays in gold and type 1 turns the same amount into gems. For another type the amount
    // decides: 300 gives no price, so no purchase, while 0 gives a default GSM_Price.
    if (row->DR_BUY_TYPE == 1) cost.in = GSM_Price::In::Gem;
    else if (row->DR_BUY_TYPE != 0 && price > 0) return std::nullopt;  // no currency to pay with
    else if (row->DR_BUY_TYPE != 0) cost = {};
    return cost;
}

void Upgrade_Actions::tobuy_drone(int d) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = drone_buy_price(d);
    if (!price) return;
    g->purchase(
        *price,
        [&] {
            gd->Artipact_Unlock[at(d)] = true;
            // The purchase also equips the drone: buying 3 while Artipact_Lv[0] is 1 leaves 3
            // there.
            gd->Artipact_Lv[0] = d;
        },
        GSM_Save::Hero,
        [g, d] {
            drone_refresh(*g);
            ui_onoff();
            success_clip();
            row_effect(nullptr, d);
        });
}

void Upgrade_Actions::todrone_on(int d) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book) || !in(d, 1, kDroneArray) || !gd->Artipact_Unlock[at(d)]) return;
    // A tap on the chosen drone puts it away, a tap on another switches: with 2 chosen, 2 leads to
    // 0 and 5 leads to 5.
    gd->Artipact_Lv[0] = gd->Artipact_Lv[0] == d ? 0 : d;
    g->PlayerData_Save_and_Player_Data_Chanage(true);
    drone_refresh(*g);
    ui_onoff();
    click_clip();
}

std::optional<GSM_Price> Upgrade_Actions::drone_upgrade_price(int d) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!records(g, gd, book) || !in(d, 1, kDroneArray) || !gd->Artipact_Unlock[at(d)]) return std::nullopt;
    const DataTableManager* tables = DataTableManager::Instance;
    const RefDrone* row = tables != nullptr ? tables->refDrone.try_get(d) : nullptr;
    // DR_UPGRADE_TYPE is the index of the material that pays, so it is checked against the
    // material count before a price is built from it.
    if (row == nullptr || !in(row->DR_UPGRADE_TYPE, 0, GameScript_GSM::kMaterials)) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            return Booked{static_cast<double>(book->Get_Price_Drone_Upgrade(d)),
                          gd->Artipact_Lv[at(d)] < book->Get_MaxLV_Drone(d)};
        },
        "drone refused");
    if (!price) return std::nullopt;
    return material(row->DR_UPGRADE_TYPE, *price);
}

void Upgrade_Actions::todrone_upgrade(int d) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = drone_upgrade_price(d);
    if (!price) return;
    g->purchase(
        *price, [&] { gd->Artipact_Lv[at(d)] += 1; }, GSM_Save::Hero,
        [g, d] {
            drone_refresh(*g);
            ui_onoff();
            success_clip();
            row_effect(&UIEF_W_Script::LV_EF_DRONE, d);
        });
}

// ---- robot towers ----

void Upgrade_Actions::torobot_on(int r) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book) || !in(r, 0, kRobots)) return;
    gd->Robot_Active[at(r)] = !gd->Robot_Active[at(r)];
    g->PlayerData_Save_and_Player_Data_Chanage(true);
    robots_refresh();
    ui_onoff();
    click_clip();
}

std::optional<GSM_Price> Upgrade_Actions::robot_upgrade_price(int r) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // Robots share the fixed cap kRobotMaxLv: level 99 can still rise to 100, level 100 has no
    // price.
    if (!records(g, gd, book) || !in(r, 0, kRobots) || gd->Robot_Lv[at(r)] >= kRobotMaxLv) return std::nullopt;
    // The material depends on the robot and the amount comes from the rule book; the price is
    // formed without a booked step.
    return material(RefRobot::upgrade_material(r), book->GetPrice_Robot_Upgrade(r));
}

void Upgrade_Actions::torobot_upgrade(int r) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = robot_upgrade_price(r);
    if (!price) return;
    g->purchase(
        *price, [&] { gd->Robot_Lv[at(r)] += 1; }, GSM_Save::Hero,
        [r] {
            robots_refresh();
            ui_onoff();
            success_clip();
            row_effect(&UIEF_W_Script::LV_EF_ROBOT, r);
        });
}

void Upgrade_Actions::torobot_craft(int r) {
    GameScript_UI* ui = GameScript_UI::instance;
    // A robot already in the panel needs nothing, so the tap ends before the selection or the page
    // is touched.
    if (ui == nullptr || !in(r, 0, kRobots) || ui->robot_in_panel(r)) return;
    // Stored before the message, since neither the page change nor SetUI_Robot_Panel is given the
    // robot's number.
    ui->Craft_Selected_Robot_Number = r;
    // The robot page (supporter tab 1) holds the build panel; on that page
    // already, the panel turns to the robot chosen.
    world().send(&ui->node(), "SelectInven_4_1_in", 1);
    ui->screens().SetUI_Robot_Panel();
}

// ---- bases ----

std::optional<GSM_Price> Upgrade_Actions::base_buy_price(int b) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // Bases count from 0, unlike lures and drones, so 0 is a valid number here; an unlocked base
    // has no price.
    if (!records(g, gd, book) || !in(b, 0, kBaseArray) || gd->Map_Unlock[at(b)]) return std::nullopt;
    const DataTableManager* tables = DataTableManager::Instance;
    const RefBase* row = tables != nullptr ? tables->refBase.try_get(b) : nullptr;
    if (row == nullptr) return std::nullopt;
    const std::optional<double> price = booked(
        [&] {
            return Booked{static_cast<double>(row->BASE_BUY_VALUE), book->Check_Base_Locked(b)};
        },
        "base refused");
    if (!price) return std::nullopt;
    GSM_Price cost = gold(*price);
    // Index 0 means gold and any other value means gems; the amount stays as read from the table
    // row.
    if (row->BASE_BUY_INDEX != 0) cost.in = GSM_Price::In::Gem;
    return cost;
}

void Upgrade_Actions::tobuy_base(int b) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    if (!ready(g, gd, book)) return;
    const std::optional<GSM_Price> price = base_buy_price(b);
    if (!price) return;
    g->purchase(
        *price,
        [&] {
            gd->Map_Unlock[at(b)] = true;
            // Set in the apply step so that the bought base becomes the current one; SetMap in the
            // refresh takes no number.
            g->Map_Numb = b;
        },
        GSM_Save::Hero,
        [this, g, b] {
            ui_onoff();
            g->SetMap();
            if (GameScript_UI* ui = GameScript_UI::instance) ui->toclose();
            success_clip();
            base_shown();
            row_effect(nullptr, b);
        });
}

void Upgrade_Actions::toselect_base(int b) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    // Range first, ownership second: the array read depends on that order. Choosing the current
    // base again is allowed and repeats the save and refresh.
    if (!ready(g, gd, book) || !in(b, 0, kBaseArray) || !gd->Map_Unlock[at(b)]) return;
    g->Map_Numb = b;
    g->PlayerData_Save_and_Player_Data_Chanage(true);
    ui_onoff();
    g->SetMap();
    if (GameScript_UI* ui = GameScript_UI::instance) ui->toclose();
    click_clip();
    base_shown();
}

// Shared ending of tobuy_base and toselect_base. Each object on the way may be absent, in which
// case its part is skipped: without the screen the buff display is still renewed, but no DARK
// trigger is set.
void Upgrade_Actions::base_shown() {
    if (Game_Option* o = Game_Option::instance) o->SetUI_Base_Buff();
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    if (eng::Node* veil = ui->MAP_ANI.get(world())) {
        if (auto* anim = veil->get<eng::Animator>()) anim->set_trigger("DARK");
    }
}

// ---- materials ----

void Upgrade_Actions::tocraft_material(int m) { tocraft_material_numb(m, 1); }

// Computes both costs of n pieces of recipe m. A recipe lists source material, product, gold per
// piece and source units per piece: {3, 7, 100, 5} with n = 2 costs 200 gold and 10 of material 3,
// for product 7.
std::optional<std::array<GSM_Price, 2>> Upgrade_Actions::craft_cost(int m, int n, int* product) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr || n <= 0) return std::nullopt;
    std::vector<int> recipe;
    // Entries 0 to 3 are read below, so a shorter recipe is refused along with a failed read.
    if (!rule_safe::run([&] { recipe = book->GetData_Craft_Material(m); }, "material recipe refused") ||
        recipe.size() < 4)
        return std::nullopt;
    const int src = recipe[0];
    if (!in(src, 0, GameScript_GSM::kMaterials) || !in(recipe[1], 0, GameScript_GSM::kMaterials)) return std::nullopt;
    // A recipe the rules do not know reads {0, 0, 0, 0}: nothing from nothing.
    if (recipe[3] <= 0) return std::nullopt;
    // Written on success alone, so a caller's variable keeps its value when no cost is returned;
    // nullptr skips it.
    if (product != nullptr) *product = recipe[1];
    // n is widened to double before multiplying, which avoids int overflow for large counts.
    return std::array{gold(static_cast<double>(n) * recipe[2]), material(src, static_cast<double>(n) * recipe[3])};
}

bool Upgrade_Actions::craft_ready(int m, int n) {
    const GameScript_GSM* g = GameScript_GSM::instance;
    const std::optional<std::array<GSM_Price, 2>> cost = craft_cost(m, n);
    return g != nullptr && cost && g->can_pay(*cost);
}

void Upgrade_Actions::tocraft_material_numb(int m, int n) {
    GameScript_GSM* g = nullptr;
    GameData* gd = nullptr;
    const DataBaseScript* book = nullptr;
    int product = 0;
    if (!ready(g, gd, book)) return;
    // product is filled by the same call that prices the recipe, so cost and yield come from one
    // read.
    const std::optional<std::array<GSM_Price, 2>> cost = craft_cost(m, n, &product);
    if (!cost) return;
    // Adds n units of the product, one per piece, matching the n by which craft_cost scaled both
    // costs.
    g->purchase(*cost, {.apply = [&] { g->Plus_Material(product, n); },
                        .save = GSM_Save::Plain,
                        .refresh =
                            [m] {
                                ui_onoff();
                                success_clip();
                                row_effect(&UIEF_W_Script::CRAFT_EF_MATERIAL, m);
                            }});
}

void Upgrade_Actions::craft_btn(int c) {
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr || c <= 0) return;
    // Set before the message, which carries 2 and not the chosen number.
    ui->Craft_Selected_Weapon_Number = c;
    world().send(&ui->node(), "SelectInven_10_in", 2);
}
