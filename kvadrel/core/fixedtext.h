// Text of at most N characters kept inside the object itself, so that a value holding a few
// short texts (a SquareResult) is built without touching the heap.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace kvadrel {

template <std::size_t N>
class FixedText {
  static_assert(N <= 255, "the length is kept in one byte");

 public:
  // The room for the characters. Only the first size() of them are ever read as text; the room
  // is left uninitialised, which spares clearing every room of a result, and is held as
  // unsigned char, which may be copied also where it was never written.
  using Room = std::array<unsigned char, N>;

  FixedText() = default;
  FixedText(std::string_view text) { append(text); }

  static constexpr std::size_t capacity() { return N; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return reinterpret_cast<const char*>(chars_.data()); }
  const char* begin() const { return data(); }
  const char* end() const { return data() + size_; }
  char operator[](std::size_t i) const { return static_cast<char>(chars_[i]); }
  operator std::string_view() const { return {data(), size_}; }

  // The capacities are chosen so that every text fits; a longer one is cut at N characters.
  // The texts are a few characters long: plain loops and whole-room copies beat calls to memset
  // and memmove, and assigning in place spares copying a temporary.
  FixedText& assign(std::string_view text) {
    size_ = 0;
    return append(text);
  }
  FixedText& assign(std::size_t count, char c) {
    assert(count <= N);
    chars_.fill(static_cast<unsigned char>(c));  // the whole room: a fixed size, one go
    size_ = static_cast<std::uint8_t>(std::min(count, N));
    return *this;
  }
  // The first `size` characters of a whole room.
  FixedText& assign(const Room& room, std::size_t size) {
    assert(size <= N);
    chars_ = room;
    size_ = static_cast<std::uint8_t>(std::min(size, N));
    return *this;
  }
  FixedText& append(std::string_view text) {
    assert(size_ + text.size() <= N);
    std::size_t size = size_;  // a local length: a store of a character could alias the member
    for (std::size_t i = 0; i < text.size() && size < N; ++i) {
      chars_[size++] = static_cast<unsigned char>(text[i]);
    }
    size_ = static_cast<std::uint8_t>(size);
    return *this;
  }

  friend bool operator==(const FixedText& a, std::string_view b) {
    return std::string_view(a) == b;
  }
  friend std::ostream& operator<<(std::ostream& out, const FixedText& text) {
    return out << std::string_view(text);
  }

 private:
  Room chars_;
  std::uint8_t size_ = 0;
};

}  // namespace kvadrel
