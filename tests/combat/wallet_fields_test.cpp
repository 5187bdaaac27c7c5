// The wallet's working copy owns some of the record's fields while the lobby
// is open: the save road stores the copy over them, so a screen writing one
// of them into the record directly would lose that write at the next save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/GSM_Wallet.hpp"
#include "data/GameData.hpp"

namespace {

template <class T>
struct is_std_array : std::false_type {};
template <class T, std::size_t N>
struct is_std_array<std::array<T, N>> : std::true_type {};

// Every number of the record (plain or in a fixed array) set to `v`.
void mark_numbers(GameData& r, int v) {
    GameData::visit_fields(r, [v](const char*, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<T>) {
            field = static_cast<T>(v);
        } else if constexpr (is_std_array<T>::value) {
            if constexpr (std::is_arithmetic_v<typename T::value_type>)
                field.fill(static_cast<typename T::value_type>(v));
        }
    });
}

std::vector<std::pair<std::string, std::string>> numbers_of(const GameData& r) {
    std::vector<std::pair<std::string, std::string>> out;
    GameData::visit_fields(r, [&out](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        std::ostringstream text;
        if constexpr (std::is_arithmetic_v<T>) {
            text << field;
        } else if constexpr (is_std_array<T>::value) {
            if constexpr (std::is_arithmetic_v<typename T::value_type>)
                for (const auto& e : field) text << e << ',';
        }
        out.emplace_back(name, text.str());
    });
    return out;
}

// The record's fields the copy owns, by what its load and store carry.
std::set<std::string> owned_fields() {
    GameData marked;
    mark_numbers(marked, 7);
    GameData stored;
    mark_numbers(stored, 0);  // 7 and 0 tell apart flags too
    GSM_Wallet::of(marked).store(stored);
    const auto from = numbers_of(marked);
    const auto to = numbers_of(stored);
    std::set<std::string> owned;
    for (std::size_t i = 0; i < from.size(); ++i)
        if (!from[i].second.empty() && from[i].second == to[i].second) owned.insert(from[i].first);
    return owned;
}

TEST(WalletFields, TheCopyOwnsTheWalletAndProgressionFieldsAndCarriesThemBothWays) {
    const std::set<std::string> expected = {"Gold_New",
                                            "gem",
                                            "HVIRUS",
                                            "Infor_KillMonster",
                                            "Infor_Used_Gold",
                                            "Infor_Used_Gem",
                                            "OccupationTicket",
                                            "RaidTicket",
                                            "DefenseTicket",
                                            "EventTicket",
                                            "playerLevel",
                                            "playerExp",
                                            "sp",
                                            "Selected_Map_Number",
                                            "Power",
                                            "Item_Material"};
    EXPECT_EQ(owned_fields(), expected);
    GameData r;
    mark_numbers(r, 5);
    GameData back;
    GSM_Wallet::of(r).store(back);
    EXPECT_EQ(GSM_Wallet::of(back), GSM_Wallet::of(r));
}

// No code that runs while the lobby is open assigns one of those fields of
// the record: it goes through the controller's operations. The battle's
// result keeper writes them while no lobby is open, and the wallet's own
// files are the copy's load and store.
TEST(WalletFields, NoScreenWritesAFieldOfTheCopyIntoTheRecord) {
    const std::set<std::string> owned = owned_fields();
    ASSERT_FALSE(owned.empty());
    std::string names;
    for (const std::string& n : owned) names += (names.empty() ? "" : "|") + n;
    // A record reached as gd, record, rec, gameData or record() on the left of an assignment.
    const std::regex write(R"((\+\+|--)\s*(gd|rec|record|gameData|record\(\))\s*(->|\.)\s*()" + names +
                           R"()\b|\b(gd|rec|record|gameData|record\(\))\s*(->|\.)\s*()" + names +
                           R"()\b\s*(\[[^\]]*\])?\s*([-+*/]?=[^=]|\+\+|--))");
    // The regex only on lines that name a field at all (it is slow).
    const auto mentions = [&owned](const std::string& line) {
        for (const std::string& n : owned)
            if (line.find(n) != std::string::npos) return true;
        return false;
    };
    const std::filesystem::path root = IDLE_SOURCE_DIR;
    const std::set<std::string> allowed = {"combat/GSM_Wallet.cpp", "combat/GameScript_GSM_save.cpp",
                                           "modes/GameScript_Hunting.cpp"};
    std::vector<std::string> found;
    for (const char* folder : {"combat", "lobby", "modes", "progression", "shop"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            const std::string rel = std::filesystem::relative(entry.path(), root).generic_string();
            if (allowed.count(rel) != 0) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                if (mentions(line) && std::regex_search(line, write))
                    found.push_back(rel + ":" + std::to_string(n) + ": " + line);
        }
    }
    std::string report;
    for (const std::string& f : found) report += f + "\n";
    EXPECT_TRUE(found.empty()) << report;
}

}  // namespace
