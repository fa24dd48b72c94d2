// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the game without its window, for the test that kills it: it
// takes up the kept game as the game does at start-up (or starts one), then
// plays random moves through the session, keeps every change with the real
// keeper and now and then saves with the real saved-game writer, until it
// is killed. Before each write begins it appends the bytes that write is to
// leave to the log, one line each, "K <base64>" for the kept game and
// "S <base64>" (record and notes) for the saved game, so that the test can
// tell what the files may hold after the kill.
//
//   numerella_keep_driver <folder> <seed>
#include "game/session/game_keeper.h"
#include "game/session/session.h"
#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"
#include "test_puzzles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

using namespace numerella;

namespace {

int logFd = -1;

// One write() a line, so that a kill leaves whole lines and perhaps one
// cut short at the end, which the test passes over.
void Log(char kind, const QByteArray& bytes)
{
    const QByteArray line = QByteArray(1, kind) + ' ' + bytes.toBase64() + '\n';
    if (::write(logFd, line.constData(), static_cast<size_t>(line.size())) != line.size())
        ::_exit(3);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString savedGamePath = SavedGamePath(folder);
    QRandomGenerator random(static_cast<quint32>(QByteArray(argv[2]).toUInt()));
    logFd = ::open(QFile::encodeName(QDir(folder).filePath(QStringLiteral("driver.log"))).constData(),
                   O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (logFd < 0)
        return 2;

    GameSession session(random.generate64());
    std::int64_t now = 1'000'000;
    session.playTime().setTimeSource([&now] { return now; });
    session.playTime().setShown(true);
    GameKeeper keeper(session, KeptGamePath(folder));
    const KeptLoad load = keeper.Load();
    if (!load.kept || !keeper.Resume(*load.kept)) {
        const QString puzzle = QString::fromLatin1(gametest::kPuzzle);
        session.StartLoadedGame(SavedGame{puzzle.leftJustified(100),
                                          QString::fromLatin1(gametest::kSolution).leftJustified(100),
                                          puzzle.leftJustified(100)});
    }
    // One open cell is never filled, so that the game is never over and
    // the kept game is never removed.
    QList<int> open;
    for (int k = 1; k <= kCells; ++k) {
        if (session.isOpen(k))
            open.append(k);
    }
    open.removeFirst();

    for (;;) {
        const int k = open[random.bounded(static_cast<int>(open.size()))];
        const int digit = random.bounded(1, 10);
        const int roll = random.bounded(100);
        if (roll < 60) {
            session.Type(k, roll < 10 ? QString() : QString::number(digit));
        } else if (roll < 80) {
            session.ToggleNote(k, digit);
        } else if (roll < 88) {
            session.setPaused(!session.playTime().paused());
        } else {
            Log('S', session.SavedRecord() + EncodeSavedNotes(session.NotesRecord()));
            SaveGameAndNotes(savedGamePath, session.SavedRecord(), session.NotesRecord());
        }
        now += random.bounded(50, 5000);
        if (keeper.pending()) {
            Log('K', EncodeKeptGame(session.SavedRecord(), EncodeSavedNotes(session.NotesRecord()),
                                    session.playTime().paused()));
            keeper.Flush();
        }
    }
}
