#pragma once
// The entries of the book menu: one weapon, zombie or skin each, shown as
// item Numb + Plus_Numb (so one page of cells serves several pages). An
// entry past the last item shows only its lock; a collected one shows in
// colour, with the reward button while its gems are not yet taken, else the
// information button. The buttons only forward to the lobby frame's book
// handlers (Book_Actions) by name; an entry keeps nothing beyond its look.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class Book_Cell : public eng::Behaviour {
public:
    // ---- settings ----
    int Numb = 1;
    int Plus_Numb = 0;

    // ---- shown ----
    bool Active = true;  // the item exists
    int star_this_ = 1;  // the rarity the frames take

    // ---- links ----
    ui::WidgetRef<ui::Label> Label_No_Numb;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frames;
    NodeRef OB_ACTIVE, OB_LOCKED, OB_BOOK_INFOR, OB_BOOK_GETGEM;

    Book_Cell();
    void on_enable() override { SetUI_Img(); }

    virtual void SetUI_Img() = 0;
    // The two buttons: the frame's reward and information handlers with Final_Index.
    void book_getgem();
    void book_infor();

    int final_index() const { return Final_Index; }

protected:
    struct Book {
        int last = 0;  // the last item number of the book
        bool collected = false;
        bool rewarded = false;
        int star = 1;
        std::string picture;
    };
    // Fills the common steps; false when the item does not exist (the
    // lock shows and nothing else changes).
    bool fill_common(const Book& b);
    virtual const char* reward_handler() const = 0;
    virtual const char* info_handler() const = 0;
    // Whether the information handler shows anything (only the weapon book
    // has an information page): an entry's "Info" without one cannot be pressed.
    virtual bool shows_info() const { return false; }

    int Final_Index = 1;
};

// One entry of the weapon book, with its star row.
class Lobby_GunBook : public Book_Cell {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Weapon;
    NodeRef Star_Ob;  // a Set_Star_Grade
    void SetUI_Img() override;

protected:
    const char* reward_handler() const override { return "weapon_book_getgem"; }
    const char* info_handler() const override { return "weapon_book_infor"; }
    bool shows_info() const override { return true; }
};

// One entry of the zombie book: collected once the zombie's lure is bought.
class Lobby_Book_Zombie : public Book_Cell {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Eq;
    void SetUI_Img() override;

protected:
    const char* reward_handler() const override { return "zombie_book_getgem"; }
    const char* info_handler() const override { return "zombie_book_infor"; }
};

// One entry of the skin book: collected once the skin is first owned.
class Lobby_Book_Skin : public Book_Cell {
public:
    ui::WidgetRef<ui::Sprite> Sprite_Eq;
    void SetUI_Img() override;

protected:
    const char* reward_handler() const override { return "skin_book_getgem"; }
    const char* info_handler() const override { return "skin_book_infor"; }
};
