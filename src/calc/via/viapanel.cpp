// Edit3 hole, Edit4 pad, Edit5 plane opening, Edit6 length, Edit9 plating, Edit7 Er, Edit335 pair spacing → Edit8 area, Edit10 current, Edit49 resistance, Edit50 power, Edit12 L, Edit11 C, Edit42 Z, Edit14 resonance, Edit13 step response
// "Via Properties" panel: its controls and handlers, its two modes, its layer sets,
// and what it contributes to the switch, the unit switch and start-up.
#include "app/calculators.h"
#include "app/form1.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

const QString TForm1::ViaStubsPage = QStringLiteral("https://en.wikipedia.org/wiki/Stub_(electronics)");
const QString TForm1::ViaModellingPage = QStringLiteral("https://en.wikipedia.org/wiki/Via_(electronics)");

namespace {

void ShowAll(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* w : controls) w->setVisible(visible);
}

void EnableAll(std::initializer_list<QWidget*> controls, bool enabled)
{
    for (QWidget* w : controls) w->setEnabled(enabled);
}

// One row of the input column: caption, box and unit box, the box's caption at top.
void PlaceRow(TLabel* caption, TEdit* box, TEdit* unit, int top)
{
    // A top of 208 puts the caption at 208, the box at 232 and the unit box at 236.
    caption->SetTop(top);
    box->SetTop(top + 24);
    unit->SetTop(top + 28);
}

// The default inputs of a layer set (via height, hole, plating), or none where the
// decimal mode decides them and is undecided.
struct LayerDefaults {
    // Kept as texts rather than numbers, so the digits reach the box as spelled here once
    // DecimalText has dealt with the separator.
    const char* height;
    const char* hole;
    const char* plating;
};

}  // namespace

// Builds the panel's controls first, since the handlers, blocks and unit rows registered after
// that all refer to them. The blocks are stored under this calculator's key and receive the chosen
// item: a layer set from 0 to 2, or a mode of 0 or 1.
void TForm1::SetUpViaPanel()
{
    Ui::ViaPanel::setupUi(GroupBox1);
    MarkResults({Edit8, Edit10, Edit11, Edit12, Edit13, Edit14, Edit42, Edit49, Edit50});
    Label402->SetFontColor(kRed);

    // Component, event, handler.
    CheckBox5->OnClick = [this](TObject* s) { CheckBox5Click(s); };
    BitBtn7->OnClick = [this](TObject* s) { BitBtn7Click(s); };
    BitBtn9->OnClick = [this](TObject* s) { BitBtn9Click(s); };
    BitBtn10->OnClick = [this](TObject* s) { BitBtn10Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit3, Edit4, Edit5, Edit6, Edit9, Edit206, Edit209, Edit335, Edit386});

    SubtypeBlocks[Calculator::ViaProperties] = [this](int item) { ShowViaLayerSet(item); };
    PlaneBlocks[Calculator::ViaProperties] = [this](int item) { ArrangeViaMode(item); };
    // Reads the chosen current model at the time of the call, not at set-up. An empty caption
    // leaves the label as it was.
    SwitchConditions[Calculator::ViaProperties] = [this] {
        const QString model = CurrentModelCaption(Form6->RadioGroup1->ItemIndex());
        if (!model.isEmpty()) Label187->SetCaption(model);
    };

    // Each row ties a length box to the box that names its unit. The dielectric constant box has
    // no row, as it has no unit to convert.
    AddUnitRows({
        LengthBox(UnitOrder::ViaHole, Edit3, Edit52, LengthRule::L),
        LengthBox(UnitOrder::ViaPad, Edit4, Edit53, LengthRule::L),
        LengthBox(UnitOrder::ViaPlaneOpening, Edit5, Edit54, LengthRule::L),
        LengthBox(UnitOrder::ViaLength, Edit6, Edit55, LengthRule::L),
        LengthBox(UnitOrder::ViaSpacing, Edit335, Edit336, LengthRule::L),
        LengthBox(UnitOrder::ViaPlating, Edit9, Edit56, LengthRule::L),
    });
    // In mils, before the stored unit system is restored, which converts them.
    StartupDefaults.push_back([this] {
        // Hole 10, height 62 and plating 1 equal the mils row of kThrough in ShowViaLayerSet;
        // change both together, or start-up and a later change of layer set will show different
        // defaults.
        Edit3->SetText(QStringLiteral("10"));
        Edit4->SetText(QStringLiteral("20"));
        Edit5->SetText(QStringLiteral("40"));
        Edit6->SetText(QStringLiteral("62"));
        Edit9->SetText(QStringLiteral("1"));
    });
}

