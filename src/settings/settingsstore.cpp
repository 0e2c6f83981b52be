#include "settings/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <utility>
#include <QFileInfo>

#include "app/calculatorid.h"
#include "gui/application.h"
#include "gui/events.h"
#include "gui/registry.h"

const QString SettingsKey = QStringLiteral("Software\\Quillon PCB Design, Inc.\\PCB Trellan");

QString UnitsSetting, ProgramSetting, BaseWeightSetting, PlateWeightSetting, TempRiseSetting, AmbientTempSetting,
    SubstrateSetting;

const std::array<StoredValue, 18>& StoredValues()
{
    // A first start shows the calculator of this number.
    static const QByteArray firstProgram = QByteArray::number(StoredNumber(FirstStartCalculator));
    static const std::array<StoredValue, 18> values{{
        {"Conductor_Reduction", "100"},
        {"IPC_Version", "0"},
        {"Derating", "1"},
        {"Manual_Copper_Weight", "0"},
        {"Program", firstProgram.constData()},
        {"Units", "0"},
        {"Via_Height_Enable", "1"},
        {"Registry_Status", "0"},
        {"Base_Weight", "1"},
        {"Plate_Weight", "2"},
        {"TH_Via_AR_Setting", "10"},
        {"UVia_AR_Setting", "1"},
        {"Trellan_Theme", "2"},
        {"File_Index", "1"},
        {"Microns", "0"},
        {"Temperature_R", "20"},
        {"Temperature_A", "22"},
        {"Substrate", "0"},
    }};
    return values;
}

QString DefaultFor(const QString& name)
{
    for (const StoredValue& v : StoredValues())
        if (name == QLatin1String(v.name)) return QString::fromLatin1(v.defaultText);
    return QString();
}

namespace {

// What this run knows of the store beyond its file: whether the file was checked,
// whether a write failed (and was reported), the values kept in memory since, and
// what the start-up is to tell the user about the file.
struct StoreRun {
    QString file;  // the store's file this state belongs to
    bool opened = false;
    bool fileIgnored = false;  // a damaged file that could not be set aside: read as empty
    bool writesFailed = false;
    QList<std::pair<QString, QString>> unsaved;
    QString notice;
};

StoreRun& Run()
{
    static StoreRun run;
    const QString file = TRegistry::FileForKey(SettingsKey);
    if (run.file != file) {
        run = StoreRun();
        run.file = file;
    }
    return run;
}

void Keep(StoreRun& run, const QList<std::pair<QString, QString>>& values)
{
    for (const auto& value : values) {
        run.unsaved.removeIf([&](const auto& kept) { return kept.first == value.first; });
        run.unsaved.append(value);
    }
}

// The first opening of the run checks the file. One that a rewrite would not keep
// whole is set aside under another name, byte for byte, and the run starts from a
// fresh store.
StoreRun& OpenStore()
{
    StoreRun& run = Run();
    if (run.opened) return run;
    run.opened = true;
    // A copy a killed write left would stay for good: each such kill leaves another.
    TRegistry::RemoveLeftoverCopies(SettingsKey);
    if (TRegistry::CheckKeyFile(SettingsKey) != TRegistry::FileState::Damaged) return run;
    const QString path = QDir::toNativeSeparators(run.file);
    const QString aside = TRegistry::SetAsideKeyFile(SettingsKey);
    if (!aside.isEmpty()) {
        run.notice = QStringLiteral(
                         "The settings file \"%1\" could not be read. It has been kept as \"%2\", and the "
                         "program starts with the default settings.")
                         .arg(path, QDir::toNativeSeparators(aside));
    } else {
        run.notice = QStringLiteral(
                         "The settings file \"%1\" could not be read, nor renamed to keep it. The program "
                         "starts with the default settings and cannot save settings in this run.")
                         .arg(path);
        run.fileIgnored = true;
        run.writesFailed = true;  // this message is the report
    }
    return run;
}

TRegistry& OpenForWriting(TRegistry& reg, const QString& firstName)
{
    if (!reg.OpenKey(SettingsKey, true)) throw Exception(QStringLiteral("Failed to set data for '%1'").arg(firstName));
    return reg;
}

// What this process last wrote, and the file as that write left it. Every solve
// stores the two temperatures; rewriting a file that already holds them (and that
// nobody touched since) would cost a synced file write per cycle for nothing.
struct WrittenState {
    QString file;
    qint64 size = -1;
    QDateTime modified;
    quint64 writeCount = 0;
    QMap<QString, QString> values;
};

WrittenState& Written()
{
    static WrittenState state;
    return state;
}

bool AlreadyStored(const QList<std::pair<QString, QString>>& values)
{
    const WrittenState& w = Written();
    const QString file = TRegistry::FileForKey(SettingsKey);
    if (w.file != file || w.writeCount != TRegistry::WriteCount()) return false;
    const QFileInfo info(file);
    if (!info.isFile() || info.size() != w.size || info.lastModified() != w.modified) return false;
    for (const auto& [name, text] : values) {
        const auto it = w.values.constFind(name);
        if (it == w.values.constEnd() || *it != text) return false;
    }
    return true;
}

void Remember(const QList<std::pair<QString, QString>>& values)
{
    WrittenState& w = Written();
    const QString file = TRegistry::FileForKey(SettingsKey);
    const QFileInfo info(file);
    if (w.file != file) w.values.clear();
    w.file = file;
    w.size = info.size();
    w.modified = info.lastModified();
    w.writeCount = TRegistry::WriteCount();
    for (const auto& [name, text] : values) w.values.insert(name, text);
}

// One rewrite of the file for all the values. Only a write that ends a run is
// forced to the disk at once: the others are atomic all the same, and a sync per
// calculator switch would cost several milliseconds each.
void Write(const QList<std::pair<QString, QString>>& values, bool durable)
{
    TRegistry reg;
    OpenForWriting(reg, values.first().first);
    reg.WriteStrings(values, durable);
    reg.CloseKey();
}

// Writes made while the start-up runs wait here and go to the file in one write.
struct Collected {
    bool on = false;
    QList<std::pair<QString, QString>> values;  // kept until written, also once collecting stops
};

Collected& Collecting()
{
    static Collected collected;
    return collected;
}

// A store that cannot be written is reported once, at the first failed write of
// the run; that write and every later one keep their values in memory, and the
// handler that stored goes on.
void WriteOrKeep(StoreRun& run, const QList<std::pair<QString, QString>>& values, bool durable)
{
    if (run.writesFailed) {
        Keep(run, values);
        return;
    }
    try {
        Write(values, durable);
    } catch (const Exception& e) {
        run.writesFailed = true;
        Keep(run, values);
        Application->ShowException(e);
        return;
    }
    Remember(values);
}

void Store(const QList<std::pair<QString, QString>>& values)
{
    StoreRun& run = OpenStore();
    if (Collecting().on && !run.writesFailed) {
        for (const auto& value : values) {
            Collecting().values.removeIf([&](const auto& kept) { return kept.first == value.first; });
            Collecting().values.append(value);
        }
        return;
    }
    // The start-up's values go first, so they can never be written over a later one.
    if (!Collecting().on) WriteCollectedSettings();
    if (!run.writesFailed && AlreadyStored(values)) return;
    WriteOrKeep(run, values, false);
}

}  // namespace

