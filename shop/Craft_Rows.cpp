/*
 * Draws the rows that craft materials, select or upgrade robots, and switch robots on and off.
 * Craft_Redraw decides when a row's SetUI runs; SetUI copies the current figures into the row's
 * members and then paints the widgets, ending early if a source is missing. Whether a craft or
 * upgrade button takes presses is asked of Upgrade_Actions, so the look follows the same test as
 * the action. The rows change no save data themselves: crafting goes to Upgrade_Actions, and a
 * switch goes out as a message to the frame's node.
 */
#include "shop/Craft_Rows.hpp"

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

const ui::Color kGreen = ui::Color::from_bytes(153, 255, 0);
const ui::Color kRed = ui::Color::from_bytes(255, 0, 0);
constexpr float kDim = 0.35f;
namespace t = text_ids::lang;

std::string grouped(double x) { return DataBaseScript::Get_String_Number_Gold(x); }

void show(eng::World& w, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(w)) n->set_active(on);
}

// "SetNum" to a message button; set directly, so a row drawn while hidden
// (a message reaches only shown objects) still hands its number on.
void set_num(eng::World& w, const NodeRef& ref, int num) {
    eng::Node* n = ref.get(w);
    if (n == nullptr) return;
    if (auto* b = n->get<BTN_MSG_INT>()) {
        b->SetNum(num);
    } else {
        w.send(n, "SetNum", num);
    }
}

// Null until the keeper holds a record, so callers treat an unloaded save like a missing one and
// leave the row undrawn.
const GameData* record() {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

// The frame's handlers are behaviours on its node.
void frame_call(eng::World& w, const char* name, const eng::MsgArg& arg) {
    if (GameScript_UI* ui = GameScript_UI::instance) w.send(&ui->node(), name, arg);
}

}  // namespace

namespace craft_rows {

// percent is applied to the hero's total and the fraction is dropped: 150 of 2000 gives 3000, 33
// of 10 gives 3. Working in double keeps the product from overflowing an int before the limits
// below are applied.
int final_damage(int percent, int hero_total) {
    const double d = static_cast<double>(percent) * 0.01 * static_cast<double>(hero_total);
    // Anything below 1 becomes 1, so 1 percent of 50, which is 0.5, still counts as 1, and so does
    // a total of 0.
    if (!(d >= 1.0)) return 1;
    // Must come before the cast, because converting a double outside int's range is undefined
    // behaviour.
    if (d >= 2147483647.0) return 2147483647;
    return static_cast<int>(d);
}

}  // namespace craft_rows

// ---------------------------------------------------------------- redraw timing

void Craft_Redraw::start() {
    // A row with a price reads its handler's rule again after every save.
    if (GameScript_GSM* g = GameScript_GSM::instance; g != nullptr && timed())
        save_refresh_ = save_refresh::add_screen_refresher(*g, kSavePaidLooks, node(), [this] { SetUI(); });
    SetUI();
    StartBool = true;
}

void Craft_Redraw::on_enable() {
    if (StartBool) SetUI();
}

void Craft_Redraw::update() {
    if (!timed()) return;
    Stream_Time += world().clock().dt();
    // The interval restarts from zero after a draw, so the overshoot is not carried over: with
    // Time_Repeat at 1, a sum of 1.02 draws once and the next draw waits for more than 1 again.
    if (Stream_Time > Time_Repeat) {
        SetUI();
        Stream_Time = 0.0f;
    }
}

// ---------------------------------------------------------------- material rows

Btn_Material_Craft::Btn_Material_Craft() {
    on_message("tocraft_material", &Btn_Material_Craft::tocraft_material);
    on_message("tocraft_material_10x", &Btn_Material_Craft::tocraft_material_10x);
}

