/*
 * Reads family names straight from the bytes of a font file, without opening a face. The entry
 * point tells a collection from a single font and hands each face's table directory to a parser,
 * which finds the name table, gathers candidate names and picks one by a fixed preference. Strings
 * are converted to UTF-8 on the way. Any structure that does not fit inside the buffer makes the
 * whole result nullopt, and the caller can then fall back to another way of asking.
 */
#include "engine/font_names.hpp"

#include <cstdint>

namespace eng {
namespace {

// Big-endian reads, each checked against the end of the file.
struct Bytes {
    const unsigned char* data;
    std::size_t size;

    // Subtracts instead of adding at + n, which could wrap around. With size 100, at 96 and n 8,
    // it compares 8 with 4 and fails.
    bool has(std::size_t at, std::size_t n) const { return at <= size && n <= size - at; }
    // The reads themselves do no checking; has() must have passed for the range first.
    std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]); }
    std::uint32_t u32(std::size_t at) const {
        return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 | std::uint32_t{data[at + 2]} << 8 |
               std::uint32_t{data[at + 3]};
    }
};

// Leading bits choose the length, then each further byte carries six bits: U+AC00 becomes EA B0
// 80.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The caller has already checked the range. An odd last byte is ignored.
std::string utf16be(const Bytes& b, std::size_t at, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i + 1 < length; i += 2) {
        char32_t cp = b.u16(at + i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < length) {
            const char32_t low = b.u16(at + i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
                // extra step over i skips the second unit.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        append_utf8(out, cp);
    }
    return out;
}

// The family of the face whose table directory starts at `dir`.
std::optional<std::string> family_of(const Bytes& b, std::size_t dir) {
    if (!b.has(dir, 12)) return std::nullopt;
    const std::size_t tables = b.u16(dir + 4);
    if (!b.has(dir + 12, tables * 16)) return std::nullopt;
    for (std::size_t t = 0; t < tables; ++t) {
        const std::size_t rec = dir + 12 + t * 16;
        if (b.u32(rec) != 0x6E616D65u) continue;  // 'name'
        // Table offsets count from the start of the file, not from dir, also inside a collection.
        const std::size_t table = b.u32(rec + 8);
        const std::size_t length = b.u32(rec + 12);
        if (!b.has(table, length) || length < 6) return std::nullopt;
        const std::size_t count = b.u16(table + 2);
        const std::size_t storage = table + b.u16(table + 4);
        // The header takes 6 bytes and each record 12, so 20 records need a table of at least 246
        // bytes.
        if (6 + count * 12 > length) return std::nullopt;
        // Per name id (WWS family, typographic family, family, the order the
        // font engine prefers them in): English from Windows, any Windows one,
        // a Macintosh Roman one.
        constexpr std::uint16_t kIds[] = {21, 16, 1};
        std::optional<std::string> found[3][3];
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t r = table + 6 + i * 12;
            const std::uint16_t id = b.u16(r + 6);
            int which = -1;
            for (int k = 0; k < 3; ++k) {
                if (kIds[k] == id) which = k;
            }
            if (which < 0) continue;
            const std::uint16_t platform = b.u16(r), encoding = b.u16(r + 2), language = b.u16(r + 4);
            const std::size_t n = b.u16(r + 8), at = storage + b.u16(r + 10);
            // The string must lie inside the name table as well as inside the file.
            if (!b.has(at, n) || at + n > table + length) return std::nullopt;
            auto& slot = found[which];
            // Both of these Windows encodings store their strings as big-endian UTF-16.
            if (platform == 3 && (encoding == 1 || encoding == 10)) {
                std::string name = utf16be(b, at, n);
                // 0x0409 is US English. This copy must come before the move on the next line,
                // which empties name.
                if (language == 0x0409 && !slot[0]) slot[0] = name;
                if (!slot[1]) slot[1] = std::move(name);
            } else if (platform == 1 && encoding == 0 && !slot[2]) {
                std::string name;
                for (std::size_t k = 0; k < n; ++k) {
                    const unsigned char c = b.data[at + k];
                    if (c >= 0x80) return std::nullopt;  // beyond ASCII the Roman table would be needed
                    name += static_cast<char>(c);
                }
                slot[2] = std::move(name);
            }
        }
        // The name id outranks the platform: a Macintosh typographic family is taken before an
        // English Windows plain family. Empty strings are passed over so that a later candidate
        // can serve.
        for (auto& slot : found) {
            for (auto& name : slot) {
                if (name && !name->empty()) return name;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// The position in the list is the index a face opens by, so one unreadable face discards the list;
// leaving it out would shift every face after it.
std::optional<std::vector<std::string>> sfnt_family_names(const void* data, std::size_t size) {
    const Bytes b{static_cast<const unsigned char*>(data), size};
    if (data == nullptr || !b.has(0, 12)) return std::nullopt;
    std::vector<std::string> names;
    if (b.u32(0) == 0x74746366u) {  // 'ttcf': a collection
        // A collection header holds the face count at byte 8 and, from byte 12, one four-byte
        // offset per face to its table directory.
        const std::size_t faces = b.u32(8);
        if (faces == 0 || !b.has(12, faces * 4)) return std::nullopt;
        for (std::size_t i = 0; i < faces; ++i) {
            auto name = family_of(b, b.u32(12 + i * 4));
            if (!name) return std::nullopt;
            names.push_back(std::move(*name));
        }
        return names;
    }
    const std::uint32_t version = b.u32(0);
    if (version != 0x00010000u && version != 0x4F54544Fu && version != 0x74727565u)
        return std::nullopt;  // TrueType, 'OTTO', 'true'
    // A single font has its table directory at the very start of the file.
    auto name = family_of(b, 0);
    if (!name) return std::nullopt;
    names.push_back(std::move(*name));
    return names;
}

}  // namespace eng
