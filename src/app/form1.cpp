#include "app/form1.h"

#include <QDateTime>
#include <QLocale>

#include "app/calculators.h"
#include "gui/numconv.h"
#include "settings/settingsstore.h"
#include "settings/splash.h"

TForm1* Form1 = nullptr;

const QString MakerWebAddress = QStringLiteral("www.quillonpcbdesign.com");

TForm1::TForm1(QWidget* owner) : TForm(owner)
{
    Ui::TForm1Frame::setupUi(this);
    viaCountCaptionRect_ = Label284->geometry();
    setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.svg")));
    SetCaption(QStringLiteral("Quillon PCB Design, Inc. - PCB Trellan V8.47 - ") + MakerWebAddress);
    BuildMainMenu();
    SetBorder(TBorderStyle::bsSingle, /*minimize=*/true, /*close=*/true);
    SetMainForm(true);

    // Fonts of the definition name Verdana; use it where installed, else the closest sans font.
    ClientArea->setFont(DesignFont(8));
    TabControl1->setFont(DesignFont(9));
    Panel1->setFont(DesignFont(8));

    StatusBar1->AddPanel(650, Qt::AlignLeft);
    StatusBar1->AddPanel(-1, Qt::AlignRight);
    SetHintBar(StatusBar1);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(750);

    // The first tab's box is shown until a switch.
    for (const CalculatorRow& row : CalculatorTable()) (this->*row.box)->SetVisible(&row == &CalculatorTable().front());

    // Each panel fills its group box, in tab order: what the set-ups register runs in that order.
    for (const CalculatorRow& row : CalculatorTable()) (this->*row.setUp)();

    BindFrameEvents();
    BindSolveCycleEvents();
    BindSwitchEvents();
    BindSubtypeEvents();
    BindCopperEvents();
    BindSubstrateEvents();
    BindMenuCommands();
    SetUpPrinting();
    SetClientSize(963, 763);
    Loaded();
}

TGroupBox* TForm1::CalculatorBox(Calculator c) const { return this->*RowOf(c).box; }

void TForm1::BindFrameEvents()
{
    OnShow = [this](TObject* s) { Button3Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    UpDown1->SetAssociate(Edit1);
    UpDown2->SetAssociate(Edit2);
    UpDown6->SetAssociate(Edit227);
    RadioGroup6->OnClick = [this](TObject* s) { RadioGroup6Click(s); };
}

QString TForm1::ClockText()
{
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // A long time here is hours, minutes and seconds; the time zone is not part of it.
    timeFormat.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.time(), timeFormat.trimmed()) + QStringLiteral("  ") +
           locale.toString(now.date(), QLocale::ShortFormat);
}
