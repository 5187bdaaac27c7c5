/*
 * Holds the player's fields together with the one list that names them for storage. The JSON
 * writers and the reader all go through visit_fields, so a new field must be added both as a
 * member and to that list; as a member alone it would be compared by operator== but never saved or
 * loaded. Reading fills a freshly constructed record, so a field's initializer here is also the
 * value it gets when a save lacks it. Loading limits numbers to their type, not to a game rule,
 * which leaves index checks to the code that uses them.
 */
#pragma once
// The save record: the whole persistent state of a player. One plain
// record, created by the constructor (every array at its fixed length, all
// zero/false, strings unset, Skin_Equiped 1), changed in place by every
// subsystem and written back whole as JSON (data/GameDataJson.hpp).
//
// Arrays are std::array so that no step can resize them; an index that comes
// from data, preferences or a save must be checked (use at() or the
// in_range() helper below) before it is used.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The arrays lie inside the object, so a copy is a full, independent snapshot and costs
// accordingly: KILL_MONSTER alone is 500 * 8 = 4000 bytes. Pass the record by reference unless a
// snapshot is wanted.
struct GameData {
    // Player
    std::optional<std::string> UserName;
    // Unset is written as null and reads back as unset, so it stays distinct from an empty name. A
    // stored value that is neither text nor null is refused and the default stays.
    std::optional<std::string> playerName;
    // Whole-number fields of 32 bits are limited on reading: a stored 3000000000 becomes
    // 2147483647, and 20.5 becomes 21.
    int32_t playerLevel{};
    int32_t playerExp{};
    int32_t sp{};
    double HVIRUS{};

    // Abilities, skills, lures, bases
    std::array<int32_t, 100> Ability_Lv{};
    // Only 4 entries against the 100 of Skill_Lv, so an index that is valid there can be outside
    // this array.
    std::array<bool, 4> Skill_Unlock{};
    std::array<int32_t, 100> Skill_Lv{};
    // When a stored array is shorter than the field, the remaining entries keep their defaults;
    // when it is longer, the extra entries are dropped. Lengthening an array therefore keeps older
    // saves readable, while shortening it loses their tail at the next save.
    std::array<bool, 100> Zombie_Attract_Bool{};
    std::array<int32_t, 100> Zombie_Attract_Lv{};
    // Reading checks only that the number fits an int32: a stored 150 arrives as 150, past the 100
    // entries of Zombie_Attract_Bool. Check it with in_range before using it as an index.
    int32_t Selected_Zombie_Attract{};
    int32_t Selected_Map_Number{};
    std::array<bool, 50> Map_Unlock{};
    std::array<int32_t, 50> Map_Lv{};

    // Materials, weapons unlocked, skins
    std::array<int32_t, 100> Item_Material{};
    std::array<bool, 200> Unlock_Weapon{};
    std::array<int32_t, 200> BluePrint_Weapon{};
    std::array<bool, 200> Skin_Bool{};
    std::array<int32_t, 200> Skin_Have{};
    // The one number whose default is not zero, so a save without this member reads as 1.
    int32_t Skin_Equiped = 1;

    // Mercenaries and robot towers
    std::array<bool, 3> Friend_Unlock{};
    std::array<int32_t, 3> Friend_Equiped{};
    std::array<int32_t, 3> Friend_Lv{};
    std::array<bool, 3> Friend_Active{};
    std::array<bool, 10> Robot_Unlock{};
    std::array<bool, 10> Robot_Active{};
    std::array<int32_t, 10> Robot_Lv{};

    // Weapon inventory (parallel arrays by slot) and equipped weapons
    std::array<int32_t, 200> Weapon_Inven{};
    // One slot is the same index in all four Weapon_Inven arrays. Moving, swapping or clearing a
    // slot must touch all four, or its plus, sp and lock values end up with another weapon.
    std::array<int32_t, 200> Weapon_Inven_Plus{};
    std::array<int32_t, 200> Weapon_Inven_Sp{};
    std::array<bool, 200> Weapon_Inven_Locked{};
    // The four Weapon_Equiped arrays share an index in the same way, with valid indexes 0 to 2. A
    // new game sets the first two arrays; sp and lock stay at 0 and false.
    std::array<int32_t, 3> Weapon_Equiped{};
    std::array<int32_t, 3> Weapon_Equiped_Plus{};
    std::array<int32_t, 3> Weapon_Equiped_Sp{};
    std::array<bool, 3> Weapon_Equiped_Locked{};
    std::array<int32_t, 3> Weapon_Friend_Equiped{};
    std::array<int32_t, 3> Weapon_Friend_Equiped_Plus{};
    std::array<int32_t, 3> Weapon_Friend_Equiped_Sp{};
    std::array<bool, 3> Weapon_Friend_Equiped_Locked{};

