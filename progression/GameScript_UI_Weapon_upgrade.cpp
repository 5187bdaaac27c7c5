// The weapon screen's upgrade panel and its two attempts.

#include <algorithm>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace wi = weapon_inventory;

namespace {

using screen_kit::set_alpha;
using screen_kit::set_shown;
using screen_kit::set_sprite;
using screen_kit::set_text;

// Only the text is capped: a figure of 250 reads 100%, while a caller that compares its own figure
// still has the full 250.
std::string percent_text(float p) { return rules::format_shortest(std::min(p, 100.0f)) + "%"; }

// What an attempt takes: `need` of the weapon's break stone. Its handler
// pays it and its button's look tests it.
GSM_Price stones(int material, int need) {
    return {.in = GSM_Price::In::Material, .amount = static_cast<double>(need), .material = material};
}

}  // namespace

// Looks the pick up anew on each call and answers empty when there is no weapon or table row, so
// callers need one test. The entry points into the record, and upgrade_attempt writes the new
// level through it; star, plus and material are copies taken now and do not follow later writes.
std::optional<GameScript_UI_Weapon::Picked> GameScript_UI_Weapon::picked() const {
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || book == nullptr || tables == nullptr) return std::nullopt;
    Picked p;
    p.entry = wi::selected_entry(*gd, State_Selected_Type, State_Weapon_Inven_Number);
    // The entry is tested before its weapon pointer is followed, and the number 0 marks an empty
    // slot.
    if (!p.entry || *p.entry.weapon == 0) {
        eng::log_error("weapon screen: no weapon picked (type " + std::to_string(State_Selected_Type) + ", slot " +
                       std::to_string(State_Weapon_Inven_Number) + ")");
        return std::nullopt;
    }
    p.row = tables->refWeapons.try_get(*p.entry.weapon);
    if (p.row == nullptr) {
        eng::log_error("weapon screen: no weapon " + std::to_string(*p.entry.weapon) + " in the weapon table");
        return std::nullopt;
    }
    p.star = p.row->W_STAR;
    p.plus = *p.entry.plus;
    p.material = book->GetMat_Break_Weapon_Index(p.star);
    return p;
}

void GameScript_UI_Weapon::toupgrade() {
    if (GameScript_UI* frame = GameScript_UI::instance) frame->SelectInven_2_Upgrade_on();
}

// Draws the panel from the record as it stands, so it has to be called again after a change of
// level or stones, as the attempt's refresh does. When a lookup fails it returns before touching a
// widget and the former drawing stays.
void GameScript_UI_Weapon::SetUI_Weapon_Upgrade() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const std::optional<Picked> p = picked();
    if (!p || book == nullptr || etc == nullptr || gsm == nullptr) return;
    const int weapon = *p->entry.weapon;
    const int level = p->plus;
    const int m = p->material;
    const int h = gsm->Now_Material(m);

    std::vector<ui::Sprite*> frames;
    for (const auto& f : Sprite_Frames_UU_Weapons) frames.push_back(f.get(w));
    fill_weapon_look(SP_UU_Weapon_1, UU_WP_Star_1, frames, Label_UU_Weapon_Plus_1, Label_UU_Weapon_Name, weapon, level);
    fill_weapon_look(SP_UU_Weapon_2, UU_WP_Star_2, {}, Label_UU_Weapon_Plus_2, {}, weapon, eng::sat_add(level, 1));

    const std::string stone = "m_" + std::to_string(m);
    set_sprite(w, SP_UU_MAT, stone);
    set_text(w, Label_UU_MAT_NUMB, etc->Get_String_Txt_Now_Need_Full_Green(h, 1));
    const int now = rule_safe::call([&] { return book->GetDamage_Weapons(weapon, level); }, 0, "weapon damage");
    const int next =
        rule_safe::call([&] { return book->GetDamage_Weapons(weapon, eng::sat_add(level, 1)); }, 0, "weapon damage");
    set_text(w, Label_UU_Dam, std::to_string(now) + " -> [99FF66]" + std::to_string(next));
    set_text(w, Label_UU_Ammo, std::to_string(p->row->W_BULLET));
    set_text(w, Label_UU_FireRate, rules::format_shortest(p->row->W_AT_SPEED));
    set_text(w, Label_UU_Reload, rules::format_shortest(p->row->W_RELOADTIME));
    // Short of stones an attempt does nothing: the button takes no taps then.
    const auto offer = [&](const NodeRef& button, const ui::WidgetRef<ui::Sprite>& look, bool on) {
        if (eng::Node* n = button.get(w)) ui::set_pressable(*n, on, 0.5f, look.get(w));
    };
    offer(BTN_UU_UPGRADE, SP_UU_UPGRADE_BTN, gsm->can_pay(stones(m, 1)));

    // Offered at level 0 only. For whole stones h > 3 means the four named in the text: 3 dims the
    // look, 4 shows it full.
    set_shown(w, BTN_UU_UPGRADE_4, level == 0);
    if (level == 0) {
        set_sprite(w, SP_UU_MAT_4, stone);
        set_text(w, Label_UU_MAT_NUMB_4, etc->Get_String_Txt_Now_Need_Full_Green(h, 4));
        set_alpha(w, SP_UU_UPGRADE_BTN_4, h > 3 ? 1.0f : 0.5f);
    }

    // The panel shows the single chance for both figures; the ten-fold
    // attempt itself rolls against ten times the base chance with the bonus.
    const int chance = book->Upgrade_Chance_With_Bonus(book->GetWeapon_Upgrade_Persent(p->star, level));
    // The chance is in hundredths of a percent: 800 reads 8% here and 80% for the ten-fold
    // attempt.
    shown_chance_ = chance;
    set_text(w, Label_Upgrade_Persent, percent_text(static_cast<float>(chance) * 0.01f));
    const float ten = static_cast<float>(chance) * 0.1f;
    set_text(w, Label_Upgrade_Persent_10x, percent_text(ten));
    // Tested on the uncapped figure: a chance of 1000 makes it 100, so the lock replaces the
    // button and the ten-fold widgets are left undrawn; 999 makes it 99.9 and the button stays.
    const bool ten_fold = ten < 100.0f;
    set_shown(w, BTN_UU_UPGRADE_x10, ten_fold);
    set_shown(w, BTN_UU_UPGRADE_x10_lock, !ten_fold);
    if (ten_fold) {
        set_sprite(w, SP_UU_MAT_x10, stone);
        set_text(w, Label_UU_MAT_NUMB_x10, etc->Get_String_Txt_Now_Need_Full_Green(h, kTenFold));
        offer(BTN_UU_UPGRADE_x10, SP_UU_UPGRADE_BTN_x10, gsm->can_pay(stones(m, kTenFold)));
    }
    // Level 9 is the one from which a rise gives a special option in upgrade_attempt.
    set_shown(w, UIOB_SP_VIEW_UPGRADE, level == 9);
}

