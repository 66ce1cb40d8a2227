#pragma once

// What a search by meaning counts as one word, beyond what the stemmer joins: families of words
// of one root that a user expects to find each other, words whose forms the stemmer leaves apart,
// and words it would join with a word of another meaning. Drawn from the meanings of the
// dictionary and from the words readers typed. Texts are cp1251, in small letters, е for ё.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace onomel {

// Each family is one text of words separated by blanks: a noun and its forms (любовь, любви),
// masculine and feminine (защитник, защитница), the adjectives and participles of the same root
// (сила, сильный, всесильный). A word stands for all its forms; a word may stand in more than one
// family. A word the stemmer already joins with another of its family adds nothing, and is listed
// only so that the family reads whole.
std::span<const std::string_view> WordFamilies();

// Words the stemmer gets wrong, each with its forms written out, the word itself first: forms it
// leaves apart ("лев", "львы", "львом"), or forms it cuts to the stem of a word of another meaning
// ("другие" to the stem of "друг", "левый" to that of "лев"). All the forms of such a word share
// a key of their own, which no stem can be, in place of their stems.
std::span<const std::string_view> OwnWords();

// The key of a word (normalised) that is one of the forms of OwnWords: kOwnKeyMark and the
// entry's first form; nullopt for any other word.
constexpr char kOwnKeyMark = '#';
std::optional<std::string> OwnKey(std::string_view word);

}  // namespace onomel
