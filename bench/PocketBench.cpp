// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket at its largest: loading and saving 100,000 rows through the real
// window, and the memory the window keeps over many calculations.
#include "platform/files/Profile.h"
#include "window/MainUnit.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLargePocketRows = 100'000;
constexpr int kCalculations = 10'000;

// Resident memory of this process in bytes.
double ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A Pocket.ini as the program writes it, with rows like those "=" files.
void WriteLargePocket(const QTemporaryDir& profile, int rows)
{
    std::string text = "[Pocket]\r\n";
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        text += "Value Item" + n + "=" + n + ",25\r\n";
        text += "Comment Item" + n + "=(" + n + "+3)*4-sin(" + n + ")\r\n\r\n";
    }
    std::ofstream(profile.filePath("Pocket.ini").toStdString(), std::ios::binary) << text;
}

QTreeWidget* PocketList(const TFormMain& form)
{
    return form.findChild<QTreeWidget*>(QStringLiteral("ListViewPocket"));
}

// Start-up with an empty and with a full pocket: the window is created (which
// reads the pocket) and shown.
void BM_StartWithLargePocket(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    const int rowCount = static_cast<int>(state.range(0));
    WriteLargePocket(profile, rowCount);
    const double before = ResidentBytes();
    double grown = 0;
    for (auto _ : state) {
        auto form = std::make_unique<TFormMain>();
        form->show();
        QCoreApplication::processEvents();
        state.PauseTiming(); // the window's destruction saves the pocket: not part of the start
        grown = ResidentBytes() - before;
        if (PocketList(*form)->topLevelItemCount() != rowCount)
            state.SkipWithError("the pocket did not load whole");
        form.reset();
        state.ResumeTiming();
    }
    state.counters["resident_growth_MB"] = grown / 1e6;
}
BENCHMARK(BM_StartWithLargePocket)->Arg(0)->Arg(kLargePocketRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadPocket(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    TFormMain form;
    form.show();
    WriteLargePocket(profile, kLargePocketRows);
    const double before = ResidentBytes();
    for (auto _ : state) {
        form.LoadPocket();
        QCoreApplication::processEvents(); // the list lays out and paints what it shows
    }
    if (PocketList(form)->topLevelItemCount() != kLargePocketRows)
        state.SkipWithError("the pocket did not load whole");
    state.counters["resident_growth_MB"] = (ResidentBytes() - before) / 1e6;
    PocketList(form)->clear();
}
BENCHMARK(BM_LoadPocket)->Unit(benchmark::kMillisecond);

void BM_SavePocket(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    WriteLargePocket(profile, kLargePocketRows);
    TFormMain form;
    form.show();
    for (auto _ : state)
        form.SavePocket();
    state.counters["file_MB"] = static_cast<double>(QFileInfo(profile.filePath("Pocket.ini")).size()) / 1e6;
}
BENCHMARK(BM_SavePocket)->Unit(benchmark::kMillisecond);

// 10,000 calculations (12,5 * 3 + 7 / 2 =, then Clear) clicked on the real
// keypad. With Arg 1 every "=" files its pocket row and the rows stay, as they
// do for a user; with Arg 0 the pocket is emptied after each calculation, so
// what remains is what the calculation itself keeps.
void BM_ResidentOverCalculations(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    const bool keepRows = state.range(0) != 0;
    TFormMain form;
    form.show();
    const int sequence[] = {1, 2, 11, 5, 14, 3, 12, 7, 15, 2, 16, 24};
    // A first calculation, so that what is made once is not counted.
    for (int n : sequence)
        form.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(n))->click();
    PocketList(form)->clear();
    QCoreApplication::processEvents();
    const double before = ResidentBytes();
    for (auto _ : state) {
        for (int i = 0; i < kCalculations; ++i) {
            for (int n : sequence)
                form.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(n))->click();
            if (!keepRows)
                PocketList(form)->clear();
        }
        QCoreApplication::processEvents();
    }
    const double after = ResidentBytes();
    state.counters["resident_before_MB"] = before / 1e6;
    state.counters["resident_after_MB"] = after / 1e6;
    state.counters["pocket_rows"] = PocketList(form)->topLevelItemCount();
    PocketList(form)->clear();
}
BENCHMARK(BM_ResidentOverCalculations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
