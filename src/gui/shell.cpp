/*
 * Carries out requests to open files and addresses, start outside programs and end the process,
 * either on the desktop or as entries in a recording, and moves registry-editor text into the
 * stored settings. Callers reach the current implementation through one process-wide owner that
 * can be swapped. A ".reg" target takes a path of its own: the user confirms, the bytes are read
 * and decoded, the whole text is parsed, and only then are values written key by key through
 * TRegistry. The parser refuses a line by throwing, and the import turns that exception into an
 * error dialog.
 */
#include "gui/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

#include "gui/application.h"
#include "gui/events.h"
#include "gui/numconv.h"
#include "gui/registry.h"

namespace {

std::unique_ptr<ShellService>& CurrentShell()
{
    // Built on first use, so it does not depend on the initialization order of other globals. The
    // reference handed out is to the owner itself, which lets SetShell exchange it in place.
    static std::unique_ptr<ShellService> shell = std::make_unique<DesktopShell>();
    return shell;
}

bool IsRegistryFile(const QString& target)
{
    // A web address that ends in ".reg" must go to the browser, not be imported as a local file.
    return !target.contains(QLatin1String("://")) && target.endsWith(QLatin1String(".reg"), Qt::CaseInsensitive);
}

bool IsWebAddress(const QString& target)
{
    return target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("mailto:"));
}

bool Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

}  // namespace

// The reference lasts only as long as the installed object: after SetShell, it depends on the
// caller keeping the returned owner. There is no null check, so SetShell needs a real object.
ShellService& Shell() { return *CurrentShell(); }

std::unique_ptr<ShellService> SetShell(std::unique_ptr<ShellService> shell)
{
    // After the swap the parameter holds the previous shell. A caller restores it by passing it
    // back in, and dropping the result destroys it.
    std::swap(shell, CurrentShell());
    return shell;
}

const QStringList& DesktopCalculators()
{
    // Order is preference, since StartFirstProgram tries names from the front.
    static const QStringList names{
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),     QStringLiteral("galculator"),
        QStringLiteral("qalculate-gtk"),    QStringLiteral("mate-calc"), QStringLiteral("xcalc"),
    };
    return names;
}

const QStringList& DesktopTextEditors()
{
    static const QStringList names{
        QStringLiteral("gedit"),  QStringLiteral("gnome-text-editor"), QStringLiteral("kate"),
        QStringLiteral("kwrite"), QStringLiteral("mousepad"),          QStringLiteral("pluma"),
        QStringLiteral("xed"),    QStringLiteral("leafpad"),           QStringLiteral("featherpad"),
    };
    return names;
}

// ---------------------------------------------------------------- desktop

void DesktopShell::Open(const QString& target)
{
    // Tested before the offscreen check, so an import also runs where nothing is handed to the
    // desktop.
    if (IsRegistryFile(target)) {
        ImportRegistryFile(target);
        return;
    }
    if (Offscreen()) return;
    // A path must not be parsed as a URL: a '#' in a file name would start a fragment and a '%' an
    // escape.
    QDesktopServices::openUrl(IsWebAddress(target) ? QUrl(target) : QUrl::fromLocalFile(target));
}

bool StartFirstProgram(const QStringList& candidates, const std::function<bool(const QString&)>& tryStart)
{
    for (const QString& name : candidates)
        if (tryStart(name)) return true;
    return false;
}

