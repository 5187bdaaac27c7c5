// The encrypted save entry: known answers, round trips, and an independent
// decoder/encoder (Base64, DES, JSON) written here from the save's recipe so
// that another program following it can read and write our saves.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "data/GameDataJson.hpp"
#include "data/GameDataJson_internal.hpp"
#include "data/PlayerPrefsPro2.hpp"
#include "platform/crypto.hpp"
#include "platform/prefs.hpp"
#include "prefs_fixture.hpp"

namespace {

// ---- independent Base64 and DES ----------------------------------------

const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and reads them out as four 6-bit indexes; bytes past the end
// count as zero and their digits become '='. "A" gives 0x410000, so the indexes 16 and 16, and the
// text "QQ==". The uint8_t casts keep a char above 0x7F from sign-extending over its neighbours.
std::string ref_b64_encode(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        uint32_t v = uint32_t(uint8_t(in[i])) << 16;
        if (i + 1 < in.size()) v |= uint32_t(uint8_t(in[i + 1])) << 8;
        if (i + 2 < in.size()) v |= uint32_t(uint8_t(in[i + 2]));
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += i + 1 < in.size() ? kB64[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kB64[v & 63] : '=';
    }
    return out;
}

// Takes in six bits a character and emits a byte whenever eight or more are waiting. "QQ=="
// gathers 12 bits, gives one byte and drops the last four at the '='. The input must hold only
// characters of kB64 and '=', since the strchr result is used unchecked.
std::string ref_b64_decode(const std::string& in) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=') break;
        // Bits already emitted are not cleared from acc: they shift off the top of the unsigned
        // word, and the 0xFF mask below ignores those still there.
        acc = (acc << 6) | uint32_t(std::strchr(kB64, c) - kB64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
        }
    }
    return out;
}

// DES as in FIPS 46-3, bit 1 being the most significant.
const int IP[64] = {58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
                    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
                    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};
// The inverse of IP: IP puts input bit 58 in place 1, and FP[57] is 1, which puts it back in place
// 58.
const int FP[64] = {40, 8,  48, 16, 56, 24, 64, 32, 39, 7,  47, 15, 55, 23, 63, 31, 38, 6,  46, 14, 54, 22,
                    62, 30, 37, 5,  45, 13, 53, 21, 61, 29, 36, 4,  44, 12, 52, 20, 60, 28, 35, 3,  43, 11,
                    51, 19, 59, 27, 34, 2,  42, 10, 50, 18, 58, 26, 33, 1,  41, 9,  49, 17, 57, 25};
