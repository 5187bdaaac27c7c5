/*
 * Checks that the label components choose text and font from the stored language. LabelWorld
 * supplies the text tables and a font holder, and its make function builds a label with one
 * component on it. The language is stored before the component is built; a label that already
 * exists is told to redraw with the SetUI message.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/FontManager.hpp"
#include "data/Label_Language.hpp"
#include "engine/world.hpp"
#include "startup_fixture.hpp"
#include "startup_tables.hpp"
#include "ui/label.hpp"

namespace {

using startup_test::Fixture;
using startup_test::FixtureTables;

struct LabelWorld : Fixture {
    // The Fixture base is constructed first, so the world and preferences exist when the tables
    // take them, and the tables are destroyed before either.
    FixtureTables tables{*world, *prefs};
    FontManager* fonts = nullptr;
    LabelWorld() {
        // The font holder is built before the labels, which need it to choose their font.
        world->build([&](eng::World& w) { fonts = w.create("_Fonts")->add<FontManager>(); });
    }
    // A label with the component T, started at once.
    template <class T>
    std::pair<ui::Label*, T*> make(const std::string& text, void (*setup)(T&)) {
        // The setup argument is a plain function pointer, so a lambda passed for it cannot
        // capture. It fills the fields inside the callback, before build returns with the text
        // already set.
        ui::Label* label = nullptr;
        T* c = nullptr;
        world->build([&](eng::World& w) {
            eng::Node* n = w.create("L");
            label = n->add<ui::Label>(text);
            c = n->add<T>();
            setup(*c);
        });
        return {label, c};
    }
};

TEST(StartupLabels, LanguageSetPicksTextAndFontByLanguage) {
    struct Case {
        int language;
        bool justfont;
        const char* text;
        int font;
    };
    const Case cases[] = {
        {6, false, "Hello", 4},   // SP empty: ENG, font 4
        {1, false, "안녕", 1},    // Korean text, font 1
        {3, false, "Hello", 1},   // CHA empty: ENG, font 1
        {2, true, "typed", 1},    // only the font changes
        {42, false, "Hello", 0},  // out of range: English, font 0
    };
    for (const Case& c : cases) {
        LabelWorld w;
        // Slot n holds 10 + n, so language 6 with font 4 must give 14; a component that stored the
        // language itself would give 6.
        w.fonts->Font_UI = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};  // fonts told apart from languages
        w.prefs->set_int("Language", c.language);
        ui::Label* label = nullptr;
        w.world->build([&](eng::World& wd) {
            eng::Node* n = wd.create("L");
            label = n->add<ui::Label>("typed");
            auto* s = n->add<Language_Set>();
            s->ENG = "Hello";
            s->KOR = "안녕";
            s->JUSTFONT = c.justfont;
        });
        EXPECT_EQ(label->text(), c.text) << "language " << c.language;
        EXPECT_EQ(label->language(), 10 + c.font) << "language " << c.language;
    }
}

TEST(StartupLabels, TableLabelsComposeTheirTextsInThePlayersLanguage) {
    LabelWorld w;
    w.prefs->set_int("Language", 5);  // French
    // The parts join as "<", the table text, a line break from bool_under_back, then ">".
    auto [added, a] = w.make<Language_Set_Csv_Added>("", [](Language_Set_Csv_Added& c) {
        c.f_string = "<";
        c.CSVNUM = 3015;
        c.bool_under_back = true;
        c.b_string = ">";
    });
    EXPECT_EQ(added->text(), "<Suivant\n>");
    EXPECT_EQ(added->language(), 5);

    // The same id 110 gives "Niveau" with LC2 set and "Astuce 1" without, so the flag chooses
    // between two tables.
    auto [info, i] = w.make<Set_Csv_Added>("", [](Set_Csv_Added& c) {
        c.LC2 = true;
        c.CSVNUM = 110;
        c.FOR = "[";
        c.BAC = "]";
    });
    EXPECT_EQ(info->text(), "[Niveau]");
    auto [lang, l] = w.make<Set_Csv_Added>("", [](Set_Csv_Added& c) { c.CSVNUM = 110; });
    EXPECT_EQ(lang->text(), "Astuce 1");

    // LC1_B sends only the back half to the other table; the front half keeps its default.
    auto [mix, m] = w.make<Language_Set_Csv2_mix>("", [](Language_Set_Csv2_mix& c) {
        c.F_CSV = 110;
        c.LC1_B = false;
        c.B_CSV = 110;
        c.M_STRING = " / ";
    });
    EXPECT_EQ(mix->text(), "Astuce 1 / Niveau");
    auto [mix1, m1] = w.make<Language_Set_Csv_mix>("", [](Language_Set_Csv_mix& c) {
        c.F_STRING = "(";
        c.F_CSV = 111;
        c.M_STRING = "+";
        c.B_CSV = 112;
        c.B_STRING = ")";
    });
    EXPECT_EQ(mix1->text(), "(Astuce 2+Astuce 3)");

    // A language change reaches the label when asked to redraw.
    w.prefs->set_int("Language", 7);
    // The text is composed anew, so the brackets and line break appear once and not twice.
    w.world->send(&added->node(), "SetUI");
    EXPECT_EQ(added->text(), "<Weiter\n>");
}

TEST(StartupLabels, MissingIdKeepsTheTextAndAnOutOfRangeLanguageReadsEnglish) {
    LabelWorld w;
    w.prefs->set_int("Language", 1);
    auto [missing, c] = w.make<Language_Set_Csv>("as built", [](Language_Set_Csv& s) { s.CSVNUM = 9999; });
    EXPECT_EQ(missing->text(), "as built");
    EXPECT_EQ(missing->language(), 1);  // the font was set before the lookup failed

    // A negative language falls back to 0 for the text and for the font alike.
    w.prefs->set_int("Language", -3);
    auto [english, e] = w.make<Language_Csv_2_Data>("", [](Language_Csv_2_Data& s) { s.CSVNUM = 110; });
    EXPECT_EQ(english->text(), "Level up");
    EXPECT_EQ(english->language(), 0);
}

}  // namespace
