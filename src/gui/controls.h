#pragma once
// The form library's controls as Qt widgets. Each class keeps the library's
// property names and its event rules:
//  - setting an edit's text, a radio group's item, a check box's state or a
//    slider's position from code runs its handler only when the value changes;
//  - refilling a radio group's items leaves it without a selection;
//  - setting a combo box's item or a tab index from code runs nothing;
//  - every handler runs inside the layer's guard (gui/events.h).
// Lower-case setters exist where Qt Designer files set a property through uic.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <functional>
#include <vector>

#include "gui/events.h"

class QButtonGroup;
class TStatusBar;

// A style that paints a text given in one colour in another where the given one would not
// read on its surface (the themes' style). A box paints its own text, so it asks the style.
class TextColourRule {
public:
    virtual QColor ShownTextColour(const QColor& given, const QColor& surface, QPalette::ColorRole textRole) const = 0;

protected:
    ~TextColourRule() = default;
};

// Properties every control shares, on top of its Qt base class.
template <class Base>
class TControlT : public Base {
public:
    using Base::Base;

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetLeft(int v) { this->move(v, this->y()); }
    void SetTop(int v) { this->move(this->x(), v); }
    void SetWidth(int v) { this->resize(v, this->height()); }
    void SetHeight(int v) { this->resize(this->width(), v); }
    void SetBounds(int l, int t, int w, int h) { this->setGeometry(l, t, w, h); }

    // The control's own flag, whatever its containers do.
    bool Visible() const
    {
        return !(this->testAttribute(Qt::WA_WState_ExplicitShowHide) && this->testAttribute(Qt::WA_WState_Hidden));
    }
    void SetVisible(bool v) { this->setVisible(v); }
    void Show() { this->setVisible(true); }
    void Hide() { this->setVisible(false); }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v) { this->setEnabled(v); }

    // A hint is the tool tip and the status tip, so the status bar shows it under the mouse.
    QString Hint() const { return this->toolTip(); }
    void SetHint(const QString& h)
    {
        this->setToolTip(h);
        this->setStatusTip(h);
    }

    // The colour the text was given. A box paints its own text (the Text role) in the shade
    // the style shows that colour in on the box, so a warning red reads there too.
    QColor FontColor() const { return this->palette().color(QPalette::WindowText); }
    void SetFontColor(const QColor& c)
    {
        fontColor_ = c;
        QPalette p = this->palette();
        for (auto role : {QPalette::WindowText, QPalette::ButtonText}) {
            p.setColor(QPalette::Active, role, c);
            p.setColor(QPalette::Inactive, role, c);
        }
        ShowFontColor(p);
        this->setPalette(p);
    }
    bool FontBold() const { return this->font().bold(); }
    void SetFontBold(bool b)
    {
        QFont f = this->font();
        f.setBold(b);
        this->setFont(f);
    }
    // Background colour of the control.
    void SetColor(const QColor& c)
    {
        QPalette p = this->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Window, c);
        this->setPalette(p);
        this->setAutoFillBackground(true);
    }

protected:
    // The shown shade follows the box's colour, the theme and the style; a palette set on
    // the control otherwise is left as it is.
    void changeEvent(QEvent* e) override
    {
        Base::changeEvent(e);
        if (!fontColor_.isValid() || (e->type() != QEvent::PaletteChange && e->type() != QEvent::StyleChange)) return;
        if (ShownFor() == shownFor_) return;
        QPalette p = this->palette();
        if (ShowFontColor(p)) this->setPalette(p);
    }

private:
    // What the shown shade depends on: the box's colour, the theme's box colour, the style.
    std::array<quintptr, 3> ShownFor() const
    {
        return {this->palette().color(QPalette::Active, QPalette::Base).rgba(),
                QApplication::palette().color(QPalette::Active, QPalette::Base).rgba(),
                reinterpret_cast<quintptr>(this->style())};
    }
    // Sets the shade of the given colour the box's text is shown in; whether it changed.
    bool ShowFontColor(QPalette& p)
    {
        shownFor_ = ShownFor();
        shownFor_[0] = p.color(QPalette::Active, QPalette::Base).rgba();
        const auto* rule = dynamic_cast<const TextColourRule*>(this->style());
        const QColor shown =
            rule ? rule->ShownTextColour(fontColor_, p.color(QPalette::Active, QPalette::Base), QPalette::Text)
                 : fontColor_;
        if (p.color(QPalette::Active, QPalette::Text) == shown && p.color(QPalette::Inactive, QPalette::Text) == shown)
            return false;
        p.setColor(QPalette::Active, QPalette::Text, shown);
        p.setColor(QPalette::Inactive, QPalette::Text, shown);
        return true;
    }

    std::array<quintptr, 3> shownFor_{};
    QColor fontColor_;  // as given; none until one is
};

