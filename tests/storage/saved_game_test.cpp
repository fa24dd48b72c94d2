// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file: its exact bytes, and that no damaged file, hostile
// surrounding or failed save ever loses the save already on disk; that every
// failure is told in words that name what failed and why; and what a save
// leaves behind: permissions, folders, temporary files.
#include "game/storage/saved_game.h"

#include "game/storage/save_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace numerella;

namespace {

// A real puzzle with its one solution, and a board in play: the givens, one
// correct entry (cell 4), one wrong entry (cell 6) and the rest empty.
const char kPuzzle81[] = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const char kSolution81[] = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const char kBoard81[] = "530671000600195000098000060800060003400803001700020006060000280000419005000080079";

// The game's puzzle text carries 90 trailing spaces, its solution 19.
const QString kGamePuzzle = QString::fromLatin1(kPuzzle81) + QString(90, u' ');
const QString kGameSolution = QString::fromLatin1(kSolution81) + QString(19, u' ');

const QString kDamaged = QStringLiteral("La partita salvata è danneggiata e non può essere caricata.");

QByteArray GoodRecord() { return EncodeSavedGame(kGamePuzzle, kGameSolution, QString::fromLatin1(kBoard81)); }

// The same game a few moves later: cell 3 filled in.
QByteArray LaterRecord()
{
    QString board = QString::fromLatin1(kBoard81);
    board[2] = u'4';
    return EncodeSavedGame(kGamePuzzle, kGameSolution, board);
}

QByteArray Patched(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t Mode(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// Sets the modification time of path itself (a link's own, not its
// target's) to seconds ago.
bool MakeOld(const QString& path, int seconds)
{
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - seconds;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// How a save ran in a child process.
struct ChildSave {
    bool exited = false; // ended by _exit, not by a signal
    int status = -1;     // its exit status: 0 saved, 1 refused with a notice
    int signal = 0;      // the signal that ended it
    QString notice;
};

// Saves record at path in a child process under a file-size limit of limit
// bytes, so that a signal the limit raises ends the child, not the tests.
// The child starts as a fresh game does, with SIGXFSZ at its default, and
// calls the game's start-up preparation when startUp is set.
ChildSave SaveInChild(const QString& path, const QByteArray& record, rlim_t limit, bool startUp)
{
    ChildSave outcome;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return outcome;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_DFL);
        if (startUp)
            IgnoreFileSizeLimitSignal();
        rlimit size{};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(2);
        const SaveResult result = SaveSavedGame(path, record);
        const QByteArray notice = result.error.toUtf8();
        if (::write(pipeEnds[1], notice.constData(), static_cast<size_t>(notice.size())) != notice.size())
            ::_exit(3);
        ::_exit(result.ok ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray notice;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        notice.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return outcome;
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.notice = QString::fromUtf8(notice);
    return outcome;
}

// Root is not held back by permission bits, so the permission cases run
// under the ids of the unprivileged user "nobody" when the tests run as root.
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser()
    {
        if (::geteuid() != 0)
            return;
        groupDropped_ = ::setegid(kNobody) == 0;
        userDropped_ = groupDropped_ && ::seteuid(kNobody) == 0;
    }
    ~AsUnprivilegedUser() { Restore(); }
    void Restore()
    {
        if (userDropped_ && ::seteuid(0) != 0)
            qFatal("cannot return to the root user id");
        if (groupDropped_ && ::setegid(0) != 0)
            qFatal("cannot return to the root group id");
        userDropped_ = groupDropped_ = false;
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool groupDropped_ = false;
    bool userDropped_ = false;
};

} // namespace

class SavedGameTest : public QObject {
    Q_OBJECT

private:
    // A fresh directory for every test function.
    std::unique_ptr<QTemporaryDir> temp_;
    QString Path() const { return temp_->filePath(QStringLiteral("Sudoku.txt")); }
    QString Dir() const { return temp_->path(); }
    QString InDir(const char* name) const { return temp_->filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
        // Traversable by "nobody" for the permission cases.
        QVERIFY(QFile::setPermissions(Dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    }

    void recordLayoutByteByByte()
    {
        const QByteArray record = GoodRecord();
        QCOMPARE(record.size(), 300);
        QByteArray expected(300, ' ');
        expected.replace(0, 81, kPuzzle81);
        expected.replace(100, 81, kSolution81);
        expected.replace(200, 81, kBoard81);
        QCOMPARE(record, expected);
        // The cases the layout exists for, spelled out.
        QCOMPARE(record.at(0), '5');                       // a given in the puzzle field
        QCOMPARE(record.at(200), '5');                     // the same given in the board field
        QCOMPARE(record.at(2), '0');                       // an open cell of the puzzle
        QCOMPARE(record.at(202), '0');                     // an empty box on the board
        QCOMPARE(record.at(203), '6');                     // an entry of the player
        QCOMPARE(record.at(102), '4');                     // the solution at the empty box
        QCOMPARE(record.mid(81, 19), QByteArray(19, ' ')); // the puzzle's 90 spaces cut at 100

        // Short text is padded, long text cut, one Latin-1 byte per character.
        const QByteArray odd = EncodeSavedGame(QStringLiteral("é"), QString(), QString(150, u'7'));
        QCOMPARE(odd.size(), 300);
        QCOMPARE(odd.at(0), '\xE9');
        QCOMPARE(odd.mid(1, 199), QByteArray(199, ' '));
        QCOMPARE(odd.mid(200), QByteArray(100, '7'));
    }

    void saveAndLoadRoundTrip()
    {
        const SaveResult first = SaveSavedGame(Path(), GoodRecord());
        QVERIFY2(first.ok, qPrintable(first.error));
        QCOMPARE(QFileInfo(Path()).size(), 300);
        QCOMPARE(ReadBytes(Path()), GoodRecord());

        LoadResult loaded = LoadSavedGame(Path());
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QVERIFY(!loaded.missing);
        QCOMPARE(loaded.game.puzzle, kGamePuzzle.left(100));
        QCOMPARE(loaded.game.solution, kGameSolution);
        QCOMPARE(loaded.game.board, QString::fromLatin1(kBoard81) + QString(19, u' '));

        // A second save replaces the first in place and leaves nothing behind.
        const SaveResult second = SaveSavedGame(Path(), LaterRecord());
        QVERIFY2(second.ok, qPrintable(second.error));
        QCOMPARE(QFileInfo(Path()).size(), 300);
        QCOMPARE(ReadBytes(Path()), LaterRecord());
        loaded = LoadSavedGame(Path());
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QCOMPARE(loaded.game.board.at(2), u'4');
        QCOMPARE(Entries(Dir()), QStringList{QStringLiteral("Sudoku.txt")});
    }

    void damagedFileIsRefusedAndKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = GoodRecord();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("299 bytes") << good.left(299);
        QTest::newRow("301 bytes") << good + ' ';
        QTest::newRow("10 MiB behind a valid record") << good + QByteArray(10 * 1024 * 1024 - 300, ' ');
        QTest::newRow("puzzle: letter in a cell") << Patched(good, 5, 'x');
        QTest::newRow("puzzle: space in a cell") << Patched(good, 10, ' ');
        QTest::newRow("puzzle: digit in the padding") << Patched(good, 90, '0');
        QTest::newRow("solution: 0 in a cell") << Patched(good, 102, '0');
        QTest::newRow("solution: NUL in a cell") << Patched(good, 150, '\0');
        QTest::newRow("solution: digit in the padding") << Patched(good, 190, '1');
        QTest::newRow("board: letter in a cell") << Patched(good, 203, 'a');
        QTest::newRow("board: Latin-1 letter in a cell") << Patched(good, 204, '\xE9');
        QTest::newRow("board: digit in the padding") << Patched(good, 290, '0');
        QTest::newRow("board changes a given") << Patched(good, 200, '4');
        QTest::newRow("board erases a given") << Patched(good, 200, '0');

        // A complete grid, but with 3 and 5 swapped it contradicts the givens.
        QByteArray relabelled = good;
        for (int k = 100; k < 181; ++k) {
            if (relabelled[k] == '3')
                relabelled[k] = '5';
            else if (relabelled[k] == '5')
                relabelled[k] = '3';
        }
        QTest::newRow("solution contradicts a given") << relabelled;
        // Keeps every given, but cells 3 and 4 swapped break their columns.
        QTest::newRow("solution is not a complete grid") << Patched(Patched(good, 102, '6'), 103, '4');
    }

    void damagedFileIsRefusedAndKept()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteBytes(Path(), bytes));

        const LoadResult decoded = DecodeSavedGame(bytes);
        QVERIFY(!decoded.ok);
        QCOMPARE(decoded.error, kDamaged);

        const LoadResult loaded = LoadSavedGame(Path());
        QVERIFY(!loaded.ok);
        QVERIFY(!loaded.missing);
        QCOMPARE(loaded.error, kDamaged);
        QCOMPARE(ReadBytes(Path()), bytes);
    }

    void missingFile()
    {
        const LoadResult loaded = LoadSavedGame(Path());
        QVERIFY(!loaded.ok);
        QVERIFY(loaded.missing);
        QCOMPARE(loaded.error, QStringLiteral("Nessuna partita salvata."));
        QVERIFY(Entries(Dir()).isEmpty());
    }

    void loadRefusesWhatIsNotAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("directory") << "directory"
                                   << "La partita salvata non può essere caricata: al posto del file "
                                      "Sudoku.txt c'è una cartella.";
        QTest::newRow("link to a valid save elsewhere")
            << "link"
            << "La partita salvata non viene caricata: Sudoku.txt è un collegamento a un altro file.";
        QTest::newRow("dangling link")
            << "dangling"
            << "La partita salvata non viene caricata: Sudoku.txt è un collegamento a un altro file.";
        QTest::newRow("named pipe") << "fifo"
                                    << "La partita salvata non può essere caricata: Sudoku.txt non è un "
                                       "file normale.";
    }

    void loadRefusesWhatIsNotAPlainFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const QString elsewhere = InDir("elsewhere.txt");
        if (kind == QLatin1String("directory")) {
            QVERIFY(QDir(Dir()).mkdir(QStringLiteral("Sudoku.txt")));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(WriteBytes(elsewhere, GoodRecord()));
            QVERIFY(QFile::link(elsewhere, Path()));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(elsewhere, Path()));
        } else {
            // A pipe would block a reader that opened it; loading must not.
            QCOMPARE(::mkfifo(QFile::encodeName(Path()).constData(), 0644), 0);
        }
        const QStringList before = Entries(Dir());

