#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/TempDir.h"

namespace test {

// The built `cashcrop` program, run as a player or a script would run it.
class Program {
public:
    struct Result {
        int exitCode = -1;  // -1: ended by a signal
        std::string out;
        std::string err;
    };

    // Starts `cashcrop args...` with its output going to files of its own; returns at once.
    explicit Program(const std::vector<std::string>& args) {
        const std::string outFile = (output_ / "out").string();
        const std::string errFile = (output_ / "err").string();
        std::vector<std::string> argv = {CASHCROP_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        for (std::string& arg : argv) {
            pointers.push_back(arg.data());
        }
        pointers.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            dup2(open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            execv(pointers[0], pointers.data());
            std::_Exit(127);
        }
    }
    ~Program() {
        if (pid_ > 0 && !ended_) {
            Kill();
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs `cashcrop args...` to its end.
    static Result Run(const std::vector<std::string>& args) { return Program(args).Wait(); }

    [[nodiscard]] pid_t pid() const { return pid_; }

    // True once the program has ended; never waits.
    [[nodiscard]] bool Ended() {
        if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
            ended_ = true;
        }
        return ended_;
    }

    Result Wait() {
        if (!ended_) {
            waitpid(pid_, &status_, 0);
            ended_ = true;
        }
        return {WIFEXITED(status_) ? WEXITSTATUS(status_) : -1, ReadFile(output_ / "out"),
                ReadFile(output_ / "err")};
    }

    // SIGKILL, as a crash or a power button would end it: no handler, no cleanup.
    Result Kill() {
        if (!ended_) {
            kill(pid_, SIGKILL);
        }
        return Wait();
    }

private:
    TempDir output_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

// The lines of a text, without their line breaks.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace test
