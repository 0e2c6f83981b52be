#include "settings/settingsstore.h"

#include <QDateTime>
#include <QFileInfo>

#include "gui/events.h"
#include "gui/registry.h"

const QString SettingsKey = QStringLiteral("Software\\Quillon PCB Design, Inc.\\PCB Trellan");

QString UnitsSetting, ProgramSetting, BaseWeightSetting, PlateWeightSetting, TempRiseSetting, AmbientTempSetting,
    SubstrateSetting;

const std::array<StoredValue, 18>& StoredValues()
{
    static const std::array<StoredValue, 18> values{{
        {"Conductor_Reduction", "100"},
        {"IPC_Version", "0"},
        {"Derating", "1"},
        {"Manual_Copper_Weight", "0"},
        {"Program", "16"},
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

TRegistry& OpenForWriting(TRegistry& reg, const QString& firstName)
{
    if (!reg.OpenKey(SettingsKey, true))
        throw Exception(QStringLiteral("Failed to set data for '%1'").arg(firstName));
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

void Store(const QList<std::pair<QString, QString>>& values)
{
    if (AlreadyStored(values)) return;
    {
        TRegistry reg;
        OpenForWriting(reg, values.first().first);
        for (const auto& [name, text] : values) reg.WriteString(name, text);
        reg.CloseKey();
    }
    Remember(values);
}

}  // namespace

void StoreSetting(const QString& name, const QString& text) { Store({{name, text}}); }

void StoreSettings(const QString& name1, const QString& text1, const QString& name2, const QString& text2)
{
    Store({{name1, text1}, {name2, text2}});
}

QMap<QString, QString> ReadSettings(const QStringList& names)
{
    QMap<QString, QString> result;
    TRegistry reg;
    const bool open = reg.OpenKeyReadOnly(SettingsKey);
    for (const QString& name : names) result.insert(name, open ? reg.ReadString(name) : QString());
    reg.CloseKey();
    return result;
}
