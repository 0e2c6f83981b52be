#pragma once
// The application object: title, dialog service and exception display.

#include <QString>
#include <exception>
#include <memory>

#include "gui/dialogs.h"

class TApplication {
public:
    TApplication();
    ~TApplication();

    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    DialogService& Dialogs() { return *dialogs_; }
    // Replaces the dialog service (tests install a scripted one); returns the old one.
    std::unique_ptr<DialogService> SetDialogs(std::unique_ptr<DialogService> service);

    // The exception display: a message box with the exception's text.
    void ShowException(const std::exception& e);
    void HandleException(std::exception_ptr e);

    // Runs the message loop until the last window closes.
    int Run();

private:
    QString title_;
    std::unique_ptr<DialogService> dialogs_;
};

extern TApplication* Application;

// Shortcuts used by the windows' code.
void ShowMessage(const QString& text);
int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons);
