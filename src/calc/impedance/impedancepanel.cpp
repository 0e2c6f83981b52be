// Edit67 width, Edit68 height, Edit226 frequency → Edit70 Zo, Edit77 Tpd, Edit76 Co, Edit73 Lo
// "Conductor Impedance": the common head (copper, Er, W and H with their checks),
// one block per structure, and the panel's share of the shared tables.
#include <QColor>
#include <cmath>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/impedance/asymstripline.h"
#include "calc/impedance/coplanar.h"
#include "calc/impedance/impedancestate.h"
#include "calc/impedance/microstrip.h"
#include "calc/impedance/stripline.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

namespace {

enum Structure { kMicrostrip, kEmbedded, kStripline, kAsymmetric, kDual, kCoplanar };

const QString kWidthMessage = QStringLiteral("Conductor width cannot be less than or equal to zero.");
const QString kHeightMessage = QStringLiteral("Conductor height cannot be less than or equal to zero.");

// The box text of 1 mil in the box's unit.
QString OneMilText(const Units& u)
{
    return ByUnit(u.Length(), QStringLiteral("1"), DecimalText("0.0254"), DecimalText("25.4"));
}

double ReadBox(const TEdit* box, const Units& u) { return u.Working(StrToFloat(box->Text())); }

// The thickness from the copper stack in the working unit (a block may keep T in mils,
// so a run that goes on after a nested solve takes it from the stack again).
double OuterLayerThickness() { return BaseCopperThickness + PlatingThickness; }
double InnerLayerThickness() { return BaseCopperThickness; }

// A value line: red with its warning text outside the range, black with its plain text inside
// (bounds included); a value that is no number leaves the line as it was.
void ShowRange(TLabel* label, double value, double low, double high, const QString& outside, const QString& inside)
{
    if (value < low || value > high) {
        label->SetFontColor(kRed);
        label->SetCaption(outside);
    } else if (value >= low && value <= high) {
        label->SetFontColor(kBlack);
        label->SetCaption(inside);
    }
}

// A length checked against 5 to 15 mils (0.1269 to 0.3811 mm), shown in display units.
void ShowLengthRange(TLabel* label, double display, const Units& u)
{
    const double low = u.metric ? 0.1269 : 5;
    const double high = u.metric ? 0.3811 : 15;
    ShowRange(label, display, low, high, FormatResult("%.1f Warning!", display), ResultNumber(display));
}

void ShowImpedanceRange(TLabel* label, double zo)
{
    const QString text = FormatResult("%.4f", zo);
    ShowRange(label, zo, 40, 90, text + QStringLiteral(" Warning!"), text);
}

// Tpd, Co and Lo from the per-inch delay; with errorTest a value <= 0 reads "Error".
void ShowDerived(TForm1& f, double zo, double tpdPerInch, const Units& u, bool errorTest)
{
    const double tpd = u.PerLength(tpdPerInch);
    const double co = tpd / zo;
    const double lo = zo * zo * co / 1000;
    auto show = [&](TEdit* box, double v, const char* imperial, const char* metric) {
        if (errorTest && v <= 0)
            box->SetText(QStringLiteral("Error"));
        else
            box->SetText(FormatResult(u.metric ? metric : imperial, v));
    };
    show(f.Edit77, tpd, "%.4f ps/in", "%.4f ps/cm");
    show(f.Edit76, co, "%.4f pF/in", "%.4f pF/cm");
    show(f.Edit73, lo, "%.4f nH/in", "%.4f nH/cm");
}

void SolveMicrostrip(TForm1& f, const Units& u)
{
    ConductorWidth = ReadBox(f.Edit67, u);
    ConductorHeight = ReadBox(f.Edit68, u);
    // The model works in millimetres.
    const double fGHz = StrToFloat(f.Edit226->Text()) / 1000;
    const auto r = ComputeMicrostrip(u.Mm(ConductorWidth), u.Mm(ConductorHeight), u.Mm(OuterLayerThickness()),
                                     DielectricConstant, fGHz);
    CharacteristicImpedance = r.zo;
    if (fGHz >= 0) {
        f.Label27->SetCaption(FormatResult("%.4f", r.erEff));
        f.Edit70->SetText(FormatResult("%.4f Ohms", r.zo));
        ShowDerived(f, r.zo, MicrostripDelayPsPerInch(r.erEff), u, false);
    } else {
        // No dispersion below zero frequency: nothing of the frequency's results applies.
        const QString na = QStringLiteral("N/A");
        f.Label27->SetCaption(na);
        for (TEdit* box : {f.Edit70, f.Edit77, f.Edit76, f.Edit73}) box->SetText(na);
    }

    // Hidden for this structure, but kept up to date.
    f.Label85->SetCaption(Twin(QStringLiteral("0.1 < W/H < 3.0"), QStringLiteral("0,1 < W/H < 3,0")));
    f.Label86->SetCaption(QStringLiteral("1 < Er < 15"));
    f.Label107->SetCaption(QStringLiteral("W/H = "));
    WidthHeightRatio = ConductorWidth / ConductorHeight;
    const QString ratio = FormatResult("%.3f", WidthHeightRatio);
    ShowRange(f.Label108, WidthHeightRatio, 0.1, 3.0, ratio + QStringLiteral(" Warning!"), ratio);
    f.Label111->SetCaption(QStringLiteral("Er = "));
    ShowRange(f.Label112, DielectricConstant, 1, 15, FormatResult("%.1f Warning!", DielectricConstant),
              ResultNumber(DielectricConstant));
}

// The restriction texts of the embedded microstrip and the stripline.
void ShowLengthRestrictions(TForm1& f, const Units& u, const char* height)
{
    if (!u.metric) {
        f.Label85->SetCaption(QStringLiteral("5mils < (W) < 15mils"));
        f.Label86->SetCaption(QStringLiteral("5mils < (%1) < 15mils").arg(QLatin1String(height)));
    } else {
        const QString point = QStringLiteral("0.127mm < (%1) < 0.381mm");
        const QString comma = QStringLiteral("0,127mm < (%1) < 0,381mm");
        f.Label85->SetCaption(Twin(point.arg(QLatin1String("W")), comma.arg(QLatin1String("W"))));
        f.Label86->SetCaption(Twin(point.arg(QLatin1String(height)), comma.arg(QLatin1String(height))));
    }
    f.Label246->SetCaption(QStringLiteral("40< Ohms < 90"));
}

void SolveEmbeddedMicrostrip(TForm1& f, const Units& u)
{
    // The formula works in inches.
    auto inches = [&](double working) { return ToInches(working, u.Work()); };
    const double t = inches(InnerLayerThickness());
    ConductorWidth = inches(ReadBox(f.Edit67, u));
    DielectricHeightH1 = inches(ReadBox(f.Edit68, u));
    DielectricHeightH2 = inches(ReadBox(f.Edit74, u));
    if (DielectricHeightH2 <= 0) {
        ShowMessage(kHeightMessage);
        f.Edit74->SetText(OneMilText(u));
        DielectricHeightH2 = 0.001;  // compute with what the box now shows
    }
    if (t + DielectricHeightH2 >= DielectricHeightH1)
        ShowMessage(
            QStringLiteral("Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight"));

    const auto r =
        ComputeEmbeddedMicrostrip(ConductorWidth, DielectricHeightH1, DielectricHeightH2, t, DielectricConstant);
    EffectiveEr = r.erEff;
    CharacteristicImpedance = r.zo;
    f.Edit70->SetText(FormatResult("%.4f Ohms", r.zo));
    ShowDerived(f, r.zo, r.tpdPsPerInch, u, false);

    ShowLengthRestrictions(f, u, "H1");
    f.Label107->SetCaption(QStringLiteral("(W) = "));
    ShowLengthRange(f.Label108, FromInches(ConductorWidth, u.Work()), u);
    f.Label111->SetCaption(QStringLiteral("(H) = "));
    ShowLengthRange(f.Label112, FromInches(DielectricHeightH1, u.Work()), u);
    ShowImpedanceRange(f.Label261, r.zo);
}

void SolveStripline(TForm1& f, const Units& u)
{
    // Both unit systems read the height box again, so a height the head has just reset
    // is computed with the value the box shows.
    ConductorWidth = ReadBox(f.Edit67, u);
    ConductorHeight = ReadBox(f.Edit68, u);
    const double zo = StriplineZo(ConductorWidth, ConductorHeight, InnerLayerThickness(), DielectricConstant);
    CharacteristicImpedance = zo;
    f.Edit70->SetText(FormatResult("%.3f Ohms", zo));
    ShowDerived(f, zo, StriplineDelayPsPerInch(DielectricConstant), u, false);

    ShowLengthRestrictions(f, u, "2H");
    f.Label107->SetCaption(QStringLiteral("(W) = "));
    ShowLengthRange(f.Label108, ConductorWidth, u);
    f.Label111->SetCaption(QStringLiteral("(H) = "));
    ShowLengthRange(f.Label112, ConductorHeight, u);
    ShowImpedanceRange(f.Label261, zo);
}

void SolveAsymmetricStripline(TForm1& f, const Units& u)
{
    // The formulas work in mils.
    const double t = u.Mils(InnerLayerThickness());
    TotalCopperThickness = t;
    ConductorWidth = u.Mils(ReadBox(f.Edit67, u));
    DielectricHeightH1 = u.Mils(ReadBox(f.Edit68, u));
    DielectricHeightH2 = u.Mils(ReadBox(f.Edit74, u));
    if (DielectricHeightH2 <= 0) {
        ShowMessage(kHeightMessage);
        f.Edit74->SetText(OneMilText(u));
        DielectricHeightH2 = 1;  // compute with what the box now shows
    }
    const bool level = DielectricHeightH1 == DielectricHeightH2;
    f.Label188->SetVisible(level);
    f.Label191->SetVisible(level);

    const int choice = f.RadioGroup24->ItemIndex();
    const AsymFormula formula = choice == 1   ? AsymFormula::Ipc2141
                                : choice == 2 ? AsymFormula::Wadell
                                              : AsymFormula::Default;
    const auto r =
        ComputeAsymStripline(formula, ConductorWidth, DielectricHeightH1, DielectricHeightH2, t, DielectricConstant);
    if (formula == AsymFormula::Default) {
        if (r.mode == AsymMode::None) {
            // No Zo for this geometry: say so rather than keep the last structure's results.
            const QString na = QStringLiteral("N/A");
            for (TEdit* box : {f.Edit70, f.Edit77, f.Edit76, f.Edit73}) box->SetText(na);
            f.Label116->SetCaption(na);
            return;
        }
        f.Label116->SetCaption(r.mode == AsymMode::Narrow ? QStringLiteral("Narrow calculation mode")
                                                          : QStringLiteral("Wide calculation mode"));
    }
    CharacteristicImpedance = r.zo;
    f.Edit70->SetText(FormatResult("%.3f Ohms", r.zo));
    ShowDerived(f, r.zo, StriplineDelayPsPerInch(DielectricConstant), u, true);
}

void SolveDualStripline(TForm1& f, const Units& u)
{
    const double t = u.Mils(InnerLayerThickness());
    TotalCopperThickness = t;
    ConductorWidth = u.Mils(ReadBox(f.Edit67, u));
    ConductorSpacing = u.Mils(ReadBox(f.Edit74, u));
    ConductorHeight = u.Mils(ReadBox(f.Edit68, u));
    if (ConductorSpacing <= 0) {
        ShowMessage(QStringLiteral("Conductor spacing cannot be less than or equal to zero."));
        f.Edit74->SetText(OneMilText(u));
        ConductorSpacing = 1;  // compute with what the box now shows
    }
    const double zo = DualStriplineZo(ConductorWidth, ConductorHeight, ConductorSpacing, t, DielectricConstant);
    CharacteristicImpedance = zo;
    f.Edit70->SetText(FormatResult("%.3f Ohms", zo));
    ShowDerived(f, zo, StriplineDelayPsPerInch(DielectricConstant), u, true);
}

void SolveCoplanarWaveguide(TForm1& f, const Units& u)
{
    f.Label107->SetCaption(QStringLiteral("W/H = "));
    ConductorWidth = ReadBox(f.Edit67, u);
    ConductorHeight = ReadBox(f.Edit68, u);
    double gap = ReadBox(f.Edit74, u);
    if (gap <= 0) {
        ShowMessage(QStringLiteral("Conductor gap cannot be less than or equal to zero."));
        f.Edit74->SetText(OneMilText(u));
        gap = u.OneMil();  // compute with what the box now shows
    }
    const auto r = ComputeCoplanarWaveguide(ConductorWidth, ConductorHeight, gap, DielectricConstant);
    EffectiveEr = r.erEff;
    CharacteristicImpedance = r.zo;
    f.Edit70->SetText(FormatResult("%.4f Ohms", r.zo));

    // The thickness text is the copper this structure forces, not the one computed.
    f.Label85->SetCaption(Twin(QStringLiteral("0.1 < W/H < 2.0"), QStringLiteral("0,1 < W/H < 2,0")));
    f.Label86->SetCaption(u.metric ? QStringLiteral("T = 53um")
                                   : Twin(QStringLiteral("T = 2.10mils"), QStringLiteral("T = 2,10mils")));
    WidthHeightRatio = ConductorWidth / ConductorHeight;
    f.Label108->SetCaption(FormatResult("%.3f", WidthHeightRatio));
    if (WidthHeightRatio > 0.1 && WidthHeightRatio < 2.0)
        f.Label108->SetFontColor(kBlack);
    else if (WidthHeightRatio <= 0.1 || WidthHeightRatio >= 2.0)
        f.Label108->SetFontColor(kRed);
}

// Copper, Er, width and height common to all structures, then the selected structure's block.
void SolveImpedanceUnits(TForm1& f, const Units& u)
{
    const int structure = f.RadioGroup3->ItemIndex();
    // Outer-layer structures count the plating. The thickness text waits for the structure
    // block, so a box that holds no number leaves it with the other results.
    f.ComputeCopperStack(structure == kMicrostrip || structure == kCoplanar, false);

    DielectricConstant = StrToFloat(f.Edit7->Text());
    if (DielectricConstant <= 1) {
        ShowMessage(QStringLiteral("Minimum Er value can't be less than or equal to 1"));
        f.Edit7->SetText(DecimalText("1.01"));
        // The nested solve leaves 1.01 in DielectricConstant for this run to go on with.
        f.Solve(nullptr);
    }

    ConductorWidth = ReadBox(f.Edit67, u);
    ConductorHeight = ReadBox(f.Edit68, u);
    if (ConductorWidth <= 0) {
        ShowMessage(kWidthMessage);
        f.Edit67->SetText(OneMilText(u));
        if (!u.metric) f.Solve(nullptr);
    }
    if (ConductorHeight <= 0) {
        ShowMessage(kHeightMessage);
        f.Edit68->SetText(OneMilText(u));
        if (!u.metric) f.Solve(nullptr);
    }
    WidthHeightRatio = ConductorWidth / ConductorHeight;
    f.Label108->SetCaption(FormatResult("%.3f", WidthHeightRatio));

    if (structure >= kMicrostrip && structure <= kCoplanar) {
        // A block may have kept T in mils during a nested solve: show the stack's own.
        TotalCopperThickness = BaseCopperThickness + PlatingThickness;
        f.ShowCopperText();
    }
    switch (structure) {
    case kMicrostrip: SolveMicrostrip(f, u); break;
    case kEmbedded: SolveEmbeddedMicrostrip(f, u); break;
    case kStripline: SolveStripline(f, u); break;
    case kAsymmetric: SolveAsymmetricStripline(f, u); break;
    case kDual: SolveDualStripline(f, u); break;
    case kCoplanar: SolveCoplanarWaveguide(f, u); break;
    default: break;
    }
}

}  // namespace

