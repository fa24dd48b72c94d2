// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: --help, --version, --lang CODE and an optional
// puzzle file. Its texts are English, as the terminal's conventions and the
// manual page are; the window's texts follow --lang or the locale.
//
// The line is read twice: before the window system is started, so that
// --help, --version and a mistake need no display, and after, once Qt has
// taken its own options (-platform, -style, ...) out of it. The first
// reading leaves out the options Qt is known to take.
#pragma once

#include <QString>
#include <QStringList>

namespace numerella {

inline constexpr int kUsageExitCode = 2;

struct GameCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The help or the version for standard output, or the mistake for
    // standard error.
    QString output;
    QString file;     // the puzzle file to open; empty for none
    QString language; // a code of GameLanguages; empty: the locale's
};

// arguments: the program's name first, as QCoreApplication::arguments()
// gives them. qtOptionsTaken: Qt has taken its options out already;
// otherwise they are left out here.
GameCommandLine ParseGameCommandLine(const QStringList& arguments, bool qtOptionsTaken);

} // namespace numerella
