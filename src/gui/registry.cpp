#include "gui/registry.h"

#include "gui/events.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/types.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowWriteFailure(const QString& name)
{
    throw Exception(QStringLiteral("Failed to set data for '%1'").arg(name));
}

// Size and time of a file as this run last saw it sound.
struct Stamp {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const QFileInfo& info) { return {info.size(), info.lastModified()}; }

QHash<QString, Stamp>& SoundFiles()
{
    static QHash<QString, Stamp> files;
    return files;
}

bool KnownSound(const QString& path)
{
    const auto it = SoundFiles().constFind(path);
    return it != SoundFiles().constEnd() && *it == StampOf(QFileInfo(path));
}

void RememberSound(const QString& path) { SoundFiles().insert(path, StampOf(QFileInfo(path))); }

// A line that QSettings reads back whole, so that its rewrite of the file keeps it:
// blank, a section header, or a name, '=' and a value. A ';' outside quotes starts
// a comment and an unclosed quote runs on into the next lines: both would be lost.
bool LineIsSound(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty()) return true;
    if (line.front() == QLatin1Char('[')) return line.indexOf(QLatin1Char(']')) == line.size() - 1;
    qsizetype equals = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\\')) {
            if (++i == line.size()) return false;  // would join the next line
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char(';')) {
            return false;
        } else if (!quoted && c == QLatin1Char('=') && equals < 0) {
            equals = i;
        } else if (c.unicode() < 0x20 && c != QLatin1Char('\t')) {
            return false;
        }
    }
    return !quoted && equals > 0 && !line.first(equals).trimmed().isEmpty();
}

TRegistry::FileState CheckFile(const QString& path)
{
    using State = TRegistry::FileState;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) return State::Unusable;
    if (!info.exists()) return State::Missing;
    if (!info.isFile()) return State::Unusable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return State::Unusable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return State::Unusable;

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return State::Damaged;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r')) continue;
        if (!LineIsSound(QStringView(text).sliced(start, i - start))) return State::Damaged;
        start = i + 1;
    }
    if (!text.isEmpty()) {
        // And what QSettings itself makes of the whole file.
        QSettings settings(path, QSettings::IniFormat);
        settings.allKeys();
        if (settings.status() != QSettings::NoError) return State::Damaged;
    }
    RememberSound(path);
    return State::Sound;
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
    if (info.isSymLink() && !info.exists()) return false;  // a link to nowhere is no place for the key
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
    if ((info.exists() || info.isSymLink()) && !info.isFile()) ThrowWriteFailure(name);
    // QSettings rewrites the whole file from what it parsed: a file it would not
    // keep whole is never written to.
    if (!KnownSound(path_)) {
        const FileState state = CheckFile(path_);
        if (state != FileState::Sound && state != FileState::Missing) ThrowWriteFailure(name);
    }
    {
        QSettings settings(path_, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) ThrowWriteFailure(name);
        settings.setValue(name, value);
        settings.sync();
        ++writeCount_;
        if (settings.status() != QSettings::NoError) ThrowWriteFailure(name);
    }
    RememberSound(path_);
}

namespace {

// A name or text that QSettings writes as it is and reads back unchanged.
bool PlainName(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
              u == '.'))
            return false;
    }
    return true;
}

bool PlainText(const QString& text)
{
    if (text.startsWith(QLatin1Char('@')) || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')))
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x7F || u == ';' || u == ',' || u == '=' || u == '"' || u == '\\') return false;
    }
    return true;
}

// The copy a process writes before it renames it over the file: one name per process, so
// that two running copies of the program never write into each other's.
const QString kCopyMark = QStringLiteral(".new-");
QString CopyOf(const QString& path, qint64 pid) { return path + kCopyMark + QString::number(pid); }

