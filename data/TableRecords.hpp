/*
 * Maps rows of the content tables to plain structs. A table's record has a visit_columns template
 * that calls f with a column's name and a reference to its field, so one list serves a visitor
 * that fills fields as well as one that prints them; R is deduced, so a const record hands out
 * const references. The order of the calls is the column order: moving a call makes its field read
 * another column. Layouts used by several tables sit in a base struct, from which the other
 * records derive. Fields start at zero or empty, and their values are not checked here.
 */
#pragma once
// Content table records: one row of a shipped CSV table each. Column 0 of
// every table is the row's integer id (the key, not stored here); field k of
// a record is read from column k, in the order visit_columns lists them.
// Records are filled once by the loader and read-only afterwards.

#include <cstdint>
#include <string>

// Zombies of the lobby and the battle modes (refZombie, 17 columns) and the
// bosses (refZombie_Boss, 15 columns: no Name_Int and no ZOMBIE_RARE).
struct RefZombie {
    std::string ITEM_NAME;
    // Stays 0 in a boss record, as does ZOMBIE_RARE, because visit_columns_boss has no column for
    // either. Code that takes both kinds of record must not read that 0 as a table value.
    int32_t Name_Int = 0;
    std::string ITEM_UNLOCK;
    int32_t ITEM_DAMAGE = 0;
    // This and ITEM_MOVESPEED are floats among integers and strings. A visitor therefore has to
    // accept std::string, int32_t and float, and the field's type decides how a cell is converted.
    float ITEM_ATSPEED = 0;
    float ITEM_MOVESPEED = 0;
    int32_t ITEM_HP = 0;
    int32_t ITEM_BUY_PRICE = 0;
    int32_t ITEM_UPGRADE_PRICE = 0;
    int32_t ITEM_DROP_GOLD = 0;
    int32_t ITEM_UNLOCK_NEED_NUMB = 0;
    int32_t ITEM_UNLOCK_NEED_LV = 0;
    int32_t ITEM_DROP_ITEM_1 = 0;
    int32_t ITEM_DROP_PERSENT_1 = 0;
    int32_t ITEM_DROP_ITEM_2 = 0;
    int32_t ITEM_DROP_PERSENT_2 = 0;
    int32_t ZOMBIE_RARE = 0;

    // Columns 1 to 3 are listed here, visit_common covers 4 to 16, and ZOMBIE_RARE is column 17.
    // ITEM_HP, fourth in visit_common, thus comes from column 7. The column counts given with the
    // records leave out the id in column 0.
    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("ITEM_NAME", r.ITEM_NAME);
        f("Name_Int", r.Name_Int);
        f("ITEM_UNLOCK", r.ITEM_UNLOCK);
        visit_common(r, f);
        f("ZOMBIE_RARE", r.ZOMBIE_RARE);
    }
    // The boss table's layout.
    template <class R, class F>
    static void visit_columns_boss(R& r, F&& f) {
        // With two columns in front instead of three, visit_common starts at column 3 here, so
        // ITEM_HP comes from column 6 of the boss table.
        f("ITEM_NAME", r.ITEM_NAME);
        f("ITEM_UNLOCK", r.ITEM_UNLOCK);
        visit_common(r, f);
    }

private:
    // The 13 columns both zombie layouts share. f is taken by plain reference, so a visitor that
    // counts its calls keeps one running count through the caller's own columns and these. A
    // column added here moves the later ones in both tables, ZOMBIE_RARE included.
    template <class R, class F>
    static void visit_common(R& r, F& f) {
        f("ITEM_DAMAGE", r.ITEM_DAMAGE);
        f("ITEM_ATSPEED", r.ITEM_ATSPEED);
        f("ITEM_MOVESPEED", r.ITEM_MOVESPEED);
        f("ITEM_HP", r.ITEM_HP);
        f("ITEM_BUY_PRICE", r.ITEM_BUY_PRICE);
        f("ITEM_UPGRADE_PRICE", r.ITEM_UPGRADE_PRICE);
        f("ITEM_DROP_GOLD", r.ITEM_DROP_GOLD);
        f("ITEM_UNLOCK_NEED_NUMB", r.ITEM_UNLOCK_NEED_NUMB);
        f("ITEM_UNLOCK_NEED_LV", r.ITEM_UNLOCK_NEED_LV);
        f("ITEM_DROP_ITEM_1", r.ITEM_DROP_ITEM_1);
        f("ITEM_DROP_PERSENT_1", r.ITEM_DROP_PERSENT_1);
        f("ITEM_DROP_ITEM_2", r.ITEM_DROP_ITEM_2);
        f("ITEM_DROP_PERSENT_2", r.ITEM_DROP_PERSENT_2);
    }
};

