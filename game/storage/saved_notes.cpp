// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/saved_notes.h"

#include "game/storage/plain_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerella {
namespace {

constexpr char kTag[] = "Numerella note 1";
constexpr int kTagLength = sizeof(kTag) - 1;
constexpr int kNotesPerCell = kSide;
constexpr int kTimeDigits = 12;
constexpr int kStateLength = 3;
constexpr char kOwnPuzzleMark = 'P';
constexpr char kUnknownMark = '-';
constexpr char kNoNote = '.';
constexpr int kHighestLevel = 6;
constexpr int kCheckLength = 64; // SHA-256 in hexadecimal
static_assert(kCheckedNotesSize == kSavedNotesSize + kCheckLength + 1);

// The lengths of the six lines, in order, each followed by a line feed.
constexpr std::array<int, 6> kLineLengths = {kTagLength,  kCells,      kCells, kCells* kNotesPerCell,
                                             kTimeDigits, kStateLength};
// Ties the layout to the size in the header: 16 + 81 + 81 + 729 + 12 + 3 is 922, and six line
// feeds make 928.
static_assert([] {
    int total = 0;
    for (int length : kLineLengths)
        total += length + 1;
    return total;
}() == kSavedNotesSize);

bool IsDigit(char c, char lo = '0', char hi = '9') { return c >= lo && c <= hi; }

bool AllOf(const QByteArray& text, char lo, char hi)
{
    for (char c : text)
        if (!IsDigit(c, lo, hi))
            return false;
    return true;
}

char FlagChar(bool on) { return on ? '1' : '0'; }

std::optional<bool> FlagOf(char c)
{
    if (c == '0' || c == '1')
        return c == '1';
    return std::nullopt;
}

// The check of the record that a notes file belongs to.
QByteArray RecordCheck(const QByteArray& record)
{
    return QCryptographicHash::hash(record, QCryptographicHash::Sha256).toHex();
}

// The notes of the file at path when it belongs to the record of game.
std::optional<SavedNotes> NotesFor(const QString& path, const SavedGame& game)
{
    const PlainFileContents read = ReadPlainFileUpTo(path, kCheckedNotesSize);
    const qsizetype size = read.bytes.size();
    if (read.kind != PlainFileContents::Kind::Read || (size != kSavedNotesSize && size != kCheckedNotesSize))
        return std::nullopt;
    if (size == kCheckedNotesSize
        && read.bytes.mid(kSavedNotesSize)
               != RecordCheck(EncodeSavedGame(game.puzzle, game.solution, game.board)) + '\n')
        return std::nullopt;
    std::optional<SavedNotes> notes = DecodeSavedNotes(read.bytes.left(kSavedNotesSize));
    if (!notes || notes->puzzle != game.puzzle.left(kCells) || notes->board != game.board.left(kCells))
        return std::nullopt;
    return notes;
}

QString NotesFailure(const WriteFailure& failure)
{
    return QCoreApplication::translate("SavedGame", "La partita è stata salvata, ma senza le note e il tempo: ")
           + FailureReason(failure.error, failure.part, failure.name, true);
}

} // namespace

QByteArray EncodeSavedNotes(const SavedNotes& notes)
{
    QByteArray bytes;
    bytes.reserve(kSavedNotesSize);
    // Cuts or pads each text to its exact length, so the lines after it keep their offsets
    // whatever the input; a short board is filled with "0", which reads as empty boxes.
    auto line = [&bytes](const QByteArray& text, int length) {
        bytes += text.left(length).leftJustified(length, '0');
        bytes += '\n';
    };
    line(kTag, kTagLength);
    line(notes.puzzle.toLatin1(), kCells);
    line(notes.board.toLatin1(), kCells);
    QByteArray cells;
    for (NoteSet set : notes.notes)
        for (int d = 1; d <= kNotesPerCell; ++d)
            cells += (set & BitOf(d)) ? SymbolChar(d) : kNoNote;
    line(cells, kCells * kNotesPerCell);
    // Without the upper bound a thirteen-digit time would lose its last digit in the cut to twelve
    // and read back as about a tenth of itself.
    const std::int64_t time = std::clamp<std::int64_t>(notes.elapsedMs, 0, kMaxSavedTime);
    line(QByteArray::number(static_cast<qlonglong>(time)).rightJustified(kTimeDigits, '0'), kTimeDigits);
    // A level that is neither 0-6 nor kOwnPuzzleLevel is stored as "-", so it reads back as
    // kUnknownLevel.
    const char level = notes.level >= 0 && notes.level <= kHighestLevel ? static_cast<char>('0' + notes.level)
                       : notes.level == kOwnPuzzleLevel                 ? kOwnPuzzleMark
                                                                        : kUnknownMark;
    const char state[kStateLength] = {level, FlagChar(notes.assisted), FlagChar(notes.finished)};
    line(QByteArray(state, kStateLength), kStateLength);
    return bytes;
}

