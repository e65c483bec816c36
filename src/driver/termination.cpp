/*
 * Turns SIGTERM into a flag for the driver to poll, except while input is being read, when the
 * signal takes its default effect.
 */
#include "driver/termination.h"

#include <csignal>

namespace driver {

namespace {

volatile std::sig_atomic_t asked = 0;
volatile std::sig_atomic_t reading = 0;

void noteTermination(int signal) {
    asked = 1;
    if (!reading) return;
    // The raised signal is held back until this handler returns; with the default action restored
    // it then ends the process instead of coming back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void watchForTermination() {
    struct sigaction action {};
    action.sa_handler = noteTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

bool terminationAsked() { return asked != 0; }

ReadingInput::ReadingInput() { reading = 1; }

ReadingInput::~ReadingInput() { reading = 0; }

}  // namespace driver