// Columns 1 to 20 shared by weapons and robot towers' guns.
#define IDLE_WEAPON_COMMON_COLUMNS(r, f)       \
    f("W_NAME", r.W_NAME);                     \
    f("W_STAR", r.W_STAR);                     \
    f("W_TYPE", r.W_TYPE);                     \
    f("W_DAMAGE", r.W_DAMAGE);                 \
    f("W_BULLET", r.W_BULLET);                 \
    f("W_AT_SPEED", r.W_AT_SPEED);             \
    f("W_RELOADTIME", r.W_RELOADTIME);         \
    f("W_PASS_PERSENT", r.W_PASS_PERSENT);     \
    f("W_HEAD_PERSENT", r.W_HEAD_PERSENT);     \
    f("W_HEAD_DAMAGE", r.W_HEAD_DAMAGE);       \
    f("W_DOUBLE_PERSENT", r.W_DOUBLE_PERSENT); \
    f("W_BULLET_INDEX", r.W_BULLET_INDEX);     \
    f("W_GUNFIRE_INDEX", r.W_GUNFIRE_INDEX);   \
    f("W_M1_INDEX", r.W_M1_INDEX);             \
    f("W_M2_INDEX", r.W_M2_INDEX);             \
    f("W_M3_INDEX", r.W_M3_INDEX);             \
    f("W_M1_NUMB", r.W_M1_NUMB);               \
    f("W_M2_NUMB", r.W_M2_NUMB);               \
    f("W_M3_NUMB", r.W_M3_NUMB);               \
    f("W_CRAFT_PRICE", r.W_CRAFT_PRICE)

// Storage for the 20 shared columns. It has no visit_columns of its own: the derived records run
// the macro above and then list what they add. A new shared column needs a field here and a line
// in the macro, and it pushes the derived records' own columns up by one.
struct RefWeaponCommon {
    int32_t W_NAME = 0;
    int32_t W_STAR = 0;
    int32_t W_TYPE = 0;
    int32_t W_DAMAGE = 0;
    int32_t W_BULLET = 0;
    float W_AT_SPEED = 0;
    float W_RELOADTIME = 0;
    int32_t W_PASS_PERSENT = 0;
    int32_t W_HEAD_PERSENT = 0;
    int32_t W_HEAD_DAMAGE = 0;
    int32_t W_DOUBLE_PERSENT = 0;
    int32_t W_BULLET_INDEX = 0;
    int32_t W_GUNFIRE_INDEX = 0;
    // The three W_M indexes come first and their numbers after them, so a pair lies three columns
    // apart: W_M1_INDEX is column 14 and W_M1_NUMB column 17.
    int32_t W_M1_INDEX = 0;
    int32_t W_M2_INDEX = 0;
    int32_t W_M3_INDEX = 0;
    int32_t W_M1_NUMB = 0;
    int32_t W_M2_NUMB = 0;
    int32_t W_M3_NUMB = 0;
    int32_t W_CRAFT_PRICE = 0;
};

// Weapons (refWeapons, 22 columns).
struct RefWeapons : RefWeaponCommon {
    float W_BULLET_X_POS = 0;
    // Column 22 in both refWeapons and refRobot, yet kept out of the shared part because column 21
    // before it differs: a float here, an integer in refRobot.
    int32_t W_BULLET_EMPTY_INDEX = 0;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        // The macro leaves its last call without a semicolon, so the one here ends it. Columns 21
        // and 22 follow.
        IDLE_WEAPON_COMMON_COLUMNS(r, f);
        f("W_BULLET_X_POS", r.W_BULLET_X_POS);
        f("W_BULLET_EMPTY_INDEX", r.W_BULLET_EMPTY_INDEX);
    }
};

// Robot towers' guns (refRobot, 23 columns).
struct RefRobot : RefWeaponCommon {
    int32_t W_GUNFIRE_HEAD_INDEX = 0;
    int32_t W_BULLET_EMPTY_INDEX = 0;
    // To agree with upgrade_material below, the row of robot 3 holds 28 here (25 + 3), and the row
    // of robot 5, outside 1..4, holds 25.
    int32_t NEED_UPGRADE_MAT_INDEX = 0;

