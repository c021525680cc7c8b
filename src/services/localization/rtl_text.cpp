#include "src/services/localization/rtl_text.h"

namespace isle {

namespace {

// The two UTF-8 bytes of the digit d in a block whose zero is lead, zero.
void AppendDigit(std::string& out, char digit, unsigned char lead, unsigned char zero) {
  out += static_cast<char>(lead);
  out += static_cast<char>(zero + (digit - '0'));
}

// Copies a rich-text tag ("<color=#FF0000>", "<size=24>") unchanged when one starts at text[i], so
// that its numbers stay readable to the renderer; returns the index after it, or i when none starts.
std::size_t CopyTag(std::string& out, std::string_view text, std::size_t i) {
  if (text[i] != '<') return i;
  const std::size_t close = text.find('>', i);
  if (close == std::string_view::npos) return i;
  out.append(text.substr(i, close + 1 - i));
  return close + 1;
}

// Copies the text with its tags unchanged and its Western digits written in the block whose zero is
// the two bytes lead, zero; at every other byte with one after it, `pair` may append a replacement
// for those two bytes (or nothing, to drop them) and return true, or return false to copy the byte.
template <class PairFix>
std::string Rewrite(std::string_view text, unsigned char lead, unsigned char zero, PairFix pair) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  std::size_t i = 0;
  while (i < text.size()) {
    if (const std::size_t after = CopyTag(out, text, i); after != i) {
      i = after;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      AppendDigit(out, text[i], lead, zero);
      ++i;
      continue;
    }
    if (i + 1 < text.size() && pair(out, c, static_cast<unsigned char>(text[i + 1]))) {
      i += 2;
      continue;
    }
    out += text[i];
    ++i;
  }
  return out;
}

}  // namespace

std::string RtlText::ArabicFix(std::string_view text) {
  return Rewrite(text, 0xD9, 0xA0, [](std::string&, unsigned char c, unsigned char d) {  // digits from U+0660
    // U+064B..U+065F and U+0670: the harakat and the superscript alef.
    return (c == 0xD9 && d >= 0x8B && d <= 0x9F) || (c == 0xD9 && d == 0xB0);
  });
}

std::string RtlText::PersianFix(std::string_view text) {
  return Rewrite(text, 0xDB, 0xB0, [](std::string& out, unsigned char c, unsigned char d) {  // digits from U+06F0
    if (c == 0xD9 && (d == 0x8A || d == 0x89)) {  // Arabic yeh, alef maksura -> Farsi yeh U+06CC
      out += "\xDB\x8C";
      return true;
    }
    if (c == 0xD9 && d == 0x83) {  // Arabic kaf -> keheh U+06A9
      out += "\xDA\xA9";
      return true;
    }
    return false;
  });
}

}  // namespace isle
