// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace numerella {

namespace {

// Hands a start's request to a copy already listening on a local socket, or makes this process the
// listener. Start takes the lock and tries HandOver, which encodes and frames the request and
// waits for the reply byte; if that fails, Listen opens the server. From then on the event loop
// drives the work: Accept filters each new peer, and Read gathers its frame, decodes it, replies
// and emits one of two signals. The encoder and decoder share the token check, so both ends agree
// on what a token may be.
constexpr qsizetype kLengthBytes = 4;
constexpr int kLockTimeoutMs = 5000;
// A socket's path must fit in 108 bytes, the runtime folder's included.
constexpr qsizetype kMaxDisplayInName = 32;
const QByteArray kRaiseWord = QByteArrayLiteral("raise");
const QByteArray kOpenWord = QByteArrayLiteral("open");
const QByteArray kTokenKey = QByteArrayLiteral("token=");

// Space, line feed and control bytes fail, so a token cannot spill into the next line of the
// request. Bytes from 0x80 up fail too, whether char is signed (they are negative) or unsigned
// (they exceed 0x7F).
bool IsToken(const QByteArray& token)
{
    return !token.isEmpty() && token.size() <= kMaxTokenBytes
           && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < '\x7F'; });
}

// The peer's user, from the kernel: a socket whose folder lets another user
// in still lets no other user's request through.
bool SameUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    // A peer whose user cannot be read counts as a stranger.
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == getuid();
}

QByteArray Framed(const QByteArray& text)
{
    // "raise" becomes 00 00 00 05 and its five letters, nine bytes in all.
    QByteArray frame(kLengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(text.size()), frame.data());
    return frame + text;
}

} // namespace

QByteArray EncodeInstanceRequest(const InstanceRequest& request)
{
    // With token "abc" and file "/tmp/a" the text is "open", "token=abc" and "/tmp/a", joined by
    // line feeds, with none at the end.
    QByteArray text = request.file.isEmpty() ? kRaiseWord : kOpenWord;
    // A token the running copy would refuse is left out: the request still
    // counts without it.
    if (const QByteArray token = request.activationToken.toLatin1(); IsToken(token))
        text += '\n' + kTokenKey + token;
    if (!request.file.isEmpty())
        text += '\n' + request.file.toUtf8();
    return text;
}

std::optional<InstanceRequest> DecodeInstanceRequest(const QByteArray& text)
{
    if (text.size() > kMaxRequestBytes || text.contains('\0'))
        return std::nullopt;
    // A line ends at its line feed, or at the end of the text.
    const qsizetype wordEnd = text.indexOf('\n');
    const QByteArray word = wordEnd < 0 ? text : text.left(wordEnd);
    QByteArray rest = wordEnd < 0 ? QByteArray() : text.mid(wordEnd + 1);
    // A line feed must have something after it: "raise" passes, "raise" with a trailing line feed
    // does not.
    if (wordEnd >= 0 && rest.isEmpty())
        return std::nullopt;
    InstanceRequest request;
    // A path cannot be mistaken for the token line, since one beginning with "token=" is not
    // absolute and would be refused below.
    if (rest.startsWith(kTokenKey)) {
        const qsizetype tokenEnd = rest.indexOf('\n');
        const QByteArray token = (tokenEnd < 0 ? rest : rest.left(tokenEnd)).mid(kTokenKey.size());
        if (!IsToken(token))
            return std::nullopt;
        request.activationToken = QString::fromLatin1(token);
        rest = tokenEnd < 0 ? QByteArray() : rest.mid(tokenEnd + 1);
        if (tokenEnd >= 0 && rest.isEmpty())
            return std::nullopt;
    }
    if (word == kRaiseWord && rest.isEmpty())
        return request;
    if (word != kOpenWord)
        return std::nullopt;
    // The text is complete, so the decoder keeps no state for a later call. The assignment below
    // runs the conversion, which is why hasError() is asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    request.file = utf8(rest);
    if (utf8.hasError() || request.file.isEmpty() || !QDir::isAbsolutePath(request.file))
        return std::nullopt;
    return request;
}

