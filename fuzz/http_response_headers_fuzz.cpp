// The head of an HTTP response comes from whatever server answers, redirects included; the trusted
// clock reads its "Date" field. The input is split into lines as the transfer delivers them. Whatever
// the lines hold, every field of the final response is found by its name, trimmed, and the date
// reads as a date or not at all.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/net/http_response_headers.h"

namespace {

// No blanks before, no blanks or line break after.
bool Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return text.empty() || (!blank(text.front()) && !blank(text.back()) && text.back() != '\r' && text.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::HttpResponseHeaders headers;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    headers.AddLine(text.substr(start, end - start));
    start = end;
  }
  if (!Trimmed(headers.StatusLine())) std::abort();
  for (const auto& [name, value] : headers.Fields()) {
    if (name.empty() || !Trimmed(name) || !Trimmed(value)) std::abort();
    if (!headers.Get(name)) std::abort();
  }
  if (const std::optional<std::string> date = headers.Get("Date")) {
    if (auto parsed = engine::DateTime::ParseRfc1123(*date)) (void)parsed->ToRfc1123();
    if (auto parsed = engine::DateTime::ParseIso8601(*date)) (void)parsed->ToUniversalTime();
  }
  return 0;
}
