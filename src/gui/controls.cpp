#include "gui/controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBackingStore>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontDatabase>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
#include <mutex>
#include <utility>

#include "gui/taborder.h"

namespace {

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The character a key press types, as the library's key-press event sees it.
QChar CharOf(const QKeyEvent* e)
{
    if (IsEnterKey(e->key())) return QChar(u'\r');
    if (e->key() == Qt::Key_Escape) return QChar(0x1B);
    if (e->key() == Qt::Key_Backspace) return QChar(0x08);
    if (e->key() == Qt::Key_Tab) return QChar(0x09);
    const QString t = e->text();
    if (t.size() == 1 && (t[0].isPrint() || t[0].unicode() < 0x20)) return t[0];
    return QChar();
}

}  // namespace

namespace controls_detail {

bool DeliverKey(QObject* sender, const TKeyEvent& onKeyDown, const TKeyPressEvent& onKeyPress, QKeyEvent* e, QChar& ch)
{
    int key = VirtualKeyOf(e);
    if (onKeyDown && key != 0) {
        Fire(onKeyDown, sender, key, e->modifiers());
        if (key == 0) return true;
    }
    ch = CharOf(e);
    if (onKeyPress && !ch.isNull()) {
        Fire(onKeyPress, sender, ch);
        if (ch.isNull()) return true;
    }
    return false;
}

bool IsExitReason(Qt::FocusReason r) { return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason; }

bool IsPageSwitchKey(const QKeyEvent* e)
{
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: return mods == Qt::ControlModifier;
    default: return false;
    }
}

void ApplyReadOnlyFocus(QWidget* box, bool readOnly, Qt::FocusPolicy editable)
{
    box->QWidget::setFocusPolicy(readOnly && editable != Qt::NoFocus ? Qt::ClickFocus : editable);
}

}  // namespace controls_detail

namespace {

using controls_detail::DeliverKey;
using controls_detail::IsExitReason;

bool IsClickRelease(const QWidget* w, const QMouseEvent* e)
{
    return e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}

}  // namespace

int VirtualKeyOf(const QKeyEvent* e)
{
    const int k = e->key();
    if (IsEnterKey(k)) return VK_RETURN;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 0x70 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Plus: return 0xBB;
    default: return 0;
    }
}

QFont DesignFont(int pointSize)
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* f : {"Verdana", "DejaVu Sans", "Liberation Sans", "Noto Sans"})
            if (installed.contains(QString::fromLatin1(f))) return QString::fromLatin1(f);
        return QString::fromLatin1("Sans Serif");
    }();
    QFont font(family);
    // Windows lays out 8 points as 11 pixels (96 dpi); keep that whatever the screen says.
    font.setPixelSize((pointSize * 96 + 36) / 72);
    return font;
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(QWidget* parent) : TControlT<QLineEdit>(parent)
{
    QLineEdit::setMaxLength(32767);
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange, this); });
}

void TEdit::SetText(const QString& s)
{
    if (s == text()) return;
    QLineEdit::setText(s);
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    QChar ch;
    if (DeliverKey(this, OnKeyDown, OnKeyPress, e, ch)) {
        e->accept();
        return;
    }
    if (maxLength_ > 0 && !isReadOnly()) {
        const int room = maxLength_ - (static_cast<int>(text().size()) - static_cast<int>(selectedText().size()));
        if (e->matches(QKeySequence::Paste)) {
            const QString clip = QApplication::clipboard()->text();
            if (clip.size() > room) {
                insert(clip.left(std::max(0, room)));
                e->accept();
                return;
            }
        } else if (!e->text().isEmpty() && e->text()[0].isPrint() && room <= 0) {
            e->accept();
            return;
        }
    }
    if (!ch.isNull() && ch.isPrint() && ch != CharOf(e)) {
        // A key-press handler replaced the character.
        insert(QString(ch));
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (IsExitReason(e->reason())) Fire(OnEnter, this);
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (IsExitReason(e->reason())) Fire(OnExit, this);
}

void TEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (IsClickRelease(this, e)) Fire(OnClick, this);
}

