/*
 * Lays out a bubble and its pointer for one of four sides, closes it after a delay and lets a
 * group keep one tooltip open at a time. The layout setters store a value and rebuild the whole
 * layout from the stored fields, so their order does not matter. A status change cancels the
 * countdown, and a new one starts once the bubble is fully shown. The group listens for openings
 * and hides its other members, which does not set off further rounds because hiding fires no
 * opening event.
 */
#include "src/gui/tooltips/tooltip_display_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

void TooltipDisplayHandler::SetParts(Parts parts) {
  _parts = std::move(parts);
  ApplyAnchor();
}

void TooltipDisplayHandler::SetDirection(TooltipDirection direction) {
  _direction = direction;
  ApplyAnchor();
}

void TooltipDisplayHandler::SetPivotOffset(int offset) {
  _pivotOffset = offset;
  ApplyAnchor();
}

void TooltipDisplayHandler::SetPointerOffset(float offset) {
  // The offset is a fraction of the side's length, 0.5 being its middle.
  _pointerOffset = std::clamp(offset, 0.0f, 1.0f);
  ApplyAnchor();
}

void TooltipDisplayHandler::OnToggleClicked() {
  if (IsVisible()) {
    Hide();
  } else {
    Show();
  }
}

void TooltipDisplayHandler::OnEnable() {
  VisibilityStateMachine::OnEnable();
  ApplyAnchor();
}

void TooltipDisplayHandler::OnDisable() {
  StopAutoClose();
  VisibilityStateMachine::OnDisable();
}

void TooltipDisplayHandler::ApplyAnchor() {
  // The point is in fractions of the rectangle: Up with an offset of 0.5 gives (0.5, 1), the
  // middle of the top edge. The body's pivot and anchors and the pointer's anchors share it.
  engine::Vector2 a;
  switch (_direction) {
    case TooltipDirection::Up:
      a = {_pointerOffset, 1};
      break;
    case TooltipDirection::Down:
      a = {_pointerOffset, 0};
      break;
    case TooltipDirection::Left:
      a = {0, _pointerOffset};
      break;
    case TooltipDirection::Right:
      a = {1, _pointerOffset};
      break;
  }
  if (_parts.anchorTransform != nullptr) {
    _parts.anchorTransform->SetPivot(a);
    _parts.anchorTransform->SetAnchors(a, a);
  }
  if (_parts.layoutGroup != nullptr) {
    // Starts from zero on all sides, so turning from Left to Down with an offset of 13 clears the
    // left padding as it sets the bottom one.
    engine::RectOffset padding;
    switch (_direction) {
      case TooltipDirection::Up:
        padding.top = _pivotOffset;
        break;
      case TooltipDirection::Down:
        padding.bottom = _pivotOffset;
        break;
      case TooltipDirection::Left:
        padding.left = _pivotOffset;
        break;
      case TooltipDirection::Right:
        padding.right = _pivotOffset;
        break;
    }
    _parts.layoutGroup->SetPadding(padding);
  }
  if (_parts.image != nullptr) {
    const bool vertical = _direction == TooltipDirection::Up || _direction == TooltipDirection::Down;
    // Two sprites serve four sides: Left mirrors the right one with an x scale of -1, and Down
    // flips the up one with a y scale of -1.
    _parts.image->SetSprite(vertical ? _parts.upSprite : _parts.rightSprite);
    const engine::Vector3 scale = _direction == TooltipDirection::Left   ? engine::Vector3{-1, 1, 1}
                                  : _direction == TooltipDirection::Down ? engine::Vector3{1, -1, 1}
                                                                         : engine::Vector3{1, 1, 1};
    _parts.image->transform()->SetLocalScale(scale);
    if (auto* rect = _parts.image->GetComponent<engine::RectTransform>()) {
      rect->SetPivot({0.5f, 0.5f});
      rect->SetAnchors(a, a);
    }
  }
}

