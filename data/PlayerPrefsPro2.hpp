#pragma once
// Encrypted record entries in the preference store. The entry name is the
// MD5 digest of the caller's key, decoded leniently as UTF-8 (so it may hold
// U+FFFD, control characters and U+0000); the value is Base64 of two-key
// Triple DES (ECB, PKCS#7) of the record's JSON text, the cipher key being
// the MD5 digest of the passphrase. Any program that follows that recipe
// can read and write the save.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/GameData.hpp"
#include "data/GameDataJson.hpp"

namespace plat {
class PrefStore;
class TdesBlockCache;
}  // namespace plat

class PlayerPrefsPro2 {
public:
    explicit PlayerPrefsPro2(plat::PrefStore& store);

    // Sets the cipher key from the passphrase (never logged or kept in clear).
    void Init(std::string_view secretKey);
    bool initialised() const { return !secret_.empty(); }
    // The cipher key, for a save encrypted off the main thread.
    const std::string& secret() const { return secret_; }
    // The cipher blocks of earlier saves, shared with saves encrypted off
    // the main thread: a save mostly repeats the last one.
    const std::shared_ptr<plat::TdesBlockCache>& cipher_cache() const { return cipher_cache_; }

    // False when the store refused the write (the stored data is unchanged).
    bool SetClass(std::string_view key, const GameData& value);
    // nullopt (with `error`) for a missing entry or one that cannot be read.
    std::optional<GameData> GetClass(std::string_view key, std::string* error = nullptr) const;
    std::string GetStringData(std::string_view key, const GameData& value) const;
    // With `report`, what the record's text held beyond this version's record.
    std::optional<GameData> GetClass_String(std::string_view key, std::string_view IntoStringData_,
                                            std::string* error = nullptr, gamedata::ReadReport* report = nullptr) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The raw stored value text (empty when absent), e.g. to keep a backup.
    std::string raw_value(std::string_view key) const;

    // GetClass that tells the four outcomes apart: no entry, a store that
    // could not be read (never to be taken for "no save"), an entry that is
    // not a save we can read, and the record.
    enum class Read { Missing, StoreFailed, Unreadable, Loaded };
    struct ReadResult {
        Read status = Read::Missing;
        std::optional<GameData> record;
        std::string error;
        gamedata::ReadReport report;  // of a loaded record
    };
    ReadResult GetClass_Checked(std::string_view key) const;

    // Building blocks, exposed for tests and tools.
    static std::string entry_name(std::string_view key);
    static std::string lenient_utf8(std::string_view bytes);
    // Base64(TDES(plain)) under a 16-byte key, and back (nullopt on bad
    // Base64 or bad padding). Empty text when the cipher fails; with a cache,
    // the blocks it remembers are not ciphered again (the text is the same).
    static std::string encrypt_text(std::string_view key16, std::string_view plain,
                                    plat::TdesBlockCache* cache = nullptr);
    static std::optional<std::string> decrypt_text(std::string_view key16, std::string_view value);

private:
    plat::PrefStore& store_;
    std::string secret_;
    std::shared_ptr<plat::TdesBlockCache> cipher_cache_;
};
