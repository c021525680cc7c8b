// The wheel of fortune as a player meets it: the wheel under its pointer with the spin buttons, a
// paid spin that turns the wheel to the partition the model chose with confetti at its end, collecting
// through the doubling offer with the prize bursting out of its partition and flying to the winnings,
// the refill, and a prize pending from before that is spun to again when the popup opens.
// Screenshots go to the screenshot folder as wheel-ar.png, wheel-waiting.png, wheel-spinning.png, wheel-won.png and
// wheel-collected.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/hud/pling.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/particles/spawned_particles.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_partition.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_builder.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_currency_bars_view.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_winnings_element.h"

namespace isle {
namespace {

using State = WheelOfFortunePopup::State;

// Builds the scene with the reward popups and the wheel, and drives the popup by frames. One frame
// is a sixtieth of a second, so Run(60) is about one second of play.
class WheelOfFortunePopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<ParticlesAssetCollection> particles = ParticlesAssetCollection::Load();
  WheelOfFortunePopupOffscreenTest() {
    particles->Initialize();
    auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
    // The wheel's template joins the reward popups' templates, as collecting a prize leads through
    // the doubling offer, which is a popup of its own.
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(popupStyle);
    templates.push_back(popup_builders::WheelOfFortunePopupTemplate(popupStyle));
    Build(std::move(templates));
    // Tokens pay for the spins; a test that needs more earns them itself.
    game->Balance().EarnCurrencies(Currency::TokenCurrency(3), CurrenciesEarnedReason::Unknown);
  }