    // The material an upgrade of robot r spends: 25 + r for robots 1..4,
    // else 25. NEED_UPGRADE_MAT_INDEX, which the robot rows show, must name
    // it (checked when the tables load).
    static constexpr int upgrade_material(int r) { return r >= 1 && r <= 4 ? 25 + r : 25; }

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        // Expands to the same 20 calls as for weapons, reaching the inherited fields through r;
        // the gun's own columns are 21 to 23.
        IDLE_WEAPON_COMMON_COLUMNS(r, f);
        f("W_GUNFIRE_HEAD_INDEX", r.W_GUNFIRE_HEAD_INDEX);
        f("W_BULLET_EMPTY_INDEX", r.W_BULLET_EMPTY_INDEX);
        f("NEED_UPGRADE_MAT_INDEX", r.NEED_UPGRADE_MAT_INDEX);
    }
};

#undef IDLE_WEAPON_COMMON_COLUMNS

// Skins (refSkin, 12 columns).
struct RefSkin {
    std::string S_NAME_STRING;
    int32_t S_NAME = 0;
    int32_t S_STAR = 0;
    int32_t S_ATTACK_SPEED = 0;
    int32_t S_BULLET = 0;
    int32_t S_RELOAD = 0;
    int32_t S_DROPITEM = 0;
    int32_t S_DROPGOLD = 0;
    int32_t S_GETEXP = 0;
    int32_t S_SP_INDEX = 0;
    int32_t S_SP_VALUE = 0;
    int32_t S_PASSIVE_DAM = 0;

    // A field added above without a call here still compiles and simply keeps its 0 in all rows,
    // so the struct and this list have to be changed together. The same holds for the other
    // records.
    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("S_NAME_STRING", r.S_NAME_STRING);
        f("S_NAME", r.S_NAME);
        f("S_STAR", r.S_STAR);
        f("S_ATTACK_SPEED", r.S_ATTACK_SPEED);
        f("S_BULLET", r.S_BULLET);
        f("S_RELOAD", r.S_RELOAD);
        f("S_DROPITEM", r.S_DROPITEM);
        f("S_DROPGOLD", r.S_DROPGOLD);
        f("S_GETEXP", r.S_GETEXP);
        f("S_SP_INDEX", r.S_SP_INDEX);
        f("S_SP_VALUE", r.S_SP_VALUE);
        f("S_PASSIVE_DAM", r.S_PASSIVE_DAM);
    }
};

// Skin sets (refSkinCollect, 11 columns).
struct RefSkinCollect {
    std::string S_SCO_NAME_STRING;
    int32_t S_SCO_NAME_INT = 0;
    // The set's six members are separate fields in columns 3 to 8, so code that walks a set has to
    // name them one by one. A seventh would move the SP pair and S_SCO_ETC up by one column.
    int32_t S_SCO_S1 = 0;
    int32_t S_SCO_S2 = 0;
    int32_t S_SCO_S3 = 0;
    int32_t S_SCO_S4 = 0;
    int32_t S_SCO_S5 = 0;
    int32_t S_SCO_S6 = 0;
    int32_t S_SCO_SP_INDEX = 0;
    int32_t S_SCO_SP_VALUE = 0;
    std::string S_SCO_ETC;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("S_SCO_NAME_STRING", r.S_SCO_NAME_STRING);
        f("S_SCO_NAME_INT", r.S_SCO_NAME_INT);
        f("S_SCO_S1", r.S_SCO_S1);
        f("S_SCO_S2", r.S_SCO_S2);
        f("S_SCO_S3", r.S_SCO_S3);
        f("S_SCO_S4", r.S_SCO_S4);
        f("S_SCO_S5", r.S_SCO_S5);
        f("S_SCO_S6", r.S_SCO_S6);
        f("S_SCO_SP_INDEX", r.S_SCO_SP_INDEX);
        f("S_SCO_SP_VALUE", r.S_SCO_SP_VALUE);
        f("S_SCO_ETC", r.S_SCO_ETC);
    }
};

