/*
 * Fills the skin set rows, their skin places and the bonus summary from the tables, the player's
 * data and the rules at the moment of asking. A row's SETUI counts the skins held and sends
 * messages to the icons of its places, whose handlers draw them. The summary panel starts from
 * on_enable, where a flag picks the collection; the chosen method passes an array indexed by stat
 * kind and a completion share to SkinCL_Infor::show. The flags therefore have to be set before the
 * panel is enabled.
 */
#include "progression/Skin_Collect.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "progression/Collection_View.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

using screen_kit::set_shown;
using screen_kit::set_text;

namespace {

constexpr ui::Color kGreen{153.0f / 255.0f, 1.0f, 0.0f, 1.0f};

// Copies into a zero-filled array of fixed size, so show can index entries 1 to 24 without asking
// how long the rules' list was: a list of 10 leaves entries 10 to 49 at 0, and whatever lies past
// 49 is dropped.
std::array<int, 50> as_sums(const std::vector<int>& v) {
    std::array<int, 50> out{};
    for (std::size_t i = 0; i < out.size() && i < v.size(); ++i) out[i] = v[i];
    return out;
}

// The summary bar: the entries on over the entries there are, 0 without any.
float share_on(int on, int of) { return of > 0 ? static_cast<float>(on) / static_cast<float>(of) : 0.0f; }

}  // namespace

// ---------------------------------------------------------------- icon

SkinCollect_Icon::SkinCollect_Icon() {
    // BTN_SkinCollect::SETUI reaches the icon by these names, so a name changed here has to change
    // there too.
    on_message("SETUI_HAVE", &SkinCollect_Icon::SETUI_HAVE);
    on_message("SETUI_NOTHAVE", &SkinCollect_Icon::SETUI_NOTHAVE);
    on_message("DeActive_This", &SkinCollect_Icon::DeActive_This);
}

void SkinCollect_Icon::DeActive_This() { set_shown(world(), Ob_Active, false); }
void SkinCollect_Icon::SETUI_HAVE(int skin) { show(skin, true); }
void SkinCollect_Icon::SETUI_NOTHAVE(int skin) { show(skin, false); }

void SkinCollect_Icon::show(int skin, bool owned) {
    eng::World& w = world();
    // Switched on first because an earlier refresh may have hidden the place through
    // DeActive_This.
    set_shown(w, Ob_Active, true);
    skin_num = skin;
    const DataBaseScript* book = DataBaseScript::instance;
    Grade_This =
        book != nullptr ? rule_safe::call([&] { return book->eq().Get_Rare_Skin(skin); }, 1, "skin rarity") : 1;
    screen_kit::set_sprite(w, Sprite_Icon, "c_" + std::to_string(skin));
    screen_kit::set_colour(w, Sprite_Icon, owned ? ui::Color::white() : ui::Color::black());
    const ui::Color rare = book != nullptr ? book->Get_Color_Star(Grade_This) : ui::Color::white();
    for (const auto& f : Sprite_Flame) screen_kit::set_colour(w, f, rare);
    if (eng::Node* stars = Ob_STAR.get(w)) w.send(stars, "SetStar", Grade_This);
    // Comes after the tint loop because the rarity colour carries an alpha of its own. Frame 0
    // alone fades; frame 1 keeps the colour as set.
    screen_kit::set_alpha(w, Sprite_Flame[0], owned ? 1.0f : 0.5f);
}

// ---------------------------------------------------------------- row

void BTN_SkinCollect::SETUI() {
    const DataTableManager* tables = DataTableManager::Instance;
    const DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    if (tables == nullptr || keeper == nullptr || book == nullptr) return;
    const RefSkinCollect* row = tables->refSkinCollect.try_get(SCL_Numb);
    if (row == nullptr) {
        eng::log_error("skin set row: no set " + std::to_string(SCL_Numb));
        return;
    }
    eng::World& w = world();
    in_skin_index = {row->S_SCO_S1, row->S_SCO_S2, row->S_SCO_S3, row->S_SCO_S4, row->S_SCO_S5, row->S_SCO_S6};
    index_name_numb = row->S_SCO_NAME_INT;
    SP_INDEX = row->S_SCO_SP_INDEX;
    SP_VALUE = row->S_SCO_SP_VALUE;
    // The counts start over because SETUI can run again on the same row, and the loop below adds
    // to them.
    MAX_SKIN_NEED = 0;
    NOW_SKIN_NEED = 0;
    const auto& owned = keeper->gameData.Skin_Bool;
    for (std::size_t i = 0; i < in_skin_index.size(); ++i) {
        const int skin = in_skin_index[i];
        eng::Node* icon = Ob_Skin[i].get(w);
        // 0 marks an empty place: its icon is hidden and it counts on neither side. With places 3,
        // 7, 0, 0, 0, 0 and skin 3 owned, the title ends in (1/2) and the bonus line is grey.
        if (skin == 0) {
            if (icon != nullptr) w.send(icon, "DeActive_This");
            continue;
        }
        ++MAX_SKIN_NEED;
        // An id that is negative or past the end of the ownership list reads as not owned, yet it
        // has already been counted as needed.
        const bool has = skin > 0 && skin < static_cast<int>(owned.size()) && owned[static_cast<std::size_t>(skin)];
        if (has) ++NOW_SKIN_NEED;
        if (icon != nullptr) w.send(icon, has ? "SETUI_HAVE" : "SETUI_NOTHAVE", skin);
    }
    collection_view::set_label_colour(w, Label_Name, ui::Color::white());
    collection_view::set_label_colour(w, Label_SP_INDEX_VALUE,
                                      NOW_SKIN_NEED == MAX_SKIN_NEED ? kGreen : screen_kit::kGrey);
    // The id is looked for first, so a set without a name text still shows its number and count.
    const std::string name =
        tables->refInforText.contains(index_name_numb) ? tables->Get_Name_Data(index_name_numb) : std::string();
    set_text(w, Label_Name,
             std::to_string(SCL_Numb) + ". " + name + " (" + std::to_string(NOW_SKIN_NEED) + "/" +
                 std::to_string(MAX_SKIN_NEED) + ")");
    set_text(w, Label_SP_INDEX_VALUE, book->Get_String_Skin_Collection_Data(SP_INDEX, SP_VALUE));
}

