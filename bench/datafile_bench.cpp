// The refusal of a huge data file: the reader, and a whole "&Import" through the main
// window, which refuses a file beyond the largest it reads by its size alone and gives
// back what it held of a file it read. The one message quotes a short piece.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "program.h"
#include "resident.h"

#include "app/form1.h"
#include "gui/application.h"
#include "gui/dialogs.h"
#include "output/datafile.h"

namespace {

constexpr qsizetype FiftyMegaBytes = 50 * 1024 * 1024;

// Target: under 1 s for 50 MB.
void BM_ReadRefusesFiftyMegaByteLine(benchmark::State& state)
{
    const QByteArray bytes(FiftyMegaBytes, 'x');
    for (auto _ : state) {
        const datafile::ReadResult r = datafile::Read(bytes);
        if (r.record || r.error.size() > 100) state.SkipWithError("the file was not refused with a short message");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadRefusesFiftyMegaByteLine)->Unit(benchmark::kMillisecond);

// One import of the file through the menu, repeated; the one message it shows must be short.
// Counter kept_KiB: the resident memory the first import left behind (the import's buffers
// are given back on every way out).
void ImportRefuses(benchmark::State& state, const QByteArray& contents)
{
    Program program;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.qui"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    auto* dialogs = dynamic_cast<ScriptedDialogService*>(&Application->Dialogs());
    if (!dialogs) {
        state.SkipWithError("no scripted dialogs");
        return;
    }
    TMenuItem* import = Form1->MainMenu1->Find(QStringLiteral("Import1"));
    const double before = ResidentBytes();
    double after = 0;
    for (auto _ : state) {
        dialogs->fileNames.push_back(path);
        import->trigger();  // as the menu does: the refusal goes to the exception display
        state.PauseTiming();
        if (after == 0) after = ResidentBytes();
        const QStringList errors = dialogs->Texts(DialogKind::Error);
        if (errors.size() != 1 || errors.first().size() > 100)
            state.SkipWithError("the file was not refused with one short message");
        dialogs->Clear();
        state.ResumeTiming();
    }
    state.counters["kept_KiB"] = (after - before) / 1024;
    state.SetBytesProcessed(state.iterations() * contents.size());
}

// Target: under 10 ms, the message included; under 1 MiB kept.
void BM_ImportRefusesFiftyMegaByteFile(benchmark::State& state)
{
    ImportRefuses(state, QByteArray(FiftyMegaBytes, 'x'));
}
BENCHMARK(BM_ImportRefusesFiftyMegaByteFile)->Unit(benchmark::kMillisecond);

// The largest file the import reads, refused by its first line: under 1 MiB kept.
void BM_ImportRefusesLineAtTheSizeLimit(benchmark::State& state)
{
    ImportRefuses(state, QByteArray(datafile::MaxFileBytes, 'x'));
}
BENCHMARK(BM_ImportRefusesLineAtTheSizeLimit)->Unit(benchmark::kMillisecond);

// Files under the limit made of short lines, in two shapes: only line feeds, and one
// character a line; refused by line 0, or, after a valid line 0, by line 2, once the file
// is split. Arguments: the file's size in KiB, and whether line 0 is valid.
// Target: every size refused under 10 ms, under 1 MiB kept.
QByteArray ShortLines(qsizetype kib, const char* line, bool magic = false)
{
    const qsizetype size = kib * 1024, each = static_cast<qsizetype>(qstrlen(line));
    QByteArray bytes;
    bytes.reserve(size);
    if (magic) bytes = QByteArray(datafile::MagicText) + "\n";
    while (bytes.size() + each <= size) bytes += line;
    return bytes;
}

void BM_ImportRefusesOnlyLineFeeds(benchmark::State& state)
{
    ImportRefuses(state, ShortLines(state.range(0), "\n", state.range(1) != 0));
}
BENCHMARK(BM_ImportRefusesOnlyLineFeeds)
    ->ArgNames({"KiB", "magic"})
    ->ArgsProduct({{64, 256, 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_ImportRefusesOneCharacterLines(benchmark::State& state)
{
    ImportRefuses(state, ShortLines(state.range(0), "x\n", state.range(1) != 0));
}
BENCHMARK(BM_ImportRefusesOneCharacterLines)
    ->ArgNames({"KiB", "magic"})
    ->ArgsProduct({{64, 256, 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The reader alone on the same shapes.
void BM_ReadRefusesShortLines(benchmark::State& state)
{
    const QByteArray bytes = ShortLines(state.range(0), state.range(1) ? "x\n" : "\n");
    for (auto _ : state) {
        const datafile::ReadResult r = datafile::Read(bytes);
        if (r.record) state.SkipWithError("the file was not refused");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadRefusesShortLines)
    ->ArgNames({"KiB", "chars"})
    ->ArgsProduct({{64, 256, 1024}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
