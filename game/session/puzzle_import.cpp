// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/puzzle_import.h"

#include "game/session/game_maker.h"
#include "game/session/hint_wording.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerella {

namespace {

// Turns outside text or a file into an ImportedPuzzle that holds either a puzzle or a refusal. A
// file is checked and read into bytes, a string is converted to UTF-8, and both go through the
// byte overload of ImportPuzzleText, where Imported turns the reader's result into the game's own.
// PuzzleTextWording words what is wrong with the text, FileRefused what is wrong with the file.
// Translations are looked up under "PuzzleText", the context the QT_TRANSLATE_NOOP marks name.
QString Said(const char* text) { return QCoreApplication::translate("PuzzleText", text); }

// Pads but does not cut: 10 in two digits gives 0A, and 0x1F600 in four gives 1F600.
QString Hex(unsigned value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// The character as the player can tell it: itself when it prints, its
// number when it does not, and a byte that is no text by its value.
QString CharacterNamed(const PuzzleTextProblem& problem)
{
    if (problem.character.empty())
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "Il byte 0x%1")).arg(Hex(problem.byte, 2));
    const QString character = QString::fromUtf8(problem.character);
    // The Unicode category decides, so a no-break space (U+00A0) is named by its number instead of
    // showing as a blank between quotation marks.
    const QChar::Category category = QChar::category(static_cast<char32_t>(problem.codePoint));
    const bool invisible = category == QChar::Other_Control || category == QChar::Other_Format
                           || category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse
                           || category == QChar::Other_Surrogate || category == QChar::Separator_Space
                           || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    if (invisible)
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "Il carattere invisibile U+%1")).arg(Hex(problem.codePoint, 4));
    return Said(QT_TRANSLATE_NOOP("PuzzleText", "Il carattere «%1»")).arg(character);
}

// On a refusal the puzzle stays empty and the counts stay zero. fromFile is left for
// ImportPuzzleFile to set.
ImportedPuzzle Imported(const PuzzleText& read)
{
    ImportedPuzzle imported;
    if (!read.ok()) {
        imported.refusal = PuzzleTextWording(read.problem);
        return imported;
    }
    imported.puzzle = QString::fromLatin1(read.puzzle);
    imported.puzzles = read.puzzles;
    imported.otherLines = read.otherLines;
    return imported;
}

// text is the untranslated sentence with one %1; callers only mark it, and it is translated here.
ImportedPuzzle FileRefused(const char* text, const QString& path)
{
    ImportedPuzzle imported;
    // The name the player knows it by; the whole path when it has none
    // (a folder written with its final slash).
    const QString name = QFileInfo(path).fileName();
    imported.refusal = Said(text).arg(name.isEmpty() ? path : name);
    return imported;
}

} // namespace

QString PuzzleTextWording(const PuzzleTextProblem& problem)
{
    using Kind = PuzzleTextProblem::Kind;
    // Kind::None leaves the switch for the empty string at the end, which ok() takes as no
    // refusal.
    switch (problem.kind) {
    case Kind::None:
        break;
    case Kind::Empty:
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "Il testo non contiene uno schema"));
    case Kind::TooLong:
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "Il testo è troppo lungo per essere uno schema"));
    case Kind::TooFewCells:
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "Lo schema ha troppo poche caselle: %1 invece di %2"))
            .arg(problem.cells)
            .arg(kPuzzleCells);
    case Kind::TooManyCells:
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "Lo schema ha troppe caselle: %1 invece di %2"))
            .arg(problem.cells)
            .arg(kPuzzleCells);
    case Kind::NotACell:
        if (problem.oneLine)
            return Said(QT_TRANSLATE_NOOP("PuzzleText", "%1 in posizione %2 non è una cifra"))
                .arg(CharacterNamed(problem))
                .arg(problem.column);
        return Said(QT_TRANSLATE_NOOP("PuzzleText", "%1 alla riga %2, posizione %3, non è una cifra"))
            .arg(CharacterNamed(problem))
            .arg(problem.line)
            .arg(problem.column);
    case Kind::Repeated:
        // The words of the own puzzle's verdict, so that a pasted puzzle and
        // a typed one are refused alike.
        return VerdictWording(RepeatedVerdict(problem.repeat));
    }
    return QString();
}

