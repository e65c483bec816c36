#pragma once
// SIGTERM asks the driver to stop: the line or step under way ends within a
// millisecond of virtual time, the game is left as a player leaves it (it
// saves then), and the driver exits with 143. Without the watch the signal
// ends the process at once, as usual.

namespace driver {

inline constexpr int kTerminatedStatus = 128 + 15;

// Installs the handler.
void watchForTermination();
bool terminationAsked();

// While one lives the driver is only reading its next line, which may block
// on a FIFO or a terminal: SIGTERM then ends the process at once (the game
// has saved the progress of the lines before, at their display ticks).
class ReadingInput {
public:
    ReadingInput();
    ~ReadingInput();
    ReadingInput(const ReadingInput&) = delete;
    ReadingInput& operator=(const ReadingInput&) = delete;
};

}  // namespace driver
