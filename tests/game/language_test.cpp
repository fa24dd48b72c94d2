// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the player's language: the first of the locale's languages
// that the game speaks picks its translation; the window under an English
// locale speaks English on every panel, under German, French or Spanish
// those, and under an Italian one, another language's or none it keeps its
// own Italian texts.
#include "game/caption_panel.h"
#include "game/player_settings.h"
#include "game/session/language.h"
#include "game/storage/saved_game.h"
#include "game_test_support.h"
#include "numerella/version.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

using namespace gametest;
using namespace Qt::StringLiterals;

// Checks the choice of language at three depths: the function that picks a code from a list of
// languages, the functions that install a translation, and whole windows built under one. Where a
// translation is wanted, the test installs it on the application first and builds the window
// afterwards, then finds each control by its object name, which stays Italian, and compares the
// text it shows. The window tests work in a temporary directory, so saved games and settings start
// out absent. The translator is held by a pointer declared before the window, so it outlives the
// window and goes when the row ends.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot whose name ends in _data first, then the slot of the same name once
    // for each row it added, so the two names must change together.
    void theFirstLanguageTheGameSpeaksIsChosen_data();
    void theFirstLanguageTheGameSpeaksIsChosen();
    void everyLanguageIsOfferedByItsOwnName();
    void translationsReachTheWindow_data();
    void translationsReachTheWindow();
    void languageChosenForTheNextStart();
    void panelsSpeakTheLocalesLanguage_data();
    void panelsSpeakTheLocalesLanguage();
};

void LanguageTest::theFirstLanguageTheGameSpeaksIsChosen_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English") << QStringList{u"en-US"_s, u"en"_s} << u"en"_s;
    // The match goes by the language part of the tag: en-GB gives en, and further down de-AT gives
    // de and es-419 gives es.
    QTest::newRow("British English") << QStringList{u"en-GB"_s} << u"en"_s;
    QTest::newRow("Italian") << QStringList{u"it-IT"_s, u"it"_s} << u"it"_s;
    QTest::newRow("Italian before English") << QStringList{u"it-IT"_s, u"en-US"_s} << u"it"_s;
    // The player's order decides: de-DE comes first, so the en-GB and it behind it do not count.
    QTest::newRow("German, then English") << QStringList{u"de-DE"_s, u"en-GB"_s, u"it"_s} << u"de"_s;
    QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << u"de"_s;
    QTest::newRow("French, then Italian") << QStringList{u"fr-FR"_s, u"it"_s, u"en"_s} << u"fr"_s;
    QTest::newRow("Latin American Spanish") << QStringList{u"es-419"_s} << u"es"_s;
    // A language the game does not speak is passed over and the search goes on: pt-BR gives no
    // match, es-ES then gives es.
    QTest::newRow("Portuguese, then Spanish") << QStringList{u"pt-BR"_s, u"es-ES"_s} << u"es"_s;
    // With no match in the whole list the answer falls back to it, and the two rows below expect
    // the same of the C locale and of an empty list.
    QTest::newRow("Portuguese only") << QStringList{u"pt-BR"_s, u"pt"_s} << u"it"_s;
    QTest::newRow("C locale") << QStringList{u"C"_s} << u"it"_s;
    QTest::newRow("none") << QStringList{} << u"it"_s;
}

void LanguageTest::theFirstLanguageTheGameSpeaksIsChosen()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(numerella::ChooseLanguage(uiLanguages), chosen);
}

void LanguageTest::everyLanguageIsOfferedByItsOwnName()
{
    // The order is part of the check: the window's language box offers the languages in this same
    // order, after its entry for the system's language.
    QCOMPARE(numerella::GameLanguages(), (QStringList{u"it"_s, u"en"_s, u"de"_s, u"fr"_s, u"es"_s}));
    QStringList names;
    for (const QString& code : numerella::GameLanguages())
        names << numerella::NativeLanguageName(code);
    QCOMPARE(names, (QStringList{u"Italiano"_s, u"English"_s, u"Deutsch"_s, u"Français"_s, u"Español"_s}));
    // A code the game does not speak has an empty name, not the code itself as a stopgap.
    QCOMPARE(numerella::NativeLanguageName(u"pt"_s), QString());
    // Italian is the game's own: nothing to install, nor for an unknown code.
    QVERIFY(numerella::InstallTranslation(*qApp, u"it"_s) == nullptr);
    // Null tells the caller that no translator was made, so there is none to own; the window tests
    // below read the result the same way.
    QVERIFY(numerella::InstallTranslation(*qApp, u"pt"_s) == nullptr);
}

