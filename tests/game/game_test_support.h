// SPDX-License-Identifier: GPL-3.0-or-later
// What the game-window tests share: finding the window's controls by their
// object names, reading the board, and puzzles to play.
#pragma once

#include "game/grid_panel.h"
#include "game/main_window.h"
#include "game/session/session.h"
#include "grid_text.h"
#include "test_puzzles.h"
#include "worker_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace gametest {

using numerella::F_Principale;
using numerella::Message;

// The game the window shows: the session it owns, a child object.
inline numerella::GameSession& Session(const QWidget& window)
{
    return *window.findChild<numerella::GameSession*>(QString(), Qt::FindDirectChildrenOnly);
}

inline const QStringList kPanels = {
    QStringLiteral("PNL_Menu_Principale"), QStringLiteral("PNL_Opzioni_Partita"), QStringLiteral("PNL_Opzioni_InGame"),
    QStringLiteral("PNL_Nuovo_Schema"),    QStringLiteral("PNL_Crediti"),         QStringLiteral("PNL_Messaggio"),
    QStringLiteral("PNL_Griglia"),         QStringLiteral("PNL_Numeri"),          QStringLiteral("PNL_Statistiche"),
};

template <typename T>
T* Find(const QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    if (!child)
        qFatal("no control named %s", qPrintable(name));
    return child;
}

inline QAbstractButton* Button(const QWidget& window, const QString& name)
{
    return Find<QAbstractButton>(window, name);
}

// The grid makes its boxes when one is first asked for; found then by name,
// as a player's tool finds them.
inline QLineEdit* Cell(const QWidget& window, int k)
{
    Find<numerella::GridPanel>(window, QStringLiteral("PNL_Griglia"))->cell(k);
    return Find<QLineEdit>(window, QStringLiteral("txtCELL_%1").arg(k));
}

inline void Click(const QWidget& window, const QString& name, Qt::MouseButton button = Qt::LeftButton)
{
    QAbstractButton* b = Button(window, name);
    // An option or a check box answers a click on its mark or its text, not
    // on the empty rest of its row.
    const bool marked = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    const QPoint where = marked ? QPoint(8, b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, button, {}, where);
}

inline void ClickCell(const QWidget& window, int k, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(Cell(window, k), button);
}

inline QString MessageText(const QWidget& window)
{
    return Find<QLabel>(window, QStringLiteral("LBL_Messaggio"))->text();
}

inline QStringList VisiblePanels(const QWidget& window)
{
    QStringList visible;
    for (const QString& name : kPanels)
        if (Find<QWidget>(window, name)->isVisibleTo(&window))
            visible << name;
    return visible;
}

// Which answer buttons the message panel shows, as "Si No Chiudi" would be.
inline QString MessageButtons(const QWidget& window)
{
    QStringList shown;
    for (const char* name : {"CMD_Si", "CMD_No", "CMD_Chiudi_Messaggio"}) {
        QAbstractButton* b = Button(window, QString::fromLatin1(name));
        if (b->isVisibleTo(&window))
            shown << b->text();
    }
    return shown.join(QLatin1Char(' '));
}

// The boxes as a PuzzleString: "0" for an empty box.
inline QString Board(const QWidget& window)
{
    QString board;
    for (int k = 1; k <= 81; ++k) {
        const QString t = Cell(window, k)->text();
        board += t.isEmpty() ? QStringLiteral("0") : t;
    }
    return board;
}

