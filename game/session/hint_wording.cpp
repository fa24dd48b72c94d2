// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/hint_wording.h"

#include <QCoreApplication>

namespace numerella {

namespace {

// The Italian game has always worded every hint but the one about
// propagation in English; those texts stay as they read.
const char* SourceText(HintKind kind)
{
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
    return QCoreApplication::translate("Hint", source)
        .arg(QString::number(hint.row), QString::number(hint.column), QString::fromStdString(hint.digits));
}

} // namespace numerella
