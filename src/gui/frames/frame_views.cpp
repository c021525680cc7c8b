/*
 * Turns what a frame shows into its look on screen. The public ApplyStyle overloads fetch a
 * settings asset and meet in the one taking FrameStyleSettingsPtr, which calls the virtual header
 * and body hooks and then sets the button. The derived views' hooks pass the settings to
 * FrameBody, FrameBand or a lone body gradient. Parts left null are skipped, so a view can be set
 * up with only some of them.
 */
#include "src/gui/frames/frame_views.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/geometry/layout_rect_extensions.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

namespace {
// A top inset of t moves the rectangle's top edge t units below its anchor.
void SetTopInset(engine::RectTransform* rect, float inset) {
  if (rect != nullptr) LayoutRectExtensions::SetTop(*rect, inset);
}
}  // namespace

void FrameViewBase::ApplyStyle(const IGridTileProperties& properties, bool interactable, bool locked) {
  ApplyStyle(FrameStyleSettingsAssetCollection::GetAsset(properties, locked), interactable);
}
void FrameViewBase::ApplyStyle(TreasureChestType treasureChestType, bool interactable, bool locked) {
  ApplyStyle(FrameStyleSettingsAssetCollection::GetAsset(treasureChestType, locked), interactable);
}
void FrameViewBase::ApplyStyle(CurrencyType currencyType, bool interactable) {
  ApplyStyle(FrameStyleSettingsAssetCollection::GetAsset(currencyType), interactable);
}
void FrameViewBase::ApplyStyle(RoadType roadType, bool interactable) {
  ApplyStyle(FrameStyleSettingsAssetCollection::GetAsset(roadType), interactable);
}
void FrameViewBase::ApplyStyle(FrameStyleType frameStyleType, bool interactable) {
  // None passes null without a lookup, so only the button changes.
  ApplyStyle(frameStyleType == FrameStyleType::None ? nullptr : FrameStyleSettingsAssetCollection::GetAsset(frameStyleType),
             interactable);
}

void FrameViewBase::ApplyStyle(const FrameStyleSettingsPtr& settings, bool interactable) {
  if (settings != nullptr) {
    ApplyHeaderStyle(*settings);
    ApplyBodyStyle(*settings);
  }
  // Stands outside the null check, so a frame without a look still has its button switched.
  SetInteractable(interactable);
}

void FrameViewBase::SetInteractable(bool interactable) {
  if (_frameButton != nullptr) _frameButton->SetInteractable(interactable);
}

void FrameBody::Apply(const FrameStyleSettings& settings) const {
  if (bodyFrameGradient != nullptr) bodyFrameGradient->ApplyStyle(settings.BodyFrameGradientType());
  // allowCurvedSprite has the last word: while it is false, even forceCurvedSprite gives a square
  // top.
  const bool curved = allowCurvedSprite && (forceCurvedSprite || settings.UseCurvedFrame());
  const engine::Sprite& sprite = curved ? curvedSprite : squareSprite;
  if (bodyImage != nullptr) bodyImage->SetSprite(sprite);
  if (bodyImageMask != nullptr) bodyImageMask->SetSprite(sprite);
  // Both branches write all three insets, so nothing remains of the previous look. With
  // curvedOffsetSize 15 and useOuterOffset set, a curved look gives outer 0 and inner 15, a square
  // one outer 15 and inner 0.
  if (curved) {
    SetTopInset(outerOffset, 0);
    SetTopInset(innerOffset, curvedOffsetSize);
    SetTopInset(innerMaskedOffset, curvedOffsetSize);
  } else {
    SetTopInset(outerOffset, useOuterOffset ? curvedOffsetSize : 0);
    SetTopInset(innerOffset, 0);
    SetTopInset(innerMaskedOffset, 0);
  }
}

// Footers use the header settings too, because FrameViewWithFooter applies its footer from
// ApplyHeaderStyle.
void FrameBand::Apply(const FrameStyleSettings& settings) const {
  if (frameGradient != nullptr) frameGradient->ApplyStyle(settings.HeaderFrameGradientType());
  for (LumoText* text : texts) {
    if (text != nullptr) text->ApplyStyle(settings.HeaderTextStyleSettings());
  }
  // Set on every call, so a shine shown by an earlier look is switched off again.
  if (shineEffectRoot != nullptr) shineEffectRoot->SetActive(settings.ShowShineEffect());
}

void FrameViewWithHeader::ApplyBodyStyle(const FrameStyleSettings& settings) {
  if (_bodyFrameGradient != nullptr) _bodyFrameGradient->ApplyStyle(settings.BodyFrameGradientType());
}

}  // namespace isle
