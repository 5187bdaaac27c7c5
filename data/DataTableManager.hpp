#pragma once
// The 24 content tables, loaded once from the shipped CSV files (or from
// in-memory CSV text in tests) and read-only afterwards, with the text
// lookups by language.
//
// Loading is all-or-nothing: a bad row or a broken cross-reference throws
// TableLoadError naming file, line and column, and no table is changed.

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/Table.hpp"
#include "data/TableRecords.hpp"
#include "engine/instance.hpp"

class TableLoadError : public std::runtime_error {
public:
    // column is 0-based (column 0 is the id); -1 when the error is not tied
    // to a column, line 0 when not tied to a line.
    TableLoadError(std::string file, int line, int column, const std::string& what);
    const std::string& file() const noexcept { return file_; }
    int line() const noexcept { return line_; }
    int column() const noexcept { return column_; }
    // The same error told of another source (a downloaded sheet, say).
    TableLoadError from(std::string file) const { return TableLoadError(std::move(file), line_, column_, detail_); }

private:
    std::string detail_;
    std::string file_;
    int line_;
    int column_;
};

class DataTableManager {
public:
    // Set by the table keeper behaviour (data/DataTableBehaviour.hpp) while it
    // lives; code running in a game reaches the tables through it.
    static eng::Instance<DataTableManager> Instance;

    DataTableManager();

    Table<RefLanguage> refLanguage{"refLanguage"};
    Table<RefInforText> refInforText{"refInforText"};
    Table<RefZombie> refZombie{"refZombie"};
    Table<RefZombie> refZombie_Boss{"refZombie_Boss"};
    Table<RefWeapons> refWeapons{"refWeapons"};
    Table<RefRobot> refRobot{"refRobot"};
    Table<RefDrone> refDrone{"refDrone"};
    Table<RefTB> refTB{"refTB"};
    Table<Ref19Adv> ref19Adv{"ref19Adv"};
    Table<RefStage> refStage{"refStage"};
    Table<RefStage_BR> refStage_B{"refStage_B"};
    Table<RefStage_M4> refStage_M4{"refStage_M4"};
    Table<RefBase> refBase{"refBase"};
    Table<RefSkin> refSkin{"refSkin"};
    Table<RefSkinCollect> refSkinCollect{"refSkinCollect"};
    Table<RefMaterial> refMaterial{"refMaterial"};
    Table<RefFastquest> refFastquest{"refFastquest"};
    Table<RefMonCollect> refMonCollect{"refMonCollect"};
    Table<RefMatCollect> refMatCollect{"refMatCollect"};
    Table<RefWpCollect> refWpCollect{"refWpCollect"};
    Table<RefSkinPCollect> refSkinPCollect{"refSkinPCollect"};
    Table<RefEqPro> refWpPro{"refWpPro"};
    Table<RefEqPro> refSkinPro{"refSkinPro"};
    Table<RefEqPro> refZombiePro{"refZombiePro"};

    // Language switches for indexes 1..9: when off, that language's texts
    // come from the English column. English (0) is always used.
    bool KR = false, JP = false, CN = false, CN2 = false, FR = false, SP = false, GE = false, PO = false, RU = false;
    void set_all_languages(bool on);

    // The player's language index, read at each lookup (the game reads the
    // preference "Language"); 0 until set.
    std::function<int()> language_source;

    // Text of row l_num in the current language; throws MissingTableId for
    // an id the table lacks; the empty text for a language index outside
    // 0..9 (without a lookup).
    std::string GetLanguageData(int l_num) const;
    std::string GetInfortextData(int l_num) const;
    std::string Get_Name_Data(int numb_) const { return GetInfortextData(numb_); }

    // --- loading ---------------------------------------------------------

    // One entry per table in loading order: the dictionary name, the CSV file
    // name inside the content folder.
    struct TableInfo {
        const char* dictionary;
        const char* file;
    };
    static const std::array<TableInfo, 24>& table_infos();

    // Loads all 24 tables from `dir`, then checks cross-references. Throws
    // TableLoadError (nothing changed) on any problem.
    void load_folder(const std::filesystem::path& dir);

    // Loads all tables from in-memory texts: `texts` maps a dictionary name
    // (e.g. "refWeapons") or file name (e.g. "Weapons.csv") to its CSV text;
    // tables not given are left empty. Checks cross-references when
    // `check_refs`. Throws TableLoadError (nothing changed).
    void load_texts(const std::vector<std::pair<std::string, std::string>>& texts, bool check_refs = true);

    // Replaces one table (by dictionary or file name) from CSV text, without
    // the cross-reference check. Throws TableLoadError (table unchanged) or
    // std::invalid_argument for an unknown table name. Errors name `source`,
    // or the table's shipped file when it is empty.
    void load_table_text(std::string_view table, std::string_view text, std::string_view source = {});

    // Replaces one table from CSV text and re-checks cross-references; on any
    // error (TableLoadError, naming `source` as above) the previous rows are
    // restored.
    void replace_table_checked(std::string_view table, std::string_view text, std::string_view source = {});

    // Throws TableLoadError naming the first broken reference: stage bosses
    // and zombies, drops to materials and weapons, collections to their items;
    // and the first index that would not fit the save's fixed arrays
    // (collection entries, paid items, materials, skins), or a proficiency
    // entry n that does not describe item n.
    void check_references() const;
    // Part of check_references: the guide quest's rows 1 to kGuideQuestRows
    // are all there and each pays gold or gems.
    void check_guide_quests() const;

    // The JSON text of one table (an object of id -> record, or one record
    // when `id` is given). Throws std::invalid_argument for an unknown table,
    // MissingTableId for an unknown id.
    std::string table_json(std::string_view table, const int* id = nullptr) const;
};
