// SPDX-License-Identifier: GPL-3.0-or-later
// Seeing the digits on the window: givens take the focus but never a digit
// or a note, the digit looked at is highlighted with the notes that hold
// it, and the pad shows its choice, its counts and its complete digits.
#include "game_test_support.h"

#include "game/grid_panel.h"
#include "game/number_pad.h"
#include "game/ui_style.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

using namespace gametest;
using namespace Qt::StringLiterals;
using numerella::CellBox;
using numerella::GridPanel;
using numerella::PadButton;

namespace {

// The picture shows that colour somewhere.
bool Shows(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// The face of a button drawn as a toggle that is on is warm, a plain one
// pale blue or grey: on average its red outweighs its blue.
bool LooksPressed(QWidget* button)
{
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 warmth = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            warmth += image.pixelColor(x, y).red() - image.pixelColor(x, y).blue();
    return warmth / (image.width() * image.height()) > 40;
}

} // namespace

class SeeingTest : public QObject, protected ActiveWindowTest {
    Q_OBJECT

private:
    GridPanel* Grid() const { return Find<GridPanel>(*w_, u"PNL_Griglia"_s); }
    CellBox* Box(int k) const { return Grid()->cell(k); }
    PadButton* Pad(int k) const { return Find<PadButton>(*w_, u"CMD_Numero_%1"_s.arg(k)); }

    // The boxes that show the digit looked at.
    QString SameDigitCells() const
    {
        QStringList cells;
        for (int k = 1; k <= 81; ++k)
            if (Grid()->highlight(k) == GridPanel::Highlight::SameDigit)
                cells << QString::number(k);
        return cells.join(u' ');
    }

private slots:
    void init()
    {
        QVERIFY(OpenActiveWindow());
        CreateGame(*w_);
    }

    void cleanup() { CloseWindow(); }

    // kPuzzle holds 4 at cells 3, 16 and 76; cells 1 and 2 are open.
    void givensTakeTheFocusButNoInput()
    {
        const QString puzzle = QString::fromLatin1(kPuzzle);
        Click(*w_, u"CMD_Numero_9"_s);
        ClickCell(*w_, 3);
        QCOMPARE(FocusedCell(), 3);
        QCOMPARE(Grid()->currentCell(), 3);
        QCOMPARE(SameDigitCells(), u"3 16 76"_s);
        // Typing, deleting, a note and the pad's digit leave it as it is.
        for (Qt::Key key : {Qt::Key_9, Qt::Key_Delete, Qt::Key_Backspace})
            Press(key);
        Press(Qt::Key_5, Qt::ShiftModifier);
        ClickCell(*w_, 3);
        QTest::keyClicks(Box(3), u"7"_s);
        QCOMPARE(Board(*w_), puzzle);
        QCOMPARE(Session(*w_).notes(3), numerella::NoteSet(0));
        QVERIFY(!Session(*w_).history().canUndo());
        QCOMPARE(EnabledMask(*w_), OpenMask(puzzle));
        // Arrows reach it from the open box beside it and go on past it.
        Grid()->FocusCell(2);
        QCOMPARE(SameDigitCells(), u"27 51 79"_s); // the pad's 9, on an empty box
        Press(Qt::Key_Right);
        QCOMPARE(FocusedCell(), 3);
        QCOMPARE(SameDigitCells(), u"3 16 76"_s);
        Press(Qt::Key_Right);
        QCOMPARE(FocusedCell(), 4);
        // The given still reads as one.
        QVERIFY(Box(3)->accessibleName().endsWith(u", numero dato"_s));
        QVERIFY(!Box(2)->accessibleName().endsWith(u", numero dato"_s));
    }

    // A given is drawn exactly as the disabled box it was, on each tint it
    // takes: plain, in the focused box's lines, and holding the digit
    // looked at.
    void givenLooksAsADisabledBox()
    {
        CellBox* given = Box(3);
        auto same = [&] {
            QLineEdit twin(Grid());
            twin.setGeometry(given->geometry());
            twin.setFont(given->font());
            twin.setAlignment(given->alignment());
            twin.setTextMargins(given->textMargins());
            twin.setPalette(given->palette());
            twin.setText(given->text());
            twin.setEnabled(false);
            twin.show();
            return given->grab().toImage() == twin.grab().toImage();
        };
        Grid()->FocusCell(81);
        QCOMPARE(Grid()->highlight(3), GridPanel::Highlight::None);
        QVERIFY(same());
        Grid()->FocusCell(1);
        QCOMPARE(Grid()->highlight(3), GridPanel::Highlight::Peer);
        QVERIFY(same());
        Click(*w_, u"CMD_Numero_4"_s);
        QCOMPARE(Grid()->highlight(3), GridPanel::Highlight::SameDigit);
        QVERIFY(same());
    }