// Whether the process a copy is named after may still be writing it. This process writes its
// copy only inside a write, and none runs while copies are looked at. A process that has ended
// but that its parent has not yet waited for still answers a signal: its state says it ended.
bool CopyWriterRunning(qint64 pid)
{
    if (pid == ::getpid()) return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    const QByteArray stat = "/proc/" + QByteArray::number(pid) + "/stat";
    const int fd = ::open(stat.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing more to tell: as the signal said
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (got <= 0) return true;
    // "pid (name) state ...": the name may hold blanks and parentheses, the state follows the last ')'.
    const std::string_view line(buffer, static_cast<std::size_t>(got));
    const std::size_t close = line.rfind(')');
    if (close == std::string_view::npos || close + 2 >= line.size()) return true;
    const char state = line[close + 2];
    return state != 'Z' && state != 'X';
}

// Writes bytes to a new file beside the target and renames it over the target, so
// a reader sees the old file or the new one, never a part. The target's
// permissions are kept.
bool ReplaceFile(const QString& path, const QByteArray& bytes, bool durable)
{
    const QString temp = CopyOf(path, ::getpid());
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if (permissions) file.setPermissions(permissions);
    bool ok = file.write(bytes) == bytes.size() && file.flush();
    // QSettings knows a file by its size and time: a rewrite in the same
    // millisecond must still look new to it, or it would read what it cached.
    const QDateTime previous = QFileInfo(path).lastModified().toUTC();
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (previous.isValid() && now <= previous) now = previous.addMSecs(1);
    ok = ok && file.setFileTime(now, QFileDevice::FileModificationTime);
    if (ok && durable) ok = ::fdatasync(file.handle()) == 0;
    file.close();
    ok = ok && file.error() == QFileDevice::NoError &&
         std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) QFile::remove(temp);
    return ok;
}

}  // namespace

void TRegistry::WriteStrings(const QList<std::pair<QString, QString>>& values, bool durable)
{
    if (values.isEmpty()) return;
    const QString& first = values.first().first;
    if (access_ != Access::ReadWrite) ThrowWriteFailure(first);
    for (const auto& value : values)
        if (value.first.isEmpty()) ThrowWriteFailure(value.first);
    const QFileInfo info(path_);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) ThrowWriteFailure(first);
    if (!KnownSound(path_)) {
        const FileState state = CheckFile(path_);
        if (state != FileState::Sound && state != FileState::Missing) ThrowWriteFailure(first);
    }
    {
        QSettings settings(path_, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError) ThrowWriteFailure(first);
        // A file of plain top-level texts is written here: QSettings' own writer
        // locks and syncs the disk twice per write, which a settings write after
        // every calculator switch cannot afford.
        QMap<QString, QString> merged;
        bool plain = true;
        for (const QString& key : settings.allKeys()) {
            const QVariant v = settings.value(key);
            if (!PlainName(key) || v.metaType().id() != QMetaType::QString || !PlainText(v.toString())) {
                plain = false;
                break;
            }
            merged.insert(key, v.toString());
        }
        for (const auto& [name, value] : values) {
            plain = plain && PlainName(name) && PlainText(value);
            merged.insert(name, value);
        }
        ++writeCount_;
        if (plain) {
            QByteArray bytes("[General]\n");
            for (auto it = merged.cbegin(); it != merged.cend(); ++it)
                bytes += it.key().toLatin1() + '=' + it.value().toLatin1() + '\n';
            if (!ReplaceFile(path_, bytes, durable)) ThrowWriteFailure(first);
        } else {
            for (const auto& [name, value] : values) settings.setValue(name, value);
            settings.sync();
            if (settings.status() != QSettings::NoError) ThrowWriteFailure(first);
        }
    }
    RememberSound(path_);
}

TRegistry::FileState TRegistry::CheckKeyFile(const QString& key)
{
    const QString path = FileForKey(key);
    return path.isEmpty() ? FileState::Unusable : CheckFile(path);
}

QString TRegistry::SetAsideKeyFile(const QString& key)
{
    const QString path = FileForKey(key);
    if (path.isEmpty()) return QString();
    SoundFiles().remove(path);
    for (int n = 1; n < 10000; ++n) {
        const QString aside = path + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        const QFileInfo taken(aside);
        if (taken.exists() || taken.isSymLink()) continue;
        // A rename never replaces an existing file, so nothing is overwritten.
        return QFile::rename(path, aside) ? aside : QString();
    }
    return QString();
}

int TRegistry::RemoveLeftoverCopies(const QString& key)
{
    const QString path = FileForKey(key);
    if (path.isEmpty()) return 0;
    const QFileInfo file(path);
    const QString prefix = file.fileName() + kCopyMark;
    int removed = 0;
    const QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!name.startsWith(prefix)) continue;
        bool isNumber = false;
        const qint64 pid = QStringView(name).sliced(prefix.size()).toLongLong(&isNumber);
        if (!isNumber || pid <= 0 || name != CopyOf(file.fileName(), pid)) continue;  // "+12", "012": not ours
        if (CopyWriterRunning(pid)) continue;
        const QFileInfo copy(folder.filePath(name));
        if (copy.isSymLink() || !copy.isFile()) continue;
        if (QFile::remove(copy.filePath())) ++removed;
    }
    return removed;
}

void TRegistry::ForgetCheckedFiles() { SoundFiles().clear(); }

quint64 TRegistry::writeCount_ = 0;
