#include "engine/app/QuitSignals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t gReceived = 0;

extern "C" void RememberQuitSignal(int signal) {
    gReceived = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
    gReceived = 0;
    struct sigaction action {};
    action.sa_handler = RememberQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed before the window platform starts, so SDL sees a handler and keeps its own away.
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

int QuitSignals::Received() const {
    return gReceived;
}

}  // namespace engine
