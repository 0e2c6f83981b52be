/*
 * Two implementations of one dialog interface: the first shows modal Qt dialogs and turns what the
 * user clicked into the program's own result codes, the second shows nothing, records each request
 * and replies from queues filled beforehand. Both share the table of message box buttons and the
 * default result drawn from it. Each Qt dialog is built on the stack, run to its end and read
 * before the method returns. Those that can list files are first given an icon provider that never
 * opens the listed entries.
 */
#include "gui/dialogs.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "gui/application.h"
#include "gui/events.h"

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

QString MessageTitle() { return Application->Title(); }

struct ButtonMap {
    TMsgDlgBtn ours;
    QMessageBox::StandardButton qt;
    TModalResult result;
};

// The order of the rows matters: FirstResult returns the first row whose bit is set, whatever
// order the caller had in mind. For mbNo together with mbCancel that is mrNo. A new button needs a
// row here to be shown by MessageDlg and translated back.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

QMessageBox::Icon IconFor(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: return QMessageBox::NoIcon;
    }
    // Reached only by a value outside the enumerators, which a cast could produce.
    return QMessageBox::NoIcon;
}

// Tests the mask against the table from the top, so mbYes with mbNo gives mrYes. A mask with no
// known bit gives mrOk, which agrees with the lone OK button MessageDlg shows in that case.
int FirstResult(unsigned buttons)
{
    for (const auto& b : kButtons)
        if (buttons & b.ours) return b.result;
    return mrOk;
}

// Icons and types of the entries a file list shows, from their names and what stat says of
// them. Qt's own provider asks the type database, which opens a file to read its first bytes:
// opening a named pipe (or a file that became one after the look) waits for a writer that may
// never come, and the whole window waits with it.
class NameTypedIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    // Chooses between two stock icons through the base class overload, which the using declaration
    // keeps visible beside this override. isDir follows links, so a link to a folder gets the
    // folder icon.
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir()) return QFileIconProvider::type(info);  // "Folder", without a look inside
        // Pipes, sockets, devices and broken links end here, before any type lookup. isFile
        // follows links too, so a link to a regular file goes on to the lookup by name. The
        // strings are translated in Qt's own context so that Qt's translations apply to them.
        if (!info.isFile()) {
            return info.isSymLink() ? QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut")
                                    : QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
        }
        // MatchExtension keeps the lookup to the name alone; the default mode may read the
        // content. Only the bare file name is passed.
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        if (!mime.isDefault() && !mime.comment().isEmpty()) return mime.comment();
        // For names the database does not know: a suffix of xyz gives "xyz File", no suffix gives
        // plain "File".
        return info.suffix().isEmpty() ? QCoreApplication::translate("QAbstractFileIconProvider", "File")
                                       : QStringLiteral("%1 File").arg(info.suffix());
    }
};

// While it lives, the file lists of the dialog it covers, and those of every file dialog opened
// meanwhile (the print dialog's "..."), type their entries by name and stat only. Made before
// the dialog, so that it outlives it; it covers the dialog as soon as that is built, before its
// event loop takes the first entries of the folder.
class FileListsByName : public QObject {
public:
    // A filter on the application object sees the events of every object in the main thread, which
    // is how dialogs created later by Qt itself are found.
    FileListsByName() { qApp->installEventFilter(this); }
    ~FileListsByName() override { qApp->removeEventFilter(this); }
    FileListsByName(const FileListsByName&) = delete;
    FileListsByName& operator=(const FileListsByName&) = delete;

    // Handles a file dialog itself and also file system models nested in another dialog, such as a
    // print dialog. The provider is only borrowed: icons_ must stay alive as long as the dialog
    // uses it, hence the declaration order in the callers.
    void Cover(QObject* dialog)
    {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) files->setIconProvider(&icons_);
        for (QFileSystemModel* model : dialog->findChildren<QFileSystemModel*>()) model->setIconProvider(&icons_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A file dialog that Qt opens itself is polished before its event loop runs.
        if (event->type() == QEvent::Polish && qobject_cast<QFileDialog*>(watched)) Cover(watched);
        // The event is only observed; returning true would stop the dialog from being polished.
        return false;
    }

private:
    NameTypedIcons icons_;
};

}  // namespace

void QtDialogService::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, MessageTitle(), text, QMessageBox::Ok, DialogParent());
    box.exec();
}

