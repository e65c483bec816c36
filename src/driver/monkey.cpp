/*
 * Plays random steps against a headless game and keeps them as a script that can be played again.
 * Each step is drawn from the clips now on the stage, written to the record, and only then run and
 * checked, so the file already holds the step that goes wrong. The first breach ends the run and
 * leaves the file; a run that completes its steps deletes it. The result is 0 for a full run, 1
 * for a breach, 2 for a run that could not start, and kTerminatedStatus when asked to stop.
 */
#include "driver/monkey.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include "driver/commands.h"
#include "driver/headless_game.h"
#include "driver/monkey_steps.h"
#include "driver/play_invariants.h"
#include "driver/script_lexer.h"
#include "driver/termination.h"
#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "state/saved_record.h"

namespace driver {

namespace {

// The steps as a script, written line by line and flushed after every step,
// so that even a crash leaves them behind.
class StepRecord {
public:
    // A run on a store folder that holds a saved game starts from it: the
    // file is kept beside the steps, since the run changes the folder.
    StepRecord(const std::filesystem::path& file, std::uint64_t seed, const std::filesystem::path& storeFolder)
        : file_(file), out_(file) {
        const std::string script = file.filename().string();
        out_ << "# Random play with seed " << seed << ". Plays the same game again with\n";
        // The condition itself makes the copy, so this has to happen before the game is built and
        // changes the folder. With no store folder or no saved file to copy, the header gives the
        // command without a store.
        if (keepStartingGame(storeFolder))
            out_ << "#   mkdir DIR && cp " << startFile().filename().string() << " DIR/tarnix.json &&\n"
                 << "#   sixrooms --headless --seed " << seed << " --store DIR --script " << script << "\n";
        else
            out_ << "#   sixrooms --headless --seed " << seed << " --script " << script << "\n";
    }
    bool open() const { return out_.good(); }
    void add(const std::vector<std::string>& lines, long long step) {
        // Steps count from 1 and lastStep_ starts at 0, so the first one gets its heading. A step
        // that adds lines twice, such as a relaunch and then its own, gets only one.
        if (step != lastStep_) out_ << "# step " << step << "\n";
        lastStep_ = step;
        for (const std::string& line : lines) out_ << line << "\n";
        out_.flush();
    }
    void close(const Breach& breach) {
        out_ << "# here: " << breach.problem << "\n";
        // The check is a script line put after the steps; it is empty when there is none to write,
        // as for an exception.
        if (!breach.check.empty()) out_ << breach.check << "\n";
        out_.close();
    }
    void discard() {
        // Closed first, since some systems refuse to delete an open file.
        out_.close();
        std::filesystem::remove(file_);
        std::error_code ignored;
        std::filesystem::remove(startFile(), ignored);
    }

private:
    // += appends to the file name without a separator: `a.script` gives `a.script.tarnix.json` in
    // the same folder.
    std::filesystem::path startFile() const { return std::filesystem::path(file_) += ".tarnix.json"; }

    bool keepStartingGame(const std::filesystem::path& storeFolder) const {
        if (storeFolder.empty()) return false;
        std::error_code error;
        // The error_code form returns false where the plain one would throw, so a missing file
        // simply means no starting game. A copy left by an earlier run is overwritten.
        return std::filesystem::copy_file(platform::FileRecord::fileOf(storeFolder, "tarnix"), startFile(),
                                          std::filesystem::copy_options::overwrite_existing, error);
    }