  WheelOfFortune& Wheel() { return game->WheelOfFortune(); }
  WheelOfFortunePopup* Popup() const { return Shown<WheelOfFortunePopup>(); }
  // Opens the wheel through the model, as the game would, and gives it 40 frames, about two thirds
  // of a second, to appear. The result is null when the popup is not shown, so callers assert it
  // first.
  WheelOfFortunePopup* Open() {
    Wheel().ShowWheelOfFortune();
    Run(40);
    return Popup();
  }
  // The partition under the pointer at the wheel's angle.
  static std::int32_t UnderPointer(const WheelOfFortunePopup& popup) {
    const auto count = static_cast<std::int32_t>(popup.Partitions().size());
    const float slice = 360.0f / static_cast<float>(count);
    // With 8 partitions a slice is 45 degrees. For partition 3 the wheel stops at 2160 - 135 =
    // 2025; less half a slice that is 2002.5, or 202.5 within the turn, which is 4.5 slices, cut
    // to 4, and 8 - 1 - 4 gives 3. The half slice puts a correct stop in the middle of the cut, so
    // small float errors do not change the answer. The angle must be at least half a slice, since
    // fmod keeps a negative sign.
    return count - 1 - static_cast<std::int32_t>(std::fmod(popup.WheelAngle() - slice / 2, 360.0f) / slice);
  }
  // Stops at the state, after the given number of frames, or when the popup has gone. Running out
  // of frames fails nothing here, so callers check the state afterwards.
  void RunUntil(State state, int frames) {
    for (int i = 0; i < frames && Popup() != nullptr && Popup()->CurrentState() != state; ++i) Run(1);
  }
  // Whether the wheel's own effect is still giving off particles.
  static bool Emitting(const SpawnedParticles* effect) {
    if (effect == nullptr) return false;
    // One emitting system is enough; false means that every system of the effect has stopped.
    for (const engine::ParticleSystem* system : effect->ParticleSystems()) {
      if (system->isEmitting()) return true;
    }
    return false;
  }
  static bool CanBuy(const WheelOfFortunePopup& popup) {
    const auto& bars = popup.GetParts().currencyBars->GetBars();
    return bars.addGold->interactable() && bars.addCash->interactable();
  }
  // Takes the doubling offer's plain collect.
  void AnswerDoublingOffer() {
    // The offer must be the top request by now. A failed assertion leaves only this helper, not
    // the test that called it.
    auto request = std::dynamic_pointer_cast<CollectVideoMultipliedRewardPopupRequest>(game->PopupManager().TopPopupRequest());
    ASSERT_NE(request, nullptr);
    // OnCollect() returns the callback and the second pair of parentheses runs it. Nothing was
    // tapped in the offer itself, so the request is closed by hand afterwards.
    request->OnCollect()();
    game->PopupManager().ClosePopup(request, true);
    Run(2);
  }
};

// Follows one full round: waiting, spinning, prize, collecting, refill. Each stage relies on the
// state the one before left, so the order of the steps matters.
TEST_F(WheelOfFortunePopupOffscreenTest, APaidSpinTurnsTheWheelToTheChosenPartitionAndCollectingRefillsIt) {
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "wheel_of_fortune");
  EXPECT_EQ(popup->CurrentState(), State::WaitingForSpin);
  // Equal counts are asserted because the angle of a partition is worked out from its index in the
  // model's rewards.
  ASSERT_EQ(popup->Partitions().size(), Wheel().CurrentRewards().Rewards.size());
  EXPECT_TRUE(popup->GetParts().normalSpinButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->GetParts().collectRoot->activeSelf());
  EXPECT_FALSE(popup->GetParts().shareRoot->activeSelf()) << "the share button waits for a prize";
  EXPECT_TRUE(CanBuy(*popup));
  EXPECT_FALSE(Emitting(popup->GetParts().spinningParticles));
  EXPECT_TRUE(popup->GetParts().closeButton->activeSelf());
  // The wallet starts with the player's level.
  const LevelBarView* level = popup->GetParts().currencyBars->GetBars().level;
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->CurrentlyShowingLevel(), game->XPLevel().Level());
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-waiting.png"));

  // Read before the tap, because the cost is taken as soon as the spin starts.
  const std::int64_t tokens = game->Balance().GetValue(CurrencyType::Token);
  Tap(popup->GetParts().normalSpinButton);
  ASSERT_NE(Wheel().PendingReward(), nullptr);
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Token), tokens - Wheel().NormalCost().Value());
  // The model has settled the prize by now, before the wheel has moved; the animation only has to
  // arrive at this index.
  const std::int32_t won = Wheel().PendingReward()->Index();
  EXPECT_EQ(popup->CurrentState(), State::Spinning);
  const float slice = 360.0f / static_cast<float>(popup->Partitions().size());
  // 2160 is six full turns, less one slice for each index. With 8 partitions and index 3 that is
  // 2160 - 135 = 2025 degrees, and at 1.3 seconds a turn the spin takes 2025 / 360 * 1.3, about
  // 7.3 seconds.
  EXPECT_FLOAT_EQ(popup->TargetAngle(), 2160 - slice * static_cast<float>(won));
  EXPECT_FLOAT_EQ(popup->SpinDuration(), popup->TargetAngle() / 360 * 1.3f);
  EXPECT_FALSE(popup->GetParts().normalSpinButton->gameObject()->activeSelf());
  EXPECT_FALSE(popup->CanCloseManually());
  EXPECT_FALSE(CanBuy(*popup)) << "no shopping while the wheel turns";
  EXPECT_TRUE(Emitting(popup->GetParts().spinningParticles));
  // A second and a half is well inside the spin: even the last partition is more than five turns
  // away, over 6.5 seconds.
  Run(90);
  EXPECT_GT(popup->WheelAngle(), 0);
  EXPECT_LT(popup->WheelAngle(), popup->TargetAngle());
  EXPECT_TRUE(popup->CanSkip());
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-spinning.png"));

  // The longest spin, to partition 0, takes 6 * 1.3 = 7.8 seconds or 468 frames, so 600 leave
  // room.
  RunUntil(State::CollectReward, 600);
  ASSERT_EQ(popup->CurrentState(), State::CollectReward);
  EXPECT_FLOAT_EQ(popup->WheelAngle(), popup->TargetAngle());
  EXPECT_EQ(UnderPointer(*popup), won);
  EXPECT_TRUE(popup->GetParts().collectRoot->activeSelf());
  EXPECT_TRUE(popup->CanCloseManually());
  EXPECT_GT(popup->GetParts().confettiParent->transform()->childCount(), 0) << "a win throws confetti";
  EXPECT_FALSE(Emitting(popup->GetParts().spinningParticles));
  EXPECT_TRUE(Emitting(popup->GetParts().successParticles)) << "the win sparkles until it is collected";
  EXPECT_FALSE(CanBuy(*popup)) << "the prize waits first";
  Run(30);
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-won.png"));

  // Prize and balance are taken before collecting, since the pending reward is null afterwards.
  const Currency prize = Wheel().PendingReward()->VideoReward().Currency();
  const std::int64_t before = game->Balance().GetValue(prize.Name());
  Tap(ButtonLabelled(*popup, "collect"));
  AnswerDoublingOffer();
  EXPECT_EQ(Wheel().PendingReward(), nullptr);
  // An XP prize need only not lower the value; any other has to add at least its amount.
  EXPECT_GE(game->Balance().GetValue(prize.Name()), before + (prize.Name() == "XP" ? 0 : prize.Value()));
  EXPECT_EQ(popup->CurrentState(), State::Transition);
  ASSERT_EQ(popup->WinningsElements().size(), 1u);
  // The plain collect was taken, so the winnings hold the prize undoubled.
  EXPECT_EQ(popup->Winnings().GetValue(prize.Name()), prize.Value());
  EXPECT_FALSE(Emitting(popup->GetParts().successParticles));
  EXPECT_GT(popup->GetParts().particleParent->transform()->childCount(), 0) << "the prize bursts out of its partition";
  Run(6);
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-collected.png"));
  // The won currency flies to its line of the winnings panel, not to the town's display.
  const FlyingCurrencyData flight(prize, engine::Decimal::One, 0, nullptr);
  CurrencyAnimationTarget* line =
      popup->WinningsElements().begin()->second->gameObject()->GetComponentInChildren<CurrencyAnimationTarget>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(popup->GetParts().winningsTargetFinder->FindCurrencyAnimationTarget(flight), line);
  RunUntil(State::WaitingForSpin, 400);
  EXPECT_EQ(popup->CurrentState(), State::WaitingForSpin);
  EXPECT_TRUE(CanBuy(*popup));
  // The refill puts the wheel back to its start, so the next target angle counts from zero again.
  EXPECT_FLOAT_EQ(popup->WheelAngle(), 0);
  ASSERT_EQ(popup->Partitions().size(), Wheel().CurrentRewards().Rewards.size());
  // The new partitions must follow the model's order, because the next prize is again given as an
  // index. The sizes were asserted equal, so both lists can be read at i.
  for (std::size_t i = 0; i < popup->Partitions().size(); ++i) {
    EXPECT_EQ(popup->Partitions()[i]->Reward(), Wheel().CurrentRewards().Rewards[i]);
  }
}

