#pragma once
// The family name of every face in a TrueType or OpenType file or
// collection, read from the file's own tables: opening a face to ask its
// name parses all of its tables (milliseconds for each face of a CJK
// collection), and start-up needs only the names.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One name per face, in the file's face order (the index a face opens by):
// the WWS family, else the typographic family, else the family (names 21,
// 16, 1, as the font engine prefers them), each English from the Windows
// platform if present, else the first Windows or Macintosh Roman one. nullopt when the bytes are not
// such a file or any offset, length or count in them points outside it.
std::optional<std::vector<std::string>> sfnt_family_names(const void* data, std::size_t size);

}  // namespace eng
