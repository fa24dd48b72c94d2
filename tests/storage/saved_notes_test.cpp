// SPDX-License-Identifier: GPL-3.0-or-later
// The notes file beside the saved game: its exact bytes, the round trip
// through the disk, every damaged or foreign file passed over, and what a
// failed write leaves behind and says.
#include "game/storage/saved_notes.h"

#include "tests/game/file_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace numerella;
using namespace Qt::StringLiterals;
using gametest::WriteBytes;

namespace {

// A saved game: a puzzle, and a board with two entries, cells 3 and 4.
const QString kPuzzle81 = u"530070000600195000098000060800060003400803001700020006060000280000419005000080079"_s;
// Same givens as the puzzle plus a 4 in cell 3 and a 6 in cell 4. Cell 6 stays empty, which lets
// one data row below put a 9 there to get a board that differs in a single cell.
const QString kBoard81 = u"534670000600195000098000060800060003400803001700020006060000280000419005000080079"_s;
const QString kSolution81 = u"534678912672195348198342567859761423426853791713924856961537284287419635345286179"_s;

// Each grid is padded with spaces from 81 to 100 characters, while the notes hold the bare 81. A
// load that succeeds against this game therefore also shows that the padding does not count as a
// difference.
SavedGame Game(const QString& board = kBoard81)
{
    return {kPuzzle81.leftJustified(100), kSolution81.leftJustified(100), board.leftJustified(100)};
}

// Notes in an empty cell (9: 1 2), in a filled one, where they are kept
// hidden (4: 8), and in an empty cell of the last row (79: 1-6 and 8).
SavedNotes Sample()
{
    // Array indexes start at 0 and the cell numbers used in the comments at 1, so notes[8] is cell
    // 9. Each element is a bit mask with one bit per digit.
    SavedNotes notes;
    notes.puzzle = kPuzzle81;
    notes.board = kBoard81;
    notes.notes[8] = BitOf(1) | BitOf(2);
    notes.notes[3] = BitOf(8);
    for (int d : {1, 2, 3, 4, 5, 6, 8})
        notes.notes[78] |= BitOf(d);
    // 1 hour, 2 minutes, 3 seconds and 456 milliseconds. The file holds it as 000003723456, padded
    // with zeros to twelve digits.
    notes.elapsedMs = 3'723'456;
    notes.level = 4;
    notes.assisted = true;
    notes.finished = false;
    return notes;
}

// Overwrites as many bytes as `with` holds, so the length stays the same when the patch fits
// inside the data. A patched file then has to be refused for its content and not for its size.
QByteArray Patched(QByteArray bytes, int offset, const QByteArray& with)
{
    bytes.replace(offset, with.size(), with);
    return bytes;
}

// The marker text keeps a file that can't be opened from comparing equal to an empty one, which
// matters for the "empty" row below.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Compares field by field. A field added to SavedNotes must be added here too, or the round trip
// tests will not notice when it is lost.
bool SameNotes(const SavedNotes& a, const SavedNotes& b)
{
    return a.puzzle == b.puzzle && a.board == b.board && a.notes == b.notes && a.elapsedMs == b.elapsedMs
           && a.level == b.level && a.assisted == b.assisted && a.finished == b.finished;
}

// Where each field starts in the file.
constexpr int kPuzzleAt = 17;
// 81 cells and a line feed make 82 bytes, so the board starts at 99 and the notes at 181.
constexpr int kBoardAt = kPuzzleAt + 82;
constexpr int kNotesAt = kBoardAt + 82;
// Nine characters for each of 81 cells, plus a line feed, are 730 bytes. The time starts at 911,
// and its twelve digits and line feed put the state line at 924.
constexpr int kTimeAt = kNotesAt + 730;
constexpr int kStateAt = kTimeAt + 13;

} // namespace

class SavedNotesTest : public QObject {
    Q_OBJECT

private:
    // Replaced in init(), which Qt Test runs before each test function and each data row.
    // Destroying the old object deletes its folder, so no row sees files left by another.
    std::unique_ptr<QTemporaryDir> temp_;
    QString GamePath() const { return temp_->filePath(u"Sudoku.txt"_s); }
    QString Path() const { return temp_->filePath(u"Sudoku.note"_s); }

private slots:
    void init()
    {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
    }

