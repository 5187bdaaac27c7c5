/*
 * Fills the monster, weapon-break, skin-piece and material rows from the data tables and the saved
 * record, and passes button presses of the weapon-break and skin-piece rows on to
 * Lobby_Collection. A refill reads the entry, derives its cap, bonus and costs from the current
 * level, then picks one of three looks: not enabled, enabled below the cap, or at the cap. The
 * paid kinds share one SETUI fed by read_paid, while the material row has its own because it
 * carries up to five costs. Rows keep the values of their last refill, so a change in the record
 * shows at the next SETUI.
 */
#include "progression/Collection_Rows.hpp"

#include <algorithm>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "progression/Collection_View.hpp"
#include "progression/Lobby_Collection.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

using namespace collection_view;
using screen_kit::set_shown;
using screen_kit::set_sprite;
using screen_kit::set_text;

namespace {

// The magenta of a bar filling toward the next level.
constexpr ui::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// One paid entry in a common form, with the table's costs and bonus beside the player's saved
// state, so that SETUI need not know which table or saved arrays a kind uses. The held amount is a
// double because kills, souls and skin copies all pass through it.
struct Paid_Source {
    int item = 0;
    int num = 0;
    int mat = 0;
    int mat_num = 0;
    int rare = 1;
    int sp_index = 0;
    int sp_value = 0;
    double held = 0.0;
    bool enabled = false;
    int level = 0;
};

// Reads entry n of kind 1, 4 or 5; false when it does not exist.
bool read_paid(const DataBaseScript& book, int kind, int n, Paid_Source& out) {
    const DataManager* keeper = DataManager::Instance();
    const DataTableManager* tables = DataTableManager::Instance;
    if (keeper == nullptr || tables == nullptr) return false;
    const GameData& gd = keeper->gameData;
    const RefMonCollect* row = nullptr;
    switch (kind) {
        case 1: row = tables->refMonCollect.try_get(n); break;
        case 4: row = tables->refWpCollect.try_get(n); break;
        case 5: row = tables->refSkinPCollect.try_get(n); break;
        default: break;
    }
    // Reached for a missing entry number and also for a kind without a paid table, so past this
    // point the kind is 1, 4 or 5.
    if (row == nullptr) {
        eng::log_error("collection row: no entry " + std::to_string(n) + " of kind " + std::to_string(kind));
        return false;
    }
    out.item = row->S_SCO_MON_INDEX;
    out.num = row->S_SCO_MON_NUM;
    out.mat = row->S_SCO_MAT_INDEX;
    out.mat_num = row->S_SCO_MAT_NUM;
    out.sp_index = row->S_SCO_SP_INDEX;
    out.sp_value = row->S_SCO_SP_VALUE;
    // The saved state is read under rule_safe, whose result becomes the answer. The table fields
    // are already copied by then, so on false the output may be half filled and the caller must
    // discard it.
    return rule_safe::run(
        [&] {
            const auto at = [](const auto& arr, int i) { return rule_at(arr, i, "collection row"); };
            // The entry number n indexes the enabled flag and the level, while the item number
            // from the table indexes what the player holds. Mixing the two would show another
            // entry's progress.
            switch (kind) {
                case 1:
                    out.rare = row->S_SCO_RARE;
                    out.held = at(gd.KILL_MONSTER, out.item);
                    out.enabled = at(gd.MONSTER_COLLECTION, n);
                    out.level = at(gd.MONSTER_COLLECTION_LV, n);
                    break;
                case 4:
                    // Only the monster table's rarity is taken from the row; for weapons and skins
                    // it is looked up from the item itself.
                    out.rare = book.eq().Get_Rare_Weapon(out.item);
                    out.held = at(gd.Wp_Break_Soul, out.item);
                    out.enabled = at(gd.WP_Break_COLLECTION, n);
                    out.level = at(gd.WP_Break_COLLECTION_LV, n);
                    break;
                default:
                    out.rare = book.eq().Get_Rare_Skin(out.item);
                    out.held = static_cast<double>(at(gd.Skin_Have, out.item));
                    out.enabled = at(gd.Skin_Break_COLLECTION, n);
                    out.level = at(gd.Skin_Break_COLLECTION_LV, n);
                    break;
            }
        },
        "collection row");
}

}  // namespace

