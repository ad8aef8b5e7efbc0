/*
 * Runs indexes 0 to count - 1 on the caller's thread and on helper threads, each claiming blocks
 * of indexes from one atomic counter; the first exception any run throws is kept and thrown again
 * after all threads are joined.
 */
#include "Jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace korvo::sim {

namespace {

// The most runs handed out at once: enough that a thread seldom asks, few enough that the
// threads finish together.
constexpr std::int64_t kMostPerBlock = 4096;

}  // namespace

// For example, jobs 8 with count 3 gives 3, jobs 0 gives 1, and jobs 1000 with 10000 runs gives
// 256.
int threadsFor(int jobs, std::int64_t count) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::min<std::int64_t>(jobs, count), 1, kMaxJobs));
}

void shareOut(int jobs, std::int64_t count,
              const std::function<void(int job, std::int64_t index)>& work) {
    const int asked = jobs;
    jobs = threadsFor(jobs, count);
    // Aims at about 64 blocks per thread, each of 1 to kMostPerBlock runs: 10000 runs on 4 threads
    // give blocks of 39.
    const std::int64_t block = std::clamp<std::int64_t>(count / (jobs * 64), 1, kMostPerBlock);
    std::atomic<std::int64_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&](int job) {
        try {
            // fetch_add can carry next past count; a thread stops at the first block that starts
            // at or past it.
            for (std::int64_t first = next.fetch_add(block); first < count;
                 first = next.fetch_add(block)) {
                const std::int64_t last = std::min(count, first + block);
                for (std::int64_t index = first; index < last; ++index) {
                    work(job, index);
                }
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) {
                failure = std::current_exception();
            }
            next = count;  // the others stop after their block
        }
    };
    {
        // The jthreads join when this scope closes, before failure is read, so it is read without
        // the lock.
        std::vector<std::jthread> helpers;
        for (int job = 1; job < jobs; ++job) {
            try {
                helpers.emplace_back(run, job);
            } catch (const std::system_error& error) {
                next = count;
                // The helpers started finish early and are joined as `helpers` goes.
                throw std::runtime_error("cannot start thread " + std::to_string(job + 1) + " of " +
                                         std::to_string(jobs) + " (--jobs " +
                                         std::to_string(asked) + "): " + error.code().message());
            }
        }
        run(0);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace korvo::sim