TEST_F(WheelOfFortunePopupOffscreenTest, InArabicTheWalletStillStartsWithTheLevel) {
  // Set before the popup opens, so that the popup is shown in this language from its first frame.
  Localization::SetCulture(LanguageType::Arabic);
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const LevelBarView* level = popup->GetParts().currencyBars->GetBars().level;
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->CurrentlyShowingLevel(), game->XPLevel().Level());
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-ar.png"));
  // The popups are closed while the language still holds. The language is set through static calls
  // and would outlive this fixture, so it is reset for the tests that follow.
  game->PopupManager().CloseAllPopups(true);
  Run(20);
  Localization::ResetForTests();
}

TEST_F(WheelOfFortunePopupOffscreenTest, APendingPrizeIsSpunToAgainAndClosingAfterTheSpinCollectsIt) {
  Wheel().NormalSpin();  // the popup was closed, or the game ended, before the spin was seen
  ASSERT_NE(Wheel().PendingReward(), nullptr);
  // Kept from the model before the popup exists, to compare with where the wheel stops.
  const std::int32_t won = Wheel().PendingReward()->Index();
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // No button was tapped: a pending reward alone makes the popup start spinning on opening.
  EXPECT_EQ(popup->CurrentState(), State::Spinning);

  // Skipping is refused in the spin's last 0.75 seconds, and allowed before.
  while (popup->SpinDuration() - popup->SpinElapsed() > 0.9f) Run(1);
  // The two loops stop just under 0.9 and 0.6 seconds from the end. Each is 0.15 seconds, or nine
  // frames, from the 0.75 limit, so the step of a single frame cannot carry the check across it.
  EXPECT_TRUE(popup->CanSkip());
  while (popup->SpinDuration() - popup->SpinElapsed() > 0.6f) Run(1);
  EXPECT_FALSE(popup->CanSkip());
  popup->OnSkipSpinClicked();
  EXPECT_EQ(popup->CurrentState(), State::Spinning);
  // At most 0.6 seconds are left, some 36 frames, so 120 are plenty.
  RunUntil(State::CollectReward, 120);
  ASSERT_EQ(popup->CurrentState(), State::CollectReward);
  EXPECT_EQ(UnderPointer(*popup), won);

  // The prize waits with its collect button, not the close button; the back key collects first.
  EXPECT_FALSE(popup->GetParts().closeButton->activeSelf());
  EXPECT_TRUE(popup->GetParts().collectRoot->activeSelf());
  const std::int64_t tokens = game->Balance().GetValue(CurrencyType::Token);
  // One press does both: it starts the collecting, and once the offer is answered the popup
  // closes, which the null Popup() below confirms.
  popup->OnBackButtonPressed();
  AnswerDoublingOffer();
  EXPECT_EQ(Wheel().PendingReward(), nullptr);
  // A token prize raises the balance and another leaves it as it was; either way no second spin
  // may have been paid for.
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Token) >= tokens, true);
  Run(60);
  EXPECT_EQ(Popup(), nullptr);
}

