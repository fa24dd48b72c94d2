// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole generated game with key presses alone and saves pictures
// of the highlights on the way: numerella_game_keyboard_tour <folder>
// [prefix]. Not a test; it is there so the highlights and the hint's mark
// can be checked by eye, at any QT_SCALE_FACTOR.
#include "game/grid_panel.h"
#include "game/main_window.h"
#include "game_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using gametest::Session;
using numerella::CellBox;
using numerella::F_Principale;
using numerella::GridPanel;
using numerella::Message;

namespace {

// Plays through the window as a user would: keys go to whichever widget has the focus, and the
// state is read back from widgets looked up by object name. The names are used without a null
// check, so renaming a widget in the window means changing it here. The window is held by
// reference and must outlive the tour.
struct Tour {
    F_Principale& window;
    QString folder;
    QString prefix;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key, modifiers);
    }

    void Type(QChar c)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, c.toLatin1());
    }

    // Cells count from 1, so 0 is free to mean that the focus is somewhere other than on a cell.
    int Focused() const
    {
        auto* box = qobject_cast<CellBox*>(QApplication::focusWidget());
        return box ? box->cell() : 0;
    }

    QString Text(int k) const { return window.findChild<QLineEdit*>(QStringLiteral("txtCELL_%1").arg(k))->text(); }

    // Only the givens are read-only; a cell the player has filled still counts as open.
    bool Open(int k) const { return !window.findChild<QLineEdit*>(QStringLiteral("txtCELL_%1").arg(k))->isReadOnly(); }

    QString Message() const { return window.findChild<QLabel*>(QStringLiteral("LBL_Messaggio"))->text(); }

    void Save(const char* name)
    {
        // Lets pending events run first, so that the picture shows the effect of the last key. The
        // size printed below is in device pixels: a window 800 wide at ratio 2 gives 1600.
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        const QString path = QDir(folder).filePath(prefix + QString::fromLatin1(name) + QStringLiteral(".png"));
        picture.save(path);
        std::printf("%s  %dx%d pixels at ratio %.0f\n", qPrintable(path), picture.width(), picture.height(),
                    picture.devicePixelRatio());
    }

    // Right along the row over the givens, Tab to the next row, as a player
    // filling the grid in order would.
    void Next()
    {
        const int k = Focused();
        bool lastInRow = true;
        // The bound is the last cell of k's row: for k = 14, 13 / 9 * 9 + 9 is 18, so cells 15 to
        // 18 are looked at. For k = 18 the loop has nothing to do and the row counts as finished.
        // The focus must be on a cell, which main checks before calling.
        for (int n = k + 1; n <= (k - 1) / 9 * 9 + 9; ++n)
            lastInRow = lastInRow && !Open(n);
        if (lastInRow) {
            Key(Qt::Key_Tab);
            return;
        }
        do
            Key(Qt::Key_Right);
        while (!Open(Focused()));
    }

    // Asks only whether the cells are filled, not whether they are right.
    bool Full() const
    {
        for (int k = 1; k <= 81; ++k)
            if (Text(k).isEmpty())
                return false;
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("comfort-");
    QDir().mkpath(folder);
    // Declared before the window, so that the window is destroyed first and its folder removed
    // after it.
    QTemporaryDir saveDir;

    F_Principale window(20240611, saveDir.path());
    window.show();
    window.activateWindow();
    // Until the window is active there may be no focus widget, and the keys would go to the window
    // itself instead of a cell.
    if (!QTest::qWaitForWindowActive(&window)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    Tour tour{window, folder, prefix};
    auto* grid = window.findChild<GridPanel*>(QStringLiteral("PNL_Griglia"));

    tour.Key(Qt::Key_N, Qt::ControlModifier);
    tour.Key(Qt::Key_Down);
    tour.Save("01-options-by-keyboard");
    tour.Key(Qt::Key_Return);
    if (!gametest::WaitWhileBusy(window)) {
        std::fprintf(stderr, "no game was made\n");
        return 1;
    }
    // Read only now, because the solution belongs to the game just made.
    const QString solution = Session(window).gameSolution();
    tour.Save("02-start-focus-highlight");

    // A hint at once: its cell, row and column are marked.
    tour.Key(Qt::Key_H, Qt::ControlModifier);
    std::printf("hint: %s (cell %d)\n", qPrintable(tour.Message()), grid->hintTarget());
    tour.Save("03-hint-target");
    // Return accepts the digit when the message offers to write one; a hint that offers none is
    // dismissed with Escape.
    tour.Key(Session(window).messageKind() == Message::AskWriteHint ? Qt::Key_Return : Qt::Key_Escape);

    int filled = 0;
    bool sameDigitSaved = false;
    bool slipSaved = false;
    int hintsAsked = 1;
    // The limit ends the tour even if the keys stop making progress; a board has only 81 cells to
    // visit.
    for (int steps = 0; steps < 400 && !tour.Full(); ++steps) {
        const int k = tour.Focused();
        if (k == 0) {
            std::fprintf(stderr, "the focus left the board\n");
            return 1;
        }
        if (tour.Text(k).isEmpty()) {
            const QChar right = solution.at(k - 1);
            // The wrong digit is the next one up, with 9 wrapping to 1: 4 gives 5, and 9 % 9 is 0,
            // which gives 1. It can never equal the right digit.
            if (filled == 6 && !slipSaved) {
                // A slip, then Ctrl+Z.
                tour.Type(QChar(u'1' + right.digitValue() % 9));
                tour.Save("05-slip");
                // The undo has to leave the focus on this cell, as the right digit is typed there
                // next.
                tour.Key(Qt::Key_Z, Qt::ControlModifier);
                tour.Save("06-slip-undone");
                slipSaved = true;
            }
            tour.Type(right);
            ++filled;
            if (filled == 12 && !sameDigitSaved) {
                tour.Save("04-same-digit-highlight");
                sameDigitSaved = true;
            }
            // Two more hints on the way, later ones about the rows below
            // the message panel.
            if ((filled == 30 || filled == 45) && hintsAsked < 3) {
                tour.Key(Qt::Key_H, Qt::ControlModifier);
                std::printf("hint: %s (cell %d)\n", qPrintable(tour.Message()), grid->hintTarget());
                tour.Save(filled == 30 ? "07-second-hint-target" : "07-third-hint-target");
                tour.Key(Session(window).messageKind() == Message::AskWriteHint ? Qt::Key_Return : Qt::Key_Escape);
                ++hintsAsked;
            }
        }
        tour.Next();
    }
    tour.Save("08-board-full");

    // Tab round to "Controlla" and press it with Space; Enter answers "Si".
    auto* check = window.findChild<QAbstractButton*>(QStringLiteral("CMD_Controlla"));
    // Bounded, so a button that Tab never reaches can't hang the tool.
    for (int i = 0; i < 20 && QApplication::focusWidget() != check; ++i)
        tour.Key(Qt::Key_Tab);
    tour.Key(Qt::Key_Space);
    std::printf("check: %s\n", qPrintable(tour.Message()));
    tour.Save("09-checked");
    tour.Key(Qt::Key_Return);
    tour.Save("10-back-to-menu");
    // The exit status rests on the message still shown after the return to the menu: 0 only if it
    // begins with the congratulations.
    return tour.Message().startsWith(QStringLiteral("Complimenti")) ? 0 : 1;
}
