/*
 * Spreads row indices over at most eight threads, the caller included. Each thread repeatedly
 * claims the next unclaimed row from a shared atomic counter until none remain, then the caller
 * joins the rest.
 */
#include "parallelrows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void ParallelRows(int rows, const std::function<void(int)>& row) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int y = next++; y < rows; y = next++)
            row(y);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
}
