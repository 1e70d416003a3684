/*
 * Starts the game with posix_spawn, sends its output to a file and follows it by polling.
 * WaitForExit is where the child's end is normally collected, and the status it stores tells the
 * other methods that the process id is no longer theirs to use. WaitForOutput rereads the file and
 * relies on WaitForExit to notice an early end.
 */
#include "tests/app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace app_test {

GameProcess::GameProcess(const std::vector<std::string>& arguments, std::filesystem::path output)
    : output_(std::move(output)) {
    std::vector<std::string> words{BRISOLO_EXECUTABLE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must be complete before this loop and
    // outlive the spawn call.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The actions run in the order they were added: stdout has to point at the file before stderr
    // is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // After a failed spawn the content of pid_ is unspecified, so it is reset for Started and the
    // other checks.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    // A collected child's id may be reused by the system, so only an uncollected one is killed;
    // the wait then keeps it from staying a zombie.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void GameProcess::Signal(int signal) const {
    if (pid_ > 0 && !status_) ::kill(pid_, signal);
}

bool GameProcess::WaitForOutput(const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (Output().find(text) != std::string::npos) return true;
        // The child may have written the text between the read above and its exit, so the file is
        // read once more before giving up.
        if (WaitForExit(0)) return Output().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::optional<int> GameProcess::WaitForExit(double seconds) {
    // waitpid can collect a child only once; later calls get the stored status.
    if (status_ || pid_ <= 0) return status_;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The body runs before the time is checked, so a wait of 0 seconds still polls once, which
    // WaitForOutput depends on.
    do {
        int raw = 0;
        if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
            // A child ended by SIGKILL (9), for instance, yields 137.
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

std::string GameProcess::Output() const {
    std::ifstream file(output_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace app_test