// Loads one recipe and the matching holdings into the members. The false returns come before the
// first assignment, so a failed read leaves the earlier figures whole and SetUI paints nothing.
bool Btn_Material_Craft::read(const GameScript_GSM& gsm) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return false;
    const std::vector<int> r = book->GetData_Craft_Material(Numb);
    if (r.size() < 4) return false;
    // The recipe list is positional: material used up, material made, gold price, then the amount
    // needed.
    Need_Mat_Index = r[0];
    End_Mat_Index = r[1];
    Value_Need_Gold = r[2];
    Value_Need = r[3];
    Value_Now_Gold = gsm.Now_Gold();
    Value_Now = gsm.Now_Material(Need_Mat_Index);
    Value_End_Now = gsm.Now_Material(End_Mat_Index);
    return true;
}

void Btn_Material_Craft::SetUI() {
    eng::World& w = world();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    if (gsm == nullptr || book == nullptr || etc == nullptr || !read(*gsm)) return;
    if (ui::Sprite* s = Sprite_Need_Mat.get(w)) s->set_sprite_name("m_" + std::to_string(Need_Mat_Index));
    if (ui::Sprite* s = Sprite_End_Mat.get(w)) s->set_sprite_name("m_" + std::to_string(End_Mat_Index));
    // The frames take the colour of the material being spent, not of the one produced, with a
    // default colour as the fallback.
    const ui::Color rarity =
        rule_safe::call([&] { return book->Get_Color_Material(Need_Mat_Index); }, ui::Color{}, "craft row colour");
    for (const auto& f : Sprite_Frame_Next_Mat) {
        if (ui::Sprite* s = f.get(w)) s->set_color(rarity);
    }
    if (ui::Label* l = Label_Craft_Price.get(w)) {
        l->set_text(grouped(Value_Need_Gold));
        l->set_color(Value_Now_Gold >= Value_Need_Gold ? kGreen : kRed);
    }
    if (ui::Label* l = Label_Craft_Need_Mat.get(w)) {
        l->set_color(ui::Color{1.0f, 1.0f, 1.0f, 1.0f});
        l->set_text(etc->Get_String_Txt_Now_Need_Full_Craft(Value_Now, Value_Need, true));
    }
    // Reads as "1 (12)" when 12 of the made material are held; the leading 1 is fixed, not taken
    // from the recipe.
    if (ui::Label* l = Label_Craft_End_Mat.get(w)) l->set_text("1 (" + std::to_string(Value_End_Now) + ")");
    CheckBtn();
}

void Btn_Material_Craft::CheckBtn() {
    eng::World& w = world();
    // The handler's own cost and test (ten crafts of a dear recipe pass an int).
    const bool one = Upgrade_Actions::craft_ready(Numb, 1);
    // Tested apart from the single craft, since a stock that covers one may not cover ten: a
    // recipe needing 5 needs 50 here.
    const bool ten = Upgrade_Actions::craft_ready(Numb, 10);
    if (ui::Sprite* s = Sprite_Btn_Craft.get(w)) ui::set_pressable(s->node(), one, kDim, s);
    if (ui::Sprite* s = Sprite_Btn_Craft_10x.get(w)) ui::set_pressable(s->node(), ten, kDim, s);
}

void Btn_Material_Craft::tocraft_material() { craft(1); }

void Btn_Material_Craft::tocraft_material_10x() { craft(10); }

// The craft with a count is the frame's handler, reached on its node.
void Btn_Material_Craft::craft(int count) {
    GameScript_UI* ui = GameScript_UI::instance;
    Upgrade_Actions* actions = ui != nullptr ? ui->node().get<Upgrade_Actions>() : nullptr;
    if (actions != nullptr) actions->tocraft_material_numb(Numb, count);
}

