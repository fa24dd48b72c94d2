// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game and its notes as one: a save killed at any moment leaves a
// pair that loads wholly as the old save or wholly as the new one, never
// a record beside notes of another save.
#include "game/storage/saved_notes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace numerella;
using namespace Qt::StringLiterals;

namespace {

// Two saves of one empty puzzle: the boards differ, and so do the
// solutions, so that notes of one save can be told from those of the
// other by their record alone.
const QString kEmpty81(kCells, u'0');
const QString kSolutionA = u"534678912672195348198342567859761423426853791713924856961537284287419635345286179"_s;
const QString kSolutionB = u"123456789456789123789123456214365897365897214897214365531642978642978531978531642"_s;

struct Save {
    QByteArray record;
    SavedNotes notes;
};

Save MakeSave(const QString& solution, const QString& board, std::int64_t time, int level)
{
    Save save;
    save.record = EncodeSavedGame(kEmpty81, solution, board);
    save.notes.puzzle = kEmpty81;
    save.notes.board = board;
    save.notes.notes[0] = BitOf(level + 1);
    save.notes.elapsedMs = time;
    save.notes.level = level;
    return save;
}

// The second differs from the first only in its solution, notes and time.
const Save kSaves[] = {
    MakeSave(kSolutionA, kEmpty81, 1000, 0),
    MakeSave(kSolutionB, kEmpty81, 2000, 2),
    MakeSave(kSolutionA, u"5"_s + kEmpty81.mid(1), 3000, 4),
};

bool SameNotes(const SavedNotes& a, const SavedNotes& b)
{
    return a.puzzle == b.puzzle && a.board == b.board && a.notes == b.notes && a.elapsedMs == b.elapsedMs
           && a.level == b.level;
}

// Which save the files hold as a whole: its index, or -1.
int WholeSave(const QString& path)
{
    const LoadResult loaded = LoadSavedGame(path);
    if (!loaded.ok)
        return -1;
    const std::optional<SavedNotes> notes = LoadSavedNotes(SavedNotesPath(path), loaded.game);
    for (int i = 0; i < int(std::size(kSaves)); ++i) {
        const QByteArray record = EncodeSavedGame(loaded.game.puzzle, loaded.game.solution, loaded.game.board);
        if (record == kSaves[i].record && notes && SameNotes(*notes, kSaves[i].notes))
            return i;
    }
    return -1;
}

} // namespace

class SavedPairTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> temp_;

    QString Path() const { return temp_->filePath(u"Sudoku.txt"_s); }

private slots:
    void init()
    {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
    }

    void saveLoadsWhole()
    {
        for (int i : {0, 1, 2, 0}) {
            QVERIFY(SaveGameAndNotes(Path(), kSaves[i].record, kSaves[i].notes).ok);
            QCOMPARE(WholeSave(Path()), i);
        }
        QVERIFY(!QFile::exists(PendingNotesPath(SavedNotesPath(Path()))));
    }

    // Notes are taken only for the record they were written for; a file of
    // an earlier version, without that check, for the puzzle and board.
    void notesBelongToTheirRecord()
    {
        QVERIFY(SaveGameAndNotes(Path(), kSaves[0].record, kSaves[0].notes).ok);
        QFile notes(SavedNotesPath(Path()));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        const QByteArray checked = notes.readAll();
        notes.close();
        QCOMPARE(checked.size(), kCheckedNotesSize);
        // The same puzzle and board with the other solution: not its notes.
        QVERIFY(SaveSavedGame(Path(), kSaves[1].record).ok);
        QCOMPARE(WholeSave(Path()), -1);
        QVERIFY(SaveSavedNotes(SavedNotesPath(Path()), checked.left(kSavedNotesSize)).ok);
        const LoadResult loaded = LoadSavedGame(Path());
        QVERIFY(loaded.ok);
        QVERIFY(LoadSavedNotes(SavedNotesPath(Path()), loaded.game));
    }

    // A copy of the game saving the three saves in turn is killed at random
    // moments; after every kill the files hold one of them whole.
    void killedSaveLeavesOneWholeSave()
    {
        constexpr int kRounds = 150;
        QVERIFY(SaveGameAndNotes(Path(), kSaves[0].record, kSaves[0].notes).ok);
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int mixed = 0;
        for (int round = 0; round < kRounds; ++round) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (int i = 1;; ++i)
                    SaveGameAndNotes(Path(), kSaves[i % 3].record, kSaves[i % 3].notes);
            }
            QVERIFY(child > 0);
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(200, 3000)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            if (WholeSave(Path()) < 0)
                ++mixed;
        }
        if (mixed > 0)
            QFAIL(qPrintable(u"%1 of %2 kills left a broken save (seed %3)"_s.arg(mixed).arg(kRounds).arg(seed)));
    }
};

QTEST_GUILESS_MAIN(SavedPairTest)
#include "saved_pair_test.moc"
