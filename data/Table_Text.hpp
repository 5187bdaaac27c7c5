#pragma once
// The one lookup of a text for a screen: the row of the language or the
// information table in the player's language, or the empty text when the
// tables are not loaded (quietly) or lack the id (with one logged error), so
// that a missing text never stops a screen or a message handler. The rule
// book's lang/info and names go through it too; only DataTableManager's own
// lookups throw.

#include <string>

class DataTableManager;

std::string lang_text(int id);
std::string info_text(int id);
// The same over given tables (the rule book's own).
std::string lang_text(const DataTableManager& tables, int id);
std::string info_text(const DataTableManager& tables, int id);
