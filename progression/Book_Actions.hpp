#pragma once
// The book menu's handlers on the lobby frame's node: the one-time gem
// reward of a weapon, zombie or skin entry, and the weapon information
// opener. A reward is paid only while the input gate is open, for an item
// the book holds, that is collected and whose reward is not yet taken; the
// flag is set and saved with the gems, so each entry pays once.

#include "engine/behaviour.hpp"

class Book_Actions : public eng::Behaviour {
public:
    enum class Book { Weapon, Zombie, Skin };

    Book_Actions();

    void weapon_book_getgem(int item) { book_getgem(Book::Weapon, item); }
    void zombie_book_getgem(int item) { book_getgem(Book::Zombie, item); }
    void skin_book_getgem(int item) { book_getgem(Book::Skin, item); }
    // Book tab 3 with the weapon's page, the click sound.
    void weapon_book_infor(int weapon);
    // The zombie and skin entries have no page of their own.
    void zombie_book_infor(int) {}
    void skin_book_infor(int) {}

    // The gems of item i of a book: 10 a zombie, 10 x the rarity of a
    // weapon or skin of rarity 1 to 5, else 0; -1 when the item is unknown.
    static int reward_gems(Book b, int item);

private:
    void book_getgem(Book b, int item);
};
