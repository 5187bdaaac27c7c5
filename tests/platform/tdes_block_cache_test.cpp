#include "platform/tdes_block_cache.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto.hpp"

namespace {

const std::string kKey2 = "0123456789abcdef";
const std::string kKey2b = "fedcba9876543210";
const std::string kKey3 = "0123456789abcdef01234567";

// Texts a long-lived cache meets one after another, each under its key:
// edits in place, shifts, every padding length, NUL blocks and key changes
// (a remembered block from another key would give a wrong cipher).
TEST(TdesBlockCache, EverySequenceEqualsThePlainCipher) {
    std::string record = "{\"gold\":1234,\"flags\":[";
    for (int i = 0; i < 200; ++i) record += i ? ",false" : "false";
    record += "],\"name\":\"hero\"}";
    std::string edited = record;
    edited[9] = '9';                                                    // a digit changes in place
    const std::string shifted = "{\"gold\":12345" + record.substr(12);  // everything after moves a byte
    const std::vector<std::pair<std::string, std::string>> steps = {
        {kKey2, ""},         {kKey2, "1"},         {kKey2, "1234567"},
        {kKey2, "12345678"}, {kKey2, "123456789"}, {kKey2, std::string(40, '\0')},
        {kKey2, record},     {kKey2, record},      {kKey2, edited},
        {kKey2, shifted},    {kKey2b, record},  // same text, other key
        {kKey3, record},                        // three-key
        {kKey2, record},                        // back to the first key
    };
    plat::TdesBlockCache cache;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& [key, plain] = steps[i];
        EXPECT_EQ(cache.encrypt(key, plain), plat::tdes_ecb_encrypt(key, plain)) << "step " << i;
    }
}

TEST(TdesBlockCache, CiphersOnlyBlocksNotMetBefore) {
    plat::TdesBlockCache cache;
    std::string text;
    for (int i = 0; i < 100; ++i) text += "ABCDEFGH";  // one distinct block, then the padding block
    ASSERT_TRUE(cache.encrypt(kKey2, text));
    EXPECT_EQ(cache.blocks_ciphered(), 2u);
    ASSERT_TRUE(cache.encrypt(kKey2, text));
    EXPECT_EQ(cache.blocks_ciphered(), 2u);  // the same save again costs no cipher
    text.replace(16, 8, "changed!");
    ASSERT_TRUE(cache.encrypt(kKey2, text));
    EXPECT_EQ(cache.blocks_ciphered(), 3u);
    ASSERT_TRUE(cache.encrypt(kKey2b, text));
    EXPECT_EQ(cache.blocks_ciphered(), 6u);  // a new key starts over
}

TEST(TdesBlockCache, MoreBlocksThanItRemembersStillEncryptRight) {
    std::string text;
    for (std::size_t i = 0; i < plat::TdesBlockCache::kMaxBlocks + 500; ++i) {
        const std::uint64_t v = i * 0x9E3779B97F4A7C15ull;
        text.append(reinterpret_cast<const char*>(&v), 8);
    }
    plat::TdesBlockCache cache;
    EXPECT_EQ(cache.encrypt(kKey2, text), plat::tdes_ecb_encrypt(kKey2, text));
    EXPECT_EQ(cache.encrypt(kKey2, text), plat::tdes_ecb_encrypt(kKey2, text));
}

TEST(TdesBlockCache, RefusesKeysOfOtherLengths) {
    plat::TdesBlockCache cache;
    EXPECT_FALSE(cache.encrypt("short", "text"));
    EXPECT_FALSE(cache.encrypt(std::string(32, 'k'), "text"));
}

}  // namespace
