// SPDX-License-Identifier: GPL-3.0-or-later
// The safe reader and the merging writer that the game's small files share:
// nothing but a plain file within its limit is read, nothing is written
// through a link, and two copies updating one file never lose a change.
#include "game/storage/plain_file.h"

#include "tests/game/file_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using gametest::ReadAll;
using gametest::WriteBytes;
using numerella::FileMerge;
using numerella::PlainFileContents;

namespace {

constexpr qsizetype kLimit = 64;

// Puts what a row names at path: "file:<n>" a plain file of n bytes,
// "link" a link to a plain file, "pipe", "folder" or "missing".
bool Make(const QString& kind, const QString& path, const QString& elsewhere)
{
    if (kind.startsWith(u"file:"_s))
        return WriteBytes(path, QByteArray(kind.mid(5).toInt(), 'x'));
    if (kind == u"link"_s)
        return WriteBytes(elsewhere, "target") && QFile::link(elsewhere, path);
    if (kind == u"pipe"_s)
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == u"folder"_s)
        return QDir().mkdir(path);
    return kind == u"missing"_s;
}

// Adds one to the decimal count the file holds.
FileMerge Increment(const PlainFileContents& current)
{
    const qlonglong count = current.kind == PlainFileContents::Kind::Read ? current.bytes.toLongLong() : 0;
    return FileMerge{QByteArray::number(count + 1), false};
}

} // namespace

class PlainFileTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> temp_;

    QString Path() const { return temp_->filePath(u"file"_s); }
    QString Elsewhere() const { return temp_->filePath(u"elsewhere"_s); }

private slots:
    void init()
    {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
    }

    void readsOnlyAPlainFileWithinTheLimit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected"); // PlainFileContents::Kind
        QTest::addColumn<int>("size");     // of the bytes read
        QTest::newRow("missing") << u"missing"_s << int(PlainFileContents::Kind::Missing) << 0;
        QTest::newRow("empty") << u"file:0"_s << int(PlainFileContents::Kind::Read) << 0;
        QTest::newRow("at the limit") << u"file:64"_s << int(PlainFileContents::Kind::Read) << 64;
        QTest::newRow("one past the limit") << u"file:65"_s << int(PlainFileContents::Kind::Refused) << 0;
        QTest::newRow("link to a plain file") << u"link"_s << int(PlainFileContents::Kind::Refused) << 0;
        // A pipe would block the game's start if it were opened.
        QTest::newRow("named pipe") << u"pipe"_s << int(PlainFileContents::Kind::Refused) << 0;
        QTest::newRow("folder") << u"folder"_s << int(PlainFileContents::Kind::Refused) << 0;
    }

    void readsOnlyAPlainFileWithinTheLimit()
    {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        QFETCH(int, size);
        QVERIFY(Make(kind, Path(), Elsewhere()));
        const PlainFileContents read = numerella::ReadPlainFileUpTo(Path(), kLimit);
        QCOMPARE(int(read.kind), expected);
        QCOMPARE(read.bytes.size(), size);
        QCOMPARE(read.error, 0);
    }

    // Whatever stands in the way is set aside, never written through nor
    // lost, and the merge sees nothing of it.
    void updateSetsAsideWhatIsNotAPlainFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << u"link"_s;
        QTest::newRow("named pipe") << u"pipe"_s;
        QTest::newRow("huge file") << u"file:100000"_s;
    }

    void updateSetsAsideWhatIsNotAPlainFile()
    {
        QFETCH(QString, kind);
        QVERIFY(Make(kind, Path(), Elsewhere()));
        const numerella::FileUpdate update = numerella::UpdatePlainFile(Path(), kLimit, Increment, u"aside"_s);
        QVERIFY(!update.failure);
        QCOMPARE(update.setAside, Path() + u".aside"_s);
        QCOMPARE(ReadAll(Path()), QByteArray("1"));
        QVERIFY(!QFileInfo(Path()).isSymLink());
        if (kind == u"link"_s) {
            QCOMPARE(ReadAll(Elsewhere()), QByteArray("target"));
            QVERIFY(QFileInfo(update.setAside).isSymLink());
        } else {
            QVERIFY(QFileInfo::exists(update.setAside));
        }
    }

    void updateKeepsADamagedFileAsideOnlyWhenAsked()
    {
        QVERIFY(WriteBytes(Path(), "garbage"));
        auto replace = [](const PlainFileContents&) { return FileMerge{QByteArray("new"), true}; };
        const numerella::FileUpdate update = numerella::UpdatePlainFile(Path(), kLimit, replace, u"aside"_s);
        QCOMPARE(ReadAll(update.setAside), QByteArray("garbage"));
        QCOMPARE(ReadAll(Path()), QByteArray("new"));
        // A merge that has nothing to change leaves the file alone.
        auto keep = [](const PlainFileContents&) { return FileMerge{}; };
        QVERIFY(numerella::UpdatePlainFile(Path(), kLimit, keep, u"aside"_s).setAside.isEmpty());
        QCOMPARE(ReadAll(Path()), QByteArray("new"));
    }

    // Four processes counting into one file at once: without taking turns,
    // one would write over a count another had just made.
    void updatesOfSeveralCopiesAllCount()
    {
        constexpr int kCopies = 4;
        constexpr int kEach = 40;
        QVERIFY(WriteBytes(Path(), "0"));
        std::vector<pid_t> children;
        for (int c = 0; c < kCopies; ++c) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (int i = 0; i < kEach; ++i) {
                    if (numerella::UpdatePlainFile(Path(), kLimit, Increment, u"aside"_s).failure)
                        ::_exit(1);
                }
                ::_exit(0);
            }
            QVERIFY(child > 0);
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QCOMPARE(ReadAll(Path()), QByteArray::number(kCopies * kEach));
    }
};

QTEST_GUILESS_MAIN(PlainFileTest)
#include "plain_file_test.moc"
