// Edit15 width or current, Edit18 length, Edit126 board thickness, Edit128 count, Edit132 plane distance, Edit69 load current, Edit130 frequency → Edit16 area, Edit17 current or width, Edit20 resistance, Edit48 power, Edit135 dBm, Edit78 drop, Edit406 loaded drop, Edit129 skin depth, Edit134 skin share
// "Conductor Properties" panel: its controls, their handlers, and what the panel
// contributes to the switch, the sub-type selector, the unit switch and start-up.
#include "calc/conductor/conductorstate.h"

#include <QRegularExpressionValidator>
#include <QIcon>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/conductor/etchfactor.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

namespace {

// Decides what Edit15 means: with the second item selected it holds amps, otherwise a length in
// the shown unit. The unit rows, the labels and the click handler below all depend on it.
bool SolvingForWidth(const TForm1* f) { return f->RadioGroup8->ItemIndex() == 1; }

// The width the box starts with: 50 mils, 1.27 mm, 1270 um.
QString DefaultWidthText(LengthUnit unit)
{
    return ByUnit(unit, QStringLiteral("50"), DecimalText("1.27"), QStringLiteral("1270"));
}

}  // namespace

// Builds the panel and registers its hooks for the shared code. setupUi has to come first, because
// the lines after it use the controls it sets up in GroupBox5.
void TForm1::SetUpConductorPanel()
{
    Ui::ConductorPanel::setupUi(GroupBox5);
    BitBtn1->setIcon(QIcon(QStringLiteral(":/images/help-button.svg")));
    // The count box takes digits only.
    Edit128->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit128));
    MarkResults({Edit16, Edit17, Edit20, Edit48, Edit135, Edit78, Edit406, Edit129, Edit134});

    // Component, event, handler.
    RadioGroup8->OnClick = [this](TObject* s) { RadioGroup8Click(s); };
    RadioGroup15->OnClick = [this](TObject* s) { RadioGroup15Click(s); };
    RadioGroup2->OnClick = [this](TObject* s) { RadioGroup2Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit15, Edit18, Edit69, Edit126, Edit128, Edit130, Edit132});
    BindEnterKeys(EnterKey::SwallowOnly, {CheckBox1});

    // The layer decides whether the plating counts, and the drawing.
    SubtypeBlocks[Calculator::ConductorProperties] = [this](int item) {
        // ApplyConductorSketch needs a choice in both lists; until they have one, the plating
        // controls are left alone as well.
        if (RadioGroup15->ItemIndex() < 0 || RadioGroup2->ItemIndex() < 0) return;
        SetPlatingControlsEnabled(item != 0);
        ApplyConductorSketch();
    };
    // Run by ApplySharedStates at each switch to this calculator, so the model and etch captions
    // follow the program options even if these changed while another calculator was shown.
    SwitchConditions[Calculator::ConductorProperties] = [this] {
        const QString model = CurrentModelCaption(Form6->RadioGroup1->ItemIndex());
        if (!model.isEmpty()) Label243->SetCaption(model);
        ShowEtchFactor(Form6->RadioGroup2->ItemIndex());
    };
    PlanePresent = [this] { return RadioGroup2->ItemIndex() == 1; };
    // Mode 0, with modifiers, locks the Solve For group; a number outside 0 to 2 leaves it as it
    // is.
    StartupIpcVersion.push_back([this](int ipcVersion) {
        if (ipcVersion >= 0 && ipcVersion <= 2) RadioGroup8->SetEnabled(ipcVersion != 0);
    });

    // Lengths; the first box is a length only while solving for amperage.
    UnitRow width = LengthBox(UnitOrder::ConductorWidth, Edit15, Edit57, LengthRule::L);
    // A current must not be scaled as a length, so nothing is converted while solving for width.
    // The change to metric is left out too, because the row below replaces the text then.
    width.convertIf = [this](UnitChange change) { return !SolvingForWidth(this) && change != UnitChange::ToMetric; };
    width.relabelIf = [this](UnitChange change) {
        return !SolvingForWidth(this) && (change == UnitChange::ToMicrons || change == UnitChange::ToMillimetres);
    };
    // On the way to metric units the box gets the default width; a current becomes 10 A.
    UnitRow widthDefault = LengthBox(UnitOrder::ConductorWidth, nullptr, nullptr, LengthRule::L);
    // This row has no box of its own and exists for its custom action. Going to metric turns
    // whatever width was entered into 1.27 mm or 1270 um instead of converting it. While solving
    // for width, a change between microns and millimetres leaves the amps alone.
    widthDefault.custom = [this](UnitChange change) {
        if (SolvingForWidth(this)) {
            if (change == UnitChange::ToImperial || change == UnitChange::ToMetric)
                Edit15->SetText(QStringLiteral("10"));
        } else if (change == UnitChange::ToMetric) {
            Edit15->SetText(DefaultWidthText(Units::Current().Length()));
        }
    };
    AddUnitRows({
        width,
        widthDefault,
        LengthBox(UnitOrder::ConductorLength, Edit18, Edit58, LengthRule::L),
        LengthBox(UnitOrder::BoardThickness, Edit126, Edit127, LengthRule::L),
        LengthBox(UnitOrder::PlaneDistance, Edit132, Edit133, LengthRule::L),
    });
    // The handler also runs Solve, so a unit change ends with fresh results.
    AfterUnitConversion.push_back([this](TObject* s) { swap_current_width_labels(s); });
}

