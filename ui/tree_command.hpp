#pragma once
// The script command "tree [NODE/PATH]": the objects below a node (default:
// every object of the current scene), one line each with its path, whether
// it is active, for widgets their kind, text, sprite and whether a button
// takes presses, and the sprite of each picture in the world.

#include <iosfwd>
#include <string_view>

namespace eng {
class Node;
class ScriptRunner;
class World;
}  // namespace eng

namespace ui {

void add_tree_command(eng::ScriptRunner& runner);

// The tree below `root` (every scene root when nullptr), as the command prints it.
void print_tree(const eng::World& world, const eng::Node* root, std::ostream& out);

// The object at "Root/Child/..." from a root, inactive ones included; nullptr when none.
eng::Node* find_any_path(const eng::World& world, std::string_view path);

}  // namespace ui
