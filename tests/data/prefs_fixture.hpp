/*
 * Gives each test its own folder, named after the process id, the suite and the test, with a store
 * opened in it; reopen() closes that store and opens the same file again.
 */
#pragma once
// A preference store in a fresh temporary folder per test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs.hpp"

struct PrefsFixture : ::testing::Test {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("idle_data_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        reopen();
    }
    void reopen() {
        // The old store closes first, so the file is not open twice.
        prefs.reset();
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.db", error);
        ASSERT_TRUE(prefs) << error;
    }
    void TearDown() override {
        // Closed before its folder goes.
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
};
