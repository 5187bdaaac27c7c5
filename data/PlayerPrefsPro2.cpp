/*
 * Turns a game record into an encrypted text entry in the preference store and back. Saving goes
 * from record to JSON, cipher, Base64 and store; loading walks the same steps backwards and stops
 * at the first that fails, with a reason for the caller. Init has to come before either, since
 * both directions use the key it derives. Access by key goes through entry_name, so readers and
 * writers agree on where a record lies.
 */
#include "data/PlayerPrefsPro2.hpp"

#include "data/GameDataJson.hpp"
#include "platform/crypto.hpp"
#include "platform/prefs.hpp"
#include "platform/tdes_block_cache.hpp"

namespace {

// Gives the 16 raw digest bytes, not hex text, because Init uses them directly as the cipher key.
std::string md5_bytes(std::string_view s) {
    auto d = plat::md5(s);
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string PlayerPrefsPro2::lenient_utf8(std::string_view bytes) {
    // Each maximal invalid subpart becomes one U+FFFD (the Unicode practice).
    std::string out;
    std::size_t i = 0, n = bytes.size();
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        unsigned char b = at(i);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        int need = 0;
        // These bounds apply to the second byte only; later ones take 80 to BF. The narrowed cases
        // refuse overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) need = 1;
        else if (b == 0xE0) {
            need = 2;
            lo = 0xA0;
        } else if (b >= 0xE1 && b <= 0xEC) need = 2;
        else if (b == 0xED) {
            need = 2;
            hi = 0x9F;
        } else if (b >= 0xEE && b <= 0xEF) need = 2;
        else if (b == 0xF0) {
            need = 3;
            lo = 0x90;
        } else if (b >= 0xF1 && b <= 0xF3) need = 3;
        else if (b == 0xF4) {
            need = 3;
            hi = 0x8F;
        }
        // Stray continuation bytes, C0, C1 and F5 upward start no valid sequence, so each is
        // replaced alone.
        if (need == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            unsigned char lo_k = k == 0 ? lo : 0x80, hi_k = k == 0 ? hi : 0xBF;
            // The length test comes first, so a sequence cut off by the end of the input fails
            // without a read past it. For E2 82 41 the loop stops at 41: one U+FFFD goes out, and
            // 41 is then read as the letter A.
            if (j >= n || at(j) < lo_k || at(j) > hi_k) {
                ok = false;
                break;
            }
        }
        if (ok) {
            out.append(bytes.substr(i, j - i));
        } else {
            out += kReplacement;
        }
        i = j;  // on failure: resume at the byte that broke the sequence
    }
    return out;
}

// Stored saves are found under this exact text, so a change in how invalid bytes are replaced
// would leave existing entries unreachable.
std::string PlayerPrefsPro2::entry_name(std::string_view key) { return lenient_utf8(md5_bytes(key)); }

PlayerPrefsPro2::PlayerPrefsPro2(plat::PrefStore& store)
    : store_(store), cipher_cache_(std::make_shared<plat::TdesBlockCache>()) {}

std::string PlayerPrefsPro2::encrypt_text(std::string_view key16, std::string_view plain, plat::TdesBlockCache* cache) {
    auto cipher = cache != nullptr ? cache->encrypt(key16, plain) : plat::tdes_ecb_encrypt(key16, plain);
    // Padding gives even an empty plain text one cipher block, so an empty result can only mean
    // failure.
    return cipher ? plat::base64_encode(*cipher) : std::string();
}

std::optional<std::string> PlayerPrefsPro2::decrypt_text(std::string_view key16, std::string_view value) {
    auto cipher = plat::base64_decode(value);
    if (!cipher) return std::nullopt;
    return plat::tdes_ecb_decrypt(key16, *cipher);
}

void PlayerPrefsPro2::Init(std::string_view secretKey) { secret_ = md5_bytes(secretKey); }

std::string PlayerPrefsPro2::GetStringData(std::string_view, const GameData& value) const {
    return encrypt_text(secret_, gamedata::to_json_text(value), cipher_cache_.get());
}

bool PlayerPrefsPro2::SetClass(std::string_view key, const GameData& value) {
    std::string text = GetStringData(key, value);
    // Stopping on a failed cipher keeps the stored save from being overwritten with an empty text.
    if (text.empty()) return false;
    return store_.set_string(entry_name(key), text);
}

std::optional<GameData> PlayerPrefsPro2::GetClass_String(std::string_view, std::string_view text, std::string* error,
                                                         gamedata::ReadReport* report) const {
    // White space around the text (a trailing line break from an editor or
    // a copy) is not part of the Base64.
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    text = first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    auto cipher = plat::base64_decode(text);
    if (!cipher) {
        if (error) *error = "the save is not valid Base64";
        return std::nullopt;
    }
    auto plain = plat::tdes_ecb_decrypt(secret_, *cipher);
    if (!plain) {
        if (error) *error = "the save does not decrypt (wrong passphrase or damaged)";
        return std::nullopt;
    }
    return gamedata::from_json_text(*plain, error, report);
}

std::optional<GameData> PlayerPrefsPro2::GetClass(std::string_view key, std::string* error) const {
    std::string name = entry_name(key);
    if (!store_.has(name)) {
        if (error) *error = "no entry";
        return std::nullopt;
    }
    return GetClass_String(key, store_.get_string(name), error);
}

PlayerPrefsPro2::ReadResult PlayerPrefsPro2::GetClass_Checked(std::string_view key) const {
    ReadResult r;
    plat::PrefValue value;
    // A single read settles both presence and value, so a store failure is told apart from a
    // missing entry.
    switch (store_.read(entry_name(key), value)) {
        case plat::PrefStore::Read::Missing: r.status = Read::Missing; return r;
        case plat::PrefStore::Read::Failed:
            r.status = Read::StoreFailed;
            r.error = store_.last_error();
            return r;
        case plat::PrefStore::Read::Found: break;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (text == nullptr) {
        r.status = Read::Unreadable;
        r.error = "the save entry is a number, not a text";
        return r;
    }
    // The reason for a failed decode lands in r.error, and the status follows from whether a
    // record came back.
    r.record = GetClass_String(key, *text, &r.error, &r.report);
    r.status = r.record ? Read::Loaded : Read::Unreadable;
    return r;
}

bool PlayerPrefsPro2::HasKey(std::string_view key) const { return store_.has(entry_name(key)); }

void PlayerPrefsPro2::DeleteKey(std::string_view key) { store_.remove(entry_name(key)); }

// Clears the whole store, not just the entries written through this class.
void PlayerPrefsPro2::DeleteAll() { store_.remove_all(); }

std::string PlayerPrefsPro2::raw_value(std::string_view key) const { return store_.get_string(entry_name(key)); }
