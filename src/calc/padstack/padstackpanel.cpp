// Edit33, Edit34, Edit35, Edit211, Edit213 the chosen mode's inputs (captions follow the mode), ComboBox4 BGA ball → Edit36 to Edit40 its results
// "Padstack Calculator" panel: its controls and handlers, the mode selector, and what
// the panel contributes to the switch, the Enter keys, the unit switch and the
// micrometre option.
#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/form1.h"
#include "calc/padstack/padstack.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"

namespace {

using padstack::BgaVariant;

// This text also acts as state: the solver and the unit rows compare boxes with it and skip the
// number when it matches, so it must be written and tested through this one constant.
const QString kNotApplicable = QStringLiteral("N/A");

// The layouts below fill these fields by position, so a field that is added or moved shifts every
// table entry after it. The digits in a field name are those of the label or box it is written to.
struct ModeLayout {
    const char* label61;
    const char* label62;
    const char* label63;
    const char* label68;
    const char* label67;
    const char* label66;
    const char* hint33;
    const char* hint34;
    const char* hint35;
    const char* hint36;
    const char* hint37;
    const char* hint38;
};

// The one- and two-conductor modes share their captions and hints.
const ModeLayout kBetweenPads = {
    "Distance Between Pads",
    "Conductor Width",
    "Spacing Constriant",
    "Maximum Pad Diameter",
    "Calculated Annular Ring",
    nullptr,
    "Enter the distance between the pads.",
    "Enter the desired conductor width to fit between pads.",
    "Enter the design spacing constraint, Pad - Conductor.",
    "Maximum pad diameter based on spacing constraints and desired conductor width.",
    "Calculated annular ring based on generated pad size minus entered finished hole diameter.",
    nullptr};
// Label67, Label66, Edit37 and Edit38 are hidden in the land modes, so their texts stay null.
const ModeLayout kBetweenLands = {"Distance Between Lands",
                                  "Land Diameter",
                                  "Spacing Constriant",
                                  "Maximum Conductor Width",
                                  nullptr,
                                  nullptr,
                                  "Enter the BGA land pitch.",
                                  "Enter the BGA land diameter.",
                                  "Enter the design spacing constraint, BGA Land - Conductor.",
                                  "Maximum conductor width based on land size / spacing.",
                                  nullptr,
                                  nullptr};

// Captions and hints written on entering each mode (null: not written).
const ModeLayout kLayouts[padstack::ModeCount] = {
    {"Hole Diameter", "Annular Ring", "Isolation Width", "External Layers", "Internal Signal Layers",
     "Internal Plane Layers", "Enter the finished drill hole diameter.",
     "Enter the minimum annular ring for the padstack.", "Enter the desired isolation width for the thermal relief.",
     "Outer layer pad diameter for the given drill diameter.",
     "Internal signal layer pad diameter for the given drill diameter.", "Outer diameter of the thermal refief."},
    {"Nominal Ball Diameter", nullptr, nullptr, "Nominal Land Diameter", "Land Variation", nullptr, nullptr, nullptr,
     nullptr, "Nominal PCB Footprint land diameter.", "PCB Footprint land variation.", nullptr},
    kBetweenPads,
    kBetweenLands,
    kBetweenPads,
    kBetweenLands,
    {"Length of side a", "Length of side b", nullptr, "Distance Between Corners", "Suggested Min Drill",
     "Suggested Max Drill", "Enter the length of side a.", "Enter the length of side b.", nullptr,
     "Distance between the two corners of the pad / pin.", "Suggested minimum drill hole diameter.",
     "Suggested maximum drill hole diameter."},
};

// The ball list's text form: micrometres with "Use Microns", else by the decimal mode.
BgaVariant BallVariant()
{
    // Tested first because the micrometre texts are whole numbers, for which the decimal mark
    // makes no difference.
    if (Units::Current().microns) return BgaVariant::Micrometres;
    return DecimalCommaOn() ? BgaVariant::Comma : BgaVariant::Point;
}

// A pad-style text saved in its own format, converted as its box is.
QString ConvertSavedText(const QString& saved, UnitChange change, bool microns)
{
    // Nothing saved yet stays nothing, rather than turning into a zero.
    if (saved.isEmpty()) return saved;
    bool ok = false;
    const double x = saved.toDouble(&ok);  // always saved with a point
    if (!ok) return saved;
    // Matters to the two imperial cases only; the micrometre cases below name both of their units
    // themselves.
    const LengthUnit metricUnit = microns ? LengthUnit::Micrometres : LengthUnit::Millimetres;
    switch (change) {
    case UnitChange::ToImperial:
        // A saved "0.3048" in millimetres becomes 0.3048 / 25.4 x 1000 = 12, kept as "12.00". In
        // micrometres the same length is saved as "304.8000" and gives the same text.
        return Format("%0.2f", RoundHalfAway(ConvertLength(x, metricUnit, LengthUnit::Mils), 2));
    case UnitChange::ToMetric: return Format("%0.4f", RoundHalfAway(ConvertLength(x, LengthUnit::Mils, metricUnit), 4));
    case UnitChange::ToMicrons:
        return Format("%0.4f", RoundHalfAway(ConvertLength(x, LengthUnit::Millimetres, LengthUnit::Micrometres), 4));
    case UnitChange::ToMillimetres:
        return Format("%0.4f", RoundHalfAway(ConvertLength(x, LengthUnit::Micrometres, LengthUnit::Millimetres), 4));
    }
    return saved;
}

// The ball list is editable: the user types into its edit part, which would take Enter
// as choosing the item it shows. Its keys go through the list's own key handlers first.
class EditPartKeys : public QObject {
public:
    // The list is the parent, so the filter is deleted together with it and list_ does not outlive
    // its target.
    explicit EditPartKeys(TComboBox* list) : QObject(list), list_(list) {}

protected:
    // Returning true keeps the key from the edit part, false lets it through to be typed.
    // DeliverKey's result decides which, after the list's own handlers have been offered the key.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
        QChar ch;
        if (!controls_detail::DeliverKey(list_, list_->OnKeyDown, list_->OnKeyPress, static_cast<QKeyEvent*>(e), ch))
            return false;
        // Returning true alone does not stop Qt from offering an unaccepted key to the parent
        // widget, so the event is accepted as well.
        e->accept();
        return true;
    }

private:
    TComboBox* list_;
};

}  // namespace

