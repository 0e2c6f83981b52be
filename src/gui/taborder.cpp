#include "gui/taborder.h"

#include <QList>
#include <QWidget>

#include "gui/tabcontrol.h"

namespace {

// Qt orders only controls that take focus themselves.
bool IsStop(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus && !w->focusProxy(); }

// A container's children are controls of their own; a control's children are parts of it.
bool HoldsControls(const QWidget* w) { return w->focusPolicy() == Qt::NoFocus || qobject_cast<const TTabControl*>(w); }

QWidget* ChildWidget(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    return w && !w->isWindow() ? w : nullptr;
}

void CollectStops(QWidget* container, QList<QWidget*>& stops)
{
    for (QObject* o : container->children()) {
        QWidget* w = ChildWidget(o);
        if (!w) continue;
        if (IsStop(w)) stops << w;
        if (HoldsControls(w)) CollectStops(w, stops);
    }
}

// The last stop of the widget and what it holds, in definition order.
QWidget* LastStopIn(QWidget* w)
{
    if (HoldsControls(w)) {
        const QObjectList& children = w->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            if (QWidget* child = ChildWidget(*it))
                if (QWidget* stop = LastStopIn(child)) return stop;
    }
    return IsStop(w) ? w : nullptr;
}

// The stop that comes right before the widget in definition order.
QWidget* StopBefore(QWidget* w)
{
    for (QWidget* node = w; !node->isWindow(); node = node->parentWidget()) {
        QWidget* parent = node->parentWidget();
        if (!parent) return nullptr;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(node) - 1; i >= 0; --i)
            if (QWidget* sibling = ChildWidget(siblings[i]))
                if (QWidget* stop = LastStopIn(sibling)) return stop;
        if (!parent->isWindow() && IsStop(parent)) return parent;
    }
    return nullptr;
}

}  // namespace

void FollowDefinitionTabOrder(QWidget* window)
{
    QList<QWidget*> stops;
    CollectStops(window, stops);
    for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void PlaceInTabOrder(QWidget* control)
{
    if (!IsStop(control)) return;
    if (QWidget* before = StopBefore(control)) QWidget::setTabOrder(before, control);
}

void PlaceInTabOrder(const QList<QWidget*>& controls)
{
    QList<QWidget*> stops;
    for (QWidget* control : controls)
        if (IsStop(control)) stops << control;
    if (stops.isEmpty()) return;
    QWidget* before = StopBefore(stops.first());
    if (!before) return;
    // Qt keeps new controls at the end of the window's chain, behind every control that takes
    // no focus, and moving one looks back past all of those. Moving the last first, and each
    // earlier one in front of it, finds a control with focus right behind each but the
    // first: the window's chain is walked once, not once for each control.
    for (auto it = stops.crbegin(); it != stops.crend(); ++it) QWidget::setTabOrder(before, *it);
}
