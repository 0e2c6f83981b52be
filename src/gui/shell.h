#pragma once
// The operating system's side of the program: the shell's open operation,
// outside programs and the end of the process. The program uses the desktop;
// tests install a recording stand-in, as they do for the dialog service.
//
// A ".reg" file handed to the shell is imported into the settings store the
// way a registry editor does it: after the user confirms, with a message at
// the end.

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a web address ("https://...", "mailto:...") or a file with its
    // default handler. A failure is not reported.
    virtual void Open(const QString& target) = 0;
    // Starts the first of the programs that is installed; false when none is.
    virtual bool StartProgram(const QStringList& candidates) = 0;
    // Ends the program with the exit status, without closing any window first.
    virtual void EndProgram(int status) = 0;
    // The system's warning beep (a single-line box answering a key it has no use for).
    virtual void Beep() = 0;
};

// xdg-open through QDesktopServices, QProcess, and the end of the event loop.
// On Qt's offscreen platform nothing is handed to the desktop (there is no
// screen to show it on) and no outside program counts as installed.
class DesktopShell : public ShellService {
public:
    void Open(const QString& target) override;
    bool StartProgram(const QStringList& candidates) override;
    void EndProgram(int status) override;
    void Beep() override;
};

// Records every request. Programs named in `installed` start; ".reg" files are
// imported as the desktop shell imports them when `importRegFiles` is set.
class RecordingShell : public ShellService {
public:
    void Open(const QString& target) override;
    bool StartProgram(const QStringList& candidates) override;
    void EndProgram(int status) override;
    void Beep() override { ++beeps; }

    QStringList opened;        // targets, in order
    QStringList started;       // programs started
    std::vector<int> endings;  // exit statuses asked for
    int beeps = 0;
    QSet<QString> installed;
    bool importRegFiles = false;
};

ShellService& Shell();
// Replaces the shell (tests install a recording one); returns the old one.
std::unique_ptr<ShellService> SetShell(std::unique_ptr<ShellService> shell);

// The search both shells run: tries to start each candidate in order and stops at the
// first that starts. False when none did, so the caller can say that none is installed.
bool StartFirstProgram(const QStringList& candidates, const std::function<bool(const QString&)>& tryStart);
// The desktop's try: the program found on the search path (or at an absolute path) and
// started on its own. False when it is not found or could not be started.
bool StartDetachedProgram(const QString& name);

// Common desktop programs standing in for the calculator and the text editor.
const QStringList& DesktopCalculators();
const QStringList& DesktopTextEditors();

// ---- Registry-editor text ("Windows Registry Editor Version 5.00")

extern const QString RegistryEditorHeader;

// One value line: "Name"="text", with \ and " escaped.
QString RegistryValueLine(const QString& name, const QString& text);

struct RegistryScriptValue {
    QString key;  // below HKEY_CURRENT_USER, e.g. "SOFTWARE\\Maker\\Product"
    QString name;
    QString text;
};

struct RegistryScript {
    QStringList keys;                         // key lines, in order
    std::vector<RegistryScriptValue> values;  // value lines, in order
};

// Reads registry-editor text. Throws Exception with the line number for
// anything the settings store cannot hold: another root than the current
// user's, deletions, values that are not text, a missing header.
RegistryScript ParseRegistryScript(const QString& text);

// The registry editor's import of a file: asks for confirmation, creates the
// keys that carry values, writes the values and reports the outcome. Nothing
// is written from a file with a line it refuses. True when imported.
bool ImportRegistryFile(const QString& path);
