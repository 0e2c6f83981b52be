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
extern QString UnitsSetting, ProgramSetting, BaseWeightSetting, PlateWeightSetting, TempRiseSetting, AmbientTempSetting,
    SubstrateSetting;

// Opens the key for writing (creating it), writes the text, closes. The first
// opening of a run checks the file (see TakeSettingsNotice). A store that cannot
// be written shows "Failed to set data for '<name>'" once, at the first failed
// write of the run; that value and every later one are kept in memory (reads
// return them) and the caller goes on.
void StoreSetting(const QString& name, const QString& text);
// Two values in one opening, first then second.
void StoreSettings(const QString& name1, const QString& text1, const QString& name2, const QString& text2);
// The same for leaving the program: also stores what the run kept in memory, and
// throws Exception("Failed to set data for '<name>'") whenever the values cannot be stored.
void StoreSettingsOrThrow(const QString& name1, const QString& text1, const QString& name2, const QString& text2);
// From here on writes are collected (reads see them) instead of written, until
// WriteCollectedSettings writes them all in one atomic, synced rewrite; a failure
// is reported as a failed write is.
void CollectSettingWrites();
void WriteCollectedSettings();
// Later writes are immediate again; what was collected stays until WriteCollectedSettings,
// or goes first with the next write.
void StopCollectingSettingWrites();
// One read-only opening; a missing key or value reads "" (callers apply the
// defaults). A value that is not text throws Exception("Invalid data type for '<name>'").
QMap<QString, QString> ReadSettings(const QStringList& names);
// What the first opening of the run found: a damaged settings file renamed to
// keep it (both paths named), or "" when there is nothing to tell. Given once.
QString TakeSettingsNotice();
// A stored item index: its number when that names one of count items, else the
// fallback. damaged (when given) tells a text that is present but names no item.
int StoredIndex(const QString& text, int count, int fallback, bool* damaged = nullptr);
// A new run: the file is checked again at its next opening and nothing is kept in memory.
void ForgetSettingsRun();
