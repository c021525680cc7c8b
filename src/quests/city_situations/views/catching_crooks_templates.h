// The game scene's chase objects: the event view and its score panel, laid out from
// data/ui/catching_crooks.json.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/color.h"

namespace engine {
class Scene;
}  // namespace engine

namespace isle {

class CatchingCrooksEventView;

struct CatchingCrooksStyle {
  static constexpr const char* AssetPath = "ui/catching_crooks.json";

  int sortingOrder = 805;
  float panelTop = 124;
  float panelWidth = 560;
  float panelHeight = 88;
  std::string panelPicture = "ui/buttons/Misc_BlackTransparent";
  std::string timerIcon = "icons/timer";
  float timerWidth = 150;
  int timerFontSize = 30;
  engine::Color timerColour{1, 1, 1, 1};
  float itemSize = 68;
  float itemSpacing = 8;
  std::string robberPicture = "icons/crook";
  std::string checkPicture = "icons/check";
  float checkSize = 36;
  engine::Color caughtColour{1, 1, 1, 0.4f};
  float showSeconds = 0.3f;
  float successDialogDelay = 1.5f;
  float rewardPopupDelay = 0.5f;

  // The defaults above for a missing file or value, and for a malformed or out-of-range one, with the
  // problem logged.
  static CatchingCrooksStyle Load();
  static CatchingCrooksStyle Parse(std::string_view text);
};

struct CatchingCrooksTemplates {
  static CatchingCrooksEventView* BuildEventView(engine::Scene& scene, const CatchingCrooksStyle& style);
};

}  // namespace isle
