#include "gui/registry.h"

#include "gui/events.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>
#include <QVariant>

namespace {

[[noreturn]] void ThrowWriteFailure(const QString& name)
{
    throw Exception(QStringLiteral("Failed to set data for '%1'").arg(name));
}

// QSettings rewrites the whole file from what it parsed, so a file it cannot
// read cleanly would lose its unreadable parts on the next write. Its own
// status cannot be trusted for this: an unchanged file is served from a
// process-wide cache without parsing it again, and lines without '=' are only
// noticed once their section is parsed. So a private copy is parsed in full.
bool SafeToRewrite(const QString& path)
{
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    if (bytes.isEmpty()) return true;

    // Invalid UTF-8 would come back as replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) return false;

    for (const QString& folder : {QDir::tempPath(), QFileInfo(path).absolutePath()}) {
        QTemporaryFile copy(folder + QLatin1String("/.trellan-probe-XXXXXX.ini"));
        if (!copy.open()) continue;
        if (copy.write(bytes) != bytes.size() || !copy.flush()) continue;
        copy.close();
        QSettings probe(copy.fileName(), QSettings::IniFormat);
        probe.allKeys();  // parses every section
        return probe.status() == QSettings::NoError;
    }
    return false;
}

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() { CloseKey(); }

QString TRegistry::FileForKey(const QString& key)
{
    QStringList parts;
    for (const QString& part : key.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        // A '/' inside a key name must not open a folder of its own.
        QString name = part;
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        parts << name;
    }
    if (!parts.isEmpty() && parts.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty()) return QString();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return QString();
    return config + QLatin1Char('/') + parts.join(QLatin1Char('/')) + QLatin1String(".ini");
}

bool TRegistry::KeyExists(const QString& key) const
{
    const QString path = FileForKey(key);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    CloseKey();
    const QString path = FileForKey(key);
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (info.exists() || !canCreate) return false;
        if (!QDir().mkpath(info.absolutePath())) return false;
        // Append mode: never truncates a file that appeared in the meantime.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    }
    path_ = path;
    access_ = Access::ReadWrite;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    CloseKey();
    if (!KeyExists(key)) return false;
    path_ = FileForKey(key);
    access_ = Access::ReadOnly;
    return true;
}

void TRegistry::CloseKey()
{
    path_.clear();
    access_ = Access::None;
}

bool TRegistry::ValueExists(const QString& name) const
{
    if (access_ == Access::None || name.isEmpty() || !QFileInfo(path_).isFile()) return false;
    const QSettings settings(path_, QSettings::IniFormat);
    return settings.contains(name);
}

QString TRegistry::ReadString(const QString& name)
{
    if (access_ == Access::None || name.isEmpty() || !QFileInfo(path_).isFile()) return QString();
    const QSettings settings(path_, QSettings::IniFormat);
    if (!settings.contains(name)) return QString();
    const QVariant value = settings.value(name);
    // INI parsing turns "a, b" into a list and "@..." into other types.
    if (value.metaType().id() != QMetaType::QString)
        throw Exception(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value.toString();
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    if (access_ != Access::ReadWrite || name.isEmpty()) ThrowWriteFailure(name);
    const QFileInfo info(path_);
    if (info.exists() && !info.isFile()) ThrowWriteFailure(name);
    if (!SafeToRewrite(path_)) ThrowWriteFailure(name);
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) ThrowWriteFailure(name);
    settings.setValue(name, value);
    settings.sync();
    ++writeCount_;
    if (settings.status() != QSettings::NoError) ThrowWriteFailure(name);
}

quint64 TRegistry::writeCount_ = 0;
