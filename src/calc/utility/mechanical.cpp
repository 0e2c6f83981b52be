// ComboBox3 gauge, Edit146 load current, Edit148 length → Edit41 diameter, Edit95 resistance, Edit102 chassis amps, Edit141 power amps, Edit147 voltage drop
// Mechanical Information: the gauge look-up, the wire voltage drop that every solve
// cycle refreshes, and the three reference charts.
#include "calc/utility/wiredropstate.h"

#include <QFontDatabase>
#include <QTextDocument>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/lengthunit.h"
#include "settings/decimalcomma.h"
#include "calc/utility/wiregauge.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"

namespace {

QStringList Lines(const std::vector<std::string>& lines)
{
    QStringList out;
    for (const std::string& l : lines) out << QString::fromStdString(l);
    return out;
}

// Puts each column caption over its column of a chart, the columns starting at the given
// character counts, so they line up with whatever fixed-pitch font the desktop has.
void AlignCaptions(TMemo* chart, std::initializer_list<std::pair<TLabel*, int>> columns)
{
    const double advance = QFontMetricsF(chart->font()).horizontalAdvance(QLatin1Char('0'));
    const int origin = chart->x() + chart->frameWidth() + qRound(chart->document()->documentMargin());
    for (const auto& [caption, chars] : columns) caption->SetLeft(origin + qRound(chars * advance));
}

}  // namespace

void TForm1::SetUpMechanicalPanel()
{
    Ui::MechanicalPanel::setupUi(GroupBox11);
    WireDiameter = WireOhmsPer1000 = WirePowerAmps = 0;
    WireLoadCurrent = WireLength = WireVoltageDrop = 0;

    QStringList gauges;
    for (int i = 0; i < wiregauge::GaugeCount; ++i) gauges << QString::fromLatin1(wiregauge::GaugeAt(i).name);
    ComboBox3->SetItems(gauges);
    ComboBox3->SetItemIndex(0);
    MarkResults({Edit41, Edit95, Edit102, Edit141, Edit147});
    BitBtn11->SetFontBold(true);
    BitBtn11->SetFontColor(Qt::red);

    // The charts' columns stand under their captions in a fixed-pitch font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(8);
    for (TMemo* chart : {Memo1, Memo2, Memo4}) {
        chart->setFont(fixed);
        chart->SetColor(Qt::white);
    }
    Memo1->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char('0')) * 11);
    AlignCaptions(Memo1, {{Label202, 0}, {Label203, 11}, {Label204, 22}});
    AlignCaptions(Memo2, {{Label205, 0},
                          {Label206, 9},
                          {Label217, 14},
                          {Label209, 14},
                          {Label207, 22},
                          {Label208, 30},
                          {Label218, 38},
                          {Label213, 38},
                          {Label214, 46},
                          {Label215, 54},
                          {Label219, 62},
                          {Label216, 62}});
    AlignCaptions(Memo4, {{Label296, 0}, {Label300, 9}, {Label298, 9}, {Label299, 19}});
    Memo1->SetLines(Lines(wiregauge::DrillChartLines()));
    Memo2->SetLines(Lines(wiregauge::ImperialScrewChartLines()));
    Memo4->SetLines(Lines(wiregauge::MetricScrewChartLines()));

    // Component, event, handler.
    ComboBox3->OnChange = [this](TObject* s) { Button1Click(s); };
    BitBtn11->OnClick = [this](TObject* s) { BitBtn11Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit146, Edit148});
    BindEnterKeys(EnterKey::SwallowOnly, {ComboBox3});
    Memo1->OnKeyPress = [this](TObject* s, QChar& k) { SwallowEnterKey(s, k); };

    // One screw chart shows, the other is hidden rather than only covered, so the keyboard
    // cannot reach a chart the user does not see. The window starts in imperial units; a
    // start with stored metric units runs the unit switch.
    GroupBox46->Hide();

    // The resistance caption and the screw chart follow the unit system; the load and
    // length are taken as typed in the new units.
    AfterUnitConversion.push_back([this](TObject*) {
        const bool metric = Units::Current().metric;
        GroupBox19->SetVisible(!metric);
        GroupBox46->SetVisible(metric);
        Label200->SetCaption(metric ? QStringLiteral("Ohms per km") : QStringLiteral("Ohms per 1000'"));
    });
}

void TForm1::SolveMechanicalInformation()
{
    const bool metric = Units::Current().metric;
    const wiregauge::Gauge& gauge = wiregauge::GaugeAt(ComboBox3->ItemIndex());
    WireDiameter = metric ? gauge.millimetres : gauge.inches;
    Edit41->SetText(FormatResult(metric ? "%0.4f mm" : "%0.4f Inches", WireDiameter));
    const char* ohms = metric ? gauge.ohmsPerKmText : gauge.ohmsPer1000FeetText;
    Edit95->SetText(ResultText(QString::fromLatin1(ohms) + QStringLiteral(" Ohms")));
    WireOhmsPer1000 = metric ? gauge.ohmsPerKm : gauge.ohmsPer1000Feet;
    // The chassis figure is shown as stored, point included, in either decimal mode.
    Edit102->SetText(QString::fromLatin1(metric ? gauge.chassisAmpsMetricText : gauge.chassisAmpsText) +
                     QStringLiteral(" Amps"));
    const double inches = metric ? ToInches(WireDiameter, LengthUnit::Millimetres) : WireDiameter;
    const double mils = FromInches(inches, LengthUnit::Mils);
    WirePowerAmps = wiregauge::PowerTransmissionAmps(mils);
    Edit141->SetText(FormatResult("%0.3f Amps", WirePowerAmps));
    UpdateWireVoltageDrop();
}

void TForm1::UpdateWireVoltageDrop()
{
    // A text that is no number stops the cycle only where the user can see the box;
    // elsewhere the drop is skipped and the solve goes on.
    double load = 0, length = 0;
    if (CurrentCalculator == Calculator::MechanicalInformation) {
        load = StrToFloat(Edit146->Text());
        length = StrToFloat(Edit148->Text());
    } else if (!TryStrToFloat(Edit146->Text(), load) || !TryStrToFloat(Edit148->Text(), length)) {
        return;
    }
    WireLoadCurrent = load;
    WireLength = length;
    WireVoltageDrop = wiregauge::VoltageDrop(WireLoadCurrent, WireOhmsPer1000, WireLength);
    Edit147->SetText(FormatResult("%.4f V", WireVoltageDrop));
}

void TForm1::BitBtn11Click(TObject*)
{
    ShowMessage(
        QStringLiteral("Most online voltage drop calculators assume a 2-way wire path which is why they "
                       "yield a 2X voltage drop comparatively."));
}