// Each compiled-in translation loads and speaks on the window's panels and
// messages: a few texts of each, which its translator chose.
void LanguageTest::translationsReachTheWindow_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("newGame");
    QTest::addColumn<QString>("noSavedGame");
    QTest::addColumn<QString>("close");
    QTest::newRow("de") << u"de"_s << u"Neues Spiel"_s << u"Keine gespeicherte Partie."_s << u"Schließen"_s;
    QTest::newRow("fr") << u"fr"_s << u"Nouvelle partie"_s << u"Aucune partie enregistrée."_s << u"Fermer"_s;
    QTest::newRow("es") << u"es"_s << u"Nueva partida"_s << u"No hay ninguna partida guardada."_s << u"Cerrar"_s;
}

void LanguageTest::translationsReachTheWindow()
{
    QFETCH(QString, code);
    QFETCH(QString, newGame);
    QFETCH(QString, noSavedGame);
    QFETCH(QString, close);
    // The caller owns the translator. Its destructor takes it off the application, so the next row
    // starts without it; being declared before the window, it is destroyed after it.
    const std::unique_ptr<QTranslator> translator(numerella::InstallTranslation(*qApp, code));
    QVERIFY(translator != nullptr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The directory is new and empty, so the load button clicked below finds no game and brings up
    // the notice whose text is compared.
    F_Principale w(1, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Button(w, u"CMD_Nuova_Partita"_s)->text(), newGame);
    Click(w, u"CMD_Carica_Partita"_s);
    QCOMPARE(MessageText(w), noSavedGame);
    // MessageButtons joins the labels of the buttons on show, so a match with this one word also
    // proves that the notice offers no second button.
    QCOMPARE(MessageButtons(w), close);
}

// "Lingua" keeps the choice for the next start, where the program reads it
// before the window exists; the window says it waits for that start, and
// the choice is shown again by the next window.
void LanguageTest::languageChosenForTheNextStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The settings are asked for by the saved game's path while the window is given the directory;
    // both come from dir, so the test reads what the window wrote.
    const QString saved = numerella::SavedGamePath(dir.path());
    // An empty code means that no language was chosen and the system's decides.
    QCOMPARE(numerella::PlayerSettings::ChosenLanguage(saved), QString());
    {
        // This window lives in a block of its own, so it is destroyed before the stored choice is
        // read and the second window is built.
        F_Principale w(1, dir.path());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* choice = Find<QComboBox>(w, u"CMB_Lingua"_s);
        QVERIFY(choice->isVisible());
        QCOMPARE(choice->currentText(), u"Come il sistema"_s);
        QStringList offered;
        // The entry for the system's language must be at index 0: the end of this test sends that
        // index to undo the choice.
        for (int i = 0; i < choice->count(); ++i)
            offered << choice->itemText(i);
        QCOMPARE(offered, (QStringList{u"Come il sistema"_s, u"Italiano"_s, u"English"_s, u"Deutsch"_s, u"Français"_s,
                                       u"Español"_s}));
        // The texts stay as they are until the next start.
        choice->setCurrentIndex(choice->findText(u"Deutsch"_s));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it to reach the window's handler.
        emit choice->activated(choice->currentIndex());
        QCOMPARE(MessageText(w), u"La lingua scelta vale dal prossimo avvio del gioco."_s);
        QCOMPARE(Button(w, u"CMD_Nuova_Partita"_s)->text(), u"Nuova partita"_s);
    }
    QCOMPARE(numerella::PlayerSettings::ChosenLanguage(saved), u"de"_s);
    // This window is never shown: the box has to stand at the stored language as soon as the
    // window is built.
    F_Principale next(1, dir.path());
    QCOMPARE(Find<QComboBox>(next, u"CMB_Lingua"_s)->currentText(), u"Deutsch"_s);
    auto* choice = Find<QComboBox>(next, u"CMB_Lingua"_s);
    // The box still stands at Deutsch here, so the handler must go by the index in the signal and
    // not by the box's current one. Index 0 clears the stored code.
    emit choice->activated(0);
    QCOMPARE(numerella::PlayerSettings::ChosenLanguage(saved), QString());
}

void LanguageTest::panelsSpeakTheLocalesLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    // True where a translator is expected. The other translations are checked by their code in
    // translationsReachTheWindow, so here a row is either English or the game's own Italian.
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << QLocale(u"en_US"_s) << true;
    QTest::newRow("en_GB") << QLocale(u"en_GB"_s) << true;
    QTest::newRow("it_IT") << QLocale(u"it_IT"_s) << false;
    QTest::newRow("pt_BR") << QLocale(u"pt_BR"_s) << false;
    QTest::newRow("C") << QLocale::c() << false;
}

