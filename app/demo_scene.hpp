#pragma once

namespace eng {
class World;
}

namespace app {

// "Test_Buttons": a tiny scene for scripted end-to-end runs. The button
// "Canvas/ButtonA" prints when pressed and, half a second later, prints a
// random roll; "Canvas/Board" prints what it is told ("Say" text, "Count" int).
void register_demo_scene(eng::World& world);

}  // namespace app
