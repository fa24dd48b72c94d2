// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play, kept on disk while it is played, so that a closed
// window, an ended desktop session or a crash does not lose it. It lives in
// a file of its own, "partita-in-corso" beside the saved game, which it
// never touches: "Sudoku.txt" and "Sudoku.note" stay what "Salva partita"
// wrote.
//
// The file is Latin-1 text of fixed length, 1316 bytes, its lines ended by a
// line feed:
//
//   line 1,  19 characters  tag       "Numerella partita 1": the format and its version
//   line 2,  64 characters  checksum  SHA-256 of every byte after this line,
//                                     lower-case hexadecimal
//   line 3,   1 character   pause     "1" when the game was paused, else "0"
//   line 4, 300 characters  record    the game as a saved-game record (saved_game.h)
//   then   928 bytes        notes     the game's notes file (saved_notes.h): notes,
//                                     time, level and whether it was helped
//
// A file that fails any check is damaged as a whole: it is never partly
// taken. The file is replaced like the saved game, so that a kill at any
// moment leaves the old state or the new one.
//
// Changes are written at most once a second, so that typing stays smooth,
// and at once when Flush is called (the window does on leaving the game,
// closing, minimising and on the desktop's quit signals). A game that is
// over, won or its solution shown, is no longer kept; a board that is not a
// game in play (the menu, an own puzzle being typed) leaves the kept game as
// it is, to be offered again.
#pragma once

#include "game/storage/saved_game.h"
#include "game/storage/saved_notes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace numerella {

class GameSession;

inline constexpr int kKeptGameSize = 1316;
// The longest wait between a change and its writing.
inline constexpr int kKeepDelayMs = 1000;

struct KeptGame {
    SavedGame game;
    SavedNotes notes;
    bool paused = false;
};

// The file's bytes for the game in play.
QByteArray EncodeKeptGame(const QByteArray& record, const QByteArray& notes, bool paused);
// Checks the bytes of a kept file and reads them. Pure: no I/O.
std::optional<KeptGame> DecodeKeptGame(const QByteArray& bytes);

// What the file at the keeper's path held at start-up.
struct KeptLoad {
    std::optional<KeptGame> kept;
    // The damaged file was renamed to this path; empty when nothing was
    // damaged.
    QString setAside;
    // One sentence for the player when the file was damaged.
    QString notice;
};

class GameKeeper : public QObject {
    Q_OBJECT
public:
    GameKeeper(GameSession& session, QString path, QObject* parent = nullptr);

    const QString& path() const { return path_; }
    // Off, nothing is written; what is kept stays until keeping is on again.
    // On again, the game in play is kept as after a change.
    void setEnabled(bool on);
    // The kept game goes: the player no longer wants it offered.
    void Forget();
    bool enabled() const { return enabled_; }
    // A change is waiting to be written.
    bool pending() const { return pending_; }
    // Writes the waiting change now.
    void Flush();
    // The kept game; a damaged file is set aside.
    KeptLoad Load() const;
    // Puts the kept game on the board exactly as it was kept; false when
    // it does not make a game the session takes (then nothing is kept).
    bool Resume(const KeptGame& kept);

signals:
    // The kept game could not be written: a sentence for the player.
    void writeFailed(const QString& notice);

private:
    void Touch();
    // Whether the session's game is one to keep, or over and to remove.
    bool GameOver() const;

    GameSession& session_;
    QString path_;
    QTimer timer_;
    bool enabled_ = true;
    bool pending_ = false;
    // No more than one notice of a failing disk per run.
    bool failureTold_ = false;
};

// The kept game's file in the save folder.
QString KeptGamePath(const QString& saveFolder);

} // namespace numerella
