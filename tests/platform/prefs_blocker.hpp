#pragma once
// A store job that holds the writer until released, so that what is asked
// for meanwhile waits behind it.

#include <condition_variable>
#include <mutex>
#include <string>

#include "platform/prefs.hpp"

struct Blocker {
    std::mutex m;
    std::condition_variable cv;
    bool started = false, released = false;
    plat::PrefStore::Job job() {
        return [this](plat::PrefStore::Entries&, std::string&) {
            std::unique_lock lock(m);
            started = true;
            cv.notify_all();
            cv.wait(lock, [this] { return released; });
            return true;
        };
    }
    void wait_started() {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return started; });
    }
    void release() {
        std::lock_guard lock(m);
        released = true;
        cv.notify_all();
    }
};