// Widens 32 bits to 48 by sharing edge bits between neighbouring groups of six: bits 4 and 5 end
// the first group and also start the second.
const int E[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
                   16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
const int P[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                   2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
// Picks 56 of the 64 key bits. Bits 8, 16 and so on up to 64, the parity bits, do not appear, so
// keys that differ only there encrypt alike.
const int PC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                     35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                     46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
// The first 24 entries draw on bits 1 to 28, the half c in Des, and the last 24 on bits 29 to 56,
// the half d.
const int PC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
                     41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// Left rotations for each round. They add up to 28, the width of a half, so after round 16 both
// halves stand where they began.
const int SHIFTS[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// Each box is four rows of 16 flattened into one array, which Des::run indexes as row * 16 + col.
const uint8_t S[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2,  8, 4, 6, 15, 11, 1, 10, 9, 3,  14, 5,  0, 12, 7, 1, 15, 13, 8, 10, 3,  7, 4,  12, 5,  6, 11, 0, 14, 9, 2,
     7,  11, 4, 1, 9, 12, 14, 2, 0,  6, 10, 13, 15, 3, 5,  8, 2, 1,  14, 7, 4,  10, 8, 13, 15, 12, 9, 0,  3, 5,  6, 11},
};

// Builds an n-bit result from the top down, right-aligned in the return value. Table entries count
// from 1 at the most significant of in_bits bits, so in_bits must match the real width of the
// input: entry 1 of a 64-bit value is shift 63, and entry 32 of a 32-bit value is shift 0.
uint64_t permute(uint64_t in, const int* table, int n, int in_bits) {
    uint64_t out = 0;
    for (int i = 0; i < n; ++i) out = (out << 1) | ((in >> (in_bits - table[i])) & 1);
    return out;
}

// One DES key with its 16 round keys worked out up front, so that a single object can run any
// number of blocks in either direction.
struct Des {
    uint64_t k[16];
    explicit Des(uint64_t key) {
        uint64_t cd = permute(key, PC1, 56, 64);
        // PC1 leaves 56 bits: the upper 28 go to c and the lower 28 to d. The masks matter because
        // each half sits in a 32-bit word.
        uint32_t c = uint32_t(cd >> 28) & 0x0FFFFFFF, d = uint32_t(cd) & 0x0FFFFFFF;
        for (int r = 0; r < 16; ++r) {
            for (int s = 0; s < SHIFTS[r]; ++s) {
                // A rotation within 28 bits: bit 27 comes back as bit 0, and the mask clears what
                // the shift pushed into bit 28.
                c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
                d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
            }
            // The halves are rotated in place and carried on to the next round, so each round key
            // depends on all the shifts before it.
            k[r] = permute((uint64_t(c) << 28) | d, PC2, 48, 56);
        }
    }
    // Encryption and decryption are the same 16 rounds; only the order of the round keys differs.
    // This works because each round changes one half by an XOR with a function of the other, which
    // a second XOR undoes.
    uint64_t run(uint64_t block, bool decrypt) const {
        uint64_t b = permute(block, IP, 64, 64);
        uint32_t l = uint32_t(b >> 32), r = uint32_t(b);
        for (int i = 0; i < 16; ++i) {
            uint64_t x = permute(r, E, 48, 32) ^ k[decrypt ? 15 - i : i];
            uint32_t s = 0;
            for (int j = 0; j < 8; ++j) {
                // Group j of the 48 bits, counted from the top: j = 0 shifts by 42 and j = 7 by 0.
                int six = int((x >> (42 - 6 * j)) & 63);
                // The outer two bits choose the row and the inner four the column. For six = 45
                // (101101) the row is 2 | 1 = 3 and the column 22 & 15 = 6, which is entry 54 of
                // the box.
                int row = ((six & 32) >> 4) | (six & 1), col = (six >> 1) & 15;
                // Eight 4-bit results are pushed in from the right, so box 0 ends up in the top
                // four bits of the 32-bit word that P then mixes.
                s = (s << 4) | S[j][row * 16 + col];
            }
            uint32_t f = uint32_t(permute(s, P, 32, 32));
            // The old right half is kept because r is overwritten before l takes it.
            uint32_t nl = r;
            r = l ^ f;
            l = nl;
        }
        // The halves are joined with r first, which undoes the swap of the last round. Without
        // that, running the keys backwards would not give the block back.
        return permute((uint64_t(r) << 32) | l, FP, 64, 64);
    }
};

// Reads eight bytes with the first as the most significant, the bit order the tables expect. The
// caller must make sure that at + 8 does not pass the end of s.
uint64_t load64(const std::string& s, std::size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | uint8_t(s[at + i]);
    return v;
}
// The reverse of load64, appending to s rather than overwriting, so blocks stored one after
// another build up the output.
void store64(std::string& s, uint64_t v) {
    for (int i = 7; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
}

// Two-key Triple DES (K1, K2, K1), ECB, PKCS#7.
std::string ref_tdes(const std::string& key16, const std::string& in, bool decrypt) {
    // Bytes 0 to 7 of the key are K1 and bytes 8 to 15 are K2, so key16 needs at least 16 bytes.
    Des k1(load64(key16, 0)), k2(load64(key16, 8));
    std::string data = in;
    if (!decrypt) {
        // The padding is 1 to 8 bytes, each holding the count: 5 bytes of text gain three 3s, and
        // 8 bytes gain eight 8s. A text that already fills its blocks is padded too, so the last
        // byte can be read as a count in every case.
        std::size_t pad = 8 - data.size() % 8;
        data.append(pad, char(pad));
    }
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 8) {
        uint64_t b = load64(data, i);
        // Encryption is encrypt with K1, decrypt with K2, encrypt with K1; decryption undoes these
        // in the opposite order. Each block is handled without regard to the one before, which is
        // what ECB means.
        b = decrypt ? k1.run(k2.run(k1.run(b, true), false), true) : k1.run(k2.run(k1.run(b, false), true), false);
        store64(out, b);
    }
    // The last byte says how many to cut. It is taken at its word, so decryption expects a
    // non-empty text of whole blocks made with the same key.
    if (decrypt) out.resize(out.size() - uint8_t(out.back()));
    return out;
}

// The 16-byte digest of the passphrase serves directly as the two DES keys. The length is passed
// explicitly because a digest may hold zero bytes.
std::string md5_key(const std::string& pass) {
    auto d = plat::md5(pass);
    return std::string(reinterpret_cast<const char*>(d.data()), 16);
}

// ---- fixtures ---------------------------------------------------------

// The tests below name their own PlayerPrefsPro2 `prefs`; the raw store is `store`.
struct StoreFixture : PrefsFixture {
    // Bound to the fixture's unique_ptr itself, not to the store it points at, so it still leads
    // to the current store when the pointer is given another one.
    std::unique_ptr<plat::PrefStore>& store = prefs;
};

// A record of awkward values, so that a round trip shows any loss: text beyond ASCII, the ends of
// the integer ranges, very large and very small floating-point numbers, and the last cell of a
// long array.
GameData late_game_record() {
    GameData r;
    r.apply_new_game_values();
    r.UserName = "Ünïcode 名前";
    r.playerName = "ABCDEF123456";
    r.playerLevel = 87;
    r.HVIRUS = 123456789012.5;
    r.Gold_New = 9.87654321e15;
    r.Infor_Total_Playtime = 1e300;
    // Within a few units of the 64-bit limit, where a double cannot tell neighbours apart; a
    // reader that went through double would return 9223372036854775808 instead of
    // 9223372036854775802.
    r.Saved_7_Day_Time_long = std::numeric_limits<int64_t>::max() - 5;
    r.Saved_Time_Offline = std::numeric_limits<int64_t>::min() + 7;
    r.OccupationTime = 0.1f;
    r.RaidTime = 1.0f / 3.0f;
    r.LastTime_Buff[19] = 3.4028235e38f;
    r.LastTime_Buff[0] = 1e-45f;  // denormal
    r.gem = std::numeric_limits<int32_t>::min();
    // Every value has a fraction of a quarter, which a double holds exactly at this size, so a
    // writer that rounds to too few digits is caught.
    for (std::size_t i = 0; i < r.KILL_MONSTER.size(); ++i) r.KILL_MONSTER[i] = double(i) * 1e10 + 0.25;
    for (std::size_t i = 0; i < r.Random_Numb.size(); ++i) r.Random_Numb[i] = float(i) * 0.37f;
    for (std::size_t i = 0; i < r.Weapon_Inven.size(); ++i) r.Weapon_Inven[i] = int(i % 61);
    r.MONSTER_COLLECTION[499] = true;
    return r;
}

// ---- known answers ----------------------------------------------------

TEST(SaveStore, EntryNameOfGameDataIsTheLenientDigest) {
    const char expected_utf8[] =
        "\x3E\x40\xEF\xBF\xBD\x4F\x65\x4B\x5D\xEF\xBF\xBD\x13\x54\x49\x00\xEF\xBF\xBD\x53\xEF\xBF\xBD\xEF\xBF\xBD";
    // The name holds a zero byte. The length is therefore the array size less its terminator; a
    // string made from the pointer alone would stop at that byte.
    std::string expected(expected_utf8, sizeof(expected_utf8) - 1);
    EXPECT_EQ(PlayerPrefsPro2::entry_name("gameData"), expected);
}

TEST(SaveStore, LenientUtf8ReplacesMaximalSubparts) {
    struct Case {
        std::string in, out;
    };
    const std::string R = "\xEF\xBF\xBD";
    // One literal is split before "A" because a hex escape takes in every hex digit that follows,
    // and A is one. The U+0000 case passes its length for the reason that a plain literal would
    // give an empty string.
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xC2", R},
        {"\xE2\x82"
         "A",
         R + "A"},  // truncated three-byte sequence: one U+FFFD
        {"\xF0\x9F"
         "\xF0\x9F\x98\x80",
         R + "\xF0\x9F\x98\x80"},
        {"\x80\xBF", R + R},
        {"\xED\xA0\x80", R + R + R},  // surrogate: lead invalid with its second byte
        {"\xC0\xAF", R + R},
        {std::string("\x00", 1), std::string("\x00", 1)},
    };
    // The input is shown in hex on failure, since several cases are not valid UTF-8 and could not
    // be printed as they are.
    for (const Case& c : cases) EXPECT_EQ(PlayerPrefsPro2::lenient_utf8(c.in), c.out) << plat::to_hex(c.in);
}

TEST(SaveStore, PaddingAndEqualBlocks) {
    std::string key = md5_key("KODRAVELMU");
    // 8k-long text: a multiple of 8 gains a whole block of eight 8s.
    std::string text(8192, 'x');
    auto cipher = plat::base64_decode(PlayerPrefsPro2::encrypt_text(key, text));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 8192u + 8u);
    EXPECT_EQ(ref_tdes(key, *cipher, true), text);
    std::string raw = ref_tdes(key, text, false);  // reference, with its own padding
    // With no random part in the cipher, the two implementations must agree byte for byte, padding
    // included, and not merely decrypt each other's output.
    EXPECT_EQ(*cipher, raw);
    // ECB: equal plain blocks give equal cipher blocks.
    auto two = plat::base64_decode(PlayerPrefsPro2::encrypt_text(key, "ABCDEFGHABCDEFGH"));
    ASSERT_TRUE(two);
    // Sixteen bytes of text fill two blocks, and the padding adds a third.
    ASSERT_EQ(two->size(), 24u);
    EXPECT_EQ(two->substr(0, 8), two->substr(8, 8));
    // The third block encrypts eight 8s, not letters, so it must differ from the first two.
    EXPECT_NE(two->substr(0, 8), two->substr(16, 8));
}

