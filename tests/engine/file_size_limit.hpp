#pragma once
// A write that fails part way, as on a full disk, for as long as it lives:
// this process (and the programs it starts, which inherit both) may grow no
// file past `bytes`; a write beyond fails with EFBIG instead of killing it.

#include <sys/resource.h>

#include <csignal>

namespace enginetest {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*signal_)(int) = SIG_DFL;
    bool ok_ = false;
};

}  // namespace enginetest
