#pragma once

// ShortString<N>: a text held by value as a length and room for N bytes, the bounded string of
// Onomel's names (N = kNameLength) and working texts (N = 255). Storing a longer text keeps its
// first N bytes, so a name can never outgrow its field.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace onomel {

// The longest name Onomel holds, in bytes (one cp1251 byte a letter): a name's field and edit.
inline constexpr std::size_t kNameLength = 15;

template <std::size_t N>
class ShortString {
  static_assert(N <= 255, "the length is kept in one byte");

 public:
  constexpr ShortString() = default;
  // Keeps the first N bytes of text. Implicit, so that a text can be passed or assigned as is.
  constexpr ShortString(std::string_view text) { assign(text); }  // NOLINT

  constexpr ShortString& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  static constexpr std::size_t capacity() { return N; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr std::string_view view() const { return {bytes_.data(), size_}; }
  std::string str() const { return std::string(view()); }

  // 0-based; index < size().
  constexpr char operator[](std::size_t index) const {
    assert(index < size_);
    return bytes_[index];
  }
  constexpr char& operator[](std::size_t index) {
    assert(index < size_);
    return bytes_[index];
  }

  friend constexpr bool operator==(const ShortString& a, const ShortString& b) {
    return a.view() == b.view();
  }
  friend constexpr bool operator==(const ShortString& a, std::string_view b) {
    return a.view() == b;
  }

 private:
  constexpr void assign(std::string_view text) {
    size_ = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
    for (std::size_t i = 0; i < size_; ++i) bytes_[i] = text[i];
  }

  std::uint8_t size_ = 0;
  std::array<char, N> bytes_{};
};

}  // namespace onomel
