// Face names read from a font file's own tables, as start-up reads them
// instead of opening every face.

#include "engine/font_names.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct NameRecord {
    std::uint16_t platform, encoding, language, id;
    std::string bytes;  // as stored: UTF-16BE for Windows, one byte a character for Macintosh
};

// Only the low 16 bits are kept, high byte first: 0x0409 becomes the bytes 04 09.
std::string be16(std::uint32_t v) { return {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)}; }
std::string be32(std::uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }

std::string utf16(const std::u16string& s) {
    std::string out;
    // Works on UTF-16 units, so a character outside the basic plane is written as two units, four
    // bytes.
    for (char16_t c : s) out += be16(c);
    return out;
}

// A face: a table directory with one 'name' table, at `base` in the file.
std::string face(const std::vector<NameRecord>& records, std::uint32_t base) {
    // The name table starts with a format of 0, the record count and the offset of the string
    // storage: 6 header bytes plus 12 per record, so 42 for three records.
    std::string storage, table = be16(0) + be16(static_cast<std::uint32_t>(records.size())) +
                                 be16(static_cast<std::uint32_t>(6 + records.size() * 12));
    for (const NameRecord& r : records) {
        // The string's offset is counted from the start of the storage, so the size must be read
        // before the bytes are appended. In kLatin the three strings start at 0, 10 and 24.
        table += be16(r.platform) + be16(r.encoding) + be16(r.language) + be16(r.id) +
                 be16(static_cast<std::uint32_t>(r.bytes.size())) + be16(static_cast<std::uint32_t>(storage.size()));
        storage += r.bytes;
    }
    table += storage;
    // Table offsets count from the start of the file, not of the face, hence the base. 12 bytes of
    // header and one 16-byte directory entry come first, so a face at 20 has its table at 48.
    const std::uint32_t table_at = base + 12 + 16;
    return be32(0x00010000) + be16(1) + be16(16) + be16(0) + be16(0) + "name" + be32(0) + be32(table_at) +
           be32(static_cast<std::uint32_t>(table.size())) + table;
}

// The English Windows name comes last on purpose: a reader that takes the first family name it
// meets would return "Mac Family".
const std::vector<NameRecord> kLatin = {
    {1, 0, 0, 1, "Mac Family"},
    {3, 1, 0x0411, 1, utf16(u"和文ファミリー")},
    {3, 1, 0x0409, 1, utf16(u"Test Sans")},
};
// Id 16, the typographic family, has to win over id 1, which carries the weight "Medium" in its
// name.
const std::vector<NameRecord> kTypographic = {
    {3, 1, 0x0409, 1, utf16(u"Test Sans CJK JP Medium")},
    {3, 1, 0x0409, 16, utf16(u"Test Sans CJK JP \U0001F600")},  // a pair of surrogates
};

std::string collection() {
    // 12 bytes of collection header and two 4-byte offsets. The first face takes 112 bytes, so the
    // second starts at 132.
    const std::uint32_t first = 12 + 8;
    const std::string a = face(kLatin, first);
    const std::string b = face(kTypographic, first + static_cast<std::uint32_t>(a.size()));
    return "ttcf" + be16(1) + be16(0) + be32(2) + be32(first) + be32(first + static_cast<std::uint32_t>(a.size())) + a +
           b;
}

TEST(FontNames, FacesOfAFileAndOfACollectionByThePreferredName) {
    const std::string single = face(kLatin, 0);
    EXPECT_EQ(eng::sfnt_family_names(single.data(), single.size()), (std::vector<std::string>{"Test Sans"}));
    const std::string ttc = collection();
    // The escaped bytes are U+1F600 in UTF-8: the two surrogates must be joined into one
    // character, not converted one by one.
    EXPECT_EQ(eng::sfnt_family_names(ttc.data(), ttc.size()),
              (std::vector<std::string>{"Test Sans", "Test Sans CJK JP \xF0\x9F\x98\x80"}));
    // The Macintosh name is used when a face has no Windows one.
    const std::string mac_only = face({{1, 0, 0, 1, "Mac Family"}}, 0);
    EXPECT_EQ(eng::sfnt_family_names(mac_only.data(), mac_only.size()), (std::vector<std::string>{"Mac Family"}));
}

TEST(FontNames, DamagedOrForeignBytesAreRefusedNotRead) {
    const std::string ttc = collection();
    // Tries every shorter length, so the cut falls in each header, record and string in turn. The
    // name wanted from the second face ends the file, so even one missing byte must be noticed.
    for (std::size_t n = 0; n < ttc.size(); ++n) {
        EXPECT_FALSE(eng::sfnt_family_names(ttc.data(), n)) << "cut at " << n;
    }
    std::string bad_offset = ttc;
    // Byte 12 is the high byte of the first face offset, which turns 20 into 0x7F000014.
    bad_offset[12] = '\x7F';  // the first face's directory far past the end
    EXPECT_FALSE(eng::sfnt_family_names(bad_offset.data(), bad_offset.size()));
    const std::string png = "\x89PNG\r\n\x1A\n0000000000000000";
    EXPECT_FALSE(eng::sfnt_family_names(png.data(), png.size()));
    EXPECT_FALSE(eng::sfnt_family_names(nullptr, 100));
    const std::string no_family = face({{3, 1, 0x0409, 2, utf16(u"Regular")}}, 0);  // a style name only
    EXPECT_FALSE(eng::sfnt_family_names(no_family.data(), no_family.size()));
}

TEST(FontNames, TheInstalledCollectionNamesAFacePerScript) {
    const std::filesystem::path file = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no " << file;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto names = eng::sfnt_family_names(bytes.data(), bytes.size());
    ASSERT_TRUE(names);
    std::string all;
    // The bar closes each name, so "Noto Sans CJK JP|" is not found inside a longer name such as
    // "Noto Sans CJK JP Medium|".
    for (const std::string& n : *names) all += n + "|";
    for (const char* script : {"Noto Sans CJK JP|", "Noto Sans CJK KR|", "Noto Sans CJK SC|", "Noto Sans CJK TC|"}) {
        EXPECT_NE(all.find(script), std::string::npos) << script << " in " << all;
    }
}

}  // namespace
