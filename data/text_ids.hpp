/*
 * Gives compile-time names to row numbers of two separate text tables. Each namespace holds ids of
 * one table, and ALL repeats them as table, id and printable name for loops over the whole set.
 * The ids are plain ints, so the compiler cannot tell a lang id from an info id: 110 is TIP_1 in
 * one and LEVEL_UP in the other, and the caller must pair the namespace with the matching lookup.
 * Some groups are unbroken runs that can be indexed from their first id; others look alike but are
 * not.
 */
#pragma once
// Ids of the texts the game asks for by number, in the language table
// (lang) and the information table (info). Written by tools/gen_content.py
// together with the text tables, so the two cannot drift apart: change
// the script, not this file. Item names are not listed here; each table
// row carries its own name id.

#include <array>

namespace text_ids {

// Tells which table an id belongs to when the namespace is no longer visible, as in a row of ALL.
// Language pairs with the ids of lang and with lang_text, Info with the ids of info and with
// info_text. Being a scoped enum, it does not turn into an int by itself, so it cannot be passed
// where an id is expected.
enum class TextTable { Language, Info };

// One row of ALL. The id alone does not identify a text, because both tables use the same low
// numbers: {Language, 1} is UNKNOWN while {Info, 1} is ABILITY_ATTACK. Code that compares rows or
// looks for duplicates must use table and id together.
struct TextRef {
    // Must be read for each row rather than once per stretch of ALL: the rows are not strictly
    // grouped, since SAVE_FILE_WAS_EMPTY and SAVE_FROM_NEWER_VERSION, both Language, stand between
    // rows of Info.
    TextTable table;
    // The same value as the constant named beside it, so a row follows automatically when the
    // constant's number changes; only a renamed, added or removed constant needs its row changed.
    int id;
    // The constant's name with its namespace, such as "lang::SHOP", for messages that report an
    // id. It is not the text shown to a player. In ALL it points to a string literal, which lives
    // as long as the program, so nobody frees it.
    const char* name;
};

namespace lang {

// General words and messages
inline constexpr int UNKNOWN = 1;
// From UNKNOWN to MASTERY the ids rise but leave uneven gaps (11 is followed by 15, then 23), so
// this group can be used only by name and not walked or indexed.
inline constexpr int DAILY_BONUS = 11;
// Three ids carry a damage label for different places: this one, DRONE_STAT_DAMAGE (161) in this
// same table, and STAT_DAMAGE (74) in the information table. They are separate rows, so changing
// the wording of one leaves the others as they were.
inline constexpr int DAMAGE = 15;
inline constexpr int FREE_REWARD = 23;
inline constexpr int SHOP = 24;
inline constexpr int RANK_SUFFIX = 45;
inline constexpr int BEST_SCORE = 52;
// Does double duty: a general word and also the name of battle mode 3, so a change of its wording
// shows in both uses.
inline constexpr int EVENT = 103;
inline constexpr int MERCENARY = 123;
inline constexpr int SKILL = 137;
// The number 168 is also QUEST_WEAPON_BOOK in the information table. Passing this constant to
// info_text would therefore find a listed id of the wrong kind instead of failing.
inline constexpr int WEAPON_BREAK = 168;
// Also the name of battle mode 1. As the number 169 is QUEST_LURES in the information table, a
// lookup in the wrong table gives an unrelated text without any error.
inline constexpr int BOSS_RAID = 169;
inline constexpr int DOUBLE_DROP = 175;
// A different message from WEAPON_PICKUP_FULL, which is id 196 of the information table. Here 214
// in the wrong table would be ACCESSORY_4.
inline constexpr int INVENTORY_FULL = 214;
inline constexpr int BOSS = 227;
// Shares its number with JEWEL_50 of the information table; only the choice of lookup keeps the
// two apart.
inline constexpr int DOUBLE_GOLD = 245;
inline constexpr int SECONDS = 250;
inline constexpr int ACTIVATED = 268;
inline constexpr int ANY_ZOMBIE = 286;
inline constexpr int HERO = 309;
inline constexpr int ROBOT = 333;
inline constexpr int WHITE_PAPER = 338;
inline constexpr int DUNGEON = 339;
inline constexpr int COLLECTION = 342;
// Directly follows the two mode names 345 and 346, so counting on from MODE_HUNTING runs into this
// word: 345 + 2 is 347, not a mode.
inline constexpr int UPGRADE = 347;
inline constexpr int ZOMBIE_LURE = 349;
inline constexpr int WALL_HP = 352;
inline constexpr int REACH_LEVEL = 382;
inline constexpr int COMPLETED = 383;
inline constexpr int LEVEL_REWARD = 384;
inline constexpr int VIP_MEMBERSHIP = 470;
inline constexpr int PACKAGE = 479;
inline constexpr int DEFEAT_ZOMBIES = 492;
// Not the id used for the achievement's title, which has its own row, ACHIEVE_CLEAR_STAGE (3304).
inline constexpr int CLEAR_STAGE = 493;
inline constexpr int POWER = 714;
inline constexpr int WATCH_VIDEOS = 806;
inline constexpr int RELIC = 857;
inline constexpr int PLEASE_WAIT = 912;
// A message of its own; the button or label for signing in is UI_SIGN_IN (3260).
inline constexpr int NEED_SIGN_IN = 923;
inline constexpr int DRAW = 949;
inline constexpr int WEAPON = 1111;
inline constexpr int PERCENT = 1160;
inline constexpr int MASTERY = 1285;

// Battle mode names (DUNGEON_MODE 0, 2, 4; 1 is BOSS_RAID, 3 is EVENT)
inline constexpr int MODE_HUNTING = 345;
// Being MODE_HUNTING + 1 does not make it mode 1: this is mode 2, and mode 1 is BOSS_RAID.
inline constexpr int MODE_BASE_DEFENCE = 346;
// No formula leads from the mode number to the id, so a lookup has to list the five cases: 0 gives
// 345, 1 gives 169, 2 gives 346, 3 gives 103 and 4 gives 1019. This id also sits just below
// ADV_GRADE_1 (1020), which matters to code that computes grade names.
inline constexpr int MODE_ADVENTURE = 1019;

// Tab captions and readability
inline constexpr int TAB_STONES = 4800;
// The tab captions fill 4800 to 4811 without a gap. Their order is that of the table rows and says
// nothing about the order of tabs on a screen, so a tab should name its caption rather than add
// its position to TAB_STONES.
inline constexpr int TAB_STAT_POINTS = 4801;
inline constexpr int TAB_GEMS_GOLD = 4802;
inline constexpr int TAB_BONUSES = 4803;
inline constexpr int TAB_JEWELS = 4804;
// The endings _1 and _2 mark two captions with rows of their own, 4805 and 4806, not one caption
// with a number appended.
inline constexpr int TAB_BASES_1 = 4805;
inline constexpr int TAB_BASES_2 = 4806;
// Again a pair of rows, 4807 and 4808. Counting past the second pair reaches TAB_TICKETS (4809),
// so an index here must stay at 0 or 1.
inline constexpr int TAB_MERCENARY_1 = 4807;
inline constexpr int TAB_MERCENARY_2 = 4808;
inline constexpr int TAB_TICKETS = 4809;
// Labels the tab only. The shop has separate rows for the same subject, SHOP_STAT_RESET (4426) and
// SHOP_STAT_RESET_NOTE (4402).
inline constexpr int TAB_STAT_RESET = 4810;
inline constexpr int TAB_WAREHOUSE = 4811;

// Level-up popup
inline constexpr int LVUP_ABILITIES = 3;
// The level-up ids are scattered (3, 4, 19, 86, 310) and must be listed one by one. One more LVUP_
// id, LVUP_WEAPON_UPGRADE (22), belongs to the information table, so code that gathers these lines
// needs both lookups.
inline constexpr int LVUP_LURE_UPGRADE = 4;
inline constexpr int LVUP_TICKETS = 19;
inline constexpr int LVUP_NEW_SKILL = 86;
// Lies next to HERO (309) only by number; the two belong to different groups.
inline constexpr int LVUP_NEW_ALLY = 310;

// Loading tips: one of TIP_1..TIP_5 is shown
inline constexpr int TIP_1 = 110;
// The five tips are consecutive, so one can be picked as TIP_1 + n with n from 0 to 4: n = 3 gives
// 113, which is TIP_4.
inline constexpr int TIP_2 = 111;
inline constexpr int TIP_3 = 112;
inline constexpr int TIP_4 = 113;
// The last of the run. A random pick that also allowed n = 5 would give 115, for which no constant
// exists, and with n = 6 it would reach 116, which is ADV_SUFFIX_MASTER.
inline constexpr int TIP_5 = 114;

// Consent, exit and link texts of the start-up screens
inline constexpr int CONSENT_DATA_TITLE = 3201;
// The start-up texts run from 3201 to 3207, but they cover three subjects (consent, leaving,
// links), so the run is no list to be shown in order.
inline constexpr int CONSENT_DATA_INFO = 3202;
inline constexpr int CONSENT_PRIVACY_POLICY = 3203;
// A separate row from UI_QUIT_ASK (3158) of the lobby frame; editing the question in one place
// does not change the other.
inline constexpr int EXIT_QUESTION = 3204;
inline constexpr int MORE_GAMES = 3205;
// This and LINK_NO_ADDRESS are two distinct messages, so code that handles a link has to tell the
// two cases apart before it picks an id.
inline constexpr int LINK_NOT_OPENED = 3206;
inline constexpr int LINK_NO_ADDRESS = 3207;

// Seven-day check-in and game services
inline constexpr int CHECKIN_NOT_CONNECTED = 3251;
inline constexpr int CHECKIN_TITLE = 3252;
// There is one id here and not one per day, so unlike the tips a day cannot be chosen by adding to
// it: CHECKIN_DAY + 1 is 3254, which has no constant.
inline constexpr int CHECKIN_DAY = 3253;

// Options page
inline constexpr int UI_DAMAGE_NUMBERS = 3170;
// The options page uses 3170 to 3182 without a gap, although it is listed after the 3251 group.
// The order of groups in this header is not the order of their numbers, so look through the whole
// list before taking a number as free.
inline constexpr int UI_EFFECTS = 3171;
inline constexpr int UI_CAMERA_SHAKE = 3172;
inline constexpr int UI_WIDE_CAMERA = 3173;
inline constexpr int UI_SHORT_MERGE = 3174;
inline constexpr int UI_BUILT_IN_STAGES = 3175;
inline constexpr int UI_GRAPHICS = 3176;
// The ids rise as the quality falls: high is 3177, medium 3178 and low 3179. A setting that counts
// upwards from low would need UI_QUALITY_LOW - n; adding it to UI_QUALITY_HIGH would swap the
// labels of high and low.
inline constexpr int UI_QUALITY_HIGH = 3177;
inline constexpr int UI_QUALITY_MEDIUM = 3178;
inline constexpr int UI_QUALITY_LOW = 3179;
// The labels UI_NAME, UI_PLAYER_ID and UI_VERSION close the run; they caption values, so the
// values themselves have to come from elsewhere.
inline constexpr int UI_NAME = 3180;
inline constexpr int UI_PLAYER_ID = 3181;
inline constexpr int UI_VERSION = 3182;

// Options: game services, cloud, links, purchases and video gifts
inline constexpr int UI_SIGN_IN = 3260;
// This group spans 3260 to 3304, but 3281 and 3291 have no constant. A loop over the plain numbers
// would ask for those two as well; loops should go over ALL instead.
inline constexpr int UI_LEADERBOARDS = 3261;
inline constexpr int UI_ACHIEVEMENTS = 3262;
inline constexpr int UI_CLOUD_SAVE = 3263;
inline constexpr int UI_CLOUD_LOAD = 3264;
// The two questions follow the two actions in the same order, each two ids further on: save is
// 3263 and asks with 3265, load is 3264 and asks with 3266. Naming the constant is still clearer
// than relying on that distance.
inline constexpr int UI_CLOUD_SAVE_ASK = 3265;
inline constexpr int UI_CLOUD_LOAD_ASK = 3266;
// Three consecutive notices about the cloud, 3267 to 3269, each for a different situation; they
// are not steps of one message.
inline constexpr int UI_CLOUD_FIRST_TODAY = 3267;
inline constexpr int UI_CLOUD_LOADED_TODAY = 3268;
inline constexpr int UI_CLOUD_WAIT = 3269;
inline constexpr int UI_STORY = 3270;
inline constexpr int UI_TUTORIAL = 3271;
inline constexpr int UI_COMMUNITY = 3272;
inline constexpr int UI_REVIEW = 3273;
inline constexpr int UI_RESET_SP = 3274;
inline constexpr int UI_CHARGE_SKILLS = 3275;
inline constexpr int UI_VIDEO_GIFTS = 3276;
// The three labels from here are consecutive, 3277 to 3279, and belong to the language table,
// whereas the longer tooltips BUFF_GOLD_NAME and BUFF_GOLD_TEXT are read from the information
// table. A screen showing both needs both lookups.
inline constexpr int UI_GOLD_BUFF = 3277;
inline constexpr int UI_AUTO_SKILL = 3278;
// The 3 is part of the name and not an offset. The label is UI_GOLD_BUFF + 2, so adding 3 would
// give UI_TICKET_GIFT (3280).
inline constexpr int UI_BUFF_3 = 3279;
inline constexpr int UI_TICKET_GIFT = 3280;
// Follows 3280 with a gap, since 3281 has no constant.
inline constexpr int UI_SAVED_AT = 3282;
// A label of its own beside the general RANK_SUFFIX (45); the two are different rows.
inline constexpr int UI_RANK = 3283;
// Not the same row as BEST_SCORE (52) from the general words.
inline constexpr int UI_BEST = 3284;
inline constexpr int UI_UNLOCKED = 3285;
inline constexpr int UI_NO_SCORE = 3286;
inline constexpr int UI_SERVICES = 3287;
inline constexpr int UI_LINKS = 3288;
inline constexpr int UI_GET = 3289;
inline constexpr int UI_CLOUD = 3290;
// The id before it, 3291, has no constant, so UI_CLOUD + 1 is not this label.
inline constexpr int UI_RESET_ALL = 3292;
// The board names take 3293 to 3303, eleven ids without a gap. An index from 0 to 10 stays within
// them: BOARD_HVIRUS + 4 is 3297, BOARD_BOSSRAID.
inline constexpr int BOARD_HVIRUS = 3293;
inline constexpr int BOARD_POWER = 3294;
// The boards named after battle modes do not follow the mode numbers. Counted from BOARD_HVIRUS,
// hunting is +2, defence +3, boss raid +4 and adventure +8, while the modes are 0, 2, 1 and 4, so
// a mode has to be mapped case by case.
inline constexpr int BOARD_HUNTING = 3295;
inline constexpr int BOARD_DEFENCE = 3296;
inline constexpr int BOARD_BOSSRAID = 3297;
inline constexpr int BOARD_LEVEL = 3298;
inline constexpr int BOARD_KILLS = 3299;
inline constexpr int BOARD_VIP = 3300;
inline constexpr int BOARD_ADVENTURE = 3301;
// The two egg boards have separate rows, so the number in the name is not added to a shared text.
inline constexpr int BOARD_EGGS_1 = 3302;
inline constexpr int BOARD_EGGS_2 = 3303;
// Comes right after the last board, so a board index of 11 would silently show this achievement
// text: 3293 + 11 is 3304.
inline constexpr int ACHIEVE_CLEAR_STAGE = 3304;

// Quest screen and status menu
inline constexpr int UI_QUEST_DAILY = 4300;
// The quest and status group fills 4300 to 4322 without a gap. Quest headings come first, then the
// status menu's pages, then single stat labels.
inline constexpr int UI_QUEST_GIFT = 4301;
inline constexpr int UI_QUEST_RECORDS = 4302;
inline constexpr int UI_QUEST_GROWTH = 4303;
// Stands before its pages, which are 4305 to 4308. UI_STATUS_EFFECT looks like one more of them
// but is 4004 and belongs to the books group.
inline constexpr int UI_STATUS = 4304;
inline constexpr int UI_STATUS_PROFILE = 4305;
// One of two skin-set labels; the collection screens use UI_SKIN_SETS (4202).
inline constexpr int UI_STATUS_SKIN_SETS = 4306;
inline constexpr int UI_STATUS_TRAINING = 4307;
inline constexpr int UI_STATUS_RESEARCH = 4308;
// From here on come STAT_ names that live in the language table. Other STAT_ names, such as
// STAT_DAMAGE and STAT_PIERCE, are in the information table, so the prefix does not tell which
// lookup to use; the namespace does.
inline constexpr int STAT_LEVEL = 4309;
inline constexpr int STAT_FIRE_RATE = 4310;
// Close in name to STAT_RELOAD_SPEED, but that one is id 16 of the information table. Writing the
// namespace before the name avoids mixing them up.
inline constexpr int STAT_RELOAD = 4311;
inline constexpr int STAT_EVASION = 4312;
inline constexpr int STAT_BLOCK = 4313;
// Separate from DRONE_STAT_EVENT_TIME (402); likewise STAT_EVASION (4312) and DRONE_STAT_EVASION
// (401) are two rows.
inline constexpr int STAT_EVENT_TIME = 4314;
inline constexpr int STAT_ENEMY_SLOW = 4315;
// The four mercenary and robot stats come in the same order as the ability names
// ABILITY_MERC_DAMAGE to ABILITY_ROBOT_RATE, here 4316 to 4319 and there 4108 to 4111. They are
// separate rows, so a change of terms has to be made in both sets.
inline constexpr int STAT_MERC_DAMAGE = 4316;
inline constexpr int STAT_MERC_BULLETS = 4317;
inline constexpr int STAT_ROBOT_DAMAGE = 4318;
inline constexpr int STAT_ROBOT_RATE = 4319;
// This and UI_GEMS_SPENT are a pair, one row for each currency.
inline constexpr int UI_GOLD_SPENT = 4320;
inline constexpr int UI_GEMS_SPENT = 4321;
inline constexpr int UI_HONOR = 4322;

// Coupon row of the options' information page
inline constexpr int UI_COUPON = 4500;
inline constexpr int UI_COUPON_SEND = 4501;

// Drone stat names by Drone_Sp_Index
inline constexpr int DRONE_STAT_DAMAGE = 161;
// The position in this list follows the drone's stat index, but the ids do not: DRONE_STAT_DAMAGE
// + 2 is 163, which is this second name and not the third. A lookup needs a list in this order,
// since no sum gives the id.
inline constexpr int DRONE_STAT_GOLD = 163;
inline constexpr int DRONE_STAT_ITEM_DROP = 165;
// Breaks the pattern of odd numbers before it (161, 163, 165), so even a step of two fails at the
// fourth name.
inline constexpr int DRONE_STAT_UPGRADE = 355;
// Critical damage comes before critical chance here, although its id is the higher one (314, then
// 313). Sorting the list by id would swap the two labels.
inline constexpr int DRONE_STAT_CRIT_DAMAGE = 314;
inline constexpr int DRONE_STAT_CRIT_CHANCE = 313;
// Together with DRONE_STAT_EVENT_TIME (402) it ends the list; reordering any of the eight would
// attach a label to the wrong stat index.
inline constexpr int DRONE_STAT_EVASION = 401;
inline constexpr int DRONE_STAT_EVENT_TIME = 402;

// Weapon special options: effect names SP_STUN + (effect - 1), tier names SP_TIER_0 + tier
inline constexpr int SP_STUN = 365;
// Effect 2, by the rule above: 365 + (2 - 1) is 366. Effects count from 1 and go up to 7, so an
// effect of 0 must be caught first, as it would give 364, which is outside the group.
inline constexpr int SP_SLOW = 366;
inline constexpr int SP_BLEED = 367;
inline constexpr int SP_KNOCKBACK = 368;
inline constexpr int SP_FIRE = 369;
inline constexpr int SP_ICE = 370;
// The last effect: 365 + (7 - 1) is 371. An effect of 8 would give 372, which has no constant, and
// 11 would land on SP_TIER_0 (375).
inline constexpr int SP_ELECTRIC = 371;
// Tiers count from 0, unlike the effects, so nothing is subtracted: tier 2 gives 375 + 2, which is
// 377. Only tiers 0 to 2 have a name.
inline constexpr int SP_TIER_0 = 375;
inline constexpr int SP_TIER_1 = 376;
inline constexpr int SP_TIER_2 = 377;

// Rarity names of stars 1..7
inline constexpr int RARE_1 = 420;
// Up to five stars the id is 419 plus the number of stars, so two stars give 421. The rule ends
// there: six stars would give 425, which has no constant.
inline constexpr int RARE_2 = 421;
inline constexpr int RARE_3 = 422;
inline constexpr int RARE_4 = 423;
inline constexpr int RARE_5 = 424;
// Six and seven stars lie far from the others and in reverse order, 710 and then 709. A lookup
// must treat them as separate cases, and RARE_6 + 1 is not RARE_7.
inline constexpr int RARE_6 = 710;
inline constexpr int RARE_7 = 709;

// Adventurer ranks
inline constexpr int ADV_NO_RANK = 41;
// The eight grades are consecutive, so a grade is ADV_GRADE_1 + (grade - 1): grade 5 gives 1024.
// Grade 0 must be handled before the sum, with ADV_NO_RANK (41), because 1020 - 1 is 1019, which
// is MODE_ADVENTURE and would show a mode name as a rank.
inline constexpr int ADV_GRADE_1 = 1020;
inline constexpr int ADV_GRADE_2 = 1021;
inline constexpr int ADV_GRADE_3 = 1022;
inline constexpr int ADV_GRADE_4 = 1023;
inline constexpr int ADV_GRADE_5 = 1024;
inline constexpr int ADV_GRADE_6 = 1025;
inline constexpr int ADV_GRADE_7 = 1026;
// The highest grade. The next number, 1028, has no constant, so the grade has to be limited to 8
// before the sum.
inline constexpr int ADV_GRADE_8 = 1027;
// The two suffixes are not tied to a grade. No id names a grade and a suffix together, so the text
// of such a rank takes two lookups, one for each part.
inline constexpr int ADV_SUFFIX_ELITE = 99;
inline constexpr int ADV_SUFFIX_MASTER = 116;

// Drop-rate words
inline constexpr int DROP_RATE_1 = 1290;
// Six consecutive ids, from 1290 to 1295, with a count from 1: DROP_RATE_1 + (n - 1) gives 1293
// for n = 4. A count of 0 would fall to 1289 and one of 7 would rise to 1296, neither of which has
// a constant.
inline constexpr int DROP_RATE_2 = 1291;
inline constexpr int DROP_RATE_3 = 1292;
inline constexpr int DROP_RATE_4 = 1293;
inline constexpr int DROP_RATE_5 = 1294;
inline constexpr int DROP_RATE_6 = 1295;

// Screen labels: buttons and headings of the lobby and battle screens
inline constexpr int UI_EQUIP = 3001;
// The common labels fill 3001 to 3040 without a gap. The name for the action and the name for the
// state are separate rows (3001 and 3002), so a button has to change its id when its item is put
// on.
inline constexpr int UI_EQUIPPED = 3002;
inline constexpr int UI_BUY = 3003;
inline constexpr int UI_CLAIM = 3004;
inline constexpr int UI_CLOSE = 3005;
inline constexpr int UI_OK = 3006;
inline constexpr int UI_CANCEL = 3007;
inline constexpr int UI_LOCKED = 3008;
// A whole label with a row of its own, not a limit: its value is the id 3009 and must not be used
// as a number in a calculation.
inline constexpr int UI_MAX = 3009;
// One of two level labels; the status screen has STAT_LEVEL (4309).
inline constexpr int UI_LEVEL = 3010;
// Labels the currency, while STAT_GOLD in the information table (72) and DRONE_STAT_GOLD (163)
// label a stat.
inline constexpr int UI_GOLD = 3011;
inline constexpr int UI_GEMS = 3012;
inline constexpr int UI_START = 3013;
inline constexpr int UI_RETRY = 3014;
inline constexpr int UI_NEXT = 3015;
// Labels leaving as an action; the questions about it are EXIT_QUESTION (3204) and UI_QUIT_ASK
// (3158).
inline constexpr int UI_EXIT = 3016;
inline constexpr int UI_SWEEP = 3017;
inline constexpr int UI_VICTORY = 3018;
inline constexpr int UI_DEFEAT = 3019;
inline constexpr int UI_WAVE = 3020;
inline constexpr int UI_PAUSE = 3021;
inline constexpr int UI_RESUME = 3022;
inline constexpr int UI_CRAFT = 3023;
// A label separate from WEAPON_BREAK (168) and from the weapon screen's UI_BREAK_ASK and
// UI_BREAK_GETS, so four rows have to agree if the term is reworded.
inline constexpr int UI_BREAK = 3024;
inline constexpr int UI_MERGE = 3025;
inline constexpr int UI_OPTIONS = 3026;
inline constexpr int UI_QUESTS = 3027;
inline constexpr int UI_BOOKS = 3028;
inline constexpr int UI_SKINS = 3029;
inline constexpr int UI_BATTLE = 3030;
inline constexpr int UI_BASE = 3031;
// Not the level-up popup's line, which is LVUP_ABILITIES (3).
inline constexpr int UI_ABILITIES = 3032;
// The matching state, UI_SELECTED, is not the next id but 4114, in the group of upgrade rows.
inline constexpr int UI_SELECT = 3033;
inline constexpr int UI_FREE = 3034;
// The plain words for saving and loading; the cloud actions have their own rows, UI_CLOUD_SAVE
// (3263) and UI_CLOUD_LOAD (3264).
inline constexpr int UI_SAVE = 3035;
inline constexpr int UI_LOAD = 3036;
inline constexpr int UI_LANGUAGE = 3037;
inline constexpr int UI_MUSIC = 3038;
inline constexpr int UI_SOUND = 3039;
inline constexpr int UI_AUTO_FIRE = 3040;

// Notices about the saved game
inline constexpr int SAVE_KEPT_AS_BACKUP = 3100;
// The notices about the saved game are split over two runs: 3100 and 3101 here, and
// SAVE_FILE_WAS_EMPTY and SAVE_FROM_NEWER_VERSION at 4780 and 4781. Code or a check meant for all
// of them has to name all four.
inline constexpr int SAVE_WRITE_FAILED = 3101;

// Lobby menu frame: tab names, layer texts and the line of a page not built yet
inline constexpr int UI_NOT_BUILT = 3150;
// The lobby group fills 3150 to 3162 without a gap. Its names differ in kind (tabs, questions,
// hints), so a tab's position cannot be added to the first id.
inline constexpr int UI_ACCESSORIES = 3151;
inline constexpr int UI_EQUIPMENT = 3152;
inline constexpr int UI_ADV_RANK = 3153;
inline constexpr int UI_SUPPORTERS = 3154;
inline constexpr int UI_DRONES = 3155;
inline constexpr int UI_MATERIALS = 3156;
inline constexpr int UI_ZOMBIES = 3157;
// Separate from EXIT_QUESTION (3204), which belongs to the start-up screens.
inline constexpr int UI_QUIT_ASK = 3158;
inline constexpr int UI_FIRST_TAP = 3159;
// The word for one stage; the message UI_NO_STAGES is 4700, far from this group.
inline constexpr int UI_STAGE = 3160;
inline constexpr int UI_INFO = 3161;
inline constexpr int UI_REWARD_CHOICE = 3162;

// Story comic captions: COMIC_<page>_<panel>, five pages of three panels
inline constexpr int COMIC_1_1 = 3900;
// The captions are stored page after page, so the id is 3900 + (page - 1) * 3 + (panel - 1), with
// both counts from 1. Page 1, panel 2 gives 3900 + 0 + 1, which is 3901.
inline constexpr int COMIC_1_2 = 3901;
inline constexpr int COMIC_1_3 = 3902;
// Page 2 starts three ids after page 1. A panel count of 4 on page 1 would therefore not fail but
// show this caption: 3900 + 0 + 3 is 3903.
inline constexpr int COMIC_2_1 = 3903;
inline constexpr int COMIC_2_2 = 3904;
inline constexpr int COMIC_2_3 = 3905;
inline constexpr int COMIC_3_1 = 3906;
inline constexpr int COMIC_3_2 = 3907;
inline constexpr int COMIC_3_3 = 3908;
inline constexpr int COMIC_4_1 = 3909;
// Page 4, panel 2 as a check of the rule: 3900 + 9 + 1 is 3910.
inline constexpr int COMIC_4_2 = 3910;
inline constexpr int COMIC_4_3 = 3911;
inline constexpr int COMIC_5_1 = 3912;
inline constexpr int COMIC_5_2 = 3913;
// The last caption, 3900 + 12 + 2. Page 6 would start at 3915, which has no constant, so the page
// has to stop at 5.
inline constexpr int COMIC_5_3 = 3914;
// Stands under the comic captions but is not one of them; its number, 4700, lies well outside
// their run, so a loop from COMIC_1_1 to COMIC_5_3 does not meet it.
inline constexpr int UI_NO_STAGES = 4700;

// Weapon screen: its buttons and the headings of its panels
inline constexpr int UI_UPGRADE = 3720;
inline constexpr int UI_CHANGE_OPTION = 3721;
inline constexpr int UI_SUCCESS_CHANCE = 3722;
inline constexpr int UI_SP_HINT = 3723;
// A question and its companion line, UI_BREAK_GETS, follow each other as 3724 and 3725; the
// general label for the action is UI_BREAK (3024).
inline constexpr int UI_BREAK_ASK = 3724;
inline constexpr int UI_BREAK_GETS = 3725;
inline constexpr int UI_REROLL = 3726;
inline constexpr int UI_NOW_OPTION = 3727;
// Three outcomes in a row: failed 3728, success 3729, great 3730. The order runs from worst to
// best, so an outcome counted 0, 1, 2 in that order could be added to this id; any other numbering
// needs a case for each.
inline constexpr int UI_UPGRADE_FAILED = 3728;
inline constexpr int UI_UPGRADE_SUCCESS = 3729;
inline constexpr int UI_UPGRADE_GREAT = 3730;

// Collection and proficiency screens
inline constexpr int UI_ENABLE = 4200;
inline constexpr int UI_ALL_COLLECTIONS = 4201;
// The status menu's page of a similar name is UI_STATUS_SKIN_SETS (4306), a row of its own.
inline constexpr int UI_SKIN_SETS = 4202;

// Material, skin and equipment screens
inline constexpr int UI_DROP_PLACES = 3401;
// This group runs from 3401 to 3409. Unlike the common labels at 3001, it starts at the number
// ending in 1, and 3400 has no constant.
inline constexpr int UI_GO = 3402;
inline constexpr int UI_SHOW_ALL = 3403;
// Not to be confused with UI_OWNED (4113): this one labels a view limited to owned things, paired
// with UI_SHOW_ALL, while the other is a state.
inline constexpr int UI_OWNED_ONLY = 3404;
inline constexpr int UI_PASSIVE_DAMAGE = 3405;
inline constexpr int UI_DAMAGE_UP = 3406;
// A language-table label; STAT_DIVISION_DAMAGE (233) of the information table is a separate text.
inline constexpr int UI_DIVISION_DAMAGE = 3407;
inline constexpr int UI_EXTRA_BULLETS = 3408;
inline constexpr int UI_TAP_TO_CLOSE = 3409;

// Books and weapon development
inline constexpr int UI_RECIPE = 4000;
inline constexpr int UI_DEVELOP = 4001;
// The 10X belongs to the name and is no offset: the id is simply UI_DEVELOP + 1.
inline constexpr int UI_DEVELOP_10X = 4002;
inline constexpr int UI_WEAPON_SOULS = 4003;
// Shares a prefix with UI_STATUS (4304) and its pages but belongs to the books, so code must not
// select the status menu's texts by prefix.
inline constexpr int UI_STATUS_EFFECT = 4004;

// Event battle goals
inline constexpr int EVENT_GOAL_EGGS = 4730;
// The event goals have a row each, 4730 and 4731; the goal has to be chosen by case or by a 0 or 1
// added to the first.
inline constexpr int EVENT_GOAL_ORBS = 4731;

// Shop screen labels
inline constexpr int SHOP_BATTLE_TICKETS = 4400;
// The shop labels fill 4400 to 4426 without a gap. Names ending in _NOTE are longer explanations
// beside a label, and they do not always follow it: this note is label + 1, but the warehouse note
// is label + 2.
inline constexpr int SHOP_TICKETS_NOTE = 4401;
// Its label, SHOP_STAT_RESET, is the last id of the group (4426), not the one before it.
inline constexpr int SHOP_STAT_RESET_NOTE = 4402;
inline constexpr int SHOP_NOTHING_SPENT = 4403;
// Names the place within the shop page, while TAB_WAREHOUSE (4811) is the caption of its tab.
inline constexpr int SHOP_WAREHOUSE = 4404;
inline constexpr int SHOP_WITHDRAW = 4405;
inline constexpr int SHOP_WAREHOUSE_NOTE = 4406;
inline constexpr int SHOP_HERO_DRAW = 4407;
inline constexpr int SHOP_HERO_TICKETS = 4408;
inline constexpr int SHOP_PREMIUM_DRAW = 4409;
inline constexpr int SHOP_TICKET_DRAW = 4410;
inline constexpr int SHOP_GOLD_DRAW = 4411;
inline constexpr int SHOP_NEXT_DRAW = 4412;
inline constexpr int SHOP_FREE_HERO_1 = 4413;
// The endings 1 and 11 are part of the names and not steps: the ids are neighbours, 4413 and 4414.
// Adding 10 to the first would give 4423, which is SHOP_FILL.
inline constexpr int SHOP_FREE_HERO_11 = 4414;
inline constexpr int SHOP_WATCH = 4415;
inline constexpr int SHOP_PACKS_NOTE = 4416;
inline constexpr int SHOP_GRANTED = 4417;
inline constexpr int SHOP_LEVEL_PACK = 4418;
inline constexpr int SHOP_PASS = 4419;
// The two tracks of the pass are neighbours, 4420 and 4421, so swapping the two ids would exchange
// their headings without any error.
inline constexpr int SHOP_TRACK_FREE = 4420;
inline constexpr int SHOP_TRACK_BONUS = 4421;
// The state after claiming; the button before it is UI_CLAIM (3004), in the group of common
// labels.
inline constexpr int SHOP_CLAIMED = 4422;
inline constexpr int SHOP_FILL = 4423;
inline constexpr int SHOP_MERGE_NOTE = 4424;
inline constexpr int SHOP_MERGE_CHANCE = 4425;
inline constexpr int SHOP_STAT_RESET = 4426;

// Upgrade rows: their buttons and the ability names the tables have no text for
inline constexpr int UI_LEARN = 4100;
// The state that follows UI_LEARN, with its own row. The same split of action and state is used
// for UI_EQUIP and UI_EQUIPPED.
inline constexpr int UI_LEARNED = 4101;
// Ten ability names start here, 4102 to 4111. They are in the language table, while
// ABILITY_ATTACK, ABILITY_CRIT_CHANCE, ABILITY_CRIT_DAMAGE and ABILITY_DOUBLE_SHOT are in the
// information table as 1 to 4. A list of abilities that mixes both must keep the table beside each
// id, as TextRef does.
inline constexpr int ABILITY_TAP_SPEED = 4102;
inline constexpr int ABILITY_STAT_POINT_GOLD = 4103;
inline constexpr int ABILITY_STAT_POINT_GEM = 4104;
inline constexpr int ABILITY_TICKET_CAP = 4105;
inline constexpr int ABILITY_TICKET_TIME = 4106;
// Differs from the stat label STAT_ENEMY_SLOW (4315), so the upgrade row and the status page do
// not share one text.
inline constexpr int ABILITY_ENEMY_SPEED = 4107;
inline constexpr int ABILITY_MERC_DAMAGE = 4108;
inline constexpr int ABILITY_MERC_BULLETS = 4109;
inline constexpr int ABILITY_ROBOT_DAMAGE = 4110;
inline constexpr int ABILITY_ROBOT_RATE = 4111;
inline constexpr int UI_HIRE = 4112;
inline constexpr int UI_OWNED = 4113;
// The state that belongs to UI_SELECT (3033), although the two ids lie in different groups.
inline constexpr int UI_SELECTED = 4114;

// Shop draws of stones, equipment, accessories and blueprints; the crafting rows
inline constexpr int SHOP2_STONE_DRAW = 4600;
// The second shop group spans 4600 to 4619, with no constant for 4618. Its prefix SHOP2_ keeps
// names such as SHOP2_DEVELOP apart from the first shop group and from UI_DEVELOP.
inline constexpr int SHOP2_STONE_NOTE = 4601;
inline constexpr int SHOP2_TB_DRAW = 4602;
inline constexpr int SHOP2_TB_ODDS = 4603;
inline constexpr int SHOP2_HELD = 4604;
// One label for jewels as a kind; the name of a single jewel comes from the information table,
// from JEWEL_50 on. The same holds for SHOP2_SOULSTONES and SOULSTONE_70.
inline constexpr int SHOP2_JEWELS = 4605;
inline constexpr int SHOP2_SOULSTONES = 4606;
inline constexpr int SHOP2_FAMILY_COMPLETE = 4607;
inline constexpr int SHOP2_BLUEPRINTS = 4608;
inline constexpr int SHOP2_BLUEPRINT_NOTE = 4609;
inline constexpr int SHOP2_CRAFTING = 4610;
inline constexpr int SHOP2_ALL_RECIPES = 4611;
inline constexpr int SHOP2_BUILD = 4612;
inline constexpr int SHOP2_SWITCH = 4613;
inline constexpr int SHOP2_DEVELOP = 4614;
inline constexpr int SHOP2_FREE_PAPER = 4615;
inline constexpr int SHOP2_FREE_STONE = 4616;
inline constexpr int SHOP2_FREE_TB = 4617;
// Comes after a gap: SHOP2_FREE_TB + 1 is 4618, not this id.
inline constexpr int SHOP2_ACC_IN_SHOP = 4619;

// Lobby and shop displays: the video gifts' durations
inline constexpr int UI_PLUS_30_MIN = 4750;
// The durations are not in rising order: 30 minutes is 4750, 10 is 4751 and 60 is 4752. The
// minutes in the name give neither the position nor an offset, so each gift has to name its
// constant.
inline constexpr int UI_PLUS_10_MIN = 4751;
inline constexpr int UI_PLUS_60_MIN = 4752;

// Reliability notices
inline constexpr int SAVE_FILE_WAS_EMPTY = 4780;
// Because a name is added after it, this text is only the first part of the line shown, and its
// wording has to read well with the name at the end.
inline constexpr int SAVE_FROM_NEWER_VERSION = 4781;  // followed by the backup's name

}  // namespace lang

namespace info {

// Stat, ability and message texts of the information table
inline constexpr int ABILITY_ATTACK = 1;
// The four abilities take 1 to 4 here. The same numbers in the language table include UNKNOWN (1),
// LVUP_ABILITIES (3) and LVUP_LURE_UPGRADE (4), so a wrong lookup may well return a text.
inline constexpr int ABILITY_CRIT_CHANCE = 2;
inline constexpr int ABILITY_CRIT_DAMAGE = 3;
inline constexpr int ABILITY_DOUBLE_SHOT = 4;
// A single id apart from the named quests, which start at 163, so it cannot be reached by an index
// into them.
inline constexpr int QUEST_UNKNOWN = 15;
inline constexpr int STAT_RELOAD_SPEED = 16;
// The one level-up line of this table; the other LVUP_ ids are in lang and need lang_text.
inline constexpr int LVUP_WEAPON_UPGRADE = 22;
inline constexpr int EVENT_STAGE_1 = 40;
// Two stages with ids 40 and 41. In the language table 41 is ADV_NO_RANK, so the table matters
// here too.
inline constexpr int EVENT_STAGE_2 = 41;
// The id of a real text, not a marker for a missing id: its value is 70, so code must not compare
// an id with it to find out whether one was set.
inline constexpr int NONE = 70;
// The stat labels come in pieces with gaps: 72 to 75, 78 to 80 and 83 to 88, with others at 16,
// 230, 231 and 233. A stat number can therefore not be turned into an id by one sum.
inline constexpr int STAT_GOLD = 72;
inline constexpr int STAT_ITEM_DROP = 73;
inline constexpr int STAT_DAMAGE = 74;
// Chance and damage of a critical hit are neighbours among the abilities (2 and 3) but not here,
// where damage is 84. Code that relies on a distance of 1 would get STAT_CRIT_CHANCE + 1, which is
// 76 and has no constant.
inline constexpr int STAT_CRIT_CHANCE = 75;
inline constexpr int STAT_CHEST_DROP = 78;
inline constexpr int STAT_EXPERIENCE = 79;
inline constexpr int STAT_UPGRADE_SUCCESS = 80;
inline constexpr int STAT_ATTACK_SPEED = 83;
inline constexpr int STAT_CRIT_DAMAGE = 84;
inline constexpr int STAT_DOUBLE_SHOT = 85;
inline constexpr int STAT_PIERCE = 86;
inline constexpr int STAT_SPECIAL_OPTION = 87;
inline constexpr int STAT_BULLETS = 88;
// In the language table 110 is TIP_1, so a lookup in the wrong table would show a loading tip in
// place of this message.
inline constexpr int LEVEL_UP = 110;
inline constexpr int NEED_TICKET = 195;
inline constexpr int WEAPON_PICKUP_FULL = 196;
// Lies just below ACCESSORY_1 (211), which makes it the silent result of an accessory number of 0:
// 210 + 0.
inline constexpr int BASE_BONUS = 210;
inline constexpr int STAT_SKILL_COOLDOWN = 230;
inline constexpr int STAT_SKILL_DURATION = 231;
// Skips 232 after the two skill stats, so it is not STAT_SKILL_DURATION + 1.
inline constexpr int STAT_DIVISION_DAMAGE = 233;

// Achievement quest names
inline constexpr int QUEST_KILLS = 163;
// The achievement names are consecutive, 163 to 170. An index from 0 to 7 works from QUEST_KILLS:
// 163 + 4 is 167, QUEST_ZOMBIE_BOOK. Anything beyond needs QUEST_UNKNOWN or another answer, since
// 171 has no constant.
inline constexpr int QUEST_CRAFTS = 164;
inline constexpr int QUEST_UPGRADES = 165;
inline constexpr int QUEST_SKIN_BOOK = 166;
inline constexpr int QUEST_ZOMBIE_BOOK = 167;
inline constexpr int QUEST_WEAPON_BOOK = 168;
inline constexpr int QUEST_LURES = 169;
inline constexpr int QUEST_VIDEOS = 170;

// Hero skill names (skills 0..3)
inline constexpr int SKILL_0 = 271;
// Skills count from 0, so the name is SKILL_0 + skill: skill 3 gives 274. Nothing is subtracted,
// unlike groups that count from 1.
inline constexpr int SKILL_1 = 272;
inline constexpr int SKILL_2 = 273;
inline constexpr int SKILL_3 = 274;

// Buff tooltips 1..6
inline constexpr int BUFF_GOLD_NAME = 280;
// Ten more than the name's id here, but that is no rule for the whole group; see the next two
// buffs.
inline constexpr int BUFF_GOLD_TEXT = 290;
inline constexpr int BUFF_AUTO_SKILL_NAME = 281;
// Here the distance is 11: the name is 281 and the text 292, while 291 has no constant.
inline constexpr int BUFF_AUTO_SKILL_TEXT = 292;
inline constexpr int BUFF_BONUS_NAME = 282;
// The text comes before the other texts by number. Taking name + 10 would give 282 + 10, which is
// 292, and so show the text of the automatic skill under this buff's name. Names and texts must be
// kept as listed pairs.
inline constexpr int BUFF_BONUS_TEXT = 289;
inline constexpr int BUFF_TWIN_FIRE_NAME = 283;
// From this buff to the sixth, the distance is 10 again (283 and 293, 284 and 294, 285 and 295),
// which can hide a wrong formula if only these are tried.
inline constexpr int BUFF_TWIN_FIRE_TEXT = 293;
inline constexpr int BUFF_DEADEYE_NAME = 284;
inline constexpr int BUFF_DEADEYE_TEXT = 294;
inline constexpr int BUFF_ENDLESS_AMMO_NAME = 285;
inline constexpr int BUFF_ENDLESS_AMMO_TEXT = 295;

// Accessories 1..14, jewels 50..63, soulstones 70..82
inline constexpr int ACCESSORY_1 = 211;
// The id is 210 plus the accessory's number, from 1 to 14: number 2 gives 212.
inline constexpr int ACCESSORY_2 = 212;
inline constexpr int ACCESSORY_3 = 213;
inline constexpr int ACCESSORY_4 = 214;
inline constexpr int ACCESSORY_5 = 215;
inline constexpr int ACCESSORY_6 = 216;
inline constexpr int ACCESSORY_7 = 217;
inline constexpr int ACCESSORY_8 = 218;
inline constexpr int ACCESSORY_9 = 219;
inline constexpr int ACCESSORY_10 = 220;
inline constexpr int ACCESSORY_11 = 221;
inline constexpr int ACCESSORY_12 = 222;
inline constexpr int ACCESSORY_13 = 223;
// The upper end, 210 + 14. Number 15 would give 225, which has no constant, so the number has to
// be checked against the range before the sum.
inline constexpr int ACCESSORY_14 = 224;
inline constexpr int JEWEL_50 = 245;
// For jewels the id is 195 plus the item number: 51 gives 246. The number in the name is the
// item's and not the text's, so it must not be passed to the lookup itself.
inline constexpr int JEWEL_51 = 246;
inline constexpr int JEWEL_52 = 247;
inline constexpr int JEWEL_53 = 248;
inline constexpr int JEWEL_54 = 249;
inline constexpr int JEWEL_55 = 250;
inline constexpr int JEWEL_56 = 251;
inline constexpr int JEWEL_57 = 252;
inline constexpr int JEWEL_58 = 253;
inline constexpr int JEWEL_59 = 254;
inline constexpr int JEWEL_60 = 255;
inline constexpr int JEWEL_61 = 256;
inline constexpr int JEWEL_62 = 257;
// The last jewel, 195 + 63. The accessory rule would give 210 + 63, which is 273 and belongs to
// SKILL_2, so the kind of item has to be known before its id is computed.
inline constexpr int JEWEL_63 = 258;
inline constexpr int SOULSTONE_70 = 180;
// Soulstones use a third offset, 110: number 71 gives 181. Their ids lie below those of the
// accessories and jewels although their item numbers are higher.
inline constexpr int SOULSTONE_71 = 181;
inline constexpr int SOULSTONE_72 = 182;
inline constexpr int SOULSTONE_73 = 183;
inline constexpr int SOULSTONE_74 = 184;
inline constexpr int SOULSTONE_75 = 185;
inline constexpr int SOULSTONE_76 = 186;
inline constexpr int SOULSTONE_77 = 187;
inline constexpr int SOULSTONE_78 = 188;
inline constexpr int SOULSTONE_79 = 189;
inline constexpr int SOULSTONE_80 = 190;
inline constexpr int SOULSTONE_81 = 191;
// The last soulstone, 110 + 82. Going on, 85 would reach 195, which is NEED_TICKET, so a number
// past the range can return an unrelated message instead of failing.
inline constexpr int SOULSTONE_82 = 192;

}  // namespace info

// Every id above, for checks that walk them all.
inline constexpr std::array<TextRef, 463> ALL = {{
    {TextTable::Language, lang::UNKNOWN, "lang::UNKNOWN"},
    {TextTable::Language, lang::DAILY_BONUS, "lang::DAILY_BONUS"},
    {TextTable::Language, lang::DAMAGE, "lang::DAMAGE"},
    {TextTable::Language, lang::FREE_REWARD, "lang::FREE_REWARD"},
    {TextTable::Language, lang::SHOP, "lang::SHOP"},
    {TextTable::Language, lang::RANK_SUFFIX, "lang::RANK_SUFFIX"},
    {TextTable::Language, lang::BEST_SCORE, "lang::BEST_SCORE"},
    {TextTable::Language, lang::EVENT, "lang::EVENT"},
    {TextTable::Language, lang::MERCENARY, "lang::MERCENARY"},
    {TextTable::Language, lang::SKILL, "lang::SKILL"},
    {TextTable::Language, lang::WEAPON_BREAK, "lang::WEAPON_BREAK"},
    {TextTable::Language, lang::BOSS_RAID, "lang::BOSS_RAID"},
    {TextTable::Language, lang::DOUBLE_DROP, "lang::DOUBLE_DROP"},
    {TextTable::Language, lang::INVENTORY_FULL, "lang::INVENTORY_FULL"},
    {TextTable::Language, lang::BOSS, "lang::BOSS"},
    {TextTable::Language, lang::DOUBLE_GOLD, "lang::DOUBLE_GOLD"},
    {TextTable::Language, lang::SECONDS, "lang::SECONDS"},
    {TextTable::Language, lang::ACTIVATED, "lang::ACTIVATED"},
    {TextTable::Language, lang::ANY_ZOMBIE, "lang::ANY_ZOMBIE"},
    {TextTable::Language, lang::HERO, "lang::HERO"},
    {TextTable::Language, lang::ROBOT, "lang::ROBOT"},
    {TextTable::Language, lang::WHITE_PAPER, "lang::WHITE_PAPER"},
    {TextTable::Language, lang::DUNGEON, "lang::DUNGEON"},
    {TextTable::Language, lang::COLLECTION, "lang::COLLECTION"},
    {TextTable::Language, lang::UPGRADE, "lang::UPGRADE"},
    {TextTable::Language, lang::ZOMBIE_LURE, "lang::ZOMBIE_LURE"},
    {TextTable::Language, lang::WALL_HP, "lang::WALL_HP"},
    {TextTable::Language, lang::REACH_LEVEL, "lang::REACH_LEVEL"},
    {TextTable::Language, lang::COMPLETED, "lang::COMPLETED"},
    {TextTable::Language, lang::LEVEL_REWARD, "lang::LEVEL_REWARD"},
    {TextTable::Language, lang::VIP_MEMBERSHIP, "lang::VIP_MEMBERSHIP"},
    {TextTable::Language, lang::PACKAGE, "lang::PACKAGE"},
    {TextTable::Language, lang::DEFEAT_ZOMBIES, "lang::DEFEAT_ZOMBIES"},
    {TextTable::Language, lang::CLEAR_STAGE, "lang::CLEAR_STAGE"},
    {TextTable::Language, lang::POWER, "lang::POWER"},
    {TextTable::Language, lang::WATCH_VIDEOS, "lang::WATCH_VIDEOS"},
    {TextTable::Language, lang::RELIC, "lang::RELIC"},
    {TextTable::Language, lang::PLEASE_WAIT, "lang::PLEASE_WAIT"},
    {TextTable::Language, lang::NEED_SIGN_IN, "lang::NEED_SIGN_IN"},
    {TextTable::Language, lang::DRAW, "lang::DRAW"},
    {TextTable::Language, lang::WEAPON, "lang::WEAPON"},
    {TextTable::Language, lang::PERCENT, "lang::PERCENT"},
    {TextTable::Language, lang::MASTERY, "lang::MASTERY"},
    {TextTable::Language, lang::MODE_HUNTING, "lang::MODE_HUNTING"},
    {TextTable::Language, lang::MODE_BASE_DEFENCE, "lang::MODE_BASE_DEFENCE"},
    {TextTable::Language, lang::MODE_ADVENTURE, "lang::MODE_ADVENTURE"},
    {TextTable::Language, lang::TAB_STONES, "lang::TAB_STONES"},
    {TextTable::Language, lang::TAB_STAT_POINTS, "lang::TAB_STAT_POINTS"},
    {TextTable::Language, lang::TAB_GEMS_GOLD, "lang::TAB_GEMS_GOLD"},
    {TextTable::Language, lang::TAB_BONUSES, "lang::TAB_BONUSES"},
    {TextTable::Language, lang::TAB_JEWELS, "lang::TAB_JEWELS"},
    {TextTable::Language, lang::TAB_BASES_1, "lang::TAB_BASES_1"},
    {TextTable::Language, lang::TAB_BASES_2, "lang::TAB_BASES_2"},
    {TextTable::Language, lang::TAB_MERCENARY_1, "lang::TAB_MERCENARY_1"},
    {TextTable::Language, lang::TAB_MERCENARY_2, "lang::TAB_MERCENARY_2"},
    {TextTable::Language, lang::TAB_TICKETS, "lang::TAB_TICKETS"},
    {TextTable::Language, lang::TAB_STAT_RESET, "lang::TAB_STAT_RESET"},
    {TextTable::Language, lang::TAB_WAREHOUSE, "lang::TAB_WAREHOUSE"},
    {TextTable::Language, lang::LVUP_ABILITIES, "lang::LVUP_ABILITIES"},
    {TextTable::Language, lang::LVUP_LURE_UPGRADE, "lang::LVUP_LURE_UPGRADE"},
    {TextTable::Language, lang::LVUP_TICKETS, "lang::LVUP_TICKETS"},
    {TextTable::Language, lang::LVUP_NEW_SKILL, "lang::LVUP_NEW_SKILL"},
    {TextTable::Language, lang::LVUP_NEW_ALLY, "lang::LVUP_NEW_ALLY"},
    {TextTable::Language, lang::TIP_1, "lang::TIP_1"},
    {TextTable::Language, lang::TIP_2, "lang::TIP_2"},
    {TextTable::Language, lang::TIP_3, "lang::TIP_3"},
    {TextTable::Language, lang::TIP_4, "lang::TIP_4"},
    {TextTable::Language, lang::TIP_5, "lang::TIP_5"},
    {TextTable::Language, lang::CONSENT_DATA_TITLE, "lang::CONSENT_DATA_TITLE"},
    {TextTable::Language, lang::CONSENT_DATA_INFO, "lang::CONSENT_DATA_INFO"},
    {TextTable::Language, lang::CONSENT_PRIVACY_POLICY, "lang::CONSENT_PRIVACY_POLICY"},
    {TextTable::Language, lang::EXIT_QUESTION, "lang::EXIT_QUESTION"},
    {TextTable::Language, lang::MORE_GAMES, "lang::MORE_GAMES"},
    {TextTable::Language, lang::LINK_NOT_OPENED, "lang::LINK_NOT_OPENED"},
    {TextTable::Language, lang::LINK_NO_ADDRESS, "lang::LINK_NO_ADDRESS"},
    {TextTable::Language, lang::CHECKIN_NOT_CONNECTED, "lang::CHECKIN_NOT_CONNECTED"},
    {TextTable::Language, lang::CHECKIN_TITLE, "lang::CHECKIN_TITLE"},
    {TextTable::Language, lang::CHECKIN_DAY, "lang::CHECKIN_DAY"},
    {TextTable::Language, lang::UI_DAMAGE_NUMBERS, "lang::UI_DAMAGE_NUMBERS"},
    {TextTable::Language, lang::UI_EFFECTS, "lang::UI_EFFECTS"},
    {TextTable::Language, lang::UI_CAMERA_SHAKE, "lang::UI_CAMERA_SHAKE"},
    {TextTable::Language, lang::UI_WIDE_CAMERA, "lang::UI_WIDE_CAMERA"},
    {TextTable::Language, lang::UI_SHORT_MERGE, "lang::UI_SHORT_MERGE"},
    {TextTable::Language, lang::UI_BUILT_IN_STAGES, "lang::UI_BUILT_IN_STAGES"},
    {TextTable::Language, lang::UI_GRAPHICS, "lang::UI_GRAPHICS"},
    {TextTable::Language, lang::UI_QUALITY_HIGH, "lang::UI_QUALITY_HIGH"},
    {TextTable::Language, lang::UI_QUALITY_MEDIUM, "lang::UI_QUALITY_MEDIUM"},
    {TextTable::Language, lang::UI_QUALITY_LOW, "lang::UI_QUALITY_LOW"},
    {TextTable::Language, lang::UI_NAME, "lang::UI_NAME"},
    {TextTable::Language, lang::UI_PLAYER_ID, "lang::UI_PLAYER_ID"},
    {TextTable::Language, lang::UI_VERSION, "lang::UI_VERSION"},
    {TextTable::Language, lang::UI_SIGN_IN, "lang::UI_SIGN_IN"},
    {TextTable::Language, lang::UI_LEADERBOARDS, "lang::UI_LEADERBOARDS"},
    {TextTable::Language, lang::UI_ACHIEVEMENTS, "lang::UI_ACHIEVEMENTS"},
    {TextTable::Language, lang::UI_CLOUD_SAVE, "lang::UI_CLOUD_SAVE"},
    {TextTable::Language, lang::UI_CLOUD_LOAD, "lang::UI_CLOUD_LOAD"},
    {TextTable::Language, lang::UI_CLOUD_SAVE_ASK, "lang::UI_CLOUD_SAVE_ASK"},
    {TextTable::Language, lang::UI_CLOUD_LOAD_ASK, "lang::UI_CLOUD_LOAD_ASK"},
    {TextTable::Language, lang::UI_CLOUD_FIRST_TODAY, "lang::UI_CLOUD_FIRST_TODAY"},
    {TextTable::Language, lang::UI_CLOUD_LOADED_TODAY, "lang::UI_CLOUD_LOADED_TODAY"},
    {TextTable::Language, lang::UI_CLOUD_WAIT, "lang::UI_CLOUD_WAIT"},
    {TextTable::Language, lang::UI_STORY, "lang::UI_STORY"},
    {TextTable::Language, lang::UI_TUTORIAL, "lang::UI_TUTORIAL"},
    {TextTable::Language, lang::UI_COMMUNITY, "lang::UI_COMMUNITY"},
    {TextTable::Language, lang::UI_REVIEW, "lang::UI_REVIEW"},
    {TextTable::Language, lang::UI_RESET_SP, "lang::UI_RESET_SP"},
    {TextTable::Language, lang::UI_CHARGE_SKILLS, "lang::UI_CHARGE_SKILLS"},
    {TextTable::Language, lang::UI_VIDEO_GIFTS, "lang::UI_VIDEO_GIFTS"},
    {TextTable::Language, lang::UI_GOLD_BUFF, "lang::UI_GOLD_BUFF"},
    {TextTable::Language, lang::UI_AUTO_SKILL, "lang::UI_AUTO_SKILL"},
    {TextTable::Language, lang::UI_BUFF_3, "lang::UI_BUFF_3"},
    {TextTable::Language, lang::UI_TICKET_GIFT, "lang::UI_TICKET_GIFT"},
    {TextTable::Language, lang::UI_SAVED_AT, "lang::UI_SAVED_AT"},
    {TextTable::Language, lang::UI_RANK, "lang::UI_RANK"},
    {TextTable::Language, lang::UI_BEST, "lang::UI_BEST"},
    {TextTable::Language, lang::UI_UNLOCKED, "lang::UI_UNLOCKED"},
    {TextTable::Language, lang::UI_NO_SCORE, "lang::UI_NO_SCORE"},
    {TextTable::Language, lang::UI_SERVICES, "lang::UI_SERVICES"},
    {TextTable::Language, lang::UI_LINKS, "lang::UI_LINKS"},
    {TextTable::Language, lang::UI_GET, "lang::UI_GET"},
    {TextTable::Language, lang::UI_CLOUD, "lang::UI_CLOUD"},
    {TextTable::Language, lang::UI_RESET_ALL, "lang::UI_RESET_ALL"},
    {TextTable::Language, lang::BOARD_HVIRUS, "lang::BOARD_HVIRUS"},
    {TextTable::Language, lang::BOARD_POWER, "lang::BOARD_POWER"},
    {TextTable::Language, lang::BOARD_HUNTING, "lang::BOARD_HUNTING"},
    {TextTable::Language, lang::BOARD_DEFENCE, "lang::BOARD_DEFENCE"},
    {TextTable::Language, lang::BOARD_BOSSRAID, "lang::BOARD_BOSSRAID"},
    {TextTable::Language, lang::BOARD_LEVEL, "lang::BOARD_LEVEL"},
    {TextTable::Language, lang::BOARD_KILLS, "lang::BOARD_KILLS"},
    {TextTable::Language, lang::BOARD_VIP, "lang::BOARD_VIP"},
    {TextTable::Language, lang::BOARD_ADVENTURE, "lang::BOARD_ADVENTURE"},
    {TextTable::Language, lang::BOARD_EGGS_1, "lang::BOARD_EGGS_1"},
    {TextTable::Language, lang::BOARD_EGGS_2, "lang::BOARD_EGGS_2"},
    {TextTable::Language, lang::ACHIEVE_CLEAR_STAGE, "lang::ACHIEVE_CLEAR_STAGE"},
    {TextTable::Language, lang::UI_QUEST_DAILY, "lang::UI_QUEST_DAILY"},
    {TextTable::Language, lang::UI_QUEST_GIFT, "lang::UI_QUEST_GIFT"},
    {TextTable::Language, lang::UI_QUEST_RECORDS, "lang::UI_QUEST_RECORDS"},
    {TextTable::Language, lang::UI_QUEST_GROWTH, "lang::UI_QUEST_GROWTH"},
    {TextTable::Language, lang::UI_STATUS, "lang::UI_STATUS"},
    {TextTable::Language, lang::UI_STATUS_PROFILE, "lang::UI_STATUS_PROFILE"},
    {TextTable::Language, lang::UI_STATUS_SKIN_SETS, "lang::UI_STATUS_SKIN_SETS"},
    {TextTable::Language, lang::UI_STATUS_TRAINING, "lang::UI_STATUS_TRAINING"},
    {TextTable::Language, lang::UI_STATUS_RESEARCH, "lang::UI_STATUS_RESEARCH"},
    {TextTable::Language, lang::STAT_LEVEL, "lang::STAT_LEVEL"},
    {TextTable::Language, lang::STAT_FIRE_RATE, "lang::STAT_FIRE_RATE"},
    {TextTable::Language, lang::STAT_RELOAD, "lang::STAT_RELOAD"},
    {TextTable::Language, lang::STAT_EVASION, "lang::STAT_EVASION"},
    {TextTable::Language, lang::STAT_BLOCK, "lang::STAT_BLOCK"},
    {TextTable::Language, lang::STAT_EVENT_TIME, "lang::STAT_EVENT_TIME"},
    {TextTable::Language, lang::STAT_ENEMY_SLOW, "lang::STAT_ENEMY_SLOW"},
    {TextTable::Language, lang::STAT_MERC_DAMAGE, "lang::STAT_MERC_DAMAGE"},
    {TextTable::Language, lang::STAT_MERC_BULLETS, "lang::STAT_MERC_BULLETS"},
    {TextTable::Language, lang::STAT_ROBOT_DAMAGE, "lang::STAT_ROBOT_DAMAGE"},
    {TextTable::Language, lang::STAT_ROBOT_RATE, "lang::STAT_ROBOT_RATE"},
    {TextTable::Language, lang::UI_GOLD_SPENT, "lang::UI_GOLD_SPENT"},
    {TextTable::Language, lang::UI_GEMS_SPENT, "lang::UI_GEMS_SPENT"},
    {TextTable::Language, lang::UI_HONOR, "lang::UI_HONOR"},
    {TextTable::Language, lang::UI_COUPON, "lang::UI_COUPON"},
    {TextTable::Language, lang::UI_COUPON_SEND, "lang::UI_COUPON_SEND"},
    {TextTable::Language, lang::DRONE_STAT_DAMAGE, "lang::DRONE_STAT_DAMAGE"},
    {TextTable::Language, lang::DRONE_STAT_GOLD, "lang::DRONE_STAT_GOLD"},
    {TextTable::Language, lang::DRONE_STAT_ITEM_DROP, "lang::DRONE_STAT_ITEM_DROP"},
    {TextTable::Language, lang::DRONE_STAT_UPGRADE, "lang::DRONE_STAT_UPGRADE"},
    {TextTable::Language, lang::DRONE_STAT_CRIT_DAMAGE, "lang::DRONE_STAT_CRIT_DAMAGE"},
    {TextTable::Language, lang::DRONE_STAT_CRIT_CHANCE, "lang::DRONE_STAT_CRIT_CHANCE"},
    {TextTable::Language, lang::DRONE_STAT_EVASION, "lang::DRONE_STAT_EVASION"},
    {TextTable::Language, lang::DRONE_STAT_EVENT_TIME, "lang::DRONE_STAT_EVENT_TIME"},
    {TextTable::Language, lang::SP_STUN, "lang::SP_STUN"},
    {TextTable::Language, lang::SP_SLOW, "lang::SP_SLOW"},
    {TextTable::Language, lang::SP_BLEED, "lang::SP_BLEED"},
    {TextTable::Language, lang::SP_KNOCKBACK, "lang::SP_KNOCKBACK"},
    {TextTable::Language, lang::SP_FIRE, "lang::SP_FIRE"},
    {TextTable::Language, lang::SP_ICE, "lang::SP_ICE"},
    {TextTable::Language, lang::SP_ELECTRIC, "lang::SP_ELECTRIC"},
    {TextTable::Language, lang::SP_TIER_0, "lang::SP_TIER_0"},
    {TextTable::Language, lang::SP_TIER_1, "lang::SP_TIER_1"},
    {TextTable::Language, lang::SP_TIER_2, "lang::SP_TIER_2"},
    {TextTable::Language, lang::RARE_1, "lang::RARE_1"},
    {TextTable::Language, lang::RARE_2, "lang::RARE_2"},
    {TextTable::Language, lang::RARE_3, "lang::RARE_3"},
    {TextTable::Language, lang::RARE_4, "lang::RARE_4"},
    {TextTable::Language, lang::RARE_5, "lang::RARE_5"},
    {TextTable::Language, lang::RARE_6, "lang::RARE_6"},
    {TextTable::Language, lang::RARE_7, "lang::RARE_7"},
    {TextTable::Language, lang::ADV_NO_RANK, "lang::ADV_NO_RANK"},
    {TextTable::Language, lang::ADV_GRADE_1, "lang::ADV_GRADE_1"},
    {TextTable::Language, lang::ADV_GRADE_2, "lang::ADV_GRADE_2"},
    {TextTable::Language, lang::ADV_GRADE_3, "lang::ADV_GRADE_3"},
    {TextTable::Language, lang::ADV_GRADE_4, "lang::ADV_GRADE_4"},
    {TextTable::Language, lang::ADV_GRADE_5, "lang::ADV_GRADE_5"},
    {TextTable::Language, lang::ADV_GRADE_6, "lang::ADV_GRADE_6"},
    {TextTable::Language, lang::ADV_GRADE_7, "lang::ADV_GRADE_7"},
    {TextTable::Language, lang::ADV_GRADE_8, "lang::ADV_GRADE_8"},
    {TextTable::Language, lang::ADV_SUFFIX_ELITE, "lang::ADV_SUFFIX_ELITE"},
    {TextTable::Language, lang::ADV_SUFFIX_MASTER, "lang::ADV_SUFFIX_MASTER"},
    {TextTable::Language, lang::DROP_RATE_1, "lang::DROP_RATE_1"},
    {TextTable::Language, lang::DROP_RATE_2, "lang::DROP_RATE_2"},
    {TextTable::Language, lang::DROP_RATE_3, "lang::DROP_RATE_3"},
    {TextTable::Language, lang::DROP_RATE_4, "lang::DROP_RATE_4"},
    {TextTable::Language, lang::DROP_RATE_5, "lang::DROP_RATE_5"},
    {TextTable::Language, lang::DROP_RATE_6, "lang::DROP_RATE_6"},
    {TextTable::Language, lang::UI_EQUIP, "lang::UI_EQUIP"},
    {TextTable::Language, lang::UI_EQUIPPED, "lang::UI_EQUIPPED"},
    {TextTable::Language, lang::UI_BUY, "lang::UI_BUY"},
    {TextTable::Language, lang::UI_CLAIM, "lang::UI_CLAIM"},
    {TextTable::Language, lang::UI_CLOSE, "lang::UI_CLOSE"},
    {TextTable::Language, lang::UI_OK, "lang::UI_OK"},
    {TextTable::Language, lang::UI_CANCEL, "lang::UI_CANCEL"},
    {TextTable::Language, lang::UI_LOCKED, "lang::UI_LOCKED"},
    {TextTable::Language, lang::UI_MAX, "lang::UI_MAX"},
    {TextTable::Language, lang::UI_LEVEL, "lang::UI_LEVEL"},
    {TextTable::Language, lang::UI_GOLD, "lang::UI_GOLD"},
    {TextTable::Language, lang::UI_GEMS, "lang::UI_GEMS"},
    {TextTable::Language, lang::UI_START, "lang::UI_START"},
    {TextTable::Language, lang::UI_RETRY, "lang::UI_RETRY"},
    {TextTable::Language, lang::UI_NEXT, "lang::UI_NEXT"},
    {TextTable::Language, lang::UI_EXIT, "lang::UI_EXIT"},
    {TextTable::Language, lang::UI_SWEEP, "lang::UI_SWEEP"},
    {TextTable::Language, lang::UI_VICTORY, "lang::UI_VICTORY"},
    {TextTable::Language, lang::UI_DEFEAT, "lang::UI_DEFEAT"},
    {TextTable::Language, lang::UI_WAVE, "lang::UI_WAVE"},
    {TextTable::Language, lang::UI_PAUSE, "lang::UI_PAUSE"},
    {TextTable::Language, lang::UI_RESUME, "lang::UI_RESUME"},
    {TextTable::Language, lang::UI_CRAFT, "lang::UI_CRAFT"},
    {TextTable::Language, lang::UI_BREAK, "lang::UI_BREAK"},
    {TextTable::Language, lang::UI_MERGE, "lang::UI_MERGE"},
    {TextTable::Language, lang::UI_OPTIONS, "lang::UI_OPTIONS"},
    {TextTable::Language, lang::UI_QUESTS, "lang::UI_QUESTS"},
    {TextTable::Language, lang::UI_BOOKS, "lang::UI_BOOKS"},
    {TextTable::Language, lang::UI_SKINS, "lang::UI_SKINS"},
    {TextTable::Language, lang::UI_BATTLE, "lang::UI_BATTLE"},
    {TextTable::Language, lang::UI_BASE, "lang::UI_BASE"},
    {TextTable::Language, lang::UI_ABILITIES, "lang::UI_ABILITIES"},
    {TextTable::Language, lang::UI_SELECT, "lang::UI_SELECT"},
    {TextTable::Language, lang::UI_FREE, "lang::UI_FREE"},
    {TextTable::Language, lang::UI_SAVE, "lang::UI_SAVE"},
    {TextTable::Language, lang::UI_LOAD, "lang::UI_LOAD"},
    {TextTable::Language, lang::UI_LANGUAGE, "lang::UI_LANGUAGE"},
    {TextTable::Language, lang::UI_MUSIC, "lang::UI_MUSIC"},
    {TextTable::Language, lang::UI_SOUND, "lang::UI_SOUND"},
    {TextTable::Language, lang::UI_AUTO_FIRE, "lang::UI_AUTO_FIRE"},
    {TextTable::Language, lang::SAVE_KEPT_AS_BACKUP, "lang::SAVE_KEPT_AS_BACKUP"},
    {TextTable::Language, lang::SAVE_WRITE_FAILED, "lang::SAVE_WRITE_FAILED"},
    {TextTable::Language, lang::UI_NOT_BUILT, "lang::UI_NOT_BUILT"},
    {TextTable::Language, lang::UI_ACCESSORIES, "lang::UI_ACCESSORIES"},
    {TextTable::Language, lang::UI_EQUIPMENT, "lang::UI_EQUIPMENT"},
    {TextTable::Language, lang::UI_ADV_RANK, "lang::UI_ADV_RANK"},
    {TextTable::Language, lang::UI_SUPPORTERS, "lang::UI_SUPPORTERS"},
    {TextTable::Language, lang::UI_DRONES, "lang::UI_DRONES"},
    {TextTable::Language, lang::UI_MATERIALS, "lang::UI_MATERIALS"},
    {TextTable::Language, lang::UI_ZOMBIES, "lang::UI_ZOMBIES"},
    {TextTable::Language, lang::UI_QUIT_ASK, "lang::UI_QUIT_ASK"},
    {TextTable::Language, lang::UI_FIRST_TAP, "lang::UI_FIRST_TAP"},
    {TextTable::Language, lang::UI_STAGE, "lang::UI_STAGE"},
    {TextTable::Language, lang::UI_INFO, "lang::UI_INFO"},
    {TextTable::Language, lang::UI_REWARD_CHOICE, "lang::UI_REWARD_CHOICE"},
    {TextTable::Language, lang::COMIC_1_1, "lang::COMIC_1_1"},
    {TextTable::Language, lang::COMIC_1_2, "lang::COMIC_1_2"},
    {TextTable::Language, lang::COMIC_1_3, "lang::COMIC_1_3"},
    {TextTable::Language, lang::COMIC_2_1, "lang::COMIC_2_1"},
    {TextTable::Language, lang::COMIC_2_2, "lang::COMIC_2_2"},
    {TextTable::Language, lang::COMIC_2_3, "lang::COMIC_2_3"},
    {TextTable::Language, lang::COMIC_3_1, "lang::COMIC_3_1"},
    {TextTable::Language, lang::COMIC_3_2, "lang::COMIC_3_2"},
    {TextTable::Language, lang::COMIC_3_3, "lang::COMIC_3_3"},
    {TextTable::Language, lang::COMIC_4_1, "lang::COMIC_4_1"},
    {TextTable::Language, lang::COMIC_4_2, "lang::COMIC_4_2"},
    {TextTable::Language, lang::COMIC_4_3, "lang::COMIC_4_3"},
    {TextTable::Language, lang::COMIC_5_1, "lang::COMIC_5_1"},
    {TextTable::Language, lang::COMIC_5_2, "lang::COMIC_5_2"},
    {TextTable::Language, lang::COMIC_5_3, "lang::COMIC_5_3"},
    {TextTable::Language, lang::UI_NO_STAGES, "lang::UI_NO_STAGES"},
    {TextTable::Language, lang::UI_UPGRADE, "lang::UI_UPGRADE"},
    {TextTable::Language, lang::UI_CHANGE_OPTION, "lang::UI_CHANGE_OPTION"},
    {TextTable::Language, lang::UI_SUCCESS_CHANCE, "lang::UI_SUCCESS_CHANCE"},
    {TextTable::Language, lang::UI_SP_HINT, "lang::UI_SP_HINT"},
    {TextTable::Language, lang::UI_BREAK_ASK, "lang::UI_BREAK_ASK"},
    {TextTable::Language, lang::UI_BREAK_GETS, "lang::UI_BREAK_GETS"},
    {TextTable::Language, lang::UI_REROLL, "lang::UI_REROLL"},
    {TextTable::Language, lang::UI_NOW_OPTION, "lang::UI_NOW_OPTION"},
    {TextTable::Language, lang::UI_UPGRADE_FAILED, "lang::UI_UPGRADE_FAILED"},
    {TextTable::Language, lang::UI_UPGRADE_SUCCESS, "lang::UI_UPGRADE_SUCCESS"},
    {TextTable::Language, lang::UI_UPGRADE_GREAT, "lang::UI_UPGRADE_GREAT"},
    {TextTable::Language, lang::UI_ENABLE, "lang::UI_ENABLE"},
    {TextTable::Language, lang::UI_ALL_COLLECTIONS, "lang::UI_ALL_COLLECTIONS"},
    {TextTable::Language, lang::UI_SKIN_SETS, "lang::UI_SKIN_SETS"},
    {TextTable::Language, lang::UI_DROP_PLACES, "lang::UI_DROP_PLACES"},
    {TextTable::Language, lang::UI_GO, "lang::UI_GO"},
    {TextTable::Language, lang::UI_SHOW_ALL, "lang::UI_SHOW_ALL"},
    {TextTable::Language, lang::UI_OWNED_ONLY, "lang::UI_OWNED_ONLY"},
    {TextTable::Language, lang::UI_PASSIVE_DAMAGE, "lang::UI_PASSIVE_DAMAGE"},
    {TextTable::Language, lang::UI_DAMAGE_UP, "lang::UI_DAMAGE_UP"},
    {TextTable::Language, lang::UI_DIVISION_DAMAGE, "lang::UI_DIVISION_DAMAGE"},
    {TextTable::Language, lang::UI_EXTRA_BULLETS, "lang::UI_EXTRA_BULLETS"},
    {TextTable::Language, lang::UI_TAP_TO_CLOSE, "lang::UI_TAP_TO_CLOSE"},
    {TextTable::Language, lang::UI_RECIPE, "lang::UI_RECIPE"},
    {TextTable::Language, lang::UI_DEVELOP, "lang::UI_DEVELOP"},
    {TextTable::Language, lang::UI_DEVELOP_10X, "lang::UI_DEVELOP_10X"},
    {TextTable::Language, lang::UI_WEAPON_SOULS, "lang::UI_WEAPON_SOULS"},
    {TextTable::Language, lang::UI_STATUS_EFFECT, "lang::UI_STATUS_EFFECT"},
    {TextTable::Language, lang::EVENT_GOAL_EGGS, "lang::EVENT_GOAL_EGGS"},
    {TextTable::Language, lang::EVENT_GOAL_ORBS, "lang::EVENT_GOAL_ORBS"},
    {TextTable::Language, lang::SHOP_BATTLE_TICKETS, "lang::SHOP_BATTLE_TICKETS"},
    {TextTable::Language, lang::SHOP_TICKETS_NOTE, "lang::SHOP_TICKETS_NOTE"},
    {TextTable::Language, lang::SHOP_STAT_RESET_NOTE, "lang::SHOP_STAT_RESET_NOTE"},
    {TextTable::Language, lang::SHOP_NOTHING_SPENT, "lang::SHOP_NOTHING_SPENT"},
    {TextTable::Language, lang::SHOP_WAREHOUSE, "lang::SHOP_WAREHOUSE"},
    {TextTable::Language, lang::SHOP_WITHDRAW, "lang::SHOP_WITHDRAW"},
    {TextTable::Language, lang::SHOP_WAREHOUSE_NOTE, "lang::SHOP_WAREHOUSE_NOTE"},
    {TextTable::Language, lang::SHOP_HERO_DRAW, "lang::SHOP_HERO_DRAW"},
    {TextTable::Language, lang::SHOP_HERO_TICKETS, "lang::SHOP_HERO_TICKETS"},
    {TextTable::Language, lang::SHOP_PREMIUM_DRAW, "lang::SHOP_PREMIUM_DRAW"},
    {TextTable::Language, lang::SHOP_TICKET_DRAW, "lang::SHOP_TICKET_DRAW"},
    {TextTable::Language, lang::SHOP_GOLD_DRAW, "lang::SHOP_GOLD_DRAW"},
    {TextTable::Language, lang::SHOP_NEXT_DRAW, "lang::SHOP_NEXT_DRAW"},
    {TextTable::Language, lang::SHOP_FREE_HERO_1, "lang::SHOP_FREE_HERO_1"},
    {TextTable::Language, lang::SHOP_FREE_HERO_11, "lang::SHOP_FREE_HERO_11"},
    {TextTable::Language, lang::SHOP_WATCH, "lang::SHOP_WATCH"},
    {TextTable::Language, lang::SHOP_PACKS_NOTE, "lang::SHOP_PACKS_NOTE"},
    {TextTable::Language, lang::SHOP_GRANTED, "lang::SHOP_GRANTED"},
    {TextTable::Language, lang::SHOP_LEVEL_PACK, "lang::SHOP_LEVEL_PACK"},
    {TextTable::Language, lang::SHOP_PASS, "lang::SHOP_PASS"},
    {TextTable::Language, lang::SHOP_TRACK_FREE, "lang::SHOP_TRACK_FREE"},
    {TextTable::Language, lang::SHOP_TRACK_BONUS, "lang::SHOP_TRACK_BONUS"},
    {TextTable::Language, lang::SHOP_CLAIMED, "lang::SHOP_CLAIMED"},
    {TextTable::Language, lang::SHOP_FILL, "lang::SHOP_FILL"},
    {TextTable::Language, lang::SHOP_MERGE_NOTE, "lang::SHOP_MERGE_NOTE"},
    {TextTable::Language, lang::SHOP_MERGE_CHANCE, "lang::SHOP_MERGE_CHANCE"},
    {TextTable::Language, lang::SHOP_STAT_RESET, "lang::SHOP_STAT_RESET"},
    {TextTable::Language, lang::UI_LEARN, "lang::UI_LEARN"},
    {TextTable::Language, lang::UI_LEARNED, "lang::UI_LEARNED"},
    {TextTable::Language, lang::ABILITY_TAP_SPEED, "lang::ABILITY_TAP_SPEED"},
    {TextTable::Language, lang::ABILITY_STAT_POINT_GOLD, "lang::ABILITY_STAT_POINT_GOLD"},
    {TextTable::Language, lang::ABILITY_STAT_POINT_GEM, "lang::ABILITY_STAT_POINT_GEM"},
    {TextTable::Language, lang::ABILITY_TICKET_CAP, "lang::ABILITY_TICKET_CAP"},
    {TextTable::Language, lang::ABILITY_TICKET_TIME, "lang::ABILITY_TICKET_TIME"},
    {TextTable::Language, lang::ABILITY_ENEMY_SPEED, "lang::ABILITY_ENEMY_SPEED"},
    {TextTable::Language, lang::ABILITY_MERC_DAMAGE, "lang::ABILITY_MERC_DAMAGE"},
    {TextTable::Language, lang::ABILITY_MERC_BULLETS, "lang::ABILITY_MERC_BULLETS"},
    {TextTable::Language, lang::ABILITY_ROBOT_DAMAGE, "lang::ABILITY_ROBOT_DAMAGE"},
    {TextTable::Language, lang::ABILITY_ROBOT_RATE, "lang::ABILITY_ROBOT_RATE"},
    {TextTable::Language, lang::UI_HIRE, "lang::UI_HIRE"},
    {TextTable::Language, lang::UI_OWNED, "lang::UI_OWNED"},
    {TextTable::Language, lang::UI_SELECTED, "lang::UI_SELECTED"},
    {TextTable::Language, lang::SHOP2_STONE_DRAW, "lang::SHOP2_STONE_DRAW"},
    {TextTable::Language, lang::SHOP2_STONE_NOTE, "lang::SHOP2_STONE_NOTE"},
    {TextTable::Language, lang::SHOP2_TB_DRAW, "lang::SHOP2_TB_DRAW"},
    {TextTable::Language, lang::SHOP2_TB_ODDS, "lang::SHOP2_TB_ODDS"},
    {TextTable::Language, lang::SHOP2_HELD, "lang::SHOP2_HELD"},
    {TextTable::Language, lang::SHOP2_JEWELS, "lang::SHOP2_JEWELS"},
    {TextTable::Language, lang::SHOP2_SOULSTONES, "lang::SHOP2_SOULSTONES"},
    {TextTable::Language, lang::SHOP2_FAMILY_COMPLETE, "lang::SHOP2_FAMILY_COMPLETE"},
    {TextTable::Language, lang::SHOP2_BLUEPRINTS, "lang::SHOP2_BLUEPRINTS"},
    {TextTable::Language, lang::SHOP2_BLUEPRINT_NOTE, "lang::SHOP2_BLUEPRINT_NOTE"},
    {TextTable::Language, lang::SHOP2_CRAFTING, "lang::SHOP2_CRAFTING"},
    {TextTable::Language, lang::SHOP2_ALL_RECIPES, "lang::SHOP2_ALL_RECIPES"},
    {TextTable::Language, lang::SHOP2_BUILD, "lang::SHOP2_BUILD"},
    {TextTable::Language, lang::SHOP2_SWITCH, "lang::SHOP2_SWITCH"},
    {TextTable::Language, lang::SHOP2_DEVELOP, "lang::SHOP2_DEVELOP"},
    {TextTable::Language, lang::SHOP2_FREE_PAPER, "lang::SHOP2_FREE_PAPER"},
    {TextTable::Language, lang::SHOP2_FREE_STONE, "lang::SHOP2_FREE_STONE"},
    {TextTable::Language, lang::SHOP2_FREE_TB, "lang::SHOP2_FREE_TB"},
    {TextTable::Language, lang::SHOP2_ACC_IN_SHOP, "lang::SHOP2_ACC_IN_SHOP"},
    {TextTable::Language, lang::UI_PLUS_30_MIN, "lang::UI_PLUS_30_MIN"},
    {TextTable::Language, lang::UI_PLUS_10_MIN, "lang::UI_PLUS_10_MIN"},
    {TextTable::Language, lang::UI_PLUS_60_MIN, "lang::UI_PLUS_60_MIN"},
    {TextTable::Info, info::ABILITY_ATTACK, "info::ABILITY_ATTACK"},
    {TextTable::Info, info::ABILITY_CRIT_CHANCE, "info::ABILITY_CRIT_CHANCE"},
    {TextTable::Info, info::ABILITY_CRIT_DAMAGE, "info::ABILITY_CRIT_DAMAGE"},
    {TextTable::Info, info::ABILITY_DOUBLE_SHOT, "info::ABILITY_DOUBLE_SHOT"},
    {TextTable::Info, info::QUEST_UNKNOWN, "info::QUEST_UNKNOWN"},
    {TextTable::Info, info::STAT_RELOAD_SPEED, "info::STAT_RELOAD_SPEED"},
    {TextTable::Info, info::LVUP_WEAPON_UPGRADE, "info::LVUP_WEAPON_UPGRADE"},
    {TextTable::Info, info::EVENT_STAGE_1, "info::EVENT_STAGE_1"},
    {TextTable::Info, info::EVENT_STAGE_2, "info::EVENT_STAGE_2"},
    {TextTable::Info, info::NONE, "info::NONE"},
    {TextTable::Info, info::STAT_GOLD, "info::STAT_GOLD"},
    {TextTable::Info, info::STAT_ITEM_DROP, "info::STAT_ITEM_DROP"},
    {TextTable::Info, info::STAT_DAMAGE, "info::STAT_DAMAGE"},
    {TextTable::Info, info::STAT_CRIT_CHANCE, "info::STAT_CRIT_CHANCE"},
    {TextTable::Info, info::STAT_CHEST_DROP, "info::STAT_CHEST_DROP"},
    {TextTable::Info, info::STAT_EXPERIENCE, "info::STAT_EXPERIENCE"},
    {TextTable::Info, info::STAT_UPGRADE_SUCCESS, "info::STAT_UPGRADE_SUCCESS"},
    {TextTable::Info, info::STAT_ATTACK_SPEED, "info::STAT_ATTACK_SPEED"},
    {TextTable::Info, info::STAT_CRIT_DAMAGE, "info::STAT_CRIT_DAMAGE"},
    {TextTable::Info, info::STAT_DOUBLE_SHOT, "info::STAT_DOUBLE_SHOT"},
    {TextTable::Info, info::STAT_PIERCE, "info::STAT_PIERCE"},
    {TextTable::Info, info::STAT_SPECIAL_OPTION, "info::STAT_SPECIAL_OPTION"},
    {TextTable::Info, info::STAT_BULLETS, "info::STAT_BULLETS"},
    {TextTable::Info, info::LEVEL_UP, "info::LEVEL_UP"},
    {TextTable::Info, info::NEED_TICKET, "info::NEED_TICKET"},
    {TextTable::Info, info::WEAPON_PICKUP_FULL, "info::WEAPON_PICKUP_FULL"},
    {TextTable::Info, info::BASE_BONUS, "info::BASE_BONUS"},
    {TextTable::Info, info::STAT_SKILL_COOLDOWN, "info::STAT_SKILL_COOLDOWN"},
    {TextTable::Info, info::STAT_SKILL_DURATION, "info::STAT_SKILL_DURATION"},
    {TextTable::Info, info::STAT_DIVISION_DAMAGE, "info::STAT_DIVISION_DAMAGE"},
    {TextTable::Language, lang::SAVE_FILE_WAS_EMPTY, "lang::SAVE_FILE_WAS_EMPTY"},
    {TextTable::Language, lang::SAVE_FROM_NEWER_VERSION, "lang::SAVE_FROM_NEWER_VERSION"},
    {TextTable::Info, info::QUEST_KILLS, "info::QUEST_KILLS"},
    {TextTable::Info, info::QUEST_CRAFTS, "info::QUEST_CRAFTS"},
    {TextTable::Info, info::QUEST_UPGRADES, "info::QUEST_UPGRADES"},
    {TextTable::Info, info::QUEST_SKIN_BOOK, "info::QUEST_SKIN_BOOK"},
    {TextTable::Info, info::QUEST_ZOMBIE_BOOK, "info::QUEST_ZOMBIE_BOOK"},
    {TextTable::Info, info::QUEST_WEAPON_BOOK, "info::QUEST_WEAPON_BOOK"},
    {TextTable::Info, info::QUEST_LURES, "info::QUEST_LURES"},
    {TextTable::Info, info::QUEST_VIDEOS, "info::QUEST_VIDEOS"},
    {TextTable::Info, info::SKILL_0, "info::SKILL_0"},
    {TextTable::Info, info::SKILL_1, "info::SKILL_1"},
    {TextTable::Info, info::SKILL_2, "info::SKILL_2"},
    {TextTable::Info, info::SKILL_3, "info::SKILL_3"},
    {TextTable::Info, info::BUFF_GOLD_NAME, "info::BUFF_GOLD_NAME"},
    {TextTable::Info, info::BUFF_GOLD_TEXT, "info::BUFF_GOLD_TEXT"},
    {TextTable::Info, info::BUFF_AUTO_SKILL_NAME, "info::BUFF_AUTO_SKILL_NAME"},
    {TextTable::Info, info::BUFF_AUTO_SKILL_TEXT, "info::BUFF_AUTO_SKILL_TEXT"},
    {TextTable::Info, info::BUFF_BONUS_NAME, "info::BUFF_BONUS_NAME"},
    {TextTable::Info, info::BUFF_BONUS_TEXT, "info::BUFF_BONUS_TEXT"},
    {TextTable::Info, info::BUFF_TWIN_FIRE_NAME, "info::BUFF_TWIN_FIRE_NAME"},
    {TextTable::Info, info::BUFF_TWIN_FIRE_TEXT, "info::BUFF_TWIN_FIRE_TEXT"},
    {TextTable::Info, info::BUFF_DEADEYE_NAME, "info::BUFF_DEADEYE_NAME"},
    {TextTable::Info, info::BUFF_DEADEYE_TEXT, "info::BUFF_DEADEYE_TEXT"},
    {TextTable::Info, info::BUFF_ENDLESS_AMMO_NAME, "info::BUFF_ENDLESS_AMMO_NAME"},
    {TextTable::Info, info::BUFF_ENDLESS_AMMO_TEXT, "info::BUFF_ENDLESS_AMMO_TEXT"},
    {TextTable::Info, info::ACCESSORY_1, "info::ACCESSORY_1"},
    {TextTable::Info, info::ACCESSORY_2, "info::ACCESSORY_2"},
    {TextTable::Info, info::ACCESSORY_3, "info::ACCESSORY_3"},
    {TextTable::Info, info::ACCESSORY_4, "info::ACCESSORY_4"},
    {TextTable::Info, info::ACCESSORY_5, "info::ACCESSORY_5"},
    {TextTable::Info, info::ACCESSORY_6, "info::ACCESSORY_6"},
    {TextTable::Info, info::ACCESSORY_7, "info::ACCESSORY_7"},
    {TextTable::Info, info::ACCESSORY_8, "info::ACCESSORY_8"},
    {TextTable::Info, info::ACCESSORY_9, "info::ACCESSORY_9"},
    {TextTable::Info, info::ACCESSORY_10, "info::ACCESSORY_10"},
    {TextTable::Info, info::ACCESSORY_11, "info::ACCESSORY_11"},
    {TextTable::Info, info::ACCESSORY_12, "info::ACCESSORY_12"},
    {TextTable::Info, info::ACCESSORY_13, "info::ACCESSORY_13"},
    {TextTable::Info, info::ACCESSORY_14, "info::ACCESSORY_14"},
    {TextTable::Info, info::JEWEL_50, "info::JEWEL_50"},
    {TextTable::Info, info::JEWEL_51, "info::JEWEL_51"},
    {TextTable::Info, info::JEWEL_52, "info::JEWEL_52"},
    {TextTable::Info, info::JEWEL_53, "info::JEWEL_53"},
    {TextTable::Info, info::JEWEL_54, "info::JEWEL_54"},
    {TextTable::Info, info::JEWEL_55, "info::JEWEL_55"},
    {TextTable::Info, info::JEWEL_56, "info::JEWEL_56"},
    {TextTable::Info, info::JEWEL_57, "info::JEWEL_57"},
    {TextTable::Info, info::JEWEL_58, "info::JEWEL_58"},
    {TextTable::Info, info::JEWEL_59, "info::JEWEL_59"},
    {TextTable::Info, info::JEWEL_60, "info::JEWEL_60"},
    {TextTable::Info, info::JEWEL_61, "info::JEWEL_61"},
    {TextTable::Info, info::JEWEL_62, "info::JEWEL_62"},
    {TextTable::Info, info::JEWEL_63, "info::JEWEL_63"},
    {TextTable::Info, info::SOULSTONE_70, "info::SOULSTONE_70"},
    {TextTable::Info, info::SOULSTONE_71, "info::SOULSTONE_71"},
    {TextTable::Info, info::SOULSTONE_72, "info::SOULSTONE_72"},
    {TextTable::Info, info::SOULSTONE_73, "info::SOULSTONE_73"},
    {TextTable::Info, info::SOULSTONE_74, "info::SOULSTONE_74"},
    {TextTable::Info, info::SOULSTONE_75, "info::SOULSTONE_75"},
    {TextTable::Info, info::SOULSTONE_76, "info::SOULSTONE_76"},
    {TextTable::Info, info::SOULSTONE_77, "info::SOULSTONE_77"},
    {TextTable::Info, info::SOULSTONE_78, "info::SOULSTONE_78"},
    {TextTable::Info, info::SOULSTONE_79, "info::SOULSTONE_79"},
    {TextTable::Info, info::SOULSTONE_80, "info::SOULSTONE_80"},
    {TextTable::Info, info::SOULSTONE_81, "info::SOULSTONE_81"},
    {TextTable::Info, info::SOULSTONE_82, "info::SOULSTONE_82"},
}};

}  // namespace text_ids
