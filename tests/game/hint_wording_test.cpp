// SPDX-License-Identifier: GPL-3.0-or-later
// The hint as the game words it: each kind in Italian and in English from
// the solver's explanation, in its first step and in full, and every hint
// met while following the hints of many puzzles to the end worded in the
// game's language, its digits read as words.
#include "game/session/hint_wording.h"
#include "game/session/language.h"
#include "hint_puzzles.h"
#include "solver/model.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using numerella::Advice;
using numerella::HintKind;
using numerella::Model;

namespace {

// The advice on a board, in full or in its first step.
Advice AdviceOn(const std::string& board, bool vague = false)
{
    // A fresh model for each call, so nothing learnt from one board can colour the advice on the
    // next. The vague flag is set on the finished advice and not passed to the solver: the same
    // hint can therefore be worded both ways by changing that one field, as
    // everyHintInTheGamesLanguage does on copies.
    Model m;
    m.InitGrid();
    Advice advice = numerella::Advise(m, board, board, std::string());
    advice.vague = vague;
    return advice;
}

// Every hint of a puzzle, in full, the player writing the solution's digit
// into the cell each hint names, until the solver has no more to say.
QList<Advice> HintsThrough(std::string puzzle)
{
    // The puzzles may mark an empty cell with a dot, while the boards handed to AdviceOn use 0.
    // The argument is taken by value, so the caller's text is left alone.
    for (char& c : puzzle)
        c = c == '.' ? '0' : c;
    // Guessing is switched on before Solve, so that a puzzle the solver can't finish by deduction
    // still yields its solution. A puzzle that fails even then stops the whole test program, since
    // following its hints would have no right digits to write.
    Model m;
    m.InitGrid();
    m.ResetModel();
    m.LoadPuzzle(puzzle);
    m.UseGuessing = true;
    if (!m.Solve(true))
        qFatal("a test puzzle without a solution: %s", puzzle.c_str());
    std::string solution;
    // On a solved model the candidate text of a cell is its single digit, so the string gets one
    // character per cell and solution[k - 1] belongs to cell k. The indexing in the loop below
    // depends on that.
    for (int k = 1; k <= numerella::kCells; ++k)
        solution += m.CandidateTextOf(k);

    QList<Advice> hints;
    // Targets count from 1 and strings from 0: a hint for cell 12 writes grid[11]. The digit comes
    // from the solution and not from the hint, because some hints only strike out a candidate and
    // leave, say, 7 or 8. Filling the cell all the same changes the board, so that the next pass
    // asks about a new position; the loop ends when the solver finds no hint.
    for (std::string grid = puzzle;;) {
        const Advice advice = AdviceOn(grid);
        if (!advice.hint.found)
            return hints;
        hints << advice;
        grid[advice.hint.target - 1] = solution[advice.hint.target - 1];
    }
}

// Boards whose hint is of each kind: the Italian and the English wording of
// the full hint.
void AddKinds()
{
    // The order of the columns is the order in which the lambda streams its values, and their
    // names and types must match the QFETCH lines of both tests that share this table. The kind
    // travels as an int and is compared as one.
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("italian");
    QTest::addColumn<QString>("english");
    auto row = [](const char* name, const char* board, HintKind kind, const QString& italian, const QString& english) {
        QTest::newRow(name) << QString::fromLatin1(board) << static_cast<int>(kind) << italian << english;
    };
    // Worked out for row 2 column 3: its row gives 4, 1 and 8, its column 5, 6, 7 and 9, its block
    // adds 2, and only 3 is left. The wording merges the three sources into one sorted list
    // without repeats.
    row("naked single", "025900000400018000700006400006000907007080002180000605509000000000000100000004000",
        HintKind::kPropagation,
        u"Singolo nudo. Nella riga, nella colonna e nel blocco di riga 2 colonna 3 ci sono già 1, 2, 4, 5, 6, 7, "
        u"8 e 9: il numero da mettere nella casella è 3\r\nScrivo il numero?"_s,
        u"Naked single. The row, column and block of row 2 column 3 already hold 1, 2, 4, 5, 6, 7, 8 and 9: the "
        u"number for this box is 3\r\nShall I write it in?"_s);
    // The empty boxes of block 2 are row 1 columns 5 and 6, row 2 column 4, and row 3 columns 4
    // and 5. The 4 in column 6 excludes one, the 4 in row 2 another and the 4 in row 3 the last
    // two, so three digits seen explain four boxes.
    row("hidden single", "025900000403018000700006400356000987947685312182000645509000000000000100000004000",
        HintKind::kHiddenSingle,
        u"Singolo nascosto. Nel blocco 2 il 4 può stare solo in riga 1 colonna 5: le altre caselle vedono il 4 "
        u"di riga 9 colonna 6, riga 2 colonna 1 e riga 3 colonna 7\r\nScrivo il numero?"_s,
        u"Hidden single. In block 2 the 4 can only go in row 1 column 5: the other boxes see the 4 in row 9 "
        u"column 6, row 2 column 1 and row 3 column 7\r\nShall I write it in?"_s);
    // r8c5 lost the 7 to a step before the hint, which no digit shows.
    row("hidden single, a box ruled out earlier",
        "602530010000402609000060000201305096000294701000610000000000007004003060705046120", HintKind::kHiddenSingle,
        u"Singolo nascosto. Nel blocco 8 il 7 può stare solo in riga 8 colonna 4: le altre caselle vedono il 7 di "
        u"riga 7 colonna 9 e riga 9 colonna 1; in riga 8 colonna 5 era già escluso da un passo precedente\r\nScrivo il numero?"_s,
        u"Hidden single. In block 8 the 7 can only go in row 8 column 4: the other boxes see the 7 in row 7 column "
        u"9 and row 9 column 1; in row 8 column 5 an earlier step had already ruled it out\r\nShall I write it in?"_s);
    // Row 9 lacks 3, 4 and 5, and column 1 already has a 4, so the 4 falls in column 8 or 9. Row 8
    // column 9 could be 4 or 8 and is left with 8. As more than one box loses the 4, the text
    // speaks of the rest of the block and then names the box that matters.
    row("line to block, several boxes lose the digit",
        "200719465415386279769002831190275306602930517007160900000601700071023600026897100", HintKind::kLineToBlock,
        u"Candidati bloccati. Nella riga 9 il 4 può stare solo nel blocco 9: si toglie il 4 dal resto del blocco "
        u"9, e riga 8 colonna 9 ora può essere solo 8\r\nScrivo il numero?"_s,
        u"Locked candidates. In row 9 the 4 can only go in block 9: remove the 4 from the rest of block 9, and "
        u"row 8 column 9 can now only be 8\r\nShall I write it in?"_s);
    // Covers the Italian article, which is elided before 8: "l'8" where the other digits take
    // "il". Here the 8 goes from one named box, row 9 column 9, which falls from 8 or 9 to 9, so
    // the sentence continues with "che" instead of naming it again.
    row("line to block, an 8", "106050097489127635057069081615084073040705160070610540060001024091040756004006010",
        HintKind::kLineToBlock,
        u"Candidati bloccati. Nella colonna 7 l'8 può stare solo nel blocco 9: si toglie l'8 da riga 9 colonna "
        u"9, che ora può essere solo 9\r\nScrivo il numero?"_s,
        u"Locked candidates. In column 7 the 8 can only go in block 9: remove the 8 from row 9 column 9, which "
        u"can now only be 9\r\nShall I write it in?"_s);
    // Row 2 column 4 goes from 2, 7 or 8 to 7 or 8. With two digits left there is nothing to
    // write, so the wording must end without the question whether to write the number.
    row("block to line", "004000651600000000001000408712958364845300729000427185020500000000002000403100000",
        HintKind::kBlockToLine,
        u"Candidati bloccati. Nel blocco 3 il 2 può stare solo nella riga 2: si toglie il 2 da riga 2 colonna 4, "
        u"che ora può essere 7 o 8"_s,
        u"Locked candidates. In block 3 the 2 can only go in row 2: remove the 2 from row 2 column 4, which can "
        u"now be 7 or 8"_s);
    // Row 3 column 2 could be 1, 4 or 5; the pair takes 1 and 5 and leaves 4. Two digits are
    // removed, which puts the Italian verb in the plural, "si tolgono" against the "si toglie" of
    // a single digit.
    row("naked pair", "020000936609300042300000078003600095290070680000000010900000457004050321030400869",
        HintKind::kNakedPair,
        u"Coppia nuda. Nella riga 3 le caselle di riga 3 colonna 3 e riga 3 colonna 7 possono essere solo 1 o 5: "
        u"si tolgono 1 e 5 dal resto della riga 3, e riga 3 colonna 2 ora può essere solo 4\r\nScrivo il numero?"_s,
        u"Naked pair. In row 3 the boxes row 3 column 3 and row 3 column 7 can only be 1 or 5: remove 1 and 5 "
        u"from the rest of row 3, and row 3 column 2 can now only be 4\r\nShall I write it in?"_s);
    // The text joins two findings: the digit that both candidates lead to in another box, and the
    // candidate that fails, with the box it would leave empty. A single failing candidate must
    // bring no closing sentence about further contradictions.
    row("trial", "182967453359010876746538192073100008061870034408003017835001709014700385007385041",
        HintKind::kForcingByTrial,
        u"Tentativi. La casella di riga 2 colonna 4 può essere 2 o 4, e con ognuno di questi numeri riga 6 "
        u"colonna 2 diventa 2. Se in riga 2 colonna 4 ci fosse 4, la casella di riga 4 colonna 1 resterebbe "
        u"senza numeri possibili: quindi riga 2 colonna 4 non è 4.\r\nScrivo il numero?"_s,
        u"Trial. The box at row 2 column 4 can be 2 or 4, and with each of these numbers row 6 column 2 becomes "
        u"2. If row 2 column 4 were 4, the box at row 4 column 1 would be left with no possible number: so row 2 "
        u"column 4 is not 4.\r\nShall I write it in?"_s);
    // Of the candidates 1, 2, 3 and 8, three fail. Just the first is explained with its emptied
    // box; 2 and 8 are gathered in one last sentence, which keeps the hint short however many
    // fail.
    row("trial, several contradictions",
        "700064590900510007050789400205090786600070354070056219500627043007945000462138975", HintKind::kForcingByTrial,
        u"Tentativi. La casella di riga 1 colonna 2 può essere 1, 2, 3 o 8, e con ognuno di questi numeri riga 2 "
        u"colonna 3 diventa 4. Se in riga 1 colonna 2 ci fosse 1, la casella di riga 1 colonna 3 resterebbe "
        u"senza numeri possibili: quindi riga 1 colonna 2 non è 1. Anche con 2 e 8 si arriva a una "
        u"contraddizione.\r\nScrivo il numero?"_s,
        u"Trial. The box at row 1 column 2 can be 1, 2, 3 or 8, and with each of these numbers row 2 column 3 "
        u"becomes 4. If row 1 column 2 were 1, the box at row 1 column 3 would be left with no possible number: "
        u"so row 1 column 2 is not 1. With 2 and 8 too, a contradiction follows.\r\nShall I write it in?"_s);
}

// Italian words the English game never shows, and English words the
// Italian game never shows.
const QRegularExpression kItalian(u"\\b(riga|colonna|blocco|casella|può|Singolo|Coppia|Tentativi)\\b"_s);
// Whole words, and case matters, which is why "row" is listed in both forms. A single hit in an
// Italian hint means that a piece of it was left in English.
const QRegularExpression kEnglish(u"\\b(Row|row|column|block|could|only be|the)\\b"_s);
// Two digits side by side: a list read as a number, "1478".
const QRegularExpression kDigitRun(u"[1-9][1-9]"_s);

} // namespace

