/*
 * Pays the gems of book entries and opens the weapon information page, in answer to messages that
 * carry an item number. The three reward messages share book_getgem, which uses flags to find the
 * right pair of save arrays and reward_gems to find the amount. It works on the live save, so the
 * order matters: check, look up the amount, mark, pay, then refresh the list.
 */
#include "progression/Book_Actions.hpp"

#include <algorithm>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Book_Wp_Enable.hpp"
#include "progression/Lobby_Book_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kInfoTab = 3;

// One book's view of the save: the pointers lead into the GameData passed to flags, so writing
// through them changes the record itself, and they must not outlive it.
struct Flags {
    std::array<bool, 200>* collected = nullptr;
    std::array<bool, 200>* rewarded = nullptr;
    int last = 0;
    const char* name = "";
};

Flags flags(GameData& gd, const DataBaseScript& book, Book_Actions::Book b) {
    switch (b) {
        case Book_Actions::Book::Weapon:
            return {&gd.Weapon_Book, &gd.Weapon_Book_Reward, book.MAX_WEAPON_INDEX, "weapon"};
        case Book_Actions::Book::Zombie:
            return {&gd.Zombie_Book, &gd.Zombie_Book_Reward, book.MAX_INDEX_ZOMBIE, "zombie"};
        case Book_Actions::Book::Skin: return {&gd.Skin_Book, &gd.Skin_Book_Reward, book.MAX_SKIN_INDEX, "skin"};
    }
    // Reached for a value outside the enum. The pointers are null but last is 0, so the range
    // check in book_getgem refuses every item before they are used.
    return {};
}

}  // namespace

Book_Actions::Book_Actions() {
    on_message("weapon_book_getgem", &Book_Actions::weapon_book_getgem);
    on_message("zombie_book_getgem", &Book_Actions::zombie_book_getgem);
    on_message("skin_book_getgem", &Book_Actions::skin_book_getgem);
    on_message("weapon_book_infor", &Book_Actions::weapon_book_infor);
    on_message("zombie_book_infor", &Book_Actions::zombie_book_infor);
    on_message("skin_book_infor", &Book_Actions::skin_book_infor);
}

int Book_Actions::reward_gems(Book b, int item) {
    const DataBaseScript* book = DataBaseScript::instance;
    // A negative result means that the amount is unknown, while 0 is a real amount.
    if (book == nullptr) return -1;
    return rule_safe::call(
        [&] {
            switch (b) {
                case Book::Weapon: return book->Get_Gem_Book_Weapon(item);
                case Book::Zombie: return book->Get_Gem_Book_Zombie(item);
                case Book::Skin: return book->Get_Gem_Book_Skin(item);
            }
            return -1;
        },
        -1, "book reward");
}

void Book_Actions::book_getgem(Book b, int item) {
    if (!State_Manager::gate_open()) return;
    DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (keeper == nullptr || !keeper->has_record() || book == nullptr || gsm == nullptr) return;
    const Flags f = flags(keeper->gameData, *book, b);
    // The arrays hold 200 flags and entry 0 is not used, so 199 is the highest item even if the
    // rules name a higher limit. With a limit of 50, item 51 is refused.
    if (item < 1 || item > std::min(f.last, 199)) {
        eng::log_error(std::string(f.name) + " book: no entry " + std::to_string(item));
        return;
    }
    const auto i = static_cast<std::size_t>(item);
    // Only a collected entry pays, and only once: a stale or scripted press
    // for an entry the player never had, or already took, grants nothing.
    if (!(*f.collected)[i] || (*f.rewarded)[i]) return;
    // Looked up before the flag is set, so a failed lookup leaves the entry claimable later. An
    // amount of 0 does go on and marks the entry as taken.
    const int gems = reward_gems(b, item);
    if (gems < 0) return;  // the item's row is missing: nothing is marked
    (*f.rewarded)[i] = true;
    gsm->GetGem(gems);  // saves, with the flag
    if (EffectManager_GetItem* toast = EffectManager_GetItem::instance) toast->POPUP_GET_GEM(gems, 0);
    // The refill makes the claimed entry swap its reward button for the information button.
    if (Lobby_Book_Manager* list = Lobby_Book_Manager::instance) list->SetUI_Invens();
}

void Book_Actions::weapon_book_infor(int weapon) {
    if (!State_Manager::gate_open()) return;
    GameScript_UI* ui = GameScript_UI::instance;
    if (ui == nullptr) return;
    ui->select_tab(Tab_Group::UI_7_IN, kInfoTab);
    // A missing page or component skips only the filling: the tab has already changed and the
    // click sound still plays.
    if (eng::Node* page = ui->Book_Wp_Infor.get(world())) {
        if (auto* info = page->get<Book_Wp_Enable>()) info->SetIndex(weapon);
    }
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
}
