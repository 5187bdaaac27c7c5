#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/message.hpp"

namespace eng {

class World;
class ScriptRunner;

// What a command asks of the runner.
struct ScriptResult {
    enum class Kind { Continue, Frames, Seconds, Quit, Error };
    Kind kind = Kind::Continue;
    long long frames = 0;
    double seconds = 0.0;
    std::string message;
    // The command escaped the message's outside parts each on its own
    // (eng::outside_text): shown whole, however long, not escaped again.
    bool escaped = false;

    static ScriptResult ok() { return {}; }
    static ScriptResult wait_frames(long long n) { return {Kind::Frames, n, 0.0, {}, false}; }
    static ScriptResult wait_seconds(double s) { return {Kind::Seconds, 0, s, {}, false}; }
    static ScriptResult quit() { return {Kind::Quit, 0, 0.0, {}, false}; }
    static ScriptResult error(std::string text) { return {Kind::Error, 0, 0.0, std::move(text), false}; }
    static ScriptResult error_escaped(std::string text) { return {Kind::Error, 0, 0.0, std::move(text), true}; }
};

struct ScriptContext {
    World& world;
    std::ostream& out;
    ScriptRunner& runner;
    int line = 0;
};

using ScriptCommandFn = std::function<ScriptResult(ScriptContext&, const std::vector<std::string>& args)>;

// Runs plain-text command scripts against a world, one command a line:
// '#' starts a comment, blank lines are skipped, "double quoted" arguments may
// hold spaces (\" and \\ inside). Built in: wait SECONDS, frames N, tap X Y,
// send NODE/PATH MESSAGE [ARG], scene, log TEXT..., quit. Higher layers add
// their own with one add_command line each.
class ScriptRunner {
public:
    static constexpr int kAnyArgs = -1;

    ScriptRunner(World& world, std::ostream& out);

    // Replaces a command of the same name.
    void add_command(std::string name, int min_args, int max_args, std::string usage, ScriptCommandFn fn);
    bool has_command(std::string_view name) const;
    // One "  usage" line per command, sorted by name.
    std::string help() const;

    // Reads and checks the whole script (unknown commands, argument counts,
    // quoting) before anything runs. False with error() naming the line.
    bool load(std::istream& in, std::string source_name = "script");
    bool load_text(std::string_view text, std::string source_name = "script");

    enum class Status { Running, Finished, Quit, Failed };
    // Call once before each frame: runs commands until one needs frames or
    // seconds to pass. Running means "step the world, then call again".
    Status advance();
    Status status() const { return status_; }
    // "<source> line N: ..." after Failed (or a failed load).
    const std::string& error() const { return error_; }

    // Splits one line into words; false and `error` on a broken quote.
    static bool split_line(std::string_view line, std::vector<std::string>& words, std::string& error);
    // int if the whole text is an int, float if it is a float, true/false as
    // bool, else the text itself.
    static MsgArg parse_arg(const std::string& text);

private:
    struct Command {
        int min_args = 0;
        int max_args = 0;
        std::string usage;
        ScriptCommandFn fn;
    };
    struct Line {
        int number = 0;
        std::vector<std::string> words;
    };
    void add_builtins();
    bool fail(int line, const std::string& message, bool escaped = false);

    World& world_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    long long wait_frames_ = 0;
    double wait_until_ = -1.0;
    Status status_ = Status::Running;
    std::string source_;
    std::string error_;
};

}  // namespace eng