namespace controls_detail {
// Key-down then key-press, as the library delivers them; true when a handler
// swallowed the key. A changed character is written back into ch.
bool DeliverKey(QObject* sender, const TKeyEvent& onKeyDown, const TKeyPressEvent& onKeyPress, QKeyEvent* e, QChar& ch);
// Focus moving to another control of the same window (not a message box or another window).
bool IsExitReason(Qt::FocusReason r);
// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the page of the tab strip
// around a control; no control keeps them for itself.
bool IsPageSwitchKey(const QKeyEvent* e);
// A read-only box stays out of the tab order but takes focus on a click, so its text can
// be selected and copied; an editable one has the policy given for it. A box that takes
// no focus at all keeps that.
void ApplyReadOnlyFocus(QWidget* box, bool readOnly, Qt::FocusPolicy editable);
}  // namespace controls_detail

// A control that takes keys and focus: the library's key-down, key-press and exit events.
template <class Base>
class TInputControlT : public TControlT<Base> {
public:
    using TControlT<Base>::TControlT;

    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        QChar ch;
        if (controls_detail::DeliverKey(this, OnKeyDown, OnKeyPress, e, ch)) {
            e->accept();
            return;
        }
        if (controls_detail::IsPageSwitchKey(e)) {
            e->ignore();
            return;
        }
        Base::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Base::focusOutEvent(e);
        if (controls_detail::IsExitReason(e->reason())) Fire(OnExit, this);
    }
};

class TEdit : public TControlT<QLineEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    // Keeps the whole text, even past MaxLength (which only limits typing).
    void SetText(const QString& s);
    void setText(const QString& s) { SetText(s); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }
    void setMaxLength(int n) { SetMaxLength(n); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool b) { setReadOnly(b); }
    // A box without a tab stop is left out of the tab order but still takes focus on a
    // click, so a result's text can be selected and copied. A read-only box never has a
    // tab stop; the policy given here is the one it has while editable.
    void setFocusPolicy(Qt::FocusPolicy p)
    {
        editablePolicy_ = p == Qt::NoFocus ? Qt::ClickFocus : p;
        controls_detail::ApplyReadOnlyFocus(this, isReadOnly(), editablePolicy_);
    }

    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int maxLength_ = 0;  // 0: no limit
    Qt::FocusPolicy editablePolicy_ = Qt::StrongFocus;
};

class TLabel : public TControlT<QLabel> {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& s);
    void setText(const QString& s) { SetCaption(s); }
    // Grows or shrinks with its caption, keeping its left edge, as the library's labels do.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool b);
    void setAutoSize(bool b) { SetAutoSize(b); }

    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A caption lying on a picture's white plate is painted in the picture's ink.
    void paintEvent(QPaintEvent* e) override;

private:
    void Fit();
    bool autoSize_ = false;
};

// A caption as assistive tools read it: "&&" shows one "&", a single "&" marks a mnemonic.
QString AccessibleCaption(const QString& caption);

class TGroupBox : public TControlT<QGroupBox> {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    QString Caption() const { return title(); }
    void SetCaption(const QString& s) { setTitle(s); }
    // Qt would name a group inside another group after the outer one; each keeps its own caption.
    void setTitle(const QString& s)
    {
        QGroupBox::setTitle(s);
        setAccessibleName(AccessibleCaption(s));
    }
};

class TPanel : public TControlT<QFrame> {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& s);
    void setCaption(const QString& s) { SetCaption(s); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
};

