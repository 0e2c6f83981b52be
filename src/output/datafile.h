#pragma once
// The calculator data file (".qui"): one value a line, CR LF after every line.
// Lines 0 to 11 are the common block, the calculator's block follows from
// line 12. The reader checks the whole file before anything is applied, so a
// file that fails changes nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/calculatorid.h"

namespace datafile {

// Line 0 of every file.
inline constexpr double MagicNumber = 5157495256.0;
inline const char* const MagicText = "5157495256";
// Item counts of the two lists a file names.
inline constexpr int SubstrateItems = 46, ProtocolItems = 18;
// The largest file the import reads. A data file is a few hundred bytes; reading a
// bigger file chosen by mistake would cost several times its size and seconds of a
// frozen window before it could be refused.
inline constexpr qint64 MaxFileBytes = 1024 * 1024;

enum class Window { Main, Options };
enum class Kind {
    Text,        // an input box's text, as shown
    Number,      // a text that must be a number (the options window's two limit boxes)
    Flag,        // a check box: "True" or "False"
    Radio,       // a radio group's item index; -1 no selection
    List,        // a list's item index, within its items (or -1)
    Slider,      // a slider position, 0 to 9
    Calculator,  // the shown calculator's stored number (app/calculatorid.h), not its tab place
};

// What one line carries: its form and the control it belongs to.
struct LineSpec {
    Kind kind;
    Window window;
    const char* control;
    int items = 0;  // a list's item count
};

// The lines of a file for the calculator of that stored number (lines 0 to 11 and
// the block); line 5 decides the form of lines 6 and 7. Only the common lines for a
// calculator without a block.
std::vector<LineSpec> Layout(int calculator, bool manualCopper);
// Whether the calculator of that stored number keeps a file (Conductor Impedance,
// Conductor Properties, Differential Pairs, Via Properties).
bool HasBlock(int calculator);

struct Value {
    LineSpec spec;
    QString text;  // Text and Number lines
    bool flag = false;
    int index = 0;  // Radio, List, Slider, Calculator lines
};

struct Record {
    int calculator = 0;  // its stored number
    bool manualCopper = false;
    std::vector<Value> values;  // line by line from 0
};

struct ReadResult {
    std::optional<Record> record;
    QString error;  // why the file was refused, naming the line
};

// The text of a file's bytes: a UTF-8 or UTF-16 byte-order mark selects that
// encoding, otherwise UTF-8, or Latin-1 where the bytes are not valid UTF-8.
QString DecodeText(const QByteArray& bytes);
// The lines of a text: CR LF, a lone CR and a lone LF all end a line; with a limit
// above 0, no more than that many first lines. Time and memory grow with the text's size
// alone, however short its lines.
QStringList SplitLines(const QString& text, qsizetype limit = -1);
// The most lines a file's layout has: the reader looks at nothing past them.
qsizetype MostLines();
// The lines of a file's bytes: SplitLines(DecodeText(bytes)).
QStringList DecodeLines(const QByteArray& bytes);
// Why a file whose text this is would be refused by its line 0, empty when line 0
// holds the magic number; nothing past line 0 is looked at.
QString FirstLineRefusal(const QString& text);
// Reads and checks a whole file. Line 0 and the limit boxes go through the user's
// number conversion (its error text where it refuses), "Not a valid QWIRV file!"
// for another number. A file refused by line 0 is never split into lines.
ReadResult Read(const QByteArray& bytes);
ReadResult Read(const QStringList& lines);
// The bytes of a file: every line with CR LF, UTF-8 without a byte-order mark.
QByteArray Write(const QStringList& lines);
// The text of one value as the file holds it.
QString LineText(const Value& v);
// Why a file of that many bytes (more than MaxFileBytes) is refused unread.
QString TooLargeMessage(qint64 bytes);

}  // namespace datafile
