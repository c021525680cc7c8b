/*
 * Trims white space from UTF-8 text and compares strings without regard to ASCII case. Trimming
 * eats one character at a time from the front, then from the back; the backward helper asks the
 * forward one, so both ends share one set of characters. The result is a view into the caller's
 * bytes and lasts only as long as they do.
 */
#include "src/storage/properties/parsing/white_space.h"

#include <cstddef>

namespace isle {

namespace {

// Length of the white-space character that starts at text[i], or 0.
std::size_t LeadingSpaceLength(std::string_view text, std::size_t i) {
  // Plain char may be signed, and then a byte such as 0xC2 would never equal the constants below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const std::size_t left = text.size() - i;
  const unsigned char c = byte(0);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && left >= 2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
  // The checks below read byte(1) and byte(2), so three bytes must remain.
  if (left < 3) return 0;
  if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;  // U+1680
  if (c == 0xE2 && byte(1) == 0x80) {
    const unsigned char d = byte(2);
    if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) return 3;  // U+2000..200A, 2028, 2029, 202F
  }
  if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
  if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
  return 0;
}

// Length of the white-space character that ends at text[end - 1], or 0.
std::size_t TrailingSpaceLength(std::string_view text, std::size_t end) {
  for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
    // The text is cut at end so no character can reach past it, and the length must match exactly.
    // For E3 80 80, lengths 1 and 2 start on 0x80 and fail; length 3 matches.
    if (LeadingSpaceLength(text.substr(0, end), end - length) == length) return length;
  }
  return 0;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t length = LeadingSpaceLength(text, begin);
    if (length == 0) break;
    begin += length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Starting at begin keeps this from reaching back into what was already trimmed.
    const std::size_t length = TrailingSpaceLength(text.substr(begin), end - begin);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    // Only A to Z are folded, so other bytes must match exactly, whatever the locale.
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace isle
