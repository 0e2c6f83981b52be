#pragma once
// The settings key of the form library. On this platform a key below the
// current user's root is one INI file in the user's configuration folder:
// "Software\Company\Product" is <config>/Company/Product.ini, its values at
// the top level of the file.

#include <QList>
#include <QString>
#include <utility>

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Opens a key for writing, creating its folders and file when canCreate
    // is set. False when the key is missing (and not to be created) or
    // cannot be created.
    bool OpenKey(const QString& key, bool canCreate);
    // Opens an existing key for reading; never creates anything.
    bool OpenKeyReadOnly(const QString& key);
    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& name) const;
    // "" for a missing value; throws Exception("Invalid data type for '<name>'")
    // when the stored value does not read back as text.
    QString ReadString(const QString& name);
    // Throws Exception("Failed to set data for '<name>'") when the value
    // cannot be stored, or when storing it would lose what the file holds.
    void WriteString(const QString& name, const QString& value);
    // Several values in one rewrite of the file, the first name in the failure.
    // durable: the file reaches the disk before this returns (one sync); without
    // it the rewrite is still atomic (a new file renamed over the old), only not
    // yet forced out of the system's cache.
    void WriteStrings(const QList<std::pair<QString, QString>>& values, bool durable);
    void CloseKey();

    // The INI file of a key; empty when the key names no file.
    static QString FileForKey(const QString& key);
    // Writes attempted by this process so far (lets callers know their picture of a file is current).
    static quint64 WriteCount() { return writeCount_; }

    // What a key's file is like: no file yet, a file that a rewrite keeps whole,
    // a file a rewrite would lose parts of (a line it cannot parse, bytes that
    // are not UTF-8), or a place that is no file at all (a folder, a link to
    // nowhere, a file that cannot be opened).
    enum class FileState { Missing, Sound, Damaged, Unusable };
    // Reads and checks the whole file. A sound file is remembered with its size
    // and time, so later writes of the run need not read it again; writes check
    // a file they have not seen or that changed behind their back.
    static FileState CheckKeyFile(const QString& key);
    // Renames a key's file to the same name with ".damaged" added (".damaged-2",
    // "-3", ... when taken). The new path, or empty when it could not be renamed.
    static QString SetAsideKeyFile(const QString& key);
    // Removes the copies of a key's file that writes of processes no longer running left
    // beside it (a write killed before its rename): the key's file itself is never touched,
    // and a copy of a running process may be its write in progress. How many were removed.
    static int RemoveLeftoverCopies(const QString& key);
    // Forgets the files checked so far (a new run).
    static void ForgetCheckedFiles();

private:
    static quint64 writeCount_;
    enum class Access { None, ReadOnly, ReadWrite };
    QString path_;
    Access access_ = Access::None;
};
