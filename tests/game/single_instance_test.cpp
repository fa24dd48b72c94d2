// SPDX-License-Identifier: GPL-3.0-or-later
// One game per user, without a window: a later start hands its file or its
// "come forward" to the copy that listens and is told it was taken; a socket
// left by a crashed copy does not stop a start; what a peer sends that is no
// request is dropped unanswered, and the listening copy goes on listening.
#include "game/instance/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <future>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

using numerella::InstanceRequest;
using numerella::SingleInstance;
using namespace Qt::StringLiterals;

namespace {

// A later start, on a thread of its own as in a process of its own: it
// waits for an answer that the listening copy gives on this thread.
std::future<SingleInstance::Role> StartLater(const QString& socketPath, const QString& file, const QString& token = {})
{
    return std::async(std::launch::async, [socketPath, file, token] {
        SingleInstance later(socketPath);
        return later.Start(InstanceRequest{file, token});
    });
}

bool Settled(std::future<SingleInstance::Role>& started)
{
    return QTest::qWaitFor([&] { return started.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                           15000);
}

QByteArray Frame(const QByteArray& text, std::optional<quint32> length = std::nullopt)
{
    QByteArray frame(4, '\0');
    qToBigEndian(length.value_or(static_cast<quint32>(text.size())), frame.data());
    return frame + text;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SingleInstance> first_;

    QString SocketPath() const { return dir_->filePath(u"numerella"_s); }

    // Bytes sent by a peer that speaks no request as it should: what it
    // got back before the copy hung up.
    QByteArray SendRaw(const QByteArray& bytes, bool thenWait = false)
    {
        QLocalSocket peer;
        peer.connectToServer(SocketPath());
        if (!peer.waitForConnected(1000))
            return "not connected";
        peer.write(bytes);
        QByteArray answer;
        const bool hungUp = QTest::qWaitFor(
            [&] {
                answer += peer.readAll();
                return peer.state() == QLocalSocket::UnconnectedState;
            },
            thenWait ? numerella::kRequestTimeoutMs + 3000 : 3000);
        return hungUp ? answer + peer.readAll() : QByteArray("still connected");
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        first_ = std::make_unique<SingleInstance>(SocketPath());
        QCOMPARE(first_->Start(InstanceRequest{}), SingleInstance::Role::First);
        QVERIFY(first_->listening());
    }

    void cleanup() { first_.reset(); }

    void aLaterStartHandsOverItsRequest_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("tokenTaken");
        const QString token = u"gnome-shell/Numerella/1234-5-host_TIME42"_s;
        QTest::newRow("come forward") << QString() << QString() << QString() << QString();
        QTest::newRow("come forward, with a token") << QString() << token << QString() << token;
        QTest::newRow("an absolute file")
            << u"/home/a player/Sudoku «1».sdk"_s << QString() << u"/home/a player/Sudoku «1».sdk"_s << QString();
        QTest::newRow("a relative file, with a token")
            << u"puzzles/a.ss"_s << token << QDir::current().absoluteFilePath(u"puzzles/a.ss"_s) << token;
        // A token that would not pass is left out; the request still does.
        QTest::newRow("a token with a blank") << u"/a.sdk"_s << u"a b"_s << u"/a.sdk"_s << QString();
    }

    void aLaterStartHandsOverItsRequest()
    {
        QFETCH(QString, file);
        QFETCH(QString, token);
        QFETCH(QString, opened);
        QFETCH(QString, tokenTaken);
        QSignalSpy raised(first_.get(), &SingleInstance::raiseRequested);
        QSignalSpy opens(first_.get(), &SingleInstance::openRequested);
        auto later = StartLater(SocketPath(), file, token);
        QVERIFY(Settled(later));
        QCOMPARE(later.get(), SingleInstance::Role::HandedOver);
        QCOMPARE(raised.count(), file.isEmpty() ? 1 : 0);
        QCOMPARE(opens.count(), file.isEmpty() ? 0 : 1);
        const QList<QVariant> told = file.isEmpty() ? raised.at(0) : opens.at(0);
        QCOMPARE(told.last().toString(), tokenTaken);
        if (!file.isEmpty())
            QCOMPARE(told.at(0).toString(), opened);
    }

    // The copy that listened has crashed: its socket answers nobody. The
    // next start listens in its place and takes the starts after it.
    void aDeadCopysSocketDoesNotStopAStart()
    {
        first_.reset();
        const QByteArray path = QFile::encodeName(SocketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(SocketPath()));

        SingleInstance next(SocketPath());
        QCOMPARE(next.Start(InstanceRequest{u"/tmp/a.sdk"_s, {}}), SingleInstance::Role::First);
        QVERIFY(next.listening());
        QSignalSpy opens(&next, &SingleInstance::openRequested);
        auto later = StartLater(SocketPath(), u"/tmp/b.sdk"_s);
        QVERIFY(Settled(later));
        QCOMPARE(later.get(), SingleInstance::Role::HandedOver);
        QCOMPARE(opens.count(), 1);
        QCOMPARE(opens.at(0).at(0).toString(), u"/tmp/b.sdk"_s);
    }

    // Each is dropped without the reply, and asks nothing of the window.
    void whatIsNoRequestIsDropped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("waited");
        QTest::newRow("too long, told") << Frame({}, numerella::kMaxRequestBytes + 1) << false;
        QTest::newRow("too long, sent") << Frame(QByteArray(numerella::kMaxRequestBytes + 1, 'a')) << false;
        QTest::newRow("another word") << Frame("quit") << false;
        QTest::newRow("empty") << Frame({}) << false;
        QTest::newRow("a relative path") << Frame("open\na.sdk") << false;
        QTest::newRow("no path") << Frame("open\n") << false;
        QTest::newRow("a NUL") << Frame(QByteArray("open\n/tmp/a\0b", 13)) << false;
        QTest::newRow("not UTF-8") << Frame("open\n/tmp/\xff.sdk") << false;
        QTest::newRow("more after the frame") << Frame("raise") + "raise" << false;
        QTest::newRow("a path to raise") << Frame("raise\n/tmp/a.sdk") << false;
        QTest::newRow("a token alone") << Frame("token=abc") << false;
        QTest::newRow("an empty token") << Frame("raise\ntoken=") << false;
        QTest::newRow("a token with a control") << Frame("raise\ntoken=a\x1b[2J") << false;
        QTest::newRow("a token too long")
            << Frame("raise\ntoken=" + QByteArray(numerella::kMaxTokenBytes + 1, 'a')) << false;
        QTest::newRow("a token and no path") << Frame("open\ntoken=abc\n") << false;
        QTest::newRow("a line after raise") << Frame("raise\n") << false;
        QTest::newRow("cut short") << Frame("raise").left(6) << true;
        QTest::newRow("silence") << QByteArray() << true;
    }

