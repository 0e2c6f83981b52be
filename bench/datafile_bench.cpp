// The refusal of a huge data file: the reader and a whole "&Import" through the main
// window. Both stay linear in the file size, and the one message quotes a short piece.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "program.h"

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

// Target: under 1 s for 50 MB, file reading and the message included.
void BM_ImportRefusesFiftyMegaByteLine(benchmark::State& state)
{
    Program program;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.qui"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(FiftyMegaBytes, 'x')) != FiftyMegaBytes) {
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
    for (auto _ : state) {
        dialogs->fileNames.push_back(path);
        import->trigger();  // as the menu does: the refusal goes to the exception display
        state.PauseTiming();
        const QStringList errors = dialogs->Texts(DialogKind::Error);
        if (errors.size() != 1 || errors.first().size() > 100)
            state.SkipWithError("the file was not refused with one short message");
        dialogs->Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * FiftyMegaBytes);
}
BENCHMARK(BM_ImportRefusesFiftyMegaByteLine)->Unit(benchmark::kMillisecond);

}  // namespace