// Qt Test pairs a test with its table by name, so the two language tests each need a _data slot of
// their own, though both fill it from AddKinds. Italian is what the wording gives with no
// translator installed; the English parts hold one only while they run.
class HintWordingTest : public QObject {
    Q_OBJECT
private slots:
    void eachKindInItalian_data() { AddKinds(); }
    void eachKindInItalian();
    void eachKindInEnglish_data() { AddKinds(); }
    void eachKindInEnglish();
    void firstStepNamesBoxAndTechnique();
    void everyHintInTheGamesLanguage();
};

void HintWordingTest::eachKindInItalian()
{
    QFETCH(QString, board);
    QFETCH(int, kind);
    QFETCH(QString, italian);
    const Advice advice = AdviceOn(board.toStdString());
    // The kind is compared first, so that a solver choosing another technique shows up as such and
    // not as a long mismatch of sentences.
    QCOMPARE(static_cast<int>(advice.hint.kind), kind);
    QCOMPARE(numerella::HintWording(advice), italian);
    // For a hint in full the advice adds nothing to the hint's own wording.
    QCOMPARE(numerella::AdviceWording(advice), italian);
}

void HintWordingTest::eachKindInEnglish()
{
    QFETCH(QString, board);
    QFETCH(QString, english);
    // The pointer owns the translator for this row alone. Destroying a QTranslator takes it out of
    // the application, so the tests that follow start in Italian again.
    const std::unique_ptr<QTranslator> translation(
        numerella::InstallTranslation(*QCoreApplication::instance(), QLocale(u"en_GB"_s)));
    // Without a translation the comparison below would fail on Italian text; this stops earlier,
    // at the cause.
    QVERIFY(translation);
    QCOMPARE(numerella::HintWording(AdviceOn(board.toStdString())), english);
}

