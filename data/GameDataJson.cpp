#include "data/GameDataJson.hpp"
#include "data/GameDataJson_internal.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <unordered_set>

#include "data/GameData_Repair.hpp"
#include "engine/log.hpp"

namespace gamedata {
namespace {

template <class T>
struct is_std_array : std::false_type {};
template <class T, std::size_t N>
struct is_std_array<std::array<T, N>> : std::true_type {};

// A non-finite number has no JSON form (it would come back as null and make
// the save unreadable), so it is written as 0.
template <class T>
plat::Json scalar_json(const T& v) {
    if constexpr (std::is_same_v<T, float>) return plat::json_float(std::isfinite(v) ? v : 0.0f);
    else if constexpr (std::is_same_v<T, double>) return std::isfinite(v) ? v : 0.0;
    else return v;
}

struct Writer {
    plat::Json& out;
    template <class T>
    void operator()(const char* name, const T& v) {
        if constexpr (is_std_array<T>::value) {
            plat::Json a = plat::Json::array();
            for (const auto& e : v) a.push_back(scalar_json(e));
            out[name] = std::move(a);
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            out[name] = v ? plat::Json(*v) : plat::Json(nullptr);
        } else {
            out[name] = scalar_json(v);
        }
    }
};

// The record's JSON text written straight from the fields, members in the
// record's order: what a save costs is mostly this and the cipher, and a
// tree of JSON values per save would be most of this. Numbers read back
// exactly: floats and doubles in their shortest round-trip form (a float's
// own shortest digits, which read back as a double round to the same float),
// always with a point or an exponent; non-finite ones as 0, as to_json does.
struct TextWriter {
    std::string& out;
    bool first = true;

    template <class T>
    void number(T v) {
        char buf[64];
        if constexpr (std::is_same_v<T, bool>) {
            out += v ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(v)) v = T(0);
            // Plain digits from 1e-4 up to 1e15, an exponent outside, as the
            // JSON library writes them.
            const T a = std::fabs(v);
            const bool plain = a == T(0) || (a >= T(1e-4) && a < T(1e15));
            const auto res = std::to_chars(buf, buf + sizeof buf, v,
                                           plain ? std::chars_format::fixed : std::chars_format::scientific);
            std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
            out += text;
            if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
        } else {
            const auto res = std::to_chars(buf, buf + sizeof buf, v);
            out.append(buf, res.ptr);
        }
    }
    template <class T>
    void operator()(const char* name, const T& v) {
        out += first ? "{\"" : ",\"";
        first = false;
        out += name;  // the record's own member names: plain ASCII
        out += "\":";
        if constexpr (is_std_array<T>::value) {
            out += '[';
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i != 0) out += ',';
                number(v[i]);
            }
            out += ']';
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            // Escapes and invalid UTF-8 as the JSON library writes them.
            out += v ? plat::json_dump(plat::Json(*v)) : std::string("null");
        } else {
            number(v);
        }
    }
};

// How a member's value went into its field: as it is; as the nearest value
// of the field's type (a number beyond it); a fraction in an integer as the
// nearest whole number; or not at all, the field keeping the constructor's
// value (a text or a bool where a number belongs, a number where a bool
// belongs: no value of the type is near).
enum class Got { AsIs, Nearest, Rounded, Default };

// Said with each fraction set right, so the log states the rule.
constexpr const char kRoundingRule[] = " (the nearest whole number, a half away from zero)";

template <class T>
Got read_scalar(const plat::Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Got::Default;
        out = j.get<bool>();
        return Got::AsIs;
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(L::max())) {
                out = static_cast<T>(u);
                return Got::AsIs;
            }
            out = L::max();
            return Got::Nearest;
        }
        if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            out = static_cast<T>(std::clamp<std::int64_t>(s, L::min(), L::max()));
            return s >= L::min() && s <= L::max() ? Got::AsIs : Got::Nearest;
        }
        if (j.is_number_float()) {
            // A whole number written with a point or an exponent is that
            // number; a fraction is the nearest whole number, a half away
            // from zero (20.5 is 21, -20.5 is -21).
            const double read = j.get<double>();
            if (!std::isfinite(read)) return Got::Default;
            const double d = std::round(read);
            const Got got = d == read ? Got::AsIs : Got::Rounded;
            const double lo = static_cast<double>(L::min());  // -2^31 or -2^63, exact
            if (d >= -lo) {
                out = L::max();
                return Got::Nearest;
            }
            if (d < lo) {
                out = L::min();
                return Got::Nearest;
            }
            out = static_cast<T>(d);
            return got;
        }
        return Got::Default;
    } else {
        static_assert(std::is_floating_point_v<T>);
        if (!j.is_number()) return Got::Default;
        const double d = j.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Beyond the point where rounding to float gives infinity: the
            // largest float of that sign.
            if (!(std::fabs(d) < 3.4028235677973366e38)) {
                out = d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
                return Got::Nearest;
            }
        }
        out = static_cast<T>(d);
        return Got::AsIs;
    }
}

// The values of one field a read set right, for its one report line:
// "gem 2147483648 -> 2147483647".
struct SetRight {
    std::vector<std::string> values;

    // A value read as `now` (its nearest, or the field's default kept).
    template <class T>
    void note(const std::string& name, const plat::Json& was, const T& now, Got got) {
        note_text(name, was, plat::json_dump(scalar_json(now)) + (got == Got::Rounded ? kRoundingRule : ""));
    }
    // A whole array or text kept at its defaults.
    void note_text(const std::string& name, const plat::Json& was, const std::string& now) {
        // The stored value is the player's to edit: outside text, as stored.
        const std::string stored =
            was.is_binary() ? std::string(was.get_binary().begin(), was.get_binary().end()) : plat::json_dump(was);
        values.push_back(name + " " + eng::outside_text(stored) + " -> " + now);
    }
};

