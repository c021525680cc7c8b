// Progress bars: drawing by mask or anchor, animation on game time, labels, and exact amounts.
#include "src/gui/progress_bars/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/number_texts/amount_interpolation.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

// One frame at 60 per second; the duration checks below allow two of these as tolerance.
constexpr double kFrame = 1.0 / 60;

// The distance is what loses its fraction, not the result. Half of 0 to -7 is -3.5, cut to -3.
// From kMin to kMax the distance is 2^64 - 1, its half is cut to 2^63 - 1, and added to -2^63 that
// gives -1. A t outside 0 to 1 gives the nearer end.
TEST(LerpAmountTest, IsExactForEveryAmountAndEndsOnTheTarget) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t from, to;
    float t;
    std::int64_t expected;
  };
  const Case cases[] = {
      {0, 100, 0.5f, 50},
      {0, 16'777'217, 1.0f, 16'777'217},           // above 2^24: a float would say 16,777,216
      {0, 9'007'199'254'740'993, 0.5f, 4'503'599'627'370'496},
      {100, 0, 0.25f, 75},
      {0, -7, 0.5f, -3},                            // toward zero
      {kMin, kMax, 0.5f, -1},                       // the difference needs 65 bits
      {kMin, kMax, 1.0f, kMax},
      {5, 9, 0.0f, 5},
      {5, 9, -1.0f, 5},
      {5, 9, 2.0f, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(LerpAmount(c.from, c.to, c.t), c.expected) << c.from << " " << c.to << " " << c.t;
}

// A bar of 200 x 20 with a fill mask and a background fill mask.
class ProgressBarTest : public ::testing::Test {
 protected:
  ProgressBarTest() {
    // The locale is fixed to English because the tests compare formatted text such as
    // "1,234/5,000".
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    engine::RectTransform* root = engine::RectTransform::Create("Bar");
    root->SetSizeDelta({200, 20});
    // Inactive while the components are added and wired, so the bars are first enabled with their
    // parts and label in place.
    root->gameObject()->SetActive(false);
    bar = root->gameObject()->AddComponent<ProgressBar>();
    textBar = root->gameObject()->AddComponent<ProgressBarWithText>();
    parts.fillMask = Fill("Fill", root, parts.fillMaskTransform);
    parts.backgroundFillMask = Fill("BackgroundFill", root, parts.backgroundFillMaskTransform);
    bar->SetParts(parts);
    // Both bars draw into the same images, so what a test reads from parts is the work of
    // whichever bar drew last.
    textBar->SetParts(parts);
    label = engine::GameObject::Create("Label", root->transform())->AddComponent<LumoText>();
    textBar->SetLabel(label);
    root->gameObject()->SetActive(true);
    // Records each fraction that bar draws; the fractions of textBar are not recorded.
    bar->AnimationPercentageShownEvent.Add([this](float p) { shown.push_back(p); });
  }
  ~ProgressBarTest() override {
    // Localization and locale are static state and would otherwise carry over into the next test.
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  // Returns the image and hands its rectangle back through rect. The anchors span the parent, so a
  // full fill has an anchorMax.x of 1.
  static engine::Image* Fill(const char* name, engine::RectTransform* parent, engine::RectTransform*& rect) {
    rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    return image;
  }

  // Steps the loop until the animation ends and returns the frames it took. The limit, about 16.7
  // seconds of frames, keeps an animation that does not end from hanging the test.
  int FramesUntilDone(BaseProgressBar& b, int limit = 1000) {
    int frames = 0;
    while (b.IsAnimating() && frames < limit) {
      loop.Step(kFrame);
      ++frames;
    }
    return frames;
  }

  engine::Loop loop;
  BaseProgressBar::Parts parts;
  ProgressBar* bar = nullptr;
  ProgressBarWithText* textBar = nullptr;
  LumoText* label = nullptr;
  std::vector<float> shown;
};

// The default speed is 5 seconds for a whole bar, so a distance of 0.5 takes 2.5 seconds, or about
// 150 frames.
TEST_F(ProgressBarTest, AnimatingFromPointTwoToPointSevenTakesTwoAndAHalfSecondsOfGameTime) {
  bar->SetProgress(0.2f);
  std::vector<std::pair<float, bool>> calls;
  bar->AnimateProgress(0.7f, std::nullopt, std::nullopt, [&](float lerp, bool finished) { calls.emplace_back(lerp, finished); });
  // The background fill is at its target from the first step.
  EXPECT_FLOAT_EQ(parts.backgroundFillMask->fillAmount(), 0.7f);
  const int frames = FramesUntilDone(*bar);
  EXPECT_NEAR(frames * kFrame, 2.5, 2 * kFrame);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), (std::pair<float, bool>{1, true}));
  EXPECT_FLOAT_EQ(bar->CurrentPercentage(), 0.7f);
  EXPECT_FLOAT_EQ(parts.fillMask->fillAmount(), 0.7f);
  // The fill only grew, and every step was drawn.
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
  // Each callback follows a draw, and SetProgress has drawn once before them, so there are at
  // least as many draws as calls.
  EXPECT_GE(shown.size(), calls.size());

  // Game time drives it: with the time scale at 0 it waits.
  engine::Time::SetTimeScale(0);
  bar->AnimateProgress(0.9f);
  for (int i = 0; i < 60; ++i) loop.Step(kFrame);
  EXPECT_TRUE(bar->IsAnimating());
  // The scale is static, so it must go back to 1 before the animation can finish and before other
  // tests run.
  engine::Time::SetTimeScale(1);
  FramesUntilDone(*bar);

  // No distance: done on the first step.
  calls.clear();
  // The bar already stands at exactly 0.9, so the duration is 0. The first step runs inside the
  // call itself, which is why the bar is no longer animating when it returns.
  bar->AnimateProgress(0.9f, std::nullopt, std::nullopt, [&](float lerp, bool finished) { calls.emplace_back(lerp, finished); });
  EXPECT_FALSE(bar->IsAnimating());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::pair<float, bool>{1, true}));
}