class TRadioGroup : public TControlT<QGroupBox> {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& s) { setTitle(s); }
    // Qt would name a group inside another group after the outer one; each keeps its own caption.
    void setTitle(const QString& s)
    {
        QGroupBox::setTitle(s);
        setAccessibleName(AccessibleCaption(s));
    }

    int ItemCount() const { return static_cast<int>(buttons_.size()); }
    QString Item(int i) const;
    QStringList Items() const;
    // Refilling: the group is left without a selection.
    void SetItems(const QStringList& items);
    void setItems(const QStringList& items) { SetItems(items); }
    void ClearItems();
    void AddItem(const QString& s);
    // Renames one item and keeps the selection.
    void SetItem(int i, const QString& s);
    void SetItemEnabled(int i, bool enabled);
    QRadioButton* Button(int i) const;

    int ItemIndex() const { return index_; }
    // Out-of-range values are clamped to -1 .. count-1; runs OnClick when a new item becomes selected.
    void SetItemIndex(int i);
    void setItemIndex(int i) { SetItemIndex(i); }

    int Columns() const { return columns_; }
    void SetColumns(int c);
    void setColumns(int c) { SetColumns(c); }

    TNotifyEvent OnClick;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Arrange();
    void Check(int i);
    void UserClicked(int i);
    void MakeItem(const QString& s);
    // Items made from the given one on take their group's place in the window, once.
    void ItemsMade(int first);
    // The group has one Tab stop, so Tab and Shift+Tab land where Space changes nothing:
    // its checked item (its first when none is checked; the item the keyboard is on while
    // it is in the group). The arrow keys move between the items.
    void UpdateTabStop();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    int index_ = -1;
    int columns_ = 1;
};

class TCheckBox : public TInputControlT<QCheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& s) { setText(s); }
    bool Checked() const { return isChecked(); }
    // Runs OnClick when the state changes; so does a user's change of any kind (mouse,
    // keyboard, an assistive tool's toggle).
    void SetChecked(bool b);

    TNotifyEvent OnClick;
};

class TComboBox : public TInputControlT<QComboBox> {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemCount() const { return count(); }
    QString Item(int i) const { return itemText(i); }
    QStringList Items() const;
    // Refilling keeps the selection index only when it still exists, as the library does.
    void SetItems(const QStringList& items);
    void setItems(const QStringList& items) { SetItems(items); }
    void ClearItems();
    void AddItem(const QString& s);

    int ItemIndex() const { return currentIndex(); }
    // Runs nothing.
    void SetItemIndex(int i);
    void setItemIndex(int i) { SetItemIndex(i); }
    // The shown text: the edit text of an editable box, else the selected item's.
    QString Text() const { return currentText(); }
    void SetText(const QString& s);

    TNotifyEvent OnChange;
};

class TButton : public TControlT<QPushButton> {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& s) { setText(s); }
    // Runs OnClick as a user's click does.
    void Click();

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);
    void SetGlyph(const QString& resource);
    void setGlyph(const QString& resource) { SetGlyph(resource); }
};

// Starts rendering a picture at the given pixel size on a worker thread, so it is
// ready when the window that shows it first paints (the splash, while the rest of
// the window is still being built). A picture shown at another size is rendered anew.
void PrerenderPicture(const QString& resource, const QSize& pixels);

// The relative luminance of a colour as accessibility guidelines define it: 0 black, 1 white.
double RelativeLuminance(const QColor& c);

// The ink our pictures are drawn in: lines and words in dark navy, for a light page.
inline const QColor kPictureInk(0x1b, 0x2f, 0x55);

// A picture from the program's resources. Only its name is kept until it is
// first painted: most pictures sit on panels that are never shown, and
// rasterising them while the forms are built slowed every start.
class TImage : public TControlT<QLabel> {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // A picture from the program's resources (":/images/...").
    void SetPicture(const QString& resource);
    void setPicture(const QString& resource) { SetPicture(resource); }
    QString Picture() const { return picture_; }
    void SetStretch(bool b);
    void setStretch(bool b) { SetStretch(b); }
    bool Stretch() const { return stretch_; }
    // Our pictures are drawn in dark ink for a light page, so on a dark surface (a dark
    // theme) a picture sits on a white plate. A transparent picture is painted straight
    // on the surface whatever its colour: one that brings its own opaque tile (an icon, a
    // logo) or lies on another picture.
    void SetTransparent(bool b);
    void setTransparent(bool b) { SetTransparent(b); }
    bool Transparent() const { return transparent_; }
    // Where the white plate lies under the picture now (in the control); empty without one.
    QRect PlateRect() const;
    // Whether the picture has been rendered (it is, on its first paint).
    bool Rendered() const { return !rendered_.isNull(); }

