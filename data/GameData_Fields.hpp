#pragma once
// Whole-record comparison by fields: the plain fields as runs of raw bytes
// (no padding between fields is read), the strings by value. Several times
// cheaper than operator==, which compares float arrays element by element;
// for what a save compares with the record each time.

struct GameData;

namespace gamedata {

// Every field equal, the plain ones bit for bit: a float equal in value but
// not in bits (0 and -0) reads as changed, never the other way round.
bool same_fields(const GameData& a, const GameData& b);

}  // namespace gamedata
