// Fuzz target of the data-file reader: any bytes give a record or a refusal,
// quickly, and a record written back reads back to the same record.
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "gui/numconv.h"
#include "output/datafile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FormatSettings.DecimalSeparator = size > 0 && (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    QElapsedTimer clock;
    clock.start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const datafile::ReadResult r = datafile::Read(bytes);
    if (r.record) {
        QStringList lines;
        for (const datafile::Value& v : r.record->values) lines << datafile::LineText(v);
        const datafile::ReadResult again = datafile::Read(datafile::Write(lines));
        if (!again.record || again.record->values.size() != r.record->values.size()) {
            std::fprintf(stderr, "a written record does not read back\n");
            std::abort();
        }
        for (size_t i = 0; i < lines.size(); ++i)
            if (datafile::LineText(again.record->values[i]) != lines[static_cast<qsizetype>(i)]) {
                std::fprintf(stderr, "line %zu changed on the way back\n", i);
                std::abort();
            }
    } else if (r.error.isEmpty()) {
        std::fprintf(stderr, "a refusal without a reason\n");
        std::abort();
    }
    if (clock.elapsed() > 100) {
        std::fprintf(stderr, "one input took %lld ms\n", static_cast<long long>(clock.elapsed()));
        std::abort();
    }
    return 0;
}