bool StartDetachedProgram(const QString& name)
{
    // Empty when nothing is found, which yields false and sends the search on to the next
    // candidate.
    const QString path = QStandardPaths::findExecutable(name);
    // startDetached reports a program that was found but could not be run (exec failed).
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

bool DesktopShell::StartProgram(const QStringList& candidates)
{
    if (Offscreen()) return false;
    return StartFirstProgram(candidates, StartDetachedProgram);
}

// Only asks the event loop to finish: the call returns, and the code after it still runs.
void DesktopShell::EndProgram(int status) { QCoreApplication::exit(status); }

void DesktopShell::Beep() { QApplication::beep(); }

// ---------------------------------------------------------------- recording

void RecordingShell::Open(const QString& target)
{
    // Recorded before the import, so the target is listed even when the user declines.
    opened << target;
    if (importRegFiles && IsRegistryFile(target)) ImportRegistryFile(target);
}

bool RecordingShell::StartProgram(const QStringList& candidates)
{
    // With candidates a, b, c and only b installed, a is refused, b is recorded and c is never
    // tried.
    return StartFirstProgram(candidates, [this](const QString& name) {
        if (!installed.contains(name)) return false;
        started << name;
        return true;
    });
}

void RecordingShell::EndProgram(int status) { endings.push_back(status); }

// ---------------------------------------------------------------- registry-editor text

const QString RegistryEditorHeader = QStringLiteral("Windows Registry Editor Version 5.00");

namespace {

QString Escaped(QString s)
{
    // Backslashes go first. In the other order a"b would become a\"b and then a\\"b, whose quote
    // closes the text early.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return s;
}

[[noreturn]] void Refuse(int lineNumber, const QString& why)
{
    throw Exception(QStringLiteral("line %1: %2").arg(lineNumber).arg(why));
}

// Reads a quoted text starting at pos (on the opening quote); pos ends after the closing one.
bool ReadQuoted(const QString& line, qsizetype& pos, QString& out)
{
    if (pos >= line.size() || line[pos] != QLatin1Char('"')) return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        }
        if (c == QLatin1Char('\\')) {
            if (++pos >= line.size()) return false;
            out += line[pos];
        } else {
            out += c;
        }
    }
    return false;
}

// The key path below the current user's root, or refuses the line.
QString KeyBelowCurrentUser(const QString& inner, int lineNumber)
{
    if (inner.startsWith(QLatin1Char('-'))) Refuse(lineNumber, QStringLiteral("deleting a key is not supported."));
    const qsizetype slash = inner.indexOf(QLatin1Char('\\'));
    // The whole first part is compared, so a longer name that merely begins with HKCU is refused.
    // For HKEY_CURRENT_USER\Software\Maker the slash is at 17 and the path is Software\Maker.
    const QString root = inner.left(slash < 0 ? inner.size() : slash);
    if (root.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) != 0 &&
        root.compare(QLatin1String("HKCU"), Qt::CaseInsensitive) != 0)
        Refuse(lineNumber, QStringLiteral("only keys of HKEY_CURRENT_USER can be imported."));
    const QString path = slash < 0 ? QString() : inner.mid(slash + 1);
    if (path.isEmpty() || path.endsWith(QLatin1Char('\\'))) Refuse(lineNumber, QStringLiteral("the key has no name."));
    return path;
}

QString DecodeFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    // Without a byte order mark, UTF-8 is tried first. One invalid sequence makes the whole file
    // Latin-1, where each byte is a character, so a lone 0xE9 becomes é. The error flag means
    // something only after decoding.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

}  // namespace

QString RegistryValueLine(const QString& name, const QString& text)
{
    // The form ParseRegistryScript reads back: name Mode with text C:\x gives "Mode"="C:\\x".
    return QLatin1Char('"') + Escaped(name) + QStringLiteral("\"=\"") + Escaped(text) + QLatin1Char('"');
}

