/*
 * Expands numbered placeholders in one pass from left to right; inserted arguments are not scanned
 * again, so braces inside them stay.
 */
#include "engine/base/format.h"

namespace engine::detail {

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = pattern.find('}', i);
      size_t index = 0;
      bool digits = close != std::string_view::npos && close > i + 1;
      for (size_t j = i + 1; digits && j < close; ++j) {
        // The cap ends long digit runs before the index can overflow; such a placeholder is copied
        // as text.
        if (pattern[j] < '0' || pattern[j] > '9' || index > 100000) {
          digits = false;
        } else {
          index = index * 10 + static_cast<size_t>(pattern[j] - '0');
        }
      }
      if (digits && index < args.size()) {
        out += args[index];
        // The loop's own increment then steps past the closing brace.
        i = close;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace engine::detail
