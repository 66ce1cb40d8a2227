#pragma once

// The attribution marking of text copied out of the two name-meaning panes: a selection longer
// than 15 characters reaches the clipboard with one of four markers, chosen by a draw from 0 to
// 3, inserted into it. Texts are cp1251.

#include <cstddef>
#include <string>
#include <string_view>

namespace onomel {

// The longest selection that is copied without a marker, in characters of the pane, where a
// line break counts as two (CR and LF).
inline constexpr std::size_t kLongestUnmarkedCopy = 15;

// The marker of draw 0 to 3: 0 the author marker "/…/", 1 "< (c) Onomel >", 2 the home-page
// marker "> address <", 3 none (empty). Any other draw gives none.
std::string CopyMarker(int draw);

// What the clipboard receives for selection (its lines separated by '\n'): when the selection
// is longer than kLongestUnmarkedCopy, marker inserted directly before its first blank (0x20),
// or at its start when it has none; otherwise the selection unchanged.
std::string MarkCopiedText(std::string_view selection, std::string_view marker);

}  // namespace onomel
