#pragma once
// The one door to modal messages and file/printer dialogs. The program uses
// Qt's dialogs; tests install a scripted stand-in that records every text and
// gives scripted answers.

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

class QWidget;
class QPrinter;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message, as a bit set.
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};

enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class DialogKind { Message, Question, Error, OpenFile, SaveFile, PrinterSetup, Choice, Print };

struct DialogRecord {
    DialogKind kind;
    QString text;
    QString caption;
};

// A command-link button of a task dialog: caption, second line and the code it returns.
struct CommandLink {
    QString caption;
    QString note;
    int result = 0;
};

enum class PrintDialogOutcome { Confirmed, Cancelled, Failed };

struct FileDialogOptions {
    QString title;
    QString filter;      // Qt filter text, e.g. "Data files (*.qui)"
    QString defaultExt;  // without the dot
    QString initialDir;
    QString fileName;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // A plain message with an OK button, titled with the application title.
    virtual void ShowMessage(const QString& text) = 0;
    // A message with an icon and buttons; returns the TModalResult chosen.
    virtual int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons) = 0;
    // The application's exception display.
    virtual void ShowError(const QString& text) = 0;
    // A choice among named buttons (task dialog); returns the index chosen, -1 when cancelled.
    virtual int Choose(const QString& caption, const QString& text, const QStringList& buttons) = 0;
    // File dialogs: the chosen path, or empty when cancelled.
    virtual QString OpenFileName(const FileDialogOptions& options) = 0;
    virtual QString SaveFileName(const FileDialogOptions& options) = 0;
    // Printer set-up on the given printer; false when cancelled.
    virtual bool PrinterSetup(QPrinter& printer) = 0;
    // A task dialog with command links and a Cancel button: the chosen link's code, or mrCancel
    // (Cancel, Esc, close box). Throws when the dialog cannot be shown.
    virtual int TaskDialog(const QString& caption, const QString& title, const QString& text,
                           const std::vector<CommandLink>& links) = 0;
    // The print dialog on the given printer (no page range, no selection); confirming it
    // leaves the choice in the printer.
    virtual PrintDialogOutcome PrintDialog(QPrinter& printer) = 0;
};

// Qt's own dialogs, parented to the active window.
class QtDialogService : public DialogService {
public:
    void ShowMessage(const QString& text) override;
    int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons) override;
    void ShowError(const QString& text) override;
    int Choose(const QString& caption, const QString& text, const QStringList& buttons) override;
    QString OpenFileName(const FileDialogOptions& options) override;
    QString SaveFileName(const FileDialogOptions& options) override;
    bool PrinterSetup(QPrinter& printer) override;
    int TaskDialog(const QString& caption, const QString& title, const QString& text,
                   const std::vector<CommandLink>& links) override;
    PrintDialogOutcome PrintDialog(QPrinter& printer) override;
};

// Records each dialog and answers from queues; an empty queue gives the
// default answer (OK/Yes, first choice, cancelled file dialog, printer set-up OK,
// cancelled print dialog).
class ScriptedDialogService : public DialogService {
public:
    void ShowMessage(const QString& text) override;
    int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons) override;
    void ShowError(const QString& text) override;
    int Choose(const QString& caption, const QString& text, const QStringList& buttons) override;
    QString OpenFileName(const FileDialogOptions& options) override;
    QString SaveFileName(const FileDialogOptions& options) override;
    bool PrinterSetup(QPrinter& printer) override;
    int TaskDialog(const QString& caption, const QString& title, const QString& text,
                   const std::vector<CommandLink>& links) override;
    PrintDialogOutcome PrintDialog(QPrinter& printer) override;

    std::vector<DialogRecord> records;
    std::deque<int> answers;        // for MessageDlg and Choose
    std::deque<QString> fileNames;  // for the file dialogs
    std::deque<bool> printerAnswers;
    std::deque<PrintDialogOutcome> printAnswers;
    QStringList fileDialogFolders;  // the folder each file dialog was to open in, in order
    bool taskDialogFails = false;   // the task dialog cannot be shown

    // Texts of all records, in order; of one kind only when given.
    QStringList Texts() const;
    QStringList Texts(DialogKind kind) const;
    void Clear() { records.clear(); }
};
