// The program's own file dialogs and the print dialog's file list (Qt's, as the user gets them)
// list a folder and answer while files in it turn into named pipes, and open none of its files.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPrintDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/form1.h"
#include "fixture.h"
#include "gui/application.h"

namespace {

using Clock = std::chrono::steady_clock;

// While it lives (or until stopped), keeps turning each named file of the folder into a named
// pipe and back, one atomic rename a turn. The pipes are kept under their own names in
// another folder, so that a reader waiting in one can be let go. No turn opens a file.
class TurningIntoPipes {
public:
    TurningIntoPipes(const QDir& folder, const QStringList& names, const QDir& keep)
    {
        const QByteArray file = QFile::encodeName(keep.filePath("file"));
        WriteFile(keep.filePath("file"), "12\r\n");
        for (const QString& name : names) {
            const QByteArray pipe = QFile::encodeName(keep.filePath(name + ".pipe"));
            EXPECT_EQ(::mkfifo(pipe.constData(), 0600), 0) << std::strerror(errno);
            pipes_.push_back(pipe);
            turns_.push_back({QFile::encodeName(folder.filePath(name)), file, pipe});
            EXPECT_EQ(::link(file.constData(), turns_.back().path.constData()), 0) << std::strerror(errno);
        }
        next_ = QFile::encodeName(folder.filePath(".turning"));
        thread_ = std::thread([this] { Run(); });
    }
    ~TurningIntoPipes()
    {
        Stop();
        thread_.join();
    }
    TurningIntoPipes(const TurningIntoPipes&) = delete;
    TurningIntoPipes& operator=(const TurningIntoPipes&) = delete;

    void Stop() { done_ = true; }
    // Opens each pipe for writing, which lets a reader waiting in it go on (it reads an end of
    // file): how many had one.
    int LetReadersGo() const
    {
        int readers = 0;
        for (const QByteArray& pipe : pipes_) {
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++readers;
                ::close(fd);
            }
        }
        return readers;
    }

private:
    struct Turn {
        QByteArray path, file, pipe;
    };
    void Run()
    {
        for (size_t turn = 0; !done_; ++turn) {
            const Turn& t = turns_[turn / 2 % turns_.size()];
            const QByteArray& to = turn % 2 ? t.file : t.pipe;
            if (::link(to.constData(), next_.constData()) != 0 ||
                ::rename(next_.constData(), t.path.constData()) != 0) {
                ADD_FAILURE() << "turning " << t.path.constData() << ": " << std::strerror(errno);
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(150 + turn * 37 % 500));
        }
    }
    std::vector<QByteArray> pipes_;
    std::vector<Turn> turns_;
    QByteArray next_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

// Lets the window go when it has not answered for a second: stops the turning and opens the
// pipes for writing. Counts how often it had to.
class Watchdog {
public:
    Watchdog(TurningIntoPipes& turning, const QString& pipe)
        : turning_(turning), pipe_(QFile::encodeName(pipe)), thread_([this] { Run(); })
    {
    }
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The window answered now.
    void Beat() { beat_ = Clock::now().time_since_epoch().count(); }
    int Rescues() const { return rescues_; }

private:
    void Run()
    {
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto silent = Clock::now() - Clock::time_point(Clock::duration(beat_.load()));
            if (silent < std::chrono::seconds(1)) continue;
            turning_.Stop();
            int readers = turning_.LetReadersGo();
            const int fd = ::open(pipe_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++readers;
                ::close(fd);
            }
            if (readers > 0) ++rescues_;
        }
    }
    TurningIntoPipes& turning_;
    const QByteArray pipe_;
    std::atomic<Clock::rep> beat_ = Clock::now().time_since_epoch().count();
    std::atomic<bool> done_ = false;
    std::atomic<int> rescues_ = 0;
    std::thread thread_;
};

// The names a dialog's file list shows: a file dialog's list, or the print dialog's list of
// the files its "print to file" box can complete.
QStringList Listed(QDialog* dialog)
{
    QStringList names;
    if (auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"))) {
        for (int row = 0; view->model() && row < view->model()->rowCount(view->rootIndex()); ++row)
            names << view->model()->index(row, 0, view->rootIndex()).data().toString();
        return names;
    }
    for (const QFileSystemModel* model : dialog->findChildren<QFileSystemModel*>()) {
        const QModelIndex root = model->index(model->rootPath());
        for (int row = 0; row < model->rowCount(root); ++row) names << model->index(row, 0, root).data().toString();
    }
    return names;
}

// Qt's dialogs in place of the scripted ones while it lives, or until given back.
class QtDialogsWhile {
public:
    QtDialogsWhile() : scripted_(Application->SetDialogs(std::make_unique<QtDialogService>())) {}
    ~QtDialogsWhile() { GiveBack(); }
    QtDialogsWhile(const QtDialogsWhile&) = delete;
    QtDialogsWhile& operator=(const QtDialogsWhile&) = delete;
    // The scripted dialogs answer again; Qt's stay alive until this ends, as one may still be on screen.
    void GiveBack()
    {
        if (scripted_) qt_ = Application->SetDialogs(std::move(scripted_));
    }

private:
    std::unique_ptr<DialogService> scripted_, qt_;
};

