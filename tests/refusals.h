#pragma once
// Every panel's table of refused inputs, kept where one test finds them all: the decimal modes
// test runs each table under every separator, so a reset that only the point and comma modes
// can read back cannot hide in a panel's own test.

#include <deque>
#include <vector>

#include "fixture.h"

struct RefusalTable {
    const char* name;        // the panel, for the case names
    const char* calculator;  // its "&Program Function" item, where the program is started
    // Sets the panel up for a row once the program has started on it under the row's
    // separator: the row's units and sub-type, and whatever the panel's own test does first.
    void (*prepare)(const RefusedInput&);
    std::vector<RefusedInput> rows;
};

// Keeps the table among all tables and gives it back, for the panel's own test to run.
const RefusalTable& AddRefusalTable(RefusalTable table);
const std::deque<RefusalTable>& RefusalTables();

// The units of a row (0 imperial, 1 metric, 2 micrometres) chosen as a user chooses them.
void ChooseUnitsOf(const RefusedInput& c);
