#pragma once
// The one lookup of a text for a screen: the row of the language or the
// information table in the player's language, or the empty text when the
// tables are not loaded (quietly) or lack the id (with one logged error).
// Screens use these rather than DataTableManager's lookups, which throw.

#include <string>

std::string lang_text(int id);
std::string info_text(int id);
