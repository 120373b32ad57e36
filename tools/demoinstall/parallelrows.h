#pragma once
// Runs `row(y)` for every y in [0, rows) on a few threads. Each row must write only its own
// output, so the result never depends on the number of threads.
#include <functional>

void ParallelRows(int rows, const std::function<void(int)>& row);