void TEdit::changeEvent(QEvent* e)
{
    TControlT<QLineEdit>::changeEvent(e);
    // Every way of setting read-only ends here: a window definition, SetReadOnly, the Qt base class.
    if (e->type() == QEvent::ReadOnlyChange) controls_detail::ApplyReadOnlyFocus(this, isReadOnly(), editablePolicy_);
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* parent) : TControlT<QLabel>(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString& s)
{
    QLabel::setText(s);
    Fit();
}

void TLabel::SetAutoSize(bool b)
{
    autoSize_ = b;
    Fit();
}

void TLabel::Fit()
{
    if (!autoSize_ || wordWrap()) return;
    const QPoint topLeft = pos();
    resize(sizeHint().width(), height());
    move(topLeft);
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (IsClickRelease(this, e)) Fire(OnClick, this);
}

namespace {

// The picture whose plate lies under a label's middle: a shown picture beside it in the same
// container, painted before it.
const TImage* PlateUnder(const QLabel* label)
{
    const QWidget* parent = label->parentWidget();
    if (!parent) return nullptr;
    const QPoint middle = label->geometry().center();
    for (const QObject* o : parent->children()) {
        if (o == label) break;
        const auto* image = qobject_cast<const TImage*>(o);
        if (image && image->isVisible() && image->PlateRect().translated(image->pos()).contains(middle)) return image;
    }
    return nullptr;
}

}  // namespace

void TLabel::paintEvent(QPaintEvent* e)
{
    if (!PlateUnder(this)) {
        QLabel::paintEvent(e);
        return;
    }
    // Painted as the base class paints a plain caption, with the plate as the surface and,
    // for a caption in the plain text colour, the picture's ink: the theme's text colour is
    // chosen for the panel, and a light one vanishes on the white plate.
    QPalette onPlate = palette();
    const QColor plain = parentWidget()->palette().color(QPalette::Active, foregroundRole());
    const QColor given = onPlate.color(QPalette::Active, foregroundRole());
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        onPlate.setColor(group, QPalette::Window, Qt::white);
        if ((given == plain || given == QColor(Qt::black)) && group != QPalette::Disabled)
            onPlate.setColor(group, foregroundRole(), kPictureInk);
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int indentation = indent();
    if (indentation < 0 && frameWidth()) indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentation > 0) {
        if (align & Qt::AlignLeft) r.setLeft(r.left() + indentation);
        if (align & Qt::AlignRight) r.setRight(r.right() - indentation);
        if (align & Qt::AlignTop) r.setTop(r.top() + indentation);
        if (align & Qt::AlignBottom) r.setBottom(r.bottom() - indentation);
    }
    const int flags = static_cast<int>(align) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, r, flags, onPlate, isEnabled(), text(), foregroundRole());
}

// ---------------------------------------------------------------- TGroupBox, TPanel

QString AccessibleCaption(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

TGroupBox::TGroupBox(QWidget* parent) : TControlT<QGroupBox>(parent) {}

TPanel::TPanel(QWidget* parent) : TControlT<QFrame>(parent) { setFrameStyle(QFrame::Panel | QFrame::Raised); }

void TPanel::SetCaption(const QString& s)
{
    caption_ = s;
    setAccessibleName(s);
    update();
}

void TPanel::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), Qt::AlignCenter, palette(), isEnabled(), caption_, QPalette::WindowText);
}

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(QWidget* parent) : TControlT<QGroupBox>(parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    // An item checked by the mouse, the keyboard or an assistive tool's toggle; an item that
    // SetItemIndex checks is already the selection, so code changes do not come through twice.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) UserClicked(id);
    });
}

QString TRadioGroup::Item(int i) const { return buttons_.at(static_cast<size_t>(i))->text(); }

QStringList TRadioGroup::Items() const
{
    QStringList out;
    for (auto* b : buttons_) out << b->text();
    return out;
}

QRadioButton* TRadioGroup::Button(int i) const { return buttons_.at(static_cast<size_t>(i)); }