    TNotifyEvent OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Where the picture is painted in the control.
    QRect Target() const;

    QString picture_;
    bool stretch_ = false;
    bool transparent_ = false;
    QPixmap rendered_;
};

// A multi-line text box; the program fills it from code, line by line. Tab and Shift+Tab
// move the focus on, also out of an editable memo, so no memo holds the keyboard.
class TMemo : public TInputControlT<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void setLines(const QStringList& lines) { SetLines(lines); }
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t) { setPlainText(t); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool b) { setReadOnly(b); }
    // A read-only memo has no tab stop; the policy given here is the one it has while editable.
    void setFocusPolicy(Qt::FocusPolicy p)
    {
        editablePolicy_ = p;
        controls_detail::ApplyReadOnlyFocus(this, isReadOnly(), editablePolicy_);
    }

protected:
    void changeEvent(QEvent* e) override;

private:
    Qt::FocusPolicy editablePolicy_ = Qt::StrongFocus;
};

// A plain painted figure: a coloured circle, ellipse or rectangle (an indicator lamp).
class TShape : public TControlT<QWidget> {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Circle, Ellipse };
    explicit TShape(QWidget* parent = nullptr);
    QColor BrushColor() const { return brush_; }
    void SetBrushColor(const QColor& c);
    void setBrushColor(const QColor& c) { SetBrushColor(c); }
    Kind Shape() const { return kind_; }
    void SetShape(Kind k);
    // Qt Designer names the figure: "rectangle", "circle" or "ellipse".
    void setShapeName(const QString& name);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor brush_ = Qt::white;
    Kind kind_ = Kind::Rectangle;
};

class TProgressBar : public TControlT<QProgressBar> {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void SetMin(int v) { setMinimum(v); }
    void SetMax(int v) { setMaximum(v); }
    void SetPosition(int v) { setValue(v); }
};

class TTrackBar : public TControlT<QSlider> {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void SetMin(int v) { setMinimum(v); }
    void SetMax(int v) { setMaximum(v); }
    // Runs OnChange when the position changes.
    void SetPosition(int v) { setValue(v); }

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Two arrow buttons that step a position, usually shown in an associated edit.
// Takes focus only when given it (its arrows leave the focus where it is); leaving it runs OnExit.
class TUpDown : public TInputControlT<QWidget> {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const;
    int Increment() const { return increment_; }
    void SetMin(int v) { min_ = v; }
    void SetMax(int v) { max_ = v; }
    void setMin(int v) { SetMin(v); }
    void setMax(int v) { SetMax(v); }
    // Sets the position and the associated edit's text.
    void SetPosition(int v);
    void setPosition(int v) { SetPosition(v); }
    void SetIncrement(int v) { increment_ = v; }
    void setIncrement(int v) { SetIncrement(v); }
    TEdit* Associate() const { return associate_; }
    void SetAssociate(TEdit* e);

    // One arrow press as a user makes it: OnChanging, then the change, then OnClick.
    void Press(TUDBtnType button);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    TUDChangingEvent OnChanging;
    TUDClickEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    TEdit* associate_ = nullptr;
    int min_ = 0, max_ = 100, position_ = 0, increment_ = 1;
};

class TStatusBar : public TControlT<QFrame> {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    // A panel of the given width (-1: the rest of the bar).
    void AddPanel(int width, Qt::Alignment alignment = Qt::AlignLeft);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QString PanelText(int i) const;
    // The text, and the controls it speaks of: a warning, the results it marks and the controls
    // holding the limit it holds them to; any other text none.
    void SetPanelText(int i, const QString& s, const std::vector<QWidget*>& marks = {},
                      const std::vector<QWidget*>& limits = {});
    // The controls the panel's text marks that still exist.
    std::vector<const QWidget*> PanelMarks(int i) const;
    // The controls holding the limit the panel's text speaks of that still exist.
    std::vector<const QWidget*> PanelLimits(int i) const;
    QLabel* PanelLabel(int i) const { return panels_.at(i).label; }
    // Shows the hint of the control under the mouse in panel 0.
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool b) { autoHint_ = b; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct PanelEntry {
        int width;
        QLabel* label;
        std::vector<QPointer<QWidget>> marks;
        std::vector<QPointer<QWidget>> limits;
    };
    void Arrange();
    std::vector<PanelEntry> panels_;
    bool autoHint_ = true;
};

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool b);

    TNotifyEvent OnTimer;

