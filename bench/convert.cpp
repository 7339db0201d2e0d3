// Speed of converting whole modules. The ratio time(10 MiB) / time(2.5 MiB)
// shows whether the conversion grows linearly with the module (about 4) or
// worse; throughput is in MiB of characters per second.
#include "settings/settingsfile.h"
#include "util/moduleconvert.h"

#include "recording_reporter.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>

namespace {

constexpr qsizetype kQuarterMiB = 256 * 1024;

// A module of `size` characters: procedures with statements, assignments,
// If and Select Case calls, continued lines and calls that stay as they are.
QString Module(qsizetype size) {
    static const char *const procedure =
        "Public Sub Step%1(ByVal total As Long)\r\n"
        "    Dim answer As Integer\r\n"
        "    MsgBox \"Sending order %1.\", vbInformation, \"Orders\" ' tells the user\r\n"
        "    answer = MsgBox(\"Send \"\"%1\"\" now?\", vbYesNo + vbQuestion, \"Orders\")\r\n"
        "    If MsgBox(\"Print a copy?\" & vbCrLf & \"Now\", vbYesNo) = vbYes Then\r\n"
        "        total = total + 1\r\n"
        "    End If\r\n"
        "    If total > 1000 Then MsgBox \"Large order!\"\r\n"
        "    MsgBox \"Total is \" & total\r\n"
        "    msgbox \"Lines \" _\r\n"
        "        & \"continued\", vbcritical\r\n"
        "    Select Case MsgBox(\"Again?\", vbYesNoCancel)\r\n"
        "    Case vbYes: total = 0\r\n"
        "    End Select\r\n"
        "End Sub\r\n\r\n";
    QString s;
    s.reserve(size + 1024);
    for (int k = 0; s.size() < size; ++k)
        s += QString::fromLatin1(procedure).arg(k);
    return s;
}

void BM_ConvertModule(benchmark::State &state) {
    const QString module = Module(state.range(0) * kQuarterMiB);
    const util::ConvertStamp stamp{QStringLiteral("WENDREL"), VersionText,
                                   QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15)), QLocale::c()};
    for (auto _ : state) {
        util::ConvertedModule out = util::ConvertModule(module, stamp);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * module.size());
}

// 2.5 MiB and 10 MiB of characters; the fastest of several runs counts.
BENCHMARK(BM_ConvertModule)->Arg(10)->Arg(40)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    ServeEveryBlockFromHeap();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintLinearRatio(reporter, "ConvertModule", "BM_ConvertModule/10", "BM_ConvertModule/40", 2.5,
                     10);
    benchmark::Shutdown();
    return 0;
}
