// The list of preference keys: no two names share one stored text, and the
// numbered families give their stored texts only inside their range.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/PrefKeys.hpp"
#include "platform/device.hpp"

namespace {

// Every quoted text of the list's header outside comments: each constant,
// each member of a numbered family and the kept-save prefixes.
std::vector<std::string> texts_of_the_list() {
    std::ifstream in(std::filesystem::path(IDLE_SOURCE_DIR) / "data/PrefKeys.hpp");
    std::vector<std::string> out;
    std::string line;
    const std::regex quoted("\"([^\"\\\\]*)\"");
    while (std::getline(in, line)) {
        const std::string code = line.substr(0, line.find("//"));
        for (std::sregex_iterator it(code.begin(), code.end(), quoted), end; it != end; ++it)
            out.push_back((*it)[1].str());
    }
    return out;
}

TEST(PrefKeys, NoTwoKeysShareAStoredText) {
    std::vector<std::string> texts = texts_of_the_list();
    // The scan read the real list: a few constants from its start, middle and end.
    for (std::string_view key : {pref_keys::kGameData, pref_keys::kGdprCountyAgree, pref_keys::kLobbyFastQuestPopup})
        ASSERT_NE(std::find(texts.begin(), texts.end(), key), texts.end()) << key;
    ASSERT_GT(texts.size(), 50u);
    // The device's install id is kept one layer down, in the same store.
    texts.emplace_back(plat::kInstallIdKey);

    std::map<std::string, int> seen;
    for (const std::string& t : texts) {
        EXPECT_FALSE(t.empty());
        EXPECT_EQ(++seen[t], 1) << "\"" << t << "\" is named twice";
    }
    // A kept-aside save never lands on another entry.
    for (std::string_view prefix :
         {pref_keys::kUnreadableSavePrefix, pref_keys::kReplacedSavePrefix, pref_keys::kNewerSavePrefix}) {
        for (const std::string& t : texts) {
            if (t != prefix) {
                EXPECT_NE(t.rfind(prefix, 0), 0u) << t << " starts with " << prefix;
            }
        }
    }
}

TEST(PrefKeys, NumberedFamiliesGiveTheirStoredTextsInRangeOnly) {
    struct Case {
        std::optional<std::string_view> (*key)(int);
        int index;
        std::optional<std::string_view> want;
    };
    const Case cases[] = {
        {pref_keys::skill_ct, 0, "SKILL_CT_1"},       {pref_keys::skill_ct, 3, "SKILL_CT_4"},
        {pref_keys::skill_ct, -1, std::nullopt},      {pref_keys::skill_ct, 4, std::nullopt},
        {pref_keys::skill_ct, INT_MIN, std::nullopt}, {pref_keys::skill_ct, INT_MAX, std::nullopt},
        {pref_keys::debug_line, 0, "RM_01"},          {pref_keys::debug_line, 9, "RM_10"},
        {pref_keys::debug_line, -1, std::nullopt},    {pref_keys::debug_line, 10, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key(c.index), c.want) << c.index;
}

}  // namespace
