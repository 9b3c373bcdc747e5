// Spreads independent jobs over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace wf::bake {

// Calls `job(i)` for every i below `count`. An exception from a job is thrown on once the others have ended.
template <class Job>
void ParallelFor(size_t count, Job job) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++)
                job(i);
        });
    for (auto& worker : workers)
        worker.get();
}

} // namespace wf::bake
