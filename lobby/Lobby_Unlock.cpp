/*
 * Looks the source up again at each call; the function's static object keeps the returned
 * reference valid when neither instance exists.
 */
#include "lobby/Lobby_Unlock.hpp"

#include "rules/DataBaseScript.hpp"
#include "rules/Unlock_Lv_Manager.hpp"

namespace lobby {

const UnlockLevels& unlock_levels() {
    if (const Unlock_Lv_Manager* u = Unlock_Lv_Manager::instance) return *u;
    if (const DataBaseScript* book = DataBaseScript::instance) return book->env().unlock_levels();
    static const UnlockLevels defaults{};
    return defaults;
}

}  // namespace lobby
