#pragma once

// What a search by meaning counts as one word, beyond what the stemmer joins: families of words
// of one root that a user expects to find each other, and words the stemmer would join with a
// word of another meaning. Drawn from the meanings of the dictionary. Texts are cp1251, in small
// letters, е for ё.

#include <span>
#include <string_view>

namespace onomel {

// Each family is one text of words separated by blanks: a noun and its forms (любовь, любви),
// masculine and feminine (защитник, защитница), the adjectives and participles of the same root
// (сила, сильный, всесильный). A word stands for all its forms; a word may stand in more than one
// family. A word the stemmer already joins with another of its family adds nothing, and is listed
// only so that the family reads whole.
std::span<const std::string_view> WordFamilies();

// A word that the stemmer cuts to the stem of a word of another meaning ("другая" to the stem of
// "друг"), and the key that stands in for its stem instead.
struct OwnStem {
  std::string_view word;
  std::string_view key;
};
std::span<const OwnStem> OwnStems();

}  // namespace onomel
