/*
 * Joins front text, mode name and back text; without a rule book the name is empty.
 */
#include "lobby/Language_DungeonName.hpp"

#include "rules/DataBaseScript.hpp"

std::string Language_DungeonName::compose() const {
    const DataBaseScript* book = DataBaseScript::instance;
    return String_Front + (book != nullptr ? book->Get_Text_Name_By_Mode(Dungeon_Mode) : std::string()) + String_Back;
}
