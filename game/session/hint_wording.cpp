// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/hint_wording.h"

#include "game/session/hint_tints.h"
#include "solver/grid_geometry.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace numerella {

namespace {

// Makes a string of the number because the arg() overload that fills several markers in one call
// takes strings only.
QString Number(int n) { return QString::number(n); }

// "riga 5 colonna 8"
QString CellName(int cell)
{
    // RowOf and ColOf count from zero and the player from one, hence the + 1 on both.
    return QCoreApplication::translate("Hint", "riga %1 colonna %2").arg(RowOf(cell) + 1).arg(ColOf(cell) + 1);
}

// Digits and boxes read as words: "1, 4 o 8", "1 e 5".
QString Listed(const QStringList& items, bool either)
{
    // value(0) gives an empty string for an empty list and the item itself for a single one, so
    // the code below can count on at least two items and on last().
    if (items.size() <= 1)
        return items.value(0);
    // All but the last item are joined by commas, and the last one hangs on the conjunction: for
    // 1, 4, 8 the head is "1, 4" and the 8 follows "o" or "e".
    const QString head = items.mid(0, items.size() - 1).join(QCoreApplication::translate("Hint", ", "));
    return either ? QCoreApplication::translate("Hint", "%1 o %2").arg(head, items.last())
                  : QCoreApplication::translate("Hint", "%1 e %2").arg(head, items.last());
}

// Makes one item of each character, in the order given and with repeats kept; a caller that wants
// the digits in increasing order sorts them first.
QStringList DigitItems(const std::string& digits)
{
    QStringList items;
    for (const char c : digits)
        items << QString(QLatin1Char(c));
    return items;
}

QString Digits(const std::string& digits, bool either) { return Listed(DigitItems(digits), either); }

// "il 7", and in Italian "l'1", "l'8".
QString TheDigit(int digit)
{
    // Of the digits 1 to 9 only "uno" and "otto" begin with a vowel, so only 1 and 8 take the
    // elided article.
    return digit == 1 || digit == 8 ? QCoreApplication::translate("Hint", "l'%1").arg(digit)
                                    : QCoreApplication::translate("Hint", "il %1").arg(digit);
}

// "nella riga 5", "Nel blocco 4".
QString InUnit(HintUnit unit, bool capital)
{
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged;
    // the lookup happens in translate() below. Each sentence is therefore written out whole for
    // each unit, and a translator never has to fit pieces together. kNone shares the block's
    // words, so each listed kind gives a text.
    const char* text = nullptr;
    switch (unit.kind) {
    case HintUnitKind::kRow:
        text = capital ? QT_TRANSLATE_NOOP("Hint", "Nella riga %1") : QT_TRANSLATE_NOOP("Hint", "nella riga %1");
        break;
    case HintUnitKind::kColumn:
        text = capital ? QT_TRANSLATE_NOOP("Hint", "Nella colonna %1") : QT_TRANSLATE_NOOP("Hint", "nella colonna %1");
        break;
    case HintUnitKind::kBlock:
    case HintUnitKind::kNone:
        text = capital ? QT_TRANSLATE_NOOP("Hint", "Nel blocco %1") : QT_TRANSLATE_NOOP("Hint", "nel blocco %1");
        break;
    }
    return QCoreApplication::translate("Hint", text).arg(unit.number);
}

// "dal resto della riga 5"
QString RestOf(HintUnit unit)
{
    // Rows and columns are tested by name and whatever is left reads as a block, as in InUnit.
    const char* text = unit.kind == HintUnitKind::kRow      ? QT_TRANSLATE_NOOP("Hint", "dal resto della riga %1")
                       : unit.kind == HintUnitKind::kColumn ? QT_TRANSLATE_NOOP("Hint", "dal resto della colonna %1")
                                                            : QT_TRANSLATE_NOOP("Hint", "dal resto del blocco %1");
    return QCoreApplication::translate("Hint", text).arg(unit.number);
}

// "che ora può essere 1, 4 o 8", "che ora può essere solo 4".
QString NowMayBe(const std::string& remaining)
{
    // The count of characters is the count of candidates, so one character selects the wording
    // with "solo".
    return remaining.size() == 1
               ? QCoreApplication::translate("Hint", "ora può essere solo %1").arg(Digits(remaining, true))
               : QCoreApplication::translate("Hint", "ora può essere %1").arg(Digits(remaining, true));
}

QString WriteOffer(const HintResult& hint)
{
    // The line break belongs to the offer, so callers can append the result whether or not there
    // is one: without an offer it adds nothing.
    return hint.offer ? QCoreApplication::translate("Hint", "\r\nScrivo il numero?") : QString();
}

// Sorts the digits ruled out of the target into those the player can see on the board and those an
// earlier step excluded, and words each group apart. With 1 and 2 on the board and 5 excluded
// earlier, the text says that 1 and 2 are already there, then "; 5 è escluso da un passo
// precedente", then the number to write.
QString NakedSingle(const Advice& advice)
{
    const HintResult& hint = advice.hint;
    const HintExplanation& why = hint.explanation;
    std::string held;
    std::string earlier;
    // The conditional yields a reference to one of the two strings, so += appends to the chosen
    // one. A cause that ShownOnBoard refuses counts as an earlier exclusion, the same test by
    // which HintTintsOf leaves it untinted.
    for (const HintCellDigits& cause : why.causes)
        (ShownOnBoard(advice, cause.cell) ? held : earlier) += cause.digits;
    for (const HintCellDigits& item : why.earlier)
        earlier += item.digits;
    // The digits arrive in the order of the causes; sorting lets the player read them in
    // increasing order.
    std::sort(held.begin(), held.end());
    std::sort(earlier.begin(), earlier.end());
    QString text = QCoreApplication::translate("Hint", "Singolo nudo. ");
    if (!held.empty())
        text += QCoreApplication::translate("Hint", "Nella riga, nella colonna e nel blocco di %1 ci sono già %2")
                    .arg(CellName(hint.target), Digits(held, false));
    if (!earlier.empty()) {
        // The semicolon joins two clauses, so it is written only when the first one is there.
        if (!held.empty())
            text += QCoreApplication::translate("Hint", "; ");
        // The verb agrees with the number of digits, not of steps: "5" takes the singular, "59"
        // the plural even if a single step excluded both.
        text +=
            earlier.size() == 1
                ? QCoreApplication::translate("Hint", "%1 è escluso da un passo precedente").arg(Digits(earlier, false))
                : QCoreApplication::translate("Hint", "%1 sono esclusi da passi precedenti")
                      .arg(Digits(earlier, false));
    }
    return text
           + QCoreApplication::translate("Hint", ": il numero da mettere nella casella è %1")
                 .arg(QString::fromStdString(why.remaining))
           + WriteOffer(hint);
}

// Names cells where NakedSingle names digits: the causes are the boxes holding the digit, and the
// earlier items are boxes that had already lost it. Either clause drops out when its list is
// empty, and the sentence still closes properly.
QString HiddenSingle(const Advice& advice)
{
    const HintResult& hint = advice.hint;
    const HintExplanation& why = hint.explanation;
    QStringList holders;
    for (const HintCellDigits& cause : why.causes)
        holders << CellName(cause.cell);
    // All three markers are filled in one call, giving for example "Nella riga 5 il 7 può stare
    // solo in riga 5 colonna 8".
    QString text = QCoreApplication::translate("Hint", "Singolo nascosto. %1 %2 può stare solo in %3")
                       .arg(InUnit(why.unit, true), TheDigit(why.digit), CellName(hint.target));
    if (!holders.isEmpty())
        text += QCoreApplication::translate("Hint", ": le altre caselle vedono %1 di %2")
                    .arg(TheDigit(why.digit), Listed(holders, false));
    QStringList earlier;
    for (const HintCellDigits& item : why.earlier)
        earlier << CellName(item.cell);
    if (!earlier.isEmpty())
        text += QCoreApplication::translate("Hint", "; in %1 era già escluso da un passo precedente")
                    .arg(Listed(earlier, false));
    return text + WriteOffer(hint);
}

// "si toglie il 7 da riga 5 colonna 8, che ora ..." when the target is the
// only box to lose it, else "si toglie il 7 dal resto della riga 5: riga 5
// colonna 8 ora ...".
QString Removal(const HintResult& hint, const QString& what, HintUnit area)
{
    const HintExplanation& why = hint.explanation;
    // A single removal in some box other than the target does not count here; it gets the general
    // form, which names the area and then the target.
    const bool onlyTarget = why.removals.size() == 1 && why.removals.front().cell == hint.target;
    if (onlyTarget)
        return QCoreApplication::translate("Hint", "%1 da %2, che %3")
            .arg(what, CellName(hint.target), NowMayBe(why.remaining));
    return QCoreApplication::translate("Hint", "%1 %2, e %3 %4")
        .arg(what, RestOf(area), CellName(hint.target), NowMayBe(why.remaining));
}

// Serves both directions of the technique. The digit is confined within why.unit to the cells
// shared with why.lockedTo, so it is the rest of lockedTo that loses it, and that unit is the area
// given to Removal. With block 4 as unit and row 5 as lockedTo: "Nel blocco 4 il 7 può stare solo
// nella riga 5: si toglie il 7 dal resto della riga 5".
QString LockedCandidates(const HintResult& hint)
{
    const HintExplanation& why = hint.explanation;
    const QString what = QCoreApplication::translate("Hint", "si toglie %1").arg(TheDigit(why.digit));
    return QCoreApplication::translate("Hint", "Candidati bloccati. %1 %2 può stare solo %3: %4")
               .arg(InUnit(why.unit, true), TheDigit(why.digit), InUnit(why.lockedTo, false),
                    Removal(hint, what, why.lockedTo))
           + WriteOffer(hint);
}

QString NakedPair(const HintResult& hint)
{
    const HintExplanation& why = hint.explanation;
    // The wording below reads causes[0] and causes[1]; with any other count the solver's own text
    // is used instead.
    if (why.causes.size() != 2)
        return QString::fromStdString(hint.text);
    // The pair's digits are taken from its first cell and serve for both. They are joined in two
    // ways: for "47" the removed digits read "4 e 7", while what the two cells can be reads "4 o
    // 7".
    const std::string& pair = why.causes.front().digits;
    const QString what = QCoreApplication::translate("Hint", "si tolgono %1").arg(Digits(pair, false));
    // The pair clears the unit it lies in, so the area given to Removal is why.unit itself, unlike
    // in LockedCandidates.
    return QCoreApplication::translate("Hint", "Coppia nuda. %1 le caselle di %2 possono essere solo %3: %4")
               .arg(InUnit(why.unit, true), Listed({CellName(why.causes[0].cell), CellName(why.causes[1].cell)}, false),
                    Digits(pair, true), Removal(hint, what, why.unit))
           + WriteOffer(hint);
}

// Lists the values tried in one cell and the number the target takes, then explains the first
// trial that fails and sums up the others.
QString Trial(const HintResult& hint)
{
    const HintExplanation& why = hint.explanation;
    const QString tried = CellName(why.triedCell);
    std::string values;
    // Each value becomes one character, 4 giving '4', which holds for the digits 1 to 9 only.
    for (const HintTrial& trial : why.trials)
        values += static_cast<char>('0' + trial.value);
    QString text =
        QCoreApplication::translate(
            "Hint", "Tentativi. La casella di %1 può essere %2, e con ognuno di questi numeri %3 diventa %4.")
            .arg(tried, Digits(values, true), CellName(hint.target), QString::fromStdString(why.remaining));
    // The first contradiction in words; the others are tinted, and named
    // by their values only.
    std::string alike;
    // Collects in alike the values whose trial ends in a contradiction. If 2, 5 and 9 all fail, 2
    // gets the full sentence, alike ends as "259", and substr(1) leaves "59" for the closing
    // remark "Anche con 5 e 9".
    for (const HintTrial& trial : why.trials) {
        QString failure;
        // The failing cell is tested before the failing unit, in the same order as in HintTintsOf,
        // so that words and tints point at the same place.
        if (trial.failingCell != 0)
            failure = QCoreApplication::translate("Hint", "la casella di %1 resterebbe senza numeri possibili")
                          .arg(CellName(trial.failingCell));
        else if (trial.failingUnit.kind != HintUnitKind::kNone)
            failure = QCoreApplication::translate("Hint", "%1 non resterebbe posto per %2")
                          .arg(InUnit(trial.failingUnit, false), TheDigit(trial.failingDigit));
        // A trial that names neither a cell nor a unit has met no contradiction; it stays out of
        // both the explanation and alike.
        if (failure.isEmpty())
            continue;
        // alike is still empty only at the first failure, so this test must come before the value
        // is appended. %1 and %2 occur twice in the sentence, and arg() fills every occurrence.
        if (alike.empty())
            text += QCoreApplication::translate("Hint", " Se in %1 ci fosse %2, %3: quindi %1 non è %2.")
                        .arg(tried, Number(trial.value), failure);
        alike += static_cast<char>('0' + trial.value);
    }
    // With a single failure the sentence above has said it all; from two on, the first is cut off
    // because it is already explained.
    if (alike.size() > 1)
        text += QCoreApplication::translate("Hint", " Anche con %1 si arriva a una contraddizione.")
                    .arg(Digits(alike.substr(1), false));
    return text + WriteOffer(hint);
}

// The first step: the box and the technique.
QString VagueHint(const HintResult& hint)
{
    // The clue draws on the units or the tried cell but never on why.digit or why.remaining, and
    // no offer to write the number follows. Keep it so when adding a kind: the digit belongs to
    // the full hint.
    const HintExplanation& why = hint.explanation;
    QString clue;
    switch (hint.kind) {
    case HintKind::kPropagation:
        clue = QCoreApplication::translate("Hint", "le resta un solo numero possibile (singolo nudo)");
        break;
    case HintKind::kHiddenSingle:
        clue = QCoreApplication::translate("Hint", "%1 c'è un numero che può stare solo lì (singolo nascosto)")
                   .arg(InUnit(why.unit, false));
        break;
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine:
        // The first unit is the one the digit is confined in and the second the one it is locked
        // to, in the same order as in LockedCandidates.
        clue = QCoreApplication::translate("Hint", "un numero che %1 può stare solo %2 non può stare qui "
                                                   "(candidati bloccati)")
                   .arg(InUnit(why.unit, false), InUnit(why.lockedTo, false));
        break;
    case HintKind::kNakedPair:
        clue = QCoreApplication::translate("Hint", "%1 due caselle si dividono due numeri, che qui non possono "
                                                   "stare (coppia nuda)")
                   .arg(InUnit(why.unit, false));
        break;
    case HintKind::kForcingByTrial:
        clue = QCoreApplication::translate("Hint", "provando i numeri possibili di %1 si trova il suo (tentativi)")
                   .arg(CellName(why.triedCell));
        break;
    case HintKind::kNone:
        break;
    }
    return QCoreApplication::translate("Hint", "Guarda la casella di %1: %2.\r\n"
                                               "Premi di nuovo Suggerimento per saperne di più.")
        .arg(CellName(hint.target), clue);
}

} // namespace