// Checks the reference cipher against a known answer before the other tests' comparisons can mean
// anything: an error in a table or in the key schedule would otherwise look like a fault in the
// store. Both directions are run, since decryption takes the round keys in reverse.
TEST(SaveStore, ReferenceDesMatchesPublishedVector) {
    // The classic FIPS example: key 133457799BBCDFF1, plain 0123456789ABCDEF.
    Des des(0x133457799BBCDFF1ull);
    EXPECT_EQ(des.run(0x0123456789ABCDEFull, false), 0x85E813540F0AB405ull);
    EXPECT_EQ(des.run(0x85E813540F0AB405ull, true), 0x0123456789ABCDEFull);
}

// ---- record JSON ------------------------------------------------------

TEST(SaveRecord, ConstructorAndNewGameValues) {
    GameData r;
    EXPECT_EQ(r.Skin_Equiped, 1);
    EXPECT_FALSE(r.UserName.has_value());
    EXPECT_FALSE(r.playerName.has_value());
    EXPECT_EQ(r.KILL_MONSTER.size(), 500u);
    EXPECT_EQ(r.Get_Reward_7_Day.size(), 7u);
    EXPECT_EQ(r.Maxstageclear.size(), 5u);

    GameData n;
    n.apply_new_game_values();
    EXPECT_EQ((std::array<int, 5>{n.Item_Material[0], n.Item_Material[1], n.Item_Material[2], n.Item_Material[3],
                                  n.Item_Material[4]}),
              (std::array<int, 5>{9, 0, 10, 16, 0}));
    EXPECT_EQ(n.Friend_Equiped, (std::array<int32_t, 3>{2, 3, 0}));
    EXPECT_EQ(n.Weapon_Equiped, (std::array<int32_t, 3>{1, 1, 1}));
    EXPECT_TRUE(n.Skin_Bool[0] && n.Skin_Bool[3] && !n.Skin_Bool[4]);
    EXPECT_TRUE(!n.Skin_Book[0] && n.Skin_Book[1] && n.Skin_Book[3] && !n.Skin_Book[4]);
    EXPECT_EQ(n.Selected_Zombie_Attract, 1);
    EXPECT_EQ(n.Skin_Ticket, 1);

    // Only the new-game cells differ: count differing JSON members.
    plat::Json a = gamedata::to_json(r), b = gamedata::to_json(n);
    int differing = 0;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b[it.key()] != it.value()) ++differing;
    // Members are compared whole, so a changed array counts once however many of its cells differ.
    // Changing a new-game value of a further field changes this number.
    EXPECT_EQ(differing, 17);
}

