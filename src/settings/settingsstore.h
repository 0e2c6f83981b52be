#pragma once
// The program's stored settings: eighteen text values under one key of the
// current user, with the defaults the installer writes.

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

extern const QString SettingsKey;  // "Software\\Quillon PCB Design, Inc.\\PCB Trellan"

struct StoredValue {
    const char* name;
    const char* defaultText;
};

// The eighteen values in the installer's order with their defaults.
const std::array<StoredValue, 18>& StoredValues();
// "" for a name that is not one of the eighteen.
QString DefaultFor(const QString& name);

// Staging texts of the main window's module; empty at start, live for the run.
extern QString UnitsSetting, ProgramSetting, BaseWeightSetting, PlateWeightSetting, TempRiseSetting,
    AmbientTempSetting, SubstrateSetting;

// Opens the key for writing (creating it), writes the text, closes. Throws
// Exception("Failed to set data for '<name>'") when the value cannot be stored.
void StoreSetting(const QString& name, const QString& text);
// Two values in one opening, first then second.
void StoreSettings(const QString& name1, const QString& text1, const QString& name2, const QString& text2);
// One read-only opening; a missing key or value reads "" (callers apply the
// defaults). A value that is not text throws Exception("Invalid data type for '<name>'").
QMap<QString, QString> ReadSettings(const QStringList& names);
