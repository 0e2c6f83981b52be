// Edit25 width, Edit46 height, Edit224 frequency → Edit221 Er effective
// "Er Effective": the microstrip's effective dielectric constant at a frequency,
// by the same model as the "Microstrip" structure of Conductor Impedance.
#include <QColor>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/impedance/microstrip.h"
#include "calc/impedance/referencepages.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"

void TForm1::SetUpErEffectivePanel()
{
    Ui::ErEffectivePanel::setupUi(GroupBox43);
    MarkResults({Edit221});
    // Button5 ("Send to Wavelength Calculator") is bound by the wavelength calculator.
    Button16->OnClick = [this](TObject* s) { Button16Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit25, Edit46, Edit224});
    AddUnitRows({
        LengthBox(UnitOrder::ErWidth, Edit25, Edit222, LengthRule::L),
        LengthBox(UnitOrder::ErHeight, Edit46, Edit223, LengthRule::L),
    });
}

void TForm1::SolveErEffective()
{
    // The conductor lies on an outer layer: the plating counts. The stack shows the thickness.
    ComputeCopperStack(true);
    const Units units = Units::Current();
    // The model works in millimetres.
    const double width = units.Mm(units.Working(StrToFloat(Edit25->Text())));
    const double thickness = units.Mm(TotalCopperThickness);

    double er = StrToFloat(Edit7->Text());
    if (er <= 1) {
        ShowMessage(QStringLiteral("Minimum Er value can't be less than or equal to 1"));
        Edit7->SetText(DecimalText("1.001"));
        // Go on with the value the box now shows, so the result matches it.
        er = 1.001;
    }
    const double height = units.Mm(units.Working(StrToFloat(Edit46->Text())));
    const double fGHz = StrToFloat(Edit224->Text()) / 1000;

    // A width or height of zero or less, or a frequency below zero, has no effective Er.
    if (!(width > 0) || !(height > 0) || !(fGHz >= 0)) {
        Edit221->SetText(QStringLiteral("N/A"));
        return;
    }
    const auto r = ComputeMicrostrip(width, height, thickness, er, fGHz);
    Edit221->SetText(FormatResult("%.4f", r.erEff));
}

void TForm1::Button16Click(TObject*) { Shell().Open(QString::fromLatin1(ErEffectiveInformationPage)); }
