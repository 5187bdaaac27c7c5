#include "platform/crypto.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string unhex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

struct DigestCase {
    std::string input;
    const char* hex;
};

TEST(Crypto, Md5KnownAnswers) {
    // RFC 1321 test suite, plus the game's save entry key.
    const std::vector<DigestCase> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"gameData", "3e40c24f654b5db313544900af53b5f7"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::to_hex(plat::md5(c.input)), c.hex) << c.input;
}

TEST(Crypto, Sha256KnownAnswers) {
    // FIPS 180-2 examples.
    const std::vector<DigestCase> cases = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::to_hex(plat::sha256(c.input)), c.hex) << c.input.size();
}

TEST(Crypto, HexOfRawBytes) {
    EXPECT_EQ(plat::to_hex(std::string_view("\x00\x7f\x80\xff", 4)), "007f80ff");
    EXPECT_EQ(plat::to_hex(std::string_view()), "");
}

TEST(Crypto, Base64KnownAnswersBothWays) {
    // RFC 4648 section 10, plus bytes that use '+' and '/' and a NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xbf\x00", 4), "+/+/AA=="},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(plat::base64_encode(plain), text);
        const auto back = plat::base64_decode(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, plain);
    }
    // No line breaks however long the input.
    EXPECT_EQ(plat::base64_encode(std::string(1000, 'x')).find('\n'), std::string::npos);
}

TEST(Crypto, Base64RejectsMalformedText) {
    const std::vector<std::string> bad = {
        "Zg",        // not a multiple of 4
        "Zg=",       // short padding
        "Z===",      // too much padding
        "Zg==Zm8=",  // padding in the middle
        "=Zg=",      // padding first
        "Zh==",      // non-zero unused bits
        "Zm9=",      // non-zero unused bits, one pad
        "Zm9v!A==",  // character outside the alphabet
        "Zm 9",      // space
        "Zm9v\n",    // line break
        "Zm-_",      // URL-safe alphabet is not accepted
    };
    for (const auto& t : bad) EXPECT_FALSE(plat::base64_decode(t).has_value()) << t;
}

TEST(Crypto, TripleDesThreeKeyKnownAnswer) {
    // NIST SP 800-67 example: three distinct keys, three blocks.
    const std::string key = unhex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
    const std::string plain = "The qufck brown fox jump";
    const auto cipher = plat::tdes_ecb_encrypt(key, plain);
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32u);  // 24 bytes of text plus a whole padding block
    EXPECT_EQ(plat::to_hex(cipher->substr(0, 24)), "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900");
    EXPECT_EQ(plat::tdes_ecb_decrypt(key, *cipher), plain);
}

TEST(Crypto, TripleDesTwoKeyIsK1K2K1) {
    // NIST SP 800-20 variable-plaintext answers (all keys 0101...01).
    const std::string k = unhex("0101010101010101");
    const std::vector<std::pair<const char*, const char*>> kat = {
        {"8000000000000000", "95f8a5e5dd31d900"},
        {"4000000000000000", "dd7f121ca5015619"},
        {"2000000000000000", "2e8653104f3834ea"},
    };
    for (const auto& [p, c] : kat) {
        const auto cipher = plat::tdes_ecb_encrypt(k + k, unhex(p));
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(plat::to_hex(cipher->substr(0, 8)), c);
    }
    // With distinct halves, the 16-byte key must act as K1 K2 K1.
    const std::string k1 = unhex("0123456789ABCDEF");
    const std::string k2 = unhex("23456789ABCDEF01");
    const std::string text = "two-key triple des text";
    EXPECT_EQ(plat::tdes_ecb_encrypt(k1 + k2, text), plat::tdes_ecb_encrypt(k1 + k2 + k1, text));
    EXPECT_NE(plat::tdes_ecb_encrypt(k1 + k2, text), plat::tdes_ecb_encrypt(k1 + k2 + k2, text));
}

TEST(Crypto, TripleDesPaddingAndEcbBlocks) {
    const std::string key = "0123456789abcdef";
    // A whole block of plain text gains a whole block of padding (eight 0x08).
    const auto c8 = plat::tdes_ecb_encrypt(key, "ABCDEFGH");
    ASSERT_TRUE(c8.has_value());
    EXPECT_EQ(c8->size(), 16u);
    EXPECT_EQ(c8->substr(8), plat::tdes_ecb_encrypt(key, "")->substr(0, 8));
    EXPECT_EQ(plat::tdes_ecb_encrypt(key, "")->size(), 8u);
    EXPECT_EQ(plat::tdes_ecb_encrypt(key, "1234567")->size(), 8u);
    // ECB: equal plain blocks give equal cipher blocks.
    const auto c = plat::tdes_ecb_encrypt(key, "SAMEBLK!SAMEBLK!");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->substr(0, 8), c->substr(8, 8));
    // Round trip of binary data with every byte value.
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(plat::tdes_ecb_decrypt(key, *plat::tdes_ecb_encrypt(key, all)), all);
}

TEST(Crypto, TripleDesRejectsBadKeysAndCipherText) {
    const std::string key = "0123456789abcdef";
    for (std::size_t n : {0u, 8u, 15u, 17u, 23u, 25u, 32u}) {
        EXPECT_FALSE(plat::tdes_ecb_encrypt(std::string(n, 'k'), "x").has_value()) << n;
        EXPECT_FALSE(plat::tdes_ecb_decrypt(std::string(n, 'k'), std::string(8, 'x')).has_value()) << n;
    }
    const auto c = plat::tdes_ecb_encrypt(key, "ABCDEFGH");
    ASSERT_TRUE(c.has_value());
    // Dropping the padding block leaves "ABCDEFGH" last: 'H' is no valid pad.
    EXPECT_FALSE(plat::tdes_ecb_decrypt(key, c->substr(0, 8)).has_value());
    EXPECT_FALSE(plat::tdes_ecb_decrypt(key, c->substr(0, 15)).has_value());  // not whole blocks
    EXPECT_FALSE(plat::tdes_ecb_decrypt(key, "").has_value());
}

TEST(Crypto, RandomBytesDiffer) {
    std::array<uint8_t, 16> a{};
    std::array<uint8_t, 16> b{};
    ASSERT_TRUE(plat::random_bytes(a));
    ASSERT_TRUE(plat::random_bytes(b));
    EXPECT_NE(a, b);
}

}  // namespace

namespace {

TEST(Crypto, WipeZeroesTheBytesAndEmpties) {
    std::string secret = "mornfield";
    const char* bytes = secret.data();  // small-string storage: still ours after the wipe
    plat::wipe(secret);
    EXPECT_TRUE(secret.empty());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bytes[i], '\0');
}

}  // namespace
