#pragma once
// The calculators by the number the program stores for each: the "Program"
// setting and line 2 of a data file hold it. A number belongs to its calculator
// for good, apart from the calculator's tab place: the tabs are alphabetical and
// come from the calculator table's order (app/calculators.h), the numbers never
// move. A new calculator takes the next free number (CalculatorCount), wherever
// its tab stands; calculators.cpp stops the build when a number is changed,
// reused or skipped.

#include <array>
#include <cstddef>

// Never renumbered: settings and data files written by every earlier version name
// their calculator by these numbers.
enum class Calculator : int {
    Bandwidth = 0,
    ConductorImpedance = 1,
    ConductorProperties = 2,
    Conversions = 3,
    DifferentialPairs = 4,
    EmbeddedResistors = 5,
    ErEffective = 6,
    FusingCurrent = 7,
    MechanicalInformation = 8,
    ConductorSpacing = 9,
    OhmsLaw = 10,
    Padstack = 11,
    PdnCalculator = 12,
    PlanarInductors = 13,
    PpmXtal = 14,
    ThermalManagement = 15,
    ViaProperties = 16,
    Wavelength = 17,
    Reactance = 18,
};
// How many calculators there are: the numbers run from 0 to one less.
inline constexpr int CalculatorCount = 19;

// The number stored for a calculator.
constexpr int StoredNumber(Calculator c) { return static_cast<int>(c); }

// What a first start shows.
inline constexpr Calculator FirstStartCalculator = Calculator::ViaProperties;

// One value for each calculator, looked up by the calculator (never by a tab place).
template <class T>
struct PerCalculator : std::array<T, CalculatorCount> {
    T& operator[](Calculator c) { return std::array<T, CalculatorCount>::operator[](Slot(c)); }
    const T& operator[](Calculator c) const { return std::array<T, CalculatorCount>::operator[](Slot(c)); }

private:
    static constexpr std::size_t Slot(Calculator c) { return static_cast<std::size_t>(StoredNumber(c)); }
};
