#pragma once
// A label showing a battle mode's name between two fixed texts, in the
// player's language and its font (the name comes from the rule book, so this
// one lives above the other language labels).

#include <string>

#include "data/Label_Language.hpp"

class Language_DungeonName : public Language_Label_Base {
public:
    std::string String_Front;
    int Dungeon_Mode = 1;
    std::string String_Back;

protected:
    std::string compose() const override;
};