// Materials (refMaterial, 7 columns).
struct RefMaterial {
    // The first three column names are the same as in RefSkin, so a visitor cannot tell the two
    // tables apart by column name; the record type does that.
    std::string S_NAME_STRING;
    int32_t S_NAME = 0;
    int32_t S_STAR = 0;
    int32_t S_DROP_1 = 0;
    int32_t S_DROP_2 = 0;
    int32_t S_DROP_3 = 0;
    int32_t S_DROP_4 = 0;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("S_NAME_STRING", r.S_NAME_STRING);
        f("S_NAME", r.S_NAME);
        f("S_STAR", r.S_STAR);
        f("S_DROP_1", r.S_DROP_1);
        f("S_DROP_2", r.S_DROP_2);
        f("S_DROP_3", r.S_DROP_3);
        f("S_DROP_4", r.S_DROP_4);
    }
};

// Drones (refDrone, 13 columns).
struct RefDrone {
    std::string DR_NAME;
    int32_t DR_NAME_INT = 0;
    // Price stands before type, for buying (columns 3 and 4) and for upgrading (5 and 6). All four
    // are int32_t, so exchanging two of their calls in visit_columns would compile and load the
    // values into the wrong fields.
    int32_t DR_BUY_PRICE = 0;
    int32_t DR_BUY_TYPE = 0;
    int32_t DR_UPGRADE_PRICE = 0;
    int32_t DR_UPGRADE_TYPE = 0;
    int32_t DR_SP_INDEX = 0;
    int32_t DR_SP_VALUE = 0;
    int32_t MAX_LV = 0;
    // Handed to f as an int32_t whatever its name says, so nothing here limits it to 0 and 1.
    int32_t BOOL_PASSIVE_SP = 0;
    // A float, unlike the other PERSENT fields in these records, which are int32_t. Code that
    // handles several of them must not take one type for granted, and storing this one in an
    // integer would drop its fraction.
    float DR_SHOT_DAMAGE_PERSENT = 0;
    int32_t DR_SHOT_NUMB = 0;
    float DR_SHOT_COLDTIME = 0;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("DR_NAME", r.DR_NAME);
        f("DR_NAME_INT", r.DR_NAME_INT);
        f("DR_BUY_PRICE", r.DR_BUY_PRICE);
        f("DR_BUY_TYPE", r.DR_BUY_TYPE);
        f("DR_UPGRADE_PRICE", r.DR_UPGRADE_PRICE);
        f("DR_UPGRADE_TYPE", r.DR_UPGRADE_TYPE);
        f("DR_SP_INDEX", r.DR_SP_INDEX);
        f("DR_SP_VALUE", r.DR_SP_VALUE);
        f("MAX_LV", r.MAX_LV);
        f("BOOL_PASSIVE_SP", r.BOOL_PASSIVE_SP);
        f("DR_SHOT_DAMAGE_PERSENT", r.DR_SHOT_DAMAGE_PERSENT);
        f("DR_SHOT_NUMB", r.DR_SHOT_NUMB);
        f("DR_SHOT_COLDTIME", r.DR_SHOT_COLDTIME);
    }
};

// Bases (refBase, 9 columns).
struct RefBase {
    std::string S_BASE_NAME;
    int32_t INT_BASE_NAME = 0;
    std::string S_BASE_ABILITY;
    // From here the table holds three pairs with the index before its value: ability in columns 4
    // and 5, unlock in 6 and 7, buying in 8 and 9.
    int32_t BASE_ABILITY_INDEX = 0;
    int32_t BASE_ABILITY_VALUE = 0;
    int32_t BASE_UNLOCK_INDEX = 0;
    int32_t BASE_UNLOCK_VALUE = 0;
    int32_t BASE_BUY_INDEX = 0;
    int32_t BASE_BUY_VALUE = 0;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("S_BASE_NAME", r.S_BASE_NAME);
        f("INT_BASE_NAME", r.INT_BASE_NAME);
        f("S_BASE_ABILITY", r.S_BASE_ABILITY);
        f("BASE_ABILITY_INDEX", r.BASE_ABILITY_INDEX);
        f("BASE_ABILITY_VALUE", r.BASE_ABILITY_VALUE);
        f("BASE_UNLOCK_INDEX", r.BASE_UNLOCK_INDEX);
        f("BASE_UNLOCK_VALUE", r.BASE_UNLOCK_VALUE);
        f("BASE_BUY_INDEX", r.BASE_BUY_INDEX);
        f("BASE_BUY_VALUE", r.BASE_BUY_VALUE);
    }
};

