/*
 * Feeds literal answers to ServerProperties and checks how they split into the group, the
 * overrides and the full property map. The first answer mixes regular, odd and repeated lines; the
 * second test covers the defaults and the prefix rule.
 */
#include "src/storage/properties/overrides/server_properties.h"

#include <gtest/gtest.h>

#include "engine/core/testing/log_capture.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

TEST(ServerProperties, GroupOverridesAndRepeatedKeys) {
  LogCapture log;
  // A leading # makes an ordinary key here, unlike in a properties file, and the repeated abgroup
  // keeps its first value, 12a.
  const ServerProperties answer("abgroup=12a\nproperty.x.y=5\r\n# note = 1\nno equals\n=empty key\nabgroup=3b\n",
                                "MABManager");
  EXPECT_EQ(answer.ABGroup(), "12a");
  ASSERT_EQ(answer.OverrideProperties().Count(), 1u);
  EXPECT_EQ(*answer.OverrideProperties().Find("x.y"), "5");
  EXPECT_EQ(*answer.Properties().Find("# note"), "1");
  EXPECT_EQ(*answer.Properties().Find(""), "empty key");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Duplicate key in 'MABManager' server response. This value will be ignored: 'abgroup = 3b'"));
}

TEST(ServerProperties, EmptyAnswer) {
  const ServerProperties answer("", "WebService");
  EXPECT_EQ(answer.ABGroup(), "notset");
  EXPECT_EQ(answer.Properties().Count(), 0u);
  EXPECT_EQ(answer.OverrideProperties().Count(), 0u);
  // The prefix is exact and case-sensitive.
  const ServerProperties other("Property.a=1\nproperty.=2\n", "WebService");
  // "Property.a" stays an ordinary key, while "property." leaves an empty override key.
  EXPECT_EQ(other.OverrideProperties().Count(), 1u);
  EXPECT_EQ(*other.OverrideProperties().Find(""), "2");
}

}  // namespace
}  // namespace isle
