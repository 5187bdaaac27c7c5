/*
 * Redraws the cells of three book lists through one shared template, skipping links whose cell is
 * gone.
 */
#include "progression/Lobby_Book_Manager.hpp"

#include "progression/Book_Cells.hpp"

eng::Instance<Lobby_Book_Manager> Lobby_Book_Manager::instance;

namespace {

// Cell may be any type that has SetUI_Img.
template <class Cell>
void refill(eng::World& w, const std::vector<ui::WidgetRef<Cell>>& cells) {
    for (const auto& ref : cells) {
        if (Cell* c = ref.get(w)) c->SetUI_Img();
    }
}

}  // namespace

void Lobby_Book_Manager::SetUI_Invens() {
    eng::World& w = world();
    refill(w, Invens_Book_Weapon);
    refill(w, Invens_Book_Zombie);
    refill(w, Invens_Book_Skin);
}