// ---------------------------------------------------------------- monster, weapon break, skin piece

eng::Node* Paid_Collection_Row::effect_anchor() const { return node_of(world(), Sprite_Mon_Frame[0]); }

// Refills the whole row in place. The level has to be copied before the switch, since the bonus
// and both upgrade costs are computed from it, and the look is chosen after that from the enabled
// flag and the cap.
void Paid_Collection_Row::SETUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (book == nullptr || etc == nullptr) return;
    eng::World& w = world();
    const int k = kind();
    // Set before the entry is read, so a row whose entry cannot be read still names its number
    // while its other widgets stay as they were.
    set_text(w, Label_Name, "no." + std::to_string(SCL_Numb) + " " + screen_kit::lang_text(text_ids::lang::COLLECTION));
    Paid_Source s;
    if (!read_paid(*book, k, SCL_Numb, s)) return;
    Mon_Index = s.item;
    Mon_Num = s.num;
    Mat_Index = s.mat;
    Mat_Num = s.mat_num;
    Rare_CL = s.rare;
    SP_INDEX = s.sp_index;
    SP_VALUE = s.sp_value;
    Now_Held = s.held;
    Now_Lv = s.level;
    Bool_Active_Collection = s.enabled;
    switch (k) {
        case 1:
            Max_Lv = book->Get_Max_Lv_MonCL(SCL_Numb);
            SP_VALUE_Plus = book->Get_Data_Mon_Collection_Plus_By_Lv(SP_VALUE, Now_Lv);
            Now_Need_Upgrade_Mon = book->Get_Data_Need_Monster_MonCL_upgrade(Mon_Num, Now_Lv);
            Now_Need_Upgrade_Mat = book->Get_Data_Need_Material_MonCL_upgrade(Mat_Num, Now_Lv);
            break;
        case 4:
            Max_Lv = book->Get_Max_Lv_WpCL(SCL_Numb);
            SP_VALUE_Plus = book->Get_Data_Wp_Collection_Plus_By_Lv(SP_VALUE, Now_Lv);
            Now_Need_Upgrade_Mon = book->Get_Data_Need_Monster_WpCL_upgrade(Mon_Num, Now_Lv);
            Now_Need_Upgrade_Mat = book->Get_Data_Need_Material_WpCL_upgrade(Mat_Num, Now_Lv);
            break;
        // Kind 5, as read_paid has already turned away whatever is not 1, 4 or 5.
        default:
            Max_Lv = book->Get_Max_Lv_SkinPCL(SCL_Numb);
            SP_VALUE_Plus = book->Get_Data_SkinP_Collection_Plus_By_Lv(SP_VALUE, Now_Lv);
            Now_Need_Upgrade_Mon = book->Get_Data_Need_Monster_SkinPCL_upgrade(Mon_Num, Now_Lv);
            Now_Need_Upgrade_Mat = book->Get_Data_Need_Material_SkinPCL_upgrade(Mat_Num, Now_Lv);
            break;
    }
    // Without the game script the material count shows as 0 instead of stopping the refill.
    Now_Have_Mat = gsm != nullptr ? static_cast<double>(gsm->Now_Material(Mat_Index)) : 0.0;

    // Back to white first, because the look at the cap turns the count grey and the same row may
    // be refilled later in another state.
    set_label_colour(w, Label_Kill_Numb, ui::Color::white());
    set_label_colour(w, Label_SP_INDEX_VALUE, ui::Color::white());
    // Orange is the colour of a bar filling toward enabling; both enabled looks below replace it.
    ui::Color bar_colour = book->Get_Color_Orange();
    if (!Bool_Active_Collection) {
        set_label_alpha(w, Label_SP_INDEX_VALUE, 0.6f);
        screen_kit::set_colour(w, Sprite_Top_Color, book->Get_Color_Gray_Dark());
        set_text(w, Label_Kill_Numb, etc->Get_String_Txt_Now_Need_Full_Craft(Now_Held, Mon_Num, true));
        // Each look sets all three buttons, shown or hidden, since a button left alone would keep
        // its state from the previous refill.
        set_shown(w, BTN_BUY, true);
        // Rows with generic buttons must hand them the entry number. BTN_WpCollect skips this, as
        // its buttons call the row's own handlers, which use SCL_Numb.
        if (numbered_buttons()) set_num(w, BTN_BUY, SCL_Numb);
        set_shown(w, BTN_UPGRADE, false);
        set_shown(w, BTN_MAX, false);
        // Held is a double, so this is a true fraction: 30 held of 120 gives 0.25. A cost of zero
        // counts as met and also avoids the division.
        bar_float = Mon_Num > 0 ? static_cast<float>(Now_Held / Mon_Num) : 1.0f;
    } else {
        set_label_alpha(w, Label_SP_INDEX_VALUE, 1.0f);
        screen_kit::set_colour(w, Sprite_Top_Color, book->Get_Color_Green_Dark());
        set_shown(w, BTN_BUY, false);
        // With a cap of 10, level 9 still offers the upgrade and level 10 shows the max mark.
        if (Now_Lv < Max_Lv) {
            set_shown(w, BTN_UPGRADE, true);
            if (numbered_buttons()) set_num(w, BTN_UPGRADE, SCL_Numb);
            set_shown(w, BTN_MAX, false);
            set_text(w, Label_Kill_Numb, etc->Get_String_Txt_Now_Need_Full_Craft(Now_Held, Now_Need_Upgrade_Mon, true));
            bar_float = Now_Need_Upgrade_Mon > 0 ? static_cast<float>(Now_Held / Now_Need_Upgrade_Mon) : 1.0f;
            bar_colour = kMagenta;
        } else {
            set_shown(w, BTN_UPGRADE, false);
            set_shown(w, BTN_MAX, true);
            // At the cap there is no next cost to measure against, so the held count stands alone
            // and the bar is full whatever is held.
            set_text(w, Label_Kill_Numb, book->Get_String_Number_Gold(Now_Held));
            set_label_colour(w, Label_Kill_Numb, screen_kit::kGrey);
            bar_float = 1.0f;
            bar_colour = book->Get_Color_Gray_Dark();
        }
    }
    set_text(w, Label_SP_INDEX_VALUE, book->Get_String_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));
    // The kind picks the picture's family and the item its number: item 12 gives "z12" for kind 1,
    // "g12" for kind 4 and "c_12" for kind 5.
    const char* prefix = k == 1 ? "z" : (k == 4 ? "g" : "c_");
    set_sprite(w, Sprite_Mon, prefix + std::to_string(Mon_Index));
    set_text(w, Label_No, "no." + std::to_string(Mon_Index));
    const ui::Color rare = book->Get_Color_Star(Rare_CL);
    for (const auto& f : Sprite_Mon_Frame) screen_kit::set_colour(w, f, rare);
    set_text(w, Label_Lv, "LV." + std::to_string(Now_Lv));
    set_sprite(w, Sprite_Mat, "m_" + std::to_string(Mat_Index));
    set_text(w, Label_Price_Mat,
             book->Get_String_Number_Gold(Now_Have_Mat) + " / " + book->Get_String_Number_Gold(Now_Need_Upgrade_Mat));
    // The handlers' own prices, through the wallet.
    screen_kit::set_dimmed(w, Sprite_btn_buy, !Lobby_Collection::collection_ready(k, SCL_Numb, false), 0.5f);
    screen_kit::set_dimmed(w, Sprite_btn_upgrade, !Lobby_Collection::collection_ready(k, SCL_Numb, true), 0.5f);
    // Holding more than the cost gives a fraction above 1, such as 300 of 120 giving 2.5, which is
    // cut to a full bar. Holding nothing still leaves a sliver of 0.01.
    bar_float = std::clamp(bar_float, 0.01f, 1.0f);
    set_bar(w, BAR_MONCL, bar_float, bar_colour);
}