// Brings the caption and the via height row in line with a current model. A model without a
// caption changes nothing, and the row is touched just while this calculator's tab is selected.
// ArrangeViaMode applies the same enabling rule when the mode changes, so the two have to agree.
void TForm1::ShowViaCurrentModel(int ipcVersion)
{
    const QString model = CurrentModelCaption(ipcVersion);
    if (model.isEmpty()) return;
    Label187->SetCaption(model);
    // The via height only counts in the current with modifiers; the stub mode always needs it as W.
    if (TabControl1->TabIndex() == TabOf(Calculator::ViaProperties)) {
        const int mode = RadioGroup5->ItemIndex();
        // Single-via mode enables the height for model 0 and disables it for the others; stub mode
        // enables it always. With no mode selected the row stays as it is.
        if (mode == 0 || mode == 1) EnableAll({Edit6, Label8, Edit55}, mode == 1 || ipcVersion == 0);
    }
}

// Rearranges one set of controls for single-via mode (0) or stub mode (1). Many boxes serve both
// under other captions: Edit6 is the via height in one and the opening W in the other, and Edit8
// shows an area or an impedance. A new shared control needs its caption, hint and visibility set
// for both modes.
void TForm1::ArrangeViaMode(int item)
{
    // No selection, such as -1, leaves the panel untouched.
    if (item != 0 && item != 1) return;
    const bool single = item == 0;
    // The layer set is chosen before the captions and visibility below. A change runs
    // ShowViaLayerSet, which writes single-via captions such as "Via Height", shows the pad row
    // and puts default numbers in the boxes; the stub mode's own captions must come after that to
    // remain.
    if (!single) {
        // The stub mode works on a multi-layer board only.
        RadioGroup3->SetItemIndex(1);
        RadioGroup3->SetEnabled(false);
    } else {
        RadioGroup3->SetEnabled(true);
    }

    EnableAll({Edit6, Label8, Edit55}, !single || Form6->RadioGroup1->ItemIndex() == 0);
    // Must come before the drawings are set further down: the handler shows Image46, which belongs
    // to the stub mode and is hidden again there.
    if (single) CheckBox5->SetChecked(false);  // its handler swaps the drawing back and solves
    CheckBox5->SetVisible(!single);

    Label5->SetCaption(single ? QStringLiteral("Via Hole Diameter") : QStringLiteral("Drill Hole Diameter"));
    Edit3->SetHint(single ? QStringLiteral("Enter the finished hole diameter of the via.")
                          : QStringLiteral("Enter the drill diameter of the via."));
    Label7->SetCaption(single ? QStringLiteral("Ref Plane Opening Diam") : QStringLiteral("Ref Plane Opening H"));
    Edit5->SetHint(single ? QStringLiteral("Enter the internal reference plane opening diameter of the via.")
                          : QStringLiteral("Enter the internal reference plane opening H of the via."));
    Label8->SetCaption(single ? QStringLiteral("Via Height") : QStringLiteral("Ref Plane Opening W"));
    Edit6->SetHint(single ? QStringLiteral("Enter the length of the via.")
                          : QStringLiteral("Enter the internal reference plane opening W of the via."));
    // One label captions two boxes, the plating in Edit9 and the spacing in Edit335; the
    // visibility calls below show the one that fits the mode.
    Label11->SetCaption(single ? QStringLiteral("Via Plating Thickness") : QStringLiteral("Via Spacing S"));
    // Shown again explicitly because the two-layer and microvia sets hide the plane opening row.
    ShowAll({Label5, Edit3, Edit52, Label7, Edit5, Edit54, Label8, Edit6, Edit55, Label11}, true);
    ShowAll({Edit9, Edit56, Label6, Edit4, Edit53}, single);
    ShowAll({Edit335, Edit336, Label102, Edit206, Edit208, Label105, Edit209, Edit210, Label383, Edit386, Edit387},
            !single);

    Label10->SetCaption(single ? QStringLiteral("Conductor Cross Section") : QStringLiteral("Differential Impedance"));
    Edit8->SetHint(single ? QStringLiteral("Approximated equivilent conductor cross section of via.")
                          : QStringLiteral("Differential impedance based on via structure."));
    Label12->SetCaption(single ? QStringLiteral("Via Current") : QStringLiteral("Er Effective"));
    Edit10->SetHint(single ? QStringLiteral("Approximated current that will cause given temprise in via body.")
                           : QStringLiteral("Effective dielectric constant based on via structure."));
    Label83->SetCaption(single ? QStringLiteral("Via DC Resistance") : QStringLiteral("Maximum Stub Length"));
    Edit49->SetHint(single ? QStringLiteral("Via DC resistance in Ohms.")
                           : QStringLiteral("Maximum stub length of via to avoid unwanted resonant frequency nulls."));
    Label84->SetCaption(single ? QStringLiteral("Power Dissipation") : QStringLiteral("Odd Mode Impedance"));
    Edit50->SetHint(single ? QStringLiteral("Via power dissipation in Watts.")
                           : QStringLiteral("Odd mode impedance based on via structure."));
    Label15->SetCaption(single ? QStringLiteral("Step Response") : QStringLiteral("Insertion Loss"));
    Edit13->SetHint(
        single ? QStringLiteral("T10-90% step response. Impact on the rise time of a 50 Ohm transmission line.")
               : QStringLiteral("Insertion loss based on differential calculations."));
    ShowAll({Edit11, Edit12, Edit42, Edit14, Label13, Label14, Label42, Label16}, single);
    // These results exist in both modes under different captions. They are shown again because a
    // microvia hides the resistance, and the step response is hidden outside the multi-layer set.
    ShowAll({Edit49, Edit13, Edit50, Label83, Label15, Label84, Edit8, Edit10, Label10, Label12}, true);
    Label187->SetVisible(single);

    // Inputs without a part in the stub mode are disabled here rather than hidden, so the layout
    // around them stays put.
    EnableAll({Edit1, Edit2, GroupBox3, GroupBox4}, single);
    EnableAll({Label350, Label319, Label23, Label27, Label55, Label56}, single);
    EnableAll({Label106, Label110, Label284, Edit227, UpDown6, Label285, Label41, Label72}, single);

    // Image7 is the multi-layer drawing, which fits the layer set that the single-via mode is
    // given at the end.
    ShowAll({Image7}, single);
    ShowAll({Image2, Image20, Image64, Label159, Label160, Label161, Label164}, false);
    ShowAll({Image46, Image65, BitBtn7, BitBtn9, BitBtn10}, !single);
    if (!single) Label402->Hide();

    // The single-via mode starts on a multi-layer board; a change of layer set runs its own block.
    if (single) RadioGroup3->SetItemIndex(1);
}

