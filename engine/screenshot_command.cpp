/*
 * Registers one script command that hands its single argument to save_screenshot as the path and
 * turns a failure's reason into a script error, which ends the script.
 */
#include "engine/screenshot_command.hpp"

#include <ostream>

#include "engine/log.hpp"
#include "engine/screenshot.hpp"
#include "engine/script.hpp"

namespace eng {

void add_screenshot_command(ScriptRunner& runner) {
    runner.add_command("screenshot", 1, 1, "screenshot FILE         write a PNG of the current frame",
                       [](ScriptContext& c, const std::vector<std::string>& a) {
                           std::string error;
                           if (!save_screenshot(c.world, a[0], &error)) {
                               return ScriptResult::error("screenshot: " + error);
                           }
                           // The path is script input, so it is echoed through outside_text.
                           c.out << "screenshot " << outside_text(a[0]) << '\n';
                           return ScriptResult::ok();
                       });
}

}  // namespace eng
