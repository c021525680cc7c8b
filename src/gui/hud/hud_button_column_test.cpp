// A column of display buttons going down: what hangs under a button (its time left) or over it (its
// stars) keeps its own room, so no button covers another's label, and a hidden button takes none.
#include "src/gui/hud/hud_button_column.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/rect_transform.h"

namespace isle {
namespace {

struct Box {
  float top = 0;
  float bottom = 0;
};

// Each test builds buttons under one area, calls Arrange and reads the positions back. Configure
// lays out at once, so no frame has to run.
class HUDButtonColumnTest : public ::testing::Test {
 public:
  HUDButtonColumnTest() { NewArea(); }
  ~HUDButtonColumnTest() override { engine::Destroy(area->gameObject()); }

  void NewArea() {
    // The area is null on the first call, from the constructor. Later calls drop the old area, and
    // the column and button pointers that belonged to it are replaced or cleared with it.
    if (area != nullptr) engine::Destroy(area->gameObject());
    area = engine::RectTransform::Create("Area");
    area->SetSizeDelta({600, 700});
    column = area->gameObject()->AddComponent<HUDButtonColumn>();
    buttons.clear();
  }

  // A button of 80 with a label under it as the display builds them: 4 below its edge, 26 high.
  engine::RectTransform* Button(bool withLabel, bool withStarsOnTop = false) {
    engine::RectTransform* button = engine::RectTransform::Create("Button", area);
    button->SetSizeDelta({80, 80});
    if (withLabel) {
      engine::RectTransform* label = engine::RectTransform::Create("Timer", button);
      label->SetAnchors({0.5f, 0}, {0.5f, 0});
      label->SetPivot({0.5f, 1});
      label->SetAnchoredPosition({0, -4});
      label->SetSizeDelta({120, 26});
      // Inactive on purpose: the overhang has to count hidden labels as well.
      label->gameObject()->SetActive(false);
    }
    if (withStarsOnTop) {
      engine::RectTransform* stars = engine::RectTransform::Create("Stars", button);
      stars->SetAnchors({0.5f, 1}, {0.5f, 1});
      // The pivot at the bottom puts the stars' lower edge on the button's top edge, so they reach
      // 20 above it.
      stars->SetPivot({0.5f, 0});
      stars->SetAnchoredPosition({0, 0});
      stars->SetSizeDelta({60, 20});
    }
    buttons.push_back(button);
    return button;
  }

  // From the area's top, downwards, with what hangs over and under.
  Box Extent(const engine::RectTransform* button) const {
    // Configure has put the pivot at the top left, and y grows upwards, so the negated position is
    // the top edge's distance from the area's top. This holds only after Arrange.
    const float top = -button->anchoredPosition().y;
    const HUDButtonColumn::Overhang overhang = HUDButtonColumn::VerticalOverhang(*button);
    return {.top = top - overhang.above, .bottom = top + button->sizeDelta().y + overhang.below};
  }

  void Arrange(float spacing = 14) {
    std::vector<HUDButtonColumn::Entry> entries;
    for (engine::RectTransform* button : buttons) entries.push_back({.rect = button});
    // Starting at x = 0 lets the tests tell the first line from the second by x alone.
    column->Configure({.direction = HUDButtonColumn::Direction::Down,
                       .start = {0, 100},
                       .spacing = spacing,
                       .lineSpacing = spacing,
                       .endMargin = 0,
                       .clearOverhangs = true},
                      entries);
  }

  // Declared first, so it exists before the constructor's body builds an area and outlives the
  // Destroy in the destructor's body.
  engine::Loop loop;
  engine::RectTransform* area = nullptr;
  HUDButtonColumn* column = nullptr;
  std::vector<engine::RectTransform*> buttons;
};

TEST_F(HUDButtonColumnTest, MeasuresWhatHangsPastAButtonsEdgesHiddenPartsToo) {
  const HUDButtonColumn::Overhang plain = HUDButtonColumn::VerticalOverhang(*Button(false));
  EXPECT_EQ(plain.above, 0);
  EXPECT_EQ(plain.below, 0);
  const HUDButtonColumn::Overhang labelled = HUDButtonColumn::VerticalOverhang(*Button(true, true));
  // The label's gap of 4 plus its height of 26.
  EXPECT_FLOAT_EQ(labelled.below, 30);
  EXPECT_FLOAT_EQ(labelled.above, 20);
}

TEST_F(HUDButtonColumnTest, NoButtonCoversTheLabelOrTheStarsOfAnother) {
  const struct {
    const char* name;
    std::array<bool, 4> labels;
    std::array<bool, 4> stars;
  } cases[] = {
      {"labels under every button", {true, true, true, true}, {false, false, false, false}},
      {"stars over a button under a label", {true, false, true, false}, {false, true, false, true}},
      {"plain buttons keep the plain spacing", {false, false, false, false}, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewArea();
    for (std::size_t i = 0; i < c.labels.size(); ++i) Button(c.labels[i], c.stars[i]);
    Arrange();
    for (std::size_t i = 0; i + 1 < buttons.size(); ++i) {
      SCOPED_TRACE(i);
      // Four labelled buttons end at 100 + 4 * 80 + 3 * 36 + 30 = 558, well inside 700, so a wrap
      // here would be an error.
      EXPECT_EQ(buttons[i]->anchoredPosition().x, buttons[i + 1]->anchoredPosition().x) << "one line";
      EXPECT_LE(Extent(buttons[i]).bottom, Extent(buttons[i + 1]).top);
      // With nothing hanging between two buttons the extra gap is 0 + 0 + 6 - 14 = -8, clamped to
      // 0, so the distance must be exactly the plain spacing.
      if (!c.labels[i] && !c.stars[i + 1]) {
        EXPECT_FLOAT_EQ(-buttons[i + 1]->anchoredPosition().y, -buttons[i]->anchoredPosition().y + 80 + 14);
      }
    }
    EXPECT_FLOAT_EQ(Extent(buttons[0]).top, 100) << "the first one's stars start where the column does";
  }
}

TEST_F(HUDButtonColumnTest, ALabelThatWouldPassTheEndStartsANewLine) {
  // 700 high: 100 + 3 buttons with their labels and spacing reach 100 + 3 * 80 + 2 * 36 + 30 = 442.
  for (int i = 0; i < 4; ++i) Button(true);
  // The third button starts at 100 + 2 * 116 = 332 and its label ends at 442, exactly on the
  // line's end, which still counts as fitting.
  area->SetSizeDelta({600, 442});
  Arrange();
  EXPECT_EQ(buttons[2]->anchoredPosition().x, 0) << "the third one's label just fits";
  EXPECT_LE(Extent(buttons[2]).bottom, 442);
  // The second line lies one button width plus the line spacing to the right, at 80 + 14 = 94.
  EXPECT_GT(buttons[3]->anchoredPosition().x, 80) << "the fourth goes on beside";
  area->SetSizeDelta({600, 441});
  Arrange();
  EXPECT_GT(buttons[2]->anchoredPosition().x, 80) << "a label one unit past the end moves its button on";
}

}  // namespace
}  // namespace isle
