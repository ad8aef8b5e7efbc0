#pragma once

#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace korvo::sim {

// Starts the helper threads of a command run by `jobs` threads: work(job) for jobs 1 to
// jobs - 1, into `helpers` (the caller's thread is job 0). When the system will not start one,
// calls stop() so that the helpers started finish early, and throws an error that says which
// thread could not start and why; the helpers started are joined as `helpers` goes.
template <class Work, class Stop>
void startHelpers(std::vector<std::jthread>& helpers, int jobs, const Work& work,
                  const Stop& stop) {
    for (int job = 1; job < jobs; ++job) {
        try {
            helpers.emplace_back(work, job);
        } catch (const std::system_error& error) {
            stop();
            // Mended: the message was the system's alone ("Resource temporarily unavailable").
            throw std::runtime_error("cannot start thread " + std::to_string(job + 1) + " of " +
                                     std::to_string(jobs) + " (--jobs " + std::to_string(jobs) +
                                     "): " + error.code().message());
        }
    }
}

}  // namespace korvo::sim