// Maps the mask to Qt buttons through kButtons, and the clicked button back through the same
// table.
int QtDialogService::MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons)
{
    QMessageBox::StandardButtons qtButtons;
    for (const auto& b : kButtons)
        if (buttons & b.ours) qtButtons |= b.qt;
    // An empty mask would leave the choice of buttons to Qt, so OK is set explicitly.
    if (!qtButtons) qtButtons = QMessageBox::Ok;
    QMessageBox box(IconFor(type), MessageTitle(), text, qtButtons, DialogParent());
    const int clicked = box.exec();
    for (const auto& b : kButtons)
        if (clicked == b.qt) return b.result;
    // No row matched the outcome: Cancel if it was offered, otherwise the first offered button in
    // table order.
    return (buttons & mbCancel) ? mrCancel : FirstResult(buttons);
}

void QtDialogService::ShowError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, MessageTitle(), text, QMessageBox::Ok, DialogParent());
    box.exec();
}

// Returns the index of the clicked button in the caller's list, or -1 for Cancel, Esc or the close
// box. With three buttons, a click on the second returns 1.
int QtDialogService::Choose(const QString& caption, const QString& text, const QStringList& buttons)
{
    QMessageBox box(QMessageBox::Question, caption.isEmpty() ? MessageTitle() : caption, text, QMessageBox::Cancel,
                    DialogParent());
    // The box owns the buttons. The pointers are kept in the caller's order because the box may
    // arrange them differently on screen, and exec has no standard button value to return for
    // custom ones.
    std::vector<QAbstractButton*> added;
    for (const QString& b : buttons) added.push_back(box.addButton(b, QMessageBox::AcceptRole));
    box.exec();
    for (size_t i = 0; i < added.size(); ++i)
        if (box.clickedButton() == added[i]) return static_cast<int>(i);
    return -1;
}

