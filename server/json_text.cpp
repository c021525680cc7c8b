/*
 * Checks text for UTF-8 by decoding each code point, and writes JSON with a shortcut for one long
 * plain string. The shortcut writes the document with that string empty, then splices the text
 * between its quotes, falling back to the ordinary writer when the spot is not unique.
 */
#include "server/json_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace isle::server {

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      point = lead & 0x07;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Rejects points that a shorter form could hold: E0 80 80 decodes to 0, below 0x800, while E2
    // 82 AC gives 0x20AC and passes.
    const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string WriteJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WriteJson(nlohmann::json value, const nlohmann::json_pointer<std::string>& member, const std::string& text) {
  const bool asItStands = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
  });
  // An empty pointer names the whole document and has no last name for back() to return.
  if (!asItStands || member.empty()) {
    value[member] = text;
    return WriteJson(value);
  }
  value[member] = "";
  std::string written = WriteJson(value);
  // A quote inside a written string is escaped, so this is a member's name and its empty value; one
  // elsewhere of the same name with an empty value leaves the place unclear, and the text is escaped.
  const std::string empty = WriteJson(member.back()) + ":\"\"";
  const std::size_t at = written.find(empty);
  if (at == std::string::npos || written.find(empty, at + 1) != std::string::npos) {
    value[member] = text;
    return WriteJson(value);
  }
  // One before the end of the match is between the two quotes: for "a":"" the match is 6 long, so
  // the text goes in at offset 5.
  written.insert(at + empty.size() - 1, text);
  return written;
}

}  // namespace isle::server