QString TForm1::CurrentModelCaption(int ipcVersion)
{
    switch (ipcVersion) {
    case 0: return QStringLiteral("IPC-2152 with modifiers mode");
    case 1: return QStringLiteral("IPC-2152 without modifiers mode");
    case 2: return QStringLiteral("IPC-2221 mode");
    default: return {};
    }
}

// Applies a change of the IPC mode to the panel: which inputs are usable, the caption and the
// Solve For lock. A number outside 0 to 2 changes nothing.
void TForm1::ShowCurrentModel(int ipcVersion)
{
    if (ipcVersion < 0 || ipcVersion > 2) return;
    const bool modifiers = ipcVersion == 0;
    BitBtn1->SetVisible(modifiers);
    Label243->SetCaption(CurrentModelCaption(ipcVersion));
    if (modifiers) {
        // The modifier formulas only solve for amperage; the selection's handler runs before the group locks.
        RadioGroup8->SetItemIndex(0);
        RadioGroup8->SetEnabled(false);
    } else {
        RadioGroup8->SetEnabled(true);
    }
    // Thickness and plane distance enter the result through factors that apply in the modifier
    // mode. Disabled boxes are still read and checked by ReadConductorInputs, so they must go on
    // holding valid numbers.
    for (QWidget* w : std::initializer_list<QWidget*>{Label235, Edit126, Edit127, Label37, Edit132, Edit133, Label236,
                                                      Edit128, RadioGroup2})
        w->setEnabled(modifiers);
    if (modifiers) {
        RadioGroup15->SetEnabled(true);
    } else {
        // Without modifiers the formulas know no parallel conductors.
        RadioGroup15->SetItemIndex(0);
        RadioGroup15->SetEnabled(false);
    }
    // RadioGroup5 is shared with other calculators, so its state is touched only while this one is
    // on show. Otherwise the next switch here decides it.
    if (TabControl1->TabIndex() == TabOf(Calculator::ConductorProperties)) {
        if (modifiers) {
            RadioGroup5->SetEnabled(RadioGroup2->ItemIndex() == 1);
        } else if (RadioGroup2->ItemIndex() == 0) {
            RadioGroup5->SetEnabled(false);
        }
    }
}

// Keeps the caption and the three drawings in step: one image is visible for an item from 0 to 2,
// and another number leaves everything as it was.
void ShowEtch(int item, TLabel* caption, TImage* oneToOne, TImage* twoToOne, TImage* none)
{
    static const char* const texts[] = {"1:1", "2:1", "None"};
    if (item < 0 || item > 2) return;
    caption->SetCaption(QString::fromLatin1(texts[item]));
    oneToOne->SetVisible(item == 0);
    twoToOne->SetVisible(item == 1);
    none->SetVisible(item == 2);
}

void TForm1::ShowEtchFactor(int item) { ShowEtch(item, Label126, Image68, Image73, Image69); }

// Despite the name it does not toggle: it sets all labels from the current selection, so it can be
// called repeatedly. Captions, hint and unit field have to change together, since the same two
// boxes trade the roles of width and current.
void TForm1::swap_current_width_labels(TObject* Sender)
{
    if (SolvingForWidth(this)) {
        Label17->SetCaption(QStringLiteral("Conductor Current"));
        Label19->SetCaption(QStringLiteral("Conductor Width"));
        Edit15->SetHint(QStringLiteral("Enter the desired amperage of the conductor."));
        Edit57->SetText(QStringLiteral("Amps"));
        Edit57->SetLeft(493);
        Edit57->SetWidth(50);
        Label339->Show();
        Label340->Show();
    } else {
        Label17->SetCaption(QStringLiteral("Conductor Width"));
        Label19->SetCaption(QStringLiteral("Conductor Current"));
        Edit15->SetHint(QStringLiteral("Enter the width of the conductor."));
        Edit57->SetText(QLatin1String(UnitName(Units::Current().Length())));
        Edit57->SetLeft(508);
        Edit57->SetWidth(41);
        Label339->Hide();
        Label340->Hide();
    }
    Solve(Sender);
}

