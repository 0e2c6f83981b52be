#pragma once
// Multi-row tab strip of the form library. It is a plain container: its
// children are placed by absolute geometry below the tab rows; the control
// only draws the tabs and the frame and reports which tab the user picked.

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "gui/events.h"

class TTabControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList tabs READ Tabs WRITE setTabs)
    Q_PROPERTY(int tabIndex READ TabIndex WRITE setTabIndex)
    Q_PROPERTY(bool multiLine READ MultiLine WRITE setMultiLine)
    Q_PROPERTY(bool hotTrack READ HotTrack WRITE setHotTrack)

public:
    explicit TTabControl(QWidget* parent = nullptr);

    // Captions use the '&' convention: "&&" shows one '&', a single '&'
    // marks the following character as mnemonic (underlined, not shown).
    QStringList Tabs() const { return tabs_; }
    // Keeps a valid TabIndex; an empty control that gains tabs selects the
    // first one. Runs no handler.
    void SetTabs(const QStringList& captions);

    int TabIndex() const { return tabIndex_; }
    // From code: runs no handler. -1 selects nothing; other out-of-range
    // values are ignored.
    void SetTabIndex(int index);

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine);
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool hotTrack);

    // Client area inside the frame below the tab rows.
    QRect DisplayRect() const;
    // Where tab `index` is drawn now; empty for an invalid index.
    QRect TabRect(int index) const;
    int IndexOfTabAt(QPoint p) const;
    int RowCount() const;

    // After the user selected a different tab.
    TNotifyEvent OnChange;
    // Before the user's selection takes effect; AllowChange=false keeps the old tab.
    std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;

    // Lower-case setters so uic can set the properties on a promoted widget.
    void setTabs(const QStringList& c) { SetTabs(c); }
    void setTabIndex(int i) { SetTabIndex(i); }
    void setMultiLine(bool b) { SetMultiLine(b); }
    void setHotTrack(bool b) { SetHotTrack(b); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TTabControlTabAccessible;

    // Selects `index` the way a click does: OnChanging (may veto), select,
    // OnChange. Returns whether the selection changed.
    bool selectByUser(int index);

    // Position of one tab in the layout: its logical row (0 = the row of
    // the first tabs) and horizontal extent.
    struct Cell {
        int row = 0;
        int x = 0;
        int width = 0;
    };

    void invalidateLayout();
    void ensureLayout() const;
    void layoutTabs() const;
    int rowHeight() const;
    int rowsBottom() const;
    // Top edge of logical row `row`, with the selected tab's row rotated
    // next to the client area.
    int rowTop(int row) const;
    // What drawing tab `index` may touch; empty for an invalid index.
    QRect tabArea(int index) const;
    // The tab rows with the frame's edge below them: all that a change of the selection redraws.
    QRect rowsArea() const;
    void setHot(int index);
    void selectionChanged();
    void notifyAccessibleSelection();

    QStringList tabs_;
    int tabIndex_ = -1;
    bool multiLine_ = true;
    bool hotTrack_ = false;
    int hotIndex_ = -1;

    mutable bool layoutValid_ = false;
    mutable std::vector<Cell> cells_;
    // Each caption's width as drawn.
    mutable std::vector<int> textWidths_;
    mutable int rowCount_ = 0;
    mutable int rowHeight_ = 0;
    // Single-line mode: horizontal scroll that keeps the selected tab in view.
    mutable int scroll_ = 0;
};
