// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/storage/saved_game.h"

#include "solver/full_grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace numerella {
namespace {

constexpr int kFieldSize = 100;

// A save writes "<save>.tmp-" and eight hexadecimal digits first, then
// renames it over the save.
constexpr char kTemporaryInfix[] = ".tmp-";
constexpr int kTemporaryDigits = 8;
// A save takes milliseconds; a temporary file a minute old belongs to a save
// that was cut off, never to one still running.
constexpr time_t kStaleAfterSeconds = 60;

constexpr mode_t kNewFileMode = 0666;   // less the umask
constexpr mode_t kNewFolderMode = 0700; // the user's own, as XDG asks of data folders
constexpr mode_t kPermissionBits = 0777;

const char* const kDamaged =
    QT_TRANSLATE_NOOP("SavedGame", "La partita salvata è danneggiata e non può essere caricata.");
const char* const kMissing = QT_TRANSLATE_NOOP("SavedGame", "Nessuna partita salvata.");

// A notice for the player in the game's language; the Italian text when no
// translation is installed.
QString Notice(const char* text) { return QCoreApplication::translate("SavedGame", text); }

QByteArray Field(const QString& text) { return text.left(kFieldSize).leftJustified(kFieldSize, u' ').toLatin1(); }

// A field is its 81 cells drawn from [lo, hi] followed by spaces only: the
// writer never puts anything else there, so anything else is damage.
bool FieldHolds(const char* field, char lo, char hi)
{
    for (int k = 0; k < kCells; ++k) {
        if (field[k] < lo || field[k] > hi)
            return false;
    }
    for (int k = kCells; k < kFieldSize; ++k) {
        if (field[k] != ' ')
            return false;
    }
    return true;
}

LoadResult Refused(const QString& error)
{
    LoadResult result;
    result.error = error;
    return result;
}

// A reason for each part: the folder's text, then the file's, each with %1
// for the part's name.
struct ReasonTexts {
    const char* folder;
    const char* file;
};

ReasonTexts ReasonsFor(int error, bool saving)
{
    switch (error) {
    case EACCES:
    case EPERM:
        // The folder was writable if the new file could be made in it, so a
        // refusal after that comes from the old file (a shared folder with
        // the sticky bit, an immutable file).
        if (saving)
            return {QT_TRANSLATE_NOOP("SavedGame", "la cartella %1 non è scrivibile."),
                    QT_TRANSLATE_NOOP("SavedGame", "il file %1 è protetto e non può essere sostituito.")};
        return {QT_TRANSLATE_NOOP("SavedGame", "la cartella %1 non è accessibile."),
                QT_TRANSLATE_NOOP("SavedGame", "mancano i permessi per leggere il file %1.")};
    case EROFS:
        return {QT_TRANSLATE_NOOP("SavedGame", "la cartella %1 si trova su un disco di sola lettura."),
                QT_TRANSLATE_NOOP("SavedGame", "il file %1 si trova su un disco di sola lettura.")};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {QT_TRANSLATE_NOOP("SavedGame", "lo spazio sul disco non è sufficiente nella cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "lo spazio sul disco non è sufficiente per il file %1.")};
    case ENOENT:
        return {QT_TRANSLATE_NOOP("SavedGame", "la cartella %1 non esiste."),
                QT_TRANSLATE_NOOP("SavedGame", "il file %1 non esiste.")};
    case ENOTDIR:
        return {
            QT_TRANSLATE_NOOP("SavedGame", "il percorso della cartella %1 contiene un file al posto di una cartella."),
            QT_TRANSLATE_NOOP("SavedGame", "il percorso del file %1 contiene un file al posto di una cartella.")};
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return {QT_TRANSLATE_NOOP("SavedGame", "non è stato possibile creare un file temporaneo nella cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "al posto del file %1 c'è una cartella.")};
    case EIO:
        return {QT_TRANSLATE_NOOP("SavedGame", "il disco ha dato un errore di lettura o scrittura nella cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "il disco ha dato un errore di lettura o scrittura sul file %1.")};
    case ENAMETOOLONG:
        return {QT_TRANSLATE_NOOP("SavedGame", "il percorso della cartella %1 è troppo lungo."),
                QT_TRANSLATE_NOOP("SavedGame", "il percorso del file %1 è troppo lungo.")};
    case ELOOP:
        return {
            QT_TRANSLATE_NOOP("SavedGame", "il percorso della cartella %1 passa per troppi collegamenti simbolici."),
            QT_TRANSLATE_NOOP("SavedGame", "il percorso del file %1 passa per troppi collegamenti simbolici.")};
    case EMFILE:
    case ENFILE:
        return {QT_TRANSLATE_NOOP("SavedGame", "ci sono troppi file aperti per accedere alla cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "ci sono troppi file aperti per accedere al file %1.")};
    case ENOMEM:
        return {QT_TRANSLATE_NOOP("SavedGame", "la memoria non è sufficiente per accedere alla cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "la memoria non è sufficiente per accedere al file %1.")};
    case EBUSY:
        return {QT_TRANSLATE_NOOP("SavedGame", "la cartella %1 è in uso dal sistema."),
                QT_TRANSLATE_NOOP("SavedGame", "il file %1 è in uso dal sistema.")};
    case ETXTBSY:
        return {QT_TRANSLATE_NOOP("SavedGame", "la cartella %1 è in uso da un programma in esecuzione."),
                QT_TRANSLATE_NOOP("SavedGame", "il file %1 è in uso da un programma in esecuzione.")};
    case EINVAL:
        return {QT_TRANSLATE_NOOP("SavedGame", "il disco non accetta un file nella cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "il disco non accetta il file %1.")};
    default:
        return {QT_TRANSLATE_NOOP("SavedGame", "errore imprevisto del sistema nella cartella %1."),
                QT_TRANSLATE_NOOP("SavedGame", "errore imprevisto del sistema sul file %1.")};
    }
}

QString SaveFailure(int error, FailedPart part, const QString& name)
{
    return QCoreApplication::translate("SavedGame", "Impossibile salvare la partita: ")
           + FailureReason(error, part, name, true);
}

QString ReadFailure(int error, FailedPart part, const QString& name)
{
    return QCoreApplication::translate("SavedGame", "Impossibile leggere la partita salvata: ")
           + FailureReason(error, part, name, false);
}

QString SymlinkRefused(const QString& fileName)
{
    return QCoreApplication::translate("SavedGame",
                                       "La partita salvata non viene caricata: %1 è un collegamento a un altro "
                                       "file.")
        .arg(fileName);
}

QString NotAFile(const QString& fileName, bool directory)
{
    return directory ? QCoreApplication::translate("SavedGame",
                                                   "La partita salvata non può essere caricata: al posto del file %1 "
                                                   "c'è una cartella.")
                           .arg(fileName)
                     : QCoreApplication::translate("SavedGame",
                                                   "La partita salvata non può essere caricata: %1 non è un file "
                                                   "normale.")
                           .arg(fileName);
}

bool WriteAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Creates folder and whichever of its parents are missing, private to the
// user as a data folder should be. Returns 0, or the error that stopped it.
int MakeFolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder) {
        if (const int error = MakeFolder(parent))
            return error;
    }
    if (::mkdir(native.constData(), kNewFolderMode) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

// Gives the new file the permission bits of the plain file it replaces, so a
// private save stays private and a read-only one read-only. A first save
// (or a link in the way) keeps the mode it was created with.
bool KeepPermissions(int fd, const QByteArray& path)
{
    struct stat old {};
    struct stat fresh {};
    if (::lstat(path.constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return true;
    if (::fstat(fd, &fresh) != 0)
        return false;
    const mode_t wanted = old.st_mode & kPermissionBits;
    return (fresh.st_mode & kPermissionBits) == wanted || ::fchmod(fd, wanted) == 0;
}

// The writer's temporary names: prefix ("<save>.tmp-"), then exactly
// kTemporaryDigits lowercase hexadecimal digits.
bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return false;
    const std::string_view digits = name.substr(prefix.size());
    return digits.size() == size_t{kTemporaryDigits} && std::all_of(digits.begin(), digits.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

QByteArray EncodeSavedGame(const QString& gamePuzzle, const QString& gameSolution, const QString& board81)
{
    return Field(gamePuzzle) + Field(gameSolution) + Field(board81);
}

LoadResult DecodeSavedGame(const QByteArray& bytes)
{
    if (bytes.size() != kSavedGameRecordSize)
        return Refused(Notice(kDamaged));
    const char* puzzle = bytes.constData();
    const char* solution = puzzle + kFieldSize;
    const char* board = solution + kFieldSize;
    if (!FieldHolds(puzzle, '0', '9') || !FieldHolds(solution, '1', '9') || !FieldHolds(board, '0', '9')
        || !IsCompleteGrid(std::string_view(solution, kCells))) {
        return Refused(Notice(kDamaged));
    }
    // Givens are locked on screen, so neither the solution nor the board can
    // differ from the puzzle where it has a given.
    const std::string_view givens(puzzle, kCells);
    if (!KeepsGivens(std::string_view(solution, kCells), givens)
        || !KeepsGivens(std::string_view(board, kCells), givens))
        return Refused(Notice(kDamaged));
    LoadResult result;
    result.ok = true;
    result.game.puzzle = QString::fromLatin1(puzzle, kFieldSize);
    result.game.solution = QString::fromLatin1(solution, kFieldSize);
    result.game.board = QString::fromLatin1(board, kFieldSize);
    return result;
}

LoadResult LoadSavedGame(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const QString fileName = QFileInfo(path).fileName();

    // Look at the path itself before opening it: a link is not followed, and a
    // pipe or device is never opened, so loading cannot block or read elsewhere.
    // Anything but a missing file that stops lstat lies on the way to the
    // file (a folder that cannot be searched, a loop of links), so the folder
    // is named.
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno == ENOENT) {
            LoadResult result = Refused(Notice(kMissing));
            result.missing = true;
            return result;
        }
        return Refused(ReadFailure(errno, FailedPart::Folder, QFileInfo(path).absolutePath()));
    }
    if (S_ISLNK(info.st_mode))
        return Refused(SymlinkRefused(fileName));
    if (!S_ISREG(info.st_mode))
        return Refused(NotAFile(fileName, S_ISDIR(info.st_mode)));
    // A file of the wrong size is damaged whatever it holds; it is not read.
    if (info.st_size != kSavedGameRecordSize)
        return Refused(Notice(kDamaged));

    // O_NOFOLLOW and the second look through the open descriptor close the gap
    // in which the path could have been replaced after lstat.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return Refused(SymlinkRefused(fileName));
        if (errno == ENOENT) {
            LoadResult result = Refused(Notice(kMissing));
            result.missing = true;
            return result;
        }
        return Refused(ReadFailure(errno, FailedPart::File, fileName));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return Refused(ReadFailure(error, FailedPart::File, fileName));
    }

    // One byte more than a record, so that a file that grew meanwhile is seen
    // as damaged instead of being cut to a record that looks whole.
    QByteArray bytes(kSavedGameRecordSize + 1, '\0');
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return Refused(ReadFailure(error, FailedPart::File, fileName));
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(fd);
    bytes.truncate(total);
    return DecodeSavedGame(bytes);
}

SaveResult SaveSavedGame(const QString& path, const QByteArray& record)
{
    SaveResult result;
    // A record the loader would refuse must not replace a save that loads.
    if (!DecodeSavedGame(record).ok) {
        result.error = QCoreApplication::translate(
            "SavedGame", "Impossibile salvare la partita: i dati della partita non sono validi.");
        return result;
    }
    if (const std::optional<WriteFailure> failure = ReplaceFile(path, record)) {
        result.error = SaveFailure(failure->error, failure->part, failure->name);
        return result;
    }
    result.ok = true;
    return result;
}

std::optional<WriteFailure> ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    const QString fileName = target.fileName();
    const QString folder = target.absolutePath();

    if (const int error = MakeFolder(folder))
        return WriteFailure{error, FailedPart::Folder, folder};

    // The new bytes go into a fresh file beside the old one and are renamed
    // over it only once they are complete on disk, so at every moment the
    // path holds either the whole old file or the whole new one. O_EXCL with
    // O_NOFOLLOW never reuses or follows anything already lying there.
    const QString prefix = folder + u'/' + fileName + QLatin1String(kTemporaryInfix);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(
            prefix
            + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(kTemporaryDigits, u'0'));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return WriteFailure{errno, FailedPart::Folder, folder};

    // Full disks often show only at fsync or close, so both are checked.
    bool written = KeepPermissions(fd, QFile::encodeName(path)) && WriteAll(fd, bytes.constData(), bytes.size())
                   && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    // rename() replaces the path itself: a symbolic link there is swapped for
    // the new file and whatever it pointed to is left alone.
    if (written && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return WriteFailure{error, FailedPart::File, fileName};
    }

    // Make the rename itself durable. The new file is already in place and
    // readable, so a directory that cannot be synced is not a failed write.
    const int directory = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    RemoveStaleTemporaries(path);
    return std::nullopt;
}

void RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo save(path);
    DIR* folder = ::opendir(QFile::encodeName(save.absolutePath()).constData());
    if (folder == nullptr)
        return;
    const QByteArray prefix = QFile::encodeName(save.fileName()) + kTemporaryInfix;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name, std::string_view(prefix.constData(), static_cast<size_t>(prefix.size()))))
            continue;
        // lstat, so that a link is seen as a link and never followed; and
        // only a plain file is the writer's.
        struct stat info {};
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (now - info.st_mtime > kStaleAfterSeconds)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString FailureReason(int error, FailedPart part, const QString& name, bool saving)
{
    const ReasonTexts texts = ReasonsFor(error, saving);
    return Notice(part == FailedPart::Folder ? texts.folder : texts.file).arg(name);
}

QString SavedGamePath(const QString& programDir)
{
    QString path = programDir;
    if (!path.endsWith(QDir::separator()) && !path.endsWith(u'/'))
        path += QDir::separator();
    return path + QStringLiteral("Sudoku.txt");
}

} // namespace numerella
