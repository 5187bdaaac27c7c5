/*
 * Checks the text that the tree script command prints. The fixture builds a small screen, and its
 * helper runs one script line against that world and returns the output. The tests compare whole
 * dumps, so the order of nodes, the quoting and the state words are all fixed here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/node.hpp"
#include "engine/script.hpp"
#include "engine/sprite.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/tree_command.hpp"
#include "ui_fixture.hpp"

namespace {

struct TreeCommandTest : ::testing::Test {
    uitest::UiWorld w;
    // Declared between the world and the builder because members are initialised in this order,
    // and the builder's initialiser needs both.
    eng::Node* screen = w.world.create("UI Root");
    ui::Builder b{w.world, screen};

    void SetUp() override {
        b.label("Label_LV", "LV.9 ->  [99ff00]LV.10", {0, 500});
        b.button("Btn_Shop", "btn_shop", {0, -560}, {120, 120}, screen, "selectbot_Btn", 4).set_interactable(false);
        // Goes under the button made just before, as its Label child. The quotes and the newline
        // are there to be escaped, so that each object stays on one output line.
        b.caption("Shop \"new\"\nnow");
        ui::Builder menu = b.group("Menu");
        menu.sprite("Panel_Back", "bg_panel", {}, {600, 900});
        // Only the group is switched off; its child prints as inactive too, because the state
        // shown takes the parents into account.
        menu.parent()->set_active(false);
    }

    std::string run(const std::string& line, eng::ScriptRunner::Status* status = nullptr,
                    std::string* error = nullptr) {
        std::ostringstream out;
        // Each call gets a new runner and stream, so no output or error carries over from an
        // earlier line.
        eng::ScriptRunner runner(w.world, out);
        ui::add_tree_command(runner);
        EXPECT_TRUE(runner.load_text(line, "test")) << runner.error();
        const auto s = runner.advance();
        // Both pointers are optional; callers that only compare the output leave them out.
        if (status != nullptr) *status = s;
        if (error != nullptr) *error = runner.error();
        return out.str();
    }
};

TEST_F(TreeCommandTest, PrintsEveryObjectOfTheSceneWithItsWidgetsAndSkipsLongLivedOnes) {
    eng::Node* manager = w.world.create("_Managers");
    // Left out of the bare listing, though the command still reaches such a root when it is named.
    manager->set_persistent();
    // Parents come before their children, each with its full path. The disabled button lists the
    // sprite it shows now, not the "btn_shop" it was built with.
    EXPECT_EQ(run("tree"),
              "UI Root active\n"
              "UI Root/Label_LV active | Label \"LV.9 ->  [99ff00]LV.10\"\n"
              "UI Root/Btn_Shop active | Sprite \"btn_unavailable\" | Button disabled\n"
              "UI Root/Btn_Shop/Label active | Label \"Shop \\\"new\\\"\\nnow\"\n"
              "UI Root/Menu inactive\n"
              "UI Root/Menu/Panel_Back inactive | Sprite \"bg_panel\"\n");
}

// The field's pictures (hero, zombies, drones, pickups) are world sprites, not
// widgets: each shows its name as a widget's sprite does.
TEST_F(TreeCommandTest, WorldSpritesPrintTheirNames) {
    eng::Node* drone = w.world.create("Drone_Weapon");
    eng::Node* body = w.world.create("Body", drone);
    body->add<eng::Sprite>("drone_supply", eng::Vec2{1.3f, 0.42f});
    eng::Node* box = w.world.create("Chest_Open", body);
    // Two separate switches: disabling the component prints "(off)" after the sprite, while the
    // inactive node changes the word after the path.
    box->add<eng::Sprite>("drone_box_open")->set_enabled(false);
    box->set_active(false);
    EXPECT_EQ(run("tree Drone_Weapon"),
              "Drone_Weapon active\n"
              "Drone_Weapon/Body active | Sprite \"drone_supply\"\n"
              "Drone_Weapon/Body/Chest_Open inactive | Sprite \"drone_box_open\" (off)\n");
}

TEST_F(TreeCommandTest, APathReachesInactiveObjectsAndAMissingOneFailsTheLine) {
    EXPECT_EQ(run("tree \"UI Root/Menu\""),
              "UI Root/Menu inactive\n"
              "UI Root/Menu/Panel_Back inactive | Sprite \"bg_panel\"\n");
    // A long-lived root is reached by its name.
    eng::Node* manager = w.world.create("_Managers");
    manager->set_persistent();
    w.world.create("State", manager);
    EXPECT_EQ(run("tree _Managers"), "_Managers active\n_Managers/State active\n");

    eng::ScriptRunner::Status status{};
    std::string error;
    EXPECT_EQ(run("tree \"UI Root/Nothing\"", &status, &error), "");
    EXPECT_EQ(status, eng::ScriptRunner::Status::Failed);
    // Looks for the message inside the error, so the runner may put other text around it.
    EXPECT_NE(error.find("tree: no object 'UI Root/Nothing'"), std::string::npos) << error;
}

}  // namespace
