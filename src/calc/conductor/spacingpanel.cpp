// Edit79 voltage → Edit51 minimum spacing
// Minimum Conductor Spacing: the table look-up by device type and voltage class,
// the rule above 500 V, and the device pictures.
#include "calc/conductor/spacingstate.h"

#include "app/form1.h"
#include "calc/conductor/spacing.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

namespace {

// The picture of each device type, and whether it carries the "+3050m" mark.
struct DevicePicture {
    int image;  // index into the six pictures Image37 .. Image42
    bool high;
};
constexpr DevicePicture kPictures[spacing::DeviceTypeCount] = {
    {1, false},  // B1: Image38
    {2, false},  // B2: Image39
    {2, true},   // B3: Image39
    {0, false},  // B4: Image37
    {3, false},  // B5: Image40
    {5, false},  // A6: Image42
    {4, false},  // A7: Image41
    {4, true},   // A8: Image41
};

}  // namespace

void TForm1::SetUpSpacingPanel()
{
    Ui::SpacingPanel::setupUi(GroupBox13);
    MarkResults({Edit51});

    // Component, event, handler.
    RadioGroup9->OnClick = [this](TObject* s) { RadioGroup9Click(s); };
    RadioGroup10->OnClick = [this](TObject* s) { RadioGroup10Click(s); };
    Button11->OnClick = [this](TObject* s) { Button11Click(s); };
    // Enter solves and then reaches the box.
    BindEnterKeys(EnterKey::SolveOnly, {Edit79});
}

void TForm1::RadioGroup9Click(TObject*)
{
    const bool open = RadioGroup9->ItemIndex() == spacing::HighVoltageClass;
    Label21->SetEnabled(open);
    Edit79->SetEnabled(open);
    SolveConductorSpacing();
}

void TForm1::RadioGroup10Click(TObject*)
{
    TImage* const pictures[] = {Image37, Image38, Image39, Image40, Image41, Image42};
    const int type = RadioGroup10->ItemIndex();
    if (type >= 0 && type < spacing::DeviceTypeCount) {
        for (int i = 0; i < 6; ++i) pictures[i]->SetVisible(i == kPictures[type].image);
        Label168->SetVisible(kPictures[type].high);
    }
    SolveConductorSpacing();
}

void TForm1::SolveConductorSpacing()
{
    const LengthUnit unit = Units::Current().Length();

    const int voltageClass = RadioGroup9->ItemIndex();
    const int type = RadioGroup10->ItemIndex();
    if (type < 0 || type >= spacing::DeviceTypeCount || voltageClass < 0 || voltageClass > spacing::HighVoltageClass)
        return;

    if (voltageClass < spacing::FixedClassCount) {
        const spacing::Cell& cell = spacing::ConductorSpacingTable(type, voltageClass);
        switch (unit) {
        case LengthUnit::Mils:
            Edit51->SetText(ResultText(QString::fromLatin1(cell.mils) + QStringLiteral(" mils")));
            break;
        case LengthUnit::Millimetres:
            Edit51->SetText(ResultText(QString::fromLatin1(cell.mm) + QStringLiteral(" mm")));
            break;
        case LengthUnit::Micrometres:
            Edit51->SetText(QString::number(spacing::MicrometresOf(cell.mm)) + QStringLiteral(" um"));
            break;
        }
        return;
    }

    // The voltage box is open, and read, only while its class is chosen.
    VoltageBetweenConductors = StrToFloat(Edit79->Text());
    if (VoltageBetweenConductors < spacing::MinimumHighVoltage) {
        ShowMessage(QStringLiteral("Voltage must be equal to or greater than 501V"));
        Edit79->SetText(QStringLiteral("501"));
        // The nested cycle runs this routine with "501" and leaves it in VoltageBetweenConductors.
        Solve(nullptr);
    }
    HighVoltageSpacing = spacing::HighVoltageSpacing(type, VoltageBetweenConductors, IsMetric(unit));
    Edit51->SetText(
        FormatResult(ByUnit(unit, "%.4f mils", "%.4f mm", "%.2f um"), HighVoltageSpacing * ShownPerWorking(unit)));
}

void TForm1::Button11Click(TObject*) { Shell().Open(SpacingReferenceAddress()); }

QString TForm1::SpacingReferenceAddress() { return QStringLiteral("https://www.ipc.org/ipc-standards"); }