    void digitLookedAtIsHighlightedWithItsNotes()
    {
        Grid()->FocusCell(1);
        Press(Qt::Key_4, Qt::ShiftModifier);
        Grid()->FocusCell(2);
        Press(Qt::Key_4, Qt::ShiftModifier);
        Press(Qt::Key_5, Qt::ShiftModifier);
        QCOMPARE(SameDigitCells(), QString());
        QVERIFY(!Shows(Box(1), numerella::ui::kNoteMarkTint));

        ClickCell(*w_, 16);
        QCOMPARE(SameDigitCells(), u"3 16 76"_s);
        QCOMPARE(Box(1)->markedNote(), 4);
        QCOMPARE(Box(2)->markedNote(), 4);
        QVERIFY(Shows(Box(1), numerella::ui::kNoteMarkTint));
        // A given shows the tint as givens take it.
        QCOMPARE(Box(3)->palette().color(QPalette::Disabled, QPalette::Base),
                 Grid()->BaseColour(GridPanel::Highlight::SameDigit, true));

        // The pad's choice is the newer pick.
        Click(*w_, u"CMD_Numero_5"_s);
        QCOMPARE(SameDigitCells(), u"5 69"_s);
        QCOMPARE(Box(1)->markedNote(), 0);
        QCOMPARE(Box(2)->markedNote(), 5);
        // The player's digit, placed from the pad, joins its fellows.
        ClickCell(*w_, 1);
        QCOMPARE(Board(*w_).at(0), u'5');
        QCOMPARE(SameDigitCells(), u"1 5 69"_s);
        QCOMPARE(Box(2)->markedNote(), 0); // cleaned: 5 is in its row now
    }

    void padShowsItsChoiceCountsAndCompleteDigits()
    {
        // Nothing chosen: no button looks pressed, though the toggle states
        // stand as the pad's rule has them.
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(!Pad(k)->chosen());
            QVERIFY(Pad(k)->isChecked());
            QVERIFY(!LooksPressed(Pad(k)));
        }
        QCOMPARE(Pad(6)->remaining(), 4);
        QCOMPARE(Pad(2)->remaining(), 9);
        QCOMPARE(Pad(10)->remaining(), -1);
        Click(*w_, u"CMD_Numero_6"_s);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(Pad(k)->chosen(), k == 6);
            QCOMPARE(Pad(k)->isChecked(), k != 6);
        }
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(LooksPressed(Pad(k)), k == 6);
        // As "Note" looks when it is on.
        Click(*w_, u"CMD_Note"_s);
        QVERIFY(LooksPressed(Find<QWidget>(*w_, u"CMD_Note"_s)));
        Click(*w_, u"CMD_Note"_s);
        QVERIFY(!LooksPressed(Find<QWidget>(*w_, u"CMD_Note"_s)));
        // The four 6s the puzzle lacks: 6 is complete and greyed, still
        // chosen, and its count gone.
        for (int k : {22, 34, 38}) {
            ClickCell(*w_, k);
            QCOMPARE(Pad(6)->remaining(), 4 - (k == 22 ? 1 : k == 34 ? 2 : 3));
        }
        QVERIFY(!Pad(6)->greyed());
        QVERIFY(!Shows(Pad(6), numerella::ui::kPadDoneText));
        ClickCell(*w_, 78);
        QCOMPARE(Pad(6)->remaining(), 0);
        QVERIFY(Pad(6)->greyed());
        QVERIFY(Pad(6)->chosen());
        QVERIFY(Shows(Pad(6), numerella::ui::kPadDoneText));
        QCOMPARE(Pad(6)->accessibleDescription(), u"Completo"_s);
        QCOMPARE(Pad(5)->accessibleDescription(), u"Ne mancano 7"_s);
        // Taken back, it is to place again.
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Pad(6)->remaining(), 1);
        QVERIFY(!Pad(6)->greyed());
    }
};

QTEST_MAIN(SeeingTest)
#include "seeing_test.moc"
