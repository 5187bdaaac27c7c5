/*
 * Registers the script commands: each is a lambda on the ScriptRunner that acts on the world in
 * its context and hands back a ScriptResult, so an error travels to the runner instead of being
 * printed here. The preference store and the front end are only captured at registration and
 * looked at when a command runs. That is why main can register everything with a null store and no
 * front end just to print the help.
 */
#include "app/commands.hpp"

#include "app/key_command.hpp"
#include "ui/tree_command.hpp"

#include <charconv>
#include <ostream>
#include <string>
#include <variant>

#include "combat/ScriptCommands_Combat.hpp"
#include "data/ScriptCommands.hpp"
#include "engine/pressable.hpp"
#include "engine/screenshot_command.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

namespace app {
namespace {

// The type suffix matters because the number alone can mislead: the float 1.0 prints as 1, just
// like the int 1. The last branch takes whatever is neither int nor float to be a string, and
// std::get throws if PrefValue ever gains another alternative.
void print_pref(std::ostream& out, const std::string& key, const std::optional<plat::PrefValue>& v) {
    out << "pref " << key;
    if (!v) {
        out << " unset\n";
        return;
    }
    out << " = ";
    if (const int* i = std::get_if<int>(&*v)) {
        out << *i << " (int)\n";
    } else if (const float* f = std::get_if<float>(&*v)) {
        // to_chars writes no terminating null, so the length has to come from the end pointer it
        // returns.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, *f).ptr;  // shortest text that reads back the same
        out << std::string_view(text, static_cast<std::size_t>(end - text)) << " (float)\n";
    } else {
        out << std::get<std::string>(*v) << " (string)\n";
    }
}

}  // namespace

// The raw prefs pointer is copied into the pref command, so the store must live as long as the
// command can run. The front end comes as a callback because run_game makes it only after the
// commands are registered.
void add_app_commands(eng::ScriptRunner& runner, plat::PrefStore* prefs, std::function<Frontend*()> frontend) {
    runner.add_command("press", 1, 1, "press NODE/PATH         press the button at that node path",
                       [](eng::ScriptContext& c, const std::vector<std::string>& a) {
                           eng::Node* node = c.world.find_path(a[0]);
                           if (node == nullptr) return eng::ScriptResult::error("press: no active node '" + a[0] + "'");
                           auto* button = node->get<eng::Pressable>();
                           if (button == nullptr)
                               return eng::ScriptResult::error("press: '" + a[0] + "' has no button");
                           // Calls the button directly, with no pointer event on the way.
                           button->press();
                           return eng::ScriptResult::ok();
                       });
    runner.add_command("type", 1, 1, "type TEXT               type the text into the field that has the keyboard",
                       [](eng::ScriptContext& c, const std::vector<std::string>& a) {
                           c.world.input().feed_text(a[0]);
                           return eng::ScriptResult::ok();
                       });
    runner.add_command(
        "pref", 2, 3, "pref set|get KEY [VALUE]  set (int, float or text) or print a preference",
        [prefs](eng::ScriptContext& c, const std::vector<std::string>& a) {
            if (prefs == nullptr) return eng::ScriptResult::error("pref: no preference store");
            const std::string& key = a[1];
            if (a[0] == "get") {
                // The range of 2 to 3 arguments covers both forms, so each form checks its own
                // exact count.
                if (a.size() != 2) return eng::ScriptResult::error("pref get takes only KEY");
                print_pref(c.out, key, prefs->get(key));
                return eng::ScriptResult::ok();
            }
            if (a[0] != "set") return eng::ScriptResult::error("pref: expected set or get, not '" + a[0] + "'");
            if (a.size() != 3) return eng::ScriptResult::error("pref set needs KEY VALUE");
            // The parsed type picks the setter, and so the type under which the key is stored.
            const eng::MsgArg v = eng::ScriptRunner::parse_arg(a[2]);
            bool ok = false;
            if (const int* i = std::get_if<int>(&v)) {
                ok = prefs->set_int(key, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                ok = prefs->set_float(key, *f);
            } else {
                ok = prefs->set_string(key, a[2]);  // true/false stay text
            }
            if (!ok) return eng::ScriptResult::error("pref: could not write '" + key + "': " + prefs->last_error());
            return eng::ScriptResult::ok();
        });
    eng::add_screenshot_command(runner);
    runner.add_command("gate", 0, 0, "gate                    print the input gate",
                       [](eng::ScriptContext& c, const std::vector<std::string>&) {
                           // The hook may be unset; the command then prints "gate unknown" and
                           // still succeeds.
                           const auto& probe = c.world.debug_hooks().input_gate;
                           c.out << "gate " << (probe ? probe() : std::string("unknown")) << '\n';
                           return eng::ScriptResult::ok();
                       });
    add_key_command(runner, std::move(frontend));
    ui::add_tree_command(runner);
}

void add_all_commands(eng::ScriptRunner& runner, plat::PrefStore* prefs, std::function<Frontend*()> frontend) {
    add_app_commands(runner, prefs, std::move(frontend));
    data_commands::register_data_commands(runner);
    combat_commands::register_combat_commands(runner);
}

}  // namespace app
