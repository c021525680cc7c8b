/*
 * Fills a translated pattern in one left-to-right pass. Literal text is copied up to the next
 * brace; the brace is then read as an escape, a lone closing brace or the start of a placeholder,
 * which ParsePlaceholder measures without writing anything. Errors do not stop the pass: the
 * offending text goes to the output, the first problem is remembered, and scanning resumes after
 * it. Widths count code points, not bytes, so UTF-8 text pads properly.
 */
#include "src/services/localization/composite_format.h"

#include <cstdint>

#include "engine/base/format.h"

namespace isle {

namespace {

// Wider padding than this is refused: a translation must not make a text of megabytes.
constexpr std::int64_t kMaxWidth = 1000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as
// 1. A combining mark still counts on its own.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

struct Placeholder {
  std::size_t end = 0;  // one past the closing brace
  std::int64_t index = 0;
  // The sign carries the alignment: positive pads before the argument, negative after it, 0 not at
  // all.
  std::int64_t width = 0;
};

// The placeholder that opens at pattern[start] == '{', or none when it is malformed.
std::optional<Placeholder> ParsePlaceholder(std::string_view pattern, std::size_t start) {
  Placeholder result;
  std::size_t i = start + 1;
  const std::size_t size = pattern.size();
  // A digit must follow the brace directly, so "{}", "{ 0}" and "{name}" are malformed.
  if (i >= size || !IsDigit(pattern[i])) return std::nullopt;
  for (; i < size && IsDigit(pattern[i]); ++i) {
    result.index = result.index * 10 + (pattern[i] - '0');
    // Tested after each digit, so a long run of digits is refused before the number can overflow.
    if (result.index > 1'000'000) return std::nullopt;
  }
  while (i < size && pattern[i] == ' ') ++i;
  if (i < size && pattern[i] == ',') {
    ++i;
    while (i < size && pattern[i] == ' ') ++i;
    bool left = false;
    if (i < size && pattern[i] == '-') {
      left = true;
      ++i;
    }
    // A comma promises a width: "{0,}" and "{0,-}" are malformed.
    if (i >= size || !IsDigit(pattern[i])) return std::nullopt;
    for (; i < size && IsDigit(pattern[i]); ++i) {
      result.width = result.width * 10 + (pattern[i] - '0');
      if (result.width > kMaxWidth) return std::nullopt;
    }
    if (left) result.width = -result.width;
    while (i < size && pattern[i] == ' ') ++i;
  }
  if (i < size && pattern[i] == ':') {
    while (i < size && pattern[i] != '}') {
      // An opening brace inside the format part means this placeholder was never closed; refusing
      // it lets the caller still fill the later one.
      if (pattern[i] == '{') return std::nullopt;
      ++i;
    }
  }
  if (i >= size || pattern[i] != '}') return std::nullopt;
  result.end = i + 1;
  return result;
}

}  // namespace

std::optional<std::string> AppendCompositeFormat(std::string& out, std::string_view pattern,
                                                 std::span<const std::string> arguments) {
  std::optional<std::string> problem;
  // Only the first problem is kept; later calls change nothing.
  auto report = [&](std::string text) {
    if (!problem) problem = std::move(text);
  };
  const std::size_t size = pattern.size();
  std::size_t i = 0;
  while (i < size) {
    const std::size_t brace = pattern.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    out.append(pattern.substr(i, brace - i));
    i = brace;
    const char c = pattern[i];
    // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}" and uses no
    // argument.
    if (i + 1 < size && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '}') {
      report(engine::Format("a lone '}' at {0}", i));
      out += c;
      ++i;
      continue;
    }
    const std::optional<Placeholder> placeholder = ParsePlaceholder(pattern, i);
    if (!placeholder) {
      report(engine::Format("a malformed placeholder at {0}", i));
      // Only the brace is copied and the scan goes on right behind it, so in "{x {0}" the second
      // placeholder is still filled.
      out += c;
      ++i;
      continue;
    }
    if (placeholder->index >= static_cast<std::int64_t>(arguments.size())) {
      report(engine::Format("the placeholder {{{0}}} has no argument ({1} given)", placeholder->index,
                            arguments.size()));
      // The whole placeholder is copied, width and format part included, so its closing brace is
      // not reported as a lone one.
      out.append(pattern.substr(i, placeholder->end - i));
      i = placeholder->end;
      continue;
    }
    const std::string& argument = arguments[static_cast<std::size_t>(placeholder->index)];
    const std::int64_t width = placeholder->width < 0 ? -placeholder->width : placeholder->width;
    const std::size_t length = CodePoints(argument);
    // Compared before subtracting because the types are unsigned: width 5 with "abc" gives 2
    // blanks, with "abcdef" 0. A longer argument is never cut.
    const std::size_t padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (placeholder->width > 0) out.append(padding, ' ');
    out.append(argument);
    if (placeholder->width < 0) out.append(padding, ' ');
    i = placeholder->end;
  }
  return problem;
}

}  // namespace isle
