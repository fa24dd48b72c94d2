// SPDX-License-Identifier: GPL-3.0-or-later
// One game per user: the first copy started listens on a local socket in the
// user's runtime folder, and a later start (a puzzle file opened from the
// desktop, `numerella FILE`, the menu's launcher again) hands its request to
// that copy and ends, so that the player keeps one window.
//
// The socket lies in the user's runtime folder (XDG_RUNTIME_DIR, which only
// its owner may enter; without one, Qt's per-user folder in /tmp), named
// after the display (WAYLAND_DISPLAY, or else DISPLAY), so that two desktops
// of one user keep a game each. It is made for its owner alone, and a peer
// of another user is dropped, so that another user's copy never receives a
// request.
//
// A request is one frame: 4 bytes, the length of what follows (big-endian,
// at most kMaxRequestBytes), then UTF-8 text: the word "raise" or "open";
// then, when the later start was given one by its launcher, a line feed and
// "token=" with the desktop's activation token (printable ASCII, at most
// kMaxTokenBytes), which lets the running window come forward where the
// desktop stops windows from taking the focus by themselves; then, for
// "open", a line feed and an absolute path. Whatever connects is not
// trusted: a frame too long, cut short, followed by more bytes, not UTF-8,
// with another word, a bad token, a relative path or a NUL in it is dropped
// unanswered, and so is a peer that has not sent a whole frame within
// kRequestTimeoutMs. A frame taken is
// answered with the one byte kTakenReply, after which the later start ends.
//
// A socket left by a copy that crashed answers nobody: the next start
// removes it and listens in its place. Two copies started at once settle who
// listens under a lock file beside the socket.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace numerella {

inline constexpr qsizetype kMaxRequestBytes = 16 * 1024;
inline constexpr qsizetype kMaxTokenBytes = 512;
inline constexpr int kRequestTimeoutMs = 5000;
inline constexpr char kTakenReply = 'k';

// What a later start asks of the running copy: a file to open, or, when it
// has none, only to come forward.
struct InstanceRequest {
    QString file;
    // XDG_ACTIVATION_TOKEN of the later start; empty when it had none.
    QString activationToken;
    bool operator==(const InstanceRequest&) const = default;
};

// The frame's text for a request, and the request a frame's text holds.
QByteArray EncodeInstanceRequest(const InstanceRequest& request);
std::optional<InstanceRequest> DecodeInstanceRequest(const QByteArray& text);

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role { First, HandedOver };

    // socketPath: where the running copy listens; DefaultSocketPath() for
    // the game, a scratch path for a test.
    explicit SingleInstance(const QString& socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString DefaultSocketPath();

    // Hands the request to a running copy (a relative file made absolute
    // first, for that copy's folder is another), or, when none takes it,
    // listens as the running copy. Waits at most about twice
    // kRequestTimeoutMs for a copy that does not answer. When listening
    // fails the game runs all the same, alone.
    Role Start(const InstanceRequest& request);
    bool listening() const;

signals:
    void raiseRequested(const QString& activationToken);
    void openRequested(const QString& path, const QString& activationToken);

private:
    bool HandOver(const InstanceRequest& request);
    bool Listen();
    void Accept();
    void Read(QLocalSocket* peer);

    QString socketPath_;
    QLocalServer* server_ = nullptr;
};

} // namespace numerella