TEST(SaveRecord, JsonHasEveryFieldAndRoundTripsBitForBit) {
    GameData fresh;
    plat::Json j = gamedata::to_json(fresh);
    // Ties the JSON to the record's own count of fields, so a field added to one and not to the
    // other fails here.
    EXPECT_EQ(j.size(), GameData::kFieldCount);
    EXPECT_TRUE(j["UserName"].is_null());
    EXPECT_EQ(j["Skin_Equiped"], 1);
    EXPECT_EQ(j["MONSTER_COLLECTION"].size(), 500u);
    auto back = gamedata::from_json_text(gamedata::to_json_text(fresh));
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == fresh);

    GameData late = late_game_record();
    std::string text = gamedata::to_json_text(late);
    // Widened to double first, this float would be written as 0.10000000149011612; the text must
    // be the shortest one that reads back as the same float.
    EXPECT_NE(text.find("\"OccupationTime\":0.1,"), std::string::npos);  // shortest float text
    auto late_back = gamedata::from_json_text(text);
    ASSERT_TRUE(late_back);
    EXPECT_TRUE(*late_back == late);
    // Comparing the bits is stricter than ==, which treats 0.0 and -0.0 as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(late_back->RaidTime), std::bit_cast<uint32_t>(late.RaidTime));
    EXPECT_EQ(std::bit_cast<uint32_t>(late_back->LastTime_Buff[0]), std::bit_cast<uint32_t>(late.LastTime_Buff[0]));
    EXPECT_EQ(late_back->Infor_Total_Playtime, 1e300);
    EXPECT_EQ(late_back->Saved_7_Day_Time_long, late.Saved_7_Day_Time_long);
}

