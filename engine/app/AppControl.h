#pragma once
// Lets anything in the run (the input script, a quit button) end it with an exit code.
namespace engine {

class AppControl {
public:
    void RequestQuit(int exitCode = 0) {
        quitRequested_ = true;
        if (exitCode != 0) exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

private:
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace engine
