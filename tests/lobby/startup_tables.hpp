/*
 * Builds a DataTableManager from two CSV texts held in the source and registers it with a world.
 * The constructor loads the texts, sets the language options and then enters the registration, so
 * the manager is already filled when the world first hears of it.
 */
#pragma once
// A tiny pair of text tables, installed as the running game's tables.

#include "data/DataTableManager.hpp"
#include "engine/instance.hpp"
#include "platform/prefs.hpp"

namespace startup_test {

struct FixtureTables {
    DataTableManager tables;
    // Declared after tables, so it is destroyed first: the registration was given a pointer to
    // tables and must not outlast it.
    eng::Registration<DataTableManager> registration;
    FixtureTables(eng::World& world, plat::PrefStore& prefs) {
        tables.load_texts({{"Language.csv",
                            "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n"
                            "110,Tip one,팁 1,ヒント1,提示1,提示1,Astuce 1,Consejo 1,Tipp 1,Dica 1,Совет 1\n"
                            "111,Tip two,팁 2,ヒント2,提示2,提示2,Astuce 2,Consejo 2,Tipp 2,Dica 2,Совет 2\n"
                            "112,Tip three,팁 3,ヒント3,提示3,提示3,Astuce 3,Consejo 3,Tipp 3,Dica 3,Совет 3\n"
                            "113,Tip four,팁 4,ヒント4,提示4,提示4,Astuce 4,Consejo 4,Tipp 4,Dica 4,Совет 4\n"
                            "114,Tip five,팁 5,ヒント5,提示5,提示5,Astuce 5,Consejo 5,Tipp 5,Dica 5,Совет 5\n"
                            "3015,Next,다음,次へ,下一步,下一步,Suivant,Siguiente,Weiter,Próximo,Далее\n"},
                           {"Language2.csv",
                            "ID,EN,KO,JP,CN,CN2,FR,SP,GE,PO,RU\n"
                            "110,Level up,레벨 업,レベルアップ,升级,升級,Niveau,Nivel,Stufe,Nível,Уровень\n"}},
                          false);
        tables.set_all_languages(true);
        // Holds prefs by reference and reads Language anew at every call, so prefs has to outlive
        // the tables' use.
        tables.language_source = [&prefs] { return prefs.get_int("Language"); };
        registration.enter(world, &tables);
    }
};

}  // namespace startup_test