// Builds the panel once: setupUi creates the controls, then lists and colours are filled in,
// handlers are bound, and the unit rows and conversion callbacks are registered. setupUi has to
// come first because everything after it uses the controls it makes.
void TForm1::SetUpPadstackPanel()
{
    Ui::PadstackPanel::setupUi(GroupBox10);
    QStringList holeTypes;
    for (const padstack::HolePreset& p : padstack::HoleTypePresets) holeTypes << QString::fromLatin1(p.item);
    ComboBox2->SetItems(holeTypes);
    ComboBox2->SetItemIndex(0);
    QStringList balls;
    for (int row = 0; row < static_cast<int>(padstack::BgaLandTable.size()); ++row)
        balls << QString::fromStdString(padstack::BgaBallText(row, BgaVariant::Point));
    ComboBox4->SetItems(balls);
    // No ball counts as selected at the start, although the text set next shows the first one.
    ComboBox4->SetItemIndex(-1);
    ComboBox4->SetText(balls.first());
    for (TEdit* box : {Edit33, Edit34, Edit35, Edit211, Edit213, Edit36, Edit37, Edit38, Edit39, Edit40}) {
        MarkResults({box});
        box->SetFontBold(true);
    }
    // The memos are warnings: red text on the panel's own background. Solving or changing the mode
    // shows and hides them.
    for (TMemo* memo : {Memo3, Memo5}) {
        memo->SetFontColor(kRed);
        memo->SetColor(GroupBox10->palette().color(QPalette::Window));
    }

    // Component, event, handler.
    RadioGroup14->OnClick = [this](TObject* s) { RadioGroup14Click(s); };
    RadioGroup7->OnClick = [this](TObject* s) { RadioGroup7Click(s); };
    ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
    ComboBox4->OnChange = [this](TObject* s) { ComboBox4Change(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit33, Edit34, Edit35, Edit211, Edit213});
    BindEnterKeys(EnterKey::SwallowOnly, {ComboBox4});
    // lineEdit() is null for a list that cannot be edited, hence the test.
    if (QLineEdit* editPart = ComboBox4->lineEdit()) editPart->installEventFilter(new EditPartKeys(ComboBox4));

    // Reads the selector each time it is called, so the answer follows the current mode and not
    // the one in force during setup.
    PadTypeAllowsSolve = [this] {
        const int mode = RadioGroup14->ItemIndex();
        return mode == padstack::ThruHolePad || mode == padstack::ConductorPadTh;
    };

    // Lengths; the ring and isolation boxes keep "N/A" while a non-plated pad shows it.
    UnitRow ring = LengthBox(UnitOrder::PadRing, Edit34, Edit60, LengthRule::L);
    // The test looks at the box at the time of the conversion. "N/A" is no number, and the length
    // it stands for is converted separately as saved text below.
    ring.convertIf = [this](UnitChange) { return Edit34->Text() != kNotApplicable; };
    UnitRow isolation = LengthBox(UnitOrder::PadIsolation, Edit35, Edit61, LengthRule::L);
    isolation.convertIf = [this](UnitChange) { return Edit35->Text() != kNotApplicable; };
    AddUnitRows({
        LengthBox(UnitOrder::PadDrill, Edit33, Edit59, LengthRule::L),
        ring,
        isolation,
        LengthBox(UnitOrder::PadDrill2, Edit211, Edit212, LengthRule::L),
        LengthBox(UnitOrder::PadRing2, Edit213, Edit214, LengthRule::L),
    });
    // The saved pad-style texts follow their boxes, so "Plated" brings back a length in the units shown.
    AfterUnitConversion.push_back([this](TObject*) {
        // The new unit is read as the direction of the change, so this callback works only after
        // Units::Current() has been switched. Run earlier, it would convert the wrong way.
        const UnitChange change = Units::Current().metric ? UnitChange::ToMetric : UnitChange::ToImperial;
        SavedAnnularRingText = ConvertSavedText(SavedAnnularRingText, change, Units::Current().microns);
        SavedIsolationWidthText = ConvertSavedText(SavedIsolationWidthText, change, Units::Current().microns);
    });
    AfterMicrometreConversion.push_back([this](bool toMicrons) {
        // Both directions stay within metric: the saved texts are multiplied or divided by 1000.
        const UnitChange change = toMicrons ? UnitChange::ToMicrons : UnitChange::ToMillimetres;
        SavedAnnularRingText = ConvertSavedText(SavedAnnularRingText, change, toMicrons);
        SavedIsolationWidthText = ConvertSavedText(SavedIsolationWidthText, change, toMicrons);
        // The ball list and its pad results follow the option, in every decimal mode.
        const BgaVariant variant = toMicrons          ? BgaVariant::Micrometres
                                   : DecimalCommaOn() ? BgaVariant::Comma
                                                      : BgaVariant::Point;
        // The form is worked out from the callback's argument instead of BallVariant(), so it does
        // not depend on the stored option having been updated already. Refilling also puts the
        // ball choice back to the first row.
        FillBallList(static_cast<int>(variant));
    });
}