// The text is written straight from the fields; it holds what the JSON tree
// of the record written as text holds, names with quotes, control characters and broken
// UTF-8 and non-finite numbers (written as 0) included.
TEST(SaveRecord, TheTextHoldsWhatTheJsonTreeHolds) {
    GameData late = late_game_record();
    // Holds a quote, a backslash, control characters, a byte that never occurs in UTF-8 and a lead
    // byte without its continuation. The zero byte is appended separately because a conversion
    // from a literal would end at it.
    late.playerName = std::string("a\"b\\c\n\x01\xff\xc3(") + std::string(1, '\0') + "end";
    late.HVIRUS = std::numeric_limits<double>::infinity();
    late.RaidTime = std::numeric_limits<float>::quiet_NaN();
    late.Gold_New = 987654321000000.0;
    // Numbers as the JSON library writes them.
    const std::string late_text = gamedata::to_json_text(late);
    EXPECT_NE(late_text.find("\"Gold_New\":987654321000000.0"), std::string::npos);
    EXPECT_NE(late_text.find("\"HVIRUS\":0.0,"), std::string::npos);
    for (const GameData& r : {GameData{}, late}) {
        const std::string text = gamedata::to_json_text(r);
        std::string error;
        const auto parsed = plat::json_parse(text, &error);
        ASSERT_TRUE(parsed) << error;
        // Both sides are compared as parsed trees, so spacing does not matter. The tree is first
        // dumped and parsed again, which puts it through the same change to text as the direct
        // writer's output.
        EXPECT_EQ(*parsed, *plat::json_parse(plat::json_dump(gamedata::to_json(r))));
        for (auto it = parsed->begin(); it != parsed->end(); ++it) {
            const plat::Json& v = it.value();
            if (v.is_number_float()) {
                EXPECT_TRUE(std::isfinite(v.get<double>())) << it.key();
            }
        }
    }
}