// Two spins in one popup, first on the default curve and then on a straight one, show that the
// angle comes from the curve in the popup's parts.
TEST_F(WheelOfFortunePopupOffscreenTest, TheSpinFollowsItsCurveEasedByDefault) {
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Eased: slow at first, so a tenth of the time turns the wheel less than a tenth of the way.
  popup->OnNormalSpinClicked();
  while (popup->SpinElapsed() < popup->SpinDuration() * 0.1f) Run(1);
  // The right side is where an even turn would be after the same time.
  EXPECT_LT(popup->WheelAngle(), popup->TargetAngle() * popup->SpinElapsed() / popup->SpinDuration());
  RunUntil(State::CollectReward, 600);
  // The first prize has to be collected and the wheel refilled before another spin can start.
  Tap(ButtonLabelled(*popup, "collect"));
  AnswerDoublingOffer();
  RunUntil(State::WaitingForSpin, 400);

  // A straight curve from the view's assets turns it evenly.
  WheelOfFortunePopup::Parts parts = popup->GetParts();
  parts.rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // The parts were copied and only the curve changed, so the popup keeps its other views.
  popup->SetParts(std::move(parts));
  // Pays for the second spin, whatever the first left in the wallet.
  game->Balance().EarnCurrencies(Wheel().NormalCost(), CurrenciesEarnedReason::Unknown);
  popup->OnNormalSpinClicked();
  ASSERT_EQ(popup->CurrentState(), State::Spinning);
  Run(60);
  // The angle is set before the frame's time is added.
  const float shown = (popup->SpinElapsed() - 1.0f / 60) / popup->SpinDuration();
  // One percent of a 2025 degree target is about 20 degrees, while a single frame of an even turn
  // is under 5, so the tolerance covers rounding but not an eased curve's lag.
  EXPECT_NEAR(popup->WheelAngle(), popup->TargetAngle() * shown, popup->TargetAngle() * 0.01f);
}

TEST_F(WheelOfFortunePopupOffscreenTest, SkippingEndsTheSpinOnTheSamePartition) {
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnNormalSpinClicked();
  ASSERT_NE(Wheel().PendingReward(), nullptr);
  // The index is noted before skipping, as skipping must not change the prize.
  const std::int32_t won = Wheel().PendingReward()->Index();
  // A third of a second in, far from the end of the spin, where skipping would be refused.
  Run(20);
  ASSERT_TRUE(popup->CanSkip());
  Tap(ButtonLabelled(*popup, "dialog_skip"));
  // 0.75 seconds are 45 frames; waiting out the whole spin would take more than 120, so arriving
  // in time shows that the skip worked.
  RunUntil(State::CollectReward, 120);  // the fade out takes 0.75 seconds
  ASSERT_EQ(popup->CurrentState(), State::CollectReward);
  EXPECT_FLOAT_EQ(popup->WheelAngle(), popup->TargetAngle());
  EXPECT_EQ(UnderPointer(*popup), won);
}

