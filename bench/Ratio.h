#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// A benchmark is a test on the usual fixtures that measures two things side by side and reports their ratio. Missing
/// a goal shows in the table and fails nothing.
namespace qx::test {

struct Goal {
    double bound;
    bool isUpperBound;
};

inline Goal AtMost(double bound) {
    return {bound, true};
}
inline Goal AtLeast(double bound) {
    return {bound, false};
}

double SecondsFor(const std::function<void()>& work);

/// The time of `ours` over that of `theirs`: the best of each over several rounds, taken in turn.
double TimeRatio(const std::function<void()>& ours, const std::function<void()>& theirs, int rounds = 7);

/// How often this thread calls operator new during the work.
std::int64_t AllocationsIn(const std::function<void()>& work);

/// Prints one row of the table of `./dev bench`.
void Report(std::string_view what, double measured, Goal goal);
/// A row that shows a figure beside those with goals, and holds none of its own.
void Report(std::string_view what, double measured);

} // namespace qx::test
