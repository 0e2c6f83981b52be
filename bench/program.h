#pragma once
// The program's windows for a benchmark: settings in a scratch folder, no dialogs
// on screen, no splash pauses.

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/entry.h"
#include "app/form1.h"
#include "gui/application.h"
#include "gui/dialogs.h"
#include "settings/splash.h"

class Program {
public:
    Program()
    {
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        saved_ = Application->SetDialogs(std::make_unique<ScriptedDialogService>());
        pause_ = SplashStepMilliseconds;
        SplashStepMilliseconds = 0;
        CreateForms();
        Form1->show();
        QApplication::processEvents();
    }
    ~Program()
    {
        DestroyForms();
        SplashStepMilliseconds = pause_;
        Application->SetDialogs(std::move(saved_));
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

private:
    QTemporaryDir dir_;
    std::unique_ptr<DialogService> saved_;
    int pause_ = 0;
};
