/*
 * Feeds header lines to HttpResponseHeaders as a transfer would and checks what remains: the last
 * response's trimmed fields, and fields that came before any status line.
 */
#include "engine/net/http_response_headers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

HttpResponseHeaders Read(std::initializer_list<std::string_view> lines) {
  HttpResponseHeaders headers;
  for (std::string_view line : lines) headers.AddLine(line);
  return headers;
}

// The second status line must discard Location and X-Before from the first response. The lines
// after it cover tabs and spaces around values, repeated names, missing or blank names and an
// empty value.
TEST(HttpResponseHeaders, KeepsTheFinalResponsesTrimmedFields) {
  const HttpResponseHeaders headers =
      Read({"HTTP/1.1 302 Found\r\n", "Location: https://b/\r\n", "X-Before: 1\r\n", "\r\n", "HTTP/2 200\r\n",
            "date:\t Wed, 01 May 2024 08:12:31 GMT \r\n", "X-Island: Pine\r\n", "x-island: Fir\r\n",
            "no field name here\r\n", ": empty name\r\n", " \t: blank name\r\n", "X-Empty:\r\n", "\r\n"});
  EXPECT_EQ(headers.StatusLine(), "HTTP/2 200");
  EXPECT_EQ(headers.Get("Date"), "Wed, 01 May 2024 08:12:31 GMT");
  EXPECT_EQ(headers.Get("X-ISLAND"), "Pine");
  EXPECT_EQ(headers.Get("X-Empty"), "");
  EXPECT_EQ(headers.Get("X-Before"), std::nullopt);
  EXPECT_EQ(headers.Get("Location"), std::nullopt);
  // The four are date, both spellings of X-Island, and X-Empty; Get returns just the first
  // X-Island, but the list keeps both.
  EXPECT_EQ(headers.Fields().size(), 4u);
}

TEST(HttpResponseHeaders, FieldsBeforeAnyStatusLineAreKeptUntilOneArrives) {
  HttpResponseHeaders headers = Read({"X-Early: yes"});
  EXPECT_EQ(headers.StatusLine(), "");
  EXPECT_EQ(headers.Get("x-early"), "yes");
  headers.AddLine("HTTP/1.0 500 Internal Server Error\n");
  EXPECT_EQ(headers.StatusLine(), "HTTP/1.0 500 Internal Server Error");
  EXPECT_TRUE(headers.Fields().empty());
}

}  // namespace
}  // namespace engine