// ---------------------------------------------------------------- summary panel

void SkinCL_Infor::on_enable() {
    // The flags are tried in this order and the first one set wins; with none set the panel keeps
    // what it last showed.
    if (Bool_Skin_Cl) SETUI_SkinCL();
    else if (Bool_Monster_Cl) SETUI_MonCL();
    else if (Bool_Material_Cl) SETUI_MatCL();
    else if (Bool_ALL_Cl) SETUI_ALLCL();
}

void SkinCL_Infor::SETUI_SkinCL() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    rule_safe::run(
        [&] {
            show(as_sums(book->Get_Data_Skin_Collection_Data_All()),
                 share_on(book->Check_Skin_Collection_Now_On(), book->MAX_SKIN_COLLECT));
        },
        "skin set summary");
}

void SkinCL_Infor::SETUI_MonCL() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    rule_safe::run(
        [&] {
            show(as_sums(book->Get_Data_Mon_Collection_Data_All()),
                 share_on(book->Check_Mon_Collection_Now_On(), book->MAX_MONCL_INDEX));
        },
        "monster collection summary");
}

void SkinCL_Infor::SETUI_MatCL() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    rule_safe::run(
        [&] {
            show(as_sums(book->Get_Data_Mat_Collection_Data_All()),
                 share_on(book->Check_Mat_Collection_Now_On(), book->MAX_MATCL_INDEX));
        },
        "material collection summary");
}

void SkinCL_Infor::SETUI_ALLCL() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    rule_safe::run(
        [&] {
            const std::array<int, 50> mon = as_sums(book->Get_Data_Mon_Collection_Data_All());
            const std::array<int, 50> mat = as_sums(book->Get_Data_Mat_Collection_Data_All());
            const std::array<int, 50> set = as_sums(book->Get_Data_Skin_Collection_Data_All());
            const std::array<int, 50> wp = as_sums(book->Get_Data_Wp_Collection_Data_All());
            const std::array<int, 50> sp = as_sums(book->Get_Data_SkinP_Collection_Data_All());
            std::array<int, 50> all{};
            for (std::size_t k = 0; k <= 24; ++k) {
                // Five int sums are added in 64 bits and clamped before the cast, so a total past
                // the int range stops at its limit: two of 2000000000 give 2147483647 instead of a
                // wrapped negative, which show would hide.
                const long long s = static_cast<long long>(mon[k]) + mat[k] + set[k] + wp[k] + sp[k];
                all[k] = static_cast<int>(std::clamp<long long>(s, -2147483647LL - 1, 2147483647LL));
            }
            // The entries are pooled before dividing, not averaged by collection: 10 of 20 sets, 5
            // of 40 materials and 3 of 60 monsters give 18 / 120 = 0.15.
            const int den = book->MAX_SKIN_COLLECT + book->MAX_MATCL_INDEX + book->MAX_MONCL_INDEX;
            const int num = book->Check_Skin_Collection_Now_On() + book->Check_Mat_Collection_Now_On() +
                            book->Check_Mon_Collection_Now_On();
            show(all, share_on(num, den));
        },
        "collection summary");
}

void SkinCL_Infor::show(const std::array<int, 50>& sums, float bar) {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    int shown = 0;
    // Entry 0 is skipped; k is both the array index and the stat kind handed to the text lookup.
    for (int k = 1; k <= 24; ++k) {
        const auto i = static_cast<std::size_t>(k);
        eng::Node* holder = POS_VIEW[i].get(w);
        // A zero or negative total hides its line and leaves shown alone, so the next line moves
        // up. With totals at kinds 2, 5 and 9 the lines lie at y 0, -20 and -40 for a Line_Step of
        // 20.
        if (sums[i] <= 0) {
            if (holder != nullptr) holder->set_active(false);
            continue;
        }
        if (holder != nullptr) {
            holder->set_active(true);
            holder->set_local_position({0.0f, -Line_Step * static_cast<float>(shown)});
        }
        ++shown;
        if (book != nullptr) set_text(w, Label_Datas[i], book->Get_String_Skin_Collection_Data(k, sums[i]));
        collection_view::set_label_colour(w, Label_Datas[i], kGreen);
    }
    Float_Bar_Skincl = bar;
    if (ui::ProgressBar* b = Bar_Skincl.get(w)) b->set_value(bar);
    if (etc != nullptr) set_text(w, Label_Skincl_Persent, etc->View_Persent_Exp_String(bar) + "%");
}
