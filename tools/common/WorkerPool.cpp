// WorkerPool: the generators' worker threads. See WorkerPool.h.
#include "WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace toolcommon {

// Hands out item indices from one atomic counter that the calling thread and its helpers share, so
// no index is taken twice, and returns after joining the helpers.
unsigned runParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    // 8 threads for 3 items gives 3; 0 threads or no items gives 1, the caller.
    const std::size_t used = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1));
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < used; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    return static_cast<unsigned>(used);
}

unsigned threadsPerCore() {
    // hardware_concurrency may return 0 when the number is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace toolcommon
