#include "gui/tabcontrol.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// Room around the tab rows, so the selected tab's outline stays inside.
constexpr int kMargin = 2;
// Space between a tab's text and its edges, above and below together.
constexpr int kVerticalPadding = 7;
// Per-side space between a tab's text and its edges, widest first: the
// widest one that still gives the fewest rows wins.
constexpr int kHorizontalPaddings[] = {6, 5, 4, 3, 2};
constexpr int kMinTextWidth = 8;
// Width of the frame around the display area.
constexpr int kFrame = 2;

// "&&" shows one '&'; a single '&' only marks the mnemonic.
QString StripMnemonic(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

void Notify(QObject* object, QAccessible::Event type, int child = -1)
{
    QAccessibleEvent event(object, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// One tab as assistive technology sees it: a page tab named by its caption
// that can be pressed like a click on it.
class TTabControlTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTabControlTabAccessible(TTabControl* control, int index) : control_(control), index_(index) {}

    TTabControl* control() const { return control_; }
    int index() const { return index_; }

    bool isValid() const override { return control_ && index_ < control_->tabs_.size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return control_ ? control_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name) return {};
        return StripMnemonic(control_->tabs_[index_]);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect r = control_->TabRect(index_);
        return QRect(control_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = control_->tabIndex_ == index_;
        s.focused = s.selected && control_->hasFocus();
        s.disabled = !control_->isEnabled();
        s.invisible = !control_->isVisible();
        s.offscreen = !control_->rect().contains(control_->TabRect(index_));
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        if (!isValid() || !control_->isEnabled()) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid() && control_->isEnabled()) control_->selectByUser(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TTabControl> control_;
    int index_;
};

namespace {

// The tab strip as a page tab list: the tabs first, then the child widgets.
class TabListAccessible : public QAccessibleWidget {
public:
    explicit TabListAccessible(TTabControl* control) : QAccessibleWidget(control, QAccessible::PageTabList) {}

    ~TabListAccessible() override
    {
        // The tab interfaces have no object of their own, so nothing else
        // removes them from the accessibility cache.
        for (QAccessible::Id id : std::as_const(tabIds_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabCount() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0) return nullptr;
        const int tabs = tabCount();
        return index < tabs ? tab(index) : QAccessibleWidget::child(index - tabs);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child) return -1;
        const int tabs = tabCount();
        if (auto* t = dynamic_cast<const TTabControlTabAccessible*>(child))
            return t->control() == widget() && t->index() < tabs ? t->index() : -1;
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : tabs + i;
    }

    QAccessibleInterface* focusChild() const override
    {
        const auto* c = control();
        if (c && c->hasFocus() && c->TabIndex() >= 0) return tab(c->TabIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    TTabControl* control() const { return isValid() ? static_cast<TTabControl*>(widget()) : nullptr; }
    int tabCount() const { return control() ? int(control()->Tabs().size()) : 0; }

    // The same interface each time, so assistive technology sees one object per tab.
    QAccessibleInterface* tab(int index) const
    {
        auto it = tabIds_.constFind(index);
        if (it == tabIds_.constEnd())
            it = tabIds_.insert(
                index, QAccessible::registerAccessibleInterface(new TTabControlTabAccessible(control(), index)));
        return QAccessible::accessibleInterface(*it);
    }

    mutable QHash<int, QAccessible::Id> tabIds_;
};

QAccessibleInterface* TabControlAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TTabControl"))
        if (auto* control = qobject_cast<TTabControl*>(object)) return new TabListAccessible(control);
    return nullptr;
}

}  // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent)
{
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(TabControlAccessibleFactory); });

    // Only a click on a tab takes focus (see mousePressEvent), not one on
    // the empty display area.
    setFocusPolicy(Qt::TabFocus);
    // Hover moves reach the strip wherever the pointer is over it or over the page below, even
    // in a child that keeps its mouse moves to itself, so a tab left that way goes out.
    // Without a button held they are all the strip needs.
    setAttribute(Qt::WA_Hover);
}

void TTabControl::SetTabs(const QStringList& captions)
{
    if (captions == tabs_) return;
    const QStringList old = tabs_;
    const bool active = QAccessible::isActive();
    if (active)
        for (qsizetype i = captions.size(); i < old.size(); ++i) Notify(this, QAccessible::ObjectDestroyed, int(i));

    tabs_ = captions;
    const int count = int(tabs_.size());
    // An empty control that gains tabs selects the first, as the native control does.
    if (tabIndex_ >= count || (tabIndex_ < 0 && old.isEmpty())) tabIndex_ = count > 0 ? 0 : -1;
    if (hotIndex_ >= count) hotIndex_ = -1;
    invalidateLayout();

    if (active) {
        for (qsizetype i = 0; i < std::min(old.size(), captions.size()); ++i)
            if (old[i] != captions[i]) Notify(this, QAccessible::NameChanged, int(i));
        for (qsizetype i = old.size(); i < captions.size(); ++i) Notify(this, QAccessible::ObjectCreated, int(i));
        Notify(this, QAccessible::ObjectReorder);
        notifyAccessibleSelection();
    }
}

void TTabControl::SetTabIndex(int index)
{
    if (index < -1 || index >= tabs_.size() || index == tabIndex_) return;
    tabIndex_ = index;
    selectionChanged();
}

void TTabControl::SetMultiLine(bool multiLine)
{
    if (multiLine == multiLine_) return;
    multiLine_ = multiLine;
    invalidateLayout();
}

void TTabControl::SetHotTrack(bool hotTrack)
{
    if (hotTrack == hotTrack_) return;
    hotTrack_ = hotTrack;
    update(tabArea(hotIndex_));
}

bool TTabControl::selectByUser(int index)
{
    if (index < 0 || index >= tabs_.size() || index == tabIndex_) return false;
    QPointer<TTabControl> self(this);
    bool allow = true;
    Fire(OnChanging, this, allow);
    // The handler may have vetoed, deleted the control or replaced its tabs.
    if (!self || !allow || index >= tabs_.size() || index == tabIndex_) return false;
    tabIndex_ = index;
    selectionChanged();
    // Show the new tab before a possibly slow OnChange runs; only the rows, since the
    // page below is about to change and is painted once it has.
    if (isVisible()) repaint(rowsArea());
    Fire(OnChange, this);
    return true;
}

void TTabControl::selectionChanged()
{
    // A single row scrolls to keep the selected tab in view.
    if (!multiLine_) layoutValid_ = false;
    // Rows rotate, so whatever is under the mouse may be another tab now.
    if (underMouse()) setHot(IndexOfTabAt(mapFromGlobal(QCursor::pos())));
    update(rowsArea());
    notifyAccessibleSelection();
}

void TTabControl::notifyAccessibleSelection()
{
    if (!QAccessible::isActive() || tabIndex_ < 0) return;
    if (hasFocus()) Notify(this, QAccessible::Focus, tabIndex_);
    Notify(this, QAccessible::Selection, tabIndex_);
}

// ---- layout ----

void TTabControl::invalidateLayout()
{
    layoutValid_ = false;
    update();
}

void TTabControl::ensureLayout() const
{
    if (!layoutValid_) layoutTabs();
}

int TTabControl::rowHeight() const
{
    ensureLayout();
    return rowHeight_;
}

void TTabControl::layoutTabs() const
{
    layoutValid_ = true;
    const QFontMetrics fm(font());
    rowHeight_ = fm.height() + kVerticalPadding;
    const int count = int(tabs_.size());
    cells_.assign(count, Cell{});
    std::vector<int> text(count);
    for (int i = 0; i < count; ++i) text[i] = std::max(kMinTextWidth, fm.size(Qt::TextShowMnemonic, tabs_[i]).width());
    textWidths_ = text;
    const int avail = std::max(1, width() - 2 * kMargin);

    if (count == 0) {
        rowCount_ = 0;
        return;
    }

    if (!multiLine_) {
        int x = 0;
        for (int i = 0; i < count; ++i) {
            cells_[i] = Cell{0, x, text[i] + 2 * kHorizontalPaddings[0]};
            x += cells_[i].width;
        }
        rowCount_ = 1;
        // No scroll buttons: keep the selected tab in view instead.
        scroll_ = std::clamp(scroll_, 0, std::max(0, x - avail));
        if (tabIndex_ >= 0) {
            const Cell& c = cells_[tabIndex_];
            if (c.x < scroll_) scroll_ = c.x;
            if (c.x + c.width > scroll_ + avail) scroll_ = c.x + c.width - avail;
        }
        return;
    }

    // Fills rows left to right; a tab wider than the strip gets a row of its own.
    auto fill = [&](int padding, bool assign) {
        int row = 0;
        int x = 0;
        for (int i = 0; i < count; ++i) {
            const int w = std::min(text[i] + 2 * padding, avail);
            if (x > 0 && x + w > avail) {
                ++row;
                x = 0;
            }
            if (assign) cells_[i] = Cell{row, x, w};
            x += w;
        }
        return row + 1;
    };
    constexpr int tightest = kHorizontalPaddings[std::size(kHorizontalPaddings) - 1];
    const int fewest = fill(tightest, false);
    int padding = tightest;
    for (int p : kHorizontalPaddings)
        if (fill(p, false) == fewest) {
            padding = p;
            break;
        }
    rowCount_ = fill(padding, true);

    // With several rows every row is stretched to the full width, as the
    // native multi-row control does.
    if (rowCount_ > 1) {
        int first = 0;
        while (first < count) {
            int last = first;
            while (last + 1 < count && cells_[last + 1].row == cells_[first].row) ++last;
            const int n = last - first + 1;
            int used = 0;
            for (int i = first; i <= last; ++i) used += cells_[i].width;
            const int extra = std::max(0, avail - used);
            int x = 0;
            for (int i = first; i <= last; ++i) {
                cells_[i].width += extra / n + (i - first < extra % n ? 1 : 0);
                cells_[i].x = x;
                x += cells_[i].width;
            }
            first = last + 1;
        }
    }
}

int TTabControl::RowCount() const
{
    ensureLayout();
    return rowCount_;
}

int TTabControl::rowsBottom() const
{
    ensureLayout();
    return rowCount_ == 0 ? 0 : kMargin + rowCount_ * rowHeight_;
}

int TTabControl::rowTop(int row) const
{
    ensureLayout();
    const int selectedRow = tabIndex_ >= 0 ? cells_[tabIndex_].row : 0;
    // Rows keep their cyclic order; the selected one lands at the bottom.
    const int fromBottom = (row - selectedRow + rowCount_) % rowCount_;
    return kMargin + (rowCount_ - 1 - fromBottom) * rowHeight_;
}

QRect TTabControl::TabRect(int index) const
{
    ensureLayout();
    if (index < 0 || index >= int(cells_.size())) return {};
    const Cell& c = cells_[index];
    const int x = kMargin + c.x - (multiLine_ ? 0 : scroll_);
    return QRect(x, rowTop(c.row), c.width, rowHeight_);
}

int TTabControl::IndexOfTabAt(QPoint p) const
{
    ensureLayout();
    for (int i = 0; i < int(cells_.size()); ++i)
        if (TabRect(i).contains(p)) return i;
    return -1;
}

QRect TTabControl::DisplayRect() const
{
    const int top = rowsBottom();
    return QRect(kFrame, top + kFrame, std::max(0, width() - 2 * kFrame), std::max(0, height() - top - 2 * kFrame));
}

QRect TTabControl::tabArea(int index) const
{
    const QRect r = TabRect(index);
    if (r.isEmpty()) return {};
    // A tab's outline is drawn a pixel past its sides and top (see paintEvent). A caption
    // wider than its tab is drawn centred past both sides: the whole row then.
    const QRect area = r.adjusted(-1, -1, 1, 0);
    if (textWidths_[index] > r.width() - 4) return QRect(0, area.top(), width(), area.height());
    return area;
}

QRect TTabControl::rowsArea() const
{
    // The rows, and the frame's top edge under them, which meets the selected tab.
    return QRect(0, 0, width(), DisplayRect().top());
}

QSize TTabControl::sizeHint() const { return QSize(400, 300); }

QSize TTabControl::minimumSizeHint() const
{
    return QSize(2 * kMargin + 4 * kMinTextWidth, rowHeight() + 4 * kFrame + kMargin);
}

// ---- painting ----

void TTabControl::paintEvent(QPaintEvent* event)
{
    ensureLayout();
    // Most paints are for a part: a tab under the mouse, the rows after a click, the page
    // below the rows when a child changed. Drawing only what meets it leaves the same pixels.
    const QRegion& region = event->region();
    QPainter painter(this);
    QStyle* st = style();

    // The frame reaches a little under the bottom row so the selected tab,
    // drawn later, joins the display area.
    const int overlap = std::max(0, st->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this));
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.lineWidth = st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int frameTop = std::max(0, rowsBottom() - (rowCount_ > 0 ? overlap : 0));
    frame.rect = QRect(0, frameTop, width(), height() - frameTop);
    frame.tabBarRect = tabIndex_ >= 0 ? TabRect(tabIndex_) : QRect();
    frame.selectedTabRect = frame.tabBarRect;
    if (region.intersects(frame.rect)) st->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);

    const int count = int(cells_.size());
    auto drawTab = [&](int i) {
        const QRect r = TabRect(i);
        const Cell& c = cells_[i];
        const bool selected = i == tabIndex_;
        const bool firstInRow = i == 0 || cells_[i - 1].row != c.row;
        const bool lastInRow = i + 1 == count || cells_[i + 1].row != c.row;

        QStyleOptionTab opt;
        opt.initFrom(this);
        opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        opt.rect = r;
        opt.shape = QTabBar::RoundedNorth;
        opt.row = c.row;
        opt.position = firstInRow && lastInRow ? QStyleOptionTab::OnlyOneTab
                       : firstInRow            ? QStyleOptionTab::Beginning
                       : lastInRow             ? QStyleOptionTab::End
                                               : QStyleOptionTab::Middle;
        opt.selectedPosition = !firstInRow && i - 1 == tabIndex_  ? QStyleOptionTab::PreviousIsSelected
                               : !lastInRow && i + 1 == tabIndex_ ? QStyleOptionTab::NextIsSelected
                                                                  : QStyleOptionTab::NotAdjacent;
        const bool hot = hotTrack_ && i == hotIndex_ && isEnabled();
        if (selected) opt.state |= QStyle::State_Selected;
        if (hot) opt.state |= QStyle::State_MouseOver;
        // Styles expect a tab bar of its own around the tab and may paint
        // past the tab's bottom edge; keep that out of the display area.
        painter.save();
        painter.setClipRect(r.adjusted(-1, -1, 1, 0));
        st->drawControl(QStyle::CE_TabBarTabShape, &opt, &painter, this);
        painter.restore();

        // Unselected tabs sit lower than the selected one, so their text does too.
        const QRect textRect = r.adjusted(2, selected ? 0 : 2, -2, 0);
        if (hot) {
            QColor tint = palette().color(QPalette::Highlight);
            tint.setAlpha(48);
            painter.fillRect(textRect.adjusted(1, 2, -1, -2), tint);
        }
        st->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), tabs_[i],
                         QPalette::WindowText);

        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = textRect.adjusted(2, 3, -2, -3);
            st->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    };
    // The selected tab last, so its raised outline lies on top of its neighbours.
    for (int i = 0; i < count; ++i)
        if (i != tabIndex_ && region.intersects(tabArea(i))) drawTab(i);
    if (tabIndex_ >= 0 && region.intersects(tabArea(tabIndex_))) drawTab(tabIndex_);
}

