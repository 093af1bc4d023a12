// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttons/ListButt.h"
#include "platform/files/Profile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// A Buttons.ini of about 50 MB: the eleven buttons and then a great many
// short lines of other sections, the worst case for a reader that walks lines.
void WriteLargeButtonsFile(const QTemporaryDir& profile)
{
    std::string text;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        text += "[Custom button" + std::to_string(i) + "]\r\nCaption=C" + std::to_string(i) + "\r\nFormula=X*" +
                std::to_string(i) + "\r\nHint=H\r\n";
    for (int n = 0; text.size() < 50'000'000; ++n)
        text += "[Other" + std::to_string(n) + "]\r\nkey=value\r\nsecond=another value\r\n";
    std::ofstream(profile.filePath("Buttons.ini").toStdString(), std::ios::binary) << text;
}

void BM_LoadButtonsFrom50MB(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    WriteLargeButtonsFile(profile);
    TListOfButtons list;
    for (auto _ : state) {
        list.LoadButtons();
        benchmark::DoNotOptimize(list.Buttons);
    }
}
BENCHMARK(BM_LoadButtonsFrom50MB)->Unit(benchmark::kMillisecond);

void BM_SaveButtonsInto50MB(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    WriteLargeButtonsFile(profile);
    TListOfButtons list;
    int round = 0;
    for (auto _ : state) {
        // A change to every button, so that the file really is rewritten. (append, not
        // "C" + to_string: GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.)
        for (int i = 0; i < TListOfButtons::Count; ++i)
            list.SetButton(i, std::string("C").append(std::to_string(round)), "X", "H");
        ++round;
        list.SaveButtons();
    }
}
BENCHMARK(BM_SaveButtonsInto50MB)->Unit(benchmark::kMillisecond);

} // namespace
