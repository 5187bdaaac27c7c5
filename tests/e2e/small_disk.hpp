#pragma once
// A 4 MB tmpfs over a fresh folder, unmounted on destruction: a file system
// of its own that a test can fill. Mounting needs the right to; where the
// machine refuses, `mounted` is false and `why` says why.

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "run_binary.hpp"

namespace e2e {

struct SmallDisk {
    TempDir dir;
    bool mounted = false;
    std::string why;
    SmallDisk() {
        mounted = ::mount("tmpfs", dir.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m") == 0;
        if (!mounted) why = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted) ::umount2(dir.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // Writes a filler file until the file system is full.
    void fill() const {
        std::ofstream out(dir.path() / "filler", std::ios::binary);
        const std::string block(64 * 1024, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        for (int i = 0; i < 64 && out.write("x", 1); ++i) {  // the last partial block
        }
    }
};

}  // namespace e2e
