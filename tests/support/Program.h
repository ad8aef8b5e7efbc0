#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "data/Bytes.h"

namespace korvo::test {

// What a program run as a process did.
struct Outcome {
    int status = -1;  // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

inline std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

inline std::string text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Runs `program` in `folder` with `args`; relative file names are the folder's.
inline Outcome runProgram(const std::string& program, const TempFolder& folder,
                          const std::vector<std::string>& args) {
    std::string command = "cd " + quoted(folder.path().string()) + " && " + quoted(program);
    for (const std::string& arg : args) {
        command += " " + quoted(arg);
    }
    command += " > .stdout 2> .stderr";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.out = text(folder.read(".stdout"));
    run.err = text(folder.read(".stderr"));
    return run;
}

// The number of lines of a program's output.
inline int lines(const std::string& output) {
    return static_cast<int>(std::count(output.begin(), output.end(), '\n'));
}

}  // namespace korvo::test