void TRadioGroup::ClearItems()
{
    for (auto* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    index_ = -1;
}

void TRadioGroup::MakeItem(const QString& s)
{
    auto* b = new QRadioButton(s, this);
    b->installEventFilter(this);
    group_->addButton(b, static_cast<int>(buttons_.size()));
    buttons_.push_back(b);
    b->show();
}

void TRadioGroup::ItemsMade(int first)
{
    PlaceInTabOrder(QList<QWidget*>(buttons_.begin() + first, buttons_.end()));
    Arrange();
    UpdateTabStop();
}

void TRadioGroup::AddItem(const QString& s)
{
    MakeItem(s);
    ItemsMade(ItemCount() - 1);
}

void TRadioGroup::SetItems(const QStringList& items)
{
    // The items there are take the new captions: they keep their place in the Tab order, and
    // a switch that refills the Options column makes no new controls.
    Check(-1);
    index_ = -1;
    while (ItemCount() > items.size()) {
        QRadioButton* b = buttons_.back();
        buttons_.pop_back();
        group_->removeButton(b);
        delete b;
    }
    const int kept = ItemCount();
    for (int i = 0; i < kept; ++i) {
        buttons_[static_cast<size_t>(i)]->setText(items[i]);
        buttons_[static_cast<size_t>(i)]->setEnabled(true);
    }
    for (qsizetype i = kept; i < items.size(); ++i) MakeItem(items[i]);
    ItemsMade(kept);
}

void TRadioGroup::SetItem(int i, const QString& s)
{
    if (i >= 0 && i < ItemCount()) buttons_[static_cast<size_t>(i)]->setText(s);
}

void TRadioGroup::SetItemEnabled(int i, bool enabled)
{
    if (i < 0 || i >= ItemCount()) return;
    buttons_[static_cast<size_t>(i)]->setEnabled(enabled);
    UpdateTabStop();
}

void TRadioGroup::Check(int i)
{
    if (i < 0) {
        // Unchecking the last checked button of an exclusive group needs the group opened for a moment.
        group_->setExclusive(false);
        for (auto* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[static_cast<size_t>(i)]->setChecked(true);
    }
}

void TRadioGroup::SetItemIndex(int i)
{
    i = std::clamp(i, -1, ItemCount() - 1);
    if (i == index_) return;
    index_ = i;
    Check(i);
    UpdateTabStop();
    if (i >= 0) Fire(OnClick, this);
}

void TRadioGroup::UserClicked(int i)
{
    if (i == index_) return;
    index_ = i;
    UpdateTabStop();
    Fire(OnClick, this);
}

void TRadioGroup::UpdateTabStop()
{
    // While the keyboard is on an item, that item is the stop, so Tab and Shift+Tab leave the
    // group from it. A disabled item takes no focus; the stop must be one that does.
    const auto usable = [this](const QRadioButton* b) { return b->isEnabledTo(this) && !b->isHidden(); };
    QRadioButton* stop = nullptr;
    for (auto* b : buttons_)
        if (!stop && b->hasFocus()) stop = b;
    if (!stop && index_ >= 0 && usable(buttons_[static_cast<size_t>(index_)]))
        stop = buttons_[static_cast<size_t>(index_)];
    for (auto* b : buttons_)
        if (!stop && usable(b)) stop = b;
    // Every item keeps its place in the chain and takes focus on a click.
    for (auto* b : buttons_) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::SetColumns(int c)
{
    columns_ = std::max(1, c);
    Arrange();
}

void TRadioGroup::Arrange()
{
    if (buttons_.empty()) return;
    const int perColumn = (ItemCount() + columns_ - 1) / columns_;
    const int top = fontMetrics().height() + 2;
    const int columnWidth = (width() - 10) / columns_;
    const int rowHeight = std::max(1, (height() - top - 5) / perColumn);
    const int buttonHeight = std::min(rowHeight, fontMetrics().height() + 6);
    for (int i = 0; i < ItemCount(); ++i) {
        const int col = i / perColumn, row = i % perColumn;
        buttons_[static_cast<size_t>(i)]->setGeometry(8 + col * columnWidth,
                                                      top + row * rowHeight + (rowHeight - buttonHeight) / 2,
                                                      columnWidth - 4, buttonHeight);
    }
}

void TRadioGroup::resizeEvent(QResizeEvent* e)
{
    QGroupBox::resizeEvent(e);
    Arrange();
}

void TRadioGroup::changeEvent(QEvent* e)
{
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) Arrange();
}

bool TRadioGroup::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        QChar ch;
        if (DeliverKey(this, OnKeyDown, OnKeyPress, ke, ch)) return true;
    } else if (e->type() == QEvent::FocusOut) {
        auto* fe = static_cast<QFocusEvent*>(e);
        // Moving between the group's own items is not leaving the group.
        QWidget* next = QApplication::focusWidget();
        const bool inside = next && (next == this || isAncestorOf(next));
        // Qt makes the item the keyboard is on the group's only Tab stop; on the way out the
        // stop goes back to the checked item.
        if (!inside) UpdateTabStop();
        if (IsExitReason(fe->reason()) && !inside) Fire(OnExit, this);
    }
    return QGroupBox::eventFilter(watched, e);
}

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(QWidget* parent) : TInputControlT<QCheckBox>(parent)
{
    // Every change of state, whoever makes it, and only a change.
    connect(this, &QAbstractButton::toggled, this, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetChecked(bool b)
{
    if (b == isChecked()) return;
    setChecked(b);
}

// ---------------------------------------------------------------- TComboBox

namespace {

// A drop-down list as assistive tools see it: known by its designer name like
// the other boxes without a caption, the shown text as its value and as its
// (read-only) text, the list of items as its child.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(TComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    TComboBox* box() const { return static_cast<TComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && box()->view() && child->object() == box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = box()->view() && box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The shown text, read-only.
    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = box()->currentText();
        startOffset = std::clamp(startOffset, 0, int(shown.size()));
        endOffset = std::clamp(endOffset, startOffset, int(shown.size()));
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->currentText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name != showMenuAction() && name != pressAction()) return QAccessibleWidget::doAction(name);
        if (box()->view() && box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
};

QAccessibleInterface* ComboBoxAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TComboBox"))
        if (auto* box = qobject_cast<TComboBox*>(object)) return new ComboBoxAccessible(box);
    return nullptr;
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : TInputControlT<QComboBox>(parent)
{
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(ComboBoxAccessibleFactory); });

    // A user's choice only; code that sets the index runs nothing.
    connect(this, &QComboBox::activated, this, [this] { Fire(OnChange, this); });
    // An assistive tool picks an item by selecting it in the list while the list is
    // closed; that is the user's choice as a click in the open list would be.
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (view()->isVisible() || selected.indexes().isEmpty()) return;
                const int row = selected.indexes().first().row();
                if (row == currentIndex() || !isEnabled()) return;
                setCurrentIndex(row);
                emit activated(row);
            });
}

