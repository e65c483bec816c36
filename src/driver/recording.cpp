/*
 * Reads a recorded session line by line into runs of timed steps. RecordingReader keeps a virtual
 * clock: wait lines advance it, input lines are stored with its current value, and relaunch opens
 * a new run with the clock back at 0. The seed line has to come first, since it creates the run
 * that steps are added to. Errors in a line gain its number in readRecording() and the file name
 * in readRecordingFile().
 */
#include "driver/recording.h"

#include <fstream>
#include <string>

#include "driver/command_args.h"
#include "driver/commands.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "driver/script_lines.h"

namespace driver {

namespace {

class RecordingReader {
public:
    void take(ScriptArgs& args) {
        const std::string word = args.word("a command");
        if (word == "seed") return seed(args);
        if (recording_.empty()) throw ScriptError("a recording begins with its seed line (seed N)");
        if (word == "wait") {
            const double ms = readWaitMs(args);
            args.finish();
            now_ += ms;
            // A wait of 0 lets no time pass, so a seed line is still accepted after it.
            started_ = started_ || ms > 0;
        } else if (word == "relaunch") {
            args.finish();
            // The new run inherits the last seed, which a seed line right after the relaunch may
            // replace.
            recording_.push_back({recording_.back().seed, {}});
            now_ = 0;
            started_ = false;
        } else {
            step(word, args);
        }
    }

    Recording finish() {
        if (recording_.empty()) throw ScriptError("it is empty (a recording begins with its seed line, seed N)");
        return std::move(recording_);
    }

private:
    // As the driver takes it: only where the program starts afresh.
    void seed(ScriptArgs& args) {
        const std::uint64_t value = readSeed(args);
        args.finish();
        if (started_) throw ScriptError("seed starts the program afresh (virtual time 0); use relaunch first");
        // Before anything has happened a second seed overwrites the first: seed 5, then seed 7,
        // leaves one run with seed 7.
        if (recording_.empty()) recording_.push_back({value, {}});
        recording_.back().seed = value;
    }

    void step(const std::string& word, ScriptArgs& args) {
        using Kind = RecordedStep::Kind;
        // Starts as Release, so that word needs no assignment below, just the check that lets it
        // through.
        RecordedStep step{Kind::Release, now_};
        if (word == "press-at" || word == "move-at") {
            step.kind = word == "press-at" ? Kind::Press : Kind::Move;
            step.point = readStagePoint(args);
        } else if (word == "key") {
            step.kind = Kind::Key;
            step.key = readKey(args);
        } else if (word == "activate" || word == "deactivate") {
            step.kind = word == "activate" ? Kind::Activate : Kind::Deactivate;
        } else if (word != "release") {
            // Tells a mistyped word from a real driver command that has no place in a recording.
            if (!findCommand(word)) throw ScriptError("unknown command " + word);
            throw ScriptError(word + " is no line of a recording");
        }
        // Extra words are refused before the step is stored.
        args.finish();
        recording_.back().steps.push_back(step);
        started_ = true;
    }

    Recording recording_;
    double now_ = 0;
    bool started_ = false;  // something happened in this run, or time passed
};

}  // namespace

Recording readRecording(std::istream& in) {
    RecordingReader reader;
    const Variables none;
    ScriptLines lines(in);
    std::string text;
    try {
        while (lines.next(text)) {
            if (isIgnoredLine(text)) continue;
            ScriptArgs args(tokenize(text), none);
            reader.take(args);
        }
    } catch (const ScriptError& e) {
        throw ScriptError("ERROR " + std::to_string(lines.number()) + ": " + e.what());
    }
    return reader.finish();
}

Recording readRecordingFile(const std::filesystem::path& file) {
    std::ifstream in;
    // On some systems a stream opens a folder without complaint and fails only when read, so a
    // folder is left unopened and reported as unreadable.
    if (!std::filesystem::is_directory(file)) in.open(file);
    if (!in.is_open()) throw std::runtime_error("cannot read the recording " + file.string());
    try {
        return readRecording(in);
    } catch (const ScriptError& e) {
        throw std::runtime_error("the recording " + file.string() + " cannot be played: " + e.what());
    }
}

}  // namespace driver
