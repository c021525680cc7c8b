// Speech-bubble tooltips with a pointer. The handler lays the bubble and its pointer out for one of
// four sides, plays the tooltip sound when it starts to open or close, closes itself a few seconds
// of real time after it is fully shown (also while the game's time is paused), and announces each
// opening so that a group can keep its tooltips mutually exclusive.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "src/gui/visibility/visibility_state_machine.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Image;
class RectTransform;
class VerticalLayoutGroup;
}  // namespace engine

namespace isle {

class LumoText;

class TooltipDisplayHandler : public VisibilityStateMachine {
 public:
  // The side of the body the pointer sits on: the way the pointer points.
  enum class TooltipDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

  struct Parts {
    engine::RectTransform* anchorTransform = nullptr;  // the bubble's body
    engine::VerticalLayoutGroup* layoutGroup = nullptr;
    engine::Image* image = nullptr;  // the pointer
    engine::Sprite rightSprite;
    engine::Sprite upSprite;
  };

  void SetParts(Parts parts);
  void SetDirection(TooltipDirection direction);
  TooltipDirection direction() const { return _direction; }
  void SetCloseTooltipDelay(float seconds) { _closeTooltipDelay = seconds; }
  void SetPivotOffset(int offset);
  void SetPointerOffset(float offset);

  // Bound to the element's button: opens a closed tooltip, closes an open one.
  void OnToggleClicked();
  // Bound to the close button inside the bubble.
  void OnHideClicked() { Hide(); }

  engine::Event<TooltipDisplayHandler&> TooltipOpenedEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStateChanged(VisibilityStatus status) override;
  void OnShown() override;

 private:
  void ApplyAnchor();
  void StopAutoClose();
  engine::Routine AutoCloseRoutine();

  TooltipDirection _direction = TooltipDirection::Up;
  float _closeTooltipDelay = 5;
  int _pivotOffset = 13;
  float _pointerOffset = 0.5f;
  Parts _parts;
  engine::Coroutine _autoCloseRoutine;
  std::uint32_t _routineToken = 0;
};

// Opening one tooltip of the group closes the others.
class TooltipDisplayGroup : public engine::Component {
 public:
  void RegisterTooltip(TooltipDisplayHandler* tooltip);
  void DeregisterTooltip(TooltipDisplayHandler* tooltip);
  void Clear();

 protected:
  void OnDestroy() override { Clear(); }

 private:
  struct Entry {
    engine::ObjectRef<TooltipDisplayHandler> tooltip;
    engine::EventHandle handle = 0;
  };
  void OnTooltipOpened(TooltipDisplayHandler& opened);

  std::vector<Entry> _tooltipDisplayHandlers;
};

// A tooltip with a title and a description.
class TooltipTitleDescription : public engine::Component {
 public:
  struct TooltipData {
    TooltipData(LocalizedString titleText, LocalizedString descriptionText)
        : TitleText(std::move(titleText)), DescriptionText(std::move(descriptionText)) {}
    LocalizedString TitleText;
    LocalizedString DescriptionText;
  };

  void Configure(TooltipDisplayHandler* handler, LumoText* titleText, LumoText* descriptionText) {
    _tooltipDisplayHandler = handler;
    _titleText = titleText;
    _descriptionText = descriptionText;
  }
  TooltipDisplayHandler* displayHandler() const { return _tooltipDisplayHandler; }
  LumoText* titleText() const { return _titleText; }
  LumoText* descriptionText() const { return _descriptionText; }

  // Sets the texts and closes the tooltip without animation.
  void Initialize(const TooltipData& tooltipData);
  void Deinitialize();

 private:
  TooltipDisplayHandler* _tooltipDisplayHandler = nullptr;
  LumoText* _titleText = nullptr;
  LumoText* _descriptionText = nullptr;
};

}  // namespace isle
