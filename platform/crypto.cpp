/*
 * Wraps OpenSSL's digests, Triple DES and random source, and does hex and Base64 by hand. The
 * public digests are thin calls of digest(), and both cipher directions share tdes_run(), so key
 * and length rules sit in one place. Codec and cipher failures come back as nullopt and a random
 * failure as false, while a failed digest is all zeros. Nothing here keeps state of its own
 * between calls.
 */
#include "platform/crypto.hpp"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace plat {
namespace {

// Lets the unique_ptr free the context on each return path of tdes_run.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// N has to be the length the algorithm writes, 16 for MD5 and 32 for SHA-256. A failed call or
// another length gives N zero bytes.
template <std::size_t N>
std::array<uint8_t, N> digest(const EVP_MD* md, std::string_view bytes) {
    std::array<uint8_t, N> out{};
    unsigned int len = 0;
    // One-shot digest; it cannot fail for these algorithms short of memory exhaustion.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, md, nullptr) != 1 || len != N) {
        out.fill(0);
    }
    return out;
}

// The key length alone picks two-key or three-key mode, and `encrypt` picks the direction.
std::optional<std::string> tdes_run(std::string_view key, std::string_view in, bool encrypt) {
    const EVP_CIPHER* cipher = nullptr;
    if (key.size() == 16) {
        cipher = EVP_des_ede_ecb();
    } else if (key.size() == 24) {
        cipher = EVP_des_ede3_ecb();
    } else {
        return std::nullopt;
    }
    // Only cipher text must come in whole 8-byte blocks; plain text may have any length because
    // the padding fills its last block.
    if (!encrypt && in.size() % 8 != 0) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 8 bytes: 13 bytes become 16, and 16 become 24. Eight spare bytes therefore
    // cover the largest result.
    std::string out(in.size() + 8, '\0');
    int len1 = 0;
    int len2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // OpenSSL takes and returns lengths as int, so the size is checked before the cast below, with
    // a margin for the padding block.
    if (in.size() > static_cast<std::size_t>(INT32_MAX - 16)) return std::nullopt;
    if (EVP_CipherUpdate(ctx.get(), o, &len1, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1) {
        return std::nullopt;
    }
    // Writes the held-back last block right after the first len1 bytes. When decrypting, this is
    // where the padding is checked, so empty cipher text fails here too, as it has no padding
    // block.
    if (EVP_CipherFinal_ex(ctx.get(), o + len1, &len2) != 1) return std::nullopt;
    // Cuts the spare room off, leaving the bytes the two calls really wrote.
    out.resize(static_cast<std::size_t>(len1) + static_cast<std::size_t>(len2));
    return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: 'A' is 0, 'a' 26, '0' 52. The -1 for other characters, '=' among them,
// is what makes base64_decode refuse them.
int b64_value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::array<uint8_t, 16> md5(std::string_view bytes) { return digest<16>(EVP_md5(), bytes); }

std::array<uint8_t, 32> sha256(std::string_view bytes) { return digest<32>(EVP_sha256(), bytes); }

std::string to_hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

// Views the chars as unsigned bytes, so a value above 0x7F still gives digit indexes of 0 to 15.
std::string to_hex(std::string_view bytes) {
    return to_hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string base64_encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Goes through uint8_t first, because a signed char such as 0xFF would otherwise widen to 32
    // one bits and spoil the neighbouring bytes in v.
    const auto byte = [&](std::size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])); };
    // Three bytes make 24 bits, read as four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22, 5
    // and 46, or "TWFu".
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out.push_back(kAlphabet[v >> 6 & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over needs two characters, the second filled up with zero bits: "M" becomes
    // "TQ==". Two bytes need three characters and one '='.
    if (rest == 1) {
        const uint32_t v = byte(i) << 16;
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = byte(i) << 16 | byte(i + 1) << 8;
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out.push_back(kAlphabet[v >> 6 & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        // '=' counts as padding only in the last group; in an earlier one it reaches b64_value and
        // is refused.
        if (last) {
            if (text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        }
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            // A padded place still shifts in six zero bits, so the bytes sit at the same positions
            // in v whatever the padding.
            if (k >= 4 - pad) {
                v <<= 6;
                continue;
            }
            const int d = b64_value(text[i + static_cast<std::size_t>(k)]);
            if (d < 0) return std::nullopt;  // also catches '=' anywhere but the end
            v = v << 6 | static_cast<uint32_t>(d);
        }
        // Unused low bits of the final group must be zero (canonical encoding).
        if (pad == 2 && (v & 0xffff) != 0) return std::nullopt;
        if (pad == 1 && (v & 0xff) != 0) return std::nullopt;
        // "TQ==" gives v = 0x4D0000 and one byte, 0x4D. "TR==" would give 0x4D1000 and has already
        // been refused, so no two texts decode to the same bytes.
        out.push_back(static_cast<char>(v >> 16 & 0xff));
        if (pad < 2) out.push_back(static_cast<char>(v >> 8 & 0xff));
        if (pad < 1) out.push_back(static_cast<char>(v & 0xff));
    }
    return out;
}

std::optional<std::string> tdes_ecb_encrypt(std::string_view key, std::string_view plain) {
    return tdes_run(key, plain, true);
}

std::optional<std::string> tdes_ecb_decrypt(std::string_view key, std::string_view cipher) {
    return tdes_run(key, cipher, false);
}

void wipe(std::string& text) {
    // Must come before clear(), after which size() is 0 and no bytes would be covered.
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

bool random_bytes(std::span<uint8_t> out) {
    // An empty request succeeds without asking the random source.
    if (out.empty()) return true;
    // RAND_bytes takes its count as int, so a larger span is refused, not cut short.
    if (out.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

}  // namespace plat
