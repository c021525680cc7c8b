/*
 * Creates, parses, prints, orders and hashes Guids. Parsing, printing and comparing all walk the
 * bytes through the same table, so a parsed value prints back to the same digits and sorting by
 * value agrees with sorting by text. A change to the table changes all three.
 */
#include "engine/base/guid.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace engine {

namespace {

// Byte indices in text order.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

Guid Guid::NewGuid() {
  Bytes bytes;
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("The random generator could not make a Guid.");
  }
  // The table prints byte 7 ahead of byte 6, so its high half is the first digit of the third
  // group: 0xAB becomes 0x4B.
  bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0F) | 0x40);  // version 4: the third group starts "4"
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1: the fourth starts 8-b
  return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // Only a matching pair around 36 characters is stripped; a mixed pair keeps its 38 and fails the
  // length check.
  if (text.size() == 38 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    text = text.substr(1, 36);
  }
  bool hyphens = text.size() == 36;
  if (!hyphens && text.size() != 32) return std::nullopt;

  Bytes bytes;
  std::size_t at = 0;
  for (int i = 0; i < 16; ++i) {
    // Hyphens are due before these bytes, at text offsets 8, 13, 18 and 23. With the length
    // already fixed at 36 or 32, the reads cannot pass the end.
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
      if (text[at++] != '-') return std::nullopt;
    }
    int high = HexValue(text[at++]);
    int low = HexValue(text[at++]);
    // Must come before the shift, since HexValue reports a bad digit as -1.
    if (high < 0 || low < 0) return std::nullopt;
    bytes[kTextOrder[i]] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
  std::optional<Guid> guid = TryParse(text);
  if (!guid) throw std::invalid_argument("Not a Guid: '" + std::string(text) + "'.");
  return *guid;
}

std::string Guid::ToString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    std::uint8_t b = _bytes[kTextOrder[i]];
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

std::strong_ordering operator<=>(const Guid& a, const Guid& b) {
  for (int i : kTextOrder) {
    // Byte order equals text order because '0' to '9' sort before 'a' to 'f' and the hyphens stand
    // at fixed places.
    if (auto order = a._bytes[i] <=> b._bytes[i]; order != 0) return order;
  }
  return std::strong_ordering::equal;
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
  // FNV-1a over the bytes: cheap, and the bytes of a random Guid are already well spread.
  std::uint64_t h = 14695981039346656037ULL;
  for (std::uint8_t b : guid.ToByteArray()) h = (h ^ b) * 1099511628211ULL;
  return static_cast<std::size_t>(h);
}