// Returns the chosen path, or an empty string when the dialog is cancelled.
QString QtDialogService::OpenFileName(const FileDialogOptions& o)
{
    FileListsByName byName;
    QFileDialog dialog(DialogParent(), o.title, o.initialDir, o.filter);
    byName.Cover(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The caller checks that the file exists and says so in its own words.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Appended by the dialog to a typed name that has no suffix.
    dialog.setDefaultSuffix(o.defaultExt);
    if (!o.fileName.isEmpty()) dialog.selectFile(o.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// Same sequence as OpenFileName, but in save mode, where QFileDialog by default asks before an
// existing file is replaced.
QString QtDialogService::SaveFileName(const FileDialogOptions& o)
{
    FileListsByName byName;
    QFileDialog dialog(DialogParent(), o.title, o.initialDir, o.filter);
    byName.Cover(&dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(o.defaultExt);
    if (!o.fileName.isEmpty()) dialog.selectFile(o.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// The dialog works directly on the caller's printer, so accepted settings are found there
// afterwards; the return value only tells whether the user accepted.
bool QtDialogService::PrinterSetup(QPrinter& printer)
{
    FileListsByName byName;
    QPrintDialog dialog(&printer, DialogParent());
    byName.Cover(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

// Returns the result of the clicked link, or mrCancel if the dialog is left in any other way.
// Child widgets belong to the dialog and go with it.
int QtDialogService::TaskDialog(const QString& caption, const QString& title, const QString& text,
                                const std::vector<CommandLink>& links)
{
    QDialog dialog(DialogParent());
    dialog.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&dialog);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(dialog.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    head->addWidget(icon);
    auto* texts = new QVBoxLayout;
    auto* instruction = new QLabel(title, &dialog);
    QFont bigger = instruction->font();
    // A 10 point font becomes 13 points.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
    bigger.setBold(true);
    instruction->setFont(bigger);
    // Plain text keeps Qt from interpreting characters such as angle brackets in the title as
    // markup; the body is treated likewise.
    instruction->setTextFormat(Qt::PlainText);
    texts->addWidget(instruction);
    auto* body = new QLabel(text, &dialog);
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    texts->addWidget(body);
    head->addLayout(texts, 1);
    layout->addLayout(head);
    int result = mrCancel;
    for (const CommandLink& link : links) {
        auto* button = new QCommandLinkButton(link.caption, link.note, &dialog);
        // Copied by value into the handler, which runs long after this loop step. The dialog and
        // the result can be captured by reference because exec returns before either goes out of
        // scope.
        const int code = link.result;
        QObject::connect(button, &QCommandLinkButton::clicked, &dialog, [&dialog, &result, code] {
            result = code;
            dialog.accept();
        });
        layout->addWidget(button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Esc and the close box reject the dialog, which leaves the result at Cancel.
    dialog.exec();
    return result;
}

// Unlike PrinterSetup, tells a printer that cannot be used from a dialog the user cancelled.
PrintDialogOutcome QtDialogService::PrintDialog(QPrinter& printer)
{
    // A printer the print system does not know cannot be set up.
    if (!printer.isValid()) return PrintDialogOutcome::Failed;
    FileListsByName byName;
    QPrintDialog dialog(&printer, DialogParent());
    byName.Cover(&dialog);
    // Selection, page range and current page are switched off, so the dialog does not offer to
    // print a part of the document.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    return dialog.exec() == QDialog::Accepted ? PrintDialogOutcome::Confirmed : PrintDialogOutcome::Cancelled;
}

void ScriptedDialogService::ShowMessage(const QString& text)
{
    records.push_back({DialogKind::Message, text, Application->Title()});
}

// A queued answer is returned as it is, without a check that its button was offered. Answers are
// taken from the front, from one queue shared with Choose and TaskDialog, so they must be queued
// in the order of the calls.
int ScriptedDialogService::MessageDlg(const QString& text, TMsgDlgType, unsigned buttons)
{
    records.push_back({DialogKind::Question, text, Application->Title()});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    return FirstResult(buttons);
}

void ScriptedDialogService::ShowError(const QString& text)
{
    records.push_back({DialogKind::Error, text, Application->Title()});
}

// Queued answers are button indexes here, not modal results. With none queued the first button,
// index 0, counts as chosen.
int ScriptedDialogService::Choose(const QString& caption, const QString& text, const QStringList&)
{
    records.push_back({DialogKind::Choice, text, caption});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    return 0;
}

QString ScriptedDialogService::OpenFileName(const FileDialogOptions& o)
{
    records.push_back({DialogKind::OpenFile, o.title, o.filter});
    // The starting folder goes to a list of its own, one entry per open or save call, in call
    // order.
    fileDialogFolders << o.initialDir;
    // An empty queue acts as a cancelled dialog. The names are shared with SaveFileName and used
    // up in call order.
    if (fileNames.empty()) return {};
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

QString ScriptedDialogService::SaveFileName(const FileDialogOptions& o)
{
    records.push_back({DialogKind::SaveFile, o.title, o.filter});
    fileDialogFolders << o.initialDir;
    if (fileNames.empty()) return {};
    QString f = fileNames.front();
    fileNames.pop_front();
    return f;
}

bool ScriptedDialogService::PrinterSetup(QPrinter&)
{
    records.push_back({DialogKind::PrinterSetup, QString(), QString()});
    // Without a queued answer the setup counts as accepted, whereas PrintDialog below counts as
    // cancelled.
    if (printerAnswers.empty()) return true;
    const bool a = printerAnswers.front();
    printerAnswers.pop_front();
    return a;
}

int ScriptedDialogService::TaskDialog(const QString& caption, const QString& title, const QString& text,
                                      const std::vector<CommandLink>& links)
{
    // Thrown before anything is recorded or taken from the queue, so a failed call leaves no trace
    // and the next question gets the answer.
    if (taskDialogFails) throw Exception(QStringLiteral("Task dialogs are not available."));
    records.push_back({DialogKind::Choice, title + QLatin1Char('\n') + text, caption});
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // Defaults to the first link, or to mrCancel when there are none.
    return links.empty() ? int(mrCancel) : links.front().result;
}

PrintDialogOutcome ScriptedDialogService::PrintDialog(QPrinter&)
{
    records.push_back({DialogKind::Print, QString(), QString()});
    if (printAnswers.empty()) return PrintDialogOutcome::Cancelled;
    const PrintDialogOutcome a = printAnswers.front();
    printAnswers.pop_front();
    return a;
}

QStringList ScriptedDialogService::Texts() const
{
    QStringList out;
    for (const auto& r : records) out << r.text;
    return out;
}

// Keeps the order of the calls. Choose and TaskDialog both record the kind Choice, so their texts
// come out together.
QStringList ScriptedDialogService::Texts(DialogKind kind) const
{
    QStringList out;
    for (const auto& r : records)
        if (r.kind == kind) out << r.text;
    return out;
}