    // Drones, accessories, books
    std::array<bool, 100> Artipact_Unlock{};
    std::array<int32_t, 100> Artipact_Lv{};
    std::array<bool, 100> Accessories_Unlock{};
    std::array<int32_t, 100> Accessories_Lv{};
    std::array<bool, 200> Weapon_Book{};
    std::array<bool, 200> Zombie_Book{};
    std::array<bool, 200> Skin_Book{};
    // Kept separately from Weapon_Book. A new game sets entry 1 in both, so the starting weapon is
    // already marked here too.
    std::array<bool, 200> Weapon_Book_Reward{};
    std::array<bool, 200> Zombie_Book_Reward{};
    std::array<bool, 200> Skin_Book_Reward{};

    // Statistics and quest counters
    double Infor_KillMonster{};
    // As a double this total can pass the int32 limit and still count single units up to 2^53. A
    // NaN or infinity is saved as 0, so one bad addition would wipe the total at the next load.
    double Infor_Used_Gold{};
    double Infor_Used_Gem{};
    int32_t Infor_Dev_Weapon{};
    int32_t Infor_Upgrade_Weapon{};
    int32_t Infor_Skin_Book{};
    int32_t Infor_Zombie_Book{};
    int32_t Infor_Gun_Book{};
    int32_t Infor_ZombieAttract_LV10{};
    int32_t Infor_ClearNumber{};
    int32_t Infor_ViewVideo{};

    // Currencies (gold and Added_Gold are the older stores merged at start)
    int32_t gold{};
    // Adding past 2147483647 is signed overflow, which is undefined in C++, so a large gain has to
    // be limited before it is added, for example in int64_t. The limit applied on reading does not
    // protect sums made during play.
    int32_t gem{};
    int32_t alien{};
    int32_t honor{};
    int32_t bone{};
    int32_t sliver{};
    int32_t food{};
    int32_t cd{};
    int32_t virus_pupple{};
    int32_t virus_blue{};

    // Tickets and their regeneration countdowns (seconds)
    int32_t Skin_Ticket{};
    int32_t OccupationTicket{};
    // Near 86400 seconds a float moves in steps of 1/128, so subtracting less than 1/256 in one go
    // leaves the value unchanged. The steps get finer as the countdown falls.
    float OccupationTime{};
    int32_t DefenseTicket{};
    float DefenseTime{};
    int32_t EventTicket{};
    float EventTime{};
    int32_t RaidTicket{};
    float RaidTime{};

    // Battle progress, buffs, shop counters
    std::array<int32_t, 5> Maxstageclear{};
    int32_t Score_BaseDefense{};
    std::array<float, 20> LastTime_Buff{};
    std::array<float, 10> LastTime_Etc{};
    std::array<int32_t, 20> INAPP{};
    std::array<int32_t, 100> QuestLv{};
    std::array<bool, 100> Tutorial_unLock{};
    int32_t Tutorial_Number{};
    // Has to stay in the record for as long as saves may hold an amount here: without the field,
    // reading would treat the name as unknown and the next save would drop the amount.
    double Added_Gold{};
    int32_t INAPP_BUY{};
    int32_t MERGE_NUM{};
    int32_t DAY7_GET_NUM{};

    // Daily counters, check-in, cloud
    std::array<int32_t, 20> Now_Ticket{};
    std::array<float, 20> Ticket_Time{};
    std::array<int32_t, 20> Now_Use_Ticket_Daily{};
    int32_t Now_Day{};
    std::array<bool, 7> Get_Reward_7_Day{};
    // Written and read as a whole number without passing through a double, so all 64 bits survive
    // a save and load.
    int64_t Saved_7_Day_Time_long{};
    float Delay_Stream_Cloud{};
    int32_t Cloud_Load_Today{};

