// The text of a save tree's keys and string values, in 16 bytes. A save tree holds millions of short
// keys and ids, and writing or reading it walks every one: a text of up to 15 bytes lies inside the
// entry that holds it, and a longer one costs one allocation of exactly its size.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace isle {

class StorageText {
 public:
  static constexpr size_t kInlineCapacity = 15;

  StorageText() { SetInline(0); }
  StorageText(std::string_view text) { Assign(text); }
  StorageText(const std::string& text) : StorageText(std::string_view(text)) {}
  StorageText(const char* text) : StorageText(std::string_view(text)) {}

  StorageText(const StorageText& other) { Assign(other.View()); }
  StorageText(StorageText&& other) noexcept {
    std::memcpy(_bytes, other._bytes, sizeof(_bytes));
    other.SetInline(0);
  }
  StorageText& operator=(const StorageText& other) {
    if (this != &other) {
      StorageText copy(other);
      Swap(copy);
    }
    return *this;
  }
  StorageText& operator=(StorageText&& other) noexcept {
    StorageText taken(std::move(other));
    Swap(taken);
    return *this;
  }
  ~StorageText() {
    if (IsOnHeap()) delete[] HeapData();
  }

  const char* data() const { return IsOnHeap() ? HeapData() : _bytes; }
  size_t size() const { return IsOnHeap() ? HeapSize() : static_cast<size_t>(_bytes[kMarker]); }
  bool empty() const { return size() == 0; }
  std::string_view View() const { return {data(), size()}; }
  operator std::string_view() const { return View(); }
  std::string String() const { return std::string(View()); }

  friend bool operator==(const StorageText& a, const StorageText& b) { return a.View() == b.View(); }
  friend bool operator==(const StorageText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const StorageText& a, const std::string& b) { return a.View() == b; }
  friend bool operator==(const StorageText& a, const char* b) { return a.View() == std::string_view(b); }
  friend auto operator<=>(const StorageText& a, const StorageText& b) { return a.View() <=> b.View(); }
  friend auto operator<=>(const StorageText& a, std::string_view b) { return a.View() <=> b; }
  friend std::ostream& operator<<(std::ostream& out, const StorageText& text) { return out << text.View(); }

 private:
  // The last byte tells the form: the length of an inline text, or kOnHeap. A text on the heap keeps
  // its pointer in the first eight bytes and its length in the next four.
  static constexpr size_t kMarker = 15;
  static constexpr char kOnHeap = static_cast<char>(0x80);

  bool IsOnHeap() const { return _bytes[kMarker] == kOnHeap; }
  char* HeapData() const {
    char* at;
    std::memcpy(&at, _bytes, sizeof(at));
    return at;
  }
  size_t HeapSize() const {
    std::uint32_t size;
    std::memcpy(&size, _bytes + sizeof(char*), sizeof(size));
    return size;
  }
  void SetInline(size_t size) { _bytes[kMarker] = static_cast<char>(size); }

  void Assign(std::string_view text) {
    if (text.size() <= kInlineCapacity) {
      if (!text.empty()) std::memcpy(_bytes, text.data(), text.size());
      SetInline(text.size());
      return;
    }
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("A save text of 4 GB or more.");
    char* at = new char[text.size()];
    std::memcpy(at, text.data(), text.size());
    const auto size = static_cast<std::uint32_t>(text.size());
    std::memcpy(_bytes, &at, sizeof(at));
    std::memcpy(_bytes + sizeof(at), &size, sizeof(size));
    _bytes[kMarker] = kOnHeap;
  }

  void Swap(StorageText& other) noexcept {
    char bytes[sizeof(_bytes)];
    std::memcpy(bytes, _bytes, sizeof(_bytes));
    std::memcpy(_bytes, other._bytes, sizeof(_bytes));
    std::memcpy(other._bytes, bytes, sizeof(_bytes));
  }

  alignas(8) char _bytes[16];
};

static_assert(sizeof(StorageText) == 16);

}  // namespace isle