    void whatIsNoRequestIsDropped()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, waited);
        QSignalSpy raised(first_.get(), &SingleInstance::raiseRequested);
        QSignalSpy opens(first_.get(), &SingleInstance::openRequested);
        QCOMPARE(SendRaw(bytes, waited), QByteArray());
        QCOMPARE(raised.count() + opens.count(), 0);
        // Still there for a start that asks properly.
        QCOMPARE(SendRaw(Frame("raise")), QByteArray(1, numerella::kTakenReply));
        QCOMPARE(raised.count(), 1);
    }

    // A socket for each desktop, in the runtime folder; a display's name
    // is made fit for a file name.
    void theSocketIsTheDesktops()
    {
        // The environment as it was, when the test ends.
        std::vector<std::pair<const char*, std::optional<QByteArray>>> saved;
        for (const char* variable : {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "DISPLAY"})
            saved.emplace_back(variable,
                               qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
        auto restore = qScopeGuard([&] {
            for (const auto& [variable, value] : saved)
                value ? qputenv(variable, *value) : qunsetenv(variable);
        });
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_->path()));
        struct Case {
            const char* wayland;
            const char* display;
            QString name;
        };
        const QString base = dir_->path() + u"/io.github.numerella.Numerella"_s;
        const Case cases[] = {
            {"", "", base},
            {"", ":0", base + u"._0"_s},
            {"wayland-0", ":0", base + u".wayland-0"_s},
            {"/run/user/1000/wayland-1", "", base + u"._run_user_1000_wayland-1"_s},
        };
        for (const Case& c : cases) {
            qputenv("WAYLAND_DISPLAY", c.wayland);
            qputenv("DISPLAY", c.display);
            QCOMPARE(SingleInstance::DefaultSocketPath(), c.name);
        }
        qputenv("WAYLAND_DISPLAY", QByteArray(200, 'w'));
        const QString longName = SingleInstance::DefaultSocketPath();
        QCOMPARE(longName.size(), base.size() + 33);
        QVERIFY(!longName.contains(u"www"_s));
    }

    void theFrameTextRoundTrips()
    {
        for (const QString& file : {QString(), u"/a/b c/d.sdk"_s, u"/π/数独\n.ss"_s})
            for (const QString& token : {QString(), u"x"_s, QString(numerella::kMaxTokenBytes, u'~')}) {
                const InstanceRequest request{file, token};
                QCOMPARE(numerella::DecodeInstanceRequest(numerella::EncodeInstanceRequest(request)), request);
            }
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
