#include "window/MainUnit.h"
#include "platform/files/Profile.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

// A typical calculation through the click handler: 12,5 * 3 + 7 / 2 = (with
// the pocket row "=" files), then Clear.
void BM_CalcClickTotal(benchmark::State& state)
{
    QTemporaryDir profile;
    SetProfileDirectory(profile.path().toStdString());
    TFormMain form;
    const int sequence[] = {1, 2, 11, 5, 14, 3, 12, 7, 15, 2, 16, 24};
    std::vector<QObject*> buttons;
    for (int n : sequence)
        buttons.push_back(form.Command(n).Button);
    int64_t clicks = 0;
    for (auto _ : state) {
        for (QObject* button : buttons)
            form.CalcClickTotal(button);
        clicks += static_cast<int64_t>(buttons.size());
        if (clicks % 12000 == 0) {
            state.PauseTiming();
            // Keep the pocket from growing without end.
            form.findChild<QTreeWidget*>(QStringLiteral("ListViewPocket"))->clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(clicks);
}
BENCHMARK(BM_CalcClickTotal);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
