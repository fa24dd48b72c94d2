// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line as the program reads it, before and after Qt has
// taken its own options, and the languages --lang offers.
#include "game/command_line.h"
#include "game/session/language.h"
#include "numerella/version.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;
using numerella::GameCommandLine;
using Action = numerella::GameCommandLine::Action;

// Feeds argument lists to ParseGameCommandLine and compares the action, file, language and output
// it returns, then tries the help text and the languages that can be installed. The table rows
// leave out the program's own path, which readsTheLine puts in front before parsing. The flag
// beside each list says whether Qt's options have already been removed from it. Action is declared
// as a metatype so that it can travel through the table's columns.
Q_DECLARE_METATYPE(numerella::GameCommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("qtOptionsTaken");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("output");
        // Built from the same macro as the program's version, so a new version number needs no
        // change in the two rows that use it.
        const QString version = u"numerella %1\n"_s.arg(QLatin1String(NUMERELLA_VERSION));
        QTest::newRow("nothing") << QStringList{} << true << Action::Run << QString() << QString() << QString();
        QTest::newRow("a file") << QStringList{u"gioco.sdk"_s} << true << Action::Run << u"gioco.sdk"_s << QString()
                                << QString();
        // The "--" ends the options, so a name that begins with a dash is read as the file and not
        // as an unknown option.
        QTest::newRow("a file after --") << QStringList{u"--"_s, u"-strano.ss"_s} << true << Action::Run
                                         << u"-strano.ss"_s << QString() << QString();
        QTest::newRow("--lang en and a file")
            << QStringList{u"--lang"_s, u"en"_s, u"a.ss"_s} << true << Action::Run << u"a.ss"_s << u"en"_s << QString();
        QTest::newRow("--lang=it") << QStringList{u"--lang=it"_s} << true << Action::Run << QString() << u"it"_s
                                   << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << true << Action::Version << QString() << QString()
                                   << version;
        // Here "offscreen" must go with -platform as its value. Counted on its own it would become
        // the puzzle file, but this row expects none.
        QTest::newRow("-v before Qt's options are taken")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-v"_s} << false << Action::Version << QString()
            << QString() << version;
        // Three shapes of Qt option: a value as the next argument, a value after "=", and a bare
        // flag. Only x.sdk may remain as the file.
        QTest::newRow("Qt's options left out before Qt takes them")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"-reverse"_s, u"x.sdk"_s} << false
            << Action::Run << u"x.sdk"_s << QString() << QString();
        // Ends every error row. The leading line break closes the message, so the hint stands on a
        // line of its own.
        const QString tryHelp = u"\nTry 'numerella --help' for more information.\n"_s;
        QTest::newRow("an unknown option") << QStringList{u"--bogus"_s} << false << Action::Error << QString()
                                           << QString() << u"numerella: Unknown option 'bogus'."_s + tryHelp;
        // The message lists the codes in the order GameLanguages gives them, so a new translation
        // changes this row as well as the list compared further down.
        QTest::newRow("an unknown language")
            << QStringList{u"--lang"_s, u"xx"_s} << true << Action::Error << QString() << QString()
            << u"numerella: unknown language 'xx'; the game speaks it, en, de, fr, es"_s + tryHelp;
        QTest::newRow("--lang without its code")
            << QStringList{u"--lang"_s} << true << Action::Error << QString() << QString()
            << u"numerella: Missing value after '--lang'."_s + tryHelp;
        QTest::newRow("two files") << QStringList{u"a.sdk"_s, u"b.sdk"_s} << true << Action::Error << QString()
                                   << QString() << u"numerella: one puzzle file at most, not 2"_s + tryHelp;
        // An argument that is present but empty is an error, unlike the first row, where no
        // argument at all starts the game.
        QTest::newRow("an empty name") << QStringList{QString()} << true << Action::Error << QString() << QString()
                                       << u"numerella: the puzzle file's name is empty"_s + tryHelp;
    }

    void readsTheLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, qtOptionsTaken);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, language);
        QFETCH(QString, output);
        // The first element is a full path, yet the expected errors begin with plain "numerella".
        const GameCommandLine line =
            numerella::ParseGameCommandLine(QStringList{u"/usr/games/numerella"_s} + arguments, qtOptionsTaken);
        QCOMPARE(line.action, action);
        QCOMPARE(line.file, file);
        QCOMPARE(line.language, language);
        QCOMPARE(line.output, output);
    }

    // Every option and the file, under the name the player types.
    void helpNamesEveryOption()
    {
        // Another path than in readsTheLine, with the same name expected in the usage line: the
        // text does not depend on how the program was started.
        const GameCommandLine line = numerella::ParseGameCommandLine({u"./build/numerella"_s, u"-h"_s}, false);
        QCOMPARE(line.action, Action::Help);
        QVERIFY(line.output.startsWith(u"Usage: numerella [options] [FILE]\n"_s));
        for (const QString& option : {u"--help"_s, u"--version"_s, u"--lang <CODE>"_s, u"FILE"_s, u"it, en"_s})
            QVERIFY2(line.output.contains(option), qPrintable(option));
    }

    // The compiled-in translations decide: Italian first, then each one.
    void languagesAreTheTranslationsCompiledIn()
    {
        QCOMPARE(numerella::GameLanguages(), (QStringList{u"it"_s, u"en"_s, u"de"_s, u"fr"_s, u"es"_s}));
        // Null for Italian because the source texts are themselves Italian and need no translator;
        // null for xx because no such translation exists.
        QVERIFY(!numerella::InstallTranslation(*QCoreApplication::instance(), u"it"_s));
        QVERIFY(!numerella::InstallTranslation(*QCoreApplication::instance(), u"xx"_s));
        // The test owns the translator. Deleting it at the end of the method also takes it out of
        // the application, so the texts are Italian again afterwards.
        const std::unique_ptr<QTranslator> english(
            numerella::InstallTranslation(*QCoreApplication::instance(), u"en"_s));
        QVERIFY(english);
        // The Italian text is the lookup key and is returned unchanged when no translation is
        // found, so the English answer proves that the translator is in use.
        QCOMPARE(QCoreApplication::translate("PuzzleText", "Il testo non contiene uno schema"),
                 u"The text holds no puzzle"_s);
    }
};

// Creates the QCoreApplication that the translation test dereferences through instance(), without
// needing a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
