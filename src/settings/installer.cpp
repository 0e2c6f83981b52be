/*
 * Previews a registry-editor file, writes it to disk and passes it to the shell before ending the
 * program. RegistryFileLines supplies both the preview and the written bytes, so the user sees the
 * same lines that are saved. The path is fixed in the constructor and used again by Button1Click,
 * which goes on to the shell only after a complete write.
 */
#include "settings/installer.h"

#include <QDir>
#include <QFile>

#include "gui/application.h"
#include "gui/shell.h"
#include "settings/settingsstore.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* owner) : TForm(owner)
{
    setupUi(this);
    SetBorder(TBorderStyle::bsDialog, false, false);

    QPalette white = RichEdit1->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(white);
    RichEdit1->setPlainText(RegistryFileLines().join(QLatin1Char('\n')));

    // The working folder at start-up; a later change (a file dialog) does not move the file.
    filePath_ = QDir::toNativeSeparators(QDir::currentPath() + QStringLiteral("/QWIRV_Reg.reg"));
    Edit1->SetText(filePath_);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Loaded();
}

QStringList TForm8::RegistryFileLines()
{
    // In this format values belong to the last bracketed key above them, so the program's own key
    // must stay last here.
    QStringList lines{
        RegistryEditorHeader,
        QString(),
        QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Quillon PCB Design, Inc.]"),
        QString(),
        QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Quillon PCB Design, Inc.\\PCB Trellan]"),
    };
    for (const StoredValue& v : StoredValues())
        lines << RegistryValueLine(QString::fromLatin1(v.name), QString::fromLatin1(v.defaultText));
    return lines;
}

void TForm8::Button1Click(TObject*)
{
    // Registry-editor files end their lines with carriage return and line feed.
    QByteArray bytes;
    for (const QString& line : RegistryFileLines()) bytes += line.toLatin1() + "\r\n";

    QFile file(filePath_);
    // The tests run in order and stop at the first failure. Comparing sizes catches a partial
    // write, and flush brings out errors of buffered data, such as a full disk, while they can
    // still be reported.
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        // Ending as if the keys had been installed would hide the failure.
        MessageDlg(QStringLiteral("The registry key file \"%1\" could not be written (%2). "
                                  "The registry keys were not installed.")
                       .arg(filePath_, file.errorString()),
                   TMsgDlgType::mtError, mbOK);
        return;
    }
    // Closed first, so the program the shell starts finds no handle still open for writing.
    file.close();

    Shell().Open(filePath_);
    Close();
    Shell().EndProgram(0);
}

void TForm8::Button2Click(TObject*) { Close(); }
