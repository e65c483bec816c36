/*
 * Parses a recording line by line into timed steps, grouped by run. LineReader splits a line into
 * its command and arguments, and SessionBuilder applies it to the session, keeping the clock that
 * stamps each step. Bad input is thrown as invalid_argument from any depth and caught in
 * readRecording, which adds the line number and gives up the whole recording.
 */
#include "platform/sdl/recorded_session.h"

#include <cmath>
#include <map>
#include <sstream>

namespace desktop {

namespace {

const std::map<std::string, platform::Key> kKeys = {
    {"back", platform::Key::Back}, {"menu", platform::Key::Menu},
    {"search", platform::Key::Search}, {"other", platform::Key::Other}};

struct LineReader {
    std::istringstream words;
    std::string command;

    explicit LineReader(const std::string& line) : words(line) { words >> command; }

    double number(const char* what) {
        std::string word;
        double value = 0;
        if (!(words >> word)) throw std::invalid_argument(command + " wants " + what);
        std::istringstream in(word);
        // The whole word must be used up: "12x" reads as 12 but stops short of the end, so it is
        // refused, as are values that are not finite.
        if (!(in >> value) || !in.eof() || !std::isfinite(value))
            throw std::invalid_argument(word + " is not a number");
        return value;
    }
    std::string word(const char* what) {
        std::string word;
        if (!(words >> word)) throw std::invalid_argument(command + " wants " + what);
        return word;
    }
    // Called once a command has its arguments, so that leftover words are an error and not
    // silently lost.
    void finish() {
        std::string extra;
        if (words >> extra) throw std::invalid_argument("unexpected " + extra);
    }
};

struct SessionBuilder {
    // Starts with one empty run, so runs.back() is valid before any relaunch and an empty
    // recording still yields a run.
    RecordedSession session{0, {{}}};
    double now = 0;
    bool started = false;  // something happened in this run, or time passed

    void add(RecordedStep::Kind kind, LineReader& line, int number) {
        // The key stays Other and the point stays at its default for the kinds that carry neither.
        RecordedStep step{kind, now, {}, platform::Key::Other, number};
        if (kind == RecordedStep::Kind::Press || kind == RecordedStep::Kind::Move) {
            step.point.x = static_cast<float>(line.number("X"));
            step.point.y = static_cast<float>(line.number("Y"));
        }
        if (kind == RecordedStep::Kind::Key) {
            auto found = kKeys.find(line.word("a key"));
            if (found == kKeys.end()) throw std::invalid_argument("unknown key");
            step.key = found->second;
        }
        line.finish();
        // Added only after the line has been read to its end, so a refused line leaves no step
        // behind.
        session.runs.back().push_back(step);
        started = true;
    }

    void take(LineReader& line, int number) {
        using Kind = RecordedStep::Kind;
        static const std::map<std::string, Kind> kSteps = {
            {"press-at", Kind::Press}, {"move-at", Kind::Move}, {"release", Kind::Release},
            {"key", Kind::Key}, {"activate", Kind::Activate}, {"deactivate", Kind::Deactivate}};
        if (auto step = kSteps.find(line.command); step != kSteps.end()) return add(step->second, line, number);
        if (line.command == "wait") {
            const double ms = line.number("milliseconds");
            line.finish();
            if (ms < 0) throw std::invalid_argument("cannot wait a negative time");
            // Waits add up within a run: "wait 100", a press, "wait 50", a release puts the steps
            // at 100 and 150 ms.
            now += ms;
            // A wait of zero moves no time, so a seed may still follow it.
            started = started || ms > 0;
        } else if (line.command == "relaunch") {
            line.finish();
            session.runs.emplace_back();
            // Step times count from the start of their own run, so the clock goes back to zero.
            now = 0;
            started = false;
        } else if (line.command == "seed") {
            const double seed = line.number("a seed");
            line.finish();
            // The size test is needed besides started, which relaunch clears: without it a seed
            // would be accepted at the top of a later run.
            if (started || session.runs.size() > 1 || seed < 0 || seed != std::floor(seed))
                throw std::invalid_argument("seed is the first line of a recording, a whole number");
            session.seed = static_cast<std::uint64_t>(seed);
        } else {
            throw std::invalid_argument("unknown command " + line.command + " (not a line of a recording)");
        }
    }
};

bool skipped(const std::string& line) {
    // Counting \r as blank lets empty lines with Windows endings through.
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

std::optional<RecordedSession> readRecording(std::istream& in, std::string& error) {
    SessionBuilder builder;
    std::string text;
    // Skipped lines are counted too, so the numbers in errors and steps match the file.
    for (int number = 1; std::getline(in, text); ++number) {
        if (skipped(text)) continue;
        LineReader line(text);
        try {
            builder.take(line, number);
        } catch (const std::invalid_argument& e) {
            error = std::to_string(number) + ": " + e.what();
            return std::nullopt;
        }
    }
    return builder.session;
}

}  // namespace desktop
