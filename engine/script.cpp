/*
 * Loads a text script into checked lines, then runs them in bursts between frames. load splits
 * each line into words and matches it against the command table, so a command must be registered
 * before the script that uses it is loaded. advance walks the kept lines, and the ScriptResult
 * each command returns decides whether it goes on, waits, quits or fails. The position, the
 * pending wait and the status live in the runner, and each load resets them.
 */
#include "engine/script.hpp"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/log.hpp"
#include "engine/number_text.hpp"
#include "engine/world.hpp"

namespace eng {
namespace {

// In bytes, without the newline: a line of 4096 passes, and the 4097th byte makes it too long.
constexpr std::size_t kMaxLineLength = 4096;
// Blank and comment lines count too, as load numbers a line before looking at what it holds.
constexpr std::size_t kMaxLines = 100000;
constexpr long long kMaxFrames = 100000000;
constexpr double kMaxSeconds = 1.0e7;
enum class LineRead { Line, End, TooLong };

// One line, without its end, read no further than one byte past `cap`: a
// source with no line end (/dev/zero) is refused there, not held whole.
LineRead read_line(std::istream& in, std::string& line, std::size_t cap) {
    line.clear();
    char c = 0;
    while (in.get(c)) {
        if (c == '\n') return LineRead::Line;
        // Tested after the newline, so a line of exactly `cap` bytes is still accepted.
        if (line.size() == cap) return LineRead::TooLong;
        line.push_back(c);
    }
    // A last line with no newline is still a line; the call after it finds nothing and gives End.
    return line.empty() ? LineRead::End : LineRead::Line;
}

// Frame times are summed floats; a little slack keeps "wait 1" at 60 frames.
constexpr double kWaitTolerance = 1e-6;

}  // namespace

// The built-in commands go in first, so a later add_command of the same name takes their place.
ScriptRunner::ScriptRunner(World& world, std::ostream& out) : world_(world), out_(out) { add_builtins(); }

void ScriptRunner::add_command(std::string name, int min_args, int max_args, std::string usage, ScriptCommandFn fn) {
    commands_[std::move(name)] = Command{min_args, max_args, std::move(usage), std::move(fn)};
}

bool ScriptRunner::has_command(std::string_view name) const { return commands_.find(name) != commands_.end(); }

std::string ScriptRunner::help() const {
    std::string text;
    for (const auto& [name, cmd] : commands_) {
        text += "  ";
        text += cmd.usage;
        text += '\n';
    }
    return text;
}

bool ScriptRunner::split_line(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Seen only where a word would begin: "a #b" gives the word a, while "a#b" stays one word.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash. Before any other
                // character it is kept, so "a\b" in quotes stays a\b.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                    continue;
                }
                word += d;
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                error = "text right after a closing quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    error = "quote inside a word";
                    return false;
                }
                word += line[i++];
            }
        }
        // An empty pair of quotes also lands here as an empty word, and counts as an argument.
        words.push_back(std::move(word));
    }
    return true;
}

MsgArg ScriptRunner::parse_arg(const std::string& text) {
    long long i = 0;
    // A whole number beyond 32 bits is not cut short but falls through to the float case, as
    // 3000000000 does.
    if (parse_number(text, i) && i >= INT32_MIN && i <= INT32_MAX) return static_cast<int>(i);
    double d = 0.0;
    // The bound keeps the cast inside float's range. A larger value, or NaN, fails the comparison
    // and stays text.
    if (parse_number(text, d) && std::fabs(d) <= 3.4e38) return static_cast<float>(d);
    if (text == "true") return true;
    if (text == "false") return false;
    return text;
}

// Returns false so that load can return the call itself. The message is escaped here unless the
// command has already done it.
bool ScriptRunner::fail(int line, const std::string& message, bool escaped) {
    error_ =
        outside_text(source_) + " line " + std::to_string(line) + ": " + (escaped ? message : outside_text(message));
    status_ = Status::Failed;
    return false;
}

bool ScriptRunner::load_text(std::string_view text, std::string source_name) {
    std::istringstream in{std::string(text)};
    return load(in, std::move(source_name));
}

bool ScriptRunner::load(std::istream& in, std::string source_name) {
    source_ = std::move(source_name);
    // Everything left from an earlier script is dropped first. If this load fails, status_ becomes
    // Failed, so advance runs none of the lines kept up to then.
    lines_.clear();
    next_ = 0;
    wait_frames_ = 0;
    wait_until_ = -1.0;
    error_.clear();
    status_ = Status::Running;
    std::string text;
    std::vector<std::string> words;
    std::string err;
    int number = 0;
    for (LineRead got; (got = read_line(in, text, kMaxLineLength)) != LineRead::End;) {
        ++number;
        if (got == LineRead::TooLong) return fail(number, "line too long");
        if (static_cast<std::size_t>(number) > kMaxLines) return fail(number, "script too long");
        if (!split_line(text, words, err)) return fail(number, err);
        if (words.empty()) continue;
        auto it = commands_.find(words[0]);
        if (it == commands_.end()) return fail(number, "unknown command '" + words[0] + "'");
        const int argc = static_cast<int>(words.size()) - 1;
        const Command& cmd = it->second;
        if (argc < cmd.min_args || (cmd.max_args != kAnyArgs && argc > cmd.max_args)) {
            return fail(number, "wrong number of arguments; usage: " + cmd.usage);
        }
        // Only the words are kept, not the command, which advance looks up again by name. They are
        // copied because the next split_line reuses the vector.
        lines_.push_back({number, words});
    }
    // A stream error ends the loop just as the end of the input does; only bad() tells them apart.
    if (in.bad()) return fail(number, "read error");
    return true;
}