// Hunting stages (refStage, 30 columns). B: three bosses (refZombie_Boss
// numbers) and their counts; M: three zombie kinds (refZombie numbers), each
// with its special variant, count and special chance.
struct RefStage {
    std::string STAGE_NAME;
    int32_t STAGE_LV = 0;
    // Bosses are grouped by kind of value: the three indexes are columns 3 to 5 and the three
    // counts 6 to 8, so boss 2 has its index in column 4 and its count in column 7.
    int32_t STAGE_B1_INDEX = 0;
    int32_t STAGE_B2_INDEX = 0;
    int32_t STAGE_B3_INDEX = 0;
    int32_t STAGE_B1_NUM = 0;
    int32_t STAGE_B2_NUM = 0;
    int32_t STAGE_B3_NUM = 0;
    // Zombie kinds are interleaved, unlike the bosses: index and special index of one kind after
    // another in columns 9 to 14, then count and special chance in 15 to 20. Kind 2, for example,
    // has columns 11 and 12 for its indexes and 17 and 18 for its count and chance.
    int32_t STAGE_M1_INDEX = 0;
    int32_t STAGE_M1_SP_INDEX = 0;
    int32_t STAGE_M2_INDEX = 0;
    int32_t STAGE_M2_SP_INDEX = 0;
    int32_t STAGE_M3_INDEX = 0;
    int32_t STAGE_M3_SP_INDEX = 0;
    int32_t STAGE_M1_NUM = 0;
    int32_t STAGE_M1_SP_PERSENT = 0;
    int32_t STAGE_M2_NUM = 0;
    int32_t STAGE_M2_SP_PERSENT = 0;
    int32_t STAGE_M3_NUM = 0;
    int32_t STAGE_M3_SP_PERSENT = 0;
    // Column 21, the one float of a stage row; the fields around it are integers.
    float STAGE_TERM = 0;
    int32_t STAGE_BG_MAP = 0;
    int32_t STAGE_OBSTACLE = 0;
    int32_t STAGE_BGM = 0;
    int32_t STAGE_ITEM_INDEX = 0;
    int32_t STAGE_ITEM_PERSENT = 0;
    int32_t STAGE_GET_GOLD = 0;
    int32_t STAGE_GET_EXP = 0;
    int32_t STAGE_SP_INDEX = 0;
    int32_t STAGE_SP_PERSENT = 0;

    // A downloaded sheet is loaded into the same refStage table, so a change to this order has to
    // be made in the spreadsheet as well as in the shipped CSV. RefStage_BR is bound in the same
    // way through refStage_B.
    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("STAGE_NAME", r.STAGE_NAME);
        f("STAGE_LV", r.STAGE_LV);
        f("STAGE_B1_INDEX", r.STAGE_B1_INDEX);
        f("STAGE_B2_INDEX", r.STAGE_B2_INDEX);
        f("STAGE_B3_INDEX", r.STAGE_B3_INDEX);
        f("STAGE_B1_NUM", r.STAGE_B1_NUM);
        f("STAGE_B2_NUM", r.STAGE_B2_NUM);
        f("STAGE_B3_NUM", r.STAGE_B3_NUM);
        f("STAGE_M1_INDEX", r.STAGE_M1_INDEX);
        f("STAGE_M1_SP_INDEX", r.STAGE_M1_SP_INDEX);
        f("STAGE_M2_INDEX", r.STAGE_M2_INDEX);
        f("STAGE_M2_SP_INDEX", r.STAGE_M2_SP_INDEX);
        f("STAGE_M3_INDEX", r.STAGE_M3_INDEX);
        f("STAGE_M3_SP_INDEX", r.STAGE_M3_SP_INDEX);
        f("STAGE_M1_NUM", r.STAGE_M1_NUM);
        f("STAGE_M1_SP_PERSENT", r.STAGE_M1_SP_PERSENT);
        f("STAGE_M2_NUM", r.STAGE_M2_NUM);
        f("STAGE_M2_SP_PERSENT", r.STAGE_M2_SP_PERSENT);
        f("STAGE_M3_NUM", r.STAGE_M3_NUM);
        f("STAGE_M3_SP_PERSENT", r.STAGE_M3_SP_PERSENT);
        f("STAGE_TERM", r.STAGE_TERM);
        f("STAGE_BG_MAP", r.STAGE_BG_MAP);
        f("STAGE_OBSTACLE", r.STAGE_OBSTACLE);
        f("STAGE_BGM", r.STAGE_BGM);
        f("STAGE_ITEM_INDEX", r.STAGE_ITEM_INDEX);
        f("STAGE_ITEM_PERSENT", r.STAGE_ITEM_PERSENT);
        f("STAGE_GET_GOLD", r.STAGE_GET_GOLD);
        f("STAGE_GET_EXP", r.STAGE_GET_EXP);
        f("STAGE_SP_INDEX", r.STAGE_SP_INDEX);
        f("STAGE_SP_PERSENT", r.STAGE_SP_PERSENT);
    }
};

