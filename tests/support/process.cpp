/*
 * Runs a command through env in a child process whose output goes to files in a temporary folder.
 * The first successful wait stores the exit status, and later calls return that. The destructor
 * asks the child to end and kills it if it does not.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "tests/support/eventually.h"

namespace support {

Process::Process(std::vector<std::string> command) {
    command.insert(command.begin(), "env");
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (chdir(folder_.path().c_str()) == 0) {
        dup2(creat("out", 0600), STDOUT_FILENO);
        dup2(creat("err", 0600), STDERR_FILENO);
        execvp(words.front(), words.data());
    }
    // Reached only if chdir() or execvp() fails. _exit() skips the exit handlers and buffered
    // output copied from the parent.
    _exit(127);
}

Process::~Process() {
    if (terminate()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

std::optional<int> Process::exitStatus() {
    int status = 0;
    // WNOHANG makes waitpid() return 0 while the child runs, so the condition can be polled. An
    // end by SIGTERM, signal 15, gives 143.
    if (!status_ && eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

std::optional<int> Process::terminate() {
    // Once the child has been waited for, its number may belong to another process, so no signal
    // is sent.
    if (!status_) kill(pid_, SIGTERM);
    return exitStatus();
}

}  // namespace support
