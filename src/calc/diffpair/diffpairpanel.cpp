// Edit21 width, Edit26 spacing, Edit27 height, Edit32 height 2, Edit394 aggressor volts, Edit398 coupled length, Edit400 rise time, Edit151 target Zdiff → Edit28 Zo, Edit29 Zdiff, Edit388 Zodd, Edit389 Zeven, Edit390-393 Kb, Edit396-397 near-end volts, Edit30/Edit31 tolerance
// "Differential Pairs / XTALK": the common head, one block per topology, the
// coupling results, the target band, and the panel's share of the shared tables.
#include <QColor>
#include <QString>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/diffpair/pairmodel.h"
#include "calc/impedance/impedancestate.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

namespace {

enum Topology { kExternal, kSymmetric, kAsymmetric, kEmbedded, kShielded, kBroadside };

const QColor kLime(0, 255, 0);

const QString kNotAvailable = QStringLiteral("N/A");

const char* LengthFormat(const Units& u) { return u.metric ? "%.2f mm" : "%.2f mils"; }

double ReadBox(const TEdit* box, const Units& u) { return u.Working(StrToFloat(box->Text())); }

struct ToleranceText {
    const char* point;
    const char* comma;
};
constexpr ToleranceText kToleranceTexts[] = {
    {"2.5%", "2,5%"}, {"5%", "5%"},       {"7.5%", "7,5%"}, {"10%", "10%"},     {"12.5%", "12,5%"},
    {"15%", "15%"},   {"17.5%", "17,5%"}, {"20%", "20%"},   {"22.5%", "22,5%"}, {"25%", "25%"},
};

// The target each protocol stands for; the last item, "Custom", keeps what was typed.
constexpr const char* kProtocolTargets[] = {"100", "100", "100", "90",  "90",  "100", "100", "100", "100",
                                            "100", "95",  "85",  "100", "100", "85",  "85",  "90"};

QString ToleranceCaption(int position)
{
    const ToleranceText& t = kToleranceTexts[std::clamp(position, 0, 9)];
    return QString::fromLatin1(DecimalCommaOn() ? t.comma : t.point);
}

// What a topology block hands on to the coupling results.
struct BlockResult {
    double lsat = 0;  // working unit
    double zdiff = 0;
    double zo = 0;
    bool hasZo = true;     // the broadside pairs define no single-conductor impedance
    bool computed = true;  // false: the geometry gave no impedance at all
};

void ShowLsat(TForm1& f, double lsat, const Units& u) { f.Label403->SetCaption(FormatResult(LengthFormat(u), lsat)); }

void ShowImpedances(TForm1& f, double zo, double zdiff, bool showZo)
{
    if (showZo) {
        CharacteristicImpedance = zo;
        f.Edit28->SetText(FormatResult("%.3f Ohms", zo));
    }
    f.DifferentialImpedance = zdiff;
    f.Edit29->SetText(FormatResult("%.3f Ohms", zdiff));
}

void ShowRatios(TForm1& f, double width, double spacing, double height)
{
    WidthHeightRatio = width / height;
    f.Label397->SetCaption(FormatResult("%.3f", WidthHeightRatio));
    SpacingHeightRatio = spacing / height;
    f.Label398->SetCaption(FormatResult("%.3f", SpacingHeightRatio));
}

BlockResult SolveExternal(TForm1& f, const Units& u)
{
    ConductorHeight = ReadBox(f.Edit27, u);
    const auto r = diffpair::ExternalPairImpedance(ConductorWidth, ConductorSpacing, ConductorHeight,
                                                   TotalCopperThickness, DielectricConstant);
    EffectiveEr = r.erEff;
    BlockResult b;
    b.lsat = u.FromInches(diffpair::SaturationLengthInches(r.erEff, f.PairRiseTime));
    ShowLsat(f, b.lsat, u);
    ShowImpedances(f, r.zo, r.zdiff, true);
    ShowRatios(f, ConductorWidth, ConductorSpacing, ConductorHeight);
    b.zo = r.zo;
    b.zdiff = r.zdiff;
    return b;
}

BlockResult SolveSymmetric(TForm1& f, const Units& u)
{
    ConductorHeight = ReadBox(f.Edit27, u);
    BlockResult b;
    b.lsat = u.FromInches(diffpair::SaturationLengthInches(DielectricConstant, f.PairRiseTime));
    ShowLsat(f, b.lsat, u);
    const auto r = diffpair::SymmetricPairImpedance(ConductorWidth, ConductorSpacing, ConductorHeight,
                                                    TotalCopperThickness, DielectricConstant, u.metric);
    ShowImpedances(f, r.zo, r.zdiff, true);
    ShowRatios(f, ConductorWidth, ConductorSpacing, ConductorHeight);
    b.zo = r.zo;
    b.zdiff = r.zdiff;
    return b;
}

// "Attention!" / "Please use Edge Cpld Int" / "Sym Calculator if H1 = H2" in the information panel.
void ShowSymmetricNotice(TForm1& f, bool show)
{
    for (TLabel* l : {f.Label106, f.Label110, f.Label284}) l->SetVisible(show);
    if (show) {
        f.Label106->SetCaption(QStringLiteral("Attention!"));
        f.Label110->SetCaption(QStringLiteral("Please use Edge Cpld Int"));
        f.Label284->SetCaption(QStringLiteral("Sym Calculator if H1 = H2"));
        f.Label284->SetTop(48);
        f.Label284->SetWidth(160);
    } else {
        // Back to its place and size as the via calculator's caption.
        f.Label284->setGeometry(f.ViaCountCaptionRect());
    }
}

BlockResult SolveAsymmetric(TForm1& f, const Units& u)
{
    const double h1 = StrToFloat(f.Edit27->Text());
    const double h2 = StrToFloat(f.Edit32->Text());
    DielectricHeightH1 = u.Working(h1);
    DielectricHeightH2 = u.Working(h2);
    ConductorHeight = DielectricHeightH1 + DielectricHeightH2 + TotalCopperThickness;
    ShowSymmetricNotice(f, h1 == h2);

    BlockResult b;
    b.lsat = u.FromInches(diffpair::SaturationLengthInches(DielectricConstant, f.PairRiseTime));
    ShowLsat(f, b.lsat, u);
    // The routine depends on ratios of lengths only, so the working unit serves; the mode
    // is then decided on W / (H1 + H2) as entered.
    const auto r = diffpair::AsymmetricPairImpedance(ConductorWidth, ConductorSpacing, DielectricHeightH1,
                                                     DielectricHeightH2, TotalCopperThickness, DielectricConstant);
    if (r.mode == AsymMode::None) {
        // No Zo for this geometry: say so rather than keep another solve's impedances.
        f.Edit28->SetText(kNotAvailable);
        f.Edit29->SetText(kNotAvailable);
        f.DifferentialImpedance = std::nan("");
        b.computed = false;
        b.zo = b.zdiff = std::nan("");
    } else {
        ShowImpedances(f, r.zo, r.zdiff, true);
        b.zo = r.zo;
        b.zdiff = r.zdiff;
    }
    ShowRatios(f, ConductorWidth, ConductorSpacing, ConductorHeight);
    return b;
}

BlockResult SolveEmbedded(TForm1& f, const Units& u)
{
    // The formulas work in mils; in metric units the block reads its boxes again.
    double w = ConductorWidth;
    double s = ConductorSpacing;
    const double t = u.Mils(TotalCopperThickness);
    DielectricHeightH1 = u.Mils(ReadBox(f.Edit27, u));
    DielectricHeightH2 = u.Mils(ReadBox(f.Edit32, u));
    if (u.metric) {
        w = u.Mils(ReadBox(f.Edit21, u));
        s = u.Mils(ReadBox(f.Edit26, u));
    }
    const auto r = diffpair::EmbeddedPairImpedance(w, s, DielectricHeightH1, DielectricHeightH2, t, DielectricConstant);
    EffectiveEr = r.erEff;
    BlockResult b;
    b.lsat = u.FromInches(diffpair::SaturationLengthInches(r.erEff, f.PairRiseTime));
    ShowLsat(f, b.lsat, u);
    ShowImpedances(f, r.zo, r.zdiff, true);
    ShowRatios(f, w, s, DielectricHeightH2);
    b.zo = r.zo;
    b.zdiff = r.zdiff;
    return b;
}

// Guards the flag of the solve a fit check starts, also when that solve throws.
class FitCheckSolve {
public:
    explicit FitCheckSolve(TForm1& f) : f_(f), was_(f.PairFitCheckSolving) { f_.PairFitCheckSolving = true; }
    ~FitCheckSolve() { f_.PairFitCheckSolving = was_; }
    FitCheckSolve(const FitCheckSolve&) = delete;
    FitCheckSolve& operator=(const FitCheckSolve&) = delete;

private:
    TForm1& f_;
    bool was_;
};

// Both broadside pairs: the stack must fit between the planes (or in the substrate). A box
// that fails is reset to 4T + S and the whole calculator solved again for it; this run then
// goes on with what that solve left. The solve so started does not check again: a reset
// that still fails (a copper thickness next to nothing) would otherwise repeat without end.
void CheckBroadsideFit(TForm1& f, const Units& u)
{
    if (f.PairFitCheckSolving) return;
    const double t = TotalCopperThickness;
    if (!diffpair::BroadsideDoesNotFit(ReadBox(f.Edit27, u), ConductorSpacing, t)) return;
    ShowMessage(QStringLiteral("Conductor height can't be less than or equal to conductor thickness + spacing"));
    f.Edit27->SetText(FloatToStr(u.Typed(4 * t + ConductorSpacing)));
    FitCheckSolve guard(f);
    f.Solve(nullptr);
}

BlockResult SolveBroadside(TForm1& f, const Units& u, bool shielded)
{
    if (shielded)
        ConductorHeight =
            diffpair::BroadsideDielectricHeight(ReadBox(f.Edit27, u), ConductorSpacing, TotalCopperThickness);
    CheckBroadsideFit(f, u);

    BlockResult b;
    b.hasZo = false;
    b.lsat = u.FromInches(diffpair::SaturationLengthInches(DielectricConstant, f.PairRiseTime));
    ShowLsat(f, b.lsat, u);
    b.zdiff =
        shielded ? diffpair::ShieldedBroadsideZdiff(ConductorWidth, ConductorSpacing, TotalCopperThickness,
                                                    DielectricConstant, u.Mils(ConductorHeight))
                 : diffpair::BroadsideZdiff(ConductorWidth, ConductorSpacing, TotalCopperThickness, DielectricConstant);
    ShowImpedances(f, 0, b.zdiff, false);
    ShowRatios(f, ConductorWidth, ConductorSpacing, ReadBox(f.Edit27, u));
    return b;
}

void ShowCoupling(TForm1& f, const BlockResult& b)
{
    TEdit* const boxes[] = {f.Edit388, f.Edit389, f.Edit390, f.Edit391, f.Edit392, f.Edit393, f.Edit396, f.Edit397};
    if (!b.computed) {
        for (TEdit* box : boxes) box->SetText(kNotAvailable);
        return;
    }
    if (!b.hasZo) {
        // Without a single-conductor impedance only the odd mode is defined.
        f.Edit388->SetText(FormatResult("%.3f Ohms", diffpair::OddModeImpedance(b.zdiff)));
        for (TEdit* box : boxes)
            if (box != f.Edit388) box->SetText(kNotAvailable);
        return;
    }
    const auto c = diffpair::CouplingOf(b.zo, b.zdiff, f.PairCoupledLength, b.lsat, f.PairVoltage);
    f.Edit388->SetText(FormatResult("%.3f Ohms", c.zodd));
    f.Edit389->SetText(FormatResult("%.3f Ohms", c.zeven));
    f.Edit390->SetText(FormatResult("%.4f", c.kb));
    f.Edit391->SetText(FormatResult("%.4f", c.kbUnterminated));
    f.Edit392->SetText(FormatResult("%.3f", c.kbDb));
    f.Edit393->SetText(FormatResult("%.3f", c.kbUnterminatedDb));
    f.Edit396->SetText(FormatResult("%.4f V", c.next));
    f.Edit397->SetText(FormatResult("%.4f V", c.nextUnterminated));
}

void ShowBand(TForm1& f)
{
    f.SetZdiffTolerance();
    const double upper = f.PairTargetZdiff * f.ZdiffToleranceUpper;
    const double lower = f.PairTargetZdiff * f.ZdiffToleranceLower;
    f.Edit30->SetText(FormatResult("%.3f Ohms", upper));
    f.Edit31->SetText(FormatResult("%.3f Ohms", lower));
    f.Shape1->SetBrushColor(diffpair::WithinBand(f.DifferentialImpedance, lower, upper) ? kLime : kRed);
}

// Red with "Warning!" outside 0.1 to 3.0, black inside (bounds included); no number: as it was.
void ShowRestriction(TLabel* label, double ratio)
{
    const QString text = Format("%.3f", ratio);
    if (ratio < 0.1 || ratio > 3.0) {
        label->SetFontColor(kRed);
        label->SetCaption(ResultText(text + QStringLiteral(" Warning!")));
    } else if (ratio >= 0.1 && ratio <= 3.0) {
        label->SetFontColor(kBlack);
        label->SetCaption(ResultText(text));
    }
}

void SolvePairUnits(TForm1& f, const Units& u)
{
    const int topology = f.RadioGroup3->ItemIndex();

    // The shared inputs and the target are read before any result is written, so a target
    // that is no number leaves results, band and indicator as one solve left them. The copper
    // comes first: its manual boxes are judged before length, rise time, voltage and Er.
    // Only the surface pair counts the plating; the thickness text waits for the results.
    f.ComputeCopperStack(topology == kExternal, false);
    f.PairCoupledLength = ReadBox(f.Edit398, u);
    f.PairRiseTime = StrToFloat(f.Edit400->Text());
    f.PairVoltage = StrToFloat(f.Edit394->Text());
    DielectricConstant = StrToFloat(f.Edit7->Text());
    if (DielectricConstant < 1) {
        ShowMessage(QStringLiteral("Minimum dielectric constant value can't be less than 1"));
        f.Edit7->SetText(QStringLiteral("1"));
        DielectricConstant = 1;  // compute with what the box now shows
    }
    ConductorWidth = ReadBox(f.Edit21, u);
    ConductorSpacing = ReadBox(f.Edit26, u);
    f.PairTargetZdiff = StrToFloat(f.Edit151->Text());

    f.ShowCopperText();

    BlockResult b;
    switch (topology) {
    case kExternal: b = SolveExternal(f, u); break;
    case kSymmetric: b = SolveSymmetric(f, u); break;
    case kAsymmetric: b = SolveAsymmetric(f, u); break;
    case kEmbedded: b = SolveEmbedded(f, u); break;
    case kShielded: b = SolveBroadside(f, u, true); break;
    case kBroadside: b = SolveBroadside(f, u, false); break;
    default: return;
    }
    ShowCoupling(f, b);
    ShowBand(f);
    ShowRestriction(f.Label397, WidthHeightRatio);
    ShowRestriction(f.Label398, SpacingHeightRatio);
}

}  // namespace

