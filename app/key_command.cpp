/*
 * Translates a key name into a window event and registers the command that sends it to the running
 * front end. Press and release go out in the same call, and the script then waits one frame so
 * that the world can react to them.
 */
#include "app/key_command.hpp"

#include <cctype>
#include <string>

#include "app/frontend.hpp"
#include "engine/script.hpp"

namespace app {
namespace {

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are needed because std::tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<eng::WindowEvent> key_press_event(std::string_view name) {
    using K = eng::WindowEvent::Kind;
    eng::WindowEvent e(K::Key);
    // Escape is an event kind of its own and carries no key, so it is settled before the table of
    // named keys.
    if (same_name(name, "Escape")) return eng::WindowEvent(K::Back);
    static constexpr std::pair<std::string_view, eng::Key> kNamed[] = {
        {"F11", eng::Key::F11},     {"F12", eng::Key::F12}, {"Left", eng::Key::Left},
        {"Right", eng::Key::Right}, {"Up", eng::Key::Up},   {"Down", eng::Key::Down},
    };
    for (const auto& [n, k] : kNamed) {
        if (same_name(name, n)) {
            e.key = k;
            return e;
        }
    }
    // Letters come last; a single character that letter_key does not know falls through to
    // nullopt.
    if (name.size() == 1) {
        if (auto k = eng::letter_key(name[0])) {
            e.key = *k;
            return e;
        }
    }
    return std::nullopt;
}

void add_key_command(eng::ScriptRunner& runner, std::function<Frontend*()> frontend) {
    runner.add_command(
        "key", 1, 1, "key NAME                press and release a key (Escape, F11, F12, A..Z, Left, Right, Up, Down)",
        [frontend](eng::ScriptContext& c, const std::vector<std::string>& a) {
            const std::optional<eng::WindowEvent> press = key_press_event(a[0]);
            if (!press) return eng::ScriptResult::error("key: unknown key '" + a[0] + "'");
            // Calling an empty std::function throws, so it is tested first; a missing callback and
            // a null front end then end in the same error.
            Frontend* f = frontend ? frontend() : nullptr;
            if (f == nullptr) return eng::ScriptResult::error("key: no front end to deliver it");
            f->deliver_key(c.world, *press);
            // The back key has no release of its own; the others go up again.
            if (press->kind == eng::WindowEvent::Kind::Key) {
                // Without a release carrying the same key, the input would go on treating the key
                // as held.
                eng::WindowEvent release(eng::WindowEvent::Kind::KeyUp);
                release.key = press->key;
                f->deliver_key(c.world, release);
            }
            // Down and up in one frame, then that frame passes (as tap does).
            return eng::ScriptResult::wait_frames(1);
        });
}

}  // namespace app
