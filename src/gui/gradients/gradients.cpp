/*
 * Loads named gradients from JSON and paints them onto interface graphics. For mesh effects,
 * ApplyStyle finds the settings, ApplyGradient stores their colours and requests a refresh, and
 * ModifyMesh later recolours the vertices through ApplyGradientToMesh. Background gradients
 * instead store a whole engine::Gradient, mark themselves dirty and build their own mesh in
 * OnPopulateMesh. Setters therefore only record state, and the drawing follows at the next
 * rebuild.
 */
#include "src/gui/gradients/gradients.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/gui/text_effects/mesh_effect_utilities.h"

namespace isle {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Blends alpha along with the colour and does not limit t, so callers clamp it first.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

std::unique_ptr<FrameGradientAssetCollection> FrameGradientAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  // Without JSON the result is an empty collection, never a null pointer.
  if (!json) return std::make_unique<FrameGradientAssetCollection>(std::vector<SerializedDictionary>{});
  const auto read = [](const nlohmann::json& value,
                       std::string& error) -> std::optional<std::shared_ptr<const FrameGradientSettings>> {
    const auto top = value.is_object() && value.contains("top") ? engine::ColorFromJson(value["top"]) : std::nullopt;
    const auto bottom =
        value.is_object() && value.contains("bottom") ? engine::ColorFromJson(value["bottom"]) : std::nullopt;
    // The end iterator stands for an absent fadeOffset, which is allowed and becomes 0 below. For
    // a value that is not an object, top is already empty, so the check stops before it looks at
    // fade.
    const auto fade = value.is_object() ? value.find("fadeOffset") : value.end();
    if (!top || !bottom || (fade != value.end() && !fade->is_number())) {
      error = "a frame gradient is {\"top\": colour, \"bottom\": colour, \"fadeOffset\": number}";
      return std::nullopt;
    }
    return std::make_shared<const FrameGradientSettings>(*top, *bottom,
                                                         fade != value.end() ? fade->get<float>() : 0.0f);
  };
  return std::make_unique<FrameGradientAssetCollection>(
      asset_data::ReadEntries<FrameGradientType, std::shared_ptr<const FrameGradientSettings>>(*json, path, read));
}

std::unique_ptr<BannerGradientAssetCollection> BannerGradientAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json) return std::make_unique<BannerGradientAssetCollection>(std::vector<SerializedDictionary>{});
  const auto read = [](const nlohmann::json& value,
                       std::string& error) -> std::optional<std::shared_ptr<const BannerGradientSettings>> {
    // FromJson receives the error string directly, so its own message reaches the reader.
    std::optional<engine::Gradient> gradient = engine::Gradient::FromJson(value, &error);
    if (!gradient) return std::nullopt;
    return std::make_shared<const BannerGradientSettings>(std::move(*gradient));
  };
  return std::make_unique<BannerGradientAssetCollection>(
      asset_data::ReadEntries<BannerGradientType, std::shared_ptr<const BannerGradientSettings>>(*json, path, read));
}

void UIGradientBase::SetGradientDirection(GradientDirection direction) {
  _gradientDirection = direction;
  Refresh();
}

void UIGradientBase::ApplyGradient(engine::Color topColor, engine::Color bottomColor, float colorFadeOffset) {
  _topColor = topColor;
  _bottomColor = bottomColor;
  _colorFadeOffset = colorFadeOffset;
  Refresh();
}

void UIGradientBase::ModifyMesh(engine::VertexHelper& vh) {
  // A disabled effect or an empty mesh leaves the vertices exactly as the graphic built them.
  if (!IsActive() || vh.currentVertCount() == 0) return;
  ApplyGradientToMesh(vh);
}

