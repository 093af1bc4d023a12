// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Calculator.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A display that only keeps what it was last told, as cheap as a display can be.
class LastShown : public TCalcDisplay {
public:
    void ShowEntry(const std::string& text) override { entry = text; }
    void ShowStack(const std::string& text) override { stack = text; }
    void ShowOperator(const std::string& text) override { op = text; }
    void ShowMemory(const std::string& text) override { memory = text; }
    void ShowStatus(const std::string& text) override { status = text; }
    void AddPocketRow(const std::string& value, const std::string& comment) override
    {
        rows.push_back(value + comment);
        if (rows.size() > 1000)
            rows.clear(); // keep the pocket from growing without end
    }
    void ReportDivideByZero() override {}

    std::string entry, stack, op, memory, status;
    std::vector<std::string> rows;
};

// A typical calculation on the keypad: 12,5 * 3 + 7 / 2 = (with the pocket
// row "=" files), then Clear.
void BM_KeypadCalculation(benchmark::State& state)
{
    LastShown display;
    TCalculator calculator(display);
    calculator.SetSeparator(",");
    const int sequence[] = {1, 2, 11, 5, 14, 3, 12, 7, 15, 2, 16, 24};
    int64_t presses = 0;
    for (auto _ : state) {
        for (int n : sequence)
            calculator.Press(n);
        presses += static_cast<int64_t>(std::size(sequence));
    }
    benchmark::DoNotOptimize(display.entry);
    state.SetItemsProcessed(presses);
}
BENCHMARK(BM_KeypadCalculation);

} // namespace
