#pragma once

// The origin marks of the dictionary in words: "(греч.)" is "греческое", "(франц. из лат.)"
// "французское из латинского", so that a reader who does not know the abbreviations finds the
// origin they want. The words agree with "происхождение". Texts are cp1251.

#include <string>
#include <string_view>

namespace onomel {

// The mark in words: each abbreviated language written out, a language after "из" in the
// genitive, languages joined by "/" kept so ("(чешск./словацк.)" is "чешское/словацкое"). An
// abbreviation it does not know stays as written; a text that is no mark, in brackets and ending
// in a full stop, comes back as it is.
std::string OriginName(std::string_view mark);

}  // namespace onomel
