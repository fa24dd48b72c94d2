// SPDX-License-Identifier: GPL-3.0-or-later
// What the new-game options keep and ask for, and what the clock says of
// records: the last level and "Schema simmetrico" kept for the next run and
// the symmetric option reaching the generator; the notice that help has
// cost the record; and the clock's level and record lines fitting their
// boxes in each language.
#include "game_test_support.h"

#include "game/aid_panels.h"
#include "game/command_panels.h"
#include "game/session/language.h"

#include <QDir>
#include <QFontMetrics>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using namespace gametest;
using namespace Qt::StringLiterals;

class OptionsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    FixedSource source_;
    std::unique_ptr<F_Principale> w_;

    void OpenWindow()
    {
        w_ = std::make_unique<F_Principale>(7, dir_->path());
        Session(*w_).maker().setPuzzleSource(source_.bind());
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    QString LabelText(const QString& name) const { return Find<QLabel>(*w_, name)->text(); }
    QSettings Settings() const
    {
        return QSettings(QDir(dir_->path()).filePath(u"numerella.ini"_s), QSettings::IniFormat);
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        source_ = FixedSource{};
        OpenWindow();
    }

    void cleanup()
    {
        w_.reset();
        dir_.reset();
    }

    // Off at first; while ticked every game asked of the generator, the one
    // made ready included, is symmetric, and the tick is kept.
    void symmetricPatternIsAskedForAndKept()
    {
        auto box = [this] { return Find<QCheckBox>(*w_, u"CHK_Schema_Simmetrico"_s); };
        QVERIFY(!box()->isChecked());
        QVERIFY(!Session(*w_).maker().symmetric());
        CreateGame(*w_);
        QVERIFY(WaitForNextGame(*w_));
        QCOMPARE(source_.Symmetric(), (QList<bool>{false, false}));

        Click(*w_, u"CMD_Esci_Partita"_s);
        Click(*w_, u"CMD_Nuova_Partita"_s);
        Click(*w_, u"CHK_Schema_Simmetrico"_s);
        QVERIFY(Session(*w_).maker().symmetric());
        // The game made ready is plain: it is not the one asked for now.
        QVERIFY(!Session(*w_).maker().nextGameReady());
        Click(*w_, u"CMD_Crea"_s);
        QVERIFY(WaitWhileBusy(*w_));
        QVERIFY(WaitForNextGame(*w_));
        QCOMPARE(source_.Symmetric(), (QList<bool>{false, false, true, true}));
        QCOMPARE(Settings().value(u"newGame/symmetric"_s).toBool(), true);

        OpenWindow();
        QVERIFY(box()->isChecked());
        QVERIFY(Session(*w_).maker().symmetric());
        Click(*w_, u"CMD_Nuova_Partita"_s);
        Click(*w_, u"CHK_Schema_Simmetrico"_s);
        OpenWindow();
        QVERIFY(!box()->isChecked());
        QVERIFY(!Session(*w_).maker().symmetric());
    }

    // The check boxes share the band between the levels and "Crea!", which
    // stay where they were, and neither covers the other. They are placed
    // when the options are first shown.
    void checkBoxesLeaveTheOptionsInPlace()
    {
        Click(*w_, u"CMD_Nuova_Partita"_s);
        auto geometry = [this](const char* name) { return Find<QWidget>(*w_, QString::fromLatin1(name))->geometry(); };
        QCOMPARE(geometry("PNL_Difficolta"), QRect(85, 38, 260, 148));
        QCOMPARE(geometry("CMD_Crea"), QRect(155, 226, 120, 36));
        const QRect one = geometry("CHK_Una_Sola_Soluzione");
        const QRect symmetric = geometry("CHK_Schema_Simmetrico");
        QCOMPARE(one.top(), symmetric.top());
        QVERIFY(one.right() < symmetric.left());
        for (const QRect& box : {one, symmetric}) {
            QVERIFY(box.top() > geometry("PNL_Difficolta").bottom());
            QVERIFY(box.bottom() < geometry("CMD_Crea").top());
            QVERIFY(QRect(QPoint(), geometry("PNL_Opzioni_Partita").size()).contains(box));
        }
    }

    // The level of the last "Crea!" is selected on the next run; a level
    // that is not offered leaves "Facile".
    void lastLevelIsRemembered()
    {
        CreateGame(*w_, 4);
        QCOMPARE(Settings().value(u"newGame/level"_s).toInt(), 4);
        OpenWindow();
        QVERIFY(Find<QRadioButton>(*w_, u"OPT_Difficolta_4"_s)->isChecked());
        Click(*w_, u"CMD_Nuova_Partita"_s);
        Click(*w_, u"CMD_Crea"_s);
        QVERIFY(WaitWhileBusy(*w_));
        QCOMPARE(source_.Levels().last(), 4);

        Settings().setValue(u"newGame/level"_s, 3);
        OpenWindow();
        QVERIFY(Find<QRadioButton>(*w_, u"OPT_Difficolta_0"_s)->isChecked());
        QVERIFY(!Find<QRadioButton>(*w_, u"OPT_Difficolta_4"_s)->isChecked());
    }

    // The clock tells as soon as help costs the game its record, and a new
    // game starts without the notice.
    void helpCostsTheRecordOnTheClock()
    {
        CreateGame(*w_);
        QCOMPARE(LabelText(u"LBL_Livello"_s), u"Facile"_s);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), QString());
        Click(*w_, u"CMD_Suggerimento"_s);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), u"Nessun record: aiuto usato"_s);
        Click(*w_, u"CMD_Esci_Partita"_s);
        CreateGame(*w_);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), QString());
        Click(*w_, u"CMD_Colora_Caselle"_s);
        QCOMPARE(LabelText(u"LBL_Stato_Record"_s), u"Nessun record: aiuto usato"_s);
    }

    void clockLinesFitTheirBoxes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Italian") << QLocale(u"it_IT"_s);
        QTest::newRow("English") << QLocale(u"en_GB"_s);
    }

    // Every level the clock can name and every record line, against the
    // font's measure of the text: nothing is cut off at scale 1.
    void clockLinesFitTheirBoxes()
    {
        QFETCH(QLocale, locale);
        const std::unique_ptr<QTranslator> translator(numerella::InstallTranslation(*qApp, locale));
        OpenWindow();
        auto* clock = Find<numerella::ClockPanel>(*w_, u"PNL_Tempo"_s);
        auto* level = Find<QLabel>(*w_, u"LBL_Livello"_s);
        auto* record = Find<QLabel>(*w_, u"LBL_Stato_Record"_s);
        auto fits = [](const QLabel* label) {
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            const QRect needed = metrics.boundingRect(room, int(label->alignment()), label->text());
            return needed.width() <= room.width() && metrics.height() <= room.height()
                   && label->geometry().bottom() < label->parentWidget()->height();
        };
        QStringList levels{numerella::LevelCaption(numerella::kOwnPuzzleLevel)};
        for (const numerella::OfferedLevel& offered : numerella::kOfferedLevels)
            levels << numerella::LevelCaption(offered.level);
        for (const QString& name : levels) {
            clock->showLevel(name);
            QVERIFY2(fits(level), qPrintable(name));
        }
        QCOMPARE(levels.last(), translator ? u"Very hard!!!"_s : u"Molto difficile!!!"_s);
        // The measure tells: the level and the record on one line, as they
        // once stood, do not fit.
        clock->showLevel(u"Molto difficile!!!, nuovo record!"_s);
        QVERIFY(!fits(level));
        for (const auto& [set, lost] : {std::pair{true, false}, std::pair{false, true}}) {
            clock->showRecord(set, lost);
            QVERIFY(!record->text().isEmpty());
            QVERIFY2(fits(record), qPrintable(record->text()));
            QVERIFY(level->geometry().bottom() < record->geometry().top());
        }
    }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