QStringList TComboBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

void TComboBox::ClearItems()
{
    QSignalBlocker block(this);
    clear();
}

void TComboBox::AddItem(const QString& s)
{
    QSignalBlocker block(this);
    const int before = currentIndex();
    addItem(s);
    // Qt selects the first item added to an empty list; the library does not.
    if (before < 0 && !isEditable()) setCurrentIndex(-1);
}

void TComboBox::SetItems(const QStringList& items)
{
    QSignalBlocker block(this);
    const int before = currentIndex();
    const QString editText = isEditable() ? currentText() : QString();
    clear();
    addItems(items);
    setCurrentIndex(before < count() ? before : -1);
    if (isEditable() && before < 0) setEditText(editText);
}

void TComboBox::SetItemIndex(int i)
{
    QSignalBlocker block(this);
    setCurrentIndex(i >= 0 && i < count() ? i : -1);
}

void TComboBox::SetText(const QString& s)
{
    QSignalBlocker block(this);
    if (isEditable()) {
        setEditText(s);
    } else {
        setCurrentIndex(findText(s, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
}

// ---------------------------------------------------------------- TButton, TBitBtn, TImage

TButton::TButton(QWidget* parent) : TControlT<QPushButton>(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TButton::Click() { Fire(OnClick, this); }

// Return and Enter press a focused button as Space does, in any window: once for each
// key press (a held key does not repeat it), and the key goes no further, so a window's
// default button is not pressed as well.
void TButton::keyPressEvent(QKeyEvent* e)
{
    if (IsEnterKey(e->key()) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        if (!e->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) {}

void TBitBtn::SetGlyph(const QString& resource) { setIcon(QIcon(resource)); }

TImage::TImage(QWidget* parent) : TControlT<QLabel>(parent) { setAlignment(Qt::AlignCenter); }

void TImage::SetPicture(const QString& resource)
{
    if (picture_ == resource) return;
    picture_ = resource;
    rendered_ = QPixmap();
    update();
}

void TImage::SetStretch(bool b)
{
    if (stretch_ == b) return;
    stretch_ = b;
    rendered_ = QPixmap();
    update();
}

void TImage::SetTransparent(bool b)
{
    if (transparent_ == b) return;
    transparent_ = b;
    update();
}

QRect TImage::Target() const
{
    if (stretch_ || rendered_.isNull()) return rect();
    const QSize s = rendered_.deviceIndependentSize().toSize();
    return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

void TImage::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (stretch_) rendered_ = QPixmap();  // rendered again at the new size when next painted
}

double RelativeLuminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

namespace {

// The pictures' words are in kPictureInk: below this luminance a surface gives them less
// than 4.5:1, and the picture gets its light page back as a plate.
constexpr double kPlateBelowLuminance = 0.31;

QImage RenderPicture(const QString& resource, const QSize& pixels)
{
    QImageReader reader(resource);
    if (pixels.isValid()) reader.setScaledSize(pixels);
    return reader.read();
}

struct Prerendered {
    QString resource;
    QSize pixels;
    std::future<QImage> image;
};

std::mutex& PrerenderedLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<Prerendered>& PrerenderedPictures()
{
    static std::vector<Prerendered> pictures;
    return pictures;
}

// The picture rendered ahead for this name and size, waiting for it if need be; null when
// none. One rendered ahead at another size is dropped: the window showed it otherwise.
QImage TakePrerendered(const QString& resource, const QSize& pixels)
{
    std::vector<Prerendered> taken;
    {
        std::lock_guard<std::mutex> hold(PrerenderedLock());
        auto& pictures = PrerenderedPictures();
        const auto first = std::stable_partition(pictures.begin(), pictures.end(),
                                                 [&](const Prerendered& p) { return p.resource != resource; });
        std::move(first, pictures.end(), std::back_inserter(taken));
        pictures.erase(first, pictures.end());
    }
    QImage image;
    for (Prerendered& p : taken) {
        QImage rendered = p.image.get();
        if (p.pixels == pixels) image = std::move(rendered);
    }
    return image;
}

}  // namespace

void PrerenderPicture(const QString& resource, const QSize& pixels)
{
    std::lock_guard<std::mutex> hold(PrerenderedLock());
    PrerenderedPictures().push_back(
        {resource, pixels, std::async(std::launch::async, RenderPicture, resource, pixels)});
}

void TImage::paintEvent(QPaintEvent* e)
{
    if (picture_.isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull()) {
        // A stretched picture is rendered at the size it is shown, so a drawing stays sharp.
        const QSize pixels = stretch_ && !size().isEmpty() ? size() * ratio : QSize();
        QImage image = TakePrerendered(picture_, pixels);
        if (image.isNull()) image = RenderPicture(picture_, pixels);
        if (image.isNull()) return;
        rendered_ = QPixmap::fromImage(std::move(image));
        rendered_.setDevicePixelRatio(stretch_ ? ratio : 1.0);
    }
    const QRect target = Target();
    QPainter p(this);
    p.fillRect(PlateRect(), Qt::white);
    if (stretch_) p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, rendered_);
}

QRect TImage::PlateRect() const
{
    if (picture_.isEmpty() || transparent_ ||
        RelativeLuminance(palette().color(QPalette::Window)) >= kPlateBelowLuminance)
        return QRect();
    return Target();
}

void TImage::hideEvent(QHideEvent* e)
{
    QLabel::hideEvent(e);
    // A picture on a window that closes is rendered again if the window comes back;
    // one on a panel that a switch hides keeps its pixmap.
    if (!e->spontaneous() && !window()->isVisible()) rendered_ = QPixmap();
}

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (IsClickRelease(this, e)) Fire(OnClick, this);
}

// ---------------------------------------------------------------- TMemo, TShape

TMemo::TMemo(QWidget* parent) : TInputControlT<QPlainTextEdit>(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
}

void TMemo::changeEvent(QEvent* e)
{
    TInputControlT<QPlainTextEdit>::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange) controls_detail::ApplyReadOnlyFocus(this, isReadOnly(), editablePolicy_);
}

QStringList TMemo::Lines() const
{
    const QString t = toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

TShape::TShape(QWidget* parent) : TControlT<QWidget>(parent) {}

void TShape::SetBrushColor(const QColor& c)
{
    if (brush_ == c) return;
    brush_ = c;
    update();
}

void TShape::SetShape(Kind k)
{
    kind_ = k;
    update();
}

void TShape::setShapeName(const QString& name)
{
    SetShape(name == QLatin1String("circle")    ? Kind::Circle
             : name == QLatin1String("ellipse") ? Kind::Ellipse
                                                : Kind::Rectangle);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(brush_);
    QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Kind::Circle) {
        const double d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    if (kind_ == Kind::Rectangle)
        p.drawRect(r);
    else
        p.drawEllipse(r);
}

// ---------------------------------------------------------------- TProgressBar, TTrackBar

TProgressBar::TProgressBar(QWidget* parent) : TControlT<QProgressBar>(parent) { setTextVisible(false); }

TTrackBar::TTrackBar(QWidget* parent) : TControlT<QSlider>(parent)
{
    setOrientation(Qt::Horizontal);
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QSlider::valueChanged, this, [this] { Fire(OnChange, this); });
}

void TTrackBar::keyPressEvent(QKeyEvent* e)
{
    if (controls_detail::IsPageSwitchKey(e)) {
        e->ignore();
        return;
    }
    QSlider::keyPressEvent(e);
}

// ---------------------------------------------------------------- TUpDown

TUpDown::TUpDown(QWidget* parent)
    : TInputControlT<QWidget>(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(QStringLiteral("Up"));
    down_->setAccessibleName(QStringLiteral("Down"));
    for (auto* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { Press(TUDBtnType::btNext); });
    connect(down_, &QToolButton::clicked, this, [this] { Press(TUDBtnType::btPrev); });
}

int TUpDown::Position() const
{
    // Like the library's control, an associated edit's number is the position.
    if (associate_) {
        bool ok = false;
        const int v = associate_->Text().trimmed().toInt(&ok);
        if (ok) return std::clamp(v, min_, max_);
    }
    return position_;
}

void TUpDown::SetPosition(int v)
{
    position_ = std::clamp(v, min_, max_);
    if (associate_) associate_->SetText(QString::number(position_));
}

void TUpDown::SetAssociate(TEdit* e)
{
    associate_ = e;
    if (e) {
        // Sits against the right edge of its edit, as the library places it.
        move(e->x() + e->width(), e->y());
        resize(width() > 0 ? width() : 16, e->height());
        SetPosition(position_);
    }
}

void TUpDown::Press(TUDBtnType button)
{
    bool allow = true;
    Fire(OnChanging, this, allow);
    if (!allow) return;
    const int step = button == TUDBtnType::btNext ? increment_ : -increment_;
    SetPosition(Position() + step);
    Fire(OnClick, this, button);
}

void TUpDown::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ---------------------------------------------------------------- TStatusBar

TStatusBar::TStatusBar(QWidget* parent) : TControlT<QFrame>(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setAccessibleName(QStringLiteral("Status bar"));
}

void TStatusBar::AddPanel(int width, Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setContentsMargins(3, 0, 3, 0);
    label->show();
    panels_.push_back({width, label, {}, {}});
    Arrange();
}

QString TStatusBar::PanelText(int i) const { return panels_.at(static_cast<size_t>(i)).label->text(); }

void TStatusBar::SetPanelText(int i, const QString& s, const std::vector<QWidget*>& marks,
                              const std::vector<QWidget*>& limits)
{
    if (i < 0 || i >= PanelCount()) return;
    PanelEntry& panel = panels_[static_cast<size_t>(i)];
    panel.label->setText(s);
    panel.marks.assign(marks.begin(), marks.end());
    panel.limits.assign(limits.begin(), limits.end());
}

namespace {

std::vector<const QWidget*> StillThere(const std::vector<QPointer<QWidget>>& widgets)
{
    std::vector<const QWidget*> there;
    for (const QPointer<QWidget>& w : widgets)
        if (w) there.push_back(w);
    return there;
}

}  // namespace

std::vector<const QWidget*> TStatusBar::PanelMarks(int i) const
{
    return StillThere(panels_.at(static_cast<size_t>(i)).marks);
}

std::vector<const QWidget*> TStatusBar::PanelLimits(int i) const
{
    return StillThere(panels_.at(static_cast<size_t>(i)).limits);
}

void TStatusBar::Arrange()
{
    int x = 0;
    for (auto& p : panels_) {
        const int w = p.width < 0 ? std::max(0, width() - x) : p.width;
        p.label->setGeometry(x, 0, w, height());
        x += w;
    }
}

void TStatusBar::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    Arrange();
}

// ---------------------------------------------------------------- TTimer

TTimer::TTimer(QObject* parent) : QObject(parent)
{
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(OnTimer, this); });
    timer_.start();
}

