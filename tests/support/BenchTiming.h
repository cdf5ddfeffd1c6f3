#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

// Wall times of the hand-run benchmarks.
namespace BenchTiming {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Times both sides `runs` times in one process, each run starting with the
// other side than the run before, so that a drifting machine weighs on both
// alike. `report(run, a, b)` sees each run's times; returns all of them.
template<typename A, typename B, typename Report>
std::pair<std::vector<double>, std::vector<double>> alternate(int runs, A a, B b, Report report)
{
    std::vector<double> as;
    std::vector<double> bs;
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            as.push_back(a());
            bs.push_back(b());
        } else {
            bs.push_back(b());
            as.push_back(a());
        }
        report(run + 1, as.back(), bs.back());
    }
    return {as, bs};
}

} // namespace BenchTiming