    std::filesystem::path file_;
    std::ofstream out_;
    long long lastStep_ = 0;
};

// Runs the lines of one step; what the game threw shows itself again when
// the steps are played again.
Breach runStep(ScriptContext& context, const std::vector<std::string>& lines) {
    // An exception from one line drops the remaining lines of the step and becomes a breach.
    try {
        for (const std::string& line : lines) runCommand(context, tokenize(line));
    } catch (const std::exception& e) {
        return {"the game failed: " + std::string(e.what()), ""};
    }
    return {};
}

// Steps that ended in each room, and elsewhere (menu, loader, the end).
class RoomTally {
public:
    void add(const rt::Clip& root) {
        const std::string label = root.currentLabel();
        const auto room = std::find(kRooms.begin(), kRooms.end(), label);
        // A label that is not in kRooms makes find return the end, index 6, which is the extra
        // last slot of counts_. So `f2` counts at 2 and a menu label at 6, reported as elsewhere.
        ++counts_[std::size_t(room - kRooms.begin())];
    }
    std::string report() const {
        std::string text;
        for (std::size_t i = 0; i < kRooms.size(); ++i) text += std::string(kRooms[i]) + " " + std::to_string(counts_[i]) + ", ";
        return text + "elsewhere " + std::to_string(counts_.back());
    }

private:
    static constexpr std::array<std::string_view, 6> kRooms = {"main", "f1", "f2", "f3", "f4", "f5"};
    std::array<long long, 7> counts_{};
};

// A saved game that continue can resume.
bool holdsASavedGame(const std::filesystem::path& storeFolder) {
    const Value record = platform::FileRecord::peek(storeFolder, game::kSavedGameStore);
    const auto frame = record.find("lastFrame");
    // The type is tested before the number is read. A record without lastFrame, or with 0 there,
    // does not count as a saved game.
    return frame != record.end() && frame->is_number() && frame->get<double>() >= 1;
}

}  // namespace

// Seed 7 gives `sixrooms-monkey-7.script`, a relative path, so it lands in the working directory.
std::filesystem::path defaultReproducer(std::uint64_t seed) {
    return "sixrooms-monkey-" + std::to_string(seed) + ".script";
}

int runMonkey(const rt::ArtLibrary& art, const MonkeyOptions& options, std::ostream& out) {
    // Checked before the StepRecord is made, because opening that truncates the file and a refused
    // run would wipe the steps of an earlier one.
    if (options.continueSaved && (options.storeFolder.empty() || !holdsASavedGame(options.storeFolder))) {
        out << "monkey: --continue needs a saved game to continue in --store, and "
            << (options.storeFolder.empty() ? std::string("none was given") : "there is none in " + options.storeFolder.string())
            << "\n";
        return 2;
    }
    StepRecord record(options.reproducer, options.seed, options.storeFolder);
    if (!record.open()) {
        out << "monkey: cannot write the steps to " << options.reproducer << "\n";
        return 2;
    }
    // Declared before the game so that it is destroyed after it: the game's store uses this folder
    // to the end.
    std::optional<platform::TempFolder> temporary;
    if (options.storeFolder.empty()) temporary.emplace();
    HeadlessGame game(art, {temporary ? temporary->path() : options.storeFolder, false, options.seed});
    Variables variables;
    Tally tally;
    std::ostringstream prints;
    ScriptContext context{game, variables, tally, prints, 0};
    MonkeySteps steps(options.seed, options.continueSaved ? MonkeySteps::Saved::Keep : MonkeySteps::Saved::MayErase);
    PlayInvariants invariants;
    RoomTally rooms;
    // When a saved game is being continued, a bare relaunch would leave the game unresumed, so the
    // continue lines follow it each time.
    std::vector<std::string> relaunch = {"relaunch"};
    if (options.continueSaved) {
        const std::vector<std::string> resume = continueLines();
        relaunch.insert(relaunch.end(), resume.begin(), resume.end());
    }
    for (long long step = 1; step <= options.steps; ++step) {
        // Looked at before the step is drawn or recorded: stopped before step 5, the file holds
        // the lines of steps 1 to 4.
        if (terminationAsked()) {
            if (!game.device().ended()) runStep(context, {"deactivate"});
            out << "monkey: seed " << options.seed << ": stopped by SIGTERM before step " << step
                << "; the steps so far are in " << options.reproducer.string() << "\n";
            return kTerminatedStatus;
        }
        Breach breach;
        if (step == 1 && options.continueSaved) {
            record.add(continueLines(), step);
            breach = runStep(context, continueLines());
        }
        if (game.device().ended()) {  // the player asked to leave: back again
            record.add(relaunch, step);
            breach = runStep(context, relaunch);
        }
        // The root is fetched anew for every step, since a relaunch just above replaces the stage.
        const std::vector<std::string> lines = steps.next(game.stage().root());
        record.add(lines, step);
        invariants.beforeStep(game);
        // Each stage from here runs only while no problem has been found, so the report names the
        // earliest one.
        if (breach.problem.empty()) breach = runStep(context, lines);
        if (breach.problem.empty()) breach = invariants.afterStep(game);
        // An empty text from the extra check means it held; it has no script line to offer, so the
        // check part stays empty.
        if (breach.problem.empty() && options.extraCheck) breach = {options.extraCheck(game), ""};
        // Counted by the room the step ended in, once a step, so after a full run the counts add
        // up to the number of steps.
        rooms.add(game.stage().root());
        if (!breach.problem.empty()) {
            record.close(breach);
            out << "monkey: seed " << options.seed << ", step " << step << ": " << breach.problem << "\n"
                << "monkey: the steps so far are in " << options.reproducer.string() << "\n";
            return 1;
        }
    }
    record.discard();
    out << "monkey: " << options.steps << " steps with seed " << options.seed << ", every check held\n"
        << "monkey: steps in each room: " << rooms.report() << "\n";
    return 0;
}

}  // namespace driver
