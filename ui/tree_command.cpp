/*
 * Writes the node tree as text, one line per node, for the script command and for direct callers.
 * The command resolves its optional path with find_any_path and passes the node, or nullptr for
 * the scene, to print_tree. That starts a depth-first walk in print_node, which adds the path, the
 * active state and a description of the node's widgets and world sprites. Nodes and widgets are
 * only read along the way.
 */
#include "ui/tree_command.hpp"

#include <ostream>
#include <string>

#include "engine/node.hpp"
#include "engine/script.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/text_input.hpp"
#include "ui/toggle.hpp"

namespace ui {
namespace {

// Quoted on one line: quotes, backslashes and line breaks escaped.
std::string one_line(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // A backslash in the text is doubled, so a real line break, written as \n, stays distinct
        // from a backslash followed by the letter n.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The casts are tried in turn and the first match wins, so a class derived from one of these kinds
// prints as that kind. Its own tree_info() is reached only when no cast fits.
std::string describe(const Widget& w) {
    if (const auto* l = dynamic_cast<const Label*>(&w)) return "Label " + one_line(l->text());
    if (const auto* b = dynamic_cast<const Button*>(&w))
        return std::string("Button ") + (b->interactable() ? "enabled" : "disabled");
    if (const auto* s = dynamic_cast<const Sprite*>(&w)) return "Sprite " + one_line(s->shown_sprite_name());
    if (const auto* t = dynamic_cast<const Toggle*>(&w)) {
        return std::string("Toggle ") + (t->value() ? "on " : "off ") + (t->interactable() ? "enabled" : "disabled");
    }
    if (const auto* p = dynamic_cast<const ProgressBar*>(&w)) return "Bar " + std::to_string(p->value());
    if (const auto* i = dynamic_cast<const TextInput*>(&w)) return "Input " + one_line(i->value());
    return w.tree_info();
}

void print_node(const eng::Node& n, const std::string& parent_path, std::ostream& out) {
    const std::string path = parent_path.empty() ? n.name() : parent_path + "/" + n.name();
    out << path << (n.active_in_hierarchy() ? " active" : " inactive");
    for (const auto& b : n.behaviours()) {
        // Behaviours that are neither a widget nor a world sprite add nothing to the line.
        if (const auto* w = dynamic_cast<const Widget*>(b.get())) {
            out << " | " << describe(*w);
            if (!w->enabled()) out << " (off)";
        } else if (const auto* s = dynamic_cast<const eng::Sprite*>(b.get())) {
            // The field's pictures (hero, zombies, drones, pickups) read as a widget's do.
            out << " | Sprite " << one_line(s->sprite_name());
            if (!s->enabled()) out << " (off)";
        }
    }
    out << '\n';
    for (const eng::Node* c : n.children()) {
        if (!c->is_destroyed()) print_node(*c, path, out);
    }
}

// Walks upward and puts each name in front: for a node under A/B the path grows from "B" to "A/B".
// A root gives an empty path, which print_node takes as no prefix.
std::string path_of_parent(const eng::Node& n) {
    std::string path;
    for (const eng::Node* p = n.parent(); p != nullptr; p = p->parent()) {
        path = path.empty() ? p->name() : p->name() + "/" + path;
    }
    return path;
}

}  // namespace

eng::Node* find_any_path(const eng::World& world, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Without a slash the length is npos, so the whole path is the root's name. "Menu/List/Row"
    // gives root "Menu" and leaves "List/Row" for find_child.
    const std::string_view root_name = path.substr(0, slash);
    for (eng::Node* root : world.roots()) {
        if (root->is_destroyed() || root->name() != root_name) continue;
        if (slash == std::string_view::npos) return root;
        // A miss goes on to the next root, since several roots may share a name.
        if (eng::Node* n = root->find_child(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

void print_tree(const eng::World& world, const eng::Node* root, std::ostream& out) {
    if (root != nullptr) {
        // The ancestors' path is passed in so that lines of a subtree still show full paths from
        // the root.
        print_node(*root, path_of_parent(*root), out);
        return;
    }
    // The scene's own objects; the long-lived managers are reached by path.
    for (const eng::Node* r : world.roots()) {
        if (!r->is_destroyed() && !r->persistent()) print_node(*r, {}, out);
    }
}

void add_tree_command(eng::ScriptRunner& runner) {
    runner.add_command("tree", 0, 1, "tree [NODE/PATH]        print the objects below a node (default: the scene's)",
                       [](eng::ScriptContext& c, const std::vector<std::string>& a) {
                           const eng::Node* root = nullptr;
                           if (!a.empty()) {
                               root = find_any_path(c.world, a[0]);
                               // A failed lookup has to end here: print_tree would take the
                               // nullptr as a request for the whole scene.
                               if (root == nullptr) return eng::ScriptResult::error("tree: no object '" + a[0] + "'");
                           }
                           print_tree(c.world, root, c.out);
                           return eng::ScriptResult::ok();
                       });
}

}  // namespace ui