    // Random pool, sword souls, collections
    std::array<float, 100> Random_Numb{};
    // Nothing in the record ties this to the 100 entries of Random_Numb, and a save can hold any
    // int32 here.
    int32_t Random_Numb_Num{};
    int32_t Equiped_17_Swordsoul{};
    std::array<bool, 200> Eq_17_Swordsoul_Bool{};
    std::array<int32_t, 200> Eq_17_Swordsoul_Plus{};
    std::array<bool, 200> Eq_17_Swordsoul_Book{};
    std::array<int32_t, 200> Eq_17_Swordsoul_Have{};
    std::array<double, 500> KILL_MONSTER{};
    // 50 entries against the 500 of KILL_MONSTER, so the two cannot be walked with one index.
    std::array<double, 50> KILL_MONSTER_TYPE{};
    std::array<bool, 500> MONSTER_COLLECTION{};
    std::array<int32_t, 500> MONSTER_COLLECTION_LV{};
    std::array<bool, 200> BOW_COLLECTION{};
    std::array<bool, 200> EQ_COLLECTION{};
    std::array<bool, 500> MATERIAL_COLLECTION{};
    std::array<int32_t, 500> MATERIAL_COLLECTION_LV{};

    // Equipment of kind 18, daily shop, misc
    int32_t Equiped_13_Tb{};
    // The Eq_13_Tb arrays have 100 entries and the Eq_17_Swordsoul ones 200: index 150 fits the
    // latter only.
    std::array<bool, 100> Eq_13_Tb_Bool{};
    std::array<int32_t, 100> Eq_13_Tb_Plus{};
    std::array<int32_t, 100> Eq_13_Tb_Lv{};
    std::array<bool, 100> Eq_13_Tb_Book{};
    std::array<int32_t, 100> Eq_13_Tb_Have{};
    int32_t TB_DRAW_LV{};
    int32_t TB_DRAW_EXP{};
    std::array<bool, 100> Oneday_Shop_Buyed{};
    int32_t Today_Day{};
    int32_t Today_Month{};
    int64_t Saved_Time_Offline{};
    int32_t Infor_Cloud_Load_Total_Numb{};
    int32_t VIP_IAP{};
    int32_t Infor_Draw{};
    int32_t Infor_Craft{};
    // Bools are read strictly: a stored 1 is not taken as true, and the field keeps its default.
    bool Logined_Once{};

    // Guide quests, adventurer ranks, skins, packs
    std::array<bool, 100> Fast_Quest{};
    int32_t Fast_Quest_Now_index{};
    std::array<int32_t, 100> Fast_Quest_Now_Value{};
    std::array<bool, 100> Bool_Advanturer{};
    int32_t Now_Advanturer{};
    std::array<int32_t, 200> Skin_Lv{};
    bool First_Draw_Skin_Rare{};
    std::array<bool, 20> GOALPACK_1_END{};
    std::array<bool, 20> GOALPACK_2_END{};
    std::array<bool, 20> GOALPACK_3_END{};
    std::array<bool, 20> GOALPACK_4_END{};
    std::array<bool, 20> GOALPACK_5_END{};

    // Break and skin collections, power, passes, quests
    std::array<double, 200> Wp_Break_Soul{};
    std::array<bool, 200> WP_Break_COLLECTION{};
    std::array<int32_t, 200> WP_Break_COLLECTION_LV{};
    std::array<bool, 200> Skin_Break_COLLECTION{};
    std::array<int32_t, 200> Skin_Break_COLLECTION_LV{};
    double Power{};
    // Of the five GOALPACK arrays above, only 3, 4 and 5 have a FREE counterpart.
    std::array<bool, 20> GOALPACK_3_FREE_END{};
    std::array<bool, 20> GOALPACK_4_FREE_END{};
    std::array<bool, 20> GOALPACK_5_FREE_END{};
    std::array<bool, 200> Quest_Gift{};
    std::array<bool, 500> Quest_LV_Quest_End_Level{};
    float Delay_Stream_7Day{};
    bool First_D7{};
    std::array<int32_t, 100> Quest_Daily_Value{};
    std::array<bool, 100> Quest_Daily_End{};
    std::array<int32_t, 20> TICKET_DAILY_BUYED{};

    // Proficiency, events, play time, gold
    std::array<int32_t, 200> Pro_Level_Wp{};
    // A float stops counting single units at 16777216, where adding 1 gives the same number back.
    std::array<float, 200> Pro_Exp_Wp{};
    std::array<int32_t, 200> Pro_Level_Skin{};
    std::array<float, 200> Pro_Exp_Skin{};
    std::array<int32_t, 200> Pro_Level_Zombie{};
    std::array<float, 200> Pro_Exp_Zombie{};
    std::array<int32_t, 50> Clear_Event{};
    double Infor_Total_Playtime{};
    double Gold_New{};

