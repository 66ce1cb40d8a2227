#include "core/letters/copymark.h"

#include <algorithm>

#include "core/letters/cp1251.h"
#include "core/settings.h"

namespace onomel {
namespace {

// text between open and close, appended in turn: GCC 12 warns (-Wrestrict) of an overlap that
// cannot happen in the insert at the front that `"/" + text` makes.
std::string Enclosed(std::string_view open, const std::string& text, std::string_view close) {
  std::string enclosed;
  enclosed.reserve(open.size() + text.size() + close.size());
  enclosed.append(open).append(text).append(close);
  return enclosed;
}

}  // namespace

std::string CopyMarker(int draw) {
  switch (draw) {
    case 0:
      return Enclosed("/", Utf8ToCp1251(kAuthorCredit), "/");
    case 1:
      return "< (c) Onomel >";
    case 2:
      return Enclosed("> ", Utf8ToCp1251(HomePageAddress), " <");
    default:
      return {};
  }
}

std::string MarkCopiedText(std::string_view selection, std::string_view marker) {
  const std::size_t line_breaks =
      static_cast<std::size_t>(std::count(selection.begin(), selection.end(), '\n'));
  std::string marked(selection);
  if (selection.size() + line_breaks <= kLongestUnmarkedCopy) return marked;
  const std::size_t blank = selection.find(' ');
  marked.insert(blank == std::string_view::npos ? 0 : blank, marker);
  return marked;
}

}  // namespace onomel