TEST(SaveRecord, ReaderResizesArraysKeepsDefaultsAndIgnoresUnknownMembers) {
    auto r = gamedata::from_json_text(
        R"({"Item_Material":[5,6],"Skin_Bool":[true,false,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true,true],"NotOurs":{"x":1},"playerLevel":12})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Item_Material[0], 5);
    EXPECT_EQ(r->Item_Material[1], 6);
    EXPECT_EQ(r->Item_Material[2], 0);
    EXPECT_TRUE(r->Skin_Bool[199]);  // the longer array is cut at 200
    EXPECT_EQ(r->playerLevel, 12);
    EXPECT_EQ(r->Skin_Equiped, 1);  // missing: constructor value
}

// A value its field's type cannot hold is set right and named, one line per
// field; only a text that is no JSON object is unreadable.
TEST(SaveRecord, AValueOfTheWrongTypeIsSetRightAndOnlyANonObjectIsUnreadable) {
    // Each pair is a stored text and the exact line the report must give. Numbers out of range go
    // to the nearest limit and do not wrap: 4294967296 is 2 to the 32nd, whose low 32 bits would
    // be 0, yet it reads as 2147483647.
    const std::pair<const char*, const char*> set_right[] = {
        {R"({"playerLevel":"12","gem":3})", "playerLevel \"12\" -> 0"},
        {R"({"playerLevel":1.5,"gem":3})", "playerLevel 1.5 -> 2 (the nearest whole number, a half away from zero)"},
        {R"({"playerLevel":-2.5,"gem":3})", "playerLevel -2.5 -> -3 (the nearest whole number, a half away from zero)"},
        {R"({"playerLevel":20.49,"gem":3})",
         "playerLevel 20.49 -> 20 (the nearest whole number, a half away from zero)"},
        {R"({"playerLevel":4294967296,"gem":3})", "playerLevel 4294967296 -> 2147483647"},
        {R"({"Item_Material":[1,"x",-1e20],"gem":3})",
         "Item_Material[1] \"x\" -> 0, Item_Material[2] -1e+20 -> -2147483648"},
        {R"({"Item_Material":7,"gem":3})", "Item_Material 7 -> its defaults"},
        {R"({"Skin_Bool":[1],"gem":3})", "Skin_Bool[0] 1 -> false"},
        {R"({"UserName":5,"gem":3})", "UserName 5 -> null"},
        {R"({"Gold_New":true,"gem":3})", "Gold_New true -> 0.0"},
        {R"({"OccupationTime":1e300,"gem":3})", "OccupationTime 1e+300 -> 3.4028235e+38"},
        {R"({"Saved_7_Day_Time_long":1e19,"gem":3})", "Saved_7_Day_Time_long 1e+19 -> 9223372036854775807"},
    };
    for (const auto& [text, line] : set_right) {
        std::string error;
        gamedata::ReadReport report;
        const auto r = gamedata::from_json_text(text, &error, &report);
        ASSERT_TRUE(r.has_value()) << text << ": " << error;
        // The valid neighbour keeps its value, so one bad field does not cost the rest of the
        // record.
        EXPECT_EQ(r->gem, 3) << text;
        // Two bad cells in the same array still make one line, joined by a comma, as the
        // Item_Material case shows.
        ASSERT_EQ(report.set_right.size(), 1u) << text;
        EXPECT_EQ(report.set_right[0], line) << text;
    }
    // A number past any double (which no JSON tree holds) reads as the
    // largest double of its sign, then as any number past its type, named
    // as stored on its field's one line; in a text it is text, and a tiny
    // one is a fraction the parser reads.
    gamedata::ReadReport far;
    const auto past = gamedata::from_json_text(
        R"({"Item_Material":[1e400,-1e-400],"playerName":"1e400","Gold_New":-1e999,"gem":3})", nullptr, &far);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->Item_Material[0], INT_MAX);
    EXPECT_EQ(past->Item_Material[1], 0);
    EXPECT_EQ(past->playerName, "1e400");
    EXPECT_EQ(past->Gold_New, -std::numeric_limits<double>::max());
    EXPECT_EQ(past->gem, 3);
    // Two lines for three extreme numbers: -1e-400 becomes 0 without a report, and the same digits
    // inside playerName are left alone as text.
    ASSERT_EQ(far.set_right.size(), 2u);
    EXPECT_EQ(far.set_right[0], "Item_Material[0] 1e400 -> 2147483647");
    EXPECT_EQ(far.set_right[1], "Gold_New -1e999 -> -1.7976931348623157e+308");
    // Whole numbers written as floats are those numbers.
    gamedata::ReadReport report;
    const auto whole =
        gamedata::from_json_text(R"({"Saved_7_Day_Time_long":1.0,"gem":-2147483648.0})", nullptr, &report);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Saved_7_Day_Time_long, 1);
    EXPECT_EQ(whole->gem, INT_MIN);
    // A float spelling of a whole number that fits its type is no correction, even at the very
    // lowest int, so nothing is reported.
    EXPECT_TRUE(report.set_right.empty());
    for (const char* text : {R"([1,2])", R"(not json)", R"("a save")", "5"}) {
        std::string error;
        EXPECT_FALSE(gamedata::from_json_text(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// ---- the stored entry -------------------------------------------------

TEST_F(StoreFixture, SetGetHasDeleteAndDeleteAll) {
    PlayerPrefsPro2 prefs(*store);
    prefs.Init("KODRAVELMU");
    EXPECT_FALSE(prefs.HasKey("gameData"));
    GameData late = late_game_record();
    ASSERT_TRUE(prefs.SetClass("gameData", late));
    EXPECT_TRUE(prefs.HasKey("gameData"));
    // The raw store knows the record by its digest name, so a look-up there has to go through
    // entry_name.
    EXPECT_TRUE(store->has(PlayerPrefsPro2::entry_name("gameData")));
    auto back = prefs.GetClass("gameData");
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == late);
    // The value text is what GetStringData gives; any key reads it back.
    std::string value = prefs.raw_value("gameData");
    // Encrypting the same record twice gives the same text, which is why the stored value can be
    // compared with a fresh one.
    EXPECT_EQ(value, prefs.GetStringData("gameData", late));
    // The key only chooses the entry and takes no part in the encryption, so a different key reads
    // the same value.
    auto via_string = prefs.GetClass_String("other key", value);
    ASSERT_TRUE(via_string);
    EXPECT_TRUE(*via_string == late);

    // The entry name with U+0000 survives closing and reopening the store.
    ASSERT_NO_FATAL_FAILURE(reopen());
    // The earlier wrapper was built on the store as it was before the reopening, so a new one is
    // made and used from here on.
    PlayerPrefsPro2 reopened(*store);
    reopened.Init("KODRAVELMU");
    auto again = reopened.GetClass("gameData");
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == late);

    // Another passphrase cannot read it.
    PlayerPrefsPro2 other(*store);
    other.Init("SOMETHINGELSE");
    std::string why;
    // The wrong key yields no record rather than a garbled one, and the reason is handed back
    // through the second argument.
    EXPECT_FALSE(other.GetClass("gameData", &why).has_value());
    EXPECT_FALSE(why.empty());

    reopened.DeleteKey("gameData");
    EXPECT_FALSE(reopened.HasKey("gameData"));
    reopened.SetClass("gameData", late);
    store->set_int("Language", 3);
    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("gameData"));
    // Language was set on the raw store and not through the wrapper, so DeleteAll empties the
    // whole store and not just the encrypted entries.
    EXPECT_FALSE(store->has("Language"));
}

