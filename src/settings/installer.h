#pragma once
// The registry key installer: writes a registry-editor file with the eighteen
// settings values at their defaults, hands it to the shell (which imports it
// after the user confirms) and ends the program, so the next start reads them.

#include <QStringList>

#include "gui/controls.h"
#include "ui_installer.h"

class TForm8 : public TForm, public Ui::TForm8Def {
    Q_OBJECT
public:
    explicit TForm8(QWidget* owner = nullptr);

    void Button1Click(TObject* Sender);  // "Run "
    void Button2Click(TObject* Sender);  // "Cancel"

    // The file's lines, without their line ends.
    static QStringList RegistryFileLines();
    // The file's full path, fixed when the window was created.
    QString FilePath() const { return filePath_; }

private:
    QString filePath_;
};

extern TForm8* Form8;
