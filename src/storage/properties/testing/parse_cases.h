// A table of texts and what one value kind of the balance data reads from each, for the parser's
// tests and for those of the kinds the game's subsystems add.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/storage/properties/parsing/properties_parser.h"

namespace isle::testing {

template <class T>
struct ParseCase {
  std::string text;
  std::optional<T> expected;  // none: the text is an error for this kind
};

template <class T>
void ExpectParseCases(const std::vector<ParseCase<T>>& cases) {
  for (const ParseCase<T>& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    ParseAttempt<T> attempt = PropertiesParser::TryParse<T>(c.text);
    if (c.expected) {
      ASSERT_TRUE(attempt) << attempt.error;
      EXPECT_EQ(*attempt.value, *c.expected);
    } else {
      EXPECT_FALSE(attempt);
      EXPECT_FALSE(attempt.error.empty());
    }
  }
}

}  // namespace isle::testing
