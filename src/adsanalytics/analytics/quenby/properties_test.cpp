/*
 * Checks which override documents change the tunables and which are refused, and that an accepted
 * one survives a restart. Every Properties here is built without a runner, so no request is made
 * and the values come only from defaults, storage or a direct TryApplyOverrides.
 */
#include "src/adsanalytics/analytics/quenby/properties.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/testing/log_capture.h"

namespace isle::quenby {
namespace {

struct Tunables {
  float interval;
  std::int32_t maxQueueLength;
  std::int32_t chunkSize;
  // Floats are compared exactly, which works because the intervals used (1, 2.5, 5, 10) have exact
  // float values.
  bool operator==(const Tunables&) const = default;
};

Tunables Of(Properties& properties) {
  auto& queue = properties.QueueProperties();
  return {queue.SendIntervalSeconds.GetValue(), queue.MaxQueueLength.GetValue(), queue.ChunkSize.GetValue()};
}

struct OverrideCase {
  const char* document;
  std::optional<Tunables> applied;  // none: refused, the tunables stay
};

class OverridesTest : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(OverridesTest, AppliesADocumentOrLeavesTheTunables) {
  Properties properties(SaveObject(), nullptr, EndPoint{}, "isletown");
  const Tunables before = Of(properties);
  // Pins the defaults first, so a refused document is compared with known numbers.
  ASSERT_EQ(before, (Tunables{10, 1000, 100}));
  engine::testing::LogCapture log;
  const bool applied = properties.TryApplyOverrides(GetParam().document);
  EXPECT_EQ(applied, GetParam().applied.has_value());
  EXPECT_EQ(Of(properties), GetParam().applied.value_or(before));
}

// An empty object is accepted and sets all three to 0, while the text null is refused and changes
// nothing. 7.0 counts as whole and 1.5 does not; 99999999999 is beyond the int32 maximum of
// 2147483647, and 1e300 is beyond what a float holds.
INSTANTIATE_TEST_SUITE_P(
    Documents, OverridesTest,
    ::testing::Values(OverrideCase{R"({"chunkSize":5,"maxQueueLength":50,"sendIntervalSeconds":2.5})", Tunables{2.5, 50, 5}},
                      // A member left out reads as 0.
                      OverrideCase{R"({"maxQueueLength":50,"sendIntervalSeconds":1})", Tunables{1, 50, 0}},
                      OverrideCase{R"({})", Tunables{0, 0, 0}}, OverrideCase{R"({"chunkSize":7.0})", Tunables{0, 0, 7}},
                      OverrideCase{"null", std::nullopt}, OverrideCase{"", std::nullopt},
                      OverrideCase{"{\"chunkSize\":", std::nullopt}, OverrideCase{"[1,2]", std::nullopt},
                      OverrideCase{R"({"chunkSize":"5"})", std::nullopt},
                      OverrideCase{R"({"chunkSize":1.5})", std::nullopt},
                      OverrideCase{R"({"maxQueueLength":99999999999})", std::nullopt},
                      OverrideCase{R"({"sendIntervalSeconds":1e300})", std::nullopt}));

TEST(PropertiesTest, TheLastGoodDocumentIsAppliedAgainAtStart) {
  SaveObject storage;
  // Three different numbers, so members mixed up on the way would show.
  storage.Set("LastResponse", std::string(R"({"chunkSize":3,"maxQueueLength":4,"sendIntervalSeconds":5})"));
  Properties properties(storage, nullptr, EndPoint{}, "isletown");
  EXPECT_EQ(Of(properties), (Tunables{5, 4, 3}));
  EXPECT_TRUE(properties.Serialize().Contains("LastResponse"));
  // With no document ever applied the key is left out, so the next start finds nothing to apply.
  EXPECT_FALSE(Properties(SaveObject(), nullptr, EndPoint{}, "isletown").Serialize().Contains("LastResponse"));
}

TEST(PropertiesTest, AnEmptyTablePrefixIsRefused) {
  // Thrown while the tunables member is being built, before storage is read.
  EXPECT_THROW(Properties(SaveObject(), nullptr, EndPoint{}, ""), std::invalid_argument);
}

}  // namespace
}  // namespace isle::quenby