// "1" for a box that takes typing, "0" for a given: givens take the focus
// but are read-only.
inline QString EnabledMask(const QWidget& window)
{
    QString mask;
    for (int k = 1; k <= 81; ++k)
        mask += Cell(window, k)->isEnabled() && !Cell(window, k)->isReadOnly() ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

// A complete grid with each digit once per row, column and block that
// keeps every given of the puzzle.
inline bool SolvesPuzzle(const QString& grid, const QString& puzzle)
{
    if (grid.size() < 81)
        return false;
    for (int k = 0; k < 81; ++k) {
        if (grid.at(k) < QLatin1Char('1') || grid.at(k) > QLatin1Char('9'))
            return false;
        if (puzzle.at(k) != QLatin1Char('0') && puzzle.at(k) != grid.at(k))
            return false;
    }
    for (int u = 0; u < 9; ++u) {
        QString row, col, block;
        for (int p = 0; p < 9; ++p) {
            row += grid.at(u * 9 + p);
            col += grid.at(p * 9 + u);
            block += grid.at((u / 3 * 3 + p / 3) * 9 + u % 3 * 3 + p % 3);
        }
        for (QString* unit : {&row, &col, &block}) {
            std::sort(unit->begin(), unit->end());
            if (*unit != QStringLiteral("123456789"))
                return false;
        }
    }
    return true;
}

// kSolution with only the given cells open.
inline QString SolutionOpenAt(std::initializer_list<int> cells)
{
    QString grid = QString::fromLatin1(kSolution);
    for (int k : cells)
        grid[k - 1] = QLatin1Char('0');
    return grid;
}

// Counts the paint events of a widget for as long as it lives.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

// Ticks or unticks "Una sola soluzione" on the new-game options, as a
// player would.
inline void SetOneSolutionOnly(const QWidget& window, bool on)
{
    Click(window, QStringLiteral("CMD_Nuova_Partita"));
    if (Find<QCheckBox>(window, QStringLiteral("CHK_Una_Sola_Soluzione"))->isChecked() != on)
        Click(window, QStringLiteral("CHK_Una_Sola_Soluzione"));
}

// Handles the window's events until it has the worker's answer.
inline bool WaitWhileBusy(const F_Principale& window)
{
    return QTest::qWaitFor([&] { return !Session(window).working(); }, kWorkTimeoutMs);
}

// Handles the window's events until the next game of the level in play
// has been made ready.
inline bool WaitForNextGame(const F_Principale& window)
{
    return QTest::qWaitFor([&] { return Session(window).maker().nextGameReady(); }, kWorkTimeoutMs);
}

// "Nuova partita", the option of the level index, "Crea!", and the game
// the worker brings.
inline void CreateGame(const F_Principale& window, int level = 0)
{
    Click(window, QStringLiteral("CMD_Nuova_Partita"));
    Click(window, QStringLiteral("OPT_Difficolta_%1").arg(level));
    Click(window, QStringLiteral("CMD_Crea"));
    QVERIFY(WaitWhileBusy(window));
}

// "Usa schema", and the worker's verdict.
inline void UseTypedPuzzle(const F_Principale& window)
{
    Click(window, QStringLiteral("CMD_Usa_Schema"));
    QVERIFY(WaitWhileBusy(window));
}

// Where a key the player presses goes: to whatever has the focus, to the
// window when nothing has.
inline QWidget* KeyTarget(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &window;
}

inline void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(KeyTarget(window), key, modifiers);
}

// The box that has the keyboard's focus, 0 when none has.
inline int FocusedCell()
{
    auto* box = qobject_cast<numerella::CellBox*>(QApplication::focusWidget());
    return box ? box->cell() : 0;
}

// The window of a test that plays it with the keyboard: opened afresh for
// each test on a scratch folder of its own, making its games from source_,
// and active so that the keys pressed reach it. The test class derives
// from it beside QObject, opens it in init() with
// QVERIFY(OpenActiveWindow()) and closes it in cleanup().
class ActiveWindowTest {
protected:
    std::unique_ptr<QTemporaryDir> dir_;
    FixedSource source_;
    std::unique_ptr<F_Principale> w_;

    bool OpenActiveWindow()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        source_ = FixedSource{};
        w_ = std::make_unique<F_Principale>(7, dir_->path());
        Session(*w_).maker().setPuzzleSource(source_.bind());
        w_->show();
        w_->activateWindow();
        return QTest::qWaitForWindowActive(w_.get());
    }

    // The window goes before the folder it keeps its files in.
    void CloseWindow()
    {
        w_.reset();
        dir_.reset();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(*w_, key, modifiers); }
};

} // namespace gametest
