#pragma once
// Outside reference pages of the impedance calculators' information buttons.
// The Er Effective and Wavelength panels open the same effective-Er page.

inline constexpr const char* ErEffectiveInformationPage = "https://www.microwaves101.com/encyclopedias/microstrip";