// Rewrites the ball list in one text form and shows the first row. The argument is a BgaVariant
// passed as an int.
void TForm1::FillBallList(int variant)
{
    const auto v = static_cast<BgaVariant>(variant);
    QStringList balls;
    for (int row = 0; row < static_cast<int>(padstack::BgaLandTable.size()); ++row)
        balls << QString::fromStdString(padstack::BgaBallText(row, v));
    // Emptying the list keeps its text; the new items leave none selected.
    ComboBox4->SetText(balls.first());
    ComboBox4->ClearItems();
    ComboBox4->SetItems(balls);
    ComboBox4->SetItemIndex(-1);
    ComboBox4->SetText(balls.first());
    // The results are written here for row 0, because with no item selected ComboBox4Change
    // returns before it would write them. They must match the ball text set just above.
    Edit36->SetText(QString::fromStdString(padstack::BgaLandText(0, v)));
    Edit37->SetText(QString::fromStdString(padstack::BgaVariationText(0, v)));
}

// Switches the panel to the selected mode: it clears old warnings, sets out the controls, writes
// captions and default inputs, and ends with a solve or a ball look-up. The defaults have to be in
// place before the solve reads the boxes, and the visibility before it too, since the solve
// adjusts some of it.
void TForm1::RadioGroup14Click(TObject* Sender)
{
    const int mode = RadioGroup14->ItemIndex();
    // With no mode selected the panel stays as it was; the index is used on the tables below
    // without another check.
    if (mode < 0 || mode >= padstack::ModeCount) return;
    using namespace padstack;

    Memo3->SetVisible(false);
    Memo5->SetVisible(false);
    MarkResults({Edit36, Edit37, Edit38, Edit39, Edit40});

    // A non-plated hole or a preset disables these boxes in the thru-hole mode, and the modes from
    // here on need them open for input.
    if (mode >= ConductorPadTh)
        for (TEdit* box : {Edit33, Edit34, Edit35}) box->SetEnabled(true);

    // Result box widths.
    if (mode == ThruHolePad) {
        for (TEdit* box : {Edit36, Edit37, Edit38}) box->SetWidth(121);
    } else if (mode == BgaLandSize) {
        // Wider than in the other modes because this box holds a range such as "0.60 mm - 0.50
        // mm".
        Edit37->SetWidth(190);
    } else if (mode == ConductorPadTh || mode == TwoConductorsPadTh) {
        // Edit38 is hidden in these two modes, so its width is left alone.
        for (TEdit* box : {Edit36, Edit37}) box->SetWidth(153);
    } else {
        for (TEdit* box : {Edit36, Edit37, Edit38}) box->SetWidth(153);
    }

    // Which controls each mode shows.
    auto show = [](std::initializer_list<QWidget*> controls, bool visible) {
        for (QWidget* w : controls) w->setVisible(visible);
    };
    const bool thruHole = mode == ThruHolePad;
    const bool bga = mode == BgaLandSize;
    const bool pads = mode == ConductorPadTh || mode == TwoConductorsPadTh;
    const bool lands = mode == ConductorPadBga || mode == TwoConductorsPadBga;
    const bool corner = mode == CornerToCorner;
    show({Label73, ComboBox2, RadioGroup7}, thruHole);
    show({ComboBox4}, bga);
    show({Edit33, Edit59}, !bga);
    show({Label62, Edit34, Edit60}, !bga);
    show({Label63, Edit35, Edit61}, !bga && !corner);
    show({Label76, Edit211, Edit212, Label174, Edit213, Edit214}, pads);
    show({Label67, Edit37}, !lands);
    show({Label66, Edit38}, thruHole || corner);
    // This shows the full thermal relief group. The solve at the end hides Edit39, Edit40, Label64
    // and Label65 again for a non-plated hole, so it has to run after this line.
    show({Label69, Label70, Label71, Label64, Label65, Edit39, Edit40}, thruHole);
    show({Label357, Label358, Label359}, bga);
    show({Label360, Label361, Label362}, pads || lands);
    show({Label271, Label272, Label273, Label274}, corner);
    show({Memo3, Memo5}, false);
    // One drawing per mode, in the order of Mode. A new mode without an entry here would leave a
    // null pointer, which the loop below dereferences.
    TImage* const drawings[ModeCount] = {Image5, Image12, Image45, Image10, Image66, Image67, Image48};
    for (int i = 0; i < ModeCount; ++i) drawings[i]->SetVisible(i == mode);

    const ModeLayout& layout = kLayouts[mode];
    auto caption = [](TLabel* label, const char* text) {
        if (text) label->SetCaption(QString::fromLatin1(text));
    };
    caption(Label61, layout.label61);
    caption(Label62, layout.label62);
    caption(Label63, layout.label63);
    caption(Label68, layout.label68);
    caption(Label67, layout.label67);
    caption(Label66, layout.label66);
    auto hint = [](TEdit* box, const char* text) {
        if (text) box->SetHint(QString::fromLatin1(text));
    };
    hint(Edit33, layout.hint33);
    hint(Edit34, layout.hint34);
    hint(Edit35, layout.hint35);
    hint(Edit36, layout.hint36);
    hint(Edit37, layout.hint37);
    hint(Edit38, layout.hint38);
    if (thruHole) {
        Edit211->SetHint(QStringLiteral("Enter the finished drill hole diameter."));
        Edit213->SetHint(QStringLiteral("Enter the desired minimum annular ring of the padstack."));
        Edit39->SetHint(QStringLiteral("Inner diameter of the thermal relief."));
        Edit40->SetHint(QStringLiteral("Suggested spoke width for the thermal relief."));
    }

    // The look-up mode computes nothing: no unit change and no solve there.
    RadioGroup6->SetEnabled(!bga);
    Button1->SetEnabled(!bga);

    // Back to "Custom" without its handler: the pad style stays as the user left it.
    if (thruHole) ComboBox2->SetItemIndex(0);

    const LengthUnit unit = Units::Current().Length();
    const ModeDefaults defaults = ModeDefaultsFor(mode, unit);
    // Same order as ModeDefaults::texts, since the two are matched by index.
    TEdit* const inputs[5] = {Edit33, Edit34, Edit35, Edit211, Edit213};
    // A null default leaves the box as it is, so a number from the previous mode can remain in it.
    // The table texts have a point, so they pass through DecimalText before they reach a box.
    for (int i = 0; i < 5; ++i)
        if (defaults.texts[static_cast<size_t>(i)])
            inputs[i]->SetText(DecimalText(defaults.texts[static_cast<size_t>(i)]));

    if (bga) {
        // Filling leaves no item selected, so the call after it only sets the two captions; the
        // land and variation texts already come from FillBallList.
        FillBallList(static_cast<int>(BallVariant()));
        ComboBox4Change(Sender);
    } else {
        Solve(Sender);
    }
}

