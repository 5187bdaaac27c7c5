#include "rules/Random_Manager.hpp"

#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"

eng::Instance<Random_Manager> Random_Manager::intance;

float Random_Manager::Get_Random_Number() {
    GameData& gd = book_.env().gd();
    // A position outside the pool (a damaged save) counts as a used-up pool.
    if (gd.Random_Numb[0] == 0.0f || !in_range(gd.Random_Numb, gd.Random_Numb_Num)) Reset_Random();
    const float v = gd.Random_Numb[static_cast<std::size_t>(gd.Random_Numb_Num)];
    gd.Random_Numb_Num += 1;
    Check_Reset();
    return v;
}

void Random_Manager::Check_Reset() {
    const GameData& gd = book_.env().gd();
    if (gd.Random_Numb[0] == 0.0f || gd.Random_Numb_Num >= 100 || gd.Random_Numb_Num < 0) Reset_Random();
}

void Random_Manager::Reset_Random() {
    GameData& gd = book_.env().gd();
    eng::Random& rnd = book_.env().rnd();
    for (float& v : gd.Random_Numb) v = rnd.range(0.0f, 100.0f);
    // Entry 0 is never 0 in a filled pool: 0 there marks "never filled".
    gd.Random_Numb[0] = rnd.range(0.01f, 100.0f);
    gd.Random_Numb_Num = 0;
    book_.env().save();
}
