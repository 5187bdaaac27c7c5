/*
 * Rolls star grades for skins, stones, blueprints and white papers, and turns some of them into
 * table indices. A skin draw has two steps: a weighted star roll, then random picks until a row of
 * that star turns up. Rolls use env_.rnd(), except rare skin stars and mixes of four stars or
 * more, which take their number from Random_Manager. The skin star rolls and the mix also raise
 * counters in GameData.
 */
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Random_Manager.hpp"

// ---- skin draws ----

float DataBaseScript::Plus_Persent_By_Vip(int vip) const {
    if (vip < 3) return 0.0f;
    if (vip < 10) return 0.15f;
    if (vip < 50) return 0.5f;
    if (vip < 100) return 1.0f;
    if (vip < 200) return 1.5f;
    return 2.0f;
}

int DataBaseScript::Get_Star_Draw_Skin_Normal() {
    GameData& gd = env_.gd();
    gd.Infor_Draw += 1;
    const float r = env_.rnd().range(0.0f, 100.0f);
    if (r <= 1.0f) return 3;
    if (r <= 11.0f) return 2;
    return 1;
}

float DataBaseScript::Get_Persent_Draw_Rare(int star) const {
    switch (star) {
        case 1: return 52.7f;
        case 2: return 40.0f;
        case 3: return 7.0f;
        case 4: return 0.3f + Plus_Persent_By_Vip(env_.gd().VIP_IAP);
        default: return 0.0f;
    }
}

int DataBaseScript::Get_Star_Draw_Skin_Rare() {
    GameData& gd = env_.gd();
    gd.Infor_Draw += 1;
    // These rates repeat the ones in Get_Persent_Draw_Rare, so change both together.
    const float p4 = 0.3f + Plus_Persent_By_Vip(gd.VIP_IAP);
    const float p3 = 7.0f;
    const float p2 = 40.0f;
    const float r = Random_Manager(*this).Get_Random_Number();
    // The limits are cumulative, and the VIP bonus comes out of the one-star remainder. At VIP 10
    // they are 0.8, 7.8 and 47.8, so a roll of 5 gives three stars.
    if (r < p4) return 4;
    if (r < p4 + p3) return 3;
    if (r < p4 + p3 + p2) return 2;
    return 1;
}

int DataBaseScript::Get_Skin_Draw_End(int type) {
    // Every skin row is looked up before the draw counts, takes a pool number
    // or spends the first-draw guarantee, so a missing row changes nothing.
    for (int s = 1; s <= MAX_SKIN_INDEX; ++s) skin_row(s);
    int star = 1;
    if (type == 1) {
        // The star is rolled even when the guarantee below replaces it, so the first draw still
        // counts in Infor_Draw.
        star = Get_Star_Draw_Skin_Rare();
        GameData& gd = env_.gd();
        if (!gd.First_Draw_Skin_Rare) {
            // The first rare draw of a save is always three or four stars.
            gd.First_Draw_Skin_Rare = true;
            star = env_.rnd().range(3, 5);
        }
    } else if (type == 0) {
        star = Get_Star_Draw_Skin_Normal();
    }
    int skin = 1;
    // Rejecting other stars gives the skins of one star equal odds. The cap ends the search when
    // no row has that star; the last pick is then returned whatever its star.
    for (int i = 0; i < 10000; ++i) {
        skin = env_.rnd().range(1, MAX_SKIN_INDEX + 1);
        if (skin_row(skin).S_STAR == star) return skin;
    }
    return skin;
}

int DataBaseScript::Get_Skin_Draw_End_by_rare(int star) {
    const GameData& gd = env_.gd();
    int skin = 1;
    int owned_rejects = 0;
    for (int i = 0; i < 10000; ++i) {
        skin = env_.rnd().range(1, MAX_SKIN_INDEX + 1);
        if (skin_row(skin).S_STAR != star) continue;
        // Up to five owned matches are passed over in favour of unowned skins; the sixth match is
        // returned even if owned.
        if (rule_at(gd.Skin_Bool, skin, "Skin_Bool") && owned_rejects < 5) {
            ++owned_rejects;
            continue;
        }
        return skin;
    }
    return skin;
}

float DataBaseScript::Get_Skin_Mix_Persent(int star) const {
    switch (star) {
        case 1: return 40.0f;
        case 2: return 30.0f;
        case 3: return 7.0f;
        case 4:
        case 5: return 3.0f;
        default: return 0.0f;
    }
}

int DataBaseScript::Get_Skin_Mix_Success(int star) {
    GameData& gd = env_.gd();
    gd.MERGE_NUM += 1;
    const float limit = Get_Skin_Mix_Persent(star);
    // A zero chance has to leave here, since a roll of 0 would pass the test at the end.
    if (!(limit > 0.0f)) return 0;
    const float roll = star >= 4 ? Random_Manager(*this).Get_Random_Number() : env_.rnd().range(0.0f, 100.0f);
    return roll <= limit ? 1 : 0;
}

// ---- stone draws ----

int DataBaseScript::Get_Star_Draw_Stone_Normal() {
    const int r = env_.rnd().range(0, 10000);
    // r runs from 0 to 9999, so three stars take 501 values (5.01%) and two stars 3000 (30%).
    if (r <= 500) return 3;
    if (r <= 3500) return 2;
    return 1;
}

int DataBaseScript::Get_Star_Draw_Stone_Rare() {
    const int r = env_.rnd().range(0, 10000);
    if (r <= 50) return 5;
    if (r <= 350) return 4;
    if (r <= 1850) return 3;
    if (r <= 5850) return 2;
    return 1;
}

std::vector<int> DataBaseScript::Get_Stone_Draw_End(int type) {
    // Stars 1 to 5 become indices 25 to 29; three stars give {27, 1}.
    if (type == 1) return {24 + Get_Star_Draw_Stone_Rare(), 1};
    if (type == 0) return {24 + Get_Star_Draw_Stone_Normal(), 1};
    return {25, 1};
}

// ---- blueprints and white papers ----

std::vector<int> DataBaseScript::Get_Star_Draw_Blueprint(int star) {
    // There are 101 possible values, so a limit of 70 succeeds in 71 of 101 cases, about 70.3%.
    const int r = env_.rnd().range(0, 101);
    bool up = false;
    switch (star) {
        case 1: up = r <= 70; break;
        case 2: up = r <= 30; break;
        case 3: up = r <= 15; break;
        case 4: up = r <= 6; break;
        default: break;
    }
    if (up) return {1, star + 1};
    return {0, star};
}

int DataBaseScript::Get_Star_Draw_W_Paper() {
    const int r = env_.rnd().range(0, 10000);
    if (r <= 200) return 5;
    if (r <= 1000) return 4;
    if (r <= 3000) return 3;
    if (r <= 6000) return 2;
    return 1;
}

int DataBaseScript::Get_Blueprint_Draw_End_by_rare(int star) {
    int w = 1;
    for (int i = 0; i < 10000; ++i) {
        w = env_.rnd().range(1, MAX_WEAPON_INDEX + 1);
        if (weapon_row(w).W_STAR == star) return w;
    }
    return w;
}