// Shows the land and variation of the selected ball. The captions are set before the index is
// tested, so they are right even when nothing is selected.
void TForm1::ComboBox4Change(TObject*)
{
    Label55->SetCaption(QStringLiteral("Land Diameter"));
    Label56->SetCaption(QStringLiteral("Larger land variation"));
    const int row = ComboBox4->ItemIndex();
    // Without a selected row the results keep their last texts.
    if (row < 0 || row >= static_cast<int>(padstack::BgaLandTable.size())) return;
    const BgaVariant v = BallVariant();
    Edit36->SetText(QString::fromStdString(padstack::BgaLandText(row, v)));
    Edit37->SetText(QString::fromStdString(padstack::BgaVariationText(row, v)));
}

// Keeps the ring and isolation texts while a non-plated hole replaces them with "N/A", and brings
// them back for a plated one. Saving has to come before Solve, because the solve overwrites both
// boxes.
void TForm1::RadioGroup7Click(TObject* Sender)
{
    if (RadioGroup7->ItemIndex() == 1) {
        // Both are read before either is kept: a box without a number saves nothing.
        const double ring = StrToFloat(Edit34->Text());
        const double isolation = StrToFloat(Edit35->Text());
        // Four decimals for metric and two for mils, the same as ConvertSavedText writes, so a
        // saved text has one form whether or not the units have changed since.
        const char* format = Units::Current().metric ? "%0.4f" : "%0.2f";
        SavedAnnularRingText = Format(format, ring);
        SavedIsolationWidthText = Format(format, isolation);
    } else if (RadioGroup7->ItemIndex() == 0) {
        // The saved text has a point, so it goes through DecimalText on its way back to the box.
        Edit34->SetText(DecimalText(SavedAnnularRingText));
        Edit35->SetText(DecimalText(SavedIsolationWidthText));
    }
    Solve(Sender);
}

