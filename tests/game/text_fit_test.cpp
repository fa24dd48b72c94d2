// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is clipped in any language the game speaks, at the default size
// and larger or smaller: on every screen, the text of each visible label,
// button, check box and option button, and each panel's caption, fits the
// box the layout gives it, measured with the font's metrics against the
// widget's size.
#include "game/caption_panel.h"
#include "game/session/language.h"
#include "game/storage/saved_game.h"
#include "game_test_support.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

using namespace gametest;
using namespace Qt::StringLiterals;

namespace {

// Room a push button's bevel takes on each side of its text.
constexpr int kButtonBevel = 3;

QString Describe(const QWidget* widget, const QString& text, int need, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(widget->objectName(), text).arg(need).arg(room);
}

// The lines of a text, as a widget draws them: one per line break.
QStringList Lines(const QString& text)
{
    QString plain = text;
    plain.replace(u"\r\n"_s, u"\n"_s);
    return plain.split(QLatin1Char('\n'));
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : Lines(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What does not fit on the window's visible widgets, one line each.
QStringList Clipped(const QWidget& window)
{
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->width() <= 0)
            continue;
        const QFontMetrics metrics(widget->font());
        if (const auto* check = qobject_cast<const QAbstractButton*>(widget);
            check != nullptr && (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget))) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            const bool isCheckBox = qobject_cast<const QCheckBox*>(widget) != nullptr;
            const QRect room = check->style()->subElementRect(
                isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, check);
            const int need = WidestLine(metrics, check->text());
            if (need > room.width())
                clipped << Describe(widget, check->text(), need, room.width());
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            const int need = WidestLine(metrics, button->text()) + 2 * kButtonBevel;
            if (need > button->width())
                clipped << Describe(widget, button->text(), need, button->width());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const QRect drawn =
                    metrics.boundingRect(room, static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
                if (drawn.height() > room.height())
                    clipped << Describe(widget, label->text(), drawn.height(), room.height()) + u" (height)"_s;
                // A word longer than a line cannot wrap.
                if (drawn.width() > room.width())
                    clipped << Describe(widget, label->text(), drawn.width(), room.width());
            } else {
                const int need = WidestLine(metrics, label->text());
                if (need > room.width())
                    clipped << Describe(widget, label->text(), need, room.width());
            }
        } else if (const auto* panel = qobject_cast<const numerella::CaptionPanel*>(widget)) {
            if (panel->caption().isEmpty())
                continue;
            const int need = QFontMetrics(panel->captionFont()).horizontalAdvance(panel->caption());
            const int room = panel->width() - 2 * panel->borderWidth();
            if (need > room)
                clipped << Describe(widget, panel->caption(), need, room);
        }
    }
    return clipped;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void aMessageFitsAfterTheWindowGrows();
};

void TextFitTest::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QSize>("size");
    // The default window, and windows of other shapes that show it larger
    // or smaller: a message beside the board or in its usual place.
    const QList<QSize> sizes = {QSize(), QSize(1100, 600), QSize(1366, 768), QSize(1500, 800), QSize(800, 1200)};
    for (const QString& code : numerella::GameLanguages())
        for (const QSize& size : sizes)
            QTest::addRow("%s %dx%d", qPrintable(code), size.width(), size.height()) << code << size;
}

// Each screen a player reaches, with the notices and questions that make
// the message panel's longest texts.
void TextFitTest::everyTextFitsItsBox()
{
    QFETCH(QString, code);
    QFETCH(QSize, size);
    const std::unique_ptr<QTranslator> translator(numerella::InstallTranslation(*qApp, code));
    QCOMPARE(translator != nullptr, code != QLatin1StringView(numerella::kSourceLanguage));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    F_Principale w(1, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (size.isValid())
        w.resize(size);
    QStringList clipped;
    auto look = [&](const QString& screen) {
        QApplication::processEvents();
        for (const QString& line : Clipped(w))
            clipped << screen + u": "_s + line;
    };

    look(u"main menu"_s);
    Click(w, u"CMD_Carica_Partita"_s);
    look(u"no saved game"_s);
    Click(w, u"CMD_Chiudi_Messaggio"_s);
    Click(w, u"CMD_Crediti"_s);
    look(u"credits"_s);
    Click(w, u"CMD_Chiudi_Crediti"_s);
    Click(w, u"CMD_Nuova_Partita"_s);
    look(u"new-game options"_s);
    Click(w, u"CMD_Statistiche"_s);
    look(u"statistics"_s);
    Click(w, u"CMD_Azzera_Statistiche"_s);
    look(u"statistics reset question"_s);
    Click(w, u"CMD_No"_s);
    Click(w, u"CMD_Chiudi_Statistiche"_s);

    QVERIFY(
        numerella::SaveSavedGame(numerella::SavedGamePath(dir.path()),
                                 numerella::EncodeSavedGame(QString::fromLatin1(kPuzzle),
                                                            QString::fromLatin1(kSolution), SolutionOpenAt({41, 42})))
            .ok);
    Click(w, u"CMD_Carica_Partita"_s);
    look(u"game"_s);
    Click(w, u"CMD_Suggerimento"_s);
    look(u"hint's first step"_s);
    Click(w, u"CMD_Suggerimento"_s);
    look(u"hint in full"_s);
    QCOMPARE(MessageButtons(w).count(u' '), 1); // the offer to write the digit
    Click(w, u"CMD_No"_s);
    Click(w, u"CMD_Resetta"_s);
    look(u"reset question"_s);
    Click(w, u"CMD_No"_s);
    Click(w, u"CMD_Controlla"_s);
    look(u"check"_s);
    Click(w, u"CMD_Chiudi_Messaggio"_s);
    Click(w, u"CMD_Pausa"_s);
    look(u"pause"_s);
    Click(w, u"CMD_Pausa"_s);
    Click(w, u"CMD_Esci_Partita"_s);
    Click(w, u"CMD_Inserisci_Schema"_s);
    look(u"own puzzle"_s);

    QVERIFY2(clipped.isEmpty(), qPrintable(u"\n"_s + clipped.join(u'\n')));
}

// A message already up when the window is resized is fitted again for the
// size it is then shown at.
void TextFitTest::aMessageFitsAfterTheWindowGrows()
{
    const std::unique_ptr<QTranslator> translator(numerella::InstallTranslation(*qApp, u"de"_s));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    F_Principale w(1, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(
        numerella::SaveSavedGame(numerella::SavedGamePath(dir.path()),
                                 numerella::EncodeSavedGame(QString::fromLatin1(kPuzzle),
                                                            QString::fromLatin1(kSolution), SolutionOpenAt({41, 42})))
            .ok);
    Click(w, u"CMD_Carica_Partita"_s);
    Click(w, u"CMD_Suggerimento"_s);
    Click(w, u"CMD_Suggerimento"_s);
    for (const QSize& size : {QSize(1366, 768), QSize(1100, 600)}) {
        w.resize(size);
        QApplication::processEvents();
        const QStringList clipped = Clipped(w);
        QVERIFY2(clipped.isEmpty(), qPrintable(u"\n"_s + clipped.join(u'\n')));
    }
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