// Boss-raid stages (refStage_B) and adventure stages (refStage_M4): 13
// columns, the same layout.
struct RefStage_BR {
    std::string STAGE_NAME;
    int32_t STAGE_LV = 0;
    // One boss and no count column, where a hunting stage has three bosses with counts.
    int32_t STAGE_BOSS_INDEX = 0;
    int32_t STAGE_BG_MAP = 0;
    int32_t STAGE_OBSTACLE = 0;
    int32_t STAGE_BGM = 0;
    // Materials, weapons and the ETC entry are pairs of index and PERSENT, in columns 7 and 8, 9
    // and 10, and 12 and 13. STAGE_GET_ALIEN stands alone between them in column 11.
    int32_t STAGE_MAT_INDEX = 0;
    int32_t STAGE_MAT_PERSENT = 0;
    int32_t STAGE_WEAPON_INDEX = 0;
    int32_t STAGE_WEAPON_PERSENT = 0;
    int32_t STAGE_GET_ALIEN = 0;
    int32_t STAGE_ETC_INDEX = 0;
    int32_t STAGE_ETC_PERSENT = 0;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("STAGE_NAME", r.STAGE_NAME);
        f("STAGE_LV", r.STAGE_LV);
        f("STAGE_BOSS_INDEX", r.STAGE_BOSS_INDEX);
        f("STAGE_BG_MAP", r.STAGE_BG_MAP);
        f("STAGE_OBSTACLE", r.STAGE_OBSTACLE);
        f("STAGE_BGM", r.STAGE_BGM);
        f("STAGE_MAT_INDEX", r.STAGE_MAT_INDEX);
        f("STAGE_MAT_PERSENT", r.STAGE_MAT_PERSENT);
        f("STAGE_WEAPON_INDEX", r.STAGE_WEAPON_INDEX);
        f("STAGE_WEAPON_PERSENT", r.STAGE_WEAPON_PERSENT);
        f("STAGE_GET_ALIEN", r.STAGE_GET_ALIEN);
        f("STAGE_ETC_INDEX", r.STAGE_ETC_INDEX);
        f("STAGE_ETC_PERSENT", r.STAGE_ETC_PERSENT);
    }
};
// Adds no fields; it makes a Table of adventure stages a different type from a Table of boss-raid
// stages, so passing one for the other, to swap_rows for instance, does not compile. The inherited
// visit_columns works unchanged, with R deduced as this type.
struct RefStage_M4 : RefStage_BR {};

// Texts (refLanguage and refInforText): one column per language, in the
// order of the language index 0..9.
struct RefLanguage {
    // The order of languages is written down twice, in by_index and in visit_columns, and the two
    // must agree: index n is column n + 1, so index 2 is JP in column 3. A new language goes at
    // the end of both, or the existing indexes change their meaning.
    std::string EN, KO, JP, CN, CN2, FR, SP, GE, PO, RU;

    // The column of language index 0..9; nullptr for any other index.
    const std::string* by_index(int language) const {
        // The pointer leads into this record and is good for as long as the record lives. An empty
        // cell comes back as a pointer to an empty string, without falling back to another
        // language; nullptr means an index such as -1 or 10, so callers have to test for it.
        switch (language) {
            case 0: return &EN;
            case 1: return &KO;
            case 2: return &JP;
            case 3: return &CN;
            case 4: return &CN2;
            case 5: return &FR;
            case 6: return &SP;
            case 7: return &GE;
            case 8: return &PO;
            case 9: return &RU;
            default: return nullptr;
        }
    }

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("EN", r.EN);
        f("KO", r.KO);
        f("JP", r.JP);
        f("CN", r.CN);
        f("CN2", r.CN2);
        f("FR", r.FR);
        f("SP", r.SP);
        f("GE", r.GE);
        f("PO", r.PO);
        f("RU", r.RU);
    }
};
// Gives the refInforText table a record type of its own; by_index and the column order are those
// of RefLanguage.
struct RefInforText : RefLanguage {};

