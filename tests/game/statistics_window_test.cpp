// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics in the window: the view reached from the new-game options,
// what it shows and reads, its reset and the question before it, a damaged
// file told at start-up; and "Riprendi la partita interrotta", which turns
// the keeping of the game in play off and on.
#include "aid_test_support.h"
#include "file_test_support.h"
#include "game_test_support.h"

#include "game/player_settings.h"
#include "game/session/game_keeper.h"
#include "game/session/statistics.h"
#include "game/session/statistics_file.h"
#include "game/storage/saved_game.h"
#include "game/ui_style.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

using namespace gametest;
using namespace Qt::StringLiterals;

namespace {

const QString kNearlySolved = OpenAt(QString::fromLatin1(kSolution), {40, 41});
const QString kResetQuestion = u"Azzerare le statistiche?\r\nI migliori tempi restano."_s;

} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    FixedSource source_;
    FakeTime time_;
    std::unique_ptr<F_Principale> w_;

    QString KeptPath() const { return numerella::KeptGamePath(dir_->path()); }
    QString StatisticsPath() const { return numerella::StatisticsPath(dir_->path()); }

    // A new run of the game on the same folder.
    void OpenWindow()
    {
        if (w_)
            w_->close();
        w_.reset();
        w_ = std::make_unique<F_Principale>(7, dir_->path());
        Session(*w_).maker().setPuzzleSource(source_.bind());
        Session(*w_).playTime().setTimeSource(time_.source());
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    // A game of the level played to the end in that many seconds, and back
    // to the menu.
    void SolveGame(int level, int seconds)
    {
        CreateGame(*w_, level);
        time_.now += seconds * 1000;
        for (int k = 1; k <= 81; ++k)
            if (Cell(*w_, k)->isEnabled())
                QTest::keyClick(Cell(*w_, k), Session(*w_).gameSolution().at(k - 1).toLatin1());
        QVERIFY(MessageText(*w_).startsWith(u"Complimenti!"_s));
        Click(*w_, u"CMD_Si"_s);
    }

    void OpenStatistics()
    {
        Click(*w_, u"CMD_Nuova_Partita"_s);
        Click(*w_, u"CMD_Statistiche"_s);
    }

    // A row of the view: the values of the four levels, left to right.
    QString Row(const char* key) const
    {
        QStringList values;
        for (int level : {0, 2, 4, 6})
            values << Find<QLabel>(*w_, u"LBL_Statistiche_%1_%2"_s.arg(QLatin1String(key)).arg(level))->text();
        return values.join(u' ');
    }

    numerella::StatisticsTable OnDisk() const
    {
        return numerella::DecodeStatistics(ReadAll(StatisticsPath())).value_or(numerella::StatisticsTable{});
    }

    QCheckBox* ResumeBox() const { return Find<QCheckBox>(*w_, u"CHK_Riprendi_Partita"_s); }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        source_ = FixedSource{};
        source_.puzzle = kNearlySolved;
        source_.vary = true;
        OpenWindow();
    }

    void cleanup() { w_.reset(); }

    // Beside "Crea!" and under it, the options' new controls stand clear of
    // every other control of the panel and inside it.
    void theOptionsMakeRoom()
    {
        Click(*w_, u"CMD_Nuova_Partita"_s);
        auto* options = Find<QWidget>(*w_, u"PNL_Opzioni_Partita"_s);
        const QList<QWidget*> controls = options->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(controls.contains(Button(*w_, u"CMD_Statistiche"_s)));
        QVERIFY(controls.contains(ResumeBox()));
        for (QWidget* a : controls) {
            QVERIFY2(options->rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QWidget* b : controls)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u" over "_s + b->objectName()));
        }
    }

    void theViewShowsTheCounts()
    {
        SolveGame(0, 80);
        SolveGame(0, 40);
        CreateGame(*w_, 2);
        Click(*w_, u"CMD_Esci_Partita"_s);
        OpenStatistics();
        QCOMPARE(VisiblePanels(*w_), (QStringList{u"PNL_Menu_Principale"_s, u"PNL_Statistiche"_s}));
        QCOMPARE(Row("Iniziate"), u"2 1 0 0"_s);
        QCOMPARE(Row("Risolte"), u"2 0 0 0"_s);
        QCOMPARE(Row("Senza_Aiuti"), u"2 0 0 0"_s);
        // The best time is the one beside the level on the new-game options.
        QCOMPARE(Row("Miglior_Tempo"), u"00:40 \u2013 \u2013 \u2013"_s);
        QCOMPARE(Row("Miglior_Tempo").section(u' ', 0, 0), Find<QLabel>(*w_, u"LBL_Record_0"_s)->text());
        QCOMPARE(Row("Tempo_Medio"), u"01:00 \u2013 \u2013 \u2013"_s);
        QCOMPARE(Row("Serie_Attuale"), u"2 0 0 0"_s);
        QCOMPARE(Row("Serie_Migliore"), u"2 0 0 0"_s);
        QCOMPARE(Find<QLabel>(*w_, u"LBL_Statistiche_Risolte_0"_s)->accessibleName(), u"Risolte, Facile: 2"_s);
        const QRect panel = Find<QWidget>(*w_, u"PNL_Statistiche"_s)->geometry();
        QVERIFY(w_->rect().contains(panel));
        QVERIFY(!panel.intersects(Find<QWidget>(*w_, u"PNL_Menu_Principale"_s)->geometry()));

        Click(*w_, u"CMD_Chiudi_Statistiche"_s);
        QCOMPARE(VisiblePanels(*w_), (QStringList{u"PNL_Menu_Principale"_s, u"PNL_Opzioni_Partita"_s}));
    }

    // Esc leaves the view as "Chiudi" does, back to the options with the
    // keyboard on them; over the reset question it answers "No" first.
    void escClosesTheView()
    {
        OpenStatistics();
        Click(*w_, u"CMD_Azzera_Statistiche"_s);
        PressKey(*w_, Qt::Key_Escape);
        QCOMPARE(VisiblePanels(*w_), (QStringList{u"PNL_Menu_Principale"_s, u"PNL_Statistiche"_s}));
        PressKey(*w_, Qt::Key_Escape);
        QCOMPARE(VisiblePanels(*w_), (QStringList{u"PNL_Menu_Principale"_s, u"PNL_Opzioni_Partita"_s}));
        QVERIFY(Find<QWidget>(*w_, u"PNL_Opzioni_Partita"_s)->isAncestorOf(QApplication::focusWidget()));
    }

    // The view reads the file again when it opens: another copy of the
    // game may have added to it.
    void theViewShowsAnotherCopysGames()
    {
        SolveGame(4, 100);
        numerella::Statistics other;
        numerella::StatisticsFile otherFile(other, StatisticsPath());
        otherFile.Load();
        other.GameStarted(4, u"another"_s);
        other.GameGivenUp();
        OpenStatistics();
        QCOMPARE(Row("Iniziate"), u"0 0 2 0"_s);
        QCOMPARE(Row("Serie_Attuale"), u"0 0 0 0"_s);
        QCOMPARE(Row("Serie_Migliore"), u"0 0 1 0"_s);
    }

    void theResetIsAskedFirst()
    {
        SolveGame(6, 100);
        OpenStatistics();
        Click(*w_, u"CMD_Azzera_Statistiche"_s);
        QCOMPARE(MessageText(*w_), kResetQuestion);
        QCOMPARE(MessageButtons(*w_), u"Si No"_s);
        Click(*w_, u"CMD_No"_s);
        QCOMPARE(Row("Risolte"), u"0 0 0 1"_s);
        QCOMPARE(OnDisk().at(3).solved, 1);

        Click(*w_, u"CMD_Azzera_Statistiche"_s);
        Click(*w_, u"CMD_Si"_s);
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());
        QCOMPARE(Row("Iniziate"), u"0 0 0 0"_s);
        QCOMPARE(Row("Serie_Migliore"), u"0 0 0 0"_s);
        QCOMPARE(Row("Miglior_Tempo"), u"\u2013 \u2013 \u2013 01:40"_s);
        QCOMPARE(OnDisk(), numerella::StatisticsTable{});
        // Nought on disk too: the next run shows the same.
        OpenWindow();
        OpenStatistics();
        QCOMPARE(Row("Risolte"), u"0 0 0 0"_s);
        QCOMPARE(Row("Miglior_Tempo"), u"\u2013 \u2013 \u2013 01:40"_s);
    }

    // A damaged file is set aside and told once, in one sentence, before the
    // question about a kept game when there is one.
    void aDamagedFileIsToldAtStart_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("alone") << false;
        QTest::newRow("with a kept game") << true;
    }

    void aDamagedFileIsToldAtStart()
    {
        QFETCH(bool, kept);
        SolveGame(0, 30);
        if (kept) {
            CreateGame(*w_);
            QTest::keyClick(Cell(*w_, 40), '5');
        }
        w_->close();
        QFile file(StatisticsPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(100);
        file.write("x");
        file.close();
        OpenWindow();
        const QString told = u"Le statistiche erano danneggiate: sono state messe da parte e ricominciano da zero."_s;
        QCOMPARE(MessageText(*w_), kept ? told + u"\r\nRiprendere la partita interrotta?"_s : told);
        QCOMPARE(MessageButtons(*w_), kept ? u"Si No"_s : u"Chiudi"_s);
        QVERIFY(QFile::exists(StatisticsPath() + u".danneggiate"_s));
        QVERIFY(!QFile::exists(StatisticsPath()));
        Click(*w_, kept ? u"CMD_No"_s : u"CMD_Chiudi_Messaggio"_s);
        OpenStatistics();
        QCOMPARE(Row("Iniziate"), u"0 0 0 0"_s);
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());
    }

    // Off, nothing is kept and nothing asked, and what was kept goes at
    // once; on again, the game in play is kept.
    void theResumeSettingTurnsKeepingOff()
    {
        Click(*w_, u"CMD_Nuova_Partita"_s);
        QVERIFY(ResumeBox()->isChecked());
        CreateGame(*w_);
        QTest::keyClick(Cell(*w_, 40), '5');
        Click(*w_, u"CMD_Esci_Partita"_s);
        QVERIFY(QFile::exists(KeptPath()));

        Click(*w_, u"CMD_Nuova_Partita"_s);
        Click(*w_, u"CHK_Riprendi_Partita"_s);
        QVERIFY(!ResumeBox()->isChecked());
        QVERIFY(!QFile::exists(KeptPath()));
        QVERIFY(!numerella::PlayerSettings(numerella::SavedGamePath(dir_->path())).resumeUnfinished());
        CreateGame(*w_);
        QTest::keyClick(Cell(*w_, 40), '5');
        w_->KeepGameNow();
        QVERIFY(!QFile::exists(KeptPath()));

        // The next run asks nothing, even with a kept file left by another
        // copy of the game, and shows the setting off.
        w_->close();
        numerella::GameSession other(3);
        numerella::GameKeeper otherKeeper(other, KeptPath());
        other.StartLoadedGame({kNearlySolved, QString::fromLatin1(kSolution), kNearlySolved});
        other.Type(40, u"8"_s);
        otherKeeper.Flush();
        QVERIFY(QFile::exists(KeptPath()));
        OpenWindow();
        QVERIFY(!Find<QWidget>(*w_, u"PNL_Messaggio"_s)->isVisible());
        Click(*w_, u"CMD_Nuova_Partita"_s);
        QVERIFY(!ResumeBox()->isChecked());

        // On again: the game in play is kept, and offered on the next start.
        Click(*w_, u"CHK_Riprendi_Partita"_s);
        QVERIFY(ResumeBox()->isChecked());
        CreateGame(*w_);
        QTest::keyClick(Cell(*w_, 40), '5');
        const QString board = Board(*w_);
        OpenWindow();
        QCOMPARE(MessageText(*w_), u"Riprendere la partita interrotta?"_s);
        Click(*w_, u"CMD_Si"_s);
        QCOMPARE(Board(*w_), board);
    }

    // A game not kept is lost when the window closes: its run is broken.
    void aGameNotKeptIsGivenUpOnClosing()
    {
        SolveGame(2, 30);
        Click(*w_, u"CMD_Nuova_Partita"_s);
        Click(*w_, u"CHK_Riprendi_Partita"_s);
        CreateGame(*w_, 2);
        OpenWindow();
        OpenStatistics();
        QCOMPARE(Row("Iniziate"), u"0 2 0 0"_s);
        QCOMPARE(Row("Serie_Attuale"), u"0 0 0 0"_s);
        QCOMPARE(Row("Serie_Migliore"), u"0 1 0 0"_s);
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "statistics_window_test.moc"