void HintWordingTest::firstStepNamesBoxAndTechnique()
{
    struct Case {
        const char* board;
        QString italian;
        QString english;
    };
    const Case cases[] = {
        {"025900000400018000700006400006000907007080002180000605509000000000000100000004000",
         u"Guarda la casella di riga 2 colonna 3: le resta un solo numero possibile (singolo nudo).\r\n"
         u"Premi di nuovo Suggerimento per saperne di più."_s,
         u"Look at the box at row 2 column 3: only one number is left for it (naked single).\r\n"
         u"Press Hint again to learn more."_s},
        {"004000651600000000001000408712958364845300729000427185020500000000002000403100000",
         u"Guarda la casella di riga 2 colonna 4: un numero che nel blocco 3 può stare solo nella riga 2 non può "
         u"stare qui (candidati bloccati).\r\nPremi di nuovo Suggerimento per saperne di più."_s,
         u"Look at the box at row 2 column 4: a number that in block 3 can only go in row 2 cannot go here "
         u"(locked candidates).\r\nPress Hint again to learn more."_s},
    };
    // The Italian pass has to be over before the translator is installed below, since the wording
    // follows whatever is installed when it is called.
    for (const Case& c : cases) {
        const Advice advice = AdviceOn(c.board, true);
        QCOMPARE(numerella::AdviceWording(advice), c.italian);
        // The first step gives no digit away.
        QVERIFY(!advice.Offers());
    }
    const std::unique_ptr<QTranslator> translation(
        numerella::InstallTranslation(*QCoreApplication::instance(), QLocale(u"en_GB"_s)));
    for (const Case& c : cases)
        QCOMPARE(numerella::AdviceWording(AdviceOn(c.board, true)), c.english);
}

