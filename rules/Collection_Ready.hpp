#pragma once

// The collections' rows ready to be taken (not taken yet, their condition
// met), counted by star in one pass over each collection's rows, for the
// red dots that ask every star at once. Check_Red_On_*CL_Numb(star) gives
// one entry.

#include <array>

class DataBaseScript;

namespace rules {

constexpr int kReadyStars = 21;  // stars 0..20; a row of another star is not counted
using ReadyByStar = std::array<int, kReadyStars>;

ReadyByStar Ready_MonCL_By_Star(const DataBaseScript& db);
ReadyByStar Ready_MatCL_By_Star(const DataBaseScript& db);
ReadyByStar Ready_WpCL_By_Star(const DataBaseScript& db);
ReadyByStar Ready_SkinPCL_By_Star(const DataBaseScript& db);

}  // namespace rules
