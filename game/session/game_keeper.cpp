// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/game_keeper.h"

#include "game/session/sealed_text.h"
#include "game/session/session.h"
#include "game/storage/plain_file.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

namespace numerella {
namespace {

constexpr char kTag[] = "Numerella partita 1\n";
// The tag's 19 characters and its line feed; the terminating zero that sizeof counts is not
// written to the file.
constexpr int kTagSize = 20;
static_assert(sizeof(kTag) - 1 == kTagSize);
// Offsets follow from the sizes before them: the seal ends at 85, where the pause digit stands,
// the record starts at 87 and the notes at 387 + 1 = 388, and 388 + 928 gives the 1316 bytes
// asserted below.
constexpr int kBodyStart = kTagSize + kSealSize;
constexpr int kRecordStart = kBodyStart + 2;
constexpr int kNotesStart = kRecordStart + kSavedGameRecordSize + 1;
static_assert(kNotesStart + kSavedNotesSize == kKeptGameSize);

} // namespace

// Sizes are not checked here: a record or notes of another length still gets sealed, but
// DecodeKeptGame then refuses the file.
QByteArray EncodeKeptGame(const QByteArray& record, const QByteArray& notes, bool paused)
{
    QByteArray body;
    body += paused ? '1' : '0';
    body += '\n';
    body += record;
    body += '\n';
    body += notes;
    return Seal(kTag, body);
}

std::optional<KeptGame> DecodeKeptGame(const QByteArray& bytes)
{
    // The size is tested first, so that the fixed offsets read after it lie within the bytes.
    if (bytes.size() != kKeptGameSize || !Unseal(kTag, bytes) || bytes.at(kRecordStart - 1) != '\n'
        || bytes.at(kNotesStart - 1) != '\n')
        return std::nullopt;
    const char pause = bytes.at(kBodyStart);
    if (pause != '0' && pause != '1')
        return std::nullopt;
    const LoadResult record = DecodeSavedGame(bytes.mid(kRecordStart, kSavedGameRecordSize));
    std::optional<SavedNotes> notes = DecodeSavedNotes(bytes.mid(kNotesStart));
    // Record and notes each carry the puzzle and the board. Both must agree on the 81 cells, or
    // notes of one game would be laid over another.
    if (!record.ok || !notes || notes->puzzle != record.game.puzzle.left(kCells)
        || notes->board != record.game.board.left(kCells))
        return std::nullopt;
    return KeptGame{record.game, *notes, pause == '1'};
}

GameKeeper::GameKeeper(GameSession& session, QString path, QObject* parent)
    : QObject(parent),
      session_(session),
      path_(std::move(path))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kKeepDelayMs);
    connect(&timer_, &QTimer::timeout, this, &GameKeeper::Flush);
    connect(&session_, &GameSession::cellWritten, this, &GameKeeper::Touch);
    connect(&session_, &GameSession::cellChanged, this, &GameKeeper::Touch);
    connect(&session_, &GameSession::boardChanged, this, &GameKeeper::Touch);
    connect(&session_.playTime(), &PlayTime::changed, this, &GameKeeper::Touch);
}

void GameKeeper::setEnabled(bool on)
{
    enabled_ = on;
    if (on) {
        Touch();
        return;
    }
    // A change still waiting is dropped, so a later Flush writes nothing until Touch marks a new
    // one.
    timer_.stop();
    pending_ = false;
}

void GameKeeper::Forget()
{
    // The waiting write goes before the file does; left running, it would put the file back.
    timer_.stop();
    pending_ = false;
    ::unlink(QFile::encodeName(path_).constData());
}

void GameKeeper::Touch()
{
    // Only a game in play, or one that just ended, changes what is kept.
    if (!enabled_ || session_.phase() != Phase::Playing || session_.working())
        return;
    pending_ = true;
    // A running timer is not restarted: changes at 0 and 900 ms are both written at 1000 ms, where
    // a restart would put the write off for as long as the player keeps typing.
    if (!timer_.isActive())
        timer_.start();
}

bool GameKeeper::GameOver() const
{
    const PlayTime& time = session_.playTime();
    // Help alone does not end a game: the board must also match the solution in every cell.
    const bool solutionShown = time.assisted() && session_.BoardText() == session_.gameSolution().left(kCells);
    return time.finished() || solutionShown;
}

void GameKeeper::Flush()
{
    // Flush may be called before the timer fires; stopping it gives the next change a full delay
    // of its own.
    timer_.stop();
    if (!pending_)
        return;
    pending_ = false;
    // The board moved on before the change was written (a puzzle opened
    // over the game): what is kept stays the game it was.
    if (session_.phase() != Phase::Playing)
        return;
    if (GameOver()) {
        ::unlink(QFile::encodeName(path_).constData());
        return;
    }
    const QByteArray bytes =
        EncodeKeptGame(session_.SavedRecord(), EncodeSavedNotes(session_.NotesRecord()), session_.playTime().paused());
    const std::optional<WriteFailure> failure = ReplaceFile(path_, bytes);
    if (failure && !failureTold_) {
        failureTold_ = true;
        emit writeFailed(QCoreApplication::translate("GameKeeper", "La partita in corso non può essere conservata: ")
                         + FailureReason(failure->error, failure->part, failure->name, true));
    }
}

KeptLoad GameKeeper::Load() const
{
    KeptLoad result;
    // A missing file is the ordinary case and gives an empty result without notice. One that is
    // there but yields no bytes, or bytes that fail to decode, is set aside.
    const PlainFileRead read = ReadPlainFile(path_, kKeptGameSize);
    if (read.missing)
        return result;
    if (read.bytes)
        result.kept = DecodeKeptGame(*read.bytes);
    if (!result.kept) {
        result.setAside = SetFileAside(path_, QStringLiteral("danneggiata"));
        result.notice = QCoreApplication::translate("GameKeeper",
                                                    "La partita interrotta era danneggiata ed è stata messa da parte.");
    }
    return result;
}

bool GameKeeper::Resume(const KeptGame& kept)
{
    session_.StartLoadedGame(kept.game, kept.notes);
    // The session's own record is encoded again and compared with the kept one, which shows
    // whether it took the game unchanged. On false the pause is left alone, but the session has
    // already been given the game.
    if (session_.SavedRecord() != EncodeSavedGame(kept.game.puzzle, kept.game.solution, kept.game.board)
        || session_.playTime().level() != kept.notes.level)
        return false;
    session_.setPaused(kept.paused);
    return true;
}

QString KeptGamePath(const QString& saveFolder) { return saveFolder + QStringLiteral("/partita-in-corso"); }

} // namespace numerella