QString HintWording(const Advice& advice)
{
    const HintResult& hint = advice.hint;
    // Must come before the vague test, since VagueHint words a target and a technique that exist
    // only when a hint was found.
    if (!hint.found)
        return QCoreApplication::translate("Hint", "Nessun aiuto disponibile!");
    if (advice.vague)
        return VagueHint(hint);
    switch (hint.kind) {
    case HintKind::kPropagation:
        return NakedSingle(advice);
    case HintKind::kHiddenSingle:
        return HiddenSingle(advice);
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine:
        return LockedCandidates(hint);
    case HintKind::kNakedPair:
        return NakedPair(hint);
    case HintKind::kForcingByTrial:
        return Trial(hint);
    case HintKind::kNone:
        break;
    }
    // Reached by kNone, which has no wording here, so a found hint of that kind still shows the
    // solver's text.
    return QString::fromStdString(hint.text);
}

QString AdviceWording(const Advice& advice)
{
    const int row = RowOf(advice.cell) + 1;
    const int column = ColOf(advice.cell) + 1;
    switch (advice.kind) {
    case Advice::Kind::Mistake:
        // The chained calls fill the lowest marker left each time, so the row must come before the
        // column.
        return QCoreApplication::translate("Hint", "La casella di riga %1 colonna %2 contiene un errore\r\n"
                                                   "Lo cancello?")
            .arg(row)
            .arg(column);
    case Advice::Kind::Reveal:
        return QCoreApplication::translate("Hint", "Nessun aiuto disponibile!\r\n"
                                                   "Vuoi che scriva il numero di una casella?");
    case Advice::Kind::Hint:
    // Both kinds go on to HintWording, which itself says that no help is available when the hint
    // was not found.
    case Advice::Kind::Nothing:
        break;
    }
    return HintWording(advice);
}

