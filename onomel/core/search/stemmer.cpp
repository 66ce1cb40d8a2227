#include "core/search/stemmer.h"

#include <climits>
#include <memory>

#include "core/letters/cp1251.h"

// Snowball's Russian stemmer for UTF-8, called as libstemmer's sb_stemmer_stem calls it once
// sb_stemmer_new has found it. Not through sb_stemmer_new: that one finds a stemmer in a table of
// every language and encoding, which would link all of them into the program, some 330 KiB of
// tables that the loader relocates at every start; the program is linked with the library's static
// archive, and these are its declarations of the Russian stemmer and of its working state
// (Snowball's runtime/api.h and stem_UTF_8_russian.h, which the library does not install).
extern "C" {
struct SN_env {
  unsigned char* p;  // the word, stemmed in place
  int c;
  int l;  // its length
  int lb;
  int bra;
  int ket;
  unsigned char** S;
  int* I;
};
SN_env* russian_UTF_8_create_env(void);
void russian_UTF_8_close_env(SN_env* z);
int russian_UTF_8_stem(SN_env* z);
int SN_set_current(SN_env* z, int size, const unsigned char* s);
}

namespace onomel {
namespace {

struct StemmerDeleter {
  void operator()(SN_env* stemmer) const { russian_UTF_8_close_env(stemmer); }
};

// A stemmer keeps the word it works on, so each thread has its own.
SN_env* ThreadStemmer() {
  thread_local const std::unique_ptr<SN_env, StemmerDeleter> stemmer(russian_UTF_8_create_env());
  return stemmer.get();
}

}  // namespace

std::string RussianStem(std::string_view word) {
  SN_env* const stemmer = ThreadStemmer();
  const std::string utf8 = Cp1251ToUtf8(word);
  if (stemmer == nullptr || utf8.size() > INT_MAX) return std::string(word);
  if (SN_set_current(stemmer, static_cast<int>(utf8.size()),
                     reinterpret_cast<const unsigned char*>(utf8.data())) != 0 ||
      russian_UTF_8_stem(stemmer) < 0) {
    return std::string(word);  // out of memory
  }
  return Utf8ToCp1251(std::string_view(reinterpret_cast<const char*>(stemmer->p),
                                       static_cast<std::size_t>(stemmer->l)));
}

}  // namespace onomel