void TForm1::RadioGroup8Click(TObject* Sender)
{
    // The casts give all elements one type, which auto needs to deduce an initializer list.
    const auto loadGroup = {static_cast<QWidget*>(Label405), static_cast<QWidget*>(Edit69),
                            static_cast<QWidget*>(Edit407), static_cast<QWidget*>(Label53),
                            static_cast<QWidget*>(Edit406)};
    if (RadioGroup8->ItemIndex() == 0) {
        Form6->RadioGroup2->SetEnabled(true);
        for (QWidget* w : loadGroup) w->show();
        // The text is replaced before the relabelling below, which solves: otherwise 10 amps would
        // be read as a width of 10.
        Edit15->SetText(DefaultWidthText(Units::Current().Length()));
    } else if (RadioGroup8->ItemIndex() == 1) {
        // The width formulas are exact only without etching; the choice's own handler runs when it changes.
        Form6->RadioGroup2->SetItemIndex(2);
        Form6->RadioGroup2->SetEnabled(false);
        for (QWidget* w : loadGroup) w->hide();
        Edit15->SetText(QStringLiteral("10"));
    }
    swap_current_width_labels(Sender);
    Solve(Sender);
}

// The caption says "Total" for parallel conductors because the area shown then covers all of them,
// while the current and the resistance are given for one.
void TForm1::RadioGroup15Click(TObject* Sender)
{
    const int item = RadioGroup15->ItemIndex();
    if (item == 0 || item == 1) {
        Label236->SetVisible(item == 1);
        Edit128->SetVisible(item == 1);
        Label18->SetCaption(item == 1 ? QStringLiteral("Total Cross Section")
                                      : QStringLiteral("Conductor Cross Section"));
    }
    ApplyConductorSketch();
    Solve(Sender);
}

void TForm1::RadioGroup2Click(TObject* Sender)
{
    const int item = RadioGroup2->ItemIndex();
    if (item == 0 || item == 1) {
        RadioGroup5->SetEnabled(item == 1);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit132, Edit133, Label37}) w->setVisible(item == 1);
    }
    ApplyConductorSketch();
    Solve(Sender);
}

// The text "DC" is no number, which works because the solve reads Edit130 only while the box is
// unchecked. Unchecking must therefore write "1" before it solves; the frequency entered earlier
// is not restored.
void TForm1::CheckBox1Click(TObject* Sender)
{
    const bool dc = CheckBox1->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit129, Edit134, Label237, Label239}) w->setVisible(!dc);
    Edit130->SetText(dc ? QStringLiteral("DC") : QStringLiteral("1"));
    Edit130->SetEnabled(!dc);
    Edit131->SetText(dc ? QString() : QStringLiteral("MHz"));
    Edit131->SetEnabled(!dc);
    // With DC nothing shown would change: the skin-depth results are hidden.
    if (!dc) Solve(Sender);
}

void TForm1::BitBtn1Click(TObject*)
{
    ShowMessage(
        QStringLiteral("This selection is only enabled for the IPC-2152 Without Modifiers and the IPC-2221 options. "
                       "See Program Options to change settings."));
}

// Picks one of eight drawings from three selections. The layer comes from RadioGroup3, which other
// calculators fill with their own items, so all three indices are checked before they reach the
// array. A single external conductor with a plane, for example, is [0][1][1], Image15.
void TForm1::ApplyConductorSketch()
{
    const int parallel = RadioGroup15->ItemIndex();
    const int plane = RadioGroup2->ItemIndex();
    const int layer = RadioGroup3->ItemIndex();
    if (parallel < 0 || parallel > 1 || plane < 0 || plane > 1 || layer < 0 || layer > 1) return;
    // Indexed by parallel, plane, layer (internal 0, external 1).
    TImage* const sketches[2][2][2] = {{{Image51, Image49}, {Image52, Image15}},
                                       {{Image54, Image50}, {Image53, Image3}}};
    TImage* shown = sketches[parallel][plane][layer];
    // Hides the other seven and passes over the chosen one, so a drawing that is already visible
    // is not hidden and shown again.
    for (auto& byPlane : sketches)
        for (auto& byLayer : byPlane)
            for (TImage* image : byLayer)
                if (image != shown) image->Hide();
    shown->Show();
}