ImportedPuzzle ImportPuzzleText(const QByteArray& utf8)
{
    return Imported(ReadPuzzleText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

// The size counts UTF-16 units, and each takes at least one byte in UTF-8, so a text over the
// limit here is over it in bytes too. One under it may still grow past the limit: 100 letters "è"
// become 200 bytes.
ImportedPuzzle ImportPuzzleText(const QString& text)
{
    // A text too long to be read is not converted either.
    if (static_cast<std::size_t>(text.size()) > kMaxPuzzleTextBytes) {
        ImportedPuzzle imported;
        PuzzleTextProblem tooLong;
        tooLong.kind = PuzzleTextProblem::Kind::TooLong;
        imported.refusal = PuzzleTextWording(tooLong);
        return imported;
    }
    return ImportPuzzleText(text.toUtf8());
}

ImportedPuzzle ImportPuzzleFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // errno is read while the arguments are worked out, before FileRefused runs and could change
    // it. stat follows links, so a link to a regular file is accepted.
    if (::stat(native.constData(), &info) != 0)
        return FileRefused(errno == ENOENT ? QT_TRANSLATE_NOOP("PuzzleText", "Il file «%1» non esiste")
                                           : QT_TRANSLATE_NOOP("PuzzleText", "Il file «%1» non si può leggere"),
                           path);
    // Checked again through the descriptor: the path may change between
    // the two looks, and a pipe opened without O_NONBLOCK would wait for a
    // writer.
    if (!S_ISREG(info.st_mode))
        return FileRefused(QT_TRANSLATE_NOOP("PuzzleText", "«%1» non è un file"), path);
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileRefused(QT_TRANSLATE_NOOP("PuzzleText", "Il file «%1» non si può leggere"), path);
    // This overwrites info, so the sizes compared below are those of the file actually opened.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileRefused(QT_TRANSLATE_NOOP("PuzzleText", "«%1» non è un file"), path);
    }
    // One byte beyond the limit tells a file that is too large, even one
    // that grows while it is read.
    QByteArray bytes(static_cast<qsizetype>(kMaxPuzzleTextBytes) + 1, '\0');
    qsizetype total = 0;
    // A file already too large skips the loop with readable false.
    bool readable = static_cast<std::uintmax_t>(info.st_size) <= kMaxPuzzleTextBytes;
    while (readable && total < bytes.size()) {
        // read may return less than was asked for, so the loop goes on until the end of the file,
        // an error or a full buffer.
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            readable = false;
        if (got <= 0)
            break;
        total += got;
    }
    ::close(fd);
    // Tested before readable, which a large size has also cleared; the other way round, such a
    // file would be reported as unreadable.
    if (total > static_cast<qsizetype>(kMaxPuzzleTextBytes)
        || static_cast<std::uintmax_t>(info.st_size) > kMaxPuzzleTextBytes)
        return FileRefused(QT_TRANSLATE_NOOP("PuzzleText", "Il file «%1» è troppo grande per essere uno schema"), path);
    if (!readable)
        return FileRefused(QT_TRANSLATE_NOOP("PuzzleText", "Il file «%1» non si può leggere"), path);
    // Drops the unused zero bytes, which would otherwise count as text.
    bytes.truncate(total);
    ImportedPuzzle imported = ImportPuzzleText(bytes);
    imported.fromFile = true;
    return imported;
}

QString CollectionWording(const ImportedPuzzle& imported)
{
    QString said;
    if (imported.puzzles > 1)
        said = (imported.fromFile
                    ? Said(QT_TRANSLATE_NOOP("PuzzleText", "Il file contiene %1 schemi: è aperto il primo"))
                    : Said(QT_TRANSLATE_NOOP("PuzzleText", "Il testo contiene %1 schemi: è aperto il primo")))
                   .arg(imported.puzzles);
    else if (imported.otherLines > 0)
        said = Said(QT_TRANSLATE_NOOP("PuzzleText", "È aperto lo schema della prima riga"));
    // said already holds a sentence here, so the full stop has something to follow. One puzzle and
    // two other lines give "È aperto lo schema della prima riga. Righe che non sono uno schema:
    // 2".
    if (imported.otherLines > 0)
        said += QStringLiteral(". ")
                + Said(QT_TRANSLATE_NOOP("PuzzleText", "Righe che non sono uno schema: %1")).arg(imported.otherLines);
    return said;
}

} // namespace numerella
