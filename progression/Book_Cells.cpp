/*
 * Paints the entries of the three books from the save and forwards their button presses to the
 * lobby frame. Each SetUI_Img gathers a Book value for its item, hands it to fill_common for the
 * number, lock, frames and buttons, and then adds its own picture and tints. fill_common also sets
 * Final_Index, which the presses send, so a press names the item of the last refill.
 */
#include "progression/Book_Cells.hpp"

#include <algorithm>
#include <string>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace sk = screen_kit;

namespace {

constexpr float kUncollectedAlpha = 0.8f;

// Null until a record exists; the SetUI_Img methods then return and leave the cell looking as it
// did.
const GameData* record() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

// The book's last item, kept inside the save's arrays of 200.
int last_item(int rule_limit) { return std::clamp(rule_limit, 0, 199); }

}  // namespace

// The cell's own buttons send these names to the cell, which passes them on under the handler name
// of its book.
Book_Cell::Book_Cell() {
    on_message("book_getgem", &Book_Cell::book_getgem);
    on_message("book_infor", &Book_Cell::book_infor);
}

void Book_Cell::book_getgem() {
    // The subclass supplies the handler name, so one method serves the three books. Whether the
    // reward is due is decided by the receiver, not here.
    if (GameScript_UI* ui = GameScript_UI::instance) world().send(&ui->node(), reward_handler(), Final_Index);
}

void Book_Cell::book_infor() {
    if (GameScript_UI* ui = GameScript_UI::instance) world().send(&ui->node(), info_handler(), Final_Index);
}

bool Book_Cell::fill_common(const Book& b) {
    eng::World& w = world();
    const int n = Numb + Plus_Numb;
    Final_Index = n;
    sk::set_text(w, Label_No_Numb, "No." + std::to_string(n));
    // With Numb 3 and Plus_Numb 15 the item is 18: it is active when last is 18 and locked when
    // last is 17.
    Active = n >= 1 && n <= b.last;
    sk::set_shown(w, OB_ACTIVE, Active);
    sk::set_shown(w, OB_LOCKED, !Active);
    if (!Active) return false;
    sk::set_shown(w, OB_BOOK_INFOR, true);
    if (eng::Node* info = OB_BOOK_INFOR.get(w)) ui::set_pressable(*info, shows_info());
    // Hidden again at each refill, so the button disappears once the reward has been taken.
    sk::set_shown(w, OB_BOOK_GETGEM, false);
    star_this_ = b.star;
    const DataBaseScript* book = DataBaseScript::instance;
    const ui::Color c = book != nullptr ? ui::Color(book->Get_Color_Star(star_this_)) : ui::Color::white();
    for (const auto& f : Sprite_Frames) sk::set_colour(w, f, c);
    if (b.collected) {
        if (!b.rewarded) {
            // The two buttons take turns: an entry that is collected but not rewarded shows the
            // reward, and the other active entries show the information button.
            sk::set_shown(w, OB_BOOK_INFOR, false);
            sk::set_shown(w, OB_BOOK_GETGEM, true);
        }
        sk::set_alpha(w, Sprite_Frames[0], 1.0f);
    } else {
        sk::set_alpha(w, Sprite_Frames[0], kUncollectedAlpha);
    }
    return true;
}

void Lobby_GunBook::SetUI_Img() {
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || book == nullptr || tables == nullptr) return;
    const int n = Numb + Plus_Numb;
    Book b;
    b.last = last_item(book->MAX_WEAPON_INDEX);
    // The table is asked only within the book's range, so a number past the end gives a null row
    // without being logged as an error.
    const RefWeapons* row = n >= 1 && n <= b.last ? tables->refWeapons.try_get(n) : nullptr;
    if (n >= 1 && n <= b.last && row == nullptr) {
        eng::log_error("weapon book: no weapon " + std::to_string(n) + " in the weapon table");
        // If weapon 12 has no row, last becomes 11 and fill_common finds 12 beyond the end.
        b.last = n - 1;  // shown locked rather than as a weapon that is not there
    }
    if (row != nullptr) {
        const auto i = static_cast<std::size_t>(n);
        b.collected = gd->Weapon_Book[i];
        b.rewarded = gd->Weapon_Book_Reward[i];
        b.star = row->W_STAR;
    }
    // A locked entry stops here, so its picture and stars keep their old contents inside the
    // hidden part.
    if (!fill_common(b)) return;
    eng::World& w = world();
    sk::set_sprite(w, Sprite_Weapon, "g" + std::to_string(n));
    sk::set_colour(w, Sprite_Weapon, b.collected ? ui::Color::white() : sk::kGrey);
    if (!b.collected) {
        // Has to follow fill_common, which has just given the frames their rarity colour.
        for (const auto& f : Sprite_Frames) sk::set_colour(w, f, sk::kGrey);
    }
    if (eng::Node* s = Star_Ob.get(w)) {
        if (auto* g = s->get<Set_Star_Grade>()) g->SetStar(b.star);
    }
}

// There is no table row to read here, so star keeps its default of 1 and the frames of collected
// zombies share one colour.
void Lobby_Book_Zombie::SetUI_Img() {
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return;
    const int n = Numb + Plus_Numb;
    Book b;
    b.last = last_item(book->MAX_INDEX_ZOMBIE);
    // Guards the array reads; a number outside the book leaves both flags false and is locked by
    // fill_common.
    if (n >= 1 && n <= b.last) {
        b.collected = gd->Zombie_Book[static_cast<std::size_t>(n)];
        b.rewarded = gd->Zombie_Book_Reward[static_cast<std::size_t>(n)];
    }
    if (!fill_common(b)) return;
    eng::World& w = world();
    sk::set_sprite(w, Sprite_Eq, "z" + std::to_string(n));
    // An uncollected zombie is a black shape, whereas the weapon and skin books use gray.
    sk::set_colour(w, Sprite_Eq, b.collected ? ui::Color::white() : ui::Color::black());
    if (!b.collected) {
        for (const auto& f : Sprite_Frames) sk::set_colour(w, f, sk::kGrey);
    }
}

void Lobby_Book_Skin::SetUI_Img() {
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || book == nullptr || tables == nullptr) return;
    const int n = Numb + Plus_Numb;
    Book b;
    b.last = last_item(book->MAX_SKIN_INDEX);
    const RefSkin* row = n >= 1 && n <= b.last ? tables->refSkin.try_get(n) : nullptr;
    if (n >= 1 && n <= b.last && row == nullptr) {
        eng::log_error("skin book: no skin " + std::to_string(n) + " in the skin table");
        // The same step as in the weapon book: moving the end below n makes fill_common show the
        // lock.
        b.last = n - 1;
    }
    if (row != nullptr) {
        b.collected = gd->Skin_Book[static_cast<std::size_t>(n)];
        b.rewarded = gd->Skin_Book_Reward[static_cast<std::size_t>(n)];
        b.star = row->S_STAR;
    }
    if (!fill_common(b)) return;
    eng::World& w = world();
    sk::set_sprite(w, Sprite_Eq, "c_" + std::to_string(n));
    sk::set_colour(w, Sprite_Eq, b.collected ? ui::Color::white() : sk::kGrey);
    // The first frame keeps the rarity's colour even while not collected.
    if (!b.collected) sk::set_colour(w, Sprite_Frames[1], sk::kGrey);
}