// Lays the panel out for one layer set and writes that set's default height, hole and plating over
// whatever the boxes held. The pad and plane opening texts are left alone, so they keep their
// numbers while their rows are hidden.
void TForm1::ShowViaLayerSet(int item)
{
    if (item < 0 || item > 2) return;
    const bool twoLayer = item == 0, multiLayer = item == 1, microvia = item == 2;
    Image2->SetVisible(twoLayer);
    Image7->SetVisible(multiLayer);
    Image20->SetVisible(microvia);
    Label11->SetCaption(QStringLiteral("Via Plating Thickness"));
    Label12->SetCaption(QStringLiteral("Via Current"));
    Label10->SetCaption(QStringLiteral("Conductor Cross Section"));
    Label8->SetCaption(QStringLiteral("Via Height"));
    // The other two sets hide the pad and opening rows, so their captions need no text there.
    if (multiLayer) {
        Label6->SetCaption(QStringLiteral("Internal Pad Diameter"));
        Label7->SetCaption(QStringLiteral("Ref Plane Opening Diam"));
    }

    ShowAll({Label6, Edit4, Edit53, Label7, Edit5, Edit54}, multiLayer);
    // Capacitance, impedance, resonance and step response belong to the multi-layer set. The next
    // lines keep inductance and resistance for the two-layer set too, and power for all three.
    ShowAll({Label13, Edit11, Label42, Edit42, Label16, Edit14, Label15, Edit13}, multiLayer);
    ShowAll({Label14, Edit12, Label83, Edit49}, !microvia);
    ShowAll({Label84, Edit50}, true);
    ShowAll({Label159, Label160, Label161, Label164}, microvia);
    // Without the inner rows the height and plating rows move up.
    PlaceRow(Label8, Edit6, Edit55, multiLayer ? 208 : 80);
    // The plating row stays 64 below the height row in both layouts: 272 - 208 and 144 - 80.
    PlaceRow(Label11, Edit9, Edit56, multiLayer ? 272 : 144);
    // A microvia hides the inductance, so the left edge of 16 matters for the multi-layer layout.
    Label14->SetLeft(twoLayer ? 208 : 16);
    Edit12->SetLeft(twoLayer ? 208 : 16);

    const Units mode = Units::Current();
    const bool metric = mode.metric, microns = mode.Micrometres();
    Edit56->SetText(!metric ? QStringLiteral("mils") : microns ? QStringLiteral("um") : QStringLiteral("mm"));

    // Height, hole and plating, spelled with a point and written in the user's decimal form.
    static const LayerDefaults kThrough[3] = {
        {"62", "10", "1"},
        {"1.575", "0.254", "0.0254"},
        {"1575", "254", "25.4"},
    };
    // Each row is the same via in mils, millimetres and micrometres: 0.7 mils x 0.0254 = 0.01778
    // mm = 17.78 um. In kThrough the height is rounded, 62 mils being 1.5748 mm.
    static const LayerDefaults kMicrovia[3] = {
        {"5", "5", "0.7"},
        {"0.127", "0.127", "0.01778"},
        {"127", "127", "17.78"},
    };
    // The index must follow the row order of both tables: mils, millimetres, micrometres.
    const int units = !metric ? 0 : microns ? 2 : 1;
    const LayerDefaults& d = microvia ? kMicrovia[units] : kThrough[units];
    Edit6->SetText(DecimalText(d.height));
    Edit3->SetText(DecimalText(d.hole));
    Edit9->SetText(DecimalText(d.plating));
}

// Shows one of the two stub drawings, Image64 when checked and Image46 otherwise, and solves
// again. It also runs when ArrangeViaMode clears the box, so it can be entered in the middle of a
// mode change.
void TForm1::CheckBox5Click(TObject* Sender)
{
    const bool full = CheckBox5->Checked();
    Image64->SetVisible(full);
    Image46->SetVisible(!full);
    Solve(Sender);
}

void TForm1::BitBtn7Click(TObject*)
{
    ShowMessage(
        QStringLiteral("Insertion loss requires a complex formula with multiple variables for a differential via "
                       "structure, this is simply a rough estimate based on known impedance values."));
}

void TForm1::BitBtn9Click(TObject*) { Shell().Open(ViaStubsPage); }

void TForm1::BitBtn10Click(TObject*) { Shell().Open(ViaModellingPage); }

// Puts the text into a box that is visible in the stub mode alone. The text goes in as given,
// without conversion, and no solve is started from here.
void TForm1::SetViaStubImpedance(const QString& text) { Edit386->SetText(text); }
