// The base of everything a canvas draws: a colour, a material, a mesh built from the object's
// rectangle (rebuilt only when marked dirty), and whether it catches ray casts. Subclasses build
// their mesh in OnPopulateMesh; mesh modifiers on the same object (outline, shadow, gradients) then
// rework it in the order they were added.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Renderer;
class Texture;

class Graphic : public UIBehaviour {
 public:
  Graphic();
  ~Graphic() override;

  Color color() const { return _color; }
  virtual void SetColor(Color color);
  bool raycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  // Never null: the default material when none was set.
  const std::shared_ptr<const Material>& material() const;
  void SetMaterial(std::shared_ptr<const Material> material);
  // The texture the mesh's coordinates refer to; null draws the mesh in its vertex colours alone.
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // The texture to draw with on this renderer; graphics that make their own picture (texts) make
  // it here, when it changed.
  virtual std::shared_ptr<Texture> PrepareTexture(Renderer& renderer);

  // The nearest enabled canvas on this object or above it.
  Canvas* canvas() const;
  // The place of this graphic in its canvas's last drawing (0 first); -1 when it was not drawn.
  int depth() const { return _depth; }
  // The rectangle the mesh is built in, in local space.
  Rect GetPixelAdjustedRect() const;

  // The tint that CrossFadeColor and CrossFadeAlpha drive, applied on top of the colour.
  Color canvasRendererColor() const { return _rendererColor; }
  void SetCanvasRendererColor(Color color) { _rendererColor = color; }
  // Blends the tint to the target over the duration (at once for zero); with useAlpha false the
  // tint's alpha is kept, with useRGB false its colour.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  void SetAllDirty();
  virtual void SetLayoutDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  bool verticesDirty() const { return _verticesDirty; }

  // Whether the screen point falls inside the graphic's rectangle, seen through the camera (null:
  // screen pixels are world units).
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const;
  // Whether a ray cast at the screen point may hit this graphic: the canvas groups and masks above
  // it and on it agree. The caller has checked the rectangle and raycastTarget.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // Builds the mesh now if it is dirty (the canvas pass does this before drawing).
  void Rebuild();
  // The mesh as last built, in local space.
  const VertexHelper& mesh() const { return _mesh; }

  Event<> LayoutDirtiedEvent;
  Event<> VerticesDirtiedEvent;
  Event<> MaterialDirtiedEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void OnCanvasHierarchyChanged() override;
  void OnTransformParentChanged() override;

  // Fills the mesh; the default is one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Runs before every rebuild check, so a graphic can mark itself dirty for reasons of its own.
  virtual void OnBeforeRebuild() {}

 private:
  friend class Canvas;
  friend class CanvasWalk;
  friend class CanvasRenderPass;
  friend class CanvasUpdateRegistry;

  void Register();
  void Unregister();
  void TickFade(float unscaled, float scaled);

  Color _color = Color::White();
  bool _raycastTarget = true;
  std::shared_ptr<const Material> _material;
  Color _rendererColor = Color::White();
  struct Fade {
    Color from, to;
    float duration = 0, elapsed = 0;
    bool ignoreTimeScale = false;
    bool running = false;
  } _fade;
  bool _verticesDirty = true;
  bool _materialDirty = true;
  VertexHelper _mesh;
  int _depth = -1;
  Canvas* _registeredCanvas = nullptr;
  size_t _canvasIndex = 0;
};

}  // namespace engine
