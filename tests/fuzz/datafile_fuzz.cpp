// Fuzz target of the data-file reader: any bytes give a record or a refusal,
// quickly, the same as their split lines give, and a record written back reads
// back to the same record.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "gui/numconv.h"
#include "output/datafile.h"

namespace {

// Processor time of this thread: a busy machine must not make a quick input look slow.
double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Reads the bytes, writes a record back and reads that again; the time it took.
double Check(const QByteArray& bytes)
{
    const double start = ThreadMilliseconds();
    const datafile::ReadResult r = datafile::Read(bytes);
    // The reader looks at line 0 alone first and splits no more lines than a layout has:
    // it must answer as it does on every line of the file.
    const datafile::ReadResult whole = datafile::Read(datafile::DecodeLines(bytes));
    bool same = whole.error == r.error && whole.record.has_value() == r.record.has_value();
    if (same && r.record) {
        same = whole.record->values.size() == r.record->values.size();
        for (size_t i = 0; same && i < r.record->values.size(); ++i)
            same = datafile::LineText(whole.record->values[i]) == datafile::LineText(r.record->values[i]);
    }
    if (!same) {
        std::fprintf(stderr, "the bytes read otherwise than their lines\n");
        std::abort();
    }
    if (r.record) {
        QStringList lines;
        for (const datafile::Value& v : r.record->values) lines << datafile::LineText(v);
        const datafile::ReadResult again = datafile::Read(datafile::Write(lines));
        if (!again.record || again.record->values.size() != r.record->values.size()) {
            std::fprintf(stderr, "a written record does not read back\n");
            std::abort();
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (datafile::LineText(again.record->values[static_cast<size_t>(i)]) != lines[i]) {
                std::fprintf(stderr, "line %lld changed on the way back\n", static_cast<long long>(i));
                std::abort();
            }
    } else if (r.error.isEmpty()) {
        std::fprintf(stderr, "a refusal without a reason\n");
        std::abort();
    }
    return ThreadMilliseconds() - start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    FormatSettings.DecimalSeparator = size > 0 && (data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A slow input is slow every time; one slow pass on a busy machine is measured again.
    double took = Check(bytes);
    for (int again = 0; again < 2 && took > 100; ++again) took = std::min(took, Check(bytes));
    if (took > 100) {
        std::fprintf(stderr, "one input took %.1f ms\n", took);
        std::abort();
    }
    return 0;
}
