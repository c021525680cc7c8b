// Colour gradients of the interface. Mesh effects recolour a graphic's vertices after it is built:
// UIGradient across the graphic's bounding box, UITextGradient across each glyph quad, FrameGradient
// with the colours of a named style. BackgroundGradient is a graphic of its own, a banded rectangle
// from a gradient of any number of keys; BannerGradient takes that gradient from a named style.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/animation/gradient.h"
#include "engine/render/color.h"
#include "engine/ui/base_mesh_effect.h"
#include "engine/ui/maskable_graphic.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/gui/gradients/frame_gradient_type.h"
#include "src/gui/text_effects/gradient_direction.h"

namespace engine {
class VertexHelper;
}

namespace isle {

class FrameGradientSettings {
 public:
  FrameGradientSettings(engine::Color top, engine::Color bottom, float fadeOffset)
      : _topColor(top), _bottomColor(bottom), _colorFadeOffset(fadeOffset) {}
  engine::Color TopColor() const { return _topColor; }
  engine::Color BottomColor() const { return _bottomColor; }
  float ColorFadeOffset() const { return _colorFadeOffset; }

 private:
  engine::Color _topColor;
  engine::Color _bottomColor;
  float _colorFadeOffset;
};

struct GradientColors {
  engine::Color ColorA;
  engine::Color ColorB;
  float ColorFadeOffset = 0;
};

class BannerGradientSettings {
 public:
  explicit BannerGradientSettings(engine::Gradient gradient) : _gradient(std::move(gradient)) {}
  const engine::Gradient& Gradient() const { return _gradient; }

 private:
  engine::Gradient _gradient;
};

// Read from data/ui/frame_gradients.json: {"top": colour, "bottom": colour, "fadeOffset"?: number}.
class FrameGradientAssetCollection
    : public DictionaryAssetCollection<FrameGradientType, std::shared_ptr<const FrameGradientSettings>,
                                       FrameGradientAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "FrameGradientAssetCollection";
  explicit FrameGradientAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}
  static std::unique_ptr<FrameGradientAssetCollection> Load(std::string_view path = "ui/frame_gradients.json");
};

// Read from data/ui/banner_gradients.json: a gradient as engine::Gradient::FromJson reads it.
class BannerGradientAssetCollection
    : public DictionaryAssetCollection<BannerGradientType, std::shared_ptr<const BannerGradientSettings>,
                                       BannerGradientAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "BannerGradientAssetCollection";
  explicit BannerGradientAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}
  static std::unique_ptr<BannerGradientAssetCollection> Load(std::string_view path = "ui/banner_gradients.json");
};

class UIGradientBase : public engine::BaseMeshEffect {
 public:
  void SetGradientDirection(GradientDirection direction);
  GradientDirection gradientDirection() const { return _gradientDirection; }
  engine::Color topColor() const { return _topColor; }
  engine::Color bottomColor() const { return _bottomColor; }
  float colorFadeOffset() const { return _colorFadeOffset; }

  // Keeps the colours and asks the graphic to rebuild.
  void ApplyGradient(engine::Color topColor, engine::Color bottomColor, float colorFadeOffset);
  void ApplyGradient(const GradientColors& colors) { ApplyGradient(colors.ColorA, colors.ColorB, colors.ColorFadeOffset); }

  void ModifyMesh(engine::VertexHelper& vh) override;

 protected:
  virtual void ApplyGradientToMesh(engine::VertexHelper& vh) = 0;

  GradientDirection _gradientDirection = GradientDirection::TopToBottom;
  engine::Color _topColor = engine::Color::Black();
  engine::Color _bottomColor = engine::Color::White();
  float _colorFadeOffset = 0;
};

class UIGradient : public UIGradientBase {
 protected:
  void ApplyGradientToMesh(engine::VertexHelper& vh) override;
};

// Every glyph is a quad of six stream vertices: upper-left, upper-right, lower-right, lower-right,
// lower-left, upper-left.
class UITextGradient : public UIGradientBase {
 public:
  static constexpr std::array<engine::Vector2, 6> VerticesPositions{
      {{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}}};

 protected:
  void ApplyGradientToMesh(engine::VertexHelper& vh) override;
};

class FrameGradient : public UIGradient {
 public:
  // None and an unknown type keep the current colours.
  void ApplyStyle(FrameGradientType frameGradientType);
  void ApplyStyle(const std::shared_ptr<const FrameGradientSettings>& settings);
  const std::shared_ptr<const FrameGradientSettings>& frameGradientSettings() const { return _frameGradientSettings; }

 private:
  std::shared_ptr<const FrameGradientSettings> _frameGradientSettings;
};

class BackgroundGradient : public engine::MaskableGraphic {
 public:
  static constexpr std::array<std::array<int, 6>, 4> WindingOrders{{
      {0, 1, 2, 2, 1, 3},  // TopToBottom
      {2, 0, 1, 1, 3, 2},  // LeftToRight
      {2, 1, 0, 3, 1, 2},  // BottomToTop
      {1, 0, 2, 2, 3, 1},  // RightToLeft
  }};

  void SetGradientDirection(GradientDirection direction);
  // Kept and drawn at the next rebuild.
  void ApplyGradient(const engine::Gradient& gradient);
  const engine::Gradient* gradient() const { return _gradient ? &*_gradient : nullptr; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  void OnRectTransformDimensionsChange() override;

  GradientDirection _gradientDirection = GradientDirection::TopToBottom;
  std::optional<engine::Gradient> _gradient;
};

class BannerGradient : public BackgroundGradient {
 public:
  void ApplyStyle(BannerGradientType bannerGradientType);
  void ApplyStyle(const std::shared_ptr<const BannerGradientSettings>& settings);

 private:
  std::shared_ptr<const BannerGradientSettings> _bannerGradientSettings;
};

}  // namespace isle
