#pragma once
// The book menu's list of entries: after a book reward it refills every
// entry of the three books, so the taken reward's button turns back into
// the information button. It does nothing at start or per frame; entries
// refill themselves whenever they are shown.

#include <vector>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

class Lobby_GunBook;
class Lobby_Book_Zombie;
class Lobby_Book_Skin;

class Lobby_Book_Manager : public eng::Behaviour {
public:
    static eng::Instance<Lobby_Book_Manager> instance;

    std::vector<ui::WidgetRef<Lobby_GunBook>> Invens_Book_Weapon;
    std::vector<ui::WidgetRef<Lobby_Book_Zombie>> Invens_Book_Zombie;
    std::vector<ui::WidgetRef<Lobby_Book_Skin>> Invens_Book_Skin;
    eng::HookHandles Page_Claims;  // the book pages, unclaimed when the list goes

    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

    // Refills every entry that still exists.
    void SetUI_Invens();

private:
    eng::Registration<Lobby_Book_Manager> registration_;
};