// A simpler row on the same read: it gives the recipe number to a separate button, handles no
// ten-craft button and colours the material count instead of the price. It sets its own button and
// does not go through CheckBtn.
void Btn_Material_Craft_All::SetUI() {
    eng::World& w = world();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr || !read(*gsm)) return;
    set_num(w, Btn_Craft, Numb);
    if (ui::Sprite* s = Sprite_Need_Mat.get(w)) s->set_sprite_name("m_" + std::to_string(Need_Mat_Index));
    if (ui::Sprite* s = Sprite_End_Mat.get(w)) s->set_sprite_name("m_" + std::to_string(End_Mat_Index));
    if (ui::Label* l = Label_Craft_Price.get(w)) l->set_text(grouped(Value_Need_Gold));
    if (ui::Label* l = Label_Craft_Need_Mat.get(w)) {
        l->set_text(std::to_string(Value_Need) + " (" + std::to_string(Value_Now) + ")");
        l->set_color(Value_Now < Value_Need ? kRed : kGreen);
    }
    if (ui::Label* l = Label_Craft_End_Mat.get(w)) l->set_text("1 (" + std::to_string(Value_End_Now) + ")");
    const bool one = Upgrade_Actions::craft_ready(Numb, 1);
    if (ui::Sprite* s = Sprite_Btn_Craft.get(w)) ui::set_pressable(s->node(), one, kDim, s);
}

// ---------------------------------------------------------------- robot rows

void Btn_Robot_Craft::SetUI() {
    eng::World& w = world();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const GameData* gd = record();
    if (gsm == nullptr || book == nullptr || tables == nullptr || gd == nullptr) return;
    const RefRobot* row = tables->refRobot.try_get(Numb);
    // Numb indexes the save arrays, so it has to be inside Robot_Lv before the cast below; a
    // negative number cast to size_t would become a huge index.
    if (row == nullptr || Numb < 0 || Numb >= static_cast<int>(gd->Robot_Lv.size())) return;
    const auto n = static_cast<std::size_t>(Numb);
    Value_Lv = gd->Robot_Lv[n];
    Value_Need = book->GetPrice_Robot_Upgrade(Numb);
    Value_Now = gsm->Now_Material(row->NEED_UPGRADE_MAT_INDEX);
    Rare = row->W_STAR;
    Max_Level = kMaxLevel;
    Value_Damage_Now = book->GetDamage_Robot(Numb, Value_Lv);
    Value_Damage_Next = book->GetDamage_Robot(Numb, Value_Lv + 1);
    Value_Attack_Speed = row->W_AT_SPEED;
    // This comes from an unlock check, not from a price; it decides between the select button and
    // the lock.
    canbuy = book->Check_Unlock_Supporter(1, Numb);
    if (ui::Label* l = Label_Lv.get(w)) l->set_text("Lv." + std::to_string(Value_Lv));
    if (ui::Label* l = Label_UpgradePrice.get(w)) l->set_text(grouped(Value_Now) + " / " + grouped(Value_Need));
    if (ui::Sprite* s = Sprite_Robot.get(w)) s->set_sprite_name("rb_" + std::to_string(Numb));
    if (ui::Sprite* s = Sprite_Frame_Bg.get(w)) s->set_color(book->Get_Color_Star(Rare));
    if (ui::Label* l = Label_Name.get(w)) l->set_text(book->Get_Name_Robot(Numb));
    if (ui::Label* l = Label_Attackspeed.get(w)) l->set_text(rules::format_shortest(Value_Attack_Speed));
    const int hero = rule_safe::call([&] { return book->Get_Total_Damage(); }, 0, "robot row damage");
    if (ui::Label* l = Label_Damage_Final.get(w)) {
        l->set_text("[009BFF][" + grouped(craft_rows::final_damage(Value_Damage_Now, hero)) + "]");
    }
    const std::string now = std::to_string(Value_Damage_Now) + "%";
    // Each branch sets Btn_Craft, Btn_Locked, Btn_Upgrade and Btn_MaxLv, because the row is
    // redrawn in place and a button left out would keep its earlier state.
    if (gd->Robot_Unlock[n]) {
        show(w, Btn_Craft, false);
        show(w, Btn_Locked, false);
        if (ui::Sprite* s = Sprite_Active_On_Off.get(w)) s->set_sprite_name(gd->Robot_Active[n] ? "Btn_On" : "Btn_Off");
        const bool below = Value_Lv < kMaxLevel;
        show(w, Btn_Upgrade, below);
        if (below) set_num(w, Btn_Upgrade, Numb);
        show(w, Btn_MaxLv, !below);
        if (ui::Label* l = Label_Damage.get(w)) {
            // Below the limit the label shows the gain, for example 120% -> [99ff00]130%; at the
            // limit only the current 120% is shown.
            l->set_text(below ? now + " -> [99ff00]" + std::to_string(Value_Damage_Next) + "%" : now);
        }
    } else {
        show(w, Btn_Craft, canbuy);
        if (canbuy) {
            set_num(w, Btn_Craft, Numb);
            const GameScript_UI* frame = GameScript_UI::instance;
            const bool shown = frame != nullptr && frame->robot_in_panel(Numb);
            // The selector of the robot already in the panel takes no presses and reads as
            // selected. Craft_Enable_Robot redraws its rows when the choice changes, which frees
            // the previous one.
            if (eng::Node* n = Btn_Craft.get(w)) ui::set_pressable(*n, !shown);
            if (ui::Label* l = Label_Craft.get(w)) l->set_text(lang_text(shown ? t::UI_SELECTED : t::UI_SELECT));
        }
        show(w, Btn_Locked, !canbuy);
        if (!canbuy) {
            if (ui::Label* l = Label_Unlock_Text.get(w)) {
                l->set_text("Lv." + std::to_string(book->Need_Level_Supporter(1, Numb)));
            }
        }
        show(w, Btn_Upgrade, false);
        show(w, Btn_MaxLv, false);
        if (ui::Label* l = Label_Damage.get(w)) l->set_text(now);
    }
    CheckBtn();
}

