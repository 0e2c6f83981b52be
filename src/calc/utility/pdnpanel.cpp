// Edit105 rail, Edit107 ripple, Edit108 current, Edit110 transient → Edit109 target Z; Edit228 area, Edit229 separation, Edit234 frequency → Edit230 capacitance, Edit235 reactance
// "PDN Calculator": the target impedance of a supply rail and the capacitance
// of a pair of planes with its reactance.
#include "app/form1.h"
#include "calc/impedance/impedancestate.h"
#include "calc/utility/pdn.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"

void TForm1::SetUpPdnPanel()
{
    Ui::PdnPanel::setupUi(GroupBox23);
    MarkResults({Edit109, Edit230, Edit235});
    UpDown4->SetAssociate(Edit107);
    UpDown5->SetAssociate(Edit110);

    // Component, event, handler.
    CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
    UpDown4->OnChanging = [this](TObject* s, bool& a) { UpDown4Changing(s, a); };
    UpDown4->OnClick = [this](TObject* s, TUDBtnType b) { UpDown4Click(s, b); };
    UpDown5->OnChanging = [this](TObject* s, bool& a) { UpDown5Changing(s, a); };
    UpDown5->OnClick = [this](TObject* s, TUDBtnType b) { UpDown5Click(s, b); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit105, Edit107, Edit108, Edit110, Edit228, Edit229, Edit234});
    BindEnterKeys(EnterKey::SwallowOnly, {CheckBox4});

    AddUnitRows({LengthBox(UnitOrder::PlaneArea, Edit228, Edit231, LengthRule::A, "Sq.In", "Sq.mm", "Sq.um"),
                 LengthBox(UnitOrder::PlaneSeparation, Edit229, Edit232, LengthRule::L)});
}

void TForm1::CheckBox4Click(TObject* Sender)
{
    // With "DC" there is no frequency, so no reactance; unchecking starts again from 1 MHz.
    const bool dc = CheckBox4->Checked();
    Label295->SetVisible(!dc);
    Edit235->SetVisible(!dc);
    Edit233->SetVisible(!dc);
    Edit234->SetEnabled(!dc);
    Edit234->SetText(dc ? QStringLiteral("DC") : QStringLiteral("1"));
    if (!dc) Solve(Sender);
}

void TForm1::UpDown4Changing(TObject* Sender, bool& AllowChange)
{
    Solve(Sender);
    AllowChange = true;
}

void TForm1::UpDown4Click(TObject* Sender, TUDBtnType) { Solve(Sender); }

void TForm1::UpDown5Changing(TObject* Sender, bool& AllowChange)
{
    Solve(Sender);
    AllowChange = true;
}

void TForm1::UpDown5Click(TObject* Sender, TUDBtnType) { Solve(Sender); }

void TForm1::SolvePdnImpedance()
{
    const double voltage = StrToFloat(Edit105->Text());
    const double current = StrToFloat(Edit108->Text());
    if (StrToFloat(Edit110->Text()) <= 0) {
        ShowMessage(QStringLiteral("Transient current percentage can't be <= 0"));
        Edit110->SetText(QStringLiteral("1"));
    }
    const double transient = StrToFloat(Edit110->Text());
    if (StrToFloat(Edit107->Text()) < 0) {
        ShowMessage(QStringLiteral("Maximum AC ripple percentage can't be < 0"));
        Edit107->SetText(QStringLiteral("0"));
    }
    const double ripple = StrToFloat(Edit107->Text());
    Edit109->SetText(FormatResult("%.4f Ohms", pdn::TargetImpedance(voltage, ripple, current, transient)));

    DielectricConstant = StrToFloat(Edit7->Text());
    if (DielectricConstant < 1) {
        ShowMessage(QStringLiteral("Minimum dielectric constant value can't be less than 1"));
        Edit7->SetText(QStringLiteral("1"));
        // The whole cycle again with Er 1; "1" passes the check, so this nests once.
        Solve(nullptr);
        DielectricConstant = 1;
    }

    const double area = StrToFloat(Edit228->Text());
    const double separation = StrToFloat(Edit229->Text());
    const double picofarads =
        pdn::PlaneCapacitancePf(DielectricConstant, pdn::PlaneGeometry(area, separation, Units::Current().Length()));
    Edit230->SetText(FormatResult("%.2f pF", picofarads));

    if (!CheckBox4->Checked()) {
        const double megahertz = StrToFloat(Edit234->Text());
        Edit235->SetText(FormatResult("%.4f Ohms", pdn::CapacitiveReactance(megahertz, picofarads)));
    }
}
