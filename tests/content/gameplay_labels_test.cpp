// The lobby battlefield ("GamePlay") built from the shipped tables in each of
// the ten languages: after a few seconds of auto fire no visible label is
// empty (but the skill timers, empty while idle), no text lookup fails (a missing id is logged as an error), and the
// header's power word is the one of the player's language.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "combat/GamePlay_Scene.hpp"
#include "data/DataBoot.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "tests/combat/game_world.hpp"
#include "ui/label.hpp"

namespace {

struct LabelSeen {
    std::string path;
    std::string text;
};

std::string path_of(const eng::Node* n) {
    std::string p = n->name();
    for (const eng::Node* up = n->parent(); up != nullptr; up = up->parent()) p = up->name() + "/" + p;
    return p;
}

// Timer labels the hero keeps empty while their skill is not running.
bool empty_while_idle(const std::string& name) {
    return name == "Label_POWERUP_TIME" || name == "ULT_BUFF_LABEL_LASTTIME";
}

void visible_labels(const eng::Node* n, std::vector<LabelSeen>& out) {
    if (!n->active_in_hierarchy()) return;
    if (const ui::Label* l = n->get<ui::Label>(); l != nullptr && !empty_while_idle(n->name()))
        out.push_back({path_of(n), l->plain_text()});
    for (const eng::Node* c : n->children()) visible_labels(c, out);
}

class GamePlayLabels : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("gameplay_labels_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_sink_ = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    void TearDown() override {
        eng::set_log_sink(previous_sink_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    std::vector<std::string> errors_;
    eng::LogSink previous_sink_;
};

TEST_P(GamePlayLabels, NoEmptyLabelAndNoMissingNameInTheLanguage) {
    const int language = GetParam();
    std::string error;
    std::unique_ptr<plat::PrefStore> prefs = plat::PrefStore::open(dir_ / "prefs.sqlite", error);
    ASSERT_TRUE(prefs) << error;
    // A player past the consent page and the tutorial.
    prefs->set_int("GDPR_COUNTY_AGREE", 1);
    prefs->set_int("Tutorial", 1);
    prefs->set_int("autooff", 1);

    std::vector<LabelSeen> labels;
    std::string power_word, level_text;
    {
        game_world_test::GameWorld game(*prefs, dir_);
        eng::World& world = game.world;
        ASSERT_TRUE(game.enter_first_scene());
        // The new game takes the system's language; the player then picks one.
        prefs->set_int("Language", language);
        ASSERT_TRUE(world.load_scene_now(combat_scene::kSceneName));
        for (int frame = 0; frame < 4 * 60; ++frame) world.step(1.0f / 60.0f);

        for (const eng::Node* root : world.roots()) visible_labels(root, labels);
        const DataTableManager* tables = world.services().get<DataTableManager>();
        ASSERT_NE(tables, nullptr);
        power_word = tables->GetLanguageData(text_ids::lang::POWER);
        if (const eng::Node* lv = world.find("Label_LV")) {
            if (const ui::Label* l = lv->get<ui::Label>()) level_text = l->plain_text();
        }
    }

    EXPECT_TRUE(errors_.empty()) << "first error: " << errors_.front();
    ASSERT_FALSE(labels.empty());
    for (const LabelSeen& l : labels) EXPECT_FALSE(l.text.empty()) << l.path << " is empty";
    ASSERT_FALSE(power_word.empty());
    EXPECT_NE(level_text.find(power_word), std::string::npos) << "header '" << level_text << "'";
}

INSTANTIATE_TEST_SUITE_P(TenLanguages, GamePlayLabels, ::testing::Range(0, 10));

}  // namespace