ScriptRunner::Status ScriptRunner::advance() {
    // Once finished, quit or failed, further calls give the same answer and run nothing.
    if (status_ != Status::Running) return status_;
    if (wait_frames_ > 0) {
        --wait_frames_;
        return Status::Running;
    }
    // A negative value means no timed wait is pending.
    if (wait_until_ >= 0.0) {
        if (world_.clock().real_time() + kWaitTolerance < wait_until_) return Status::Running;
        wait_until_ = -1.0;
    }
    while (next_ < lines_.size()) {
        // The position moves on before the command runs, so after a wait the next call starts with
        // the following line.
        const Line& line = lines_[next_++];
        // Not checked against end(): load has verified the name, and the runner has no way to
        // remove a command.
        const Command& cmd = commands_.find(line.words[0])->second;
        ScriptContext ctx{world_, out_, *this, line.number};
        const std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        ScriptResult r = cmd.fn(ctx, args);
        switch (r.kind) {
            case ScriptResult::Kind::Continue: break;
            case ScriptResult::Kind::Error: fail(line.number, r.message, r.escaped); return status_;
            case ScriptResult::Kind::Quit: status_ = Status::Quit; return status_;
            case ScriptResult::Kind::Frames:
                if (r.frames > 0) {
                    // The frame after this return is already the first of the N. For "frames 3"
                    // this stores 2; the next two calls count it down to 0 and return Running, and
                    // the one after that runs the next line, three frames later.
                    wait_frames_ = r.frames - 1;
                    return Status::Running;
                }
                break;
            case ScriptResult::Kind::Seconds:
                if (r.seconds > 0.0) {
                    wait_until_ = world_.clock().real_time() + r.seconds;
                    return Status::Running;
                }
                break;
        }
    }
    // Reached only when no line is left and no wait is pending, so a script that ends in "wait 1"
    // finishes on a later call.
    out_.flush();
    status_ = Status::Finished;
    return status_;
}

void ScriptRunner::add_builtins() {
    add_command("wait", 1, 1, "wait SECONDS            let that much time pass", [](ScriptContext&, const auto& a) {
        double s = 0.0;
        if (!parse_number(a[0], s) || s < 0.0 || s > kMaxSeconds)
            return ScriptResult::error("wait: bad SECONDS '" + a[0] + "'");
        return ScriptResult::wait_seconds(s);
    });
    add_command("frames", 1, 1, "frames N                run N frames", [](ScriptContext&, const auto& a) {
        long long n = 0;
        if (!parse_number(a[0], n) || n < 0 || n > kMaxFrames)
            return ScriptResult::error("frames: bad N '" + a[0] + "'");
        return ScriptResult::wait_frames(n);
    });
    add_command("tap", 2, 2, "tap X Y                 tap the screen at X Y (virtual units, 720 x 1280, y down)",
                [](ScriptContext& c, const auto& a) {
                    double x = 0.0, y = 0.0;
                    // The edges themselves are accepted; only values beyond them are refused.
                    if (!parse_number(a[0], x) || !parse_number(a[1], y) || x < 0.0 || y < 0.0 ||
                        x > Input::kScreenWidth || y > Input::kScreenHeight) {
                        return ScriptResult::error("tap: X Y must be numbers within 720 x 1280");
                    }
                    const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
                    // The pointer moves to the spot before it goes down, and the release is fed in
                    // the same call, so the next frame finds the whole tap.
                    c.world.input().feed_pointer_move(p);
                    c.world.input().feed_pointer_down(p);
                    c.world.input().feed_pointer_up(p);
                    return ScriptResult::wait_frames(1);  // the tap is seen by the next frame
                });
    add_command("send", 2, 3,
                "send NODE/PATH MESSAGE [ARG]  send a named message (ARG: int, float, true/false or text)",
                [](ScriptContext& c, const auto& a) {
                    Node* node = c.world.find_path(a[0]);
                    if (node == nullptr) return ScriptResult::error("send: no active node '" + a[0] + "'");
                    // Without the third word the message carries a default-constructed MsgArg.
                    const MsgArg arg = a.size() > 2 ? parse_arg(a[2]) : MsgArg{};
                    if (!c.world.send(node, a[1], arg)) {
                        return ScriptResult::error("send: no receiver for '" + a[1] + "' on '" + a[0] + "'");
                    }
                    return ScriptResult::ok();
                });
    add_command("scene", 0, 0, "scene                   print the current scene", [](ScriptContext& c, const auto&) {
        c.out << "scene " << c.world.scene_name() << '\n';
        return ScriptResult::ok();
    });
    add_command("log", 1, kAnyArgs, "log TEXT...             print the text", [](ScriptContext& c, const auto& a) {
        for (std::size_t i = 0; i < a.size(); ++i) c.out << (i ? " " : "") << a[i];
        c.out << '\n';
        return ScriptResult::ok();
    });
    add_command("quit", 0, 0, "quit                    end the run",
                [](ScriptContext&, const auto&) { return ScriptResult::quit(); });
}

}  // namespace eng
