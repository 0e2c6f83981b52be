// "Mechanical Information" as a user drives it.
#include <QTest>

#include "app/form1.h"
#include "fixture.h"

namespace {

class MechanicalPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral("."))
    {
        StartProgram(separator);
        User::ChooseMenu(QStringLiteral("Mechanical1"));
        TakeMessages();
    }
    static void Units(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
    static void Gauge(const char* name) { User::ChooseComboItem(Form1->ComboBox3, Form1->ComboBox3->findText(name)); }
    static QStringList Results()
    {
        return {Form1->Edit41->Text(), Form1->Edit95->Text(), Form1->Edit102->Text(), Form1->Edit141->Text(),
                Form1->Edit147->Text()};
    }
};

TEST_F(MechanicalPanel, DefaultGaugeInBothUnitSystems)
{
    Open();
    EXPECT_EQ(Form1->ComboBox3->ItemCount(), 44);
    EXPECT_EQ(Results(), QStringList({"0.4600 Inches", "0.05 Ohms", "380 Amps", "302.286 Amps", "0.0025 V"}));
    EXPECT_EQ(Form1->Label200->Caption(), "Ohms per 1000 feet");

    Units(1);
    EXPECT_EQ(Results(), QStringList({"11.6840 mm", "0.16072 Ohms", "380 Amps", "302.286 Amps", "0.0080 V"}));
    EXPECT_EQ(Form1->Edit148->Text(), "10") << "the length is taken as typed in the new unit";
    EXPECT_EQ(Form1->Label200->Caption(), "Ohms per km");
    EXPECT_FALSE(Form1->GroupBox19->isVisible());
    EXPECT_TRUE(Form1->GroupBox46->isVisible());

    Units(0);
    EXPECT_EQ(Form1->Label200->Caption(), "Ohms per 1000'");
    EXPECT_TRUE(Form1->GroupBox19->isVisible());
    EXPECT_FALSE(Form1->GroupBox46->isVisible());
}

TEST_F(MechanicalPanel, ChosenGauges)
{
    Open();
    const struct {
        const char* gauge;
        int units;
        QStringList results;
    } cases[] = {
        {"40", 0, {"0.0031 Inches", "1049.00 Ohms", "0.09 Amps", "0.014 Amps", "52.4500 V"}},
        {"40", 1, {"0.0787 mm", "3440 Ohms", "0.09 Amps", "0.014 Amps", "172.0000 V"}},
        {"22", 0, {"0.0253 Inches", "16.14 Ohms", "7 Amps", "0.914 Amps", "0.8070 V"}},
        {"22", 1, {"0.6426 mm", "52.9392 Ohms", "7 Amps", "0.914 Amps", "2.6470 V"}},
        {"30", 0, {"0.0100 Inches", "103.20 Ohms", "0.86 Amps", "0.143 Amps", "5.1600 V"}},
        {"30", 1, {"0.2540 mm", "338.496 Ohms", "0.89 Amps", "0.143 Amps", "16.9248 V"}},
        {"34", 0, {"0.0063 Inches", "260.9 Ohms", "0.33 Amps", "0.057 Amps", "13.0450 V"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gauge " << c.gauge << (c.units ? " metric" : " imperial"));
        if (Form1->RadioGroup6->ItemIndex() != c.units) Units(c.units);
        Gauge(c.gauge);
        EXPECT_EQ(Results(), c.results);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(MechanicalPanel, DecimalComma)
{
    Open(",");
    EXPECT_EQ(Results(), QStringList({"0,4600 Inches", "0,05 Ohms", "380 Amps", "302,286 Amps", "0,0025 V"}));
    Gauge("23");
    EXPECT_EQ(Form1->Edit102->Text(), "4.7 Amps") << "the chassis figure keeps its point";
    Units(1);
    Gauge("12");
    EXPECT_EQ(Form1->Edit95->Text(), "5,20864 Ohms");
    Gauge("36");
    EXPECT_EQ(Form1->Edit95->Text(), "1360 Ohms");
}

TEST_F(MechanicalPanel, LoadAndLengthAsTyped)
{
    Open();
    User::TypeAndEnter(Form1->Edit146, "0");
    EXPECT_EQ(Form1->Edit147->Text(), "0.0000 V");
    User::TypeAndEnter(Form1->Edit146, "-5");
    EXPECT_EQ(Form1->Edit147->Text(), "-0.0025 V");
    User::TypeAndEnter(Form1->Edit148, "20");
    EXPECT_EQ(Form1->Edit147->Text(), "-0.0050 V");
}

TEST_F(MechanicalPanel, EmptyLoadStopsTheSolveAndTheGaugeLookUp)
{
    Open();
    User::TypeAndEnter(Form1->Edit146, "");
    EXPECT_EQ(TakeErrors(), QStringList({"'' is not a valid floating point value for Double type"}));
    Gauge("40");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit41->Text(), "0.4600 Inches");
}

TEST_F(MechanicalPanel, AdvisoryButtonOnlyInforms)
{
    Open();
    const int cycles = Form1->SolveCycles;
    User::Click(Form1->BitBtn11);
    EXPECT_EQ(TakeMessages(), QStringList({"Most online voltage drop calculators assume a 2-way wire path which is why "
                                           "they yield a 2X voltage drop comparatively."}));
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

TEST_F(MechanicalPanel, EnterKeys)
{
    Open();
    EXPECT_EQ(EnterCycles(Form1->Edit146, "5"), 1);
    EXPECT_EQ(EnterCycles(Form1->Edit148, "10"), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->ComboBox3, Form1->Memo1}) {
        const int cycles = Form1->SolveCycles;
        const QString chart = Form1->Memo1->Text();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(Form1->SolveCycles, cycles) << w->objectName().toStdString();
        EXPECT_EQ(Form1->Memo1->Text(), chart);
    }
}

TEST_F(MechanicalPanel, Charts)
{
    Open();
    const QStringList drills = Form1->Memo1->Lines();
    EXPECT_EQ(drills.size(), 123);
    EXPECT_TRUE(drills.contains("74\t0.0225\t0.572"));
    EXPECT_TRUE(drills.contains("Z\t0.413\t10.49"));
    EXPECT_EQ(Form1->Memo2->Lines().size(), 50);
    EXPECT_EQ(Form1->Memo4->Lines().size(), 18);
    EXPECT_TRUE(Form1->Memo1->ReadOnly());
    EXPECT_TRUE(Form1->Memo2->ReadOnly());
    EXPECT_FALSE(Form1->Memo4->ReadOnly());
    // Each column caption starts left of its column's second field.
    EXPECT_LT(Form1->Label203->Left(), Form1->Label204->Left());
}

}  // namespace