TEST_F(StoreFixture, UnreadableValuesFail) {
    PlayerPrefsPro2 prefs(*store);
    prefs.Init("KODRAVELMU");
    std::string key = md5_key("KODRAVELMU");
    // The values fail at successive stages: Base64, block length, padding, and then the JSON. The
    // last two are encrypted with the right key and padding, so it is their content alone that is
    // refused.
    const std::string values[] = {
        "not base64!",
        plat::base64_encode("1234567"),                           // not whole blocks
        plat::base64_encode(std::string(16, 'A')),                // bad padding after decryption
        plat::base64_encode(ref_tdes(key, "[1,2,3]", false)),     // not an object
        plat::base64_encode(ref_tdes(key, R"({"gem":)", false)),  // no JSON
    };
    for (const std::string& v : values) {
        std::string error;
        EXPECT_FALSE(prefs.GetClass_String("gameData", v, &error).has_value()) << v;
        EXPECT_FALSE(error.empty());
    }
}

// Checks the format in both directions against code that shares only the MD5 function with the
// store's side of the recipe. A round trip through our own code alone would miss a mistake made
// the same way in writing and reading.
TEST_F(StoreFixture, IndependentDecoderReadsOursAndWeReadItsOutput) {
    PlayerPrefsPro2 prefs(*store);
    prefs.Init("KODRAVELMU");
    GameData late = late_game_record();
    ASSERT_TRUE(prefs.SetClass("gameData", late));

    // Ours -> independent: Base64, Triple DES and a plain JSON parse.
    std::string key = md5_key("KODRAVELMU");
    std::string value = store->get_string(PlayerPrefsPro2::entry_name("gameData"));
    // Decoding and encoding again must give the identical text, so the stored Base64 is in
    // standard form, with its padding and without line breaks.
    EXPECT_EQ(ref_b64_encode(ref_b64_decode(value)), value);
    std::string plain = ref_tdes(key, ref_b64_decode(value), true);
    // Parsed by the JSON library directly, not by from_json_text, so no correction of values can
    // hide a badly written one.
    plat::Json j = plat::Json::parse(plain);
    EXPECT_EQ(j["playerLevel"].get<int>(), 87);
    EXPECT_EQ(j["Saved_7_Day_Time_long"].get<int64_t>(), late.Saved_7_Day_Time_long);
    EXPECT_EQ(j["Gold_New"].get<double>(), late.Gold_New);
    EXPECT_EQ(j["OccupationTime"].get<float>(), 0.1f);
    EXPECT_EQ(j["UserName"].get<std::string>(), *late.UserName);
    EXPECT_EQ(j["KILL_MONSTER"][499].get<double>(), late.KILL_MONSTER[499]);

    // Independent -> ours: a hand-written record, encrypted and encoded by
    // the reference code, stored under the entry name.
    std::string theirs = R"({"playerLevel":42,"gem":7,"Gold_New":12345678901234.0,"RaidTime":0.1,)"
                         R"("Saved_7_Day_Time_long":9007199254740993,"UserName":null,"playerName":"XYZ",)"
                         R"("Item_Material":[1,2,3],"SomethingNew":[true]})";
    // Written over the entry that SetClass made, so the read below can only succeed on the
    // reference code's output.
    store->set_string(PlayerPrefsPro2::entry_name("gameData"), ref_b64_encode(ref_tdes(key, theirs, false)));
    auto r = prefs.GetClass("gameData");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->playerLevel, 42);
    EXPECT_EQ(r->gem, 7);
    EXPECT_EQ(r->Gold_New, 12345678901234.0);
    EXPECT_EQ(r->RaidTime, 0.1f);
    // This is 2 to the 53rd plus 1, the first whole number a double cannot hold; read through a
    // double it would come back as 9007199254740992.
    EXPECT_EQ(r->Saved_7_Day_Time_long, 9007199254740993LL);
    EXPECT_EQ(r->playerName, "XYZ");
    EXPECT_EQ(r->Item_Material[2], 3);
    // Absent from the hand-written text, so it keeps the constructor's value; the unknown member
    // SomethingNew did not stop the read either.
    EXPECT_EQ(r->Skin_Equiped, 1);
}

}  // namespace