RegistryScript ParseRegistryScript(const QString& text)
{
    RegistryScript script;
    QString currentKey;
    bool headerSeen = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString line = lines[i].trimmed();  // also drops the carriage return
        if (!headerSeen) {
            if (line.isEmpty()) continue;
            if (line != RegistryEditorHeader && line != QLatin1String("REGEDIT4"))
                Refuse(lineNumber, QStringLiteral("the file is not a registry script."));
            headerSeen = true;
            continue;
        }
        // A ';' is a comment only at the start of a line; after a value it counts as trailing text
        // and is refused.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) Refuse(lineNumber, QStringLiteral("the key line is not closed."));
            currentKey = KeyBelowCurrentUser(line.mid(1, line.size() - 2), lineNumber);
            script.keys << currentKey;
            continue;
        }
        // KeyBelowCurrentUser never returns an empty path, so an empty key here means no key line
        // has been read yet.
        if (currentKey.isEmpty()) Refuse(lineNumber, QStringLiteral("a value stands before any key."));
        if (line.startsWith(QLatin1Char('@')))
            Refuse(lineNumber, QStringLiteral("a key's unnamed value is not supported."));
        qsizetype pos = 0;
        RegistryScriptValue value{currentKey, {}, {}};
        if (!ReadQuoted(line, pos, value.name) || value.name.isEmpty())
            Refuse(lineNumber, QStringLiteral("the value has no name."));
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            Refuse(lineNumber, QStringLiteral("'=' is missing after the value's name."));
        ++pos;
        // Gives typed data such as dword: its own message. A line that ends at the '=' passes here
        // and fails in ReadQuoted below.
        if (pos < line.size() && line[pos] != QLatin1Char('"'))
            Refuse(lineNumber, QStringLiteral("only text values can be imported."));
        // The closing quote must be the last character, so "a"="b" x is refused.
        if (!ReadQuoted(line, pos, value.text) || pos != line.size())
            Refuse(lineNumber, QStringLiteral("the value's text is not closed."));
        script.values.push_back(value);
    }
    if (!headerSeen) Refuse(1, QStringLiteral("the file is not a registry script."));
    return script;
}

bool ImportRegistryFile(const QString& path)
{
    const QString shown = QFileInfo(path).absoluteFilePath();
    const QString question = QStringLiteral(
                                 "Importing \"%1\" adds its keys and values to the stored settings and replaces values "
                                 "of the same names. Only go on if you trust where this file came from.\n\n"
                                 "Are you sure you want to continue?")
                                 .arg(shown);
    // Anything but Yes, including a closed dialog, stops before the file is opened.
    if (MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return false;

    const auto fail = [&](const QString& why) {
        MessageDlg(QStringLiteral("Cannot import \"%1\": %2").arg(shown, why), TMsgDlgType::mtError, mbOK);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("the file could not be opened."));
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, and such a part could still parse as a complete
    // script.
    if (file.error() != QFileDevice::NoError) return fail(QStringLiteral("the file could not be read."));

    QString keptAside;
    try {
        // The whole file is read first, so a damaged one changes nothing.
        const RegistryScript script = ParseRegistryScript(DecodeFile(bytes));
        // Only keys that carry values are created: each key is a file of its own in
        // the store, and a parent key without values would only leave an empty file.
        QStringList keys;
        // One entry per value, reduced to the first of each, so a key that appears in several
        // sections is opened once.
        for (const RegistryScriptValue& v : script.values) keys << v.key;
        keys.removeDuplicates();
        TRegistry reg;
        for (const QString& key : keys) {
            // A key file that a write would not keep whole is replaced: set aside, then written afresh.
            if (TRegistry::CheckKeyFile(key) == TRegistry::FileState::Damaged) {
                // Must come before OpenKey, which then creates an empty file in the freed place.
                // Left there, the damaged file would make WriteString throw.
                const QString aside = TRegistry::SetAsideKeyFile(key);
                if (aside.isEmpty())
                    return fail(QStringLiteral("the damaged file \"%1\" could not be renamed to keep it.")
                                    .arg(QDir::toNativeSeparators(TRegistry::FileForKey(key))));
                keptAside +=
                    QStringLiteral(" The unreadable file \"%1\" has been kept as \"%2\".")
                        .arg(QDir::toNativeSeparators(TRegistry::FileForKey(key)), QDir::toNativeSeparators(aside));
            }
            if (!reg.OpenKey(key, true))
                return fail(QStringLiteral("the key \"%1\" could not be created.").arg(ShortQuote(key)));
            // Values go in script order, so the last of two with the same name stays.
            for (const RegistryScriptValue& v : script.values)
                if (v.key == key) reg.WriteString(v.name, v.text);
            reg.CloseKey();
        }
    } catch (const Exception& e) {
        // Receives both refused lines and failed writes. A refused line arrives before the first
        // write, a failed write possibly after earlier values were stored.
        return fail(e.Message());
    }
    MessageDlg(
        QStringLiteral("The keys and values contained in \"%1\" have been added to the stored settings.").arg(shown) +
            keptAside,
        TMsgDlgType::mtInformation, mbOK);
    return true;
}