// Applies a hole type. "Custom" opens the hole box and the pad style for editing; every other
// entry sets a fixed non-plated hole and locks both. The solve at the end then works from the
// boxes as they stand.
void TForm1::ComboBox2Change(TObject* Sender)
{
    const int index = ComboBox2->ItemIndex();
    if (index < 0 || index >= static_cast<int>(padstack::HoleTypePresets.size())) return;
    const padstack::HolePreset& preset = padstack::HoleTypePresets[static_cast<size_t>(index)];
    const LengthUnit unit = Units::Current().Length();
    const QString hole = DecimalText(padstack::PresetHoleText(preset, unit));
    if (index == 0) {
        RadioGroup7->SetItemIndex(0);
        RadioGroup7->SetEnabled(true);
        Edit33->SetEnabled(true);
        // Choosing "Custom" also puts the hole back to its preset text, 32 mils, instead of
        // keeping the size of the last type.
        Edit33->SetText(hole);
    } else {
        // The pad style is set before "N/A" is written below: RadioGroup7Click reads both boxes as
        // numbers to save them, and after those writes there would be none to read.
        RadioGroup7->SetItemIndex(1);
        RadioGroup7->SetEnabled(false);
        Edit33->SetEnabled(false);
        Edit33->SetText(hole);
        Edit34->SetText(kNotApplicable);
        Edit35->SetText(kNotApplicable);
    }
    Solve(Sender);
}

// ---------------------------------------------------------------- SolvePadstack

