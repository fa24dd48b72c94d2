// SPDX-License-Identifier: GPL-3.0-or-later
// The text of an HTML fragment, as a program that offers a puzzle only as
// HTML on the clipboard shows it: tags dropped, entities decoded, one line
// for each line the page shows. What comes out goes to ReadPuzzleText.
//
// Lines end where the page breaks them: at a <br>, at the end of a block
// (<p>, <div>, <tr>, <li>, a heading, a table), and inside <pre> where the
// text itself does. Elsewhere a line feed is a blank, as a browser shows it.
// A table cell is one cell of the text: its own text, or '.' when it holds
// none (a page draws an open box as an empty <td>), with a blank after it.
// What a page never shows (<head>, <script>, <style>, comments) is left out;
// an entity that is not known stays as written, so that the reader names it.
#pragma once

#include <string>
#include <string_view>

namespace numerella {

std::string PuzzleTextFromHtml(std::string_view html);

} // namespace numerella