// A number past any double is read as the largest double of its sign, set
// right even where a double holds that (a text never parses to a binary
// value: the read puts the number's stored text there).
template <class T>
Got read_stored(const plat::Json& j, T& out) {
    if (!j.is_binary()) return read_scalar(j, out);
    static const plat::Json largest = std::numeric_limits<double>::max();
    static const plat::Json lowest = -std::numeric_limits<double>::max();
    const Got got = read_scalar(!j.get_binary().empty() && j.get_binary().front() == '-' ? lowest : largest, out);
    return got == Got::AsIs ? Got::Nearest : got;
}

struct Reader {
    const plat::Json& in;
    ReadReport* report = nullptr;
    std::unordered_set<std::string_view> fields;  // with a report: every field's name

    template <class T>
    void operator()(const char* name, T& v) {
        if (report != nullptr) fields.insert(name);
        auto it = in.find(name);
        if (it == in.end()) {
            if (report != nullptr) report->missing.emplace_back(name);
            return;
        }
        const plat::Json& j = *it;
        SetRight s;
        if constexpr (is_std_array<T>::value) {
            if (!j.is_array()) {
                s.note_text(name, j, "its defaults");
            } else {
                if (report != nullptr && j.size() > v.size()) report->longer.emplace_back(name);
                const std::size_t n = std::min(j.size(), v.size());
                for (std::size_t i = 0; i < n; ++i) {
                    if (const Got got = read_stored(j[i], v[i]); got != Got::AsIs)
                        s.note(std::string(name) + "[" + std::to_string(i) + "]", j[i], v[i], got);
                }
            }
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (j.is_null()) v.reset();
            else if (j.is_string()) v = j.get<std::string>();
            else s.note_text(name, j, v ? plat::json_dump(plat::Json(*v)) : std::string("null"));
        } else {
            if (const Got got = read_stored(j, v); got != Got::AsIs) s.note(name, j, v, got);
        }
        if (report != nullptr && !s.values.empty()) report->set_right.push_back(gamedata_repair::summary(s.values));
    }
};

// A number of the text that no double holds (its magnitude past the largest
// double): its place among the text's numbers, and its stored text.
struct Capped {
    std::size_t ordinal = 0;
    std::string_view text;
};

// `text` with every number outside a string that no double holds written as
// 0 and spaces to its length (so a later error's line and column are the
// text's own), those numbers in `capped`; false when it holds none.
bool cap_overflowing_numbers(std::string_view text, std::string& out, std::vector<Capped>& capped) {
    std::size_t copied = 0;  // text before this is in `out`
    std::size_t ordinal = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {  // a string: to its closing quote, past escapes
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-' ||
                                   text[i] == '+' || text[i] == '.' || text[i] == 'e' || text[i] == 'E'))
            ++i;
        const std::string_view number = text.substr(start, i - start);
        ++ordinal;
        double d = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), d);
        if (ec != std::errc::result_out_of_range || end != number.data() + number.size()) continue;
        // Out of range either way: too small (1e-400) is only a fraction
        // the parser reads, too large is what fails it.
        const std::size_t e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos ? number.substr(e + 1).starts_with('-')
                                                      : number.substr(number.starts_with('-') ? 1 : 0).starts_with('0');
        if (tiny) continue;
        out.append(text.substr(copied, start - copied));
        out += '0';  // its value comes from `capped`; the spaces keep every place in the text
        out.append(number.size() - 1, ' ');
        copied = i;
        capped.push_back({ordinal - 1, number});
    }
    if (!capped.empty()) out.append(text.substr(copied));
    return !capped.empty();
}

}  // namespace

plat::Json to_json(const GameData& record) {
    plat::Json out = plat::Json::object();
    GameData::visit_fields(record, Writer{out});
    return out;
}

std::string to_json_text(const GameData& record) {
    std::string out;
    out.reserve(64 * 1024);
    TextWriter writer{out};
    GameData::visit_fields(record, writer);
    out += writer.first ? "{}" : "}";
    return out;
}

std::optional<GameData> from_json(const plat::Json& json, std::string* error, ReadReport* report) {
    if (!json.is_object()) {
        if (error) *error = "the save is not a JSON object";
        return std::nullopt;
    }
    GameData record;
    Reader reader{json, report, {}};
    GameData::visit_fields(record, reader);
    if (report != nullptr)
        for (auto it = json.begin(); it != json.end(); ++it)
            if (!reader.fields.contains(it.key())) report->unknown.push_back(it.key());
    return record;
}

std::optional<GameData> from_json_text(std::string_view text, std::string* error, ReadReport* report) {
    auto json = plat::json_parse(text, error);
    // A number past a double's range (1e400) fails the whole parse: read
    // again with each such number held aside, read as the largest double of
    // its sign, which its field then sets right as any number past its type,
    // naming the number as stored. In valid JSON every run of number
    // characters outside strings is one number value, so the two counts meet.
    std::vector<Capped> capped;
    if (std::string read_as; !json && cap_overflowing_numbers(text, read_as, capped)) {
        std::size_t ordinal = 0, next = 0;
        json = plat::json_parse(read_as, error, plat::kJsonMaxBytes, nullptr, [&](plat::Json& value) {
            if (!value.is_number()) return;
            if (next < capped.size() && capped[next].ordinal == ordinal) {
                const std::string_view t = capped[next++].text;
                value = plat::Json::binary(std::vector<std::uint8_t>(t.begin(), t.end()));
            }
            ++ordinal;
        });
    }
    if (!json) return std::nullopt;
    return from_json(*json, error, report);
}

}  // namespace gamedata
