// Feeds inputs through a fuzz target's check, without libFuzzer, so that the test suite replays
// every input that ever failed. A folder stands for the files in it.
//
//   korvo_fuzz_corpus TARGET FILE_OR_FOLDER...

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "data/Files.h"

namespace {

const korvo::fuzz::FuzzTarget* targetNamed(std::string_view name) {
    for (const korvo::fuzz::FuzzTarget& target : korvo::fuzz::kFuzzTargets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

std::vector<std::filesystem::path> inputsAt(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        return {path};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const korvo::fuzz::FuzzTarget* target = argc >= 3 ? targetNamed(argv[1]) : nullptr;
    if (target == nullptr) {
        std::cerr << "usage: korvo_fuzz_corpus TARGET FILE_OR_FOLDER...\n";
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        const std::vector<std::filesystem::path> inputs = inputsAt(argv[i]);
        files.insert(files.end(), inputs.begin(), inputs.end());
    }
    if (files.empty()) {
        std::cerr << "no inputs\n";
        return 1;
    }
    for (const std::filesystem::path& file : files) {
        const std::optional<korvo::Bytes> input = korvo::readWholeFile(file);
        if (!input) {
            std::cerr << file.string() << ": cannot be read\n";
            return 1;
        }
        if (files.size() > 1) {
            // Named before it runs, so a crash shows which input it was.
            std::cerr << file.filename().string() << '\n';
        }
        target->check(*input);
    }
    std::cout << files.size() << " inputs passed " << target->name << '\n';
    return 0;
}