    void layoutByteByByte()
    {
        const QByteArray bytes = EncodeSavedNotes(Sample());
        QByteArray notes;
        // A cell's digit d stands at position d of its nine characters, with dots elsewhere: the
        // lone 8 of cell 4 comes after seven dots.
        for (int k = 1; k <= 81; ++k)
            notes += k == 4    ? "......."
                                 "8."
                     : k == 9  ? "12......."
                     : k == 79 ? "123456.8."
                               : ".........";
        const QByteArray expected = "Numerella note 1\n" + kPuzzle81.toLatin1() + '\n' + kBoard81.toLatin1() + '\n'
                                    + notes + '\n' + "000003723456\n" + "410\n";
        QCOMPARE(bytes, expected);
        QCOMPARE(bytes.size(), kSavedNotesSize);
        QCOMPARE(bytes.mid(kStateAt), QByteArray("410\n"));

        // The other states of the last line.
        SavedNotes other = Sample();
        // The three characters are level, assisted and finished. The level is a digit, or P for
        // kOwnPuzzleLevel and - for kUnknownLevel, and each state must also decode back to the
        // same values.
        for (auto [level, assisted, finished, state] :
             {std::tuple{0, false, true, "001"}, std::tuple{6, false, false, "600"},
              std::tuple{kOwnPuzzleLevel, true, true, "P11"}, std::tuple{kUnknownLevel, false, false, "-00"}}) {
            other.level = level;
            other.assisted = assisted;
            other.finished = finished;
            QCOMPARE(EncodeSavedNotes(other).mid(kStateAt, 3), QByteArray(state));
            QVERIFY(SameNotes(*DecodeSavedNotes(EncodeSavedNotes(other)), other));
        }
        // A time beyond twelve digits is kept at the largest that fits.
        other.elapsedMs = kMaxSavedTime + 5;
        QCOMPARE(EncodeSavedNotes(other).mid(kTimeAt, 12), QByteArray("999999999999"));
    }

