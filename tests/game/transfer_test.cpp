// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles in and out of the window, as a player moves them: copied with
// Ctrl+C and Ctrl+Shift+C, pasted with Ctrl+V, dropped, opened from a file.
// A puzzle read opens on the own-puzzle screen; text that holds none is
// refused with one sentence and leaves the board and the screen as they
// were.
#include "game/grid_panel.h"
#include "game/instance/single_instance.h"
#include "game/session/game_keeper.h"
#include "game/session/puzzle_import.h"
#include "game/window_instance.h"
#include "game_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <future>
#include <memory>

using namespace gametest;
using namespace Qt::StringLiterals;

namespace {

const QString kPasted = QString::fromLatin1(kDifficilePuzzle);

// kPasted as the common layouts write it.
QString Line(QChar blank)
{
    QString line = kPasted;
    line.replace(u'0', blank);
    return line;
}

QString Rows(const QString& bar, const QString& rule)
{
    QString text;
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            text += rule + u'\n';
        const QString cells = Line(u'.').mid(row * 9, 9);
        text += cells.left(3) + bar + cells.mid(3, 3) + bar + cells.mid(6) + u'\n';
    }
    return text;
}

const QStringList kOwnPuzzleScreen = {u"PNL_Nuovo_Schema"_s, u"PNL_Griglia"_s, u"PNL_Numeri"_s};

} // namespace

class TransferTest : public QObject, protected ActiveWindowTest {
    Q_OBJECT

private:
    void Paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Press(Qt::Key_V, Qt::ControlModifier);
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir_->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A game in play with a digit of the player's in box 1.
    void PlayWithAnEntry()
    {
        CreateGame(*w_);
        QTest::mouseClick(Cell(*w_, 1), Qt::LeftButton);
        QTest::keyClick(Cell(*w_, 1), '8');
        QCOMPARE(Cell(*w_, 1)->text(), u"8"_s);
    }

    std::optional<numerella::KeptGame> KeptOnDisk() const
    {
        QFile file(numerella::KeptGamePath(dir_->path()));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return numerella::DecodeKeptGame(file.readAll());
    }

    void Drop(QMimeData& data)
    {
        const QPoint where = w_->rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w_.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w_.get(), &drop);
    }