void HintWordingTest::everyHintInTheGamesLanguage()
{
    // The hints are gathered once and worded later, in both languages and both forms, because
    // solving the puzzles is the same work for either language.
    QList<Advice> hints;
    for (const char* puzzle : gametest::kHintPuzzles)
        hints << HintsThrough(puzzle);
    QSet<HintKind> kinds;
    for (const Advice& advice : hints) {
        kinds << advice.hint.kind;
        for (bool vague : {false, true}) {
            Advice step = advice;
            step.vague = vague;
            const QString text = numerella::HintWording(step);
            // Besides English words this rejects "e'", an apostrophe typed in place of the
            // accented letter.
            QVERIFY2(!text.contains(kEnglish) && !text.contains(u"e'"_s), qPrintable(text));
            // Rows, columns, blocks and digits all lie between 1 and 9, so two digits side by side
            // can only be a list run together: "1, 4, 7 e 8" passes, "1478" does not.
            QVERIFY2(!text.contains(kDigitRun), qPrintable(text));
            // The box the hint is about is named.
            const QString box = u"riga %1 colonna %2"_s.arg(advice.hint.row).arg(advice.hint.column);
            QVERIFY2(text.contains(box), qPrintable(text));
        }
    }
    qInfo("%lld hints worded", static_cast<long long>(hints.size()));
    // Guards the checks above against passing for want of material: if the puzzles stopped
    // producing one of the six kinds, its wording would go unchecked. A kind not listed here fails
    // the comparison too.
    const QSet<HintKind> every = {HintKind::kPropagation, HintKind::kHiddenSingle, HintKind::kLineToBlock,
                                  HintKind::kBlockToLine, HintKind::kNakedPair,    HintKind::kForcingByTrial};
    QCOMPARE(kinds, every);

    const std::unique_ptr<QTranslator> translation(
        numerella::InstallTranslation(*QCoreApplication::instance(), QLocale(u"en_GB"_s)));
    for (const Advice& advice : hints) {
        for (bool vague : {false, true}) {
            Advice step = advice;
            step.vague = vague;
            const QString text = numerella::HintWording(step);
            QVERIFY2(!text.contains(kItalian) && !text.contains(kDigitRun), qPrintable(text));
        }
    }
}

// The wording needs an application object for its translator but no window, so the test runs
// without a display.
QTEST_GUILESS_MAIN(HintWordingTest)
#include "hint_wording_test.moc"
