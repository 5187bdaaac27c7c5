// A command script. It is checked as a run checks it, against every
// command a script can use (the engine's, the game data's, the lobby
// battle's and the screenshot); then, when it uses only the engine's own
// commands (no file is ever written here), it is run against a small
// world for up to 64 steps.

#include <sstream>
#include <string>

#include "combat/ScriptCommands_Combat.hpp"
#include "data/ScriptCommands.hpp"
#include "engine/screenshot_command.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::quiet_log(), true);
    (void)quiet;
    static eng::World world;
    static eng::Node* canvas = [] {
        eng::Node* root = world.create("Canvas");
        world.create("Button", root);
        return root;
    }();
    (void)canvas;
    const std::string_view text = fuzz::as_text(data, size);
    std::ostringstream out;

    eng::ScriptRunner full(world, out);
    data_commands::register_data_commands(full);
    combat_commands::register_combat_commands(full);
    eng::add_screenshot_command(full);
    (void)full.load_text(text, "fuzz");

    eng::ScriptRunner engine_only(world, out);
    if (!engine_only.load_text(text, "fuzz")) return 0;
    for (int i = 0; i < 64 && engine_only.advance() == eng::ScriptRunner::Status::Running; ++i)
        world.step(1.0f / 60.0f);
    return 0;
}
