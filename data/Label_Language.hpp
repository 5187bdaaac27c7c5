#pragma once
// Label components that fill their node's label once, in their start step,
// from the text tables in the player's language (preference "Language"),
// with the font of that language from FontManager. A table id the tables
// lack is logged; the label keeps its text so far.
//   lang(id) = DataTableManager::GetLanguageData, info(id) = GetInfortextData.

#include <string>

#include "engine/behaviour.hpp"

namespace ui {
class Label;
}

class Language_Label_Base : public eng::Behaviour {
public:
    void start() override;

protected:
    // The text to show (may throw a missing-id error).
    virtual std::string compose() const = 0;
    // Sets the font, then the text; false when the text could not be made.
    bool fill();
    ui::Label* label() const;

    static std::string lang(int id);
    static std::string info(int id);
};

// lang(CSVNUM)
class Language_Set_Csv : public Language_Label_Base {
public:
    int CSVNUM = 0;

protected:
    std::string compose() const override { return lang(CSVNUM); }
};

// lang(CSVNUM), for the battle scene.
class Language_Set_Csv_InGame : public Language_Set_Csv {};

// info(CSVNUM)
class Language_Csv_2_Data : public Language_Label_Base {
public:
    int CSVNUM = 0;

protected:
    std::string compose() const override { return info(CSVNUM); }
};

// f_string + lang(CSVNUM) + (line break when bool_under_back) + b_string
class Language_Set_Csv_Added : public Language_Label_Base {
public:
    std::string f_string;
    int CSVNUM = 0;
    bool bool_under_back = false;
    std::string b_string;

    Language_Set_Csv_Added();
    // The same again, on request (after a language change).
    void SetUI() { fill(); }

protected:
    std::string compose() const override;
};

// FOR + (info(CSVNUM) when LC2, else lang(CSVNUM)) + BAC
class Set_Csv_Added : public Language_Label_Base {
public:
    bool LC2 = false;
    std::string FOR;
    int CSVNUM = 0;
    std::string BAC;

protected:
    std::string compose() const override;
};

// F_STRING + lang(F_CSV) + M_STRING + lang(B_CSV) + B_STRING
class Language_Set_Csv_mix : public Language_Label_Base {
public:
    std::string F_STRING;
    int F_CSV = 0;
    std::string M_STRING;
    int B_CSV = 0;
    std::string B_STRING;

protected:
    std::string compose() const override;
};

// F_STRING + csv_1 + M_STRING + csv_2 + B_STRING; each from lang when its
// LC1 flag is set, else from info.
class Language_Set_Csv2_mix : public Language_Label_Base {
public:
    std::string F_STRING;
    bool LC1_F = true;
    int F_CSV = 0;
    std::string M_STRING;
    bool LC1_B = true;
    int B_CSV = 0;
    std::string B_STRING;

protected:
    std::string compose() const override;
};

// Texts typed per language on the component. Its own font rule: language 0
// font 0; 1 to 3 font 1; 4 to 9 font 4. Empty texts take ENG. With JUSTFONT
// only the font changes.
class Language_Set : public eng::Behaviour {
public:
    bool JUSTFONT = false;
    std::string ENG, KOR, JAP, CHA, CN2, FR, SP, GE, PO, RU;

    void start() override;
    // Font entry for a language index: 0, 1 or 4 (-1 for none).
    static int font_entry(int language);
};
