#pragma once

namespace eng {

class ScriptRunner;

// Adds the script command "screenshot FILE": writes a PNG of the current
// frame (the window's, or drawn off screen when headless).
void add_screenshot_command(ScriptRunner& runner);

}  // namespace eng
