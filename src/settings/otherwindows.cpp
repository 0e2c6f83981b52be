#include "settings/otherwindows.h"

#include <QPointer>
#include <vector>

namespace {

struct OtherWindow {
    QPointer<QObject> window;
    TNotifyEvent solve;
};

std::vector<OtherWindow>& OtherWindows()
{
    static std::vector<OtherWindow> windows;
    return windows;
}

}  // namespace

void AddOtherWindowSolve(QObject* window, TNotifyEvent solve) { OtherWindows().push_back({window, std::move(solve)}); }

void SolveOtherWindows(TObject* Sender)
{
    std::erase_if(OtherWindows(), [](const OtherWindow& w) { return w.window.isNull(); });
    // A copy: a solve may open or close a window, which changes the list.
    const std::vector<OtherWindow> windows = OtherWindows();
    for (const OtherWindow& w : windows)
        if (w.window) w.solve(Sender);
}
