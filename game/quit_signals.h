// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP (a log-out, a shut-down, a closed terminal) end the
// game the way closing its window does, so that the game in play is kept.
// A signal handler may do almost nothing, so it only writes a byte to a
// pipe; the event loop sees the byte and asks the application to quit.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace numerella {

class QuitSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one object per program.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    // One of the signals arrived.
    void quitRequested();

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace numerella
