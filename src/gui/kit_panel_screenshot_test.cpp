// A panel of every button style and every text style, drawn offscreen in English and in Arabic and
// written to the screenshot folder as kit-panel-<language>.png for a person to look at; a few pixels are checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/place.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::RectTransform;
using engine::testing::FromTopLeft;
using engine::testing::Picture;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The buttons in the order they were built, as plain pointers that own nothing; the checks at the
// end of the test rely on that order.
struct Shot {
  std::vector<LumoButton*> buttons;
};

// Lays the panel out in fixed coordinates counted from the top left: large rectangles from y 40,
// small ones at 206, the remaining button styles from 272 and the text styles from 424. Each
// button made goes into the shot.
void BuildPanel(engine::Transform* canvas, Shot& shot) {
  Picture(FromTopLeft("Backdrop", canvas, 0, 0, kWidth, kHeight), "ui/windows/Fancy_Blue");

  const char* labels[] = {"continue", "ok", "cancel", "update_go", "stop"};
  // Each group counts its own members, so its grid fills without gaps however the styles are mixed
  // in the enum.
  int large = 0, small = 0, other = 0;
  for (const auto& entry : EnumNames<ButtonStyleType>::kValues) {
    const ButtonStyleType type = entry.value;
    if (type == ButtonStyleType::None) continue;
    const std::string name(entry.name);
    float x = 0, y = 0, w = 0, h = 0;
    std::optional<LocalizedString> label;
    LumoButtonLook look;
    look.style = type;
    look.uninteractableStyle = ButtonStyleType::None;
    // Searching backwards from position 0 can match only there, which makes this a test for a
    // prefix. The play style is kept out and drops through to the last branch, where it is sized
    // from its art.
    if (name.rfind("RectangleLarge_", 0) == 0 && type != ButtonStyleType::RectangleLarge_Play) {
      const int i = large++;
      // Six to a row: i = 7 is column 1 of row 1, at x 240 and y 118, and takes labels[2],
      // "cancel".
      x = 40 + (i % 6) * 200.0f;
      y = 40 + (i / 6) * 78.0f;
      w = 190;
      h = 68;
      label = Localization::Key(labels[i % 5]);
    } else if (name.rfind("RectangleSmall_", 0) == 0) {
      const int i = small++;
      // One row only, since y does not depend on i. The eleventh button starts at x 1130 and ends
      // at 1232; a twelfth would land on the first.
      x = 40 + (i % 11) * 109.0f;
      y = 206 + 0.0f;
      w = 102;
      h = 52;
      look.fontSize = FontSize::Size24;
      look.minFontSize = FontSize::Size18;
      look.textPadding = {12, 10};
      label = Localization::Key("ok");
    } else {
      const int i = other++;
      const engine::Sprite sprite = ButtonStyleAssetCollection::GetAsset(type)->ButtonImage();
      // Shown at half their drawn size (the art is drawn at twice), fitted into the cell.
      const float cell = 64;
      const float sw = sprite.rect().width / 2, sh = sprite.rect().height / 2;
      // The scale never exceeds 1, so small art is not enlarged, and the lower bounds of 1 prevent
      // a division by zero. Art of 160 by 160 halves to 80 by 80, the height limit gives 64 / 80 =
      // 0.8, and it is drawn at 64 by 64, moved 12 to the right to centre it in 88.
      const float scale = std::min({1.0f, cell * 2 / std::max(sw, 1.0f), cell / std::max(sh, 1.0f)});
      w = sw * scale;
      h = sh * scale;
      x = 40 + (i % 13) * 93.0f + (88 - w) / 2;
      y = 272 + (i / 13) * 72.0f + (cell - h) / 2;
    }
    // The object carries the name of its style, so a failed sprite check names the style
    // concerned.
    RectTransform* rect = FromTopLeft(name, canvas, x, y, w, h);
    shot.buttons.push_back(BuildLumoButton(*rect, look, label));
  }

  // Every text style on the kind of ground it is made for: light colours on the dark panel.
  int i = 0;
  for (const auto& entry : EnumNames<TextStyleType>::kValues) {
    if (entry.value == TextStyleType::None) continue;
    const auto style = TextStyleAssetCollection::GetAsset(entry.value);
    const engine::Color c = style->TextColor();
    // Weighted brightness, with green counting most: pure green gives 0.59 and gets the dark
    // panel, pure red gives 0.3 and gets the cream one.
    const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float x = 40 + (i % 6) * 200.0f;
    const float y = 424 + (i / 6) * 26.0f;
    RectTransform* chip = FromTopLeft(std::string(entry.name), canvas, x, y, 194, 24);
    Picture(chip, light > 0.5f ? "ui/panels/dark" : "ui/panels/cream");
    RectTransform* label = RectTransform::Create("Text", chip);
    // Stretched over the whole chip and then drawn in by 8 on the left and right, which leaves 178
    // of the 194 for the text.
    label->SetAnchors({0, 0}, {1, 1});
    label->SetOffsetMin({8, 0});
    label->SetOffsetMax({-8, 0});
    LumoTextLook look;
    look.style = entry.value;
    look.fontSize = FontSize::Size20;
    look.minFontSize = FontSize::Size18;
    look.alignment = engine::TextAnchor::MiddleLeft;
    look.bold = true;
    BuildLumoText(*label, look)->SetLocalizedString(Localization::Key("island_a_name"));
    ++i;
  }
}

