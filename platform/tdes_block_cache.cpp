/*
 * Encrypts text with Triple DES in ECB mode and keeps a hash table from plain block to cipher
 * block, so that a repeated block skips OpenSSL. encrypt() holds the lock for the whole call,
 * empties the table when the key changes, then for each block tries find() and falls back to the
 * cipher and remember(). The private helpers take no lock and expect the table to be allocated, so
 * they are to be called only from there.
 */
#include "platform/tdes_block_cache.hpp"

#include <cstring>
#include <memory>

#include <openssl/evp.h>

#include "platform/crypto.hpp"

namespace plat {
namespace {

// Open addressing at half load at most: the table never fills.
constexpr std::size_t kSlots = TdesBlockCache::kMaxBlocks * 2;
constexpr std::size_t kBlock = 8;

// Multiplicative hashing: the shift by 49 keeps the product's top 15 bits, which matches the 32768
// slots. A larger kMaxBlocks needs a smaller shift, or the upper slots are never a starting point.
std::size_t slot_of(std::uint64_t plain) {
    return static_cast<std::size_t>((plain * 0x9E3779B97F4A7C15ull) >> 49) & (kSlots - 1);
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

}  // namespace

TdesBlockCache::TdesBlockCache() = default;

TdesBlockCache::~TdesBlockCache() { wipe(key_); }

// Entries are never removed singly, so the first unused slot on the probe path proves the block
// absent. The half-load limit guarantees that such a slot exists.
bool TdesBlockCache::find(std::uint64_t plain, std::uint64_t& cipher) const {
    for (std::size_t s = slot_of(plain);; s = (s + 1) & (kSlots - 1)) {
        if (!used_[s]) return false;
        if (plain_[s] == plain) {
            cipher = cipher_[s];
            return true;
        }
    }
}

// Call only after find() has missed: it does not look for an equal block and would store a
// duplicate.
void TdesBlockCache::remember(std::uint64_t plain, std::uint64_t cipher) {
    if (count_ >= kMaxBlocks) forget();
    std::size_t s = slot_of(plain);
    while (used_[s]) s = (s + 1) & (kSlots - 1);
    used_[s] = 1;
    plain_[s] = plain;
    cipher_[s] = cipher;
    ++count_;
}

// Clearing the flags is enough, since the other two arrays are read only where used_ is set.
void TdesBlockCache::forget() {
    std::fill(used_.begin(), used_.end(), std::uint8_t{0});
    count_ = 0;
}

std::optional<std::string> TdesBlockCache::encrypt(std::string_view key, std::string_view plain) {
    const EVP_CIPHER* kind = key.size() == 16 ? EVP_des_ede_ecb() : key.size() == 24 ? EVP_des_ede3_ecb() : nullptr;
    if (kind == nullptr) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (used_.empty()) {  // the table is made at the first save, not with every store that never saves
        plain_.assign(kSlots, 0);
        cipher_.assign(kSlots, 0);
        used_.assign(kSlots, 0);
    }
    // Remembered ciphers hold for one key only. The old key is wiped before the new one is
    // assigned over it.
    if (key != key_) {
        forget();
        wipe(key_);
        key_.assign(key);
    }
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx;  // made at the first block not remembered

    // PKCS#7: one to eight bytes of padding, so the text is whole blocks.
    const std::size_t pad = kBlock - plain.size() % kBlock;
    // Padding is always added: 13 bytes get 3 and become 16, while 16 bytes get 8 and become 24.
    std::string out(plain.size() + pad, '\0');
    for (std::size_t at = 0; at < out.size(); at += kBlock) {
        unsigned char block[kBlock];
        // Zero when the text ended on a block boundary; the last block is then padding alone.
        const std::size_t have = at < plain.size() ? std::min(kBlock, plain.size() - at) : 0;
        std::memcpy(block, plain.data() + at, have);
        std::memset(block + have, static_cast<int>(pad), kBlock - have);
        std::uint64_t in = 0, done = 0;
        // Blocks are copied in and out as raw bytes, so the host's byte order does not affect the
        // output.
        std::memcpy(&in, block, kBlock);
        if (!find(in, done)) {
            if (!ctx) {
                ctx.reset(EVP_CIPHER_CTX_new());
                if (!ctx || EVP_EncryptInit_ex(ctx.get(), kind, nullptr,
                                               reinterpret_cast<const unsigned char*>(key.data()), nullptr) != 1) {
                    return std::nullopt;
                }
                EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
            }
            unsigned char enc[kBlock];
            int len = 0;
            if (EVP_EncryptUpdate(ctx.get(), enc, &len, block, static_cast<int>(kBlock)) != 1 ||
                len != static_cast<int>(kBlock)) {
                return std::nullopt;
            }
            std::memcpy(&done, enc, kBlock);
            remember(in, done);
            ++ciphered_;
        }
        std::memcpy(out.data() + at, &done, kBlock);
    }
    return out;
}

std::uint64_t TdesBlockCache::blocks_ciphered() const {
    std::lock_guard lock(mutex_);
    return ciphered_;
}

}  // namespace plat
