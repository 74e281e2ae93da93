// WorkerPool: runs the independent items of a generator's work list on a few
// threads. Offers runParallel and the default thread count (one per core).
// Depends on the standard library only.
#pragma once

#include <cstddef>
#include <functional>

namespace toolcommon {

// Calls work(i) once for every i in [0, count) on `threads` threads (the
// calling one among them; never more threads than items, at least one). Items
// are taken in index order as threads come free, so put the longest first;
// which thread runs which item is not fixed, so an item writes only its own
// results and the output does not depend on the thread count. Returns, when
// every item is done, how many threads ran.
unsigned runParallel(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

// One thread per core (at least one).
unsigned threadsPerCore();

} // namespace toolcommon
