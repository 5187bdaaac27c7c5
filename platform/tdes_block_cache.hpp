#pragma once
// Triple DES ECB encryption (PKCS#7) that remembers the cipher of every
// 8-byte block it has met under the current key. ECB encrypts each block on
// its own, so a block met before (the same text at the same place in the next
// save, or a repeated run such as a list of zeros or of "false,") costs a
// lookup instead of the cipher. The output is byte for byte that of
// tdes_ecb_encrypt; only the work differs. One call at a time may run (the
// calls take a lock), so one instance may serve a writer thread.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TdesBlockCache {
public:
    // How many blocks are remembered before the table starts again empty.
    static constexpr std::size_t kMaxBlocks = 1u << 14;

    TdesBlockCache();
    ~TdesBlockCache();
    TdesBlockCache(const TdesBlockCache&) = delete;
    TdesBlockCache& operator=(const TdesBlockCache&) = delete;

    // As tdes_ecb_encrypt(key, plain). A different key than the last call's
    // forgets every remembered block first.
    std::optional<std::string> encrypt(std::string_view key, std::string_view plain);

    // Blocks the cipher ran on, over every call so far (for tests and benches).
    std::uint64_t blocks_ciphered() const;

private:
    bool find(std::uint64_t plain, std::uint64_t& cipher) const;
    void remember(std::uint64_t plain, std::uint64_t cipher);
    void forget();

    mutable std::mutex mutex_;
    std::string key_;  // wiped when replaced and on destruction
    std::vector<std::uint64_t> plain_;
    std::vector<std::uint64_t> cipher_;
    std::vector<std::uint8_t> used_;
    std::size_t count_ = 0;
    std::uint64_t ciphered_ = 0;
};

}  // namespace plat