    // Writes the values a new game starts with (the constructor defaults stay
    // everywhere else). playerName is filled by the save keeper afterwards.
    void apply_new_game_values();

    // Generated member by member, so it covers a new field without any change here. Floating-point
    // values are compared exactly, and a record holding a NaN is unequal even to itself; after a
    // save and load that NaN has become 0.
    friend bool operator==(const GameData&, const GameData&) = default;

    // Calls f(name, member) for every field in declaration order; the names
    // are the JSON member names.
    template <class R, class F>
    static void visit_fields(R& r, F&& f) {
        // R is const GameData when a record is written and GameData when it is read, so one list
        // serves both directions. A functor passed as an lvalue keeps its state between the calls,
        // which TextWriter needs to place the commas.
        f("UserName", r.UserName);
        // The text is what saves are keyed by, odd spellings included. Changing it makes the value
        // in older saves count as missing under the new name and unknown under the old, and the
        // field falls back to its default.
        f("playerName", r.playerName);
        f("playerLevel", r.playerLevel);
        f("playerExp", r.playerExp);
        f("sp", r.sp);
        f("HVIRUS", r.HVIRUS);
        f("Ability_Lv", r.Ability_Lv);
        f("Skill_Unlock", r.Skill_Unlock);
        f("Skill_Lv", r.Skill_Lv);
        f("Zombie_Attract_Bool", r.Zombie_Attract_Bool);
        f("Zombie_Attract_Lv", r.Zombie_Attract_Lv);
        f("Selected_Zombie_Attract", r.Selected_Zombie_Attract);
        f("Selected_Map_Number", r.Selected_Map_Number);
        f("Map_Unlock", r.Map_Unlock);
        f("Map_Lv", r.Map_Lv);
        f("Item_Material", r.Item_Material);
        f("Unlock_Weapon", r.Unlock_Weapon);
        f("BluePrint_Weapon", r.BluePrint_Weapon);
        f("Skin_Bool", r.Skin_Bool);
        f("Skin_Have", r.Skin_Have);
        f("Skin_Equiped", r.Skin_Equiped);
        f("Friend_Unlock", r.Friend_Unlock);
        f("Friend_Equiped", r.Friend_Equiped);
        f("Friend_Lv", r.Friend_Lv);
        f("Friend_Active", r.Friend_Active);
        f("Robot_Unlock", r.Robot_Unlock);
        f("Robot_Active", r.Robot_Active);
        f("Robot_Lv", r.Robot_Lv);
        f("Weapon_Inven", r.Weapon_Inven);
        f("Weapon_Inven_Plus", r.Weapon_Inven_Plus);
        f("Weapon_Inven_Sp", r.Weapon_Inven_Sp);
        f("Weapon_Inven_Locked", r.Weapon_Inven_Locked);
        f("Weapon_Equiped", r.Weapon_Equiped);
        f("Weapon_Equiped_Plus", r.Weapon_Equiped_Plus);
        f("Weapon_Equiped_Sp", r.Weapon_Equiped_Sp);
        f("Weapon_Equiped_Locked", r.Weapon_Equiped_Locked);
        f("Weapon_Friend_Equiped", r.Weapon_Friend_Equiped);
        f("Weapon_Friend_Equiped_Plus", r.Weapon_Friend_Equiped_Plus);
        f("Weapon_Friend_Equiped_Sp", r.Weapon_Friend_Equiped_Sp);
        f("Weapon_Friend_Equiped_Locked", r.Weapon_Friend_Equiped_Locked);
        f("Artipact_Unlock", r.Artipact_Unlock);
        f("Artipact_Lv", r.Artipact_Lv);
        f("Accessories_Unlock", r.Accessories_Unlock);
        f("Accessories_Lv", r.Accessories_Lv);
        f("Weapon_Book", r.Weapon_Book);
        f("Zombie_Book", r.Zombie_Book);
        f("Skin_Book", r.Skin_Book);
        f("Weapon_Book_Reward", r.Weapon_Book_Reward);
        f("Zombie_Book_Reward", r.Zombie_Book_Reward);
        f("Skin_Book_Reward", r.Skin_Book_Reward);
        f("Infor_KillMonster", r.Infor_KillMonster);
        f("Infor_Used_Gold", r.Infor_Used_Gold);
        f("Infor_Used_Gem", r.Infor_Used_Gem);
        f("Infor_Dev_Weapon", r.Infor_Dev_Weapon);
        f("Infor_Upgrade_Weapon", r.Infor_Upgrade_Weapon);
        f("Infor_Skin_Book", r.Infor_Skin_Book);
        f("Infor_Zombie_Book", r.Infor_Zombie_Book);
        f("Infor_Gun_Book", r.Infor_Gun_Book);
        f("Infor_ZombieAttract_LV10", r.Infor_ZombieAttract_LV10);
        f("Infor_ClearNumber", r.Infor_ClearNumber);
        f("Infor_ViewVideo", r.Infor_ViewVideo);
        f("gold", r.gold);
        f("gem", r.gem);
        f("alien", r.alien);
        f("honor", r.honor);
        f("bone", r.bone);
        f("sliver", r.sliver);
        f("food", r.food);
        f("cd", r.cd);
        f("virus_pupple", r.virus_pupple);
        f("virus_blue", r.virus_blue);
        f("Skin_Ticket", r.Skin_Ticket);
        f("OccupationTicket", r.OccupationTicket);
        f("OccupationTime", r.OccupationTime);
        f("DefenseTicket", r.DefenseTicket);
        f("DefenseTime", r.DefenseTime);
        f("EventTicket", r.EventTicket);
        f("EventTime", r.EventTime);
        f("RaidTicket", r.RaidTicket);
        f("RaidTime", r.RaidTime);
        f("Maxstageclear", r.Maxstageclear);
        f("Score_BaseDefense", r.Score_BaseDefense);
        f("LastTime_Buff", r.LastTime_Buff);
        f("LastTime_Etc", r.LastTime_Etc);
        f("INAPP", r.INAPP);
        f("QuestLv", r.QuestLv);
        f("Tutorial_unLock", r.Tutorial_unLock);
        f("Tutorial_Number", r.Tutorial_Number);
        f("Added_Gold", r.Added_Gold);
        f("INAPP_BUY", r.INAPP_BUY);
        f("MERGE_NUM", r.MERGE_NUM);
        f("DAY7_GET_NUM", r.DAY7_GET_NUM);
        f("Now_Ticket", r.Now_Ticket);
        f("Ticket_Time", r.Ticket_Time);
        f("Now_Use_Ticket_Daily", r.Now_Use_Ticket_Daily);
        f("Now_Day", r.Now_Day);
        f("Get_Reward_7_Day", r.Get_Reward_7_Day);
        f("Saved_7_Day_Time_long", r.Saved_7_Day_Time_long);
        f("Delay_Stream_Cloud", r.Delay_Stream_Cloud);
        f("Cloud_Load_Today", r.Cloud_Load_Today);
        f("Random_Numb", r.Random_Numb);
        f("Random_Numb_Num", r.Random_Numb_Num);
        f("Equiped_17_Swordsoul", r.Equiped_17_Swordsoul);
        f("Eq_17_Swordsoul_Bool", r.Eq_17_Swordsoul_Bool);
        f("Eq_17_Swordsoul_Plus", r.Eq_17_Swordsoul_Plus);
        f("Eq_17_Swordsoul_Book", r.Eq_17_Swordsoul_Book);
        f("Eq_17_Swordsoul_Have", r.Eq_17_Swordsoul_Have);
        f("KILL_MONSTER", r.KILL_MONSTER);
        f("KILL_MONSTER_TYPE", r.KILL_MONSTER_TYPE);
        f("MONSTER_COLLECTION", r.MONSTER_COLLECTION);
        f("MONSTER_COLLECTION_LV", r.MONSTER_COLLECTION_LV);
        f("BOW_COLLECTION", r.BOW_COLLECTION);
        f("EQ_COLLECTION", r.EQ_COLLECTION);
        f("MATERIAL_COLLECTION", r.MATERIAL_COLLECTION);
        f("MATERIAL_COLLECTION_LV", r.MATERIAL_COLLECTION_LV);
        f("Equiped_13_Tb", r.Equiped_13_Tb);
        f("Eq_13_Tb_Bool", r.Eq_13_Tb_Bool);
        f("Eq_13_Tb_Plus", r.Eq_13_Tb_Plus);
        f("Eq_13_Tb_Lv", r.Eq_13_Tb_Lv);
        f("Eq_13_Tb_Book", r.Eq_13_Tb_Book);
        f("Eq_13_Tb_Have", r.Eq_13_Tb_Have);
        f("TB_DRAW_LV", r.TB_DRAW_LV);
        f("TB_DRAW_EXP", r.TB_DRAW_EXP);
        f("Oneday_Shop_Buyed", r.Oneday_Shop_Buyed);
        f("Today_Day", r.Today_Day);
        f("Today_Month", r.Today_Month);
        f("Saved_Time_Offline", r.Saved_Time_Offline);
        f("Infor_Cloud_Load_Total_Numb", r.Infor_Cloud_Load_Total_Numb);
        f("VIP_IAP", r.VIP_IAP);
        f("Infor_Draw", r.Infor_Draw);
        f("Infor_Craft", r.Infor_Craft);
        f("Logined_Once", r.Logined_Once);
        f("Fast_Quest", r.Fast_Quest);
        f("Fast_Quest_Now_index", r.Fast_Quest_Now_index);
        f("Fast_Quest_Now_Value", r.Fast_Quest_Now_Value);
        f("Bool_Advanturer", r.Bool_Advanturer);
        f("Now_Advanturer", r.Now_Advanturer);
        f("Skin_Lv", r.Skin_Lv);
        f("First_Draw_Skin_Rare", r.First_Draw_Skin_Rare);
        f("GOALPACK_1_END", r.GOALPACK_1_END);
        f("GOALPACK_2_END", r.GOALPACK_2_END);
        f("GOALPACK_3_END", r.GOALPACK_3_END);
        f("GOALPACK_4_END", r.GOALPACK_4_END);
        f("GOALPACK_5_END", r.GOALPACK_5_END);
        f("Wp_Break_Soul", r.Wp_Break_Soul);
        f("WP_Break_COLLECTION", r.WP_Break_COLLECTION);
        f("WP_Break_COLLECTION_LV", r.WP_Break_COLLECTION_LV);
        f("Skin_Break_COLLECTION", r.Skin_Break_COLLECTION);
        f("Skin_Break_COLLECTION_LV", r.Skin_Break_COLLECTION_LV);
        f("Power", r.Power);
        f("GOALPACK_3_FREE_END", r.GOALPACK_3_FREE_END);
        f("GOALPACK_4_FREE_END", r.GOALPACK_4_FREE_END);
        f("GOALPACK_5_FREE_END", r.GOALPACK_5_FREE_END);
        f("Quest_Gift", r.Quest_Gift);
        f("Quest_LV_Quest_End_Level", r.Quest_LV_Quest_End_Level);
        f("Delay_Stream_7Day", r.Delay_Stream_7Day);
        f("First_D7", r.First_D7);
        f("Quest_Daily_Value", r.Quest_Daily_Value);
        f("Quest_Daily_End", r.Quest_Daily_End);
        f("TICKET_DAILY_BUYED", r.TICKET_DAILY_BUYED);
        f("Pro_Level_Wp", r.Pro_Level_Wp);
        f("Pro_Exp_Wp", r.Pro_Exp_Wp);
        f("Pro_Level_Skin", r.Pro_Level_Skin);
        f("Pro_Exp_Skin", r.Pro_Exp_Skin);
        f("Pro_Level_Zombie", r.Pro_Level_Zombie);
        f("Pro_Exp_Zombie", r.Pro_Exp_Zombie);
        f("Clear_Event", r.Clear_Event);
        f("Infor_Total_Playtime", r.Infor_Total_Playtime);
        // Each name must appear once: a second call with the same name would make the text writer
        // emit a duplicate member.
        f("Gold_New", r.Gold_New);
    }

    // Equals the number of f calls above and is kept by hand, so it changes with every field added
    // or removed.
    static constexpr std::size_t kFieldCount = 169;
};

// True when i is a valid index into the array a.
template <class T, std::size_t N>
constexpr bool in_range(const std::array<T, N>&, long long i) {
    // The array serves only for its length, so pass the very one about to be indexed. Both sides
    // are compared as signed, which keeps -1 negative instead of turning it into a huge unsigned
    // number: for Map_Unlock 0 and 49 pass, -1 and 50 fail.
    return i >= 0 && i < static_cast<long long>(N);
}
