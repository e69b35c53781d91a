#pragma once

// Measuring a figure against its floor in the same run: each iteration times the engine's work
// and the floor's (the least that work can cost) on this thread's CPU clock, one after the
// other, so a busy machine slows both alike. Reported as milliseconds of each and their ratio.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// CPU seconds this thread has used.
double ThreadSeconds();

// Sums of paired timings over a benchmark's iterations.
class Paired {
public:
    // Times `work` as the figure or the floor named `name`.
    template <class F>
    void Figure(F&& work) {
        const double start = ThreadSeconds();
        work();
        figure += ThreadSeconds() - start;
    }
    template <class F>
    void Floor(const std::string& name, F&& work) {
        const double start = ThreadSeconds();
        work();
        Find(name) += ThreadSeconds() - start;
    }
    // Counters `<prefix>ms` (the figure per iteration), `<floor>_ms` and `x_<floor>` (the
    // figure over the floor).
    void Report(benchmark::State& state, const std::string& prefix = "") const;

private:
    double& Find(const std::string& name);

    double figure = 0;
    std::vector<std::pair<std::string, double>> floors;
};

// The memory-bandwidth floor of drawing `pixels` pixels: copying that many 32-bit pixels from
// one screen-sized image to another (reading and writing each once).
class BandwidthFloor {
public:
    explicit BandwidthFloor(std::size_t screenPixels = 1920 * 1080);
    void Copy(std::int64_t pixels);

private:
    std::vector<std::uint32_t> from, to;
};

}  // namespace bench
