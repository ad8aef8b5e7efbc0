#pragma once

#include <cstdint>
#include <functional>

// How the simulator shares many runs (a duel's battles, a command's careers) among threads, and
// seeds each run so that the results do not depend on how many threads there are.
namespace korvo::sim {

// The most threads --jobs may ask for; a command never starts more threads than it has runs.
inline constexpr int kMaxJobs = 256;

// The seed of run `index` of a command seeded with `seed`: every run has a generator of its
// own, so that runs shared out among threads go the same way however many threads there are.
// Mixed (splitmix64), so that neighbouring runs do not start alike.
constexpr std::uint32_t runSeed(std::uint32_t seed, std::uint32_t index) {
    std::uint64_t z = ((std::uint64_t{seed} << 32) | index) + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// The threads shareOut starts for `count` runs on `jobs`: 1 to kMaxJobs, and no more than the
// runs.
int threadsFor(int jobs, std::int64_t count);

// Runs work(job, index) for every index from 0 to count - 1, on threadsFor(jobs, count)
// threads (the caller's thread is job 0), handing the indexes out in blocks. The first run that
// throws stops the others after their current run, and its exception is thrown again here once all
// have stopped; a thread the system will not start is an error that says which and why.
void shareOut(int jobs, std::int64_t count,
              const std::function<void(int job, std::int64_t index)>& work);

}  // namespace korvo::sim
