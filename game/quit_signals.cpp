// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/quit_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace numerella {
namespace {

// Shared by the handler, a plain function with no object to reach, and QuitSignals: the handler
// writes to end 1, a notifier watches end 0, and Drain turns what arrived into quitRequested on
// the event loop. -1 stands for no pipe.
int pipeEnds[2] = {-1, -1};

void Handle(int)
{
    const char byte = 1;
    // Nothing to do when the pipe is full: a byte is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::Drain);
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (!notifier_)
        return;
    // The default actions return before the pipe closes, so no later signal writes to a closed
    // descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignals::Drain()
{
    char bytes[16];
    // Emptying the pipe merges several signals into one request; the non-blocking end lets the
    // loop stop.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {}
    emit quitRequested();
}

} // namespace numerella
