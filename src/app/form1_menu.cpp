// The main menu, built from its rows.
#include "app/calculators.h"
#include "app/form1.h"
#include "app/mainmenu.h"

// Works in one pass, so a parent's row must stand above the rows that name it: Find looks among
// the items added so far, and File1 has to exist before Print1 can go under it.
void TForm1::BuildMainMenu()
{
    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    for (const MainMenuRow& row : kMainMenu) {
        if (*row.parent == '\0') {
            MainMenu1->Add(QString::fromLatin1(row.name), QString::fromUtf8(row.caption));
            continue;
        }
        TMenuItem* parent = MainMenu1->Find(QString::fromLatin1(row.parent));
        // A null name stands for the calculators, added here in table order; under
        // ProgramFunction1 they land above N3 and Unsupported1.
        if (row.name) {
            parent->Add(QString::fromLatin1(row.name), QString::fromUtf8(row.caption));
            continue;
        }
        for (const CalculatorRow& calculator : CalculatorTable())
            parent->Add(QString::fromLatin1(calculator.menuItem), QString::fromUtf8(calculator.menuCaption));
    }
    // The resources menu is never shown; the "|" entry only divides the bar.
    MainMenu1->Find(QStringLiteral("EDAResources1"))->SetVisible(false);
    MainMenu1->Find(QStringLiteral("Divider1"))->SetEnabled(false);
    MainMenu1->Find(QStringLiteral("N6"))->SetEnabled(false);
    SetMainMenu(MainMenu1);
}