void TTimer::SetInterval(int ms)
{
    timer_.setInterval(ms);
    if (enabled_) timer_.start();
}

void TTimer::SetEnabled(bool b)
{
    enabled_ = b;
    if (b) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

// ---------------------------------------------------------------- menus

namespace {

// A caption may mark more than one mnemonic; only the first one works as a key.
// The later markers are dropped so that the item's text, as assistive tools
// read it, is the text shown.
QString MenuText(const QString& caption)
{
    QString out;
    bool marked = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            if (caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1String("&&");
                ++i;
                continue;
            }
            if (marked) continue;
            marked = true;
        }
        out += caption[i];
    }
    return out;
}

}  // namespace

TMenuItem::TMenuItem(const QString& caption, QObject* parent) : QAction(MenuText(caption), parent), caption_(caption)
{
    // A "-" item is a separator line; its text would be drawn as a section caption.
    if (caption == QLatin1String("-")) {
        setSeparator(true);
        setText(QString());
    }
    connect(this, &QAction::triggered, this, [this] { Fire(OnClick, this); });
}

TMenuItem* TMenuItem::Add(const QString& name, const QString& caption, TNotifyEvent handler)
{
    if (!menu_) {
        // Owned by the menu or bar that holds this item.
        menu_ = new QMenu(text(), qobject_cast<QWidget*>(parent()));
        menu_->setObjectName(objectName() + QStringLiteral("Menu"));
        setMenu(menu_);
    }
    auto* item = new TMenuItem(caption, menu_);
    item->setObjectName(name);
    item->OnClick = std::move(handler);
    menu_->addAction(item);
    items_.push_back(item);
    return item;
}