void UIGradient::ApplyGradientToMesh(engine::VertexHelper& vh) {
  std::vector<engine::UIVertex> stream;
  // The stream lists three vertices per triangle, so shared corners appear more than once. It has
  // to be taken before Clear, and Clear has to come before adding it back, so that the recoloured
  // triangles replace the old ones.
  vh.GetUIVertexStream(stream);
  MeshEffectUtilities::ApplyGradient(stream, _gradientDirection, _topColor, _bottomColor, _colorFadeOffset);
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void UITextGradient::ApplyGradientToMesh(engine::VertexHelper& vh) {
  std::vector<engine::UIVertex> stream;
  vh.GetUIVertexStream(stream);
  for (std::size_t i = 0; i < stream.size(); ++i) {
    // Finds the corner from the index alone, so the stream must consist of whole six-vertex glyph
    // quads in the order of VerticesPositions. Index 8, for example, is corner 2 of the second
    // glyph, its lower right.
    const engine::Vector2 corner = VerticesPositions[i % 6];
    engine::Color color;
    switch (_gradientDirection) {
      case GradientDirection::TopToBottom:
        // With an offset of 0.5, the upper corners get 1 + 0.5, clamped to 1, and take
        // _bottomColor; the lower corners get 0.5 and land halfway between the colours.
        color = Lerp(_topColor, _bottomColor, Clamp01(corner.y + _colorFadeOffset));
        break;
      case GradientDirection::LeftToRight:
        color = Lerp(_topColor, _bottomColor, Clamp01(corner.x + _colorFadeOffset));
        break;
      case GradientDirection::BottomToTop:
        color = Lerp(_bottomColor, _topColor, Clamp01(corner.y + _colorFadeOffset));
        break;
      case GradientDirection::RightToLeft:
        color = Lerp(_bottomColor, _topColor, Clamp01(corner.x + _colorFadeOffset));
        break;
      default:
        // A direction outside the four cases shows up as magenta, and color is set on every path.
        color = engine::Color::Magenta();
        break;
    }
    // Replaces the vertex colour outright, alpha included, so a tint set earlier on the text does
    // not survive.
    stream[i].color = color.ToColor32();
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

void FrameGradient::ApplyStyle(FrameGradientType frameGradientType) {
  if (frameGradientType == FrameGradientType::None) return;
  ApplyStyle(FrameGradientAssetCollection::GetAsset(frameGradientType));
}

void FrameGradient::ApplyStyle(const std::shared_ptr<const FrameGradientSettings>& settings) {
  if (settings == nullptr) return;
  // Kept for frameGradientSettings() only; drawing uses the colours copied below. A direct call to
  // ApplyGradient changes those colours but not this record.
  _frameGradientSettings = settings;
  ApplyGradient(settings->TopColor(), settings->BottomColor(), settings->ColorFadeOffset());
}

void BackgroundGradient::SetGradientDirection(GradientDirection direction) {
  _gradientDirection = direction;
  SetVerticesDirty();
}

void BackgroundGradient::ApplyGradient(const engine::Gradient& gradient) {
  _gradient = gradient;
  SetAllDirty();
}

void BackgroundGradient::OnRectTransformDimensionsChange() {
  engine::MaskableGraphic::OnRectTransformDimensionsChange();
  // Vertex positions are computed from the rectangle, so a new size needs a new mesh.
  SetVerticesDirty();
  SetMaterialDirty();
}

void BackgroundGradient::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  // The mesh is already cleared here, so with fewer than two colour keys nothing is drawn.
  if (!_gradient || _gradient->colorKeys().size() < 2) return;
  const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Rect r = rect->rect();
  std::vector<float> times;
  for (const engine::GradientColorKey& key : _gradient->colorKeys()) times.push_back(key.time);
  for (const engine::GradientAlphaKey& key : _gradient->alphaKeys()) times.push_back(key.time);
  // Colour and alpha keys both add a row of vertices, so each bend in either is hit exactly.
  // Appended one after the other they may read 0, 1, 0, 1, and sorting gives 0, 0, 1, 1. Equal
  // times stay and make bands of no height: here 8 vertices and 3 bands of 6 indices.
  std::stable_sort(times.begin(), times.end());
  const auto direction = static_cast<int>(_gradientDirection);
  // Guards the index into WindingOrders below, whose rows must follow the numeric order of
  // GradientDirection.
  if (direction < 0 || direction > 3) return;
  const bool vertical = _gradientDirection == GradientDirection::TopToBottom ||
                        _gradientDirection == GradientDirection::BottomToTop;
  for (float t : times) {
    const engine::Color32 c = _gradient->Evaluate(t).ToColor32();
    if (vertical) {
      // In a rectangle 40 high and centred on its pivot, time 0 lies at y 20 and time 1 at -20.
      const float y = r.yMax() - r.height * t;
      vh.AddVert({r.x, y, 0}, c, {0, 0});
      vh.AddVert({r.xMax(), y, 0}, c, {0, 0});
    } else {
      const float x = r.x + r.width * t;
      vh.AddVert({x, r.y, 0}, c, {0, 0});
      vh.AddVert({x, r.yMax(), 0}, c, {0, 0});
    }
  }
  const std::array<int, 6>& order = WindingOrders[static_cast<std::size_t>(direction)];
  for (std::size_t k = 0; k + 1 < times.size(); ++k) {
    // Each time added two vertices, so band k uses 2k to 2k + 3 and shares its last two with the
    // next band. For k = 1 the TopToBottom row gives triangles 2, 3, 4 and 4, 3, 5.
    const int offset = static_cast<int>(2 * k);
    vh.AddTriangle(order[0] + offset, order[1] + offset, order[2] + offset);
    vh.AddTriangle(order[3] + offset, order[4] + offset, order[5] + offset);
  }
}

void BannerGradient::ApplyStyle(BannerGradientType bannerGradientType) {
  // Returns before the lookup, so None leaves the current gradient in place.
  if (bannerGradientType == BannerGradientType::None) return;
  ApplyStyle(BannerGradientAssetCollection::GetAsset(bannerGradientType));
}

void BannerGradient::ApplyStyle(const std::shared_ptr<const BannerGradientSettings>& settings) {
  if (settings == nullptr) return;
  _bannerGradientSettings = settings;
  ApplyGradient(settings->Gradient());
}

}  // namespace isle