// ---- events ----

void TTabControl::resizeEvent(QResizeEvent* event)
{
    invalidateLayout();
    QWidget::resizeEvent(event);
}

void TTabControl::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange: invalidateLayout(); break;
    case QEvent::EnabledChange: update(); break;
    default: break;
    }
    QWidget::changeEvent(event);
}

void TTabControl::setHot(int index)
{
    if (index == hotIndex_) return;
    // Only the tab the mouse left and the one it reached change.
    if (hotTrack_) {
        update(tabArea(hotIndex_));
        update(tabArea(index));
    }
    hotIndex_ = index;
}

void TTabControl::mousePressEvent(QMouseEvent* event)
{
    const int index = IndexOfTabAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    setFocus(Qt::MouseFocusReason);
    selectByUser(index);
}

bool TTabControl::event(QEvent* event)
{
    switch (event->type()) {
    // QWidget repaints the whole control on entering and leaving, and with it the page below;
    // only the tab that lights up or goes out changes.
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // A drag keeps the mouse with the control it began in: one from the strip or the
        // bare page reaches mouseMoveEvent, one from a control on the page lights no tab.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            setHot(IndexOfTabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
        return true;
    case QEvent::HoverLeave: setHot(-1); return true;
    default: return QWidget::event(event);
    }
}