private:
    QTimer timer_;
    bool enabled_ = true;
};

class TMenuItem : public QAction {
    Q_OBJECT
public:
    explicit TMenuItem(const QString& caption, QObject* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& s);
    bool Visible() const { return isVisible(); }
    void SetVisible(bool b) { setVisible(b); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool b) { setEnabled(b); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool b) { setChecked(b); }
    QString Hint() const { return statusTip(); }
    void SetHint(const QString& h) { setStatusTip(h); }

    // Adds a child item ("-" makes a separator); the item becomes a submenu.
    TMenuItem* Add(const QString& name, const QString& caption, TNotifyEvent handler = {});
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(i); }
    QMenu* SubMenu() const { return menu_; }
    // Runs OnClick as choosing the item does.
    void Click();

    TNotifyEvent OnClick;

private:
    QString caption_;
    QMenu* menu_ = nullptr;
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    explicit TMainMenu(QWidget* parent = nullptr);
    // A top-level item; with no children it is an entry of the bar itself.
    TMenuItem* Add(const QString& name, const QString& caption, TNotifyEvent handler = {});
    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(i); }
    // Any item of the menu tree by its name.
    TMenuItem* Find(const QString& name) const;

private:
    std::vector<TMenuItem*> items_;
};

enum class TBorderStyle { bsSingle, bsDialog, bsNone, bsSizeable };

class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& s) { setWindowTitle(s); }
    // Fixes the client area below the menu bar.
    void SetClientSize(int w, int h);
    int ClientWidth() const;
    int ClientHeight() const;
    // Border and icons: minimise/close as given; fixed size unless sizeable.
    void SetBorder(TBorderStyle style, bool minimize, bool close);
    bool Visible() const { return isVisible(); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool b) { setEnabled(b); }
    // A window already put on screen by ShowEarly runs its show handler now.
    void Show();
    // Puts the window on screen at once without running its show handler, so it is
    // seen while the rest of the program is still being built; the next Show() runs it.
    void ShowEarly();
    void Hide() { hide(); }
    void Close() { close(); }
    // A closed window gives its window-system resources back (the window and the
    // picture of it kept off screen); showing it again makes them anew.
    void ReleaseWindow();
    // Draws a window that is about to be shown once off screen and makes ready the memory
    // it is drawn into on screen, so its first paint there is quick.
    void DrawAhead();
    // Work the window's first paint on screen need not wait for: it runs once the window
    // has painted there (at once when it already has).
    void AfterFirstPaint(std::function<void()> work);
    void SetMainMenu(TMainMenu* menu);
    TMainMenu* MainMenu() const { return menu_; }
    // The status bar that shows the hint of the control under the mouse.
    void SetHintBar(TStatusBar* bar) { hintBar_ = bar; }
    // Centres the window on the screen when it is first shown.
    void SetCentered(bool b) { centered_ = b; }
    // Closing the main window ends the run.
    void SetMainForm(bool b) { mainForm_ = b; }

    // Finishes a window definition after setupUi: hints become status tips.
    void Loaded();

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnClose;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    TMainMenu* menu_ = nullptr;
    TStatusBar* hintBar_ = nullptr;
    QSize client_;
    bool centered_ = true;
    bool placed_ = false;
    bool mainForm_ = false;
    bool shownEarly_ = false;
    bool paintedOnScreen_ = false;
    std::vector<std::function<void()>> afterFirstPaint_;
};

// The font the windows are designed in: Verdana where installed, else the closest sans font.
QFont DesignFont(int pointSize = 8);
// The library's virtual key code for a Qt key event (0 when it has none).
int VirtualKeyOf(const QKeyEvent* e);
