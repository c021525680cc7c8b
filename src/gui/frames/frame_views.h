// Frames around item views: they resolve a look for what they show and apply it to their parts.
// FrameView styles a body (gradient, square or curved top), FrameViewWithHeader a header band and a
// body gradient, FrameViewWithFooter a body and a footer band.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/gui/frames/frame_styles.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class FrameGradient;
class IGridTileProperties;
class LumoText;
class Currency;

class FrameViewBase : public engine::Component {
 public:
  void SetFrameButton(engine::Button* button) { _frameButton = button; }

  void ApplyStyle(const IGridTileProperties& properties, bool interactable, bool locked);
  void ApplyStyle(TreasureChestType treasureChestType, bool interactable, bool locked);
  void ApplyStyle(CurrencyType currencyType, bool interactable);
  void ApplyStyle(RoadType roadType, bool interactable);
  void ApplyStyle(FrameStyleType frameStyleType, bool interactable);
  // A look that is none leaves the frame's colours and sprites alone.
  void ApplyStyle(const FrameStyleSettingsPtr& settings, bool interactable);
  void SetInteractable(bool interactable);

 protected:
  virtual void ApplyHeaderStyle(const FrameStyleSettings& settings) = 0;
  virtual void ApplyBodyStyle(const FrameStyleSettings& settings) = 0;

 private:
  engine::Button* _frameButton = nullptr;
};

// The body parts of a frame with a square or curved top.
struct FrameBody {
  engine::Image* bodyImage = nullptr;
  engine::Image* bodyImageMask = nullptr;
  FrameGradient* bodyFrameGradient = nullptr;
  bool allowCurvedSprite = true;
  bool forceCurvedSprite = false;
  engine::Sprite squareSprite;
  engine::Sprite curvedSprite;
  float curvedOffsetSize = 15;
  bool useOuterOffset = false;
  engine::RectTransform* outerOffset = nullptr;
  engine::RectTransform* innerOffset = nullptr;
  engine::RectTransform* innerMaskedOffset = nullptr;

  void Apply(const FrameStyleSettings& settings) const;
};

class FrameView : public FrameViewBase {
 public:
  void SetBody(FrameBody body) { _body = std::move(body); }

 protected:
  void ApplyHeaderStyle(const FrameStyleSettings&) override {}
  void ApplyBodyStyle(const FrameStyleSettings& settings) override { _body.Apply(settings); }

 private:
  FrameBody _body;
};

// A header or footer band: its gradient, its texts' style and the shine.
struct FrameBand {
  FrameGradient* frameGradient = nullptr;
  engine::GameObject* shineEffectRoot = nullptr;
  std::vector<LumoText*> texts;

  void Apply(const FrameStyleSettings& settings) const;
};

class FrameViewWithHeader : public FrameViewBase {
 public:
  void Configure(FrameBand header, FrameGradient* bodyFrameGradient) {
    _header = std::move(header);
    _bodyFrameGradient = bodyFrameGradient;
  }

 protected:
  void ApplyHeaderStyle(const FrameStyleSettings& settings) override { _header.Apply(settings); }
  void ApplyBodyStyle(const FrameStyleSettings& settings) override;

 private:
  FrameBand _header;
  FrameGradient* _bodyFrameGradient = nullptr;
};

class FrameViewWithFooter : public FrameViewBase {
 public:
  void Configure(FrameBody body, FrameBand footer) {
    _body = std::move(body);
    _footer = std::move(footer);
  }

 protected:
  void ApplyHeaderStyle(const FrameStyleSettings& settings) override { _footer.Apply(settings); }
  void ApplyBodyStyle(const FrameStyleSettings& settings) override { _body.Apply(settings); }

 private:
  FrameBody _body;
  FrameBand _footer;
};

}  // namespace isle