// The row's buttons reach these handlers by message name, so the strings must match the names the
// layout gives its buttons.
BTN_WpCollect::BTN_WpCollect() {
    on_message("toenable_collection", &BTN_WpCollect::toenable_collection);
    on_message("toupgrade_collection", &BTN_WpCollect::toupgrade_collection);
}

void BTN_WpCollect::SETUI() {
    // The base refill reads SCL_Numb, so the number must be worked out first: Numb 3 with
    // Plus_Numb 20 shows entry 23. The handlers below send the same number.
    SCL_Numb = Numb + Plus_Numb;
    Paid_Collection_Row::SETUI();
}

void BTN_WpCollect::toenable_collection() {
    Lobby_Collection* lc = Lobby_Collection::instance;
    if (lc == nullptr) return;
    // Kinds 4 and 5 number their entries separately, so the kind decides which handler receives
    // the number. Other kinds do nothing.
    if (Type_Collection == 5) lc->toenable_skinp_collection(SCL_Numb);
    else if (Type_Collection == 4) lc->toenable_wp_collection(SCL_Numb);
}

void BTN_WpCollect::toupgrade_collection() {
    Lobby_Collection* lc = Lobby_Collection::instance;
    if (lc == nullptr) return;
    if (Type_Collection == 5) lc->toupgrade_skinp_collection(SCL_Numb);
    else if (Type_Collection == 4) lc->toupgrade_wp_collection(SCL_Numb);
}

