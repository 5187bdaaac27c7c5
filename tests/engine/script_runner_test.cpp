/*
 * Exercises the script runner from outside. The line splitter and the argument typer are called
 * directly, while whole scripts go through Harness, which loads a text and then alternates advance
 * with one world step until the status is no longer Running. Results are read from the final
 * status, the runner's error text and the string stream that collects command output; Target sits
 * in the world to record what sends and taps reach it. Every script run starts from a fresh
 * Harness, so no state carries over between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>

#include "engine/script.hpp"
#include "engine/world.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Target : eng::Behaviour {
    std::vector<std::string> got;
    Target() {
        // Keeps the kind of the argument, not its value: a sent 7 is recorded as "int". The
        // handler captures this, so the object must stay at its address while it is registered.
        on_message("Go", [this](const eng::MsgArg& a) { got.push_back(eng::msg_arg_kind(a)); });
    }
    int taps = 0;
    void update() override {
        // Counts updates that see the pointer down, not presses: down for two updates would give
        // 2.
        if (world().input().pointer_down()) ++taps;
    }
};

// Drives a runner the way the app does: advance, then one frame.
struct Harness {
    eng::World world;
    std::ostringstream out;
    // Declared after world and out because it is built from both; members are initialised in this
    // order and destroyed in reverse.
    eng::ScriptRunner runner{world, out};
    int frames = 0;
    eng::ScriptRunner::Status run(std::string_view text) {
        if (!runner.load_text(text, "test.txt")) return runner.status();
        for (;;) {
            const auto s = runner.advance();
            // Leaves before stepping, so the advance that ends the script adds no frame to the
            // count.
            if (s != eng::ScriptRunner::Status::Running) return s;
            world.step(kFrame);
            ++frames;
        }
    }
};

}  // namespace

TEST(ScriptRunner, SplitsWordsWithQuotesAndComments) {
    struct Case {
        std::string line;
        bool ok;
        std::vector<std::string> words;
    };
    // A quoted empty string is still a word, and quotes must enclose a whole word: text touching
    // either quote refuses the line.
    const std::vector<Case> cases = {
        {"  send UI/A  Go 3 # comment", true, {"send", "UI/A", "Go", "3"}},
        {"log \"two words\" \"\" x", true, {"log", "two words", "", "x"}},
        {"log \"say \\\"hi\\\"\"", true, {"log", "say \"hi\""}},
        {"# only a comment", true, {}},
        {"log \"open", false, {}},
        {"log \"a\"b", false, {}},
        {"log a\"b\"", false, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        std::string error;
        EXPECT_EQ(eng::ScriptRunner::split_line(c.line, words, error), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(words, c.words) << c.line;
        }
    }
}

TEST(ScriptRunner, TypesMessageArguments) {
    using eng::ScriptRunner;
    EXPECT_EQ(ScriptRunner::parse_arg("12"), eng::MsgArg(12));
    EXPECT_EQ(ScriptRunner::parse_arg("-3"), eng::MsgArg(-3));
    EXPECT_EQ(ScriptRunner::parse_arg("1.5"), eng::MsgArg(1.5f));
    EXPECT_EQ(ScriptRunner::parse_arg("true"), eng::MsgArg(true));
    EXPECT_EQ(ScriptRunner::parse_arg("false"), eng::MsgArg(false));
    EXPECT_EQ(ScriptRunner::parse_arg("hello"), eng::MsgArg(std::string("hello")));
    EXPECT_EQ(ScriptRunner::parse_arg("99999999999"), eng::MsgArg(99999999999.0f));  // too big for int
    // Beyond the range of a float as well, so it stays text.
    EXPECT_EQ(ScriptRunner::parse_arg("1e999"), eng::MsgArg(std::string("1e999")));
}

TEST(ScriptRunner, RunsCommandsWithWaitsAndFrames) {
    Harness h;
    // The nodes must exist before the run, since send looks up the path UI/Target when its line
    // executes.
    eng::Node* ui = h.world.create("UI");
    auto* t = h.world.create("Target", ui)->add<Target>();
    const auto status = h.run(
        "log start here\n"
        "frames 3\n"
        "wait 0.5\n"
        "send UI/Target Go 7\n"
        "send UI/Target Go \"some text\"\n"
        "send UI/Target Go\n"
        "tap 100 200\n"
        "scene\n"
        "log done\n");
    EXPECT_EQ(status, eng::ScriptRunner::Status::Finished);
    // 3 from frames, 30 from waiting 0.5 s at 1/60 s each, and 1 for the tap, which needs a frame
    // for update to see it.
    EXPECT_EQ(h.frames, 3 + 30 + 1);
    EXPECT_EQ(t->got, (std::vector<std::string>{"int", "string", "none"}));
    EXPECT_EQ(t->taps, 1);
    // The scene name is empty here, which leaves the space before the line end.
    EXPECT_EQ(h.out.str(), "start here\nscene \ndone\n");
}

TEST(ScriptRunner, QuitStopsBeforeTheRest) {
    Harness h;
    EXPECT_EQ(h.run("log a\nquit\nlog b\n"), eng::ScriptRunner::Status::Quit);
    EXPECT_EQ(h.out.str(), "a\n");
}

TEST(ScriptRunner, BadLinesAreRefusedBeforeRunningAndNameTheLine) {
    struct Case {
        std::string script;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"log a\n\njump 3\n", "test.txt line 3: unknown command 'jump'"},
        {"frames\n", "test.txt line 1: wrong number of arguments; usage: frames N                run N frames"},
        {"# c\nlog \"x\n", "test.txt line 2: unterminated quote"},
    };
    for (const auto& c : cases) {
        Harness h;
        EXPECT_EQ(h.run(c.script), eng::ScriptRunner::Status::Failed);
        EXPECT_EQ(h.runner.error(), c.error);
        EXPECT_EQ(h.out.str(), "");  // nothing ran
    }
}

// A source with no line end (/dev/zero, a pipe that never stops) is read
// only up to the line cap: the whole line is never held. A line at the cap
// is read, one byte more is refused.
TEST(ScriptRunner, AnEndlessLineIsRefusedAtTheCapWithoutReadingOn) {
    // `head`, then 'a' for ever (64 MiB, so that a reader that does not stop still ends).
    struct Endless : std::streambuf {
        std::string head;
        // Bytes handed out so far; zero also means that head has not been served yet.
        std::size_t given = 0;
        char chunk[512];
        explicit Endless(std::string h) : head(std::move(h)) { std::fill(std::begin(chunk), std::end(chunk), 'a'); }
        int_type underflow() override {
            if (given == 0 && !head.empty()) {
                given = head.size();
                setg(head.data(), head.data(), head.data() + head.size());
            } else {
                if (given >= (64u << 20)) return traits_type::eof();
                given += sizeof chunk;
                // The same 512 bytes are served again by resetting the pointers; nothing is
                // refilled.
                setg(chunk, chunk, chunk + sizeof chunk);
            }
            return traits_type::to_int_type(*gptr());
        }
    };
    for (const std::string head : {"", "log a\n"}) {
        Harness h;
        Endless source(head);
        std::istream in(&source);
        EXPECT_FALSE(h.runner.load(in, "zero"));
        EXPECT_EQ(h.runner.error(), "zero line " + std::string(head.empty() ? "1" : "2") + ": line too long");
        // given grows by whole chunks and so can run ahead of what the reader consumed; the bound
        // of twice the 4096-byte cap leaves room for that.
        EXPECT_LE(source.given, head.size() + 8192u) << "bytes read";
    }
    // 4 bytes of "log " plus 4092 make exactly 4096, so the line end is not counted; the next
    // script has 4097.
    EXPECT_EQ(Harness().run("log " + std::string(4096 - 4, 'b') + "\n"), eng::ScriptRunner::Status::Finished);
    Harness past;
    EXPECT_EQ(past.run("log " + std::string(4096 - 3, 'b') + "\nlog c\n"), eng::ScriptRunner::Status::Failed);
    EXPECT_EQ(past.runner.error(), "test.txt line 1: line too long");
}

TEST(ScriptRunner, BadValuesFailWhenTheLineRuns) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"log a\nframes -1\n", "test.txt line 2: frames: bad N '-1'"},
        {"wait soon\n", "test.txt line 1: wait: bad SECONDS 'soon'"},
        {"wait nan\n", "test.txt line 1: wait: bad SECONDS 'nan'"},
        {"tap 10 5000\n", "test.txt line 1: tap: X Y must be numbers within 720 x 1280"},
        {"send Nowhere Go\n", "test.txt line 1: send: no active node 'Nowhere'"},
        {"send Here Unknown\n", "test.txt line 1: send: no receiver for 'Unknown' on 'Here'"},
    };
    for (const auto& [script, error] : cases) {
        Harness h;
        // A node without behaviours lets the last case get past the node lookup and fail on the
        // missing receiver instead.
        h.world.create("Here");
        EXPECT_EQ(h.run(script), eng::ScriptRunner::Status::Failed) << script;
        EXPECT_EQ(h.runner.error(), error);
    }
}

TEST(ScriptRunner, AddingACommandIsOneLine) {
    Harness h;
    // Registered before the run because loading refuses unknown commands. The arguments exclude
    // the command name, so a[0] is "you".
    h.runner.add_command("hello", 1, 1, "hello NAME", [](eng::ScriptContext& c, const std::vector<std::string>& a) {
        c.out << "hello " << a[0] << " at line " << c.line << '\n';
        return eng::ScriptResult::ok();
    });
    EXPECT_NE(h.runner.help().find("hello NAME"), std::string::npos);
    EXPECT_EQ(h.run("\nhello you\n"), eng::ScriptRunner::Status::Finished);
    EXPECT_EQ(h.out.str(), "hello you at line 2\n");
}
