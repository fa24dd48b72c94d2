// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/puzzle_html.h"

#include "formats/puzzle_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace numerella {

namespace {

// Elements whose end (or whose start) breaks the line.
constexpr std::array<std::string_view, 13> kBlocks = {"p",  "div", "tr", "li",    "h1",    "h2",        "h3",
                                                      "h4", "h5",  "h6", "table", "title", "blockquote"};
// Elements whose content the page does not show.
constexpr std::array<std::string_view, 4> kHidden = {"head", "script", "style", "template"};

// The longest entity name or number read, "&#x10FFFF;" and the like.
constexpr std::size_t kLongestEntity = 10;

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 0x7F become where char is signed.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Picks one to four bytes by the size of `code`: the first byte carries the length mark and the
// top bits, each later one 0x80 and six more bits. 0xE9 becomes 0xC3 0xA9. Surrogates and values
// above 0x10FFFF are not checked here; DecodeEntity rejects them before calling.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The entity at the start of `text` (after its '&'), decoded onto `out`;
// how many characters it took, 0 when it is none known.
std::size_t DecodeEntity(std::string_view text, std::string& out)
{
    // The search is bounded, so a bare '&' in running text doesn't pair with a distant ';'. The
    // extra character leaves room for the ';' after a name of full length.
    const std::size_t end = text.substr(0, kLongestEntity + 1).find(';');
    if (end == std::string_view::npos || end == 0)
        return 0;
    const std::string_view name = text.substr(0, end);
    if (name[0] == '#') {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t code = 0;
        // from_chars stops quietly at the first character that is no digit, so `last` must have
        // reached the end: "#12a" is refused though 12 was read. A number too large for 32 bits
        // comes back as an error.
        const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (digits.empty() || error != std::errc() || last != digits.data() + digits.size() || code == 0
            || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        // A page's hard blank is a blank to the reader.
        AppendUtf8(out, code == 0xA0 ? ' ' : code);
        return end + 1;
    }
    // Names are compared exactly, case included: "amp" is decoded, "AMP" is not.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed = {
        {{"nbsp", " "}, {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}}};
    for (const auto& [known, decoded] : kNamed)
        if (name == known) {
            out += decoded;
            return end + 1;
        }
    return 0;
}

// Turns a fragment into text in one pass, with the nesting depths and the output so far as its
// state. Read doesn't reset that state, so each object serves one fragment.
class HtmlText {
public:
    std::string Read(std::string_view html)
    {
        std::size_t i = 0;
        while (i < html.size()) {
            const char c = html[i];
            if (c == '<') {
                // Tags are handled even inside hidden content; otherwise the closing tag that ends
                // it would go unnoticed.
                i = Tag(html, i);
            } else if (hidden_ > 0) {
                ++i;
            } else if (c == '&') {
                const std::size_t taken = DecodeEntity(html.substr(i + 1), out_);
                if (taken == 0)
                    out_ += '&';
                // Steps over the '&' and whatever was decoded. With nothing decoded only the '&'
                // is passed, and the following characters are copied as ordinary text.
                i += taken + 1;
            } else if (pre_ == 0 && (c == '\n' || c == '\r' || c == '\t')) {
                out_ += ' ';
                ++i;
            } else if (html.substr(i, 2) == "\xC2\xA0") {
                out_ += ' ';
                i += 2;
            } else {
                out_ += c;
                ++i;
            }
        }
        return out_;
    }

private:
    // The tag starting at html[start]; where the text goes on after it.
    std::size_t Tag(std::string_view html, std::size_t start)
    {
        // Tested before the search for '>', since a comment may itself contain one. A comment or
        // tag that is never closed drops the rest of the input.
        if (html.substr(start, 4) == "<!--") {
            const std::size_t end = html.find("-->", start + 4);
            return end == std::string_view::npos ? html.size() : end + 3;
        }
        const std::size_t end = html.find('>', start);
        if (end == std::string_view::npos)
            return html.size();
        std::string_view inside = html.substr(start + 1, end - start - 1);
        const bool closing = !inside.empty() && inside[0] == '/';
        if (closing)
            inside.remove_prefix(1);
        std::size_t nameEnd = 0;
        // The name stops at the first character that is no letter or digit, so "br/" gives "br"
        // and "td class=x" gives "td".
        while (nameEnd < inside.size() && std::isalnum(static_cast<unsigned char>(inside[nameEnd])))
            ++nameEnd;
        const std::string name = Lowered(inside.substr(0, nameEnd));
        // A depth rather than a flag: a style inside a head goes 1, 2, 1, 0, and text returns only
        // at 0. The floor keeps a stray closing tag from making the depth negative, which would
        // cancel a later opening one.
        if (OneOf(kHidden, name))
            hidden_ = std::max(0, hidden_ + (closing ? -1 : 1));
        else if (hidden_ == 0)
            Element(name, closing);
        return end + 1;
    }

    void Element(const std::string& name, bool closing)
    {
        if (name == "br") {
            out_ += '\n';
        } else if (name == "pre") {
            pre_ = std::max(0, pre_ + (closing ? -1 : 1));
            out_ += '\n';
        } else if (OneOf(kBlocks, name)) {
            out_ += '\n';
        } else if (name == "td" || name == "th") {
            if (!closing) {
                // Kept as an offset because out_ may reallocate while the cell's text is appended.
                cellStart_ = out_.size();
            } else {
                const std::string_view cell = std::string_view(out_).substr(std::min(cellStart_, out_.size()));
                // Blanks and line breaks don't count as content, so a cell holding only a hard
                // blank also gets its dot. A cell with 5 followed by an empty one gives "5 . ".
                if (cell.find_first_not_of(" \n") == std::string_view::npos)
                    out_ += '.';
                out_ += ' ';
            }
        }
    }

    std::string out_;
    int pre_ = 0;
    int hidden_ = 0;
    std::size_t cellStart_ = 0;
};

} // namespace

std::string PuzzleTextFromHtml(std::string_view html)
{
    // Past the reader's limit the reader refuses it as it stands.
    if (html.size() > kMaxPuzzleTextBytes)
        return std::string(html);
    return HtmlText().Read(html);
}

} // namespace numerella