void Btn_Robot_Craft::CheckBtn() {
    // Runs for locked robots as well, after SetUI has hidden Btn_Upgrade, so the result matters
    // only for unlocked robots below the level limit.
    const bool payable = Upgrade_Actions::payable(Upgrade_Actions::robot_upgrade_price(Numb));
    if (ui::Sprite* s = Sprite_Upgrade.get(world())) ui::set_pressable(s->node(), payable, kDim, s);
}

// ---------------------------------------------------------------- robot switches

Btn_Robot_OnOff::Btn_Robot_OnOff() { on_message("toONOFF_Btn", &Btn_Robot_OnOff::toONOFF_Btn); }

void Btn_Robot_OnOff::SetUI() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const GameData* gd = record();
    if (book == nullptr || tables == nullptr || gd == nullptr) return;
    const RefRobot* row = tables->refRobot.try_get(Numb);
    if (row == nullptr || Numb < 0 || Numb >= static_cast<int>(gd->Robot_Lv.size())) return;
    const auto n = static_cast<std::size_t>(Numb);
    Now_Lv = gd->Robot_Lv[n];
    Rare_This = row->W_STAR;
    Bool_Unlocked = gd->Robot_Unlock[n];
    // A level of 0 leaves the label empty rather than showing "Lv.0".
    if (ui::Label* l = Label_Lv.get(w)) l->set_text(Now_Lv > 0 ? "Lv." + std::to_string(Now_Lv) : std::string{});
    if (ui::Sprite* s = Sprite_Robot.get(w)) s->set_sprite_name("rb_" + std::to_string(Numb));
    if (ui::Sprite* s = Sprite_Frames[0].get(w)) s->set_color(book->Get_Color_Star(Rare_This));
    if (ui::Label* l = Label_Name.get(w)) l->set_text(book->Get_Name_Robot(Numb));
    show(w, Btn_Active, Bool_Unlocked);
    show(w, Btn_Locked, !Bool_Unlocked);
    if (ui::Sprite* s = Sprite_Active_On_Off.get(w)) s->set_sprite_name(gd->Robot_Active[n] ? "Btn_On" : "Btn_Off");
}

void Btn_Robot_OnOff::toONOFF_Btn() {
    // The switching is left to the frame's handler. SetUI comes second so that the row reads the
    // record again after the message has been sent.
    frame_call(world(), "torobot_on", Numb);
    SetUI();
}
