#include "src/foundations/json/json_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "src/foundations/json/json_number.h"

namespace isle::Json {
namespace {

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReaderTest, RefusesWhatNoServerShouldSendWithoutRecursing) {
  const struct {
    const char* what;
    std::string text;
  } refused[] = {
      {"one level too deep", Nested(kMaxJsonDepth + 1)},
      {"far too deep", Nested(200'000)},
      {"deep inside an object", R"({"a":)" + Nested(kMaxJsonDepth) + "}"},
      {"not UTF-8", "[\"\xFF\"]"},
      {"trailing content", "{} {}"},
      {"malformed", "{\"a\":"},
  };
  for (const auto& text : refused) {
    SCOPED_TRACE(text.what);
    EXPECT_THROW(ReadJson(text.text), JsonReadError);
    EXPECT_FALSE(TryReadJson(text.text).has_value());
  }
  EXPECT_TRUE(TryReadJson(Nested(kMaxJsonDepth)).has_value());
}

TEST(JsonReaderTest, IntegersAreSignedAndSaturate) {
  const std::optional<nlohmann::json> read = TryReadJson(R"([1, 99999999999999999999, -99999999999999999999])");
  ASSERT_TRUE(read);
  EXPECT_TRUE((*read)[0].is_number_integer() && !(*read)[0].is_number_unsigned());
  EXPECT_EQ((*read)[1].get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ((*read)[2].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace isle::Json