// Equipment of kind 18 (refTB, 8 columns). The ITME_ spellings are the
// table's own.
struct RefTB {
    std::string ITEM_NAME;
    int32_t ITEM_NAME_INT = 0;
    int32_t ITEM_RARE = 0;
    // From here to the end, columns 4 to 8, the names begin with ITME_, while the first three
    // begin with ITEM_. A visitor gets the names as spelled here, so code that looks a column up
    // by name has to use the matching spelling.
    int32_t ITME_DAM_UP = 0;
    int32_t ITME_ATK = 0;
    int32_t ITME_DEF = 0;
    int32_t ITME_HP = 0;
    int32_t ITME_HP_UP = 0;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("ITEM_NAME", r.ITEM_NAME);
        f("ITEM_NAME_INT", r.ITEM_NAME_INT);
        f("ITEM_RARE", r.ITEM_RARE);
        f("ITME_DAM_UP", r.ITME_DAM_UP);
        f("ITME_ATK", r.ITME_ATK);
        f("ITME_DEF", r.ITME_DEF);
        f("ITME_HP", r.ITME_HP);
        f("ITME_HP_UP", r.ITME_HP_UP);
    }
};

// Adventurer ranks, items of kind 19 (ref19Adv, 7 columns).
struct Ref19Adv {
    std::string EQ_NAME;
    int32_t EQ_NAME_INT = 0;
    int32_t EQ_RARE = 0;
    int32_t EQ_DAM_UP = 0;
    int32_t EQ_DIV_DAM_UP = 0;
    int32_t EQ_BULLET_UP = 0;
    std::string EQ_ETC;

    // Text in the first and last columns, integers in columns 2 to 6.
    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("EQ_NAME", r.EQ_NAME);
        f("EQ_NAME_INT", r.EQ_NAME_INT);
        f("EQ_RARE", r.EQ_RARE);
        f("EQ_DAM_UP", r.EQ_DAM_UP);
        f("EQ_DIV_DAM_UP", r.EQ_DIV_DAM_UP);
        f("EQ_BULLET_UP", r.EQ_BULLET_UP);
        f("EQ_ETC", r.EQ_ETC);
    }
};

// Guide quests (refFastquest, 9 columns).
// The guide quest's chain: rows 1 to kGuideQuestRows, one per claimed flag
// of the save (Fast_Quest holds 100, entry 0 unused).
inline constexpr int kGuideQuestRows = 99;

// One step of the chain. Row n belongs to entry n of Fast_Quest: 100 entries less the unused entry
// 0 give the 99 rows of kGuideQuestRows. A longer chain therefore needs more room in the save as
// well as more rows.
struct RefFastquest {
    std::string Q_NAME_STRING;
    int32_t Q_NAME = 0;
    // Quest and reward have the same shape, two types and then a value: columns 3 to 5 for the
    // quest and 6 to 8 for the reward.
    int32_t Q_QUEST_TYPE_1 = 0;
    int32_t Q_QUEST_TYPE_2 = 0;
    int32_t Q_QUEST_VALUE = 0;
    int32_t Q_REWARD_TYPE_1 = 0;
    int32_t Q_REWARD_TYPE_2 = 0;
    int32_t Q_REWARD_VALUE = 0;
    std::string Q_ETC;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("Q_NAME_STRING", r.Q_NAME_STRING);
        f("Q_NAME", r.Q_NAME);
        f("Q_QUEST_TYPE_1", r.Q_QUEST_TYPE_1);
        f("Q_QUEST_TYPE_2", r.Q_QUEST_TYPE_2);
        f("Q_QUEST_VALUE", r.Q_QUEST_VALUE);
        f("Q_REWARD_TYPE_1", r.Q_REWARD_TYPE_1);
        f("Q_REWARD_TYPE_2", r.Q_REWARD_TYPE_2);
        f("Q_REWARD_VALUE", r.Q_REWARD_VALUE);
        f("Q_ETC", r.Q_ETC);
    }
};