void TooltipDisplayHandler::OnStateChanged(VisibilityStatus status) {
  if (status == VisibilityStatus::AnimatingToShow || status == VisibilityStatus::AnimatingToHide) {
    AudioManager::PlayClip(Clip::Tooltip, 1, 0);
  }
  StopAutoClose();
  // Both opening states count, so a tooltip that opens without animation is announced as well.
  if (status == VisibilityStatus::AnimatingToShow || status == VisibilityStatus::Showing) {
    TooltipOpenedEvent.Fire(*this);
  }
}

void TooltipDisplayHandler::OnShown() {
  if (!gameObject()->activeInHierarchy()) return;
  StopAutoClose();
  const std::uint32_t token = ++_routineToken;
  const engine::Coroutine handle = StartCoroutine(AutoCloseRoutine());
  // If the token has moved on, the countdown was ended or cancelled during StartCoroutine and its
  // handle is stale.
  if (token == _routineToken) _autoCloseRoutine = handle;
}

void TooltipDisplayHandler::StopAutoClose() {
  if (_autoCloseRoutine.IsValid()) StopCoroutine(_autoCloseRoutine);
  _autoCloseRoutine = {};
  ++_routineToken;
}

engine::Routine TooltipDisplayHandler::AutoCloseRoutine() {
  // Real time: a paused game still closes its tooltips.
  co_yield engine::WaitForSecondsRealtime(_closeTooltipDelay);
  // Hide leads to OnStateChanged and so to StopAutoClose; with the handle already cleared, that
  // does not try to stop the routine it is called from.
  _autoCloseRoutine = {};
  ++_routineToken;
  Hide();
}

void TooltipDisplayGroup::RegisterTooltip(TooltipDisplayHandler* tooltip) {
  if (tooltip == nullptr) return;
  // The callback captures this group, so it has to be removed before the group goes; OnDestroy
  // does that through Clear, using the handle kept in the entry.
  const engine::EventHandle handle =
      tooltip->TooltipOpenedEvent.Add([this](TooltipDisplayHandler& opened) { OnTooltipOpened(opened); });
  _tooltipDisplayHandlers.push_back({tooltip, handle});
}

void TooltipDisplayGroup::DeregisterTooltip(TooltipDisplayHandler* tooltip) {
  auto it = std::find_if(_tooltipDisplayHandlers.begin(), _tooltipDisplayHandlers.end(),
                         [tooltip](const Entry& entry) { return entry.tooltip.get() == tooltip; });
  if (it == _tooltipDisplayHandlers.end()) return;
  // A reference that comes back null has no event left to unsubscribe from, so its entry is just
  // dropped.
  if (TooltipDisplayHandler* alive = it->tooltip.get()) alive->TooltipOpenedEvent.Remove(it->handle);
  _tooltipDisplayHandlers.erase(it);
}

void TooltipDisplayGroup::Clear() {
  for (const Entry& entry : _tooltipDisplayHandlers) {
    if (TooltipDisplayHandler* alive = entry.tooltip.get()) alive->TooltipOpenedEvent.Remove(entry.handle);
  }
  _tooltipDisplayHandlers.clear();
}

void TooltipDisplayGroup::OnTooltipOpened(TooltipDisplayHandler& opened) {
  // A copy: hiding may make a tooltip change the group.
  const std::vector<Entry> entries = _tooltipDisplayHandlers;
  for (const Entry& entry : entries) {
    TooltipDisplayHandler* other = entry.tooltip.get();
    if (other != nullptr && other != &opened) other->Hide();
  }
}

void TooltipTitleDescription::Initialize(const TooltipData& tooltipData) {
  // Parts that were not configured are skipped, so a tooltip may lack a title or a description.
  if (_titleText != nullptr) _titleText->SetLocalizedString(tooltipData.TitleText);
  if (_descriptionText != nullptr) _descriptionText->SetLocalizedString(tooltipData.DescriptionText);
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->HideInstant();
}

void TooltipTitleDescription::Deinitialize() {
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->HideInstant();
}

}  // namespace isle