    void saveAndLoadRoundTrip()
    {
        QVERIFY(SaveSavedNotes(Path(), EncodeSavedNotes(Sample())).ok);
        QCOMPARE(QFileInfo(Path()).size(), kSavedNotesSize);
        const std::optional<SavedNotes> loaded = LoadSavedNotes(Path(), Game());
        QVERIFY(loaded);
        QVERIFY(SameNotes(*loaded, Sample()));
        // A later save replaces it whole, and no temporary file stays.
        SavedNotes later = Sample();
        later.elapsedMs += 1000;
        QVERIFY(SaveSavedNotes(Path(), EncodeSavedNotes(later)).ok);
        QCOMPARE(LoadSavedNotes(Path(), Game())->elapsedMs, later.elapsedMs);
        // Hidden entries are listed as well, so a leftover temporary file whose name begins with a
        // dot would fail the comparison.
        QCOMPARE(QDir(temp_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Sudoku.note"_s});
        QCOMPARE(SavedNotesPath(GamePath()), Path());
    }

    void damagedOrForeignFilesArePassedOver_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // a null array: no file at all
        QTest::addColumn<QString>("board");    // of the saved game it should complete
        const QByteArray good = EncodeSavedNotes(Sample());
        QTest::newRow("missing") << QByteArray() << kBoard81;
        // Empty but not null, so the test does write a file, of zero bytes. The null array in the
        // row above means that none is written.
        QTest::newRow("empty") << QByteArray("") << kBoard81;
        QTest::newRow("short") << good.left(good.size() - 1) << kBoard81;
        QTest::newRow("long") << good + '\n' << kBoard81;
        QTest::newRow("another version") << Patched(good, 15, "2") << kBoard81;
        QTest::newRow("another tag") << Patched(good, 0, "numerella") << kBoard81;
        QTest::newRow("a line feed missing") << Patched(good, kBoardAt - 1, " ") << kBoard81;
        // Replaces the line feed and the first board digit with "0" and a line feed. The puzzle
        // line grows to 82 characters and the board line shrinks to 80, while the total size is
        // unchanged.
        QTest::newRow("lines shifted") << Patched(good, kBoardAt - 1, "0\n") << kBoard81;
        QTest::newRow("another board") << good << QString(kBoard81).replace(5, 1, u'9');
        // The 4 agrees with the board's own entry in cell 3, so the file does not contradict
        // itself. It differs from the saved game only in the puzzle.
        QTest::newRow("another puzzle") << Patched(good, kPuzzleAt + 2, "4") << kBoard81;
        QTest::newRow("a letter on the board") << Patched(good, kBoardAt + 3, "x") << kBoard81;
        QTest::newRow("a letter in the notes") << Patched(good, kNotesAt + 8 * 9, "x") << kBoard81;
        // Cell 9 starts with its 1, and a 2 is valid only at the second position. A digit from 1
        // to 9 is thus not enough, as it must match its place.
        QTest::newRow("a digit out of its place") << Patched(good, kNotesAt + 8 * 9, "2") << kBoard81;
        QTest::newRow("a zero in the notes") << Patched(good, kNotesAt + 9 * 9 + 1, "0") << kBoard81;
        // Cell 1 holds the given 5. The 1 is in its proper place, so the refusal comes from the
        // cell being a given.
        QTest::newRow("a note on a given") << Patched(good, kNotesAt, "1") << kBoard81;
        QTest::newRow("a letter in the time") << Patched(good, kTimeAt + 11, "s") << kBoard81;
        QTest::newRow("a sign in the time") << Patched(good, kTimeAt, "-") << kBoard81;
        QTest::newRow("an unknown level") << Patched(good, kStateAt, "7") << kBoard81;
        QTest::newRow("a flag that is no flag") << Patched(good, kStateAt + 1, "y") << kBoard81;
        QTest::newRow("a byte beyond Latin-1 text") << Patched(good, kStateAt + 2, "\xff") << kBoard81;
    }

    void damagedOrForeignFilesArePassedOver()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, board);
        if (!bytes.isNull())
            QVERIFY(WriteBytes(Path(), bytes));
        QVERIFY(!LoadSavedNotes(Path(), Game(board)));
        // The reader never changes the file.
        if (!bytes.isNull())
            QCOMPARE(ReadBytes(Path()), bytes);
    }

    // A folder, a link or a pipe by that name is never read: a pipe would
    // block the game.
    void onlyAPlainFileIsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("link to good notes") << u"link"_s;
        QTest::newRow("named pipe") << u"pipe"_s;
    }

    void onlyAPlainFileIsRead()
    {
        QFETCH(QString, kind);
        const QByteArray native = QFile::encodeName(Path());
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(Path()));
        } else if (kind == QLatin1String("link")) {
            // The target holds notes that would load under the right name, so the refusal can only
            // come from the link itself.
            const QString target = temp_->filePath(u"elsewhere.note"_s);
            QVERIFY(WriteBytes(target, EncodeSavedNotes(Sample())));
            QVERIFY(QFile::link(target, Path()));
        } else {
            // Nothing ever opens the pipe for writing, so a plain blocking open for reading would
            // wait forever and the test would hang.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        }
        QVERIFY(!LoadSavedNotes(Path(), Game()));
    }

    void failedSaveSaysTheGameWasSavedWithoutNotes()
    {
        // A folder in the file's place makes the save fail. It must still be there afterwards, so
        // clearing up after a failure must not remove it.
        QVERIFY(QDir().mkdir(Path()));
        const SaveResult result = SaveSavedNotes(Path(), EncodeSavedNotes(Sample()));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("La partita è stata salvata, ma senza le note e il tempo: al posto del "
                                              "file Sudoku.note c'è una cartella."));
        QVERIFY(QFileInfo(Path()).isDir());
    }

    // A write cut short by a full disk (here the file-size limit) leaves no
    // older notes behind: they would be taken for this save's when its board
    // is the same.
    void failedSaveRemovesTheOlderNotes()
    {
        QVERIFY(SaveSavedNotes(Path(), EncodeSavedNotes(Sample())).ok);
        // The size limit applies to the whole process, so it is set in a child to leave the test
        // runner and later tests unaffected. The child reports through its exit code: 0 as
        // expected, 1 for a wrong result, 2 if the limit could not be set.
        const pid_t child = ::fork();
        if (child == 0) {
            // Writing past the limit raises SIGXFSZ, which by default ends the process. It has to
            // be ignored before the save for the write to return an error instead.
            IgnoreFileSizeLimitSignal();
            rlimit size{};
            ::getrlimit(RLIMIT_FSIZE, &size);
            // 100 bytes is well below the 928 of a notes file, so the write can't complete.
            size.rlim_cur = 100;
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
                ::_exit(2);
            const SaveResult result = SaveSavedNotes(Path(), EncodeSavedNotes(Sample()));
            // The child does not use QVERIFY, which on failure would only return from this
            // function and let the copied process carry on with the remaining tests. _exit also
            // skips destructors, so the child does not delete the folder the parent still needs.
            const bool toldWhy =
                result.error.endsWith(u"lo spazio sul disco non è sufficiente per il file Sudoku.note."_s);
            ::_exit(!result.ok && toldWhy ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // False if a signal ended the child, in which case the exit code checked next would mean
        // nothing.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(!QFileInfo::exists(Path()));
        QVERIFY(QDir(temp_->path()).isEmpty());
    }
};

// No window system is needed. The class is declared in a source file and uses Q_OBJECT, so its
// generated meta-object code is included after it.
QTEST_GUILESS_MAIN(SavedNotesTest)
#include "saved_notes_test.moc"