private slots:
    void init() { QVERIFY(OpenActiveWindow()); }

    void cleanup() { CloseWindow(); }

    void aPastedPuzzleOpensReadyForUsaSchema_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one line of dots") << Line(u'.');
        QTest::newRow("one line of zeros, spaced") << Line(u'0').split(QString()).join(u' ');
        QTest::newRow(".ss grid") << Rows(u"|"_s, u"-----------"_s);
        QTest::newRow(".sdk with header lines") << u"#AAuthor\n#DFrom the paper\n"_s + Rows(QString(), QString());
        QTest::newRow("drawn frame") << u"+-------+-------+-------+\n"_s
                                            + Rows(u" | "_s, u"|-------+-------+-------|"_s)
                                            + u"+-------+-------+-------+\n"_s;
    }

    // From the menu: the own-puzzle screen with the puzzle typed in, every
    // box open; "Usa schema" judges it and it becomes the game.
    void aPastedPuzzleOpensReadyForUsaSchema()
    {
        QFETCH(QString, text);
        Paste(text);
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QCOMPARE(Board(*w_), kPasted);
        QCOMPARE(EnabledMask(*w_), QString(81, u'1'));
        QCOMPARE(Session(*w_).phase(), numerella::Phase::OwnPuzzleEntry);

        Click(*w_, u"CMD_Usa_Schema"_s);
        QVERIFY(WaitWhileBusy(*w_));
        QVERIFY(VisiblePanels(*w_).contains(u"PNL_Opzioni_InGame"_s));
        QCOMPARE(Session(*w_).gamePuzzle().left(81), kPasted);
        QString givens;
        for (QChar c : kPasted)
            givens += c == u'0' ? u'1' : u'0';
        QCOMPARE(EnabledMask(*w_), givens);
    }

    void aRefusedPasteLeavesTheGameAsItWas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("one cell short") << Line(u'.').mid(1) << u"Lo schema ha troppo poche caselle: 80 invece di 81"_s;
        QTest::newRow("one cell over") << Line(u'.') + u'.' << u"Lo schema ha troppe caselle: 82 invece di 81"_s;
        QTest::newRow("a letter") << Line(u'.').replace(4, 1, u'x')
                                  << u"Il carattere «x» in posizione 5 non è una cifra"_s;
        QTest::newRow("a letter in a grid") << Rows(QString(), QString()).replace(23, 1, u'a')
                                            << u"Il carattere «a» alla riga 3, posizione 4, non è una cifra"_s;
        QTest::newRow("a bell") << u"\a"_s + Line(u'.').mid(1)
                                << u"Il carattere invisibile U+0007 in posizione 1 non è una cifra"_s;
        QTest::newRow("a repeated digit") << Line(u'.').replace(0, 1, u'7') << u"Il 7 è ripetuto nella riga 1"_s;
        QTest::newRow("nothing") << u"  \n# a comment\n"_s << u"Il testo non contiene uno schema"_s;
    }

    void aRefusedPasteLeavesTheGameAsItWas()
    {
        QFETCH(QString, text);
        QFETCH(QString, sentence);
        PlayWithAnEntry();
        const QString board = Board(*w_);
        const QString mask = EnabledMask(*w_);
        const QStringList panels = VisiblePanels(*w_);
        Paste(text);
        QCOMPARE(MessageText(*w_), sentence);
        QCOMPARE(MessageButtons(*w_), u"Chiudi"_s);
        QStringList shown = VisiblePanels(*w_);
        QVERIFY(shown.removeOne(u"PNL_Messaggio"_s));
        QCOMPARE(shown, panels);
        QCOMPARE(Board(*w_), board);
        QCOMPARE(EnabledMask(*w_), mask);
        QCOMPARE(Session(*w_).phase(), numerella::Phase::Playing);
        QCOMPARE(Session(*w_).gamePuzzle().left(81), QString::fromLatin1(kPuzzle));
    }

    // A program that offers the puzzle only as HTML: its grid or its table
    // is read as the text it shows; HTML that holds no puzzle is refused and
    // leaves the game as it was.
    void anHtmlOnlyClipboardIsRead_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("sentence");
        QString table = u"<table>"_s;
        for (int row = 0; row < 9; ++row) {
            table += u"<tr>"_s;
            for (QChar c : kPasted.mid(row * 9, 9))
                table += c == u'0' ? u"<td>&nbsp;</td>"_s : u"<td>"_s + c + u"</td>"_s;
            table += u"</tr>"_s;
        }
        table += u"</table>"_s;
        QTest::newRow("a <pre> grid") << u"<pre>"_s + Rows(u"|"_s, u"---+---+---"_s) + u"</pre>"_s << QString();
        QTest::newRow("a table of cells") << table << QString();
        QTest::newRow("a table a row short")
            << QString(table).remove(table.indexOf(u"<tr>"_s), table.indexOf(u"</tr>"_s) + 5 - table.indexOf(u"<tr>"_s))
            << u"Lo schema ha troppo poche caselle: 72 invece di 81"_s;
        QTest::newRow("words") << u"<p>Il sudoku di oggi &egrave; qui</p>"_s << u"Il testo non contiene uno schema"_s;
    }

    void anHtmlOnlyClipboardIsRead()
    {
        QFETCH(QString, html);
        QFETCH(QString, sentence);
        PlayWithAnEntry();
        const QString board = Board(*w_);
        auto* data = new QMimeData;
        data->setHtml(html);
        QVERIFY(!data->hasText());
        QGuiApplication::clipboard()->setMimeData(data);
        Press(Qt::Key_V, Qt::ControlModifier);
        if (sentence.isEmpty()) {
            QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
            QCOMPARE(Board(*w_), kPasted);
            QCOMPARE(Session(*w_).phase(), numerella::Phase::OwnPuzzleEntry);
        } else {
            QCOMPARE(MessageText(*w_), sentence);
            QCOMPARE(Board(*w_), board);
            QCOMPARE(Session(*w_).phase(), numerella::Phase::Playing);
        }
    }

    // The givens as one line and as 9 lines, then the whole board.
    void copyGivesTheGivensOrTheWholeBoard()
    {
        PlayWithAnEntry();
        Press(Qt::Key_C, Qt::ControlModifier);
        QString givens = QString::fromLatin1(kPuzzle);
        givens.replace(u'0', u'.');
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), givens);
        QString grid;
        for (int row = 0; row < 9; ++row)
            grid += givens.mid(row * 9, 9) + (row < 8 ? u"\n"_s : QString());
        QCOMPARE(copied->html(), u"<pre>"_s + grid + u"</pre>"_s);

        Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), givens.replace(0, 1, u'8'));

        // What was copied pastes back as the same puzzle.
        Press(Qt::Key_C, Qt::ControlModifier);
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QCOMPARE(Board(*w_), QString::fromLatin1(kPuzzle));
    }

    // A single character is an entry for the box with the focus, not a
    // puzzle.
    void aPastedDigitGoesIntoTheBox()
    {
        CreateGame(*w_);
        QTest::mouseClick(Cell(*w_, 2), Qt::LeftButton);
        Paste(u" 6\n"_s);
        QCOMPARE(Cell(*w_, 2)->text(), u"6"_s);
        QCOMPARE(Session(*w_).text(2), u"6"_s);
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());
    }

    // The game in play stays the kept game until "Usa schema" accepts the
    // pasted puzzle, its last entry included.
    void aPasteOverAGameKeepsItUntilTheNewOneIsAccepted()
    {
        PlayWithAnEntry();
        Paste(Line(u'.'));
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        // Past the keeper's delay: nothing of the typed puzzle is written.
        QTest::qWait(numerella::kKeepDelayMs + 200);
        std::optional<numerella::KeptGame> kept = KeptOnDisk();
        QVERIFY(kept);
        QCOMPARE(kept->game.puzzle.left(81), QString::fromLatin1(kPuzzle));
        QCOMPARE(kept->game.board.left(1), u"8"_s);

        // Back on the menu the interrupted game is offered, and comes back.
        Click(*w_, u"CMD_Torna_Menu"_s);
        QCOMPARE(MessageText(*w_), u"Riprendere la partita interrotta?"_s);
        Click(*w_, u"CMD_Si"_s);
        QVERIFY(VisiblePanels(*w_).contains(u"PNL_Opzioni_InGame"_s));
        QCOMPARE(Session(*w_).gamePuzzle().left(81), QString::fromLatin1(kPuzzle));
        QCOMPARE(Cell(*w_, 1)->text(), u"8"_s);

        // Offered only after a puzzle read over it: a puzzle typed from
        // the menu leaves as ever.
        Click(*w_, u"CMD_Esci_Partita"_s);
        Click(*w_, u"CMD_Inserisci_Schema"_s);
        Click(*w_, u"CMD_Torna_Menu"_s);
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());

        Paste(Line(u'.'));
        Click(*w_, u"CMD_Usa_Schema"_s);
        QVERIFY(WaitWhileBusy(*w_));
        w_->KeepGameNow();
        kept = KeptOnDisk();
        QVERIFY(kept);
        QCOMPARE(kept->game.puzzle.left(81), kPasted);
    }

    // A puzzle pasted over a paused game opens ready to type; the game comes
    // back paused, the keyboard on "Riprendi" rather than in a covered box.
    void aPausedGameComesBackPausedAfterAPaste()
    {
        PlayWithAnEntry();
        Press(Qt::Key_P);
        Paste(Line(u'.'));
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QVERIFY(!Find<QWidget>(*w_, u"COV_Pausa"_s)->isVisible());
        QTest::keyClick(QApplication::focusWidget(), '5');
        QCOMPARE(Cell(*w_, 1)->text(), u"5"_s);
        Click(*w_, u"CMD_Torna_Menu"_s);
        Click(*w_, u"CMD_Si"_s);
        QVERIFY(Session(*w_).playTime().paused());
        QVERIFY(Find<QWidget>(*w_, u"COV_Pausa"_s)->isVisible());
        QCOMPARE(QApplication::focusWidget(), Button(*w_, u"CMD_Pausa"_s));
        Press(Qt::Key_P);
        QCOMPARE(QApplication::focusWidget(), Cell(*w_, 1));
        QCOMPARE(Cell(*w_, 1)->text(), u"8"_s);
    }

    // A file opened at start-up, as the desktop opens one, puts off the
    // offer of the last run's game until the menu comes back.
    void aFileOpenedAtStartUpPutsOffTheKeptGame()
    {
        PlayWithAnEntry();
        w_->close();
        w_ = std::make_unique<F_Principale>(8, dir_->path());
        w_->show();
        QCOMPARE(MessageText(*w_), u"Riprendere la partita interrotta?"_s);
        w_->OpenPuzzleFile(WriteFile(u"nuovo.sdk"_s, Rows(QString(), QString()).toLatin1()));
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QCOMPARE(Board(*w_), kPasted);
        Click(*w_, u"CMD_Torna_Menu"_s);
        QCOMPARE(MessageText(*w_), u"Riprendere la partita interrotta?"_s);
        Click(*w_, u"CMD_Si"_s);
        QCOMPARE(Session(*w_).gamePuzzle().left(81), QString::fromLatin1(kPuzzle));
        QCOMPARE(Cell(*w_, 1)->text(), u"8"_s);
    }

    void aDroppedFileOpensAndACollectionIsCounted()
    {
        const QByteArray lines =
            (Line(u'.') + u'\n' + QString::fromLatin1(kPuzzle) + u"\n\n"_s + Line(u'0')).toLatin1();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(WriteFile(u"tre.sdm"_s, lines))});
        Drop(data);
        QCOMPARE(Board(*w_), kPasted);
        QVERIFY(VisiblePanels(*w_).contains(u"PNL_Nuovo_Schema"_s));
        QCOMPARE(MessageText(*w_), u"Il file contiene 3 schemi: è aperto il primo"_s);
    }

    void aDroppedTextIsReadAsPasted()
    {
        QMimeData data;
        data.setText(Rows(u"!"_s, u"-----------"_s));
        Drop(data);
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QCOMPARE(Board(*w_), kPasted);
    }

    void aFileThatHoldsNoPuzzleIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("missing") << u"manca.sdk"_s << u"Il file «manca.sdk» non esiste"_s;
        QTest::newRow("a folder") << u"cartella"_s << u"«cartella» non è un file"_s;
        QTest::newRow("a pipe") << u"tubo"_s << u"«tubo» non è un file"_s;
        QTest::newRow("too large") << u"grande.sdk"_s
                                   << u"Il file «grande.sdk» è troppo grande per essere uno schema"_s;
        QTest::newRow("Latin-1") << u"latino.ss"_s << u"Il byte 0xE8 alla riga 2, posizione 3, non è una cifra"_s;
    }

    // Refused before anything on screen moves; a pipe without a writer does
    // not hold the window up.
    void aFileThatHoldsNoPuzzleIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        const QString path = dir_->filePath(name);
        if (name == u"cartella")
            QVERIFY(QDir(dir_->path()).mkdir(name));
        if (name == u"tubo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (name == u"grande.sdk")
            WriteFile(name, QByteArray(static_cast<qsizetype>(numerella::kMaxPuzzleTextBytes) + 1, '.'));
        if (name == u"latino.ss")
            WriteFile(name, Rows(QString(), QString()).toLatin1().replace(12, 1, "\xE8"));
        PlayWithAnEntry();
        const QString board = Board(*w_);
        QElapsedTimer clock;
        clock.start();
        w_->OpenPuzzleFile(path);
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(MessageText(*w_), sentence);
        QCOMPARE(Board(*w_), board);
        QCOMPARE(Session(*w_).phase(), numerella::Phase::Playing);
    }

    // A later start of the game hands its file to this window, which comes
    // forward and opens it as a dropped file, or refuses it with the same
    // sentence; a later start without a file only brings it forward.
    void aLaterStartIsAnsweredByThisWindow()
    {
        using numerella::SingleInstance;
        const QString socket = dir_->filePath(u"socket"_s);
        SingleInstance instance(socket);
        QCOMPARE(instance.Start({}), SingleInstance::Role::First);
        numerella::FollowLaterStarts(instance, *w_);
        auto startLater = [&](const QString& file, const QString& token = {}) {
            w_->showMinimized();
            QVERIFY(w_->windowState() & Qt::WindowMinimized);
            std::future<SingleInstance::Role> later = std::async(std::launch::async, [socket, file, token] {
                return SingleInstance(socket).Start({file, token});
            });
            QVERIFY(
                QTest::qWaitFor([&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
            QCOMPARE(later.get(), SingleInstance::Role::HandedOver);
            QVERIFY(!(w_->windowState() & Qt::WindowMinimized));
            QVERIFY(w_->isVisible());
        };

        PlayWithAnEntry();
        const QString board = Board(*w_);
        const QString broken = WriteFile(u"rotto.sdk"_s, "non è uno schema\n1234\n");
        startLater(broken);
        QCOMPARE(MessageText(*w_), numerella::ImportPuzzleFile(broken).refusal);
        QCOMPARE(Board(*w_), board);
        QCOMPARE(Session(*w_).phase(), numerella::Phase::Playing);

        startLater(WriteFile(u"nuovo.sdk"_s, Rows(QString(), QString()).toLatin1()));
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QCOMPARE(Board(*w_), kPasted);

        // The launcher's token goes where Qt looks for it on activating.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        startLater(QString(), u"launcher-token_1"_s);
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), "launcher-token_1");
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QCOMPARE(VisiblePanels(*w_), kOwnPuzzleScreen);
        QCOMPARE(Board(*w_), kPasted);
    }
};

QTEST_MAIN(TransferTest)
#include "transfer_test.moc"
