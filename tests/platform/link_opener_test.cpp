/*
 * Checks which addresses may be passed to the desktop's opener. A replaceable spawner records each
 * command line, so no program is started.
 */
#include "platform/link_opener.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LinkOpener, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    std::vector<std::vector<std::string>> runs;
    // The spawner is shared by the whole process, so the previous one is kept and put back at the
    // end; otherwise later tests would call a lambda whose captured vector is gone.
    const auto previous = plat::set_link_spawner([&](const std::vector<std::string>& argv) {
        runs.push_back(argv);
        return true;
    });
    const std::vector<std::string> good = {
        "https://example.com/", "http://example.com",
        "https://play.example.com/store/apps/details?id=com.example.game&hl=ko",
        "https://example.com/a;b$(c)`d`'e'\"f\"|g&h",  // shell characters are inert in one argument
    };
    // The explicit length of 22 (20 characters, the zero byte and "x") keeps the text after the
    // zero byte in the string.
    const std::vector<std::string> bad = {
        "",
        "example.com",
        "ftp://example.com/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "HTTPS://example.com",  // only the lower-case schemes
        "https://",
        "https:///path",
        "https://exa mple.com",
        "https://example.com/\n--help",
        std::string("https://example.com/\0x", 22),
        "https://example.com/\x7f",
        "https://example.com/" + std::string(2100, 'a'),
        "--version",
    };
    for (const auto& url : good) EXPECT_TRUE(plat::open_link(url)) << url;
    for (const auto& url : bad) EXPECT_FALSE(plat::open_link(url)) << url;
    // Equal counts show that no refused address reached the spawner.
    ASSERT_EQ(runs.size(), good.size());
    for (std::size_t i = 0; i < good.size(); ++i) {
        EXPECT_EQ(runs[i], (std::vector<std::string>{"xdg-open", good[i]}));
    }
    plat::set_link_spawner(previous);
}

TEST(LinkOpener, FailedStartIsReported) {
    const auto previous = plat::set_link_spawner([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(plat::open_link("https://example.com/"));
    plat::set_link_spawner(previous);
}

}  // namespace
