/*
 * Measures work by wall clock or by number of allocations, and prints the results as rows of a
 * table. To count allocations it replaces the global operator new and delete of the whole program
 * it is linked into. Each new raises a counter, and a measurement is the difference between two
 * readings of it.
 */
#include "Ratio.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// One counter for each thread: allocations elsewhere do not disturb a measurement, and counting
// needs no lock.
thread_local std::int64_t s_Allocations = 0;

} // namespace

// The array and nothrow forms of the standard library end up here by default, so they are counted
// too.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_Allocations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

// Pools of the standard library take their blocks aligned.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    ++s_Allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 20 bytes
    // aligned to 16 become 32.
    if (void* block = std::aligned_alloc(align, (size + align - 1) / align * align))
        return block;
    throw std::bad_alloc();
}

// Memory from malloc and from aligned_alloc is both released by free, so all forms of delete do
// the same.
[[gnu::noinline]] void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace qx::test {

double SecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Taking turns lets a slow spell of the machine fall on both sides, and the minimum drops the
// disturbed rounds. With zero rounds both stay at the starting value and the result is 1.
double TimeRatio(const std::function<void()>& ours, const std::function<void()>& theirs, int rounds) {
    double bestOurs = std::numeric_limits<double>::max(), bestTheirs = bestOurs;
    for (int round = 0; round < rounds; ++round) {
        bestOurs = std::min(bestOurs, SecondsFor(ours));
        bestTheirs = std::min(bestTheirs, SecondsFor(theirs));
    }
    return bestOurs / bestTheirs;
}

// Work that is handed to another thread is not counted.
std::int64_t AllocationsIn(const std::function<void()>& work) {
    const std::int64_t before = s_Allocations;
    work();
    return s_Allocations - before;
}

void Report(std::string_view what, double measured, Goal goal) {
    // The bound itself still meets the goal, in either direction. A NaN meets neither.
    const bool isMet = goal.isUpperBound ? measured <= goal.bound : measured >= goal.bound;
    fmt::print("RATIO {:<84} {:>9.2f}  {} {}{}\n", what, measured, goal.isUpperBound ? "<=" : ">=", goal.bound,
               isMet ? "" : "  MISSED");
}

void Report(std::string_view what, double measured) {
    fmt::print("RATIO {:<84} {:>9.2f}  no goal\n", what, measured);
}

} // namespace qx::test
