/*
 * Sorts raw header lines into a status line and a list of name and value pairs, then looks names
 * up by a linear scan in arrival order.
 */
#include "engine/net/http_response_headers.h"

#include <cctype>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

void HttpResponseHeaders::AddLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    _statusLine = std::string(Trim(line));
    _fields.clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Splits at the first colon only, so a value such as a time keeps its own colons.
    const std::string_view name = Trim(line.substr(0, colon));
    // An empty value is still stored, which lets Get tell an empty field from an absent one.
    if (!name.empty()) _fields.emplace_back(name, Trim(line.substr(colon + 1)));
  }
}

std::optional<std::string> HttpResponseHeaders::Get(std::string_view name) const {
  for (const auto& [fieldName, value] : _fields) {
    if (SameName(fieldName, name)) return value;
  }
  return std::nullopt;
}

}  // namespace engine
