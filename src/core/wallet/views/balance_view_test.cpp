/*
 * Checks with a real wallet and a recording audio rig that the view sounds once for a paid spend,
 * and stays silent for a refused one and after its object is destroyed.
 */
#include "src/core/wallet/views/balance_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/citylife/audio/testing/audio_rig.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/popups/testing/recording_popup_manager.h"

namespace isle {
namespace {

TEST(BalanceViewTest, OnlySpendsThatGoThroughSoundAndADestroyedViewIsSilent) {
  engine::Loop loop;
  testing::AudioRig audio({{"CoinsCashSpent", 0.2f}});
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  testing::RecordingPopupManager popups;
  GameStats stats(StorageDictionary(), facebook, clock.Source());
  Balance balance(StorageDictionary(), 1000, popups, stats);
  balance.EarnCurrencies(Currency("Cash", 100), CurrenciesEarnedReason::Quest);

  engine::GameObject* object = engine::GameObject::Create("Balance");
  object->AddComponent<BalanceView>()->Initialize(balance);
  loop.Step(0.02);

  ASSERT_TRUE(balance.SpendCurrencies(Currency("Cash", 30), CurrenciesSpentReason::CashBuilding));
  // The rig counts starts since the beginning, so the later checks for 1 mean that no further
  // sound was started.
  EXPECT_EQ(audio.Starts("CoinsCashSpent"), 1u);
  // Too dear: the shortfall popup is asked for and nothing is spent, so nothing sounds.
  EXPECT_FALSE(balance.SpendCurrencies(Currency("Cash", 500), CurrenciesSpentReason::CashBuilding));
  EXPECT_EQ(audio.Starts("CoinsCashSpent"), 1u);

  engine::Destroy(object);
  // The loop gets a step after Destroy, so the view's OnDestroy has run before the next spend.
  loop.Step(0.02);
  // This spend must succeed, 70 - 10, or the silence would prove nothing about the unsubscribing.
  ASSERT_TRUE(balance.SpendCurrencies(Currency("Cash", 10), CurrenciesSpentReason::CashBuilding));
  EXPECT_EQ(audio.Starts("CoinsCashSpent"), 1u);
}

}  // namespace
}  // namespace isle
