// One line of a building's figures: its icon and name, the amount (or a live count-down) in the
// full or the warning look, the gain of the next upgrade, the part that comes from boosts and the
// extra-experience badge. Pooled by its layout.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "src/builder/building_property_lines/building_property_lines.h"
#include "src/gui/text/text_style_type.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class ILiveOpsEventQueryManager;
class ITimingProcess;
class LumoText;

class BuildingPropertyLineView final : public engine::Component, public IObjectPoolElement {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* warningIconRoot = nullptr;
    LumoText* name = nullptr;
    LumoText* amount = nullptr;
    TextStyleType fullTextStyle = TextStyleType::Default_BlueDark;
    TextStyleType notFullTextStyle = TextStyleType::Default_Red;
    engine::GameObject* upgradeAmountRoot = nullptr;
    LumoText* upgradeAmount = nullptr;
    // Shown with the upgrade text; the text itself when none is set.
    engine::GameObject* upgradeAmountPill = nullptr;
    engine::GameObject* boostAmountRoot = nullptr;
    LumoText* boostAmount = nullptr;
    engine::GameObject* boostAmountPill = nullptr;
    engine::GameObject* extraXpIcon = nullptr;
    LumoText* extraXpText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // liveOps may be null: no extra-experience badge then.
  void Initialize(const BuildingPropertyLine& line, const ILiveOpsEventQueryManager* liveOps, bool showUpgradeAmount,
                  bool showBoostAmount);
  // Stops the count-down.
  void Deinitialize() override;

  // The whole seconds a count-down shows for a time left: halves go to the even neighbour.
  static std::int64_t CountdownSeconds(double timeLeft);

  const std::optional<BuildingPropertyLine>& Line() const { return _line; }

 protected:
  void Update() override;

 private:
  void ShowCountdown();

  Parts _parts;
  std::optional<BuildingPropertyLine> _line;
  const ITimingProcess* _countdown = nullptr;
  std::int64_t _shownSeconds = -1;
};

}  // namespace isle
