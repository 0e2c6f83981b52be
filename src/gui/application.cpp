#include "gui/application.h"

#include <QApplication>

#include "gui/events.h"

namespace {
TApplication g_application;
}

TApplication* Application = &g_application;

TApplication::TApplication() : dialogs_(std::make_unique<QtDialogService>()) {}
TApplication::~TApplication() = default;

// The title names the message boxes only: as Qt's display name it would be
// added to every window's title by the window system.
void TApplication::SetTitle(const QString& title) { title_ = title; }

std::unique_ptr<DialogService> TApplication::SetDialogs(std::unique_ptr<DialogService> service)
{
    std::swap(service, dialogs_);
    return service;
}

void TApplication::ShowException(const std::exception& e)
{
    if (auto* ours = dynamic_cast<const Exception*>(&e)) {
        dialogs_->ShowError(ours->Message());
    } else {
        dialogs_->ShowError(QString::fromUtf8(e.what()));
    }
}

void TApplication::HandleException(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        ShowException(ex);
    } catch (...) {
        // Anything that is not an exception object shows with an empty text.
        ShowException(Exception(QString()));
    }
}

int TApplication::Run() { return QApplication::exec(); }

void ShowMessage(const QString& text) { Application->Dialogs().ShowMessage(text); }

int MessageDlg(const QString& text, TMsgDlgType type, unsigned buttons)
{
    return Application->Dialogs().MessageDlg(text, type, buttons);
}
