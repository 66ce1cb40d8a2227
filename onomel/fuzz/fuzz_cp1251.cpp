// Arbitrary bytes through the cp1251 codec, read as UTF-8, as UTF-16 code units and as cp1251.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/letters/cp1251.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace onomel;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // UTF-8 in: at most one byte per input byte, never the unassigned 0x98, and the result is
  // stable through UTF-8 and UTF-16 and back.
  const std::string from_utf8 = Utf8ToCp1251(bytes);
  FUZZ_CHECK(from_utf8.size() <= bytes.size());
  FUZZ_CHECK(from_utf8.find('\x98') == std::string::npos);
  FUZZ_CHECK(Utf8ToCp1251(Cp1251ToUtf8(from_utf8)) == from_utf8);
  FUZZ_CHECK(Utf16ToCp1251(Cp1251ToUtf16(from_utf8)) == from_utf8);

  // cp1251 in: every byte comes back, 0x98 as '?'.
  std::string expected(bytes);
  for (char& byte : expected) {
    if (byte == '\x98') byte = '?';
  }
  FUZZ_CHECK(Utf8ToCp1251(Cp1251ToUtf8(bytes)) == expected);
  FUZZ_CHECK(Utf16ToCp1251(Cp1251ToUtf16(bytes)) == expected);

  // UTF-16 in: one byte per code unit, or one for a surrogate pair.
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  const std::string from_utf16 = Utf16ToCp1251(units);
  FUZZ_CHECK(from_utf16.size() <= units.size());
  FUZZ_CHECK(2 * from_utf16.size() >= units.size());
  FUZZ_CHECK(from_utf16.find('\x98') == std::string::npos);
  return 0;
}
