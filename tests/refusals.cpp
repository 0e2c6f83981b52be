/*
 * Holds the refusal tables in a function-local static, built on first use, so a table can be added
 * during static initialisation of another file; ChooseUnitsOf sets a row's units on the forms.
 */
#include "refusals.h"

#include "app/form1.h"
#include "settings/options.h"

namespace {

std::deque<RefusalTable>& Tables()
{
    static std::deque<RefusalTable> tables;  // a deque: adding keeps the tables handed out in place
    return tables;
}

}  // namespace

const RefusalTable& AddRefusalTable(RefusalTable table)
{
    Tables().push_back(std::move(table));
    return Tables().back();
}

const std::deque<RefusalTable>& RefusalTables() { return Tables(); }

void ChooseUnitsOf(const RefusedInput& c)
{
    // Units 2 passes both tests: metric first, then the check box, clicked only when clear since
    // another click would untick it. Units 0 clicks nothing.
    if (c.units >= 1) User::ClickRadioItem(Form1->RadioGroup6, 1);
    if (c.units == 2 && !Form6->CheckBox3->Checked()) User::Click(Form6->CheckBox3);
}
