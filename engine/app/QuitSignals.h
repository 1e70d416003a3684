#pragma once
// SIGTERM and SIGINT end a run the way closing the window does: the frame loop sees the request at
// the next frame and the run quits cleanly with its exit code, headless or windowed. Installed for
// the lifetime of the object; the previous handlers come back afterwards.
#include <csignal>

namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that asked to quit, or 0.
    int Received() const;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace engine
