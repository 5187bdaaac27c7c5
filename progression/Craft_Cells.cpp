/*
 * Fills two kinds of weapon cell: the crafting grid, which doubles as the weapon book, and the
 * soul bag. Both add Numb and Plus_Numb to get the weapon number, have weapon_star check it, and
 * only then index the saved arrays, which are read without a check of their own. The star also
 * gives the frame its colour.
 */
#include "progression/Craft_Cells.hpp"

#include <string>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/sprite.hpp"

namespace sk = screen_kit;

namespace {

// Null until a record is present, and the cells then leave their widgets untouched.
const GameData* record() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

// The weapon's star, or nullopt (logged) for a number outside the book or the table.
int weapon_star(int n, const char* what) {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    // A negative star is the callers' sign for no such weapon. The null tests come first because
    // the range test reads the book.
    if (book == nullptr || tables == nullptr || n < 1 || n > book->MAX_WEAPON_INDEX || n >= 200) return -1;
    const RefWeapons* row = tables->refWeapons.try_get(n);
    if (row == nullptr) {
        eng::log_error(std::string(what) + ": no weapon " + std::to_string(n) + " in the weapon table");
        return -1;
    }
    return row->W_STAR;
}

}  // namespace

void Lobby_GunCraft::SetUI_Img() {
    eng::World& w = world();
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return;
    const int n = Numb + Plus_Numb;
    Final_Numb = n;
    sk::set_text(w, Label_No_Numb, "No." + std::to_string(n));
    const int star = weapon_star(n, "weapon grid");
    if (star < 0) {  // past the book: nothing to offer
        Active = Can_Craft = false;
        sk::set_shown(w, OB_ACTIVE, false);
        sk::set_shown(w, OB_LOCKED, true);
        sk::set_shown(w, OB_RED, false);
        return;
    }
    const auto i = static_cast<std::size_t>(n);
    const ui::Color c = book->Get_Color_Star(star);
    sk::set_sprite(w, Sprite_Weapon, "g" + std::to_string(n));
    sk::set_colour(w, Sprite_Flame, c);
    sk::set_colour(w, Sprite_Flame_Bg, c);
    if (eng::Node* s = OB_STAR.get(w)) {
        if (auto* g = s->get<Set_Star_Grade>()) g->SetStar(star);
    }
    // A book cell shows what is recorded in the weapon book, a crafting cell what is unlocked for
    // crafting. Active is therefore true for unlocked crafting cells alone.
    const bool shown = Book ? gd->Weapon_Book[i] : gd->Unlock_Weapon[i];
    Active = !Book && shown;
    sk::set_shown(w, OB_ACTIVE, shown);
    sk::set_shown(w, OB_LOCKED, !shown);
    sk::set_colour(w, Sprite_Weapon, shown ? ui::Color::white() : sk::kGrey);
    // Cleared before the early returns, so a locked or book cell cannot keep the answer of an
    // earlier refill.
    Can_Craft = false;
    if (!shown) {
        sk::set_alpha(w, Sprite_Flame, 0.5f);
        sk::set_shown(w, OB_RED, false);
        return;
    }
    // Called straight rather than by message, so a cell refilled while its
    // page is hidden still hands its button the number.
    eng::Node* node = OB_ACTIVE.get(w);
    BTN_MSG_INT* button = node != nullptr ? node->get<BTN_MSG_INT>() : nullptr;
    if (button != nullptr) button->SetNum(n);
    if (Book) {
        if (button != nullptr) button->LockThis();  // a book cell is only a picture
        sk::set_alpha(w, Sprite_Flame, 1.0f);
        sk::set_shown(w, OB_RED, false);
        return;
    }
    // Gold plays no part: the dot says the materials are there.
    Can_Craft = rule_safe::call([&] { return book->Check_Weapon_Craft(n); }, false, "weapon grid recipe");
    sk::set_alpha(w, Sprite_Flame, Can_Craft ? 1.0f : 0.5f);
    // The dot marks a craftable weapon not yet in the book. One that is craftable but already
    // recorded gets the full frame without a dot.
    sk::set_shown(w, OB_RED, Can_Craft && !gd->Weapon_Book[i]);
}

void Bag_Gun_Piece::SetUI_Img() {
    eng::World& w = world();
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return;
    const int n = Numb + Plus_Numb;
    Final_Index = n;
    sk::set_text(w, Label_No, "No." + std::to_string(n));
    const int star = weapon_star(n, "soul bag");
    // The number label is already updated here, while the picture, rarity and count keep their
    // earlier values.
    if (star < 0) return;
    Rare = star;
    Have_Numb = gd->Wp_Break_Soul[static_cast<std::size_t>(n)];
    sk::set_text(w, Label_Numb, book->Get_String_Number_Gold(Have_Numb));
    sk::set_sprite(w, Sprite_Icon, "g" + std::to_string(n));
    const ui::Color c = book->Get_Color_Star(Rare);
    for (const auto& f : Sprite_Frame) sk::set_colour(w, f, c);
    // Only the first frame fades, and only when less than one whole soul is held: 0 gives half
    // alpha, 1 or more full.
    sk::set_alpha(w, Sprite_Frame[0], Have_Numb < 1.0 ? 0.5f : 1.0f);
}