// ---------------------------------------------------------------- material

void BTN_MatCollect::SETUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    const DataManager* keeper = DataManager::Instance();
    const DataTableManager* tables = DataTableManager::Instance;
    if (book == nullptr || etc == nullptr || keeper == nullptr || tables == nullptr) return;
    const RefMatCollect* row = tables->refMatCollect.try_get(SCL_Numb);
    const GameData& gd = keeper->gameData;
    // Entry 0 and numbers beyond the saved array are refused along with missing table rows,
    // because the reads below index without a check. The level array is read with the same index
    // and has to be as long.
    if (row == nullptr || SCL_Numb <= 0 || SCL_Numb >= static_cast<int>(gd.MATERIAL_COLLECTION.size())) {
        eng::log_error("material collection row: no entry " + std::to_string(SCL_Numb));
        return;
    }
    eng::World& w = world();
    const auto n = static_cast<std::size_t>(SCL_Numb);
    Now_Lv = gd.MATERIAL_COLLECTION_LV[n];
    Max_Lv = book->Get_Max_Lv_MatCL(SCL_Numb);
    Bool_Active_Collection = gd.MATERIAL_COLLECTION[n];
    // The handlers' own prices, through the wallet (the counts below are the saved ones, as shown).
    Bool_Can_Buy_Collection = Lobby_Collection::collection_ready(2, SCL_Numb, false);
    Bool_Can_Upgrade_Collection = Lobby_Collection::collection_ready(2, SCL_Numb, true);
    std::string name = "no." + std::to_string(SCL_Numb) + " " + screen_kit::lang_text(text_ids::lang::COLLECTION);
    if (Bool_Active_Collection) name += " (Lv." + std::to_string(Now_Lv) + ")";
    set_text(w, Label_Name, name);
    need_eq_idex = {row->S_SCO_M1_INDEX, row->S_SCO_M2_INDEX, row->S_SCO_M3_INDEX, row->S_SCO_M4_INDEX,
                    row->S_SCO_M5_INDEX};
    need_eq_num = {row->S_SCO_M1_NUM, row->S_SCO_M2_NUM, row->S_SCO_M3_NUM, row->S_SCO_M4_NUM, row->S_SCO_M5_NUM};
    for (std::size_t i = 0; i < kSlots; ++i) {
        const int m = need_eq_idex[i];
        // A rarity lookup that fails falls back to 1, so one bad material number does not stop the
        // other slots from being filled.
        need_eq_rare[i] = rule_safe::call([&] { return book->eq().Get_Rare_Material(m); }, 1, "material rarity");
        need_eq_num_upgrade[i] = book->Get_Data_Need_Material_MatCL_upgrade(need_eq_num[i], Now_Lv);
        // The saved counts, as the row has always shown them.
        now_eq_have[i] =
            m >= 0 && m < static_cast<int>(gd.Item_Material.size()) ? gd.Item_Material[static_cast<std::size_t>(m)] : 0;
        // The slot shows the plain cost until the entry is enabled, then the cost of the next
        // level.
        need_eq_num_end[i] = Bool_Active_Collection ? need_eq_num_upgrade[i] : need_eq_num[i];
        const ui::Color rare = book->Get_Color_Star(need_eq_rare[i]);
        screen_kit::set_colour(w, Sprite__Frame_Round[i], rare);
        screen_kit::set_colour(w, Sprite__Frame_Bg[i], rare);
        set_text(w, Label_No[i], "no." + std::to_string(m));
        set_text(w, Label_Num[i], etc->Get_String_Txt_Now_Need_Full_Craft(now_eq_have[i], need_eq_num_end[i], false));
        set_label_colour(w, Label_Num[i], ui::Color::white());
        // A material number of 0 or less marks an unused slot, so an entry with three materials
        // and two zeros shows three slots.
        set_shown(w, OB_MAT_ACTIVE[i], m > 0);
        set_sprite(w, Sprite_Items[i], "m_" + std::to_string(m));
    }
    if (Bool_Active_Collection) {
        set_label_colour(w, Label_SP_INDEX_VALUE, ui::Color::white());
        set_label_alpha(w, Label_SP_INDEX_VALUE, 1.0f);
        screen_kit::set_colour(w, Sprite_Top_Color, book->Get_Color_Green_Dark());
        set_shown(w, BTN_BUY, false);
        if (Now_Lv < Max_Lv) {
            set_shown(w, BTN_UPGRADE, true);
            set_num(w, BTN_UPGRADE, SCL_Numb);
            set_shown(w, BTN_ON, false);
        } else {
            // Nothing is left to pay at the cap, so the counts are blanked. This has to follow the
            // slot loop, which writes them on every refill.
            for (const auto& l : Label_Num) set_text(w, l, "");
            set_shown(w, BTN_UPGRADE, false);
            set_shown(w, BTN_ON, true);
        }
    } else {
        set_label_colour(w, Label_SP_INDEX_VALUE, ui::Color::white());
        set_label_alpha(w, Label_SP_INDEX_VALUE, 0.6f);
        screen_kit::set_colour(w, Sprite_Top_Color, book->Get_Color_Gray_Dark());
        set_shown(w, BTN_BUY, true);
        set_num(w, BTN_BUY, SCL_Numb);
        set_shown(w, BTN_UPGRADE, false);
        set_shown(w, BTN_ON, false);
    }
    SP_INDEX = row->S_SCO_SP_INDEX;
    SP_VALUE = row->S_SCO_SP_VALUE;
    // The bonus grows from the entry's base value and the saved level, and the stat line gets both
    // the base and the added part.
    SP_VALUE_Plus = book->Get_Data_Mat_Collection_Plus_By_Lv(SP_VALUE, Now_Lv);
    set_text(w, Label_SP_INDEX_VALUE, book->Get_String_Mat_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));
    screen_kit::set_dimmed(w, Sprite_Btn_Buy, !Bool_Can_Buy_Collection, 0.5f);
    screen_kit::set_dimmed(w, Sprite_Btn_Upgrade, !Bool_Can_Upgrade_Collection, 0.5f);
}

// The base version would place nothing here, because this row names no effect anchor. A frame that
// does not resolve gives a null node, which effect_under skips.
void BTN_MatCollect::UIEF_ON(int effect) {
    for (const auto& bg : Sprite__Frame_Bg) effect_under(effect, node_of(world(), bg));
}
