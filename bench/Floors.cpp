/*
 * Adds up thread CPU time under names, turns the sums into per-iteration counters, and supplies a
 * memory copy to time as one of the floors.
 */
#include "bench/Floors.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace bench {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double& Paired::Find(const std::string& name) {
    for (auto& [n, seconds] : floors)
        if (n == name) return seconds;
    // A new name starts at zero; the reference holds only until another name is added, since
    // growth can move the elements.
    return floors.emplace_back(name, 0.0).second;
}

void Paired::Report(benchmark::State& state, const std::string& prefix) const {
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    state.counters[prefix + "ms"] = figure * 1e3 / n;
    for (const auto& [name, seconds] : floors) {
        state.counters[name + "_ms"] = seconds * 1e3 / n;
        state.counters["x_" + name] = seconds > 0 ? figure / seconds : 0;
    }
}

BandwidthFloor::BandwidthFloor(std::size_t screenPixels)
    : from(screenPixels, 0x80402010u), to(screenPixels, 0) {}

void BandwidthFloor::Copy(std::int64_t pixels) {
    // Several screens' worth (overdraw) wrap around the images.
    for (std::int64_t left = pixels; left > 0;) {
        // With images of 2,073,600 pixels, a request for 5,000,000 makes two full copies and one
        // of 852,800.
        const auto n = static_cast<std::size_t>(std::min<std::int64_t>(left, to.size()));
        std::memcpy(to.data(), from.data(), n * sizeof(std::uint32_t));
        left -= static_cast<std::int64_t>(n);
    }
    // Nothing reads the copy, so without these the compiler could drop it.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
}

}  // namespace bench
