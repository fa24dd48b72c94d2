// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_line.h"

#include "game/session/language.h"
#include "numerella/version.h"

#include <QCommandLineParser>

namespace numerella {

namespace {

// The options QGuiApplication and QApplication take for themselves, with
// a value and without.
constexpr const char* kQtOptionsWithValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                               "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                               "display",         "geometry",           "style",         "stylesheet",
                                               "qmljsdebugger"};
// These take no value, so the argument after one is left alone: "-reverse puzzle.sdk" still yields
// the file.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The arguments without Qt's options, as QApplication will leave them.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // The program's name at index 0 is kept whatever it looks like, since the parser skips the
        // first argument as the name.
        if (i == 0 || !a.startsWith(u'-') || a == QLatin1String("--")) {
            // From "--" on, everything is taken over unread (a length of -1 means the rest), so a
            // file named "-style" can still be given after it.
            kept << arguments.mid(i, a == QLatin1String("--") ? -1 : 1);
            if (a == QLatin1String("--"))
                break;
            continue;
        }
        // One dash or two, and a value after "=", give the same name: "-style", "--style" and
        // "--style=x" all become "style".
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        const bool inlineValue = a.contains(u'=');
        bool qt = false;
        for (const char* option : kQtOptionsWithValue)
            if (name == QLatin1String(option)) {
                qt = true;
                // The value is the next argument and goes with its option: "-platform offscreen"
                // drops both, "-platform=offscreen" just the one. As the last argument, the option
                // moves i past the end and the loop stops.
                if (!inlineValue)
                    ++i;
            }
        for (const char* flag : kQtFlags)
            qt = qt || name == QLatin1String(flag);
        // An option unknown here stays in, so that the parser can accept it or report it.
        if (!qt)
            kept << a;
    }
    return kept;
}

// Starts from a fresh result, so a language read before the mistake is not handed on.
GameCommandLine Mistake(const QString& what)
{
    GameCommandLine line;
    line.action = GameCommandLine::Action::Error;
    line.output = QStringLiteral("numerella: %1\nTry 'numerella --help' for more information.\n").arg(what);
    return line;
}

} // namespace

GameCommandLine ParseGameCommandLine(const QStringList& arguments, bool qtOptionsTaken)
{
    const QStringList languages = GameLanguages();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sudoku game with hints that explain the next step.\n"
                       "FILE, a puzzle as text (.sdk, .ss, one line of 81 characters, ...),\n"
                       "opens on the own-puzzle screen, ready for \"Usa schema\"."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("The language of the window for this run: %1.").arg(languages.join(QStringLiteral(", "))),
        QStringLiteral("CODE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    // This only feeds the help text; the parser does not limit the number of files, which is
    // checked below.
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle file to open."),
                                 QStringLiteral("[FILE]"));

    // Unlike process(), parse() neither prints nor exits, so the caller decides what to do with
    // the result. It returns false on an unknown option or a missing value, but the options it did
    // recognise can still be queried.
    const bool parsed = parser.parse(qtOptionsTaken ? arguments : WithoutQtOptions(arguments));
    if (parser.isSet(help)) {
        GameCommandLine line;
        line.action = GameCommandLine::Action::Help;
        // The name the player types, whatever the program file is called.
        line.output = parser.helpText();
        // Only the first line is replaced; its line break and the rest stay.
        line.output.replace(0, line.output.indexOf(u'\n'), QStringLiteral("Usage: numerella [options] [FILE]"));
        return line;
    }
    if (parser.isSet(version)) {
        GameCommandLine line;
        line.action = GameCommandLine::Action::Version;
        line.output = QStringLiteral("numerella %1\n").arg(QLatin1String(NUMERELLA_VERSION));
        return line;
    }
    // Tested after help and version, so "--help --bogus" still shows the help.
    if (!parsed)
        return Mistake(parser.errorText());
    GameCommandLine line;
    if (parser.isSet(language)) {
        // When --lang is repeated, value() gives the last one, and only that is checked.
        line.language = parser.value(language);
        if (!languages.contains(line.language))
            return Mistake(QStringLiteral("unknown language '%1'; the game speaks %2")
                               .arg(line.language, languages.join(QStringLiteral(", "))));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Mistake(QStringLiteral("one puzzle file at most, not %1").arg(files.size()));
    if (!files.isEmpty()) {
        line.file = files.front();
        // An empty name would otherwise pass for no file at all, as the field's empty value means
        // none.
        if (line.file.isEmpty())
            return Mistake(QStringLiteral("the puzzle file's name is empty"));
    }
    return line;
}

} // namespace numerella
