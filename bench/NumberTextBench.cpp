// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Measures turning doubles into decimal text and back, one conversion per iteration, over the same
// 1024 numbers. The fixed seed repeats the sequence in each run, so timings stay comparable.
std::vector<double> SampleValues()
{
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<double> values(1024);
    for (double& v : values)
        v = mantissa(rng) * std::pow(10.0, exponent(rng));
    return values;
}

void BM_DecimalText(benchmark::State& state)
{
    const std::vector<double> values = SampleValues();
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index: 1024 & 1023 is 0 again.
        benchmark::DoNotOptimize(numeric::DecimalText(values[i++ & 1023], ","));
    }
}
BENCHMARK(BM_DecimalText);

void BM_ParseDecimal(benchmark::State& state)
{
    // The texts are made before the timed loop, so only parsing is measured.
    std::vector<std::string> texts;
    for (double v : SampleValues())
        texts.push_back(numeric::DecimalText(v, ","));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numeric::ParseDecimal(texts[i++ & 1023], ","));
    }
}
BENCHMARK(BM_ParseDecimal);

} // namespace