void TForm1::SetUpImpedancePanel()
{
    Ui::ImpedancePanel::setupUi(GroupBox15);
    MarkResults({Edit70, Edit73, Edit76, Edit77});
    MarkResults({Label107, Label108, Label111, Label112, Label260, Label261});
    for (TLabel* warning : {Label188, Label191}) warning->SetFontColor(kRed);

    BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
    RadioGroup24->OnClick = [this](TObject* s) { RadioGroup24Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit67, Edit68, Edit74, Edit226});
    AddUnitRows({
        LengthBox(UnitOrder::ImpedanceWidth, Edit67, Edit71, LengthRule::L),
        LengthBox(UnitOrder::ImpedanceHeight, Edit68, Edit72, LengthRule::L),
        LengthBox(UnitOrder::ImpedanceHeight2, Edit74, Edit75, LengthRule::L),
    });

    // The structure selector: drawing, captions, hints, rows, and the copper each structure counts.
    SubtypeBlocks[Calculator::ConductorImpedance] = [this](int item) {
        TImage* const drawings[] = {Image8, Image16, Image22, Image9, Image47, Image19};
        for (int i = 0; i < 6; ++i) drawings[i]->SetVisible(i == item);

        const bool twoHeights = item == kEmbedded || item == kAsymmetric;
        Label101->SetCaption(twoHeights ? QStringLiteral("Conductor Height (H1)")
                                        : QStringLiteral("Conductor Height (H)"));
        static const char* const heightHints[] = {
            "Enter the conductor's distance above its reference plane.",
            "Enter the thickness of the substrate.",
            "Enter the conductor's distance above and/or below its reference plane.",
            "Enter the conductor's distance below its reference plane.",
            "Enter the conductor's distance above and/or below its reference plane.",
            "Enter the conductor's distance below its reference plane.",
        };
        Edit68->SetHint(QString::fromLatin1(heightHints[item]));
        for (QWidget* w : std::initializer_list<QWidget*>{Label101, Edit68, Edit72}) w->setVisible(true);

        const bool secondRow = item != kMicrostrip && item != kStripline;
        for (QWidget* w : std::initializer_list<QWidget*>{Label104, Edit74, Edit75}) w->setVisible(secondRow);
        if (secondRow) {
            static const char* const captions[] = {
                "", "Conductor Height (H2)", "", "Conductor Height (H2)", "Conductor Spacing (C)", "Conductor Gap (G)"};
            Label104->SetCaption(QString::fromLatin1(captions[item]));
            Edit74->SetHint(twoHeights ? QStringLiteral("Enter the conductor's distance above its reference plane.")
                                       : QStringLiteral("Enter the conductor to conductor distance."));
            Label104->SetTop(136);
            Edit74->SetTop(160);
            Edit75->SetTop(164);
        }
        Label288->SetVisible(item == kMicrostrip);
        Edit226->SetVisible(item == kMicrostrip);

        const bool derived = item != kCoplanar;
        for (QWidget* w : std::initializer_list<QWidget*>{Label54, Edit73, Label114, Edit76, Label115, Edit77})
            w->setVisible(derived);

        const bool checkLines = item == kEmbedded || item == kStripline;
        for (QWidget* w : std::initializer_list<QWidget*>{Label57, Label85, Label86})
            w->setVisible(checkLines || item == kCoplanar);
        Label246->SetVisible(checkLines);
        Label107->SetVisible(checkLines || item == kCoplanar);
        Label108->SetVisible(checkLines || item == kCoplanar);
        for (QWidget* w : std::initializer_list<QWidget*>{Label111, Label112, Label260, Label261})
            w->setVisible(checkLines);
        const int firstLine = item == kEmbedded ? 196 : item == kStripline ? 146 : 204;
        if (checkLines || item == kCoplanar) {
            Label107->SetTop(firstLine);
            Label108->SetTop(firstLine);
        }
        if (checkLines) {
            Label111->SetTop(firstLine + 28);
            Label112->SetTop(firstLine + 28);
            Label260->SetTop(firstLine + 56);
            Label261->SetTop(firstLine + 56);
        }

        Label116->SetVisible(item == kAsymmetric);
        RadioGroup24->SetVisible(item == kAsymmetric);
        BitBtn3->SetVisible(item == kCoplanar);
        Label188->Hide();
        Label191->Hide();

        if (item == kCoplanar) {
            // The coplanar waveguide computes with fixed copper: select it (each change stores and solves).
            RadioGroup1->SetItemIndex(2);
            RadioGroup4->SetItemIndex(1);
        }
        SetPlatingControlsEnabled(item == kMicrostrip);
        SetBaseControlsEnabled(item != kCoplanar);
        Label23->SetVisible(item == kMicrostrip);
        Label27->SetVisible(item == kMicrostrip);
        if (item == kMicrostrip) Label23->SetCaption(QStringLiteral("Er Effective"));
    };
}

void TForm1::SolveConductorImpedance() { SolveImpedanceUnits(*this, Units::Current()); }

void TForm1::BitBtn3Click(TObject*)
{
    ShowMessage(QStringLiteral("Conductor thickness is disabled for this calculator due to formula restrictions."));
}

void TForm1::RadioGroup24Click(TObject* Sender)
{
    Label116->SetVisible(RadioGroup24->ItemIndex() == 0);
    Solve(Sender);
}
