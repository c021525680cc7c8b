// The head of an HTTP response as the transfer delivers it, one line at a time: the status line and
// the header fields of the final response of a redirect chain.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpResponseHeaders {
 public:
  // One line of the head, with or without its line break. A status line starts a new response and
  // drops the fields of the one before; a line without a field name is ignored.
  void AddLine(std::string_view line);

  // Empty until a status line arrived.
  const std::string& StatusLine() const { return _statusLine; }
  // A field by case-insensitive name; the first of several.
  std::optional<std::string> Get(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return _fields; }

 private:
  std::string _statusLine;
  std::vector<std::pair<std::string, std::string>> _fields;
};

}  // namespace engine