// The window is made after the translator is installed, as the program does;
// every panel is checked on the screen that shows it.
void LanguageTest::panelsSpeakTheLocalesLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, english);
    const std::unique_ptr<QTranslator> translator(numerella::InstallTranslation(*qApp, locale));
    // Both directions count: the English rows must get a translator, and the others must get none,
    // so that the Italian texts in the source show through.
    QCOMPARE(translator != nullptr, english);
    // The Italian text comes first and the English second in each call below; swapping them would
    // fail under every locale.
    auto expect = [english](const QString& italian, const QString& inEnglish) { return english ? inEnglish : italian; };

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    F_Principale w(1, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Main menu.
    QCOMPARE(Find<numerella::CaptionPanel>(w, u"PNL_Menu_Principale"_s)->accessibleName(),
             expect(u"Menù principale"_s, u"Main menu"_s));
    QCOMPARE(Button(w, u"CMD_Nuova_Partita"_s)->text(), expect(u"Nuova partita"_s, u"New game"_s));
    QCOMPARE(Button(w, u"CMD_Inserisci_Schema"_s)->text(), expect(u"Inserisci schema"_s, u"Enter a puzzle"_s));
    QCOMPARE(Button(w, u"CMD_Esci"_s)->text(), expect(u"Esci"_s, u"Quit"_s));

    // A storage notice: there is no saved game yet.
    Click(w, u"CMD_Carica_Partita"_s);
    QCOMPARE(MessageText(w), expect(u"Nessuna partita salvata."_s, u"No saved game."_s));
    QCOMPARE(MessageButtons(w), expect(u"Chiudi"_s, u"Close"_s));
    Click(w, u"CMD_Chiudi_Messaggio"_s);

    // Credits.
    Click(w, u"CMD_Crediti"_s);
    QCOMPARE(Find<QWidget>(w, u"PNL_Crediti"_s)->accessibleName(), expect(u"Crediti..."_s, u"Credits..."_s));
    QCOMPARE(Button(w, u"CMD_Chiudi_Crediti"_s)->text(), expect(u"Chiudi"_s, u"Close"_s));
    // The release, from the project's one version number.
    QCOMPARE(Find<QLabel>(w, u"LBL_Versione"_s)->text(),
             expect(u"Versione "_s, u"Version "_s) + QStringLiteral(NUMERELLA_VERSION));
    Click(w, u"CMD_Chiudi_Crediti"_s);

    // New-game options.
    Click(w, u"CMD_Nuova_Partita"_s);
    QCOMPARE(Find<QWidget>(w, u"PNL_Opzioni_Partita"_s)->accessibleName(),
             expect(u"Opzioni per la creazione di una nuova partita"_s, u"Options for a new game"_s));
    QCOMPARE(Find<QWidget>(w, u"PNL_Difficolta"_s)->accessibleName(),
             expect(u"Scegli la difficoltà"_s, u"Choose the difficulty"_s));
    // The number in the name is the level and not the button's position: the four levels are 0, 2,
    // 4 and 6, so 6 is the last button.
    QCOMPARE(Button(w, u"OPT_Difficolta_0"_s)->text(), expect(u"Facile"_s, u"Easy"_s));
    QCOMPARE(Button(w, u"OPT_Difficolta_6"_s)->text(), expect(u"Molto difficile!!!"_s, u"Very hard!!!"_s));
    QCOMPARE(Button(w, u"CHK_Una_Sola_Soluzione"_s)->text(), expect(u"Una sola soluzione"_s, u"One solution only"_s));
    QCOMPARE(Button(w, u"CMD_Crea"_s)->text(), expect(u"Crea!"_s, u"Create!"_s));

    // A saved game with one open cell, r5c5, to play.
    const QString board = SolutionOpenAt({41});
    // The test writes the file itself while the window is open, and the load button then finds it.
    // Cells count from 1 along the rows, so r5c5 is 4 * 9 + 5 = 41.
    QVERIFY(numerella::SaveSavedGame(
                numerella::SavedGamePath(dir.path()),
                numerella::EncodeSavedGame(QString::fromLatin1(kPuzzle), QString::fromLatin1(kSolution), board))
                .ok);
    Click(w, u"CMD_Carica_Partita"_s);
    QCOMPARE(Board(w), board);

    // In-game panel, clock, aids and pad.
    QCOMPARE(Find<QWidget>(w, u"PNL_Opzioni_InGame"_s)->accessibleName(), expect(u"Gestione partita"_s, u"Game"_s));
    QCOMPARE(Button(w, u"CMD_Colora_Caselle"_s)->text(), expect(u"Colora numeri"_s, u"Colour numbers"_s));
    QCOMPARE(Button(w, u"CMD_Suggerimento"_s)->text(), expect(u"Suggerimento"_s, u"Hint"_s));
    QCOMPARE(Button(w, u"CMD_Esci_Partita"_s)->text(), expect(u"Esci dalla partita"_s, u"Leave game"_s));
    QCOMPARE(Find<QWidget>(w, u"PNL_Tempo"_s)->accessibleName(), expect(u"Tempo di gioco"_s, u"Playing time"_s));
    QCOMPARE(Button(w, u"CMD_Note"_s)->text(), expect(u"Note"_s, u"Notes"_s));
    QCOMPARE(Button(w, u"CMD_Candidati"_s)->text(), expect(u"Candidati"_s, u"Fill notes"_s));
    QCOMPARE(Button(w, u"CHK_Segna_Conflitti"_s)->text(), expect(u"Segna i conflitti"_s, u"Mark conflicts"_s));
    QCOMPARE(Button(w, u"CHK_Segna_Conflitti"_s)->toolTip(),
             expect(u"Segna in rosso le cifre ripetute nella stessa riga, colonna o riquadro"_s,
                    u"Marks in red the digits repeated in the same row, column or box"_s));
    // The tenth pad button shows just a space, so its accessible name is what tells a screen
    // reader that it blanks a box.
    QCOMPARE(Button(w, u"CMD_Numero_10"_s)->accessibleName(), expect(u"Vuoto"_s, u"Blank"_s));
    // Cell 3 is r1c3, which holds a 4 in kPuzzle; the name calls it given because the puzzle has
    // it, not because the box is full.
    QCOMPARE(Cell(w, 3)->accessibleName(), expect(u"Riga 1, colonna 3, numero dato"_s, u"Row 1, column 3, given"_s));

    // A notice, and the hint's question in the game's words.
    Click(w, u"CMD_Controlla"_s);
    // One open cell calls for the singular, "manca 1 casella" and "1 box", so this checks that
    // form of the text and not the plural.
    QCOMPARE(MessageText(w), expect(u"Nessun errore finora: manca 1 casella"_s, u"No mistakes so far: 1 box to go"_s));
    Click(w, u"CMD_Chiudi_Messaggio"_s);
    // The hint comes in two steps: the first press points at the box and names the technique, the
    // second explains it and offers to write the number.
    Click(w, u"CMD_Suggerimento"_s);
    QCOMPARE(MessageText(w), expect(u"Guarda la casella di riga 5 colonna 5: le resta un solo numero possibile "
                                    u"(singolo nudo).\r\nPremi di nuovo Suggerimento per saperne di più."_s,
                                    u"Look at the box at row 5 column 5: only one number is left for it (naked "
                                    u"single).\r\nPress Hint again to learn more."_s));
    Click(w, u"CMD_Suggerimento"_s);
    QCOMPARE(MessageText(w),
             expect(u"Singolo nudo. Nella riga, nella colonna e nel blocco di riga 5 colonna 5 ci sono già 1, 3, 4, "
                    u"5, 6, 7, 8 e 9: il numero da mettere nella casella è 2\r\nScrivo il numero?"_s,
                    u"Naked single. The row, column and block of row 5 column 5 already hold 1, 3, 4, 5, 6, 7, 8 "
                    u"and 9: the number for this box is 2\r\nShall I write it in?"_s));
    QCOMPARE(MessageButtons(w), expect(u"Si No"_s, u"Yes No"_s));
    // Declining leaves r5c5 open, so the game is not completed and the commands below still have a
    // game to act on.
    Click(w, u"CMD_No"_s);

    // A question of two lines.
    Click(w, u"CMD_Resetta"_s);
    QCOMPARE(MessageText(w), expect(u"Verranno cancellate tutte le caselle inserite dall'utente.\r\nContinuare?"_s,
                                    u"All the numbers you have entered will be erased.\r\nContinue?"_s));
    Click(w, u"CMD_No"_s);

    // The pause and its cover.
    QCOMPARE(Button(w, u"CMD_Pausa"_s)->text(), expect(u"Pausa"_s, u"Pause"_s));
    Click(w, u"CMD_Pausa"_s);
    QCOMPARE(Button(w, u"CMD_Pausa"_s)->text(), expect(u"Riprendi"_s, u"Resume"_s));
    // Italian says "Pausa" both on the button and on the cover, English "Pause" and "Paused", so
    // the two texts need separate entries in the translation.
    QCOMPARE(Find<QWidget>(w, u"COV_Pausa"_s)->accessibleName(), expect(u"Pausa"_s, u"Paused"_s));
}

// The class is declared in a .cpp file, so the moc output included below has to follow it; without
// that the Q_OBJECT class does not link.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
