#include "core/search/stemmer.h"

#include <libstemmer.h>

#include <climits>
#include <memory>

#include "core/letters/cp1251.h"

namespace onomel {
namespace {

struct StemmerDeleter {
  void operator()(sb_stemmer* stemmer) const { sb_stemmer_delete(stemmer); }
};

// A stemmer keeps the word it works on, so each thread has its own.
sb_stemmer* ThreadStemmer() {
  thread_local const std::unique_ptr<sb_stemmer, StemmerDeleter> stemmer(
      sb_stemmer_new("russian", "UTF_8"));
  return stemmer.get();
}

}  // namespace

std::string RussianStem(std::string_view word) {
  sb_stemmer* const stemmer = ThreadStemmer();
  const std::string utf8 = Cp1251ToUtf8(word);
  if (stemmer == nullptr || utf8.size() > INT_MAX) return std::string(word);
  const sb_symbol* stem = sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(utf8.data()),
                                          static_cast<int>(utf8.size()));
  if (stem == nullptr) return std::string(word);  // out of memory
  return Utf8ToCp1251(std::string_view(reinterpret_cast<const char*>(stem),
                                       static_cast<std::size_t>(sb_stemmer_length(stemmer))));
}

}  // namespace onomel