void TMenuItem::SetCaption(const QString& s)
{
    caption_ = s;
    setText(MenuText(s));
}

void TMenuItem::Click() { Fire(OnClick, this); }

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {}

TMenuItem* TMainMenu::Add(const QString& name, const QString& caption, TNotifyEvent handler)
{
    auto* item = new TMenuItem(caption, this);
    item->setObjectName(name);
    item->OnClick = std::move(handler);
    addAction(item);
    items_.push_back(item);
    return item;
}

TMenuItem* TMainMenu::Find(const QString& name) const
{
    std::vector<TMenuItem*> todo(items_.begin(), items_.end());
    while (!todo.empty()) {
        TMenuItem* item = todo.back();
        todo.pop_back();
        if (item->objectName() == name) return item;
        for (int i = 0; i < item->Count(); ++i) todo.push_back(item->Items(i));
    }
    return nullptr;
}

// ---------------------------------------------------------------- TForm

TForm::TForm(QWidget* parent) : QMainWindow(parent) { setFont(DesignFont(8)); }

void TForm::SetClientSize(int w, int h)
{
    client_ = QSize(w, h);
    if (centralWidget()) centralWidget()->setFixedSize(client_);
    const int menuHeight = menu_ ? menu_->sizeHint().height() : 0;
    setFixedSize(w, h + menuHeight);
}