QString VerdictWording(const PuzzleVerdict& verdict)
{
    // These texts live in the "OwnPuzzle" context, not in "Hint". The translation tools cannot
    // follow a literal through the lambda, so each one passed to it must be marked with
    // QT_TRANSLATE_NOOP under that same context, or it stays Italian.
    auto said = [](const char* text) { return QCoreApplication::translate("OwnPuzzle", text); };
    switch (verdict.kind) {
    case PuzzleVerdict::Kind::Repeated: {
        // Any unit that is neither row nor column is worded as a block.
        const char* where = verdict.unit == kUnitRow ? QT_TRANSLATE_NOOP("OwnPuzzle", "Il %1 è ripetuto nella riga %2")
                            : verdict.unit == kUnitColumn
                                ? QT_TRANSLATE_NOOP("OwnPuzzle", "Il %1 è ripetuto nella colonna %2")
                                : QT_TRANSLATE_NOOP("OwnPuzzle", "Il %1 è ripetuto nel riquadro %2");
        return said(where).arg(verdict.digit).arg(verdict.unitNumber);
    }
    case PuzzleVerdict::Kind::TooFewGivens:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle", "Lo schema ha meno di 17 numeri: non può avere una sola soluzione"));
    case PuzzleVerdict::Kind::NoSolution:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle",
                                      "Lo schema non ha soluzione: nessuna griglia completa rispetta questi numeri"));
    case PuzzleVerdict::Kind::SeveralSolutions:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle", "Lo schema ha più di una soluzione"));
    case PuzzleVerdict::Kind::SeveralAccepted:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle", "Schema accettato: ha più di una soluzione"));
    // These two have no words here, and the caller receives an empty string.
    case PuzzleVerdict::Kind::OneSolution:
    case PuzzleVerdict::Kind::Failed:
        break;
    }
    return QString();
}

} // namespace numerella