void TForm1::SetUpDiffPairPanel()
{
    Ui::DiffPairPanel::setupUi(GroupBox8);
    MarkResults(
        {Edit28, Edit29, Edit388, Edit389, Edit390, Edit391, Edit392, Edit393, Edit396, Edit397, Edit30, Edit31});
    MarkResults({Edit21, Edit26, Edit27, Edit32, Edit394, Edit398, Edit400, Edit151});
    // The warning sign is bold, as on the other panels: a thin stroke never shows its colour whole.
    BitBtn6->SetFontColor(kRed);
    BitBtn6->SetFontBold(true);
    Shape1->SetBrushColor(kLime);

    CheckBox7->OnClick = [this](TObject* s) { CheckBox7Click(s); };
    TrackBar1->OnChange = [this](TObject* s) { TrackBar1Change(s); };
    ComboBox5->OnChange = [this](TObject* s) { ComboBox5Change(s); };
    Edit151->OnClick = [this](TObject* s) { Edit151Click(s); };
    Edit151->OnExit = [this](TObject* s) { Edit151Exit(s); };
    BitBtn6->OnClick = [this](TObject* s) { BitBtn6Click(s); };
    Button18->OnClick = [this](TObject* s) { Button18Click(s); };
    BitBtn8->OnClick = [this](TObject* s) { BitBtn8Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit21, Edit26, Edit27, Edit32, Edit151, Edit394, Edit398, Edit400});
    BindEnterKeys(EnterKey::SwallowOnly, {ComboBox5});
    AddUnitRows({
        LengthBox(UnitOrder::PairWidth, Edit21, Edit62, LengthRule::L),
        LengthBox(UnitOrder::PairSpacing, Edit26, Edit63, LengthRule::L),
        LengthBox(UnitOrder::PairHeight, Edit27, Edit64, LengthRule::L),
        LengthBox(UnitOrder::PairHeight2, Edit32, Edit65, LengthRule::L),
        LengthBox(UnitOrder::PairCoupledLength, Edit398, Edit399, LengthRule::L),
    });
    // The tolerance text follows the decimal mode, known only once the program has started.
    StartupDefaults.push_back([this] { Label46->SetCaption(ToleranceCaption(TrackBar1->Position())); });

    // The topology selector: drawing, captions, hints, rows, and the copper each topology counts.
    SubtypeBlocks[Calculator::DifferentialPairs] = [this](int item) {
        TImage* const drawings[] = {Image1, Image4, Image23, Image21, Image17, Image18};
        for (int i = 0; i < 6; ++i) drawings[i]->SetVisible(i == item);

        const bool twoHeights = item == kAsymmetric || item == kEmbedded;
        Label40->SetCaption(twoHeights ? QStringLiteral("Conductor Height (H1)")
                                       : QStringLiteral("Conductor Height (H)"));
        static const char* const heightHints[] = {
            "Enter the conductor's distance above its reference plane.",
            "Enter the distance between the two reference planes.",
            "Enter the conductor's distance above its reference plane.",
            "Enter the conductor's distance above its reference plane.",
            "Enter the distance between the two reference planes.",
            "Enter the thickness of the substrate.",
        };
        Edit27->SetHint(QString::fromLatin1(heightHints[std::clamp(item, 0, 5)]));
        for (QWidget* w : std::initializer_list<QWidget*>{Label58, Edit32, Edit65}) w->setVisible(twoHeights);
        if (twoHeights)
            Edit32->SetHint(item == kAsymmetric
                                ? QStringLiteral("Enter the conductor's distance below its reference plane.")
                                : QStringLiteral("Enter the thickness of the substrate."));
        const bool withZo = item < kShielded;
        Label43->SetVisible(withZo);
        Edit28->SetVisible(withZo);

        // The voltage, length and risetime rows make room for the second height.
        const int shift = twoHeights ? 56 : 0;
        QWidget* const rows[] = {Label391, Edit394, Edit395, Label47, Edit398, Edit399, Label401, Edit400, Edit401};
        const int tops[] = {208, 232, 236, 264, 288, 292, 320, 344, 348};
        for (int i = 0; i < 9; ++i) rows[i]->move(rows[i]->x(), tops[i] + shift);

        SetPlatingControlsEnabled(item == kExternal);
        for (TLabel* l : {Label106, Label110, Label284}) l->Hide();
        // The notice's row stays where it was, but the label gives up the width the notice took.
        Label284->resize(ViaCountCaptionRect().size());
    };
}

