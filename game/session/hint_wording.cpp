// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/hint_wording.h"

#include "solver/grid_geometry.h"

#include <QCoreApplication>

namespace numerella {

namespace {

// The Italian game has always worded every hint but the one about
// propagation in English; those texts stay as they read.
const char* SourceText(HintKind kind)
{
    // The texts come back untranslated: QT_TRANSLATE_NOOP only marks them for the translation
    // tools, and HintWording does the lookup. Each one keeps %1 for the row, %2 for the column and
    // %3 for the digits, the order in which HintWording fills them.
    switch (kind) {
    case HintKind::kPropagation:
        return QT_TRANSLATE_NOOP("Hint", "Il numero da mettere nella casella di riga %1 e colonna %2 e' %3\r\n"
                                         "Scrivo il numero?");
    case HintKind::kHiddenSingle:
    case HintKind::kLineToBlock:
    case HintKind::kBlockToLine:
        return QT_TRANSLATE_NOOP("Hint", "Row %1 column %2 could only be %3");
    case HintKind::kNakedPair:
        return QT_TRANSLATE_NOOP("Hint", "By ruling out possibilities, row %1 column %2 could only be %3");
    case HintKind::kForcingByTrial:
        return QT_TRANSLATE_NOOP(
            "Hint", "By making certain assumptions in a field it seems that row %1 column %2 could only be %3");
    // No text for this kind: the null below makes HintWording say that no help is available.
    case HintKind::kNone:
        break;
    }
    return nullptr;
}

} // namespace

QString HintWording(const HintResult& hint)
{
    const char* source = hint.found ? SourceText(hint.kind) : nullptr;
    if (!source)
        return QCoreApplication::translate("Hint", "Nessun aiuto disponibile!");
    // Translation comes before filling in, because the lookup key is the text with its %1 to %3
    // still in it. Row 3, column 5 and digits "7" give "Row 3 column 5 could only be 7". The row
    // and column of a hint are used as they are, unlike the cell in AdviceWording.
    return QCoreApplication::translate("Hint", source)
        .arg(QString::number(hint.row), QString::number(hint.column), QString::fromStdString(hint.digits));
}

QString AdviceWording(const Advice& advice)
{
    // RowOf and ColOf count from 0, the player from 1.
    const int row = RowOf(advice.cell) + 1;
    const int column = ColOf(advice.cell) + 1;
    switch (advice.kind) {
    case Advice::Kind::Mistake:
        return QCoreApplication::translate("Hint", "La casella di riga %1 colonna %2 contiene un errore\r\n"
                                                   "Lo cancello?")
            .arg(row)
            .arg(column);
    case Advice::Kind::Reveal:
        return QCoreApplication::translate("Hint", "Nessun aiuto disponibile!\r\n"
                                                   "Vuoi che scriva il numero di una casella?");
    // Both go to HintWording, which has the words for a hint that was not found as well.
    case Advice::Kind::Hint:
    case Advice::Kind::Nothing:
        break;
    }
    return HintWording(advice.hint);
}

QString VerdictWording(const PuzzleVerdict& verdict)
{
    // The text reaches translate through a variable, which the extraction tools cannot follow, so
    // each literal passed in is marked with QT_TRANSLATE_NOOP under the same "OwnPuzzle" context.
    auto said = [](const char* text) { return QCoreApplication::translate("OwnPuzzle", text); };
    switch (verdict.kind) {
    case PuzzleVerdict::Kind::Repeated: {
        // A unit that is neither row nor column is worded as a block. Digit 5, kUnitColumn and
        // number 3 give "Il 5 è ripetuto nella colonna 3".
        const char* where = verdict.unit == kUnitRow ? QT_TRANSLATE_NOOP("OwnPuzzle", "Il %1 è ripetuto nella riga %2")
                            : verdict.unit == kUnitColumn
                                ? QT_TRANSLATE_NOOP("OwnPuzzle", "Il %1 è ripetuto nella colonna %2")
                                : QT_TRANSLATE_NOOP("OwnPuzzle", "Il %1 è ripetuto nel riquadro %2");
        return said(where).arg(verdict.digit).arg(verdict.unitNumber);
    }
    case PuzzleVerdict::Kind::TooFewGivens:
        // The 17 is part of the text and does not follow kMinimumGivens: change both together, and
        // the translation too.
        return said(QT_TRANSLATE_NOOP("OwnPuzzle", "Lo schema ha meno di 17 numeri: non può avere una sola soluzione"));
    case PuzzleVerdict::Kind::NoSolution:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle",
                                      "Lo schema non ha soluzione: nessuna griglia completa rispetta questi numeri"));
    case PuzzleVerdict::Kind::SeveralSolutions:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle", "Lo schema ha più di una soluzione"));
    case PuzzleVerdict::Kind::SeveralAccepted:
        return said(QT_TRANSLATE_NOOP("OwnPuzzle", "Schema accettato: ha più di una soluzione"));
    // Both give an empty string, one accepted and one not, so a caller tells them apart by the
    // verdict's kind.
    case PuzzleVerdict::Kind::OneSolution:
    case PuzzleVerdict::Kind::Failed:
        break;
    }
    return QString();
}

} // namespace numerella
