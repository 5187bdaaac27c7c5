#include <gtest/gtest.h>

#include <string>

#include "run_binary.hpp"

namespace {

// What the dynamic loader maps when the game starts (it lists them and runs
// nothing): no library the game opens only when it needs it (SDL_image at the
// first PNG, curl at the first request), none it links in (libcrypto) and none
// it does not use (SDL_mixer); each brought its pages, and those of its own
// libraries, into every run.
TEST(LinkSet, TheGameStartsWithoutTheLibrariesItOpensLaterOrLinksIn) {
    e2e::ScopedEnv env({{"LD_TRACE_LOADED_OBJECTS", "1"}});
    const e2e::RunResult r = e2e::run_game({});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_NE(r.out.find("libSDL2-2.0.so"), std::string::npos) << "no list of libraries:\n" << r.out;
    for (const char* lib : {"libSDL2_image", "libtiff", "libwebp", "libcurl", "libcrypto", "libSDL2_mixer"}) {
        EXPECT_EQ(r.out.find(lib), std::string::npos) << lib << " is mapped at start:\n" << r.out;
    }
}

}  // namespace
