// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the game window through its screens as a player would and saves a
// picture of each: numerella_game_screens <output folder> [--lang CODE]
// [--dark] [--size WIDTHxHEIGHT | --maximized]. Not a test; it is there so
// the look of the screens can be checked by eye, in the game's Italian or,
// with --lang en, de, fr or es, in a translation (--english stays for
// --lang en), with --dark in the dark look, chosen on "Aspetto" first, at
// the window's default size or at another (--maximized takes the screen's
// whole free area, as a window manager would).
#include "game/grid_panel.h"
#include "game/main_window.h"
#include "game/session/language.h"
#include "game_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using gametest::Session;
using numerella::F_Principale;
using numerella::Message;

namespace {

QPushButton* Button(QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

QLineEdit* Cell(QWidget& window, int k) { return window.findChild<QLineEdit*>(QStringLiteral("txtCELL_%1").arg(k)); }

void Save(QWidget& window, const QString& folder, const char* name)
{
    QApplication::processEvents();
    window.grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// "Usa schema", and the worker's verdict.
void UseTypedPuzzle(F_Principale& window)
{
    QTest::mouseClick(Button(window, "CMD_Usa_Schema"), Qt::LeftButton);
    if (!gametest::WaitWhileBusy(window))
        std::fprintf(stderr, "no verdict on the typed puzzle\n");
}

// Leaves the game, types a puzzle into the own-puzzle grid and plays it.
void PlayOwnPuzzle(F_Principale& window, const char* puzzle)
{
    QTest::mouseClick(Button(window, "CMD_Esci_Partita"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Inserisci_Schema"), Qt::LeftButton);
    for (int k = 1; k <= 81; ++k)
        if (puzzle[k - 1] != '0')
            QTest::keyClick(Cell(window, k), puzzle[k - 1]);
    UseTypedPuzzle(window);
}

struct HintScreen {
    const char* name;
    const char* board;
};

// Boards whose first hint is of each kind.
constexpr HintScreen kHintScreens[] = {
    {"naked-single", "025900000400018000700006400006000907007080002180000605509000000000000100000004000"},
    {"hidden-single", "025900000403018000700006400356000987947685312182000645509000000000000100000004000"},
    {"claiming", "200719465415386279769002831190275306602930517007160900000601700071023600026897100"},
    {"claiming-one-box", "106050097489127635057069081615084073040705160070610540060001024091040756004006010"},
    {"pointing", "004000651600000000001000408712958364845300729000427185020500000000002000403100000"},
    {"naked-pair", "020000936609300042300000078003600095290070680000000010900000457004050321030400869"},
    {"trial", "182967453359010876746538192073100008061870034408003017835001709014700385007385041"},
    {"trial-four-values", "700064590900510007050789400205090786600070354070056219500627043007945000462138975"},
    {"reveal", "025940001403018000700006400356421987947685312182000645509000004004000100000004000"},
};

void ShowHintKinds(F_Principale& window, const QString& folder)
{
    for (const HintScreen& screen : kHintScreens) {
        PlayOwnPuzzle(window, screen.board);
        const QByteArray name = QByteArray("22-hint-") + screen.name;
        QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
        Save(window, folder, (name + "-1").constData());
        if (Session(window).advice().vague) {
            QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
            Save(window, folder, (name + "-2").constData());
        }
        std::printf("%s: %s\n", screen.name,
                    qPrintable(window.findChild<QLabel*>(QStringLiteral("LBL_Messaggio"))->text()));
    }
    // A digit of the player's that leaves the board no completion.
    PlayOwnPuzzle(window, kHintScreens[0].board);
    QTest::keyClick(Cell(window, 1), '3');
    QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
    Save(window, folder, "22-hint-mistake");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QStringList flags = QApplication::arguments().mid(2);
    if (flags.contains(QStringLiteral("--english")))
        numerella::InstallTranslation(app, QStringLiteral("en"));
    if (const qsizetype lang = flags.indexOf(QStringLiteral("--lang")); lang >= 0 && lang + 1 < flags.size())
        numerella::InstallTranslation(app, flags[lang + 1]);
    QSize size;
    const bool maximized = flags.contains(QStringLiteral("--maximized"));
    if (const qsizetype at = flags.indexOf(QStringLiteral("--size")); at >= 0 && at + 1 < flags.size()) {
        const QStringList sides = flags[at + 1].split(QLatin1Char('x'));
        if (sides.size() == 2)
            size = QSize(sides[0].toInt(), sides[1].toInt());
    }
    QDir().mkpath(folder);
    QTemporaryDir saveDir;

    F_Principale window(20240611, saveDir.path());
    if (size.isValid())
        window.resize(size);
    if (maximized)
        window.showMaximized();
    else
        window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (flags.contains(QStringLiteral("--dark"))) {
        // "Scuro" is the entry after "Chiaro".
        auto* look = window.findChild<QComboBox*>(QStringLiteral("CMB_Aspetto"));
        look->setFocus();
        QTest::keyClick(look, Qt::Key_Down);
    }
    // Without a window manager nothing answers the request.
    if (maximized && window.screen() && window.frameGeometry() != window.screen()->availableGeometry())
        window.setGeometry(window.screen()->availableGeometry());
    Save(window, folder, "01-main-menu");

    QTest::mouseClick(Button(window, "CMD_Crediti"), Qt::LeftButton);
    Save(window, folder, "02-credits");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Crediti"), Qt::LeftButton);

    QTest::mouseClick(Button(window, "CMD_Nuova_Partita"), Qt::LeftButton);
    Save(window, folder, "03-new-game-options");

    // The progress message is caught while the real generator is held.
    auto gate = std::make_shared<gametest::Gate>();
    Session(window).maker().setPuzzleSource([gate](numerella::Model& m, int level, numerella::RandomSource& rng,
                                                   const numerella::GenerationOptions& options,
                                                   const std::stop_token& stop) {
        gate->Pass(stop);
        return numerella::GeneratePuzzle(m, level, rng, options, stop);
    });
    gate->Hold();
    QTest::mouseClick(Button(window, "CMD_Crea"), Qt::LeftButton);
    if (!gate->WaitForCalls(1))
        return 1;
    Save(window, folder, "04-creating");
    gate->Release();
    if (!gametest::WaitWhileBusy(window))
        return 1;
    Save(window, folder, "05-game-start");

    // Ask for hints until one offers its number, filling the cell a notice
    // names from the solution meanwhile.
    const QString solution = Session(window).gameSolution();
    auto pad = [&window](int digit) {
        QTest::mouseClick(Button(window, QStringLiteral("CMD_Numero_%1").arg(digit).toLatin1().constData()),
                          Qt::LeftButton);
    };
    for (int tries = 0; tries < 81; ++tries) {
        QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
        // The first press only names the box; the second gives the digit.
        if (Session(window).advice().vague)
            QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
        if (Session(window).messageKind() == Message::AskWriteHint)
            break;
        std::printf("notice: %s\n", qPrintable(window.findChild<QLabel*>(QStringLiteral("LBL_Messaggio"))->text()));
        QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);
        for (int k = 1; k <= 81; ++k)
            if (Cell(window, k)->text().isEmpty()) {
                pad(solution.at(k - 1).digitValue());
                QTest::mouseClick(Cell(window, k), Qt::LeftButton);
                break;
            }
    }
    Save(window, folder, "06-hint-offer");
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Colora_Caselle"), Qt::LeftButton);
    Save(window, folder, "07-hint-written-coloured");

    // A few entries, one of them wrong.
    int written = 0;
    for (int k = 1; k <= 81 && written < 5; ++k) {
        if (Cell(window, k)->isReadOnly() || !Cell(window, k)->text().isEmpty())
            continue;
        const int digit = solution.at(k - 1).digitValue();
        pad(written == 2 ? digit % 9 + 1 : digit);
        QTest::mouseClick(Cell(window, k), Qt::LeftButton);
        ++written;
    }
    QTest::mouseClick(Button(window, "CMD_Salva_Partita"), Qt::LeftButton);
    Save(window, folder, "08-save-question");
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);
    const QString savedBoard = [&] {
        QString b;
        for (int k = 1; k <= 81; ++k)
            b += Cell(window, k)->text().isEmpty() ? QStringLiteral("0") : Cell(window, k)->text();
        return b;
    }();
    QTest::mouseClick(Button(window, "CMD_Esci_Partita"), Qt::LeftButton);
    Save(window, folder, "09-left-the-game");
    QTest::mouseClick(Button(window, "CMD_Carica_Partita"), Qt::LeftButton);
    Save(window, folder, "10-loaded");
    std::printf(
        "loaded board equals saved board: %s\n",
        savedBoard ==
                [&] {
                    QString b;
                    for (int k = 1; k <= 81; ++k)
                        b += Cell(window, k)->text().isEmpty() ? QStringLiteral("0") : Cell(window, k)->text();
                    return b;
                }()
            ? "yes"
            : "no");

    QTest::mouseClick(Button(window, "CMD_Controlla"), Qt::LeftButton);
    Save(window, folder, "11-check-wrong");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);

    // Put every open cell right with the pad, then check.
    for (int k = 1; k <= 81; ++k) {
        if (Cell(window, k)->isReadOnly() || Cell(window, k)->text() == QString(solution.at(k - 1)))
            continue;
        pad(solution.at(k - 1).digitValue());
        QTest::mouseClick(Cell(window, k), Qt::LeftButton);
    }
    QTest::mouseClick(Button(window, "CMD_Controlla"), Qt::LeftButton);
    Save(window, folder, "12-check-right");
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);

    QTest::mouseClick(Button(window, "CMD_Inserisci_Schema"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Colora_Caselle"), Qt::LeftButton);
    const char* own = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    for (int k = 1; k <= 81; ++k)
        if (own[k - 1] != '0')
            QTest::keyClick(Cell(window, k), own[k - 1]);
    Save(window, folder, "13-own-puzzle");
    QTest::keyClick(Cell(window, 3), '5');
    UseTypedPuzzle(window);
    Save(window, folder, "14-own-puzzle-refused");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);
    QTest::keyClick(Cell(window, 3), Qt::Key_Backspace);
    UseTypedPuzzle(window);
    Save(window, folder, "15-own-puzzle-accepted");

    // Note mode, the candidates filled in, and a few notes taken away.
    QTest::mouseClick(Button(window, "CMD_Colora_Caselle"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Note"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Candidati"), Qt::LeftButton);
    for (int k : {3, 4})
        QTest::keyClick(Cell(window, k), Qt::Key_2, Qt::ShiftModifier);
    Save(window, folder, "16-note-mode-candidates");
    QTest::mouseClick(Button(window, "CMD_Note"), Qt::LeftButton);

    // A digit that repeats in its row: r1c3 takes the 5 of r1c1, and the
    // focus goes to a box far from them, so that the marks show.
    QTest::keyClick(Cell(window, 3), '5');
    window.findChild<numerella::GridPanel*>()->FocusCell(63);
    Save(window, folder, "17-conflict");
    QTest::keyClick(Cell(window, 3), Qt::Key_Backspace);

    QTest::mouseClick(Button(window, "CMD_Pausa"), Qt::LeftButton);
    Save(window, folder, "18-pause");
    QTest::mouseClick(Button(window, "CMD_Pausa"), Qt::LeftButton);

    // A hint about a cell in row 5, which the message would cover: it
    // stands over the upper half of the grid instead.
    PlayOwnPuzzle(window, "534678912672195348198342567859761423426803791713924856961537284287419635345286179");
    QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
    Save(window, folder, "19-hint-above-its-cell");
    QTest::mouseClick(Button(window, "CMD_No"), Qt::LeftButton);

    // A hint that rests on a line and a block: the grid tints their cells
    // beside the target, whose notes stay in view, and the message stands
    // where it hides the fewest of them.
    PlayOwnPuzzle(window, "004000651600000000001000408712958364845300729000427185020500000000002000403100000");
    for (Qt::Key digit : {Qt::Key_7, Qt::Key_8})
        QTest::keyClick(Cell(window, 13), digit, Qt::ShiftModifier);
    QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
    Save(window, folder, "19b-hint-with-its-pattern");
    QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);

    // Each kind of hint, in its first step and given in full, then the
    // mistake and the box offered where no hint is left.
    ShowHintKinds(window, folder);

    // A game played to the end without help sets the best time of its
    // level, shown on the new-game options.
    QTest::mouseClick(Button(window, "CMD_Esci_Partita"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Nuova_Partita"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Crea"), Qt::LeftButton);
    if (!gametest::WaitWhileBusy(window))
        return 1;
    const QString easy = Session(window).gameSolution();
    for (int k = 1; k <= 81; ++k)
        if (!Cell(window, k)->isReadOnly())
            QTest::keyClick(Cell(window, k), easy.at(k - 1).toLatin1());
    QTest::mouseClick(Button(window, "CMD_Controlla"), Qt::LeftButton);
    Save(window, folder, "20-record");
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Nuova_Partita"), Qt::LeftButton);
    Save(window, folder, "21-best-time");

    // Seeing digits: a new game, a few notes, then a given focused: its
    // fellows and the notes that hold its digit stand out, and the pad
    // counts what is left of each digit.
    QTest::mouseClick(Button(window, "CMD_Crea"), Qt::LeftButton);
    if (!gametest::WaitWhileBusy(window))
        return 1;
    const QString board = Session(window).gamePuzzle().left(81);
    const QString solved = Session(window).gameSolution();
    const int given = static_cast<int>(board.indexOf(QRegularExpression(QStringLiteral("[1-9]")))) + 1;
    const char seen = board.at(given - 1).toLatin1();
    int notes = 0;
    for (int k = 1; k <= 81 && notes < 6; ++k)
        if (board.at(k - 1) == QLatin1Char('0') && k % 4 == 0) {
            QTest::keyClick(Cell(window, k), seen, Qt::ShiftModifier);
            QTest::keyClick(Cell(window, k), solved.at(k - 1).toLatin1(), Qt::ShiftModifier);
            ++notes;
        }
    // The window may not be active under a bare X server, so the focus is
    // put there as a click on an active window puts it.
    window.findChild<numerella::GridPanel*>()->FocusCell(given);
    Save(window, folder, "22-seeing-a-given");
    // A digit chosen on the pad looks pressed, and its boxes are shown; one
    // digit placed everywhere it goes is greyed.
    const char chosen = seen == '9' ? '1' : static_cast<char>(seen + 1);
    for (int k = 1; k <= 81; ++k)
        if (board.at(k - 1) == QLatin1Char('0') && solved.at(k - 1).toLatin1() == seen)
            QTest::keyClick(Cell(window, k), seen);
    QTest::mouseClick(Button(window, QStringLiteral("CMD_Numero_%1").arg(chosen).toLatin1().constData()),
                      Qt::LeftButton);
    Save(window, folder, "23-pad-choice-and-counts");
    // A hint costs the record: the clock says so.
    QTest::mouseClick(Button(window, "CMD_Suggerimento"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_No"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Chiudi_Messaggio"), Qt::LeftButton);
    Save(window, folder, "24-no-record");
    // A game given up, its solution shown, then the statistics: two easy
    // games solved, one of them with help, and a moderate one given up.
    QTest::mouseClick(Button(window, "CMD_Esci_Partita"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Nuova_Partita"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("OPT_Difficolta_2")), Qt::LeftButton, {},
                      QPoint(8, 13));
    QTest::mouseClick(Button(window, "CMD_Crea"), Qt::LeftButton);
    if (!gametest::WaitWhileBusy(window))
        return 1;
    QTest::mouseClick(Button(window, "CMD_Mostra_Soluzione"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Si"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Esci_Partita"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Nuova_Partita"), Qt::LeftButton);
    QTest::mouseClick(Button(window, "CMD_Statistiche"), Qt::LeftButton);
    Save(window, folder, "22-statistics");
    QTest::mouseClick(Button(window, "CMD_Azzera_Statistiche"), Qt::LeftButton);
    Save(window, folder, "23-statistics-reset-question");
    QTest::mouseClick(Button(window, "CMD_No"), Qt::LeftButton);
    return 0;
}
