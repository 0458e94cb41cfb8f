// Loading module code from bytes that match their digest, but need not be a sound module.

#include "platform/modules/module_code.h"

#include <gmock/gmock.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tests {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string bytesOf(const char* file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// How an attempt to load ended, with all that it wrote to standard error.
struct Outcome {
    std::string how;
    std::string errors;
};

/// Loads the bytes in a child process, so that a crash ends only the child.
Outcome loadInChild(const std::string& bytes) {
    enum : int { loaded = 10, refused = 11 };
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        try {
            static_cast<void>(platform::loadModuleCode(bytes));
            _exit(loaded);
        } catch (const std::exception& failure) {
            std::fputs(failure.what(), stderr);
            _exit(refused);
        }
    }
    close(pipeEnds[1]);
    std::string errors;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        errors.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    if (WIFSIGNALED(status))
        return {std::string("killed by ") + strsignal(WTERMSIG(status)), errors};
    switch (WEXITSTATUS(status)) {
        case loaded:
            return {"loaded", errors};
        case refused:
            return {"refused", errors};
        default:
            return {"exited with " + std::to_string(WEXITSTATUS(status)), errors};
    }
}

/// What the sample modules write to standard error as soon as any of their code runs.
const std::string codeRan = "module code ran\n";

struct Case {
    enum Expected { loads, isRefused, survives };  ///< Survives: loads, or is refused unopened.

    std::string name;
    std::string bytes;
    Expected expected = isRefused;
};

/// Every byte of the headers that the dynamic loader reads, flipped, and cuts all through the file.
std::vector<Case> modulesToLoad() {
    const std::string probe = bytesOf(PROBE_MODULE);
    std::vector<Case> cases{
        {"as built", probe, Case::loads},
        {"for another entry point, mentioning ours in its text", bytesOf(MENTIONS_MODULE)},
        {"that only imports the entry point", bytesOf(IMPORTS_MODULE)},
        {"whose entry point is no function", bytesOf(NO_FUNCTION_MODULE)},
    };
    for (int twentieths = 1; twentieths < 20; ++twentieths) {
        cases.push_back({"cut to " + std::to_string(twentieths) + "/20",
                         probe.substr(0, probe.size() * twentieths / 20)});
    }
    ElfW(Ehdr) header;
    std::memcpy(&header, probe.data(), sizeof header);
    for (std::size_t at = 0; at < header.e_phoff + header.e_phnum * header.e_phentsize; ++at) {
        std::string bytes = probe;
        bytes[at] = static_cast<char>(~bytes[at]);
        cases.push_back({"with byte " + std::to_string(at) + " flipped", bytes, Case::survives});
    }
    return cases;
}

TEST(ModuleCode, IsOpenedOnlyIfItIsASoundModuleForThisGame) {
    for (const auto& [name, bytes, expected] : modulesToLoad()) {
        const auto [how, errors] = loadInChild(bytes);
        const std::string module = "a module " + name + ": " + how + "\n" + errors;
        if (expected == Case::survives && how == "loaded") continue;
        if (expected == Case::loads) {
            EXPECT_EQ(how, "loaded") << module;
            continue;
        }
        EXPECT_EQ(how, "refused") << module;
        EXPECT_THAT(errors, Not(HasSubstr(codeRan))) << module;
    }
}

}  // namespace
}  // namespace tests
