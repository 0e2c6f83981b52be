#pragma once
// Event plumbing of the form library: handler types, the library's exception
// classes and the guard every handler runs in.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

using TObject = QObject;

// The library's exception class: a message for the exception display.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Raised by the number conversions for a text they cannot read.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

enum class TUDBtnType { btNext, btPrev };

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is a virtual key code (VK_RETURN, ...); setting it to 0 swallows the key.
using TKeyEvent = std::function<void(TObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
// Key is the character typed ('\r' for Enter); setting it to 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;

// Runs one handler the way the library's message loop does. The outermost
// handler catches whatever escapes it and hands it to the application's
// exception display; a handler started from inside another handler (code
// that sets a control's value) lets the exception travel back into that code.
void RunHandler(const std::function<void()>& body);

// How many handlers are running right now (0 outside any handler).
int HandlerDepth();

template <class Handler, class... Args>
void Fire(const Handler& handler, Args&&... args)
{
    if (!handler) return;
    RunHandler([&] { handler(std::forward<Args>(args)...); });
}
