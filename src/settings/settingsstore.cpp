#include "settings/settingsstore.h"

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

}  // namespace

void StoreSetting(const QString& name, const QString& text)
{
    TRegistry reg;
    OpenForWriting(reg, name).WriteString(name, text);
    reg.CloseKey();
}

void StoreSettings(const QString& name1, const QString& text1, const QString& name2, const QString& text2)
{
    TRegistry reg;
    OpenForWriting(reg, name1);
    reg.WriteString(name1, text1);
    reg.WriteString(name2, text2);
    reg.CloseKey();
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
