// Edit140 width, Edit153 fuse time, Edit337 multiplier → Edit159 area, Edit160 current
// Fusing Current: the panel, its checks and the results of Onderdonk's equation.
#include "calc/conductor/fusingstate.h"

#include "app/form1.h"
#include "app/globals.h"
#include "calc/conductor/etchfactor.h"
#include "calc/conductor/fusing.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

void TForm1::SetUpFusingPanel()
{
    Ui::FusingPanel::setupUi(GroupBox33);
    MarkResults({Edit159, Edit160});

    // Component, event, handler.
    Button17->OnClick = [this](TObject* s) { Button17Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit140, Edit153, Edit337});
    AddUnitRows({LengthBox(UnitOrder::FusingWidth, Edit140, Edit155, LengthRule::L)});
    SwitchConditions[Calculator::FusingCurrent] = [this] {
        ShowFusingEtchFactor(Form6 ? Form6->RadioGroup2->ItemIndex() : 1);
    };
}

void TForm1::ShowFusingEtchFactor(int item) { ShowEtch(item, Label380, Image74, Image76, Image75); }

void TForm1::SolveFusingCurrent()
{
    const Units units = Units::Current();
    const LengthUnit unit = units.Length();

    // Bare copper on the surface: the plating always counts.
    ComputeCopperStack(true);
    Label355->SetCaption(Twin(QStringLiteral("1084.62\u00b0C"), QStringLiteral("1084,62\u00b0C")));

    ConductorWidth = units.Working(StrToFloat(Edit140->Text()));

    if (ConductorWidth <= TotalCopperThickness) {
        ShowMessage(QStringLiteral("Conductor width can't be less than or equal to conductor thickness"));
        Edit140->SetText(FloatToStr(units.Typed(fusing::WidthResetFactor * TotalCopperThickness)));
        // The nested cycle computes this calculator with the new width; the rest of
        // this run then goes on with what it left (the same results once more).
        Solve(nullptr);
    }

    if (StrToFloat(Edit153->Text()) <= 0) {
        ShowMessage(QStringLiteral("Fuse time can't be less than or equal to 0"));
        Edit153->SetText(QStringLiteral("1"));
    }
    FuseTime = StrToFloat(Edit153->Text());

    if (StrToFloat(Edit337->Text()) < 1) {
        ShowMessage(QStringLiteral("Multiplier can't be less than 1"));
        Edit337->SetText(QStringLiteral("1"));
    }
    FusingMultiplier = StrToFloat(Edit337->Text());

    const int etch = Form6 ? Form6->RadioGroup2->ItemIndex() : 1;
    CrossSection = fusing::CrossSection(etch, ConductorWidth, TotalCopperThickness);
    Edit159->SetText(FormatResult(CrossSectionFormat(unit), CrossSection * ShownAreaPerWorking(unit)));
    double areaSqMils = CrossSection;
    if (IsMetric(unit)) {
        CrossSectionSqMils = CrossSection * fusing::SqMmToSqMilsExact;
        areaSqMils = CrossSectionSqMils;
    }

    ConductorCurrent = fusing::FusingCurrent(areaSqMils, AmbientTemp, FuseTime, FusingMultiplier);
    Edit160->SetText(FormatResult("%.4f Amps", ConductorCurrent));

    Label124->SetCaption(QStringLiteral("Cross section in circular mils:"));
    CrossSectionCircularMils = fusing::CircularMils(areaSqMils);
    Label158->SetCaption(FormatResult("%.2f mils", CrossSectionCircularMils));
}

void TForm1::Button17Click(TObject*) { Shell().Open(FusingReferenceAddress()); }

QString TForm1::FusingReferenceAddress()
{
    return QStringLiteral("https://") + MakerWebAddress + QStringLiteral("/pcb-trellan/onderdonk-multiplier");
}