void GameScript_UI_Weapon::toupgrade_end() { upgrade_attempt(false); }
void GameScript_UI_Weapon::toupgrade_end_x10() { upgrade_attempt(true); }

void GameScript_UI_Weapon::upgrade_attempt(bool ten_fold) {
    // Everything is looked up, and the roll made, before the stones are taken:
    // the roll is the purchase's step before paying.
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    const std::optional<Picked> p = picked();
    if (gd == nullptr || gsm == nullptr || book == nullptr || !p) return;
    // Ten-fold means ten stones for one roll by the ten-fold rule, not ten rolls.
    const int need = ten_fold ? kTenFold : 1;
    const int weapon = *p->entry.weapon;
    const int level = p->plus;
    int r = 0;
    // The steps share r and p by reference, so they have to run before this method returns. The
    // roll fills r, apply writes it to the record and refresh shows it; level stays the value read
    // before the purchase.
    gsm->purchase(
        stones(p->material, need),
        {.roll =
             [&] {
                 // An empty answer is kept apart from 0: a roll of 0 goes on and leaves the level
                 // as it was, while empty makes this step report false.
                 const std::optional<int> rolled = rule_safe::call(
                     [&]() -> std::optional<int> {
                         return ten_fold ? book->GetWeapon_Upgrade_Success_10x(p->star, level)
                                         : book->GetWeapon_Upgrade_Success(p->star, level);
                     },
                     std::optional<int>{}, "weapon upgrade");
                 if (rolled) r = *rolled;
                 return rolled.has_value();
             },
         .apply =
             [&] {
                 const int after = eng::sat_add(level, r);
                 *p->entry.plus = after;
                 // Only the step out of level 9 brings a special option (and replaces one).
                 if (level == 9 && after > 9) *p->entry.sp = book->Get_Num_Sp_By_Upgrade();
                 // Counts attempts, not levels gained or stones spent: a ten-fold attempt adds 1,
                 // and so does a roll of 0.
                 gd->Infor_Upgrade_Weapon = eng::sat_add(gd->Infor_Upgrade_Weapon, 1);
                 if (TrackingManager* trk = TrackingManager::instance) trk->TRK_UPGRADE();
             },
         .save = GSM_Save::Plain,
         .refresh =
             [&] {
                 const int after = eng::sat_add(level, r);
                 gsm->Change_Player_Data_Gun(State_Selected_Type);
                 SetUI_Weapon();
                 // Reads the record again through picked, so it must follow apply to show the new
                 // level.
                 SetUI_Weapon_Upgrade();
                 EffectManager* fx = EffectManager::instance;
                 UIEF_W_Script* ef = UIEF_W_Script::instance;
                 if (fx != nullptr) fx->AudioPlay_Upgrade(2);
                 if (ef != nullptr) ef->Make_UI_Effect(1);
                 // Below the cap the panel stays open for another press; at the cap a popup takes
                 // over and the frame closes.
                 if (after < Max_Lv_Weapon) {
                     if (ef != nullptr) ef->MAKE_UI_EF_UPGRADE_WP_GO(r);
                 } else {
                     // r picks the popup out of the list, so it is checked against both ends
                     // first; with no popup for r the frame still closes.
                     if (fx != nullptr && r >= 0 && r < static_cast<int>(fx->SystemMessageOb_Weapon_Upgrade.size())) {
                         if (eng::Node* popup =
                                 fx->make(fx->SystemMessageOb_Weapon_Upgrade[static_cast<std::size_t>(r)])) {
                             world().send(popup, "GetNum_", std::vector<int>{weapon, after - r, after});
                         }
                     }
                     if (GameScript_UI* frame = GameScript_UI::instance) frame->toclose();
                 }
                 // The test is on the level reached, not on a gain: 3 with a roll of 1 passes, 3
                 // with 0 does not, 4 with 0 does. This comes on top of the purchase's own Plain
                 // save.
                 if (level + r > 3) {
                     if (DataManager* keeper = DataManager::Instance()) keeper->SaveData_Cloud_Draw();
                 }
             }});
}
