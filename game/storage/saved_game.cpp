#include "game/storage/saved_game.h"

#include "solver/full_grid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numerella {
namespace {

constexpr int kFieldSize = 100;

const char kDamaged[] = "La partita salvata è danneggiata e non può essere caricata.";
const char kMissing[] = "Nessuna partita salvata.";

QString Italian(const char* text) { return QString::fromUtf8(text); }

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

// Why the file system refused a save, in words the player can act on.
QString SaveFailure(int error, const QString& fileName)
{
    QString reason;
    switch (error) {
    case EACCES:
    case EPERM:
        reason = Italian("la cartella non è scrivibile.");
        break;
    case EROFS:
        reason = Italian("il disco è di sola lettura.");
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        reason = Italian("lo spazio sul disco non è sufficiente.");
        break;
    case ENOENT:
    case ENOTDIR:
        reason = Italian("la cartella non esiste.");
        break;
    case EISDIR:
    case ENOTEMPTY:
        reason = Italian("al posto del file %1 c'è una cartella.").arg(fileName);
        break;
    case EEXIST:
        reason = Italian("non è stato possibile creare un file temporaneo nella cartella.");
        break;
    default:
        reason = Italian("errore del disco o del sistema (codice %1).").arg(error);
        break;
    }
    return Italian("Impossibile salvare la partita: ") + reason;
}

QString ReadFailure(int error, const QString& fileName)
{
    QString reason;
    switch (error) {
    case EACCES:
    case EPERM:
        reason = Italian("mancano i permessi per leggere il file %1.").arg(fileName);
        break;
    default:
        reason = Italian("errore del disco o del sistema (codice %1).").arg(error);
        break;
    }
    return Italian("Impossibile leggere la partita salvata: ") + reason;
}

QString SymlinkRefused(const QString& fileName)
{
    return Italian("La partita salvata non viene caricata: %1 è un collegamento a un altro "
                   "file.")
        .arg(fileName);
}

QString NotAFile(const QString& fileName, bool directory)
{
    return directory ? Italian("La partita salvata non può essere caricata: al posto del file %1 "
                               "c'è una cartella.")
                           .arg(fileName)
                     : Italian("La partita salvata non può essere caricata: %1 non è un file "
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

} // namespace

QByteArray EncodeSavedGame(const QString& gamePuzzle, const QString& gameSolution, const QString& board81)
{
    return Field(gamePuzzle) + Field(gameSolution) + Field(board81);
}

LoadResult DecodeSavedGame(const QByteArray& bytes)
{
    if (bytes.size() != kSavedGameRecordSize)
        return Refused(Italian(kDamaged));
    const char* puzzle = bytes.constData();
    const char* solution = puzzle + kFieldSize;
    const char* board = solution + kFieldSize;
    if (!FieldHolds(puzzle, '0', '9') || !FieldHolds(solution, '1', '9') || !FieldHolds(board, '0', '9')
        || !IsCompleteGrid(std::string_view(solution, kCells))) {
        return Refused(Italian(kDamaged));
    }
    // Givens are locked on screen, so neither the solution nor the board can
    // differ from the puzzle where it has a given.
    const std::string_view givens(puzzle, kCells);
    if (!KeepsGivens(std::string_view(solution, kCells), givens)
        || !KeepsGivens(std::string_view(board, kCells), givens))
        return Refused(Italian(kDamaged));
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
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno == ENOENT) {
            LoadResult result = Refused(Italian(kMissing));
            result.missing = true;
            return result;
        }
        return Refused(ReadFailure(errno, fileName));
    }
    if (S_ISLNK(info.st_mode))
        return Refused(SymlinkRefused(fileName));
    if (!S_ISREG(info.st_mode))
        return Refused(NotAFile(fileName, S_ISDIR(info.st_mode)));
    // A file of the wrong size is damaged whatever it holds; it is not read.
    if (info.st_size != kSavedGameRecordSize)
        return Refused(Italian(kDamaged));

    // O_NOFOLLOW and the second look through the open descriptor close the gap
    // in which the path could have been replaced after lstat.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return Refused(SymlinkRefused(fileName));
        if (errno == ENOENT) {
            LoadResult result = Refused(Italian(kMissing));
            result.missing = true;
            return result;
        }
        return Refused(ReadFailure(errno, fileName));
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = errno;
        ::close(fd);
        return Refused(ReadFailure(error, fileName));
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
            return Refused(ReadFailure(error, fileName));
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
    const QFileInfo target(path);
    const QString fileName = target.fileName();

    // A record the loader would refuse must not replace a save that loads.
    if (!DecodeSavedGame(record).ok) {
        result.error = Italian("Impossibile salvare la partita: i dati della partita non sono validi.");
        return result;
    }

    // The new record goes into a fresh file beside the old one and is renamed
    // over it only once it is complete on disk, so at every moment the path
    // holds either the whole old save or the whole new one. O_EXCL with
    // O_NOFOLLOW never reuses or follows anything already lying there.
    const QString prefix = target.absolutePath() + u'/' + fileName + QStringLiteral(".tmp-");
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(
            prefix + QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0'));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        result.error = SaveFailure(errno, fileName);
        return result;
    }

    // Full disks often show only at fsync or close, so both are checked.
    bool written = WriteAll(fd, record.constData(), record.size()) && ::fsync(fd) == 0;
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
        result.error = SaveFailure(error, fileName);
        return result;
    }

    // Make the rename itself durable. The new save is already in place and
    // readable, so a directory that cannot be synced is not a failed save.
    const int directory =
        ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    result.ok = true;
    return result;
}

QString SavedGamePath(const QString& programDir)
{
    QString path = programDir;
    if (!path.endsWith(QDir::separator()) && !path.endsWith(u'/'))
        path += QDir::separator();
    return path + QStringLiteral("Sudoku.txt");
}

} // namespace numerella