namespace {

// How the shown unit formats a length (given in mils or millimetres).
struct Formats {
    const char* mils;
    const char* mm;
    const char* um;
};

// Takes the value in working units and scales it only for display. A pad of 1.4224 mm is shown as
// "1.4224 mm", or with the micrometre option as 1.4224 x 1000, "1422.40 um".
QString Shown(double value, LengthUnit unit, const Formats& f)
{
    return FormatResult(ByUnit(unit, f.mils, f.mm, f.um), value * ShownPerWorking(unit));
}

// The usual precision. Results that need other digits pass their own Formats.
constexpr Formats kPadFormat = {"%.2f mils", "%.4f mm", "%.2f um"};

// The resets are the limits themselves as text. The checks refuse only values beyond a limit, so a
// reset box passes the solve that follows.
struct HoleMessages {
    QString tooSmall, tooLarge;
    const char* smallReset;
    const char* largeReset;
};

// The plated flag changes the wording in mils only; the metric texts are shared by both styles.
HoleMessages HoleMessagesFor(LengthUnit unit, bool plated)
{
    switch (unit) {
    case LengthUnit::Mils:
        if (plated)
            return {QStringLiteral("Hole diameter can't be less than 1mil."),
                    QStringLiteral("Hole diameter can't be greater than 250mils. Holes larger the 250mils usually need "
                                   "to be routed out."),
                    "1", "250"};
        return {QStringLiteral("Hole diameter can't be less than 1mil..."),
                QStringLiteral("Hole diameter can't be greater than 250mils. Holes larger the 250mils need to be "
                               "routed out"),
                "1", "250"};
    case LengthUnit::Millimetres:
        // The two texts of a pair differ in the decimal mark only, so an edit to one belongs in
        // the other too.
        return {Twin(QStringLiteral("Hole diameter can't be less than 0.0254mm"),
                     QStringLiteral("Hole diameter can't be less than 0,0254mm")),
                Twin(QStringLiteral("Hole diameter can't be greater than 6.35mm. Holes larger the 6.35mm usually need "
                                    "to be routed out"),
                     QStringLiteral("Hole diameter can't be greater than 6,35mm. Holes larger the 6,35mm usually need "
                                    "to be routed out")),
                "0.0254", "6.35"};
    case LengthUnit::Micrometres:
        return {Twin(QStringLiteral("Hole diameter can't be less than 25.4um"),
                     QStringLiteral("Hole diameter can't be less than 25,4um")),
                QStringLiteral("Hole diameter can't be greater than 6350um. Holes larger the 6350um usually need to be "
                               "routed out"),
                "25.4", "6350"};
    }
    // Reached only for a value that is none of the three units; the messages are then empty and
    // the resets null.
    return {};
}

}  // namespace

