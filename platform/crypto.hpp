#pragma once
// Digests, Base64 and Triple DES over byte strings (std::string holds raw bytes).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plat {

std::array<uint8_t, 16> md5(std::string_view bytes);
std::array<uint8_t, 32> sha256(std::string_view bytes);

// Lower-case hex, two digits per byte.
std::string to_hex(std::span<const uint8_t> bytes);
std::string to_hex(std::string_view bytes);

// Standard alphabet, '=' padding, no line breaks.
std::string base64_encode(std::string_view bytes);
// Strict: nullopt on any character outside the alphabet, wrong padding,
// a length that is not a multiple of 4, or non-zero unused bits.
std::optional<std::string> base64_decode(std::string_view text);

// Triple DES, ECB, PKCS#7 padding. A 16-byte key is two-key (K1 K2 K1), a
// 24-byte key three-key. nullopt on a key of any other length, on cipher text
// that is not whole blocks, or on bad padding after decryption.
std::optional<std::string> tdes_ecb_encrypt(std::string_view key, std::string_view plain);
std::optional<std::string> tdes_ecb_decrypt(std::string_view key, std::string_view cipher);

// Overwrites the bytes of `text` with zeros in a way the compiler keeps (for
// a secret about to go out of scope), then empties it.
void wipe(std::string& text);

// Fills `out` from the system's cryptographic random source; false on failure.
bool random_bytes(std::span<uint8_t> out);

}  // namespace plat