        const LoadResult loaded = LoadSavedGame(Path());
        QVERIFY(!loaded.ok);
        QVERIFY(!loaded.missing);
        QCOMPARE(loaded.error, error);

        QCOMPARE(Entries(Dir()), before);
        if (kind == QLatin1String("link")) {
            QCOMPARE(QFileInfo(Path()).symLinkTarget(), elsewhere);
            QCOMPARE(ReadBytes(elsewhere), GoodRecord());
        }
    }

    void loadUnreadable_data()
    {
        // The permissions taken away, from the file or from its folder; the
        // notice, with %1 for the folder's path.
        QTest::addColumn<bool>("folderLocked");
        QTest::addColumn<QString>("notice");
        QTest::newRow("file without read permission")
            << false << "Impossibile leggere la partita salvata: mancano i permessi per leggere il file Sudoku.txt.";
        QTest::newRow("folder that cannot be searched")
            << true << "Impossibile leggere la partita salvata: la cartella %1 non è accessibile.";
    }

    void loadUnreadable()
    {
        QFETCH(bool, folderLocked);
        QFETCH(QString, notice);
        const QString folder = InDir("game");
        const QString path = folder + QStringLiteral("/Sudoku.txt");
        QVERIFY(QDir(Dir()).mkdir(QStringLiteral("game")));
        QVERIFY(WriteBytes(path, GoodRecord()));
        const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (folderLocked)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        else
            QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder, all);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        });

        AsUnprivilegedUser user;
        if (QFile probe(path); probe.open(QIODevice::ReadOnly)) {
            user.Restore();
            QSKIP("Permissions are not enforced for this user, so an unreadable save cannot be made.");
        }
        const LoadResult loaded = LoadSavedGame(path);
        user.Restore();

        QVERIFY(!loaded.ok);
        QVERIFY(!loaded.missing);
        QCOMPARE(loaded.error, notice.replace(QLatin1String("%1"), folder));
        QFile::setPermissions(folder, all);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ReadBytes(path), GoodRecord());
    }

    void saveIntoUnwritableDirectoryKeepsOldSave()
    {
        const QString folder = InDir("game");
        const QString path = folder + QStringLiteral("/Sudoku.txt");
        QVERIFY(QDir(Dir()).mkdir(QStringLiteral("game")));
        QVERIFY(SaveSavedGame(path, GoodRecord()).ok);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::ExeOther));
        const auto restore =
            qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

        AsUnprivilegedUser user;
        const QString probe = folder + QStringLiteral("/probe");
        if (QFile file(probe); file.open(QIODevice::WriteOnly)) {
            file.remove();
            user.Restore();
            QSKIP("Write permission is not enforced for this user, so an unwritable directory cannot be made.");
        }
        const SaveResult saved = SaveSavedGame(path, LaterRecord());
        user.Restore();

        QVERIFY(!saved.ok);
        QCOMPARE(saved.error,
                 QStringLiteral("Impossibile salvare la partita: la cartella %1 non è scrivibile.").arg(folder));
        QCOMPARE(ReadBytes(path), GoodRecord());
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("Sudoku.txt")});
    }

    void saveUnderFileSizeLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("startUp");
        // Room for nothing, as under ulimit -f 0, and room for a third of
        // the record, which fails the write half-way as a full disk does.
        QTest::newRow("no room, as the game starts") << 0 << true;
        QTest::newRow("a third of the record, as the game starts") << 100 << true;
        QTest::newRow("no room, without the start-up call") << 0 << false;
    }

    void saveUnderFileSizeLimit()
    {
        QFETCH(int, limit);
        QFETCH(bool, startUp);
        QVERIFY(SaveSavedGame(Path(), GoodRecord()).ok);

        const ChildSave child = SaveInChild(Path(), LaterRecord(), static_cast<rlim_t>(limit), startUp);

        if (startUp) {
            QVERIFY2(child.exited, qPrintable(QStringLiteral("ended by signal %1").arg(child.signal)));
            QCOMPARE(child.status, 1);
            QCOMPARE(child.notice, QStringLiteral("Impossibile salvare la partita: lo spazio sul disco non è "
                                                  "sufficiente per il file Sudoku.txt."));
            QCOMPARE(Entries(Dir()), QStringList{QStringLiteral("Sudoku.txt")});
        } else {
            // What the start-up call prevents: the game ended by the signal.
            QVERIFY(!child.exited);
            QCOMPARE(child.signal, SIGXFSZ);
        }
        QCOMPARE(ReadBytes(Path()), GoodRecord());
    }

    void saveReplacesLinkNotItsTarget()
    {
        const QString precious = InDir("elsewhere.txt");
        QVERIFY(WriteBytes(precious, "somebody else's data"));
        QVERIFY(QFile::link(precious, Path()));

        const SaveResult saved = SaveSavedGame(Path(), GoodRecord());
        QVERIFY2(saved.ok, qPrintable(saved.error));

        QVERIFY(!QFileInfo(Path()).isSymLink());
        QCOMPARE(ReadBytes(Path()), GoodRecord());
        QCOMPARE(ReadBytes(precious), QByteArray("somebody else's data"));
        QVERIFY(LoadSavedGame(Path()).ok);
    }

    void saveWhenRenameFailsLeavesNothingBehind()
    {
        // A directory in the way lets the record be written to the temporary
        // file and then makes the final rename fail.
        QVERIFY(QDir(Dir()).mkpath(QStringLiteral("Sudoku.txt/inside")));
        const SaveResult saved = SaveSavedGame(Path(), GoodRecord());
        QVERIFY(!saved.ok);
        QCOMPARE(saved.error,
                 QStringLiteral("Impossibile salvare la partita: al posto del file Sudoku.txt c'è una cartella."));
        QVERIFY(QFileInfo(Path()).isDir());
        QCOMPARE(Entries(Path()), QStringList{QStringLiteral("inside")});
        QCOMPARE(Entries(Dir()), QStringList{QStringLiteral("Sudoku.txt")});
    }

    void interruptedSaveNeverDamagesOldSave()
    {
        QVERIFY(SaveSavedGame(Path(), GoodRecord()).ok);
        // What a save cut off before its rename leaves: a partial temporary file.
        const QString stray = InDir("Sudoku.txt.tmp-0badf00d");
        QVERIFY(WriteBytes(stray, LaterRecord().left(150)));

        LoadResult loaded = LoadSavedGame(Path());
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        QCOMPARE(ReadBytes(Path()), GoodRecord());

        const SaveResult saved = SaveSavedGame(Path(), LaterRecord());
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(ReadBytes(Path()), LaterRecord());
        QCOMPARE(ReadBytes(stray), LaterRecord().left(150));
    }

    void saveRefusesRecordThatWouldNotLoad()
    {
        QVERIFY(SaveSavedGame(Path(), GoodRecord()).ok);
        for (const QByteArray& bad : {GoodRecord().left(299), Patched(GoodRecord(), 200, '4'),
                                      EncodeSavedGame(QString(), QString(), QString())}) {
            const SaveResult saved = SaveSavedGame(Path(), bad);
            QVERIFY(!saved.ok);
            QCOMPARE(saved.error,
                     QStringLiteral("Impossibile salvare la partita: i dati della partita non sono validi."));
        }
        QCOMPARE(ReadBytes(Path()), GoodRecord());
        QCOMPARE(Entries(Dir()), QStringList{QStringLiteral("Sudoku.txt")});
    }

    // ---- Notices: what failed and why ----------------------------------------

    void saveFailureNamesWhatFailed_data()
    {
        // The save's folder inside the test's folder, what stands in the
        // way, and the reason the notice gives, with %1 for the save's folder.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the folder should be")
            << "game"
            << "file game"
            << "il percorso della cartella %1 contiene un file al posto di una cartella.";
        QTest::newRow("a file among the folder's parents")
            << "game/numerella"
            << "file game"
            << "il percorso della cartella %1 contiene un file al posto di una cartella.";
        QTest::newRow("folder name too long") << QString(300, u'n') << "nothing"
                                              << "il percorso della cartella %1 è troppo lungo.";
        QTest::newRow("folder behind a loop of links")
            << "loop/numerella"
            << "link loop"
            << "il percorso della cartella %1 passa per troppi collegamenti simbolici.";
        QTest::newRow("an empty folder in place of the file") << "game"
                                                              << "folder game/Sudoku.txt"
                                                              << "al posto del file Sudoku.txt c'è una cartella.";
        // In a folder anybody may write into but that keeps each one's files
        // their own (the sticky bit, as /tmp), another user's save can be
        // read but not replaced: the file is to blame, not the folder.
        QTest::newRow("another user's save in a shared folder")
            << "shared"
            << "sticky shared"
            << "il file Sudoku.txt è protetto e non può essere sostituito.";
    }

    void saveFailureNamesWhatFailed()
    {
        QFETCH(QString, folder);
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        const QString kind = obstacle.section(u' ', 0, 0);
        const QString where = InDir(qPrintable(obstacle.section(u' ', 1)));
        if (kind == QLatin1String("file")) {
            QVERIFY(WriteBytes(where, "not a folder"));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(where, where));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(where));
        } else if (kind == QLatin1String("sticky")) {
            if (::geteuid() != 0)
                QSKIP("Only root can leave a save of another user in a shared folder.");
            QVERIFY(QDir().mkpath(where));
            QCOMPARE(::chmod(QFile::encodeName(where).constData(), 01777), 0);
            QVERIFY(SaveSavedGame(where + QStringLiteral("/Sudoku.txt"), GoodRecord()).ok);
        }
        const QString saveFolder = InDir(qPrintable(folder));
        const QString path = saveFolder + QStringLiteral("/Sudoku.txt");
        const auto everything = [this] {
            QStringList all;
            for (QDirIterator it(Dir(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
                 it.hasNext();)
                all << it.next();
            all.sort();
            return all;
        };
        const QStringList before = everything();

        // Only another user is held back by the sticky bit.
        std::optional<AsUnprivilegedUser> user;
        if (kind == QLatin1String("sticky"))
            user.emplace();
        const SaveResult saved = SaveSavedGame(path, LaterRecord());
        user.reset();

        QVERIFY(!saved.ok);
        QCOMPARE(saved.error,
                 QStringLiteral("Impossibile salvare la partita: ") + reason.replace(QLatin1String("%1"), saveFolder));
        QCOMPARE(everything(), before);
        if (kind == QLatin1String("sticky"))
            QCOMPARE(ReadBytes(path), GoodRecord());
    }

    void everyCommonErrorHasItsOwnReason()
    {
        // No save or load meets EDOM: it stands for an error without a
        // reason of its own.
        const QString name = QStringLiteral("NOME");
        const int common[] = {EACCES, EPERM, EROFS,        ENOSPC, EDQUOT, EFBIG,  ENOENT, ENOTDIR, EISDIR,  ENOTEMPTY,
                              EEXIST, EIO,   ENAMETOOLONG, ELOOP,  EMFILE, ENFILE, ENOMEM, EBUSY,   ETXTBSY, EINVAL};
        for (const bool saving : {true, false}) {
            for (const FailedPart part : {FailedPart::Folder, FailedPart::File}) {
                const QString named =
                    (part == FailedPart::Folder ? QStringLiteral("cartella ") : QStringLiteral("file ")) + name;
                const QString fallback = FailureReason(EDOM, part, name, saving);
                QVERIFY2(fallback.contains(named), qPrintable(fallback));
                for (const int error : common) {
                    const QString reason = FailureReason(error, part, name, saving);
                    const QString context = QStringLiteral("errno %1: %2").arg(error).arg(reason);
                    QVERIFY2(reason.contains(named), qPrintable(context));
                    QVERIFY2(reason != fallback, qPrintable(context));
                    QVERIFY2(!reason.contains(QString::number(error)), qPrintable(context));
                    QVERIFY2(reason.endsWith(u'.'), qPrintable(context));
                }
            }
        }
    }

    // ---- What a save leaves behind --------------------------------------------

    void saveKeepsPermissionBits_data()
    {
        // The mode of the save already there (-1: none), the umask, and the
        // mode of the save afterwards.
        QTest::addColumn<int>("oldMode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expected");
        QTest::newRow("first save") << -1 << 022 << 0644;
        QTest::newRow("first save, private umask") << -1 << 077 << 0600;
        QTest::newRow("private save") << 0600 << 022 << 0600;
        QTest::newRow("read-only save") << 0444 << 022 << 0444;
        QTest::newRow("save shared with the group") << 0664 << 022 << 0664;
    }

    void saveKeepsPermissionBits()
    {
        QFETCH(int, oldMode);
        QFETCH(int, mask);
        QFETCH(int, expected);
        if (oldMode >= 0) {
            QVERIFY(WriteBytes(Path(), GoodRecord()));
            QCOMPARE(::chmod(QFile::encodeName(Path()).constData(), static_cast<mode_t>(oldMode)), 0);
        }
        const mode_t oldMask = ::umask(static_cast<mode_t>(mask));
        const SaveResult saved = SaveSavedGame(Path(), LaterRecord());
        ::umask(oldMask);

        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(Mode(Path()), static_cast<mode_t>(expected));
        QCOMPARE(ReadBytes(Path()), LaterRecord());
        QCOMPARE(Entries(Dir()), QStringList{QStringLiteral("Sudoku.txt")});
    }

    void saveMakesAMissingFolder()
    {
        // A data folder that was never made, with its parents.
        const QString folder = InDir("home/.local/share/numerella");
        const QString path = folder + QStringLiteral("/Sudoku.txt");
        SaveResult saved = SaveSavedGame(path, GoodRecord());
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(ReadBytes(path), GoodRecord());
        QCOMPARE(Entries(Dir()), QStringList{QStringLiteral("home")});
        for (const char* made : {"home", "home/.local", "home/.local/share", "home/.local/share/numerella"})
            QCOMPARE(Mode(InDir(made)), mode_t(0700));

        // The folder removed while the game runs.
        QVERIFY(QDir(InDir("home/.local/share")).removeRecursively());
        saved = SaveSavedGame(path, LaterRecord());
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(ReadBytes(path), LaterRecord());
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("Sudoku.txt")});
    }

    void staleTemporariesAreRemoved_data()
    {
        QTest::addColumn<bool>("atStartUp");
        QTest::newRow("after a save") << false;
        QTest::newRow("at start-up") << true;
    }

    void staleTemporariesAreRemoved()
    {
        QFETCH(bool, atStartUp);
        constexpr int kOld = 120;  // seconds: a save cut off by a crash
        constexpr int kYoung = 10; // seconds: another copy may be saving now
        const auto file = [this](const char* name, int age) {
            return WriteBytes(InDir(name), "leftover") && MakeOld(InDir(name), age);
        };
        QVERIFY(file("Sudoku.txt.tmp-0badf00d", kOld));
        QVERIFY(file("Sudoku.txt.tmp-c0ffee00", kYoung));
        QVERIFY(file("notes.txt", kOld));
        QVERIFY(QFile::link(InDir("notes.txt"), InDir("Sudoku.txt.tmp-1234abcd")));
        QVERIFY(MakeOld(InDir("Sudoku.txt.tmp-1234abcd"), kOld));
        QVERIFY(QDir(Dir()).mkdir(QStringLiteral("Sudoku.txt.tmp-feedface")));
        QVERIFY(MakeOld(InDir("Sudoku.txt.tmp-feedface"), kOld));
        for (const char* unlike :
             {"Sudoku.txt.tmp", "Sudoku.txt.bak", "Sudoku.txt.tmp-0badf00d~", "Altro.txt.tmp-0badf00d"})
            QVERIFY(file(unlike, kOld));
        QStringList expected = Entries(Dir());
        expected.removeOne(QStringLiteral("Sudoku.txt.tmp-0badf00d"));

        if (atStartUp) {
            QTemporaryDir program;
            QCOMPARE(PrepareSaveFolder(program.path(), Dir()), Dir());
        } else {
            const SaveResult saved = SaveSavedGame(Path(), GoodRecord());
            QVERIFY2(saved.ok, qPrintable(saved.error));
            expected << QStringLiteral("Sudoku.txt");
            expected.sort();
        }
        QCOMPARE(Entries(Dir()), expected);
        QCOMPARE(ReadBytes(InDir("notes.txt")), QByteArray("leftover"));
    }

    void pathBesideTheProgram()
    {
        QCOMPARE(SavedGamePath(QStringLiteral("/opt/numerella")), QStringLiteral("/opt/numerella/Sudoku.txt"));
        QCOMPARE(SavedGamePath(QStringLiteral("/")), QStringLiteral("/Sudoku.txt"));
    }
};

QTEST_GUILESS_MAIN(SavedGameTest)
#include "saved_game_test.moc"
