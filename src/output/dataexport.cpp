// "&Export" and "&Import": the inputs of the calculator shown, the unit system,
// the options those calculators read and the two temperatures, to and from a
// data file. A file is checked whole before anything of it is applied.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "gui/application.h"
#include "gui/dialogs.h"
#include "output/datafile.h"
#include "settings/options.h"
#include "settings/otherwindows.h"
#include "settings/settingsstore.h"

namespace {

// The stored number of the calculator whose tab is shown; -1 while no tab is.
int ShownNumber()
{
    const std::optional<Calculator> shown = CalculatorAt(Form1->TabControl1->TabIndex());
    return shown ? StoredNumber(*shown) : -1;
}

QWidget* ControlOf(const datafile::LineSpec& spec)
{
    QWidget* window = spec.window == datafile::Window::Main ? static_cast<QWidget*>(Form1) : Form6;
    if (QLatin1String(spec.control) == QLatin1String("TabControl1")) return Form1->TabControl1;
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(spec.control));
    if (!w)
        throw Exception(
            QStringLiteral("The control %1 of the data file is missing.").arg(QString::fromLatin1(spec.control)));
    return w;
}

// The value of one line, read from its control now.
QString ExportText(const datafile::LineSpec& spec)
{
    if (QLatin1String(spec.control) == QLatin1String("magic")) return QString::fromLatin1(datafile::MagicText);
    QWidget* w = ControlOf(spec);
    switch (spec.kind) {
    case datafile::Kind::Text:
    case datafile::Kind::Number: return static_cast<TEdit*>(w)->Text();
    case datafile::Kind::Flag:
        return static_cast<TCheckBox*>(w)->Checked() ? QStringLiteral("True") : QStringLiteral("False");
    case datafile::Kind::Radio: return QString::number(static_cast<TRadioGroup*>(w)->ItemIndex());
    case datafile::Kind::List: return QString::number(static_cast<TComboBox*>(w)->ItemIndex());
    case datafile::Kind::Slider: return QString::number(static_cast<TTrackBar*>(w)->Position());
    case datafile::Kind::Calculator: return QString::number(ShownNumber());
    }
    return {};
}

// Puts one line's value into its control; each control runs its own handler as a
// change by code does, and the two lists run theirs explicitly.
void Apply(const datafile::Value& v, TObject* Sender)
{
    if (QLatin1String(v.spec.control) == QLatin1String("magic")) return;
    QWidget* w = ControlOf(v.spec);
    switch (v.spec.kind) {
    case datafile::Kind::Text:
    case datafile::Kind::Number: static_cast<TEdit*>(w)->SetText(v.text); break;
    case datafile::Kind::Flag: static_cast<TCheckBox*>(w)->SetChecked(v.flag); break;
    case datafile::Kind::Radio: {
        auto* group = static_cast<TRadioGroup*>(w);
        group->SetItemIndex(std::min(v.index, group->ItemCount() - 1));
        break;
    }
    case datafile::Kind::List: {
        auto* list = static_cast<TComboBox*>(w);
        list->SetItemIndex(v.index);
        if (list->OnChange) list->OnChange(Sender);
        break;
    }
    case datafile::Kind::Slider: static_cast<TTrackBar*>(w)->SetPosition(v.index); break;
    case datafile::Kind::Calculator:
        // The number names the calculator; its tab is wherever the table puts it.
        if (const std::optional<Calculator> c = CalculatorNumbered(v.index)) Form1->TabControl1->SetTabIndex(TabOf(*c));
        Form1->TabControl1Change(Sender);
        break;
    }
}

// Where the file dialogs open: the folder of the last data file chosen in this run, at first
// the user's home folder (never the working folder, which may be the program's own).
QString StartFolder() { return Form1->DataFileFolder.isEmpty() ? QDir::homePath() : Form1->DataFileFolder; }

// What the held solves would have left: the main window solved once on the whole file, then
// the other windows, whose boxes the unit switch may have converted. Their solves were held
// as well, so a main solve that fails must not cost them theirs: the failure is shown where
// it happens, as those windows show their own.
void SolveAfterImport(TObject* Sender)
{
    try {
        Form1->Button1Click(Sender);
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
    SolveOtherWindows(Sender);
}

// Why what was opened is not read: anything but a regular file.
QString NotAFile(mode_t mode)
{
    if (S_ISDIR(mode)) return qt_error_string(EISDIR);
    if (S_ISFIFO(mode)) return QStringLiteral("Is a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("Is a device");
    return QStringLiteral("Is not a regular file");
}

// The bytes of the file at path, or the message that refuses it. What the path leads to is
// looked at before it is opened: opening a device can do something of its own. The handle
// is then opened without waiting and checked itself as well: a pipe or a device put in the
// file's place between the look and the opening would otherwise hold the window until
// something writes to it. A file is never read past the largest the import takes.
QByteArray ReadDataFile(const QString& path)
{
    const auto cannot = [&path](const QString& reason) {
        return Exception(QStringLiteral("Cannot read \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
    };
    const auto failed = [&cannot](int error) {
        if (error == ENOENT || error == ENOTDIR) return Exception(QStringLiteral("File does not exist."));
        return cannot(qt_error_string(error));
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) throw failed(errno);
    if (!S_ISREG(st.st_mode)) throw cannot(NotAFile(st.st_mode));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw failed(errno);
    const struct Closed {
        int handle;
        ~Closed() { ::close(handle); }
    } closed{fd};
    if (::fstat(fd, &st) != 0) throw cannot(qt_error_string(errno));
    if (!S_ISREG(st.st_mode)) throw cannot(NotAFile(st.st_mode));
    // Refused by its size before a byte is read.
    if (st.st_size > datafile::MaxFileBytes) throw Exception(datafile::TooLargeMessage(st.st_size));
    // One byte more than the size tells a file that has grown since; a kernel file says 0.
    QByteArray bytes(std::min<qint64>(st.st_size, datafile::MaxFileBytes) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > datafile::MaxFileBytes) break;
            bytes.resize(datafile::MaxFileBytes + 1);
        }
        const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw cannot(qt_error_string(errno));
        }
        done += n;
    }
    if (done > datafile::MaxFileBytes) {
        ::fstat(fd, &st);
        throw Exception(datafile::TooLargeMessage(std::max<qint64>(st.st_size, done)));
    }
    bytes.truncate(done);
    return bytes;
}

// Empties what an import holds of its file, giving the memory back, however the import ends.
struct ImportEmptied {
    TForm1& form;
    ~ImportEmptied()
    {
        form.ImportBuffer = QStringList();
        form.ImportRecord = datafile::Record();
        form.ExportBuffer = QStringList();
    }
};

}  // namespace