TEST_F(WheelOfFortunePopupOffscreenTest, AWinningsLineCountsWhatLandsAndShowsTheMultiplierOfAnIconThatBringsMore) {
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnNormalSpinClicked();
  RunUntil(State::CollectReward, 600);
  ASSERT_EQ(popup->CurrentState(), State::CollectReward);
  Tap(ButtonLabelled(*popup, "collect"));
  AnswerDoublingOffer();
  RunUntil(State::WaitingForSpin, 400);
  ASSERT_EQ(popup->WinningsElements().size(), 1u);
  WheelOfFortuneWinningsElement* line = popup->WinningsElements().begin()->second;
  // Only the name of this currency is used; the amount of 1 has no part in the sums below.
  const Currency currency(line->CurrencyName(), 1);
  // This scene has no flights, so the line has counted nothing yet.
  EXPECT_EQ(line->ShownAmount(), 0);
  struct Landing {
    std::int64_t value;
    engine::Decimal multiplier;
    bool pling;
  };
  // The landings are reported to the target by hand. The first has a multiplier of one and shows
  // no pling; the second has two and must show one.
  for (const Landing& landing : {Landing{.value = 7, .multiplier = engine::Decimal::One, .pling = false},
                                 Landing{.value = 10, .multiplier = engine::Decimal(2), .pling = true}}) {
    // Counted anew before each landing, so that only the difference made by this one is checked.
    const int plings = static_cast<int>(line->GetComponentsInChildren<TextPling>().size());
    line->Target()->FlyingCurrencyFinishedPlaying(
        FlyingCurrencyData(Currency(currency.Name(), landing.value), landing.multiplier, 0, nullptr));
    const std::vector<TextPling*> shown = line->GetComponentsInChildren<TextPling>();
    EXPECT_EQ(static_cast<int>(shown.size()), plings + (landing.pling ? 1 : 0)) << landing.value;
    if (landing.pling && !shown.empty()) {
      // Looks for the digit alone, whatever else the text puts around the multiplier.
      EXPECT_NE(shown.back()->GetComponentInChildren<LumoText>()->text().find('2'), std::string::npos);
    }
  }
  // 7 + 10: the line adds each value as it is given and does not multiply it again, which would
  // make 27.
  EXPECT_EQ(line->ShownAmount(), 17);
  Run(2);
  ASSERT_TRUE(renderer->Screenshot(shots / "wheel-multiplier.png"));
}

// Pairs each add button with its shop tab, so buttons wired the wrong way round would fail.
TEST_F(WheelOfFortunePopupOffscreenTest, TheAddButtonsOpenTheShopOnTheirCurrency) {
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const auto& bars = popup->GetParts().currencyBars->GetBars();
  for (const auto& [button, tab] : {std::pair{bars.addGold, ShopMenuTabs::Gold}, std::pair{bars.addCash, ShopMenuTabs::Cash}}) {
    const auto shop = RequestedBy<ShopPopupRequest>([&] { Tap(button); });
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Tab(), tab);
    // The shop is closed before the next button is tapped, so that the wheel is the front popup
    // again.
    game->PopupManager().ClosePopup(shop, true);
    Run(10);
  }
}

// The wallet row counts to a changed amount, as the town's wallet bars do, instead of jumping to it.
TEST_F(WheelOfFortunePopupOffscreenTest, TheWalletCountsToAChangedAmount) {
  WheelOfFortunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const auto& bars = popup->GetParts().currencyBars->GetBars();
  // Reads the amount a player sees, not the wallet's. Keeping only digits drops separators, so
  // 1,234 reads as 1234. A text without digits gives -1, which no digits can produce.
  auto shown = [](const CurrencyView* chip) {
    std::string digits;
    for (char c : chip->GetCurrencyComponent<CurrencyAmountView>()->AmountText()->text()) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? std::int64_t{-1} : std::stoll(digits);
  };
  // The starting amount is the lower bound for the checks below, so it is read before the gold is
  // earned.
  const std::int64_t gold = game->Balance().GetValue(CurrencyType::Gold);
  EXPECT_EQ(shown(bars.gold), gold) << "the popup opens on the wallet as it is";

  game->Balance().EarnCurrencies(Currency::GoldCurrency(1000), CurrenciesEarnedReason::Unknown);
  Run(6);
  const std::int64_t counting = shown(bars.gold);
  EXPECT_GE(counting, gold);
  EXPECT_LT(counting, gold + 1000) << "still counting a tenth of a second later";
  Run(6);
  // The count may stand still between two looks but must not run backwards.
  EXPECT_GE(shown(bars.gold), counting);
  // Two more seconds let the count finish, after which the amount must be exact.
  Run(120);
  EXPECT_EQ(shown(bars.gold), gold + 1000);
}

}  // namespace
}  // namespace isle