int TForm::ClientWidth() const { return centralWidget() ? centralWidget()->width() : width(); }
int TForm::ClientHeight() const { return centralWidget() ? centralWidget()->height() : height(); }

void TForm::SetBorder(TBorderStyle style, bool minimize, bool closeBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style == TBorderStyle::bsNone) {
        flags = Qt::Window | Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minimize) flags |= Qt::WindowMinimizeButtonHint;
        if (style == TBorderStyle::bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
        if (style == TBorderStyle::bsDialog) flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    setWindowFlags(flags);
}

void TForm::SetMainMenu(TMainMenu* menu)
{
    menu_ = menu;
    setMenuBar(menu);
    if (client_.isValid()) SetClientSize(client_.width(), client_.height());
}

void TForm::Loaded()
{
    // The definition's window size is the client area unless code fixed one.
    if (!client_.isValid()) SetClientSize(width(), height() - (menu_ ? menu_->sizeHint().height() : 0));
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty() && w->statusTip().isEmpty()) w->setStatusTip(w->toolTip());
        // Controls without a text of their own are known to assistive tools by their designer name.
        const bool textless = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                              qobject_cast<QAbstractSlider*>(w) || qobject_cast<QProgressBar*>(w) ||
                              dynamic_cast<TUpDown*>(w) || dynamic_cast<TImage*>(w);
        if (textless && w->accessibleName().isEmpty() && !w->objectName().isEmpty())
            w->setAccessibleName(w->objectName());
    }
    if (centralWidget() && client_.isValid()) centralWidget()->setFixedSize(client_);
    // Panels filled in after the window's own definition take their places in it.
    FollowDefinitionTabOrder(this);
}