// Solves the selected mode. Each case reads its boxes as shown, divides by the scale to get mils
// or millimetres, and lets Shown multiply back for display. An input out of range goes through
// refuse, which corrects the box and starts a new solve, so the case has to return at once. A pass
// that went on would overwrite the new results with those from the refused input.
void TForm1::SolvePadstack()
{
    using namespace padstack;
    const bool metric = Units::Current().metric;
    const LengthUnit unit = Units::Current().Length();
    // Boxes in micrometres are read as millimetres.
    const double scale = ShownPerWorking(unit);
    const int mode = RadioGroup14->ItemIndex();

    // A refused input: its message, its reset text, and a new solve that shows the results.
    auto refuse = [this](const QString& message, TEdit* box, const QString& reset) {
        ShowMessage(message);
        box->SetText(reset);
        // The repeat comes to an end because each reset text satisfies the check that refused it:
        // 0 is not below 0, and a hole set to its limit is not beyond it.
        Solve(nullptr);
    };

    switch (mode) {
    case ThruHolePad: {
        // With "N/A" in the box PadAnnularRing keeps its last number; the non-plated branch below
        // does not use it.
        if (Edit34->Text() != kNotApplicable) {
            const double ring = StrToFloat(Edit34->Text());
            PadAnnularRing = ring / scale;
            if (ring < 0) {
                refuse(QStringLiteral("Annular ring should be greater than zero for plated holes."), Edit34,
                       QStringLiteral("0"));
                return;
            }
        }
        if (Edit35->Text() != kNotApplicable) {
            const double isolation = StrToFloat(Edit35->Text());
            // Kept in working units: 304.8 in a micrometre box is stored as 0.3048.
            PadIsolationWidth = isolation / scale;
            if (isolation < 0) {
                refuse(QStringLiteral("Isolation width should be greater than zero for plated holes with thermal "
                                      "reliefs."),
                       Edit35, QStringLiteral("0"));
                return;
            }
        }
        const bool plated = RadioGroup7->ItemIndex() == 0;
        const double holeShown = StrToFloat(Edit33->Text());
        const HoleLimits limits = HoleLimitsFor(unit);
        const HoleMessages messages = HoleMessagesFor(unit, plated);
        // The limits are in the box's unit, so the shown number is compared, before the scale is
        // taken out.
        if (holeShown < limits.minimum) {
            refuse(messages.tooSmall, Edit33, DecimalText(messages.smallReset));
            return;
        }
        if (holeShown > limits.maximum) {
            refuse(messages.tooLarge, Edit33, DecimalText(messages.largeReset));
            return;
        }
        const double hole = holeShown / scale;

        if (plated) {
            Label69->SetCaption(QStringLiteral("Outer Diameter"));
            Edit34->SetEnabled(true);
            Edit35->SetEnabled(true);
            for (QWidget* w : std::initializer_list<QWidget*>{Edit39, Edit40, Label64, Label65}) w->setVisible(true);
            // With the defaults, a 32 mil hole and a 12 mil ring give a pad of 32 + 24 = 56. An
            // isolation of 12 then makes the relief 56 + 24 = 80.
            const double pad = PadDiameter(hole, PadAnnularRing);
            const QString padText = Shown(pad, unit, kPadFormat);
            Edit36->SetText(padText);
            Edit37->SetText(padText);
            Edit39->SetText(padText);
            Edit38->SetText(Shown(ReliefOuterDiameter(pad, PadIsolationWidth), unit, kPadFormat));
            // The band needs the number as shown. In micrometres 812.8 falls in the band up to
            // 1143 and gives "254 um"; the scaled 0.8128 would land in the first band.
            Edit40->SetText(ResultText(QString::fromLatin1(SpokeWidthText(SpokeBand(holeShown, unit), unit))));
        } else {
            Label69->SetCaption(QStringLiteral("Pad Diameter"));
            // Overwrites the two inputs. The numbers come back from the texts that
            // RadioGroup7Click saved, so those have to be kept before this runs.
            Edit34->SetText(kNotApplicable);
            Edit35->SetText(kNotApplicable);
            Edit34->SetEnabled(false);
            Edit35->SetEnabled(false);
            for (QWidget* w : std::initializer_list<QWidget*>{Edit39, Edit40, Label64, Label65}) w->setVisible(false);
            // The outer pad is the hole itself, so a 32 mil hole shows 32.00 here and 82.00 for
            // the internal layers.
            Edit36->SetText(Shown(hole, unit, kPadFormat));
            // The internal pads of a non-plated hole: hole + 50 mils (1.27 mm) in both unit systems.
            const QString inner = Shown(NonPlatedInnerPad(hole, metric), unit, kPadFormat);
            Edit37->SetText(inner);
            Edit38->SetText(inner);
        }
        Label55->SetCaption(QStringLiteral("Pad Diameter"));
        // Repeats the outer pad by copying its text, so it has to follow the writes to Edit36
        // above.
        Label56->SetCaption(Edit36->Text());
        break;
    }
    case ConductorPadTh:
    case TwoConductorsPadTh: {
        const bool two = mode == TwoConductorsPadTh;
        const double pitchShown = StrToFloat(Edit33->Text());
        const double widthShown = StrToFloat(Edit34->Text());
        const double spacingShown = StrToFloat(Edit35->Text());
        const double hole = StrToFloat(Edit211->Text()) / scale;
        const double ring = StrToFloat(Edit213->Text()) / scale;
        const double pitch = pitchShown / scale, width = widthShown / scale, spacing = spacingShown / scale;
        // The pad the hole cannot do without: with the defaults, 32 + 2 x 7 = 46 mils. It is both
        // the lower limit for the pitch and the figure the warning compares with.
        const double minimumPad = MinimumPad(hole, ring);

        Label55->SetCaption(QStringLiteral("Pad Diameter"));
        // "Conductor / Pad TH" keeps this one in millimetres in micrometre mode.
        Label56->SetCaption(unit == LengthUnit::Micrometres && !two ? FormatResult("%.4f mm", minimumPad)
                                                                    : Shown(minimumPad, unit, kPadFormat));
        // One conductor with the default inputs gives 100 - (24 + 12) = 64 mils, which leaves a
        // ring of (64 - 32) / 2 = 16 around the hole.
        const double pad = MaxPadDiameter(mode, pitch, width, spacing);
        Edit36->SetText(Shown(
            pad, unit, two ? Formats{"%.2f mils", "%.4f mm", "%.2f um"} : Formats{"%.2f mils", "%.3f mm", "%.2f um"}));
        Edit37->SetText(Shown(AnnularRingLeft(pad, hole), unit, kPadFormat));

        // The checks come after the results have been written. That does no harm, because a
        // refused input starts a new solve that writes them again.
        if (widthShown < 0) {
            refuse(QStringLiteral("Conductor width should be greater than zero."), Edit34, QStringLiteral("0"));
            return;
        }
        if (spacingShown < 0) {
            refuse(QStringLiteral("Spacing constraint should be at least zero."), Edit35, QStringLiteral("0"));
            return;
        }
        // Compared as the reset text shows it, so the distance the check writes passes it.
        const double minimumPadShown = minimumPad * scale;
        if (PitchBelowMinimumPad(pitchShown, minimumPadShown)) {
            refuse(QStringLiteral("Distance between pads cannont be less than the hole diameter + annular ring x2."),
                   Edit33, FloatToStr(minimumPadShown));
            return;
        }
        // Each input is acceptable by itself, but together they leave too little room. Width 40
        // with spacing 12 on a pitch of 100 allows a pad of 36, below the 46 needed. That is shown
        // as a warning with the results kept, not refused.
        const bool warn = minimumPad > pad;
        const QColor colour = ResultColour(warn);
        Edit36->SetFontColor(colour);
        Edit37->SetFontColor(colour);
        Memo3->SetVisible(warn);
        break;
    }
    case ConductorPadBga:
    case TwoConductorsPadBga: {
        MarkResults({Edit36, Edit37});
        Memo3->SetVisible(false);
        const double pitchShown = StrToFloat(Edit33->Text());
        const double landShown = StrToFloat(Edit34->Text());
        const double spacingShown = StrToFloat(Edit35->Text());
        const double pitch = pitchShown / scale, land = landShown / scale, spacing = spacingShown / scale;
        // Both sides are in the box's unit, and the reset below writes the same land x scale that
        // is compared here, so the new pitch passes. A negative land is below a normal pitch and
        // goes on to its own check.
        if (PitchBelowLand(pitchShown, land * scale)) {
            refuse(QStringLiteral("Distance between lands cannont be less than the land diameter."), Edit33,
                   FloatToStr(land * scale));
            return;
        }
        if (landShown < 0) {
            refuse(QStringLiteral("Land diameter should be greater than zero."), Edit34, QStringLiteral("0"));
            return;
        }
        if (spacingShown < 0) {
            refuse(QStringLiteral("Spacing constraint should be at least zero."), Edit35, QStringLiteral("0"));
            return;
        }
        // With the defaults of 40, 13 and 6 mils this is 15 for one conductor and 4.5 for each of
        // two.
        const double conductor = MaxConductorWidth(mode, pitch, land, spacing);
        Edit36->SetText(Shown(conductor, unit, Formats{"%.3f mils", "%.4f mm", "%.2f um"}));
        // A negative width means that the spacings alone do not fit between the lands. A pitch
        // reset to the land always ends here when the spacing is above zero: 13 - 13 - 12 = -12.
        // Exactly zero does not warn.
        const bool warn = conductor < 0;
        Edit36->SetFontColor(ResultColour(warn));
        Memo5->SetVisible(warn);
        Label55->SetCaption(QStringLiteral("Land Diameter"));
        Label56->SetCaption(Shown(land, unit, kPadFormat));
        break;
    }
    case CornerToCorner: {
        MarkResults({Edit36, Edit37});
        Memo3->SetVisible(false);
        const double aShown = StrToFloat(Edit33->Text());
        const double bShown = StrToFloat(Edit34->Text());
        // Refused because squaring would hide the sign and give a believable distance for a
        // negative side.
        if (aShown < 0) {
            refuse(QStringLiteral("Side a should be greater than zero."), Edit33, QStringLiteral("0"));
            return;
        }
        if (bShown < 0) {
            refuse(QStringLiteral("Side b should be greater than zero."), Edit34, QStringLiteral("0"));
            return;
        }
        // Sides of 100 mils each give 141.42.
        const double c = CornerDistance(aShown / scale, bShown / scale);
        Edit36->SetText(Shown(c, unit, Formats{"%.2f mils", "%.3f mm", "%.2f um"}));
        const Formats drill = {"%0.2f mils", "%0.3f mm", "%.2f um"};
        // c is still in millimetres in micrometre mode, as the drill functions expect. Rounding to
        // 0.001 mm then gives whole micrometres: sides of 2540 um make c 3.5921 mm and the smaller
        // drill 3.643 mm, shown as "3643.00 um".
        Edit37->SetText(Shown(SuggestedMinDrill(c, metric), unit, drill));
        // The larger allowance works the same way: 141.42 + 11 = 152.42 mils, rounded to 152.
        Edit38->SetText(Shown(SuggestedMaxDrill(c, metric), unit, drill));
        Label55->SetCaption(QStringLiteral("Formula"));
        Label56->SetCaption(QStringLiteral("Pythagorean"));
        break;
    }
    default: break;  // "BGA Land Size" is a look-up: nothing to compute
    }

    if (mode == BgaLandSize && RadioGroup7->ItemIndex() == 0) {
        Label64->SetVisible(false);
        Label65->SetVisible(false);
    }
}
