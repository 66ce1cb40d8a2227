#pragma once

// Snowball's Russian stemmer (libstemmer) for the cp1251 words of the core: a word without its
// inflectional ending, "светлая", "светлого" and "светлый" all "светл". The library reads
// UTF-8; the word goes to it converted, and its stem comes back in cp1251.

#include <string>
#include <string_view>

namespace onomel {

// The stem of a word in small letters. A word without Russian letters comes back as the
// stemmer leaves it (mostly whole); so does every word if the library cannot be used.
std::string RussianStem(std::string_view word);

}  // namespace onomel
