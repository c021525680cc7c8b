// An orthographic camera: what it sees follows its object's position; it draws into its viewport
// of the screen or of a render texture. Screen points are pixels from the bottom-left; their z is
// the distance in front of the camera, which looks along +z.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/orthographic_view.h"

namespace engine {

class Texture;

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
 public:
  ~Camera() override;

  float orthographicSize() const { return _orthographicSize; }
  // Positive and finite; anything else is refused and logged.
  void SetOrthographicSize(float size);
  // The viewport, normalised, from the bottom-left of the target.
  Rect rect() const { return _rect; }
  void SetRect(Rect rect) { _rect = rect; }
  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }
  CameraClearFlags clearFlags() const { return _clearFlags; }
  void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
  // Cameras draw in increasing depth; those with a target texture before those on the screen.
  float depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  // A render texture; null draws on the screen.
  const std::shared_ptr<Texture>& targetTexture() const { return _targetTexture; }
  void SetTargetTexture(std::shared_ptr<Texture> texture);

  int pixelWidth() const;
  int pixelHeight() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  OrthographicView view() const;

  // Enabled cameras on active objects, in the order they draw.
  static std::vector<Camera*> allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 targetSize() const;

  float _orthographicSize = 5;
  Rect _rect{0, 0, 1, 1};
  Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
  float _depth = 0;
  std::shared_ptr<Texture> _targetTexture;
};

}  // namespace engine