QDialog* ShownDialog(bool print)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = print ? qobject_cast<QDialog*>(qobject_cast<QPrintDialog*>(w))
                             : qobject_cast<QDialog*>(qobject_cast<QFileDialog*>(w));
        if (dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

struct DialogCase {
    const char* name;
    const char* menuItem;
    bool print;             // the print dialog, listing the home folder; else a file dialog
    const char* cancelled;  // what the program says when the user cancels, if anything
};
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

constexpr DialogCase kDialogs[] = {
    {"Import", "Import1", false, "Import cancelled by user."},
    {"Export", "Export1", false, "Export cancelled by user."},
    {"PrinterSetup", "PrinterSetup1", true, nullptr},
};

class FileDialogsTest : public ProgramTest, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        home_ = qgetenv("HOME");
    }
    void TearDown() override
    {
        qputenv("HOME", home_);
        ProgramTest::TearDown();
    }
    // With the listed folder as the program's current folder, or another.
    void ListAndAnswerWhileFilesTurnIntoPipes(bool listedFolderCurrent);

private:
    QByteArray home_;
};

// The program's current folder while it lives, then the one before.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& path) : before_(QDir::currentPath())
    {
        EXPECT_TRUE(QDir::setCurrent(path)) << path.toStdString();
    }
    ~CurrentFolder() { EXPECT_TRUE(QDir::setCurrent(before_)) << before_.toStdString(); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    const QString before_;
};

// A data file and a file of no known type, a pipe nobody writes to, and files that keep turning
// into pipes and back: the dialog lists the data file within a second, its window never stops
// answering for a second, and it opens none of them. Qt's own dialog reads the first bytes of
// a file to tell its type, and opening a pipe waits for a writer.
void FileDialogsTest::ListAndAnswerWhileFilesTurnIntoPipes(bool listedFolderCurrent)
{
    const DialogCase& c = GetParam();
    StartOn("ViaProperties1");
    QTemporaryDir folder, keep;
    ASSERT_TRUE(folder.isValid() && keep.isValid());
    const QDir dir(folder.path());
    // A look-up by the bare name of an entry reads the current folder's file of that name.
    std::optional<CurrentFolder> current;
    if (listedFolderCurrent) current.emplace(folder.path());
    WriteFile(dir.filePath("design.qui"), Seed("via.qui"));
    WriteFile(dir.filePath("readme"), "Boards of the second run\n");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.qui")).constData(), 0600), 0) << std::strerror(errno);
    // Where an earlier import or export left the user, and the home folder the print dialog lists.
    Form1->DataFileFolder = folder.path();
    qputenv("HOME", QFile::encodeName(folder.path()));

    const OpenWatch openings(folder.path());
    TurningIntoPipes turning(dir, {"a.qui", "b.qui", "c.qui", "d", "e", "f"}, QDir(keep.path()));
    Watchdog watchdog(turning, dir.filePath("pipe.qui"));
    QtDialogsWhile qtDialogs;

    bool seen = false;
    qint64 listedAfter = -1, longestSilence = 0;
    QTimer look;
    QElapsedTimer looking;
    looking.start();
    QObject::connect(&look, &QTimer::timeout, [&] {
        QDialog* dialog = ShownDialog(c.print);
        if (!dialog && looking.elapsed() > 10000) {
            // Something else is on screen: closed, so that the test ends.
            look.stop();
            qtDialogs.GiveBack();
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) other->reject();
            return;
        }
        if (!dialog || seen) return;
        seen = true;
        look.stop();
        EXPECT_TRUE(c.print || dialog->findChild<QListView*>(QStringLiteral("listView"))) << "Qt's own dialog";
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        while (clock.elapsed() < 3000) {
            watchdog.Beat();
            QTest::qWait(10);
            const qint64 now = clock.elapsed();
            longestSilence = std::max(longestSilence, now - last);
            last = now;
            if (listedAfter < 0 && Listed(dialog).contains("design.qui")) listedAfter = now;
        }
        turning.Stop();
        // The user's cancel, with the program's answer to it taken by the test.
        qtDialogs.GiveBack();
        dialog->reject();
    });
    look.start(5);
    watchdog.Beat();
    User::ChooseMenu(c.menuItem);
    ASSERT_TRUE(seen) << "no file dialog shown";
    EXPECT_EQ(TakeErrors(), c.cancelled ? QStringList{c.cancelled} : QStringList());

    EXPECT_EQ(watchdog.Rescues(), 0) << "the window waited for a pipe's writer";
    EXPECT_LT(longestSilence, 1000) << "ms without an answer";
    EXPECT_GE(listedAfter, 0) << "the data file was never listed";
    EXPECT_LT(listedAfter, 1000) << "ms before the data file was listed";
    EXPECT_EQ(openings.EntriesOpened(), QStringList()) << "files the dialog opened";
}

TEST_P(FileDialogsTest, ListAndAnswerWhileFilesInTheFolderTurnIntoPipes)
{
    ListAndAnswerWhileFilesTurnIntoPipes(false);
}

TEST_P(FileDialogsTest, ListAndAnswerWhileFilesInTheCurrentFolderTurnIntoPipes)
{
    ListAndAnswerWhileFilesTurnIntoPipes(true);
}

INSTANTIATE_TEST_SUITE_P(ImportExportAndPrint, FileDialogsTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