void TTabControl::mouseMoveEvent(QMouseEvent* event)
{
    setHot(IndexOfTabAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TTabControl::leaveEvent(QEvent* event)
{
    setHot(-1);
    QWidget::leaveEvent(event);
}

void TTabControl::keyPressEvent(QKeyEvent* event)
{
    const int count = int(tabs_.size());
    const auto mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // Ctrl+Tab and Ctrl+PageDown also arrive from a child that has focus and left
    // them unhandled; the arrows only count when the strip itself is focused.
    QWidget* focused = QApplication::focusWidget();
    const bool fromChild = focused && focused != this && isAncestorOf(focused);

    int target = -1;
    if (count > 0 && mods == Qt::ControlModifier && (key == Qt::Key_Tab || key == Qt::Key_PageDown)) {
        target = (tabIndex_ + 1) % count;
    } else if (count > 0 && ((key == Qt::Key_Backtab && (mods & Qt::ControlModifier)) ||
                             (key == Qt::Key_Tab && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
                             (key == Qt::Key_PageUp && mods == Qt::ControlModifier))) {
        target = tabIndex_ <= 0 ? count - 1 : tabIndex_ - 1;
    } else if (count > 0 && !fromChild && mods == Qt::NoModifier && key == Qt::Key_Left) {
        target = std::max(0, tabIndex_ - 1);
    } else if (count > 0 && !fromChild && mods == Qt::NoModifier && key == Qt::Key_Right) {
        target = std::min(count - 1, tabIndex_ + 1);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const QPointer<QWidget> left(focused);
    const QPointer<TTabControl> self(this);
    // A control put away, made anew or disabled by the turn of the page loses the focus:
    // the strip takes it, as a click on a tab gives it, rather than the next control of the
    // window or none at all.
    const bool turned = selectByUser(target);
    if (turned && self && fromChild && (!left || QApplication::focusWidget() != left) && isVisible())
        setFocus(Qt::TabFocusReason);
}

void TTabControl::focusInEvent(QFocusEvent* event)
{
    // The focus is drawn on the selected tab only.
    update(tabArea(tabIndex_));
    QWidget::focusInEvent(event);
    if (QAccessible::isActive() && tabIndex_ >= 0) Notify(this, QAccessible::Focus, tabIndex_);
}

void TTabControl::focusOutEvent(QFocusEvent* event)
{
    update(tabArea(tabIndex_));
    QWidget::focusOutEvent(event);
}