void StoreSetting(const QString& name, const QString& text) { Store({{name, text}}); }

void StoreSettings(const QString& name1, const QString& text1, const QString& name2, const QString& text2)
{
    Store({{name1, text1}, {name2, text2}});
}

void StoreSettingsOrThrow(const QString& name1, const QString& text1, const QString& name2, const QString& text2)
{
    StoreRun& run = OpenStore();
    if (!Collecting().on) WriteCollectedSettings();
    QList<std::pair<QString, QString>> values{{name1, text1}, {name2, text2}};
    if (!run.writesFailed && AlreadyStored(values)) return;
    // What earlier writes of the run could not store goes with them.
    for (const auto& kept : run.unsaved)
        if (kept.first != name1 && kept.first != name2) values.append(kept);
    try {
        Write(values, true);
    } catch (const Exception&) {
        Keep(run, {{name1, text1}, {name2, text2}});
        throw;
    }
    run.unsaved.clear();
    run.writesFailed = false;
    Remember(values);
}

QMap<QString, QString> ReadSettings(const QStringList& names)
{
    const StoreRun& run = OpenStore();
    QMap<QString, QString> result;
    TRegistry reg;
    const bool open = !run.fileIgnored && reg.OpenKeyReadOnly(SettingsKey);
    for (const QString& name : names) result.insert(name, open ? reg.ReadString(name) : QString());
    reg.CloseKey();
    // Values this run could not store (or has not stored yet) read as they were written.
    for (const auto& [name, text] : run.unsaved)
        if (result.contains(name)) result[name] = text;
    for (const auto& [name, text] : Collecting().values)
        if (result.contains(name)) result[name] = text;
    return result;
}

int StoredIndex(const QString& text, int count, int fallback, bool* damaged)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    const bool fits = ok && v >= 0 && v < count;
    if (damaged) *damaged = !fits && !text.isEmpty();
    return fits ? v : fallback;
}

void CollectSettingWrites() { Collecting().on = true; }

void StopCollectingSettingWrites() { Collecting().on = false; }

void WriteCollectedSettings()
{
    Collected& collected = Collecting();
    collected.on = false;
    const QList<std::pair<QString, QString>> values = std::exchange(collected.values, {});
    if (!values.isEmpty()) WriteOrKeep(OpenStore(), values, true);
}

QString TakeSettingsNotice() { return std::exchange(OpenStore().notice, QString()); }

void ForgetSettingsRun()
{
    Run() = StoreRun();
    Written() = WrittenState();
    Collecting() = Collected();
    TRegistry::ForgetCheckedFiles();
}