// Zombie, weapon-break and skin-piece collections and the proficiency steps
// of weapons, skins and zombies share this layout (10 columns).
struct RefMonCollect {
    std::string S_SCO_NAME_STRING;
    int32_t S_SCO_NAME_INT = 0;
    int32_t S_SCO_RARE = 0;
    // Three pairs start here: MON in columns 4 and 5, MAT in 6 and 7, SP in 8 and 9. As weapon and
    // skin tables use this layout too, S_SCO_MON_INDEX need not be a zombie number; what it refers
    // to depends on the table the row came from.
    int32_t S_SCO_MON_INDEX = 0;
    int32_t S_SCO_MON_NUM = 0;
    int32_t S_SCO_MAT_INDEX = 0;
    int32_t S_SCO_MAT_NUM = 0;
    int32_t S_SCO_SP_INDEX = 0;
    int32_t S_SCO_SP_VALUE = 0;
    std::string S_SCO_ETC;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("S_SCO_NAME_STRING", r.S_SCO_NAME_STRING);
        f("S_SCO_NAME_INT", r.S_SCO_NAME_INT);
        f("S_SCO_RARE", r.S_SCO_RARE);
        f("S_SCO_MON_INDEX", r.S_SCO_MON_INDEX);
        f("S_SCO_MON_NUM", r.S_SCO_MON_NUM);
        f("S_SCO_MAT_INDEX", r.S_SCO_MAT_INDEX);
        f("S_SCO_MAT_NUM", r.S_SCO_MAT_NUM);
        f("S_SCO_SP_INDEX", r.S_SCO_SP_INDEX);
        f("S_SCO_SP_VALUE", r.S_SCO_SP_VALUE);
        f("S_SCO_ETC", r.S_SCO_ETC);
    }
};
// This and the next two records add no fields and inherit visit_columns, so a column changed in
// RefMonCollect changes the layout of all four record types and of the CSV files behind them.
struct RefWpCollect : RefMonCollect {};
struct RefSkinPCollect : RefMonCollect {};
struct RefEqPro : RefMonCollect {};

// Material collections (refMatCollect, 16 columns): five materials and
// their counts.
struct RefMatCollect {
    std::string S_SCO_NAME_STRING;
    int32_t S_SCO_NAME_INT = 0;
    int32_t S_SCO_RARE = 0;
    // All five indexes come before the five counts, so material k has its index in column 3 + k
    // and its count in column 8 + k: material 2 uses columns 5 and 10.
    int32_t S_SCO_M1_INDEX = 0;
    int32_t S_SCO_M2_INDEX = 0;
    int32_t S_SCO_M3_INDEX = 0;
    int32_t S_SCO_M4_INDEX = 0;
    int32_t S_SCO_M5_INDEX = 0;
    int32_t S_SCO_M1_NUM = 0;
    int32_t S_SCO_M2_NUM = 0;
    int32_t S_SCO_M3_NUM = 0;
    int32_t S_SCO_M4_NUM = 0;
    int32_t S_SCO_M5_NUM = 0;
    int32_t S_SCO_SP_INDEX = 0;
    int32_t S_SCO_SP_VALUE = 0;
    std::string S_SCO_ETC;

    template <class R, class F>
    static void visit_columns(R& r, F&& f) {
        f("S_SCO_NAME_STRING", r.S_SCO_NAME_STRING);
        f("S_SCO_NAME_INT", r.S_SCO_NAME_INT);
        f("S_SCO_RARE", r.S_SCO_RARE);
        f("S_SCO_M1_INDEX", r.S_SCO_M1_INDEX);
        f("S_SCO_M2_INDEX", r.S_SCO_M2_INDEX);
        f("S_SCO_M3_INDEX", r.S_SCO_M3_INDEX);
        f("S_SCO_M4_INDEX", r.S_SCO_M4_INDEX);
        f("S_SCO_M5_INDEX", r.S_SCO_M5_INDEX);
        f("S_SCO_M1_NUM", r.S_SCO_M1_NUM);
        f("S_SCO_M2_NUM", r.S_SCO_M2_NUM);
        f("S_SCO_M3_NUM", r.S_SCO_M3_NUM);
        f("S_SCO_M4_NUM", r.S_SCO_M4_NUM);
        f("S_SCO_M5_NUM", r.S_SCO_M5_NUM);
        // The SP pair and the closing text end this layout as they end RefMonCollect's, but in
        // columns 14 to 16 instead of 8 to 10. The records agree in their first three columns and
        // part from the fourth on, so neither list can stand in for the other.
        f("S_SCO_SP_INDEX", r.S_SCO_SP_INDEX);
        f("S_SCO_SP_VALUE", r.S_SCO_SP_VALUE);
        f("S_SCO_ETC", r.S_SCO_ETC);
    }
};
