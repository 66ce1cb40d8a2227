#include "cp1251text.h"

#include "core/letters/cp1251.h"

std::string ToCp1251(const QString& text) {
  return onomel::Utf16ToCp1251(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

QString FromCp1251(std::string_view bytes) {
  return QString::fromStdU16String(onomel::Cp1251ToUtf16(bytes));
}

QValidator::State Cp1251Validator::validate(QString& input, int& position) const {
  const QString held = FromCp1251(ToCp1251(input)).left(max_length_);
  if (held != input) {
    position = std::min<int>(FromCp1251(ToCp1251(input.left(position))).size(), held.size());
    input = held;
  }
  return Acceptable;
}
