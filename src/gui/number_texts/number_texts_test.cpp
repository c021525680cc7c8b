// Number texts: grouped digits per culture, digit limits, counting on real time to the exact end,
// scrolling of long texts and the character wave.
#include "src/gui/number_texts/number_text_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

// Step counts below turn into seconds through this: 30 steps are half a second, 90 are one and a
// half.
constexpr double kFrame = 1.0 / 60;

// Culture, locale and time scale are process-wide, so the fixture sets them up before each test
// and puts them back afterwards; a test that changes them needs no cleanup of its own.
class NumberTextsTest : public ::testing::Test {
 protected:
  NumberTextsTest() {
    // The first grouping check expects English commas without setting a culture, so the machine's
    // own language must not come through.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    text = engine::GameObject::Create("Text")->AddComponent<LumoText>();
  }
  ~NumberTextsTest() override {
    // The tween test leaves the time scale at 0, which would carry over into the next test.
    engine::Time::SetTimeScale(1);
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  engine::Loop loop;
  LumoText* text = nullptr;
};

TEST_F(NumberTextsTest, ANumberTextGroupsDigitsAsItsCultureDoesAndStopsAtItsDigitLimit) {
  auto* view = text->gameObject()->AddComponent<NumberTextView>();
  view->SetText(text);
  view->SetMaxDigits(7);
  // Seven digits under a limit of seven still fit, so no plus sign appears.
  view->Initialize(1234567);
  EXPECT_EQ(text->text(), "1,234,567");
  Localization::SetCulture(LanguageType::German);
  view->Initialize(1234567);
  EXPECT_EQ(text->text(), "1.234.567");
  Localization::SetCulture(LanguageType::English);

  view->SetMaxDigits(2);
  // Both sides of the limit: 99 is the largest two-digit number, and 100 is the first to be shown
  // as that number with a plus.
  view->Initialize(99);
  EXPECT_EQ(text->text(), "99");
  view->Initialize(100);
  EXPECT_EQ(text->text(), "99+");
  view->SetMaxDigits(1);
  view->Initialize(10);
  EXPECT_EQ(text->text(), "9+");
}

TEST_F(NumberTextsTest, ATweenCountsOnRealTimeAndEndsExactlyOnItsTarget) {
  auto* tweener = text->gameObject()->AddComponent<NumberTweener>();
  std::vector<engine::Decimal> values;
  int finished = 0;
  tweener->FinishedTweeningEvent.Add([&] { ++finished; });
  engine::Time::SetTimeScale(0);  // a paused game still counts
  // Eighteen digits are more than a double holds exactly (whole numbers are exact up to about 9 *
  // 10^15), so an end value rounded through floating point would miss the target.
  const engine::Decimal target = engine::Decimal::Parse("123456789012345678");
  tweener->StartTweening(0, target, 1, [&](const engine::Decimal& value) { values.push_back(value); });
  // The cap of 90 steps, 1.5 seconds for a one-second tween, makes a tween that never ends fail
  // the test instead of hanging it.
  for (int i = 0; i < 90 && tweener->IsTweening(); ++i) loop.Step(kFrame);
  EXPECT_FALSE(tweener->IsTweening());
  EXPECT_EQ(finished, 1);
  ASSERT_GT(values.size(), 30u);
  EXPECT_EQ(values.back(), target);
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);

  // No duration: the target at once, and no end event.
  values.clear();
  tweener->StartTweening(5, 7, 0, [&](const engine::Decimal& value) { values.push_back(value); });
  // Checked without a loop step, since the callback has to run inside StartTweening.
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], engine::Decimal(7));
  EXPECT_EQ(finished, 1);

  // Stopped: no end event, no final value.
  values.clear();
  tweener->StartTweening(0, 100, 1, [&](const engine::Decimal& value) { values.push_back(value); });
  loop.Step(kFrame);
  tweener->StopTweening();
  const std::size_t count = values.size();
  // Runs well past the tween's one second, so a late value or end event would show up.
  for (int i = 0; i < 90; ++i) loop.Step(kFrame);
  EXPECT_EQ(values.size(), count);
  EXPECT_EQ(finished, 1);
}

TEST_F(NumberTextsTest, ALongTextScrollsEndToEndAndPausesWhileAShortOneStaysStill) {
  engine::RectTransform* view = engine::RectTransform::Create("View");
  view->SetSizeDelta({100, 20});
  auto* mask = view->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = engine::RectTransform::Create("Content", view);
  // With pivot and anchors at the left edge, x = 0 means flush with the frame's start, and
  // scrolling goes to negative x.
  content->SetPivot({0, 0.5f});
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetSizeDelta({80, 20});
  // Switched off while the component is added, so that it has its view and content before it is
  // enabled.
  view->gameObject()->SetActive(false);
  auto* scrolling = view->gameObject()->AddComponent<ScrollingText>();
  scrolling->Configure(view, content, ScrollingText::Direction::Horizontal, mask);
  scrolling->SetScrollSpeed(20);
  view->gameObject()->SetActive(true);
  for (int i = 0; i < 30; ++i) loop.Step(kFrame);
  EXPECT_FALSE(scrolling->IsScrolling());
  EXPECT_FALSE(mask->enabled());
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);

  // 40 units too long at 20 units a second: two seconds to the far end, then a two-second pause.
  content->SetSizeDelta({140, 20});
  loop.Step(kFrame);
  EXPECT_TRUE(scrolling->IsScrolling());
  EXPECT_TRUE(mask->enabled());
  // 126 steps since the resize are 2.1 seconds: the two-second way is done and the pause has just
  // begun.
  for (int i = 0; i < 125; ++i) loop.Step(kFrame);
  EXPECT_NEAR(content->anchoredPosition().x, -40, 1e-3);
  // Now at 3.1 seconds, still inside the pause that lasts until about 4.
  for (int i = 0; i < 60; ++i) loop.Step(kFrame);
  EXPECT_NEAR(content->anchoredPosition().x, -40, 1e-3);
  // At 5.1 seconds the text has been on its way back for about a second.
  for (int i = 0; i < 120; ++i) loop.Step(kFrame);
  EXPECT_GT(content->anchoredPosition().x, -40);

  // Made to fit in mid-scroll: a single step must end the routine, return the text to its start
  // and switch the mask off.
  content->SetSizeDelta({60, 20});
  loop.Step(kFrame);
  EXPECT_FALSE(scrolling->IsScrolling());
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
  EXPECT_FALSE(mask->enabled());
}

TEST_F(NumberTextsTest, AWaveOverTenCharactersLoopsEveryFiveSeconds) {
  text->SetLocalizedString(Localization::Literal("0123456789"));
  auto* wave = text->gameObject()->AddComponent<TextWaveAnimation>();
  wave->SetTextElement(text);
  // With the default settings: 10 characters * 0.1 s delay + 1 s jump + 3 s pause = 5 s.
  EXPECT_FLOAT_EQ(wave->LoopLength(), 5);
  wave->Play();
  // 290 steps are about 4.83 seconds, shortly before the wave starts over; 20 more reach 5.17, so
  // the time must have wrapped to about 0.17.
  for (int i = 0; i < 290; ++i) loop.Step(kFrame);
  EXPECT_GT(wave->TotalAnimatedTime(), 4.7f);
  EXPECT_LE(wave->TotalAnimatedTime(), 5.0f);
  for (int i = 0; i < 20; ++i) loop.Step(kFrame);
  EXPECT_LT(wave->TotalAnimatedTime(), 0.5f);
  wave->Stop();
  EXPECT_FLOAT_EQ(wave->TotalAnimatedTime(), 0);
}

}  // namespace
}  // namespace isle
