#include "data/GameDataJson.hpp"
#include "data/GameDataJson_internal.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <unordered_set>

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

template <class T>
bool read_scalar(const plat::Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(u);
        } else if (j.is_number_integer()) {
            auto s = j.get<std::int64_t>();
            if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) return false;
            out = static_cast<T>(s);
        } else {
            return false;
        }
    } else {
        static_assert(std::is_floating_point_v<T>);
        if (!j.is_number()) return false;
        double d = j.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Beyond the point where rounding to float gives infinity.
            if (!(std::fabs(d) < 3.4028235677973366e38)) return false;
        }
        out = static_cast<T>(d);
    }
    return true;
}

struct Reader {
    const plat::Json& in;
    std::string error;
    ReadReport* report = nullptr;
    std::unordered_set<std::string_view> fields;  // with a report: every field's name

    template <class T>
    void operator()(const char* name, T& v) {
        if (!error.empty()) return;
        if (report != nullptr) fields.insert(name);
        auto it = in.find(name);
        if (it == in.end()) {
            if (report != nullptr) report->missing.emplace_back(name);
            return;
        }
        const plat::Json& j = *it;
        if constexpr (is_std_array<T>::value) {
            if (!j.is_array()) {
                error = std::string("member ") + name + " is not an array";
                return;
            }
            if (report != nullptr && j.size() > v.size()) report->longer.emplace_back(name);
            std::size_t n = std::min(j.size(), v.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (!read_scalar(j[i], v[i])) {
                    error = std::string("member ") + name + "[" + std::to_string(i) + "] has the wrong type";
                    return;
                }
            }
        } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (j.is_null()) v.reset();
            else if (j.is_string()) v = j.get<std::string>();
            else error = std::string("member ") + name + " is not a string";
        } else {
            if (!read_scalar(j, v)) error = std::string("member ") + name + " has the wrong type";
        }
    }
};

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
    Reader reader{json, {}, report, {}};
    GameData::visit_fields(record, reader);
    if (!reader.error.empty()) {
        if (error) *error = reader.error;
        return std::nullopt;
    }
    if (report != nullptr)
        for (auto it = json.begin(); it != json.end(); ++it)
            if (!reader.fields.contains(it.key())) report->unknown.push_back(it.key());
    return record;
}

std::optional<GameData> from_json_text(std::string_view text, std::string* error, ReadReport* report) {
    auto json = plat::json_parse(text, error);
    if (!json) return std::nullopt;
    return from_json(*json, error, report);
}

}  // namespace gamedata
