// Every calculator in every decimal mode: shown, solved and taken through the unit switch
// without one message. A new calculator is covered by its row in the calculator table.
#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "settings/options.h"

namespace {

class DecimalModesTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Presses "Solve!" where the calculator has it on.
    static void Solve()
    {
        if (Form1->Button1->Enabled()) User::Click(Form1->Button1);
    }
};

// The separators of the three modes: point, comma, and one that is neither (the mode stays
// undecided and numbers are read and written in the user's own form).
TEST_P(DecimalModesTest, EveryCalculatorSolvesAndSwitchesUnitsWithoutAMessage)
{
    const QString separator = QString::fromLatin1(GetParam());
    StartOn({}, separator);
    for (const CalculatorRow& row : CalculatorTable()) {
        SCOPED_TRACE(row.menuItem);
        User::ChooseMenu(QString::fromLatin1(row.menuItem));
        Solve();
        ExpectOnlyMessages();
        if (!Form1->RadioGroup6->Enabled()) continue;  // a calculator without lengths
        // Metric, micrometres and back to mils, solving at each step.
        const struct {
            const char* step;
            int units;
            bool microns;
        } steps[] = {{"metric", 1, false}, {"micrometres", 1, true}, {"millimetres", 1, false}, {"mils", 0, false}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            User::ClickRadioItem(Form1->RadioGroup6, s.units);
            if (Form6->CheckBox3->Checked() != s.microns) User::Click(Form6->CheckBox3);
            EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), s.units);
            EXPECT_EQ(Form6->CheckBox3->Checked(), s.microns);
            Solve();
            ExpectOnlyMessages();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, DecimalModesTest, ::testing::Values(".", ",", " "),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             switch (param.param[0]) {
                             case '.': return std::string("Point");
                             case ',': return std::string("Comma");
                             default: return std::string("Undecided");
                             }
                         });

}  // namespace
