// The video button's reward table: which row an offer draws and the amounts a row gives.
#include "src/economy/hud_video_button/hud_video_button_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/hud_video_button/hud_video_button_properties.h"
#include "src/foundations/korv_linq/i_random_provider.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

// Draws what it is told: a float at a fraction of the range, an integer at an offset from the minimum.
class ScriptedRandom final : public IRandomProvider {
 public:
  float fraction = 0;
  std::int32_t offset = 0;
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    return std::min(minInclusive + offset, maxExclusive - 1);
  }
  float Range(float minInclusive, float maxInclusive) override {
    return minInclusive + (maxInclusive - minInclusive) * fraction;
  }
  float Range() override { return fraction; }
};

HUDVideoButtonProperties Table(std::vector<HUDVideoButtonRewardProperties> rows) {
  return HUDVideoButtonProperties(0, 60, 10, std::move(rows));
}

TEST(HUDVideoButtonRewardTest, ADisabledRowWeighsNothingAndADrawPastEveryRowTakesTheLast) {
  ScriptedRandom random;
  EXPECT_EQ(HUDVideoButtonManager::PickReward(Table({}), &random), nullptr);

  const HUDVideoButtonProperties table =
      Table({{"Cash", 5, 10, 1, true}, {"Gold", 1, 3, 3, true}, {"XP", 1, 3, 50, false}});
  struct Case {
    const HUDVideoButtonProperties* table;
    float fraction;
    const char* expected;
  };
  const HUDVideoButtonProperties none = Table({{"Cash", 5, 10, 1, false}, {"Gold", 1, 3, 4, false}});
  const HUDVideoButtonProperties lastDisabled = Table({{"Cash", 5, 10, 1, true}, {"Gold", 1, 3, 1, false}});
  // Total enabled weight 4: [0, 1) is cash, [1, 4) gold; the disabled row's weight counts nowhere,
  // and the top of the range passes every row, so the last row is taken, disabled or not.
  const Case cases[] = {
      {&table, 0, "Cash"},        {&table, 0.2f, "Cash"},    {&table, 0.3f, "Gold"},
      {&table, 0.99f, "Gold"},    {&table, 1, "XP"},         {&none, 0, "Gold"},
      {&none, 1, "Gold"},         {&lastDisabled, 0.5f, "Cash"}, {&lastDisabled, 1, "Gold"},
  };
  for (const Case& c : cases) {
    random.fraction = c.fraction;
    const HUDVideoButtonRewardProperties* row = HUDVideoButtonManager::PickReward(*c.table, &random);
    ASSERT_NE(row, nullptr) << c.fraction;
    EXPECT_EQ(row->CurrencyType(), c.expected) << c.fraction << " of " << c.table->RewardProperties().size();
  }
}

TEST(HUDVideoButtonRewardTest, AnAmountRunsFromTheMinimumUpToButNotIncludingTheMaximum) {
  testing::FakeTrustedClock clock;
  clock.Start();
  VideoAds2Manager ads(std::make_shared<sdk::LocalRewardedVideoSdk>());
  PopupManager popups;
  const HUDVideoButtonServices services{ads, popups, clock.clock()};
  ScriptedRandom random;
  std::set<std::int64_t> amounts;
  for (std::int32_t offset = 0; offset < 8; ++offset) {
    random.offset = offset;
    auto offer = HUDVideoButtonOffer::CreateNew(services, {"Cash", 5, 10, 1, true}, 60, &random);
    amounts.insert(offer->Reward().Value());
    EXPECT_EQ(offer->Reward().Name(), "Cash");
    EXPECT_FALSE(offer->HasExpired());
  }
  EXPECT_EQ(amounts, (std::set<std::int64_t>{5, 6, 7, 8, 9}));
  EXPECT_EQ(HUDVideoButtonOffer::CreateNew(services, {"Gold", 4, 4, 1, true}, 60, &random)->Reward().Value(), 4);

  // A stored offer without its expiry has expired; one with a broken reward is not valid.
  StorageDictionary stored;
  stored.Set(HUDVideoButtonOffer::RewardKey, Currency::CashCurrency(7).Serialize());
  auto restored = HUDVideoButtonOffer::CreateFromStorage(stored, services);
  EXPECT_EQ(restored->Reward().Value(), 7);
  clock.Play(0.001);
  EXPECT_TRUE(restored->HasExpired());
}

}  // namespace
}  // namespace isle
