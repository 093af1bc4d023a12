// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/Profile.h"
#include "settings/Settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr std::size_t kJunkBytes = 50'000'000;

// 50 MB of random bytes where Registry.reg should be: no key of ours in it.
std::string Junk()
{
    std::mt19937_64 random(50);
    std::string bytes(kJunkBytes, '\0');
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        const std::uint64_t word = random();
        std::memcpy(&bytes[i], &word, 8);
    }
    return bytes;
}

// The first start on such a file: the settings are read, and both keys are
// created, each a replace of the whole file.
void BM_LoadSettingsFrom50MBJunk(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    const std::string junk = Junk();
    const std::string path = profile.filePath("Registry.reg").toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << junk;
        state.ResumeTiming();
        WindowSettings fields;
        WindowPosition position;
        ReadWindowSettings(fields, position);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_LoadSettingsFrom50MBJunk)->Unit(benchmark::kMillisecond);

// Every later start: the keys are there, so the file is only read.
void BM_LoadSettingsFrom50MBJunkWithKeys(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    std::ofstream(profile.filePath("Registry.reg").toStdString(), std::ios::binary) << Junk();
    WindowSettings fields;
    WindowPosition position;
    ReadWindowSettings(fields, position);
    for (auto _ : state) {
        ReadWindowSettings(fields, position);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_LoadSettingsFrom50MBJunkWithKeys)->Unit(benchmark::kMillisecond);

} // namespace
