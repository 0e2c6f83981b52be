// Enter in an input box solves and is then discarded, so it neither beeps nor inserts;
// the few boxes that only solve let it through.
#include <QCheckBox>

#include "app/form1.h"
#include "gui/shell.h"

void TForm1::SolveOnEnter(TObject* Sender, int& Key, Qt::KeyboardModifiers)
{
    if (Key == VK_RETURN) Solve(Sender);
}

void TForm1::SwallowEnterKey(TObject*, QChar& Key)
{
    if (Key == QChar(u'\r')) Key = QChar();
}

void TForm1::BindEnterKeys(EnterKey kind, std::initializer_list<QWidget*> controls)
{
    const bool solves = kind != EnterKey::SwallowOnly;
    const bool swallows = kind != EnterKey::SolveOnly;
    TKeyEvent down;
    TKeyPressEvent press;
    if (solves) down = [this](TObject* s, int& k, Qt::KeyboardModifiers m) { SolveOnEnter(s, k, m); };
    if (swallows) press = [this](TObject* s, QChar& k) { SwallowEnterKey(s, k); };
    // Unswallowed, the Enter reaches the box after the cycle, and a single-line box answers it with a beep.
    if (kind == EnterKey::SolveOnly)
        press = [](TObject* s, QChar& k) {
            if (k == QChar(u'\r') && dynamic_cast<TEdit*>(s)) Shell().Beep();
        };
    for (QWidget* w : controls) {
        if (auto* e = dynamic_cast<TEdit*>(w)) {
            e->OnKeyDown = down;
            e->OnKeyPress = press;
        } else if (auto* c = dynamic_cast<TComboBox*>(w)) {
            c->OnKeyDown = down;
            c->OnKeyPress = press;
        } else if (auto* b = dynamic_cast<TCheckBox*>(w)) {
            b->OnKeyDown = down;
            b->OnKeyPress = press;
        } else if (auto* g = dynamic_cast<TRadioGroup*>(w)) {
            g->OnKeyDown = down;
            g->OnKeyPress = press;
        }
    }
}