class KitPanelScreenshotOffscreenTest : public ::testing::TestWithParam<const char*> {
 protected:
  engine::testing::ScreenshotFolder shots;
  void SetUp() override {
    // The English run never sets a culture, so it depends on the system locale being pinned here,
    // before localization is reset, and not on the machine's language.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
  }
  void TearDown() override {
    // Undoes the culture and the pinned locale, which would otherwise carry over into later tests
    // in the same process.
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }
};

TEST_P(KitPanelScreenshotOffscreenTest, EveryButtonAndTextStyleIsDrawn) {
  const std::string language = GetParam();
  // Chosen before the panel is built, so the labels are created under the language being tested.
  if (language == "ar") Localization::SetCulture(LanguageType::Arabic);
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(loop, *renderer);
  testing::KitStyles styles;
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  // The scaler's screen size equals the render target's, so a panel coordinate can be used below
  // as a pixel coordinate.
  LumoCanvasScaler::AddScreenSizeScaler(*root, {kWidth, kHeight});
  Shot shot;
  BuildPanel(root->transform(), shot);
  for (int frame = 0; frame < 3; ++frame) loop.Step(1.0 / 60);
  ASSERT_TRUE(renderer->Screenshot(shots / ("kit-panel-" + language + ".png")));

  // Every style has its picture; the first large button (green) is green in its middle band.
  for (LumoButton* button : shot.buttons) EXPECT_TRUE(button->buttonImage()->sprite()) << button->name();
  // The first large button starts at (40, 40) and is 68 high. The point lies 12 in from its left
  // edge and halfway down, at 74 from the top; rows are read from the bottom, hence 720 - 74 =
  // 646.
  const engine::Color32 green = renderer->ReadPixel(40 + 12, kHeight - (40 + 34));
  EXPECT_GT(green.g, green.r);
  EXPECT_GT(green.g, green.b);
  // Its label is English or Arabic as asked.
  const LumoText* label = shot.buttons.front()->mainText();
  ASSERT_NE(label, nullptr);
  // Compares two truths, so one line serves both runs: in English the text must be "Continue", in
  // Arabic it must be anything else. It needs the first button built to be a large one, as that
  // group starts with the "continue" key.
  EXPECT_EQ(label->text() == "Continue", language == "en");
}

INSTANTIATE_TEST_SUITE_P(Languages, KitPanelScreenshotOffscreenTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace isle
