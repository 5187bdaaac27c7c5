/*
 * Turns a star count into five sprite names, stores them and hands each to the owner's hook when
 * one is set.
 */
#include "rules/Set_Star_Grade.hpp"

Set_Star_Grade::Set_Star_Grade() {
    Sprite_Star = star_sprites(0);
    on_message("SetStar", &Set_Star_Grade::SetStar);
}

std::array<std::string, 5> Set_Star_Grade::star_sprites(int n) {
    std::array<std::string, 5> s;
    if (n <= 5) {
        s.fill("star_empty");
        for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = "star_full";
    } else if (n <= 10) {
        s.fill("star_full");
        // 7 gives two star_full_2, then three star_full.
        for (int i = 0; i < n - 5; ++i) s[static_cast<std::size_t>(i)] = "star_full_2";
    } else {
        // Counts above ten look the same as ten.
        s.fill("star_full_2");
    }
    return s;
}

void Set_Star_Grade::SetStar(int n) {
    Sprite_Star = star_sprites(n);
    if (on_star) {
        for (int i = 0; i < 5; ++i) on_star(i, Sprite_Star[static_cast<std::size_t>(i)]);
    }
}
