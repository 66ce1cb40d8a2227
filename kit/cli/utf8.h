// Whether bytes are UTF-8 text. What a command line reads (its arguments, the lines of a batch)
// must be, before anything converts it or writes it back out.
#pragma once

#include <string_view>

namespace kit::cli {

// True for well-formed UTF-8: no byte of a broken or cut-short sequence, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace kit::cli
