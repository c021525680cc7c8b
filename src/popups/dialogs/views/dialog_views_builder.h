// Builds the dialog views' canvas from the layout in data/ui/dialogs.json; a missing or malformed value
// keeps its default, with a warning.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/base/vector.h"
#include "engine/render/vector4.h"

namespace engine {
class Scene;
}

namespace isle {

class DialogManagerView;

struct DialogViewStyle {
  static constexpr std::string_view AssetPath = "ui/dialogs.json";

  // Above the cinematic bars and their shade, which frame a chase's dialogs; under the popups while one
  // shows, so that the quit confirmation is in front.
  int sortingOrder = 810;
  int sortingOrderUnderPopups = 450;
  engine::Color dimColor{0, 0, 0, 0};
  engine::Vector2 characterSize{240, 330};
  float characterMargin = 24;
  // Clear of the cinematic bars.
  float characterBottom = 100;
  float appearSeconds = 0.25f;
  std::string balloonPicture = "ui/balloon";
  std::string balloonTailPicture = "ui/balloon_tail";
  engine::Vector2 balloonSize{620, 200};
  engine::Vector4 balloonTextInsets{36, 36, 36, 84};
  float balloonGap = 10;
  float balloonRaise = 150;
  engine::Vector2 buttonSize{240, 64};
  float buttonBottom = 16;
  std::string namePicture = "ui/panels/white";
  engine::Vector2 nameSize{240, 46};
  std::string bannerPicture = "ui/panels/white";
  engine::Color bannerColor{0.08f, 0.16f, 0.35f, 0.95f};
  engine::Vector2 bannerSize{640, 96};
  float bannerTop = 130;
  float bannerSeconds = 0.5f;
  engine::Vector2 skipButtonSize{180, 64};
  engine::Vector2 quitButtonSize{84, 64};
  float buttonsTop = 130;
  float buttonsMargin = 24;
  std::string quitIcon = "icons/close";
  float disableViewTime = 0.3f;

  static DialogViewStyle Load();
};

namespace dialog_views_builder {
DialogManagerView* Build(engine::Scene& scene);
}

}  // namespace isle