SingleInstance::SingleInstance(const QString& socketPath, QObject* parent) : QObject(parent), socketPath_(socketPath) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultSocketPath()
{
    // One game per desktop the user is logged in to: two sessions of the
    // same user share the runtime folder, not the display.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    // A slash in the display's name would change the socket's folder, and a percent sign could
    // upset arg() below. ":0" becomes "_0".
    for (QChar& c : display)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'-' && c != u'_')
            c = u'_';
    // A hash instead of a plain cut keeps apart two long names that begin alike.
    if (display.size() > kMaxDisplayInName)
        display = QString::fromLatin1(
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(kMaxDisplayInName));
    QString name = QStringLiteral("io.github.numerella.Numerella");
    if (!display.isEmpty())
        name += QLatin1Char('.') + display;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QLatin1Char('/') + name;
    // Other users may share this folder, so the user's number goes into the name.
    return QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(getuid());
}

SingleInstance::Role SingleInstance::Start(const InstanceRequest& request)
{
    InstanceRequest sent = request;
    if (!sent.file.isEmpty())
        sent.file = QFileInfo(sent.file).absoluteFilePath();
    // Under the lock, a socket that does not answer is a dead copy's: no
    // other start can be listening on it meanwhile.
    QLockFile lock(socketPath_ + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(kLockTimeoutMs);
    // Tried even without the lock, as a running copy can answer all the same.
    if (HandOver(sent))
        return Role::HandedOver;
    // Without the lock another start may just have begun listening here, so an existing socket is
    // left alone.
    if (locked || !QFileInfo::exists(socketPath_))
        QLocalServer::removeServer(socketPath_);
    // The lock is held until this function returns, so the next start to get it finds the outcome
    // of this attempt. A failure shows in listening(), not in the role.
    Listen();
    return Role::First;
}

bool SingleInstance::listening() const { return server_ && server_->isListening(); }

bool SingleInstance::HandOver(const InstanceRequest& request)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kRequestTimeoutMs))
        return false;
    socket.write(Framed(EncodeInstanceRequest(request)));
    if (!socket.waitForBytesWritten(kRequestTimeoutMs))
        return false;
    // The reply may have arrived during the wait above; waiting for new bytes then would run into
    // the timeout.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kRequestTimeoutMs))
            return false;
    char reply = 0;
    return socket.getChar(&reply) && reply == kTakenReply;
}

bool SingleInstance::Listen()
{
    server_ = new QLocalServer(this);
    // The option has to be set before listen(), which creates the socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    return server_->listen(socketPath_);
}

void SingleInstance::Accept()
{
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        // Connected before the user check, so that a peer refused there is deleted as well.
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (!SameUser(peer->socketDescriptor())) {
            peer->abort();
            continue;
        }
        // A peer that never finishes its frame is not waited for.
        QTimer::singleShot(kRequestTimeoutMs, peer, [peer] { peer->abort(); });
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { Read(peer); });
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // read now.
        Read(peer);
    }
}

// Runs again whenever bytes arrive. The length is only peeked at until the whole frame is there,
// so an early return leaves the buffer as it was for the next call.
void SingleInstance::Read(QLocalSocket* peer)
{
    if (peer->state() != QLocalSocket::ConnectedState || peer->bytesAvailable() < kLengthBytes)
        return;
    char length[kLengthBytes];
    peer->peek(length, kLengthBytes);
    const quint32 size = qFromBigEndian<quint32>(length);
    // For a length of 5, fewer than nine bytes means wait, nine is a frame, and more is refused.
    if (size > static_cast<quint32>(kMaxRequestBytes) || peer->bytesAvailable() > kLengthBytes + size) {
        peer->abort();
        return;
    }
    if (peer->bytesAvailable() < kLengthBytes + size)
        return;
    peer->skip(kLengthBytes);
    const std::optional<InstanceRequest> request = DecodeInstanceRequest(peer->read(size));
    if (!request) {
        peer->abort();
        return;
    }
    peer->putChar(kTakenReply);
    peer->flush();
    peer->disconnectFromServer();
    // Emitted last, so that the later start has its answer before the slots begin their work.
    if (request->file.isEmpty())
        emit raiseRequested(request->activationToken);
    else
        emit openRequested(request->file, request->activationToken);
}

} // namespace numerella
