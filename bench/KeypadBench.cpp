// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Calculator.h"
#include "engine/RecordedDisplay.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A typical calculation on the keypad: 12,5 * 3 + 7 / 2 = (with the pocket
// row "=" files), then Clear.
void BM_KeypadCalculation(benchmark::State& state)
{
    TRecordedDisplay display;
    TCalculator calculator(display);
    calculator.SetSeparator(",");
    const int sequence[] = {1, 2, 11, 5, 14, 3, 12, 7, 15, 2, 16, 24};
    int64_t presses = 0;
    for (auto _ : state) {
        for (int n : sequence)
            calculator.Press(n);
        presses += static_cast<int64_t>(std::size(sequence));
        // Keep the pocket from growing without end.
        if (display.PocketRows.size() > 1000)
            display.PocketRows.clear();
    }
    benchmark::DoNotOptimize(display.Entry);
    state.SetItemsProcessed(presses);
}
BENCHMARK(BM_KeypadCalculation);

} // namespace
