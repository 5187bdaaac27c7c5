/*
 * Fills labels with text and font for the player's language. At start, a component built on the
 * shared base runs fill, which applies the font and then sets what compose joins from table
 * lookups and its own strings. The last class stands apart: it skips the tables and picks among
 * texts typed on the component.
 */
#include "data/Label_Language.hpp"

#include <exception>

#include "data/DataTableManager.hpp"
#include "data/FontManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"

ui::Label* Language_Label_Base::label() const { return node().get<ui::Label>(); }

// Without a table manager the lookup gives an empty string instead of throwing, so fill still
// succeeds and shows only the fixed parts.
std::string Language_Label_Base::lang(int id) {
    DataTableManager* t = DataTableManager::Instance;
    return t != nullptr ? t->GetLanguageData(id) : std::string();
}

std::string Language_Label_Base::info(int id) {
    DataTableManager* t = DataTableManager::Instance;
    return t != nullptr ? t->GetInfortextData(id) : std::string();
}

void Language_Label_Base::start() { fill(); }

bool Language_Label_Base::fill() {
    ui::Label* l = label();
    if (l == nullptr) {
        eng::log_warn("'" + node().name() + "': a language label component without a label");
        return false;
    }
    FontManager::apply_font(*l, FontManager::language(world()));
    try {
        // compose finishes before set_text runs, so a throw from a lookup leaves the old text
        // whole, though the font has already changed.
        l->set_text(compose());
        return true;
    } catch (const std::exception& e) {
        eng::log_error("'" + node().name() + "': " + e.what());
        return false;
    }
}

Language_Set_Csv_Added::Language_Set_Csv_Added() { on_message("SetUI", &Language_Set_Csv_Added::SetUI); }

std::string Language_Set_Csv_Added::compose() const {
    return f_string + lang(CSVNUM) + (bool_under_back ? "\n" : "") + b_string;
}

std::string Set_Csv_Added::compose() const { return FOR + (LC2 ? info(CSVNUM) : lang(CSVNUM)) + BAC; }

std::string Language_Set_Csv_mix::compose() const { return F_STRING + lang(F_CSV) + M_STRING + lang(B_CSV) + B_STRING; }

std::string Language_Set_Csv2_mix::compose() const {
    const std::string csv_1 = LC1_F ? lang(F_CSV) : info(F_CSV);
    const std::string csv_2 = LC1_B ? lang(B_CSV) : info(B_CSV);
    return F_STRING + csv_1 + M_STRING + csv_2 + B_STRING;
}

int Language_Set::font_entry(int language) {
    if (language == 0) return 0;
    if (language >= 1 && language <= 3) return 1;
    if (language >= 4 && language <= 9) return 4;
    return -1;
}

void Language_Set::start() {
    ui::Label* l = node().get<ui::Label>();
    if (l == nullptr) return;
    const int lang = FontManager::language(world());
    const int entry = font_entry(lang);
    // Leaving here for an index outside 0 to 9 also keeps the lookup in texts below within its ten
    // entries.
    if (entry < 0) return;
    FontManager::apply_font(*l, entry);
    if (JUSTFONT) return;
    for (std::string* s : {&KOR, &JAP, &CHA, &CN2, &FR, &SP, &GE, &PO, &RU})
        if (s->empty()) *s = ENG;
    // The order is the language index: 4, for example, picks CN2.
    const std::string* texts[] = {&ENG, &KOR, &JAP, &CHA, &CN2, &FR, &SP, &GE, &PO, &RU};
    l->set_text(*texts[lang]);
}