std::optional<SavedNotes> DecodeSavedNotes(const QByteArray& bytes)
{
    // The exact size is checked first because every index below relies on it.
    if (bytes.size() != kSavedNotesSize)
        return std::nullopt;
    QList<QByteArray> lines;
    int at = 0;
    for (int length : kLineLengths) {
        // The feeds must stand at 16, 98, 180, 910, 923 and 927; the line after a feed starts one
        // further on.
        if (bytes.at(at + length) != '\n')
            return std::nullopt;
        lines.append(bytes.mid(at, length));
        at += length + 1;
    }
    const QByteArray& puzzle = lines[1];
    const QByteArray& board = lines[2];
    const QByteArray& cells = lines[3];
    const QByteArray& time = lines[4];
    const QByteArray& state = lines[5];
    // Checking the time for digits here rules out a sign or a space, and twelve digits always fit
    // in 64 bits, so the conversion below cannot fail.
    if (lines[0] != kTag || !AllOf(puzzle, '0', '9') || !AllOf(board, '0', '9') || !AllOf(time, '0', '9'))
        return std::nullopt;

    SavedNotes notes;
    notes.puzzle = QString::fromLatin1(puzzle);
    notes.board = QString::fromLatin1(board);
    for (int k = 0; k < kCells; ++k) {
        NoteSet set = 0;
        for (int d = 1; d <= kNotesPerCell; ++d) {
            // The digit's place is fixed as well as its value: note 5 of the cell at k = 2 stands
            // at 2 * 9 + 5 - 1 = 22, and a 5 at another place rejects the file.
            const char c = cells.at(k * kNotesPerCell + d - 1);
            if (c == SymbolChar(d))
                set |= BitOf(d);
            else if (c != kNoNote)
                return std::nullopt;
        }
        // A given is never open, so it never holds notes.
        if (set != 0 && puzzle.at(k) != '0')
            return std::nullopt;
        notes.notes[static_cast<std::size_t>(k)] = set;
    }
    notes.elapsedMs = time.toLongLong();

    const char level = state.at(0);
    const std::optional<bool> assisted = FlagOf(state.at(1));
    const std::optional<bool> finished = FlagOf(state.at(2));
    if (!assisted || !finished)
        return std::nullopt;
    if (IsDigit(level, '0', '0' + kHighestLevel))
        notes.level = level - '0';
    else if (level == kOwnPuzzleMark)
        notes.level = kOwnPuzzleLevel;
    else if (level == kUnknownMark)
        notes.level = kUnknownLevel;
    else
        return std::nullopt;
    notes.assisted = *assisted;
    notes.finished = *finished;
    return notes;
}

std::optional<SavedNotes> LoadSavedNotes(const QString& path, const SavedGame& game)
{
    // The notes file first: when both belong to the record, the save that
    // was cut off wrote the same record again, and the old pair is whole.
    if (std::optional<SavedNotes> notes = NotesFor(path, game))
        return notes;
    return NotesFor(PendingNotesPath(path), game);
}

SaveResult SaveGameAndNotes(const QString& savedGamePath, const QByteArray& record, const SavedNotes& notes)
{
    const QString notesPath = SavedNotesPath(savedGamePath);
    const QString pendingPath = PendingNotesPath(notesPath);
    const QByteArray pending = QFile::encodeName(pendingPath);
    // A save cut off after its record left that record's notes pending:
    // they become the notes before new pending ones are written over them.
    if (const LoadResult current = LoadSavedGame(savedGamePath);
        current.ok && !NotesFor(notesPath, current.game) && NotesFor(pendingPath, current.game))
        ::rename(pending.constData(), QFile::encodeName(notesPath).constData());
    // Until the record is replaced the old notes still belong to the old
    // record, and the new ones, already complete beside them, to the new.
    const std::optional<WriteFailure> notesFailure =
        ReplaceFile(pendingPath, EncodeSavedNotes(notes) + RecordCheck(record) + '\n');
    const SaveResult saved = SaveSavedGame(savedGamePath, record);
    if (!saved.ok) {
        ::unlink(pending.constData());
        return saved;
    }
    SaveResult result;
    if (notesFailure) {
        ::unlink(QFile::encodeName(notesPath).constData());
        result.error = NotesFailure(*notesFailure);
        return result;
    }
    if (::rename(pending.constData(), QFile::encodeName(notesPath).constData()) != 0) {
        // The pending notes would still load with the record; they go too,
        // so that the player's notice and the next load agree.
        const WriteFailure failure{errno, FailedPart::File, QFileInfo(notesPath).fileName()};
        ::unlink(pending.constData());
        result.error = NotesFailure(failure);
        return result;
    }
    result.ok = true;
    return result;
}

SaveResult SaveSavedNotes(const QString& path, const QByteArray& bytes)
{
    SaveResult result;
    const std::optional<WriteFailure> failure = ReplaceFile(path, bytes);
    if (!failure) {
        result.ok = true;
        return result;
    }
    // An older file would still be taken for this save's when the board has
    // not changed since; without it the game loads without notes instead.
    ::unlink(QFile::encodeName(path).constData());
    result.error = NotesFailure(*failure);
    return result;
}

QString SavedNotesPath(const QString& savedGamePath)
{
    // Only the folder is taken from the saved game's path: "/a/Sudoku.txt" gives "/a/Sudoku.note".
    return QFileInfo(savedGamePath).path() + QStringLiteral("/Sudoku.note");
}

QString PendingNotesPath(const QString& notesPath) { return notesPath + QStringLiteral(".nuove"); }

} // namespace numerella