bool TForm::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        if (hintBar_ && hintBar_->AutoHint() && hintBar_->PanelCount() > 0) {
            hintBar_->SetPanelText(0, static_cast<QStatusTipEvent*>(e)->tip());
        }
        return true;
    }
    return QMainWindow::event(e);
}

void TForm::Show()
{
    if (std::exchange(shownEarly_, false) && isVisible()) {
        Fire(OnShow, this);
        return;
    }
    show();
}

void TForm::DrawAhead()
{
    grab();
    // A new window's image is fresh memory, and taking fresh pages from the system costs
    // far more than drawing into them: fill it once here, where nobody waits.
    QBackingStore* store = windowHandle() ? backingStore() : nullptr;
    if (!store) return;
    const QRect all(QPoint(), size());
    store->resize(all.size());
    store->beginPaint(all);
    QPainter p(store->paintDevice());
    p.fillRect(all, palette().window());
    p.end();
    store->endPaint();
}

void TForm::AfterFirstPaint(std::function<void()> work)
{
    if (paintedOnScreen_)
        work();
    else
        afterFirstPaint_.push_back(std::move(work));
}

void TForm::paintEvent(QPaintEvent* e)
{
    QMainWindow::paintEvent(e);
    // A paint off screen (DrawAhead) does not count; the work runs when this paint is done.
    if (paintedOnScreen_ || !windowHandle() || !windowHandle()->isExposed()) return;
    paintedOnScreen_ = true;
    if (afterFirstPaint_.empty()) return;
    QMetaObject::invokeMethod(
        this,
        [work = std::exchange(afterFirstPaint_, {})] {
            for (const auto& w : work) w();
        },
        Qt::QueuedConnection);
}

void TForm::ReleaseWindow()
{
    if (!isVisible()) destroy();
}

void TForm::ShowEarly()
{
    shownEarly_ = true;
    show();
    // The window system exposes a new window a moment after it is mapped, and the
    // window paints while that is handled; wait for it, but not for long.
    QWindow* window = windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (window && !window->isExposed() && waited.elapsed() < 500) {
        QCoreApplication::processEvents();
        if (!window->isExposed()) QThread::usleep(200);
    }
    QCoreApplication::processEvents();
}

void TForm::showEvent(QShowEvent* e)
{
    if (centered_ && !placed_) {
        placed_ = true;
        if (QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QMainWindow::showEvent(e);
    if (!e->spontaneous() && !shownEarly_) Fire(OnShow, this);
}

void TForm::hideEvent(QHideEvent* e)
{
    QMainWindow::hideEvent(e);
    if (!e->spontaneous()) Fire(OnHide, this);
}

void TForm::closeEvent(QCloseEvent* e)
{
    bool canClose = true;
    Fire(OnCloseQuery, this, canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    Fire(OnClose, this);
    e->accept();
    if (mainForm_) QCoreApplication::quit();
}