void TForm1::SolveDifferentialPairs()
{
    Label110->SetCaption(kNotAvailable);
    Label285->SetCaption(kNotAvailable);
    SolvePairUnits(*this, Units::Current());
}

void TForm1::SetZdiffTolerance()
{
    diffpair::ToleranceBand band;
    if (!diffpair::ToleranceOf(TrackBar1->Position(), band)) return;
    ZdiffToleranceUpper = band.upper;
    ZdiffToleranceLower = band.lower;
}

void TForm1::CheckBox7Click(TObject* Sender) { Solve(Sender); }

void TForm1::TrackBar1Change(TObject* Sender)
{
    Label46->SetCaption(ToleranceCaption(TrackBar1->Position()));
    Solve(Sender);
}

void TForm1::ComboBox5Change(TObject* Sender)
{
    const int item = ComboBox5->ItemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(kProtocolTargets)))
        Edit151->SetText(QString::fromLatin1(kProtocolTargets[item]));
    Solve(Sender);
}

void TForm1::Edit151Click(TObject*)
{
    Edit151->SetText(QString());
    ComboBox5->SetItemIndex(17);
}

void TForm1::Edit151Exit(TObject*)
{
    if (!Edit151->Text().isEmpty()) return;
    ComboBox5->SetItemIndex(0);
    Edit151->SetText(QStringLiteral("100"));
}

const QString TForm1::CrosstalkPage = QStringLiteral("https://en.wikipedia.org/wiki/Crosstalk");

void TForm1::BitBtn8Click(TObject*) { Shell().Open(CrosstalkPage); }

void TForm1::BitBtn6Click(TObject*)
{
    ShowMessage(
        QStringLiteral("These values are subject to variations, please consult datasheets for specific values"));
}

void TForm1::Button18Click(TObject* Sender)
{
    ViaProperties1Click(Sender);
    RadioGroup5->SetItemIndex(1);
    // An infinite or undefined impedance in the via box would stop every via solve at its
    // number conversion, and one of zero or below has no meaning there: only a positive number,
    // as its text reads, is sent, in the user's own form, as the via box reads it back.
    const double zdiff = DifferentialImpedance;
    if (std::isfinite(zdiff) && QString::asprintf("%.3f", zdiff).toDouble() > 0)
        SetViaStubImpedance(DecimalText(Format("%.3f", zdiff)));
    Solve(Sender);
}