TEST_F(ProgressBarTest, AMaskFillCutsTheImageAndAnAnchorFillStretchesTheRectangle) {
  bar->SetProgress(0.3f, 0.6f);
  EXPECT_FLOAT_EQ(parts.fillMask->fillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(parts.fillMaskTransform->anchorMax().x, 1);
  EXPECT_FLOAT_EQ(parts.backgroundFillMask->fillAmount(), 0.6f);
  bar->SetBarType(BaseProgressBar::BarType::TransformAnchor);
  bar->SetProgress(0.3f, 0.6f);
  // Switching the type has to undo the earlier cut. If the image kept its 0.3 inside a rectangle
  // of 0.3, only 0.09 of the bar would show.
  EXPECT_FLOAT_EQ(parts.fillMask->fillAmount(), 1);
  EXPECT_FLOAT_EQ(parts.fillMaskTransform->anchorMax().x, 0.3f);
  EXPECT_FLOAT_EQ(parts.fillMaskTransform->offsetMin().x, 0);
  EXPECT_FLOAT_EQ(parts.backgroundFillMaskTransform->anchorMax().x, 0.6f);
}

TEST_F(ProgressBarTest, AnAnimationStartedWhileHiddenPlaysWholeOnceShown) {
  bar->SetProgress(0);
  bar->gameObject()->SetActive(false);
  shown.clear();
  bar->AnimateProgress(0.5f);
  // 200 frames are about 3.3 seconds, longer than the 2.5 the animation needs. If time counted
  // while hidden, nothing would be left to play.
  for (int i = 0; i < 200; ++i) loop.Step(kFrame);
  EXPECT_TRUE(shown.empty());
  bar->gameObject()->SetActive(true);
  const int frames = FramesUntilDone(*bar);
  EXPECT_NEAR(frames * kFrame, 2.5, 2 * kFrame);
  EXPECT_FLOAT_EQ(bar->CurrentPercentage(), 0.5f);
}

TEST_F(ProgressBarTest, LabelsShowWhatRemainsTheAmountAndMaximumOrTheFullText) {
  const auto expect = [&](const LocalizedString& text) { EXPECT_EQ(label->text(), Localization::Translate(text)); };
  textBar->SetProgress(30, 120);
  EXPECT_FLOAT_EQ(textBar->CurrentPercentage(), 0.25f);
  // 120 - 30 leaves 90, the default format being what remains.
  expect(Localization::Format("amount_remaining", {Localization::Integer(std::int64_t{90})}));
  textBar->SetTextFormat(ProgressBarWithText::TextFormat::ShowCurrentAndMax);
  textBar->SetProgress(1234, 5000);
  EXPECT_EQ(label->text(), "1,234/5,000");
  textBar->SetFullLocalizationKey("free");
  // The format is still the amount and the maximum here, so this also shows that the full text
  // goes before it.
  textBar->SetProgress(120, 120);
  expect(Localization::Key("free"));
  textBar->SetTextFormat(ProgressBarWithText::TextFormat::ShowTimer);
  textBar->SetFullLocalizationKey("");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the two-part format drops the seconds.
  textBar->SetProgress(0, 3725);
  EXPECT_EQ(label->text(), "1h 2m");
}

// Dividing would give NaN for 0 of 0 and a negative fraction for 5 of -3.
TEST_F(ProgressBarTest, AMaximumOfZeroOrLessShowsAFullBar) {
  textBar->SetProgress(0, 0);
  EXPECT_FLOAT_EQ(textBar->CurrentPercentage(), 1);
  EXPECT_FLOAT_EQ(parts.fillMask->fillAmount(), 1);
  textBar->SetProgress(5, -3);
  EXPECT_FALSE(std::isnan(parts.fillMask->fillAmount()));
  EXPECT_FLOAT_EQ(parts.fillMask->fillAmount(), 1);
}

TEST_F(ProgressBarTest, AmountsAboveTwoToTheTwentyFourCountExactlyAndEndOnTheTarget) {
  textBar->SetTextFormat(ProgressBarWithText::TextFormat::ShowCurrentAndMax);
  // 2^53 + 1, the first whole number that even a double cannot hold, so any detour through
  // floating point would show in the label.
  constexpr std::int64_t kMax = 9'007'199'254'740'993;
  textBar->SetProgress(0, kMax);
  textBar->AnimateProgress(kMax, kMax);
  // The whole bar takes 5 seconds, so after one frame the amount must lie strictly between the two
  // ends.
  loop.Step(kFrame);
  // Each amount shown is exactly the interpolation of the whole numbers, never a rounded float.
  const std::int64_t midway = textBar->CurrentAmount();
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, kMax);
  FramesUntilDone(*textBar);
  EXPECT_EQ(textBar->CurrentAmount(), kMax);
  EXPECT_EQ(label->text(), "9,007,199,254,740,993/9,007,199,254,740,993");
}

}  // namespace
}  // namespace isle
