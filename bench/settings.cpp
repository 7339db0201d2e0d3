// A full save and load of the settings file (SaveAllSettings + LoadAllSettings,
// each one read of the file and at most one atomic replacement), on the file
// as the program writes it and on the same file padded with 5,000 lines of a
// user's own sections. The ratio shows what the user's lines cost; they are
// checked to survive every save untouched.
//
// Then a load of files made of 4 million and almost 16 million blank lines (the
// larger one just under the size cap) ahead of the design: the time and the
// memory per line must not grow with the file (each line is a span of the
// bytes read, not a text of its own). Both line tables are past glibc's
// largest mmap threshold, so both are mapped afresh on each load; a smaller
// file's table would be reused from the heap and look cheaper per line.
#include "engine/quorvel.h"
#include "model/factory.h"
#include "settings/inifile.h"
#include "settings/settingsfile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>

namespace {

constexpr int kForeignLines = 5000;

QTemporaryDir &Scratch() {
    static QTemporaryDir dir;
    return dir;
}

WizardState Design() {
    WizardState state;
    state.message = "Save the changes to \"Quarterly Report\"?\r\n\r\nYour edits are lost.";
    state.title = QString::fromUtf8("Wendrel Bench é");
    state.options = {3, 48, 0, 0, true};
    QRV_UD_Yes = "&Save";
    QRV_UD_No = "&Discard";
    QRV_FontName = "Arial";
    QRV_FontSize = 10;
    return state;
}

// The user's own sections: half of them before the program's sections, half after.
QStringList ForeignLines(int first, int count) {
    QStringList lines;
    for (int i = first; lines.size() < count; ++i) {
        lines << QString("[User Section %1]").arg(i) << "; kept by hand, not by the wizard";
        for (int k = 0; k < 48 && lines.size() < count; ++k)
            lines << QString("Entry%1 = value %2 of section %3").arg(k).arg(k * i).arg(i);
        if (lines.size() < count)
            lines << QString();
    }
    return lines;
}

QString MakeFile(const char *name, bool padded) {
    const QString file = Scratch().path() + "/" + name;
    QFile::remove(file);
    CreateSettingsFile(file);
    if (padded) {
        settings::IniDocument doc;
        settings::LoadIniFile(file, doc);
        QStringList lines = ForeignLines(0, kForeignLines / 2) + doc.Lines();
        settings::SaveIniFile(file, settings::IniDocument::FromText(lines.join('\n')));
    }
    SaveAllSettings(file, Design());
    if (padded) {
        QFile f(file);
        f.open(QIODevice::Append);
        f.write(
            ("\r\n" + ForeignLines(1000, kForeignLines - kForeignLines / 2).join("\r\n") + "\r\n")
                .toUtf8());
    }
    return file;
}

// Whether every user line is still in the file, in order.
bool ForeignLinesKept(const QString &file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList have = settings::IniDocument::Parse(f.readAll()).Lines();
    const QStringList want =
        ForeignLines(0, kForeignLines / 2) + ForeignLines(1000, kForeignLines - kForeignLines / 2);
    qsizetype j = 0;
    for (const QString &line : want) {
        while (j < have.size() && have[j] != line)
            ++j;
        if (j++ >= have.size())
            return false;
    }
    return true;
}

void BM_SaveAndLoadAll(benchmark::State &state) {
    const bool padded = state.range(0) != 0;
    const QString file = MakeFile(padded ? "padded.ini" : "plain.ini", padded);
    WizardState design = Design();
    const QString message = design.message;
    int round = 0;
    for (auto _ : state) {
        // A changed message each time, so every save really replaces the file.
        design.message = message + QString::number(++round & 1);
        SaveAllSettings(file, design);
        WizardState loaded;
        LoadAllSettings(file, loaded);
        benchmark::DoNotOptimize(loaded);
    }
    if (padded && !ForeignLinesKept(file))
        state.SkipWithError("the user's lines did not survive the saves");
}

BENCHMARK(BM_SaveAndLoadAll)
    ->ArgName("padded")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

constexpr int kBlankFew = 1 << 22, kBlankMany = (1 << 24) - (1 << 16);

QString BlankLinesFile(int lines) {
    const QString file = Scratch().path() + QString("/blank-%1.ini").arg(lines);
    if (QFile::exists(file))
        return file;
    const QString design = Scratch().path() + "/blank-design.ini";
    QFile::remove(design);
    SaveAllSettings(design, Design());
    QFile in(design), out(file);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray(lines, '\n') + in.readAll());
    return file;
}

void BM_LoadBlankLines(benchmark::State &state) {
    const int lines = int(state.range(0));
    const QString file = BlankLinesFile(lines);
    for (auto _ : state) {
        WizardState loaded;
        if (!LoadAllSettings(file, loaded) || loaded.title != Design().title)
            state.SkipWithError("the design after the blank lines was not read");
        benchmark::DoNotOptimize(loaded);
    }
}

BENCHMARK(BM_LoadBlankLines)
    ->ArgName("lines")
    ->Arg(kBlankFew)
    ->Arg(kBlankMany)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// Heap the parsed document holds beyond the file's bytes, per line.
double DocumentBytesPerLine(int lines) {
    QFile f(BlankLinesFile(lines));
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    const auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return double(m.uordblks + m.hblkhd);
    };
    const double before = inUse();
    const settings::IniDocument doc = settings::IniDocument::Parse(bytes);
    return (inUse() - before) / double(doc.LineCount());
}

// Keeps the console output and remembers the fastest time per iteration of each run.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                const double s = run.real_accumulated_time / double(run.iterations);
                auto [it, fresh] = seconds.emplace(run.run_name.str(), s);
                if (!fresh && s < it->second)
                    it->second = s;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    TakeFactorySnapshot();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto find = [&](const char *part) {
        for (auto it = reporter.seconds.begin(); it != reporter.seconds.end(); ++it)
            if (it->first.find(part) != std::string::npos)
                return it;
        return reporter.seconds.end();
    };
    const auto plain = find("padded:0"), padded = find("padded:1");
    if (plain != reporter.seconds.end() && padded != reporter.seconds.end() && plain->second > 0) {
        std::printf("SaveAllSettings + LoadAllSettings: %.1f us per round trip, %.1f us with %d "
                    "foreign lines (kept: %s)\n",
                    plain->second * 1e6, padded->second * 1e6, kForeignLines,
                    ForeignLinesKept(Scratch().path() + "/padded.ini") ? "yes" : "NO");
        std::printf("ratio padded / unpadded = %.2f\n", padded->second / plain->second);
    }
    const auto few = find(("lines:" + std::to_string(kBlankFew) + "/").c_str());
    const auto many = find(("lines:" + std::to_string(kBlankMany) + "/").c_str());
    if (few != reporter.seconds.end() && many != reporter.seconds.end() && few->second > 0) {
        const double perFew = few->second / kBlankFew, perMany = many->second / kBlankMany;
        std::printf("load of blank lines: %.1f ns per line for %d lines, %.1f ns for %d lines\n",
                    perFew * 1e9, kBlankFew, perMany * 1e9, kBlankMany);
        std::printf("ratio per line %d / %d lines = %.2f (constant cost means about 1)\n",
                    kBlankMany, kBlankFew, perMany / perFew);
        std::printf("document memory: %.1f bytes per line for %d lines, %.1f for %d lines\n",
                    DocumentBytesPerLine(kBlankFew), kBlankFew, DocumentBytesPerLine(kBlankMany),
                    kBlankMany);
    }
    benchmark::Shutdown();
    return 0;
}