void TForm1::Export1Click(TObject*)
{
    const int calculator = ShownNumber();
    if (!datafile::HasBlock(calculator)) {
        ShowMessage(QStringLiteral("Nothing to export in this tab!"));
        return;
    }
    ExportBuffer.clear();
    struct Emptied {
        QStringList& buffer;
        ~Emptied() { buffer.clear(); }
    } emptied{ExportBuffer};
    for (const datafile::LineSpec& spec : datafile::Layout(calculator, Form6->CheckBox1->Checked()))
        ExportBuffer << ExportText(spec);

    FileDialogOptions options;
    options.title = QStringLiteral("Export PCB Trellan Data");
    options.filter = QStringLiteral("Quillon PCB File (*.qui)");
    options.defaultExt = QStringLiteral("qui");
    options.initialDir = StartFolder();
    const QString path = Application->Dialogs().SaveFileName(options);
    if (path.isEmpty()) throw Exception(QStringLiteral("Export cancelled by user."));
    DataFileFolder = QFileInfo(path).absolutePath();

    // Written whole or not at all: a failed write leaves an existing file as it was.
    // Unbuffered, so that a short write is seen here and not lost in the final flush,
    // where the file would be put in place cut short.
    const QByteArray bytes = datafile::Write(ExportBuffer);
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; written && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            written = false;
        else
            done += n;
    }
    const QString reason = file.errorString();
    if (!written) file.cancelWriting();
    if (!written || !file.commit())
        throw Exception(QStringLiteral("Cannot write \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), written ? file.errorString() : reason));
    StoreSetting(QStringLiteral("Units"), QString::number(RadioGroup6->ItemIndex()));
}

void TForm1::Import1Click(TObject* Sender)
{
    const ImportEmptied emptied{*this};
    Button1->setFocus(Qt::OtherFocusReason);
    FileDialogOptions options;
    options.title = QStringLiteral("Import PCB Trellan Data");
    options.filter = QStringLiteral("Quillon PCB File (*.qui);;All FIles (*)");
    options.initialDir = StartFolder();
    const QString path = Application->Dialogs().OpenFileName(options);
    if (path.isEmpty()) throw Exception(QStringLiteral("Import cancelled by user."));
    DataFileFolder = QFileInfo(path).absolutePath();
    QString text = datafile::DecodeText(ReadDataFile(path));
    // Line 0 is checked before the rest is split, and no line past the longest layout is
    // split: a file of another kind, however many its lines, is refused at once.
    if (const QString refusal = datafile::FirstLineRefusal(text); !refusal.isEmpty()) throw Exception(refusal);
    ImportBuffer = datafile::SplitLines(text, datafile::MostLines());
    text = QString();
    // Every line is checked before the first is applied: a refused file changes nothing.
    const datafile::ReadResult read = datafile::Read(ImportBuffer);
    if (!read.record) throw Exception(read.error);
    ImportRecord = *read.record;

    {
        // The file was checked whole: every line goes in, whatever the boxes held before.
        const SolvesHeld held;
        for (size_t i = 0; i < 12 && i < ImportRecord.values.size(); ++i) Apply(ImportRecord.values[i], Sender);
    }
    switch (ShownNumber()) {
    case StoredNumber(Calculator::DifferentialPairs): ImportDifferentialPairs(Sender); break;
    case StoredNumber(Calculator::ViaProperties): ImportViaProperties(Sender); break;
    case StoredNumber(Calculator::ConductorProperties): ImportConductorProperties(Sender); break;
    case StoredNumber(Calculator::ConductorImpedance): ImportConductorImpedance(Sender); break;
    default:
        // No block to read: the solves the switch and the options held back run once.
        SolveAfterImport(Sender);
        break;
    }
}

// The four readers: the block in line order, then one solve that checks it all as typed input.
void TForm1::ImportBlock(TObject* Sender)
{
    {
        const SolvesHeld held;
        for (size_t i = 12; i < ImportRecord.values.size(); ++i) Apply(ImportRecord.values[i], Sender);
    }
    SolveAfterImport(Sender);
}

void TForm1::ImportConductorImpedance(TObject* Sender) { ImportBlock(Sender); }
void TForm1::ImportConductorProperties(TObject* Sender) { ImportBlock(Sender); }
void TForm1::ImportDifferentialPairs(TObject* Sender) { ImportBlock(Sender); }
void TForm1::ImportViaProperties(TObject* Sender) { ImportBlock(Sender); }
