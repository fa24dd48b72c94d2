// SPDX-License-Identifier: GPL-3.0-or-later
// Where the saved game lives: the user's data folder, or the program's own
// folder for a portable copy; never an installed program's bin/ folder.
#include "game/storage/save_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// An unset variable gives nullopt and a set but empty one gives an empty value, so that Restore
// can bring back exactly what was there.
std::optional<QByteArray> Variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

// Undoes a change using what Variable returned; nullopt removes the variable, since putting an
// empty value would leave it set.
void Restore(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// Lists the names directly in dir, not those further down. Hidden entries count, so .local in the
// home folder shows; the fixed order by name lets two listings be compared as they are.
QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class SaveFolderTest : public QObject {
    Q_OBJECT

private:
    // Replaced by init for each row; letting go of the old object deletes its folder, so no row
    // sees another's files.
    std::unique_ptr<QTemporaryDir> temp_;
    std::optional<QByteArray> home_;
    std::optional<QByteArray> xdgDataHome_;
    QString workingDir_;

private slots:
    void initTestCase()
    {
        // The game's own name, which names its data folder.
        QCoreApplication::setApplicationName(QStringLiteral("numerella"));
        // Read before any row changes them, as cleanup restores from these values.
        home_ = Variable("HOME");
        xdgDataHome_ = Variable("XDG_DATA_HOME");
        workingDir_ = QDir::currentPath();
    }

    void init()
    {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
    }

    // Runs even when a check made the row return early. It also leaves the temporary folder, which
    // was the working directory, before that folder is deleted.
    void cleanup()
    {
        Restore("HOME", home_);
        Restore("XDG_DATA_HOME", xdgDataHome_);
        QDir::setCurrent(workingDir_);
    }

    void folderOfTheSave_data()
    {
        // beside: what lies beside the program; xdg: XDG_DATA_HOME, "-" for
        // unset, and @ stands for the temporary folder; expected: "program",
        // "home" (~/.local/share/numerella) or "xdg" ($XDG_DATA_HOME/numerella).
        QTest::addColumn<QStringList>("beside");
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("expected");
        const QStringList nothing;
        const QStringList marker{QStringLiteral("portable")};
        const QStringList earlierSave{QStringLiteral("Sudoku.txt")};
        QTest::newRow("portable marker") << marker << "-"
                                         << "program";
        QTest::newRow("save of an earlier version") << earlierSave << "-"
                                                    << "program";
        // The save of another player (as beside a program installed for
        // everyone) makes no folder every player's.
        QTest::newRow("earlier save of another user") << QStringList{QStringLiteral("Sudoku.txt@other")} << "-"
                                                      << "home";
        QTest::newRow("portable marker and XDG_DATA_HOME") << marker << "@/xdg"
                                                           << "program";
        QTest::newRow("neither") << nothing << "-"
                                 << "home";
        QTest::newRow("neither, other files beside the program")
            << QStringList{QStringLiteral("numerella-cli"), QStringLiteral("Sudoku.txt.bak")} << "-"
            << "home";
        QTest::newRow("neither, absolute XDG_DATA_HOME") << nothing << "@/xdg"
                                                         << "xdg";
        QTest::newRow("neither, empty XDG_DATA_HOME") << nothing << ""
                                                      << "home";
        QTest::newRow("neither, relative XDG_DATA_HOME") << nothing << "xdg"
                                                         << "home";
        QTest::newRow("neither, relative ./XDG_DATA_HOME") << nothing << "./xdg"
                                                           << "home";
    }

    void folderOfTheSave()
    {
        QFETCH(QStringList, beside);
        QFETCH(QString, xdg);
        QFETCH(QString, expected);

        // An install into ~/.local: the program in ~/.local/bin.
        const QString home = temp_->filePath(QStringLiteral("home"));
        const QString program = home + QStringLiteral("/.local/bin");
        QVERIFY(QDir().mkpath(program));
        for (const QString& name : beside) {
            const bool other = name.endsWith(QLatin1String("@other"));
            QFile file(program + u'/' + name.section(u'@', 0, 0));
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (other && ::fchown(file.handle(), ::geteuid() + 1, static_cast<gid_t>(-1)) != 0)
                QSKIP("files of another user can only be made by root");
        }
        qputenv("HOME", QFile::encodeName(home));
        if (xdg == QLatin1String("-"))
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", QFile::encodeName(QString(xdg).replace(u'@', temp_->path())));
        // A relative XDG_DATA_HOME must not lead into the working directory.
        QVERIFY(QDir::setCurrent(temp_->path()));
        const QStringList programBefore = Entries(program);
        const QStringList homeBefore = Entries(home);

        const QString folder = numerella::PrepareSaveFolder(program, numerella::UserDataFolder());

        const QString wanted = expected == QLatin1String("program") ? program
                               : expected == QLatin1String("xdg")   ? temp_->filePath(QStringLiteral("xdg/numerella"))
                                                                    : home + QStringLiteral("/.local/share/numerella");
        QCOMPARE(folder, wanted);
        // Choosing writes nothing anywhere: the first save makes the folder.
        QCOMPARE(Entries(program), programBefore);
        QCOMPARE(Entries(home), homeBefore);
        QCOMPARE(Entries(temp_->path()), QStringList{QStringLiteral("home")});
    }
};

QTEST_GUILESS_MAIN(SaveFolderTest)
#include "save_folder_test.moc"
