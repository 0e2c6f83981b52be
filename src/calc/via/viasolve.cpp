// "Via Properties" calculation: the input checks, then the single via's current,
// thermal and electrical results, or the via pair's stub results.
#include "app/form1.h"
#include "app/globals.h"
#include "calc/conductor/currentmodel.h"
#include "calc/via/viachecks.h"
#include "calc/via/viamodel.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

namespace {

// Upper bound only: 999 itself passes, since the test below is a strict greater-than. The message
// and the replacement text spell the number out again, so all three must change together.
constexpr int kMaxViaCount = 999;

}  // namespace

// Works from the text in the boxes and runs in two passes. The first checks each box and writes
// corrections back as text; the second reads the corrected text and computes. Both modes then
// share result boxes: Edit8, Edit10, Edit13, Edit49 and Edit50 show different quantities for the
// stub pair and for the single via.
void TForm1::SolveViaProperties()
{
    using namespace viachecks;
    const ::Units mode = ::Units::Current();
    const bool metric = mode.metric;
    const bool microns = mode.Micrometres();
    const LengthUnit unit = mode.Length();
    // Divides a box's number into the working unit, mils or mm. With micrometres shown, 250 in a
    // box becomes 0.25 mm.
    const double boxScale = ShownPerWorking(unit);
    const bool comma = DecimalCommaOn();
    const bool stub = RadioGroup5->ItemIndex() == 1;
    const int layerSet = RadioGroup3->ItemIndex();

    // Indexed by the numeric value of Box, so the order here must follow that enumeration;
    // otherwise a row would check and correct the wrong box.
    TEdit* const boxes[] = {Edit3, Edit4, Edit5, Edit6, Edit9, Edit7, Edit335};
    auto box = [&](Box b) { return boxes[static_cast<int>(b)]; };
    auto read = [&](Box b) {
        const double x = StrToFloat(box(b)->Text());
        // Er is a plain ratio without a unit, so it is not scaled.
        return b == Er ? x : x / boxScale;
    };
    // A refused value: its message, and the number written back in the box's own unit
    // and the user's own separator, so that it reads back.
    auto refuse = [&](const Row& row, const Values& v) {
        ShowMessage(QString::fromLatin1(row.MessageFor(unit, comma)));
        // Only the box changes; the values passed in keep the refused number. A caller that needs
        // the correction must read the box again.
        box(row.box)->SetText(FloatToStr(row.ResetValue(v, unit)));
    };

    // Check pass: each box is read once, before its first row; later rows compare the values as read.
    Values read0;
    bool wasRead[Spacing + 1] = {};
    for (const Row& row : CheckRows()) {
        if (!row.Applies(stub, layerSet)) continue;
        if (row.test == Test::Empty) {
            // The written value gives later rows of the same box a number to read.
            if (box(row.box)->Text().isEmpty()) refuse(row, read0);
            continue;
        }
        if (!wasRead[row.box]) {
            read0.At(row.box) = read(row.box);
            wasRead[row.box] = true;
        }
        // Because read0 keeps the refused number, two rows can both refuse one box; the last value
        // written stands.
        if (row.Fails(read0, unit)) refuse(row, read0);
    }

    CheckTempRise();
    CheckAmbientTemp();
    UpdateConductorTemperature();
    const auto constants = currentmodel::ViaConstants();
    CurrentFormulaConstants[0] = constants.k;
    CurrentFormulaConstants[1] = constants.riseExponent;
    CurrentFormulaConstants[2] = constants.areaExponent;

    // Every box again, corrected; the stub mode reads the hidden ones too.
    const double plating = read(Plating);
    const double pad = read(Pad);
    const double opening = read(Opening);
    const double length = read(Length);
    const double er = read(Er);
    const double hole = read(Hole);
    ThicknessModifier = currentmodel::ThicknessModifier(length, metric);

    if (stub) {
        Values v;
        v.hole = hole;
        const double anisotropy = StrToFloat(Edit206->Text());
        // Unlike the check pass, each correction is read back at once, so the following rows
        // compare against the corrected number.
        for (const Row& row : StubRows()) {
            v.At(row.box) = read(row.box);
            if (row.Fails(v, unit)) {
                refuse(row, v);
                v.At(row.box) = read(row.box);
            }
        }
        viamodel::StubInputs in;
        in.hole = hole;
        in.spacing = v.spacing;
        // In stub mode the Opening and Length boxes supply the height and width of the opening.
        in.openingH = v.opening;
        in.openingW = v.length;
        in.er = er;
        in.anisotropy = anisotropy;
        in.baudRate = StrToFloat(Edit209->Text());
        const viamodel::StubResults r = viamodel::Stub(in);
        Edit50->SetText(FormatResult("%.3f Ohms", r.oddModeImpedance));
        Edit8->SetText(FormatResult("%.3f Ohms", r.pairImpedance));
        Edit10->SetText(FormatResult("%.3f", r.effectiveEr));
        Edit49->SetText(
            FormatResult(ByUnit(unit, "%.2f mils", "%.4f mm", "%.2f um"), FromInches(r.maxStubInches, unit)));
        const double connected = StrToFloat(Edit386->Text());
        Edit13->SetText(FormatResult("%.4f dB", viamodel::InsertionLoss(connected, r.pairImpedance)));
        // CrossSection, ConductorCurrent and ViaCapacitance are not assigned on this path, but the
        // formula constants and ThicknessModifier above already are.
        return;
    }

    // Barrel cross-section and the current model's area factor.
    const double area = viamodel::BarrelCrossSection(hole, plating);
    CrossSection = area;
    if (!metric) {
        Edit8->SetText(FormatResult("%.2f Sq.mils", area));
        ComputeAreaFactor();
    } else {
        // The area is in square mm, and 1 sq. mm is 1,000,000 sq. um: 0.03 shows as 30000.00.
        Edit8->SetText(microns ? FormatResult("%.2f Sq.um", area * 1000000) : FormatResult("%.4f Sq.mm", area));
        CrossSectionSqMils = area * currentmodel::SqMmToSqMilsRounded;
        ComputeAreaFactorMetric();
    }
    viamodel::CurrentInputs in;
    in.crossSection = area;
    in.length = length;
    in.metric = metric;
    in.tempRise = TempRise;
    in.conductorTemp = ConductorTemperature;
    in.ipcVersion = Form6->RadioGroup1->ItemIndex();
    in.heightDisabled = Form6->CheckBox2->Checked();
    in.substrateModifier = SubstrateModifier;
    const viamodel::CurrentResults r = viamodel::SingleVia(in);
    ConductorCurrent = r.current;
    Edit10->SetText(FormatResult("%.4f Amps", r.current));

    // Aspect ratio against the fabrication limit of the layer set.
    const TEdit* limitBox = layerSet == viamodel::Microvia ? Form6->Edit2 : Form6->Edit1;
    const double limit = StrToFloat(limitBox->Text());
    // Both texts go in unscaled because a common unit cancels in a ratio: 1600 to 200 and 1.6 to
    // 0.2 both give 8. A ratio equal to the limit is accepted.
    const double ratio = viamodel::AspectRatio(StrToFloat(Edit6->Text()), StrToFloat(Edit3->Text()));
    Label350->SetCaption(FormatResult("%.2f:1", ratio));
    const bool tooDeep = ratio > limit;
    Label350->SetFontColor(tooDeep ? kRed : kBlack);
    Label402->SetVisible(tooDeep);

    // Electrical model, lengths in inches.
    const double inches = metric ? kMmPerInch : kMilsPerInch;
    viamodel::ElectricalInputs e;
    // Anything other than 0 or 2 counts as multilayer, including -1 when no item is selected.
    e.layerSet = layerSet == 0 ? viamodel::TwoLayer : layerSet == 2 ? viamodel::Microvia : viamodel::MultiLayer;
    e.padIn = pad / inches;
    e.openingIn = opening / inches;
    e.lengthIn = length / inches;
    e.er = er;
    e.holeIn = hole / inches;
    // The previous run's capacitance is an input, so it must be handed over before the new result
    // replaces it below.
    e.previousCapacitance = ViaCapacitance;
    const viamodel::ElectricalResults x = viamodel::Electrical(e);
    ViaCapacitance = x.capacitance;
    Edit11->SetText(FormatResult("%.4f pF", x.capacitance));
    Edit12->SetText(FormatResult("%.4f nH", x.inductance));
    Edit13->SetText(FormatResult("%.4f ps", x.stepResponse));
    Edit14->SetText(FormatResult("%.3f MHz", x.resonance));
    Edit42->SetText(FormatResult("%.3f Ohms", x.impedance));

    Edit49->SetText(FormatResult("%.5f Ohms", r.resistance));
    Edit50->SetText(FormatResult("%.5f Watts", r.power));
    Label56->SetCaption(FormatResult("%.4f dBm", r.powerDbm));
    Label110->SetCaption(FormatResult("%.1f °C/W", r.thermalResistance));

    const double count = StrToFloat(Edit227->Text());
    if (count > kMaxViaCount) {
        ShowMessage(QStringLiteral("Via count cannot be greater than 999"));
        Edit227->SetText(QStringLiteral("999"));
    }
    if (count < 1) {
        ShowMessage(QStringLiteral("Via count cannot be less than 1"));
        Edit227->SetText(QStringLiteral("1"));
    }
    // Read again to pick up a correction: 1200 becomes 999 and 0.5 becomes 1. A fraction within
    // the range, such as 2.5, is used as it is.
    const double viaCount = StrToFloat(Edit227->Text());
    Label285->SetCaption(
        FormatResult("%.1f °C/W per via", viamodel::GroupThermalResistance(r.thermalResistance, viaCount)));
    Label72->SetCaption(FormatResult("%.4f mV", r.voltageDrop));
    Label398->SetCaption(metric ? FormatResult("%.2f A/mm2", r.currentDensity)
                                : FormatResult("%.4f A/mil2", r.currentDensity));
}
