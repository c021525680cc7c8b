// The base of the controls a player presses: it follows the pointer (inside, pressed), the
// selection and whether it may be used (its own flag and every canvas group above it), and shows
// that state on its target graphic by tinting it or by swapping the image's sprite.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;  // 1 to 5 brightens the tints
  float fadeDuration = 0.1f;  // unscaled seconds

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// Sprites shown instead of the image's own in each state; none keeps the image's.
struct SpriteState {
  Sprite highlightedSprite;
  Sprite pressedSprite;
  Sprite selectedSprite;
  Sprite disabledSprite;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  Transition transition() const { return _transition; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return _spriteState; }
  void SetSpriteState(SpriteState state);
  // The graphic the transitions change; the object's own graphic until one is set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic when it is an image.
  Image* image() const;

  // The flag, and every enabled canvas group above allows interaction.
  virtual bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool IsPressed() const { return IsActive() && IsInteractable() && _isPointerDown; }
  bool IsHighlighted() const { return IsActive() && IsInteractable() && _isPointerInside && !_isPointerDown; }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;
  void OnTransformParentChanged() override;

  // Shows the state: the tint or sprite of the transition. Called on every change of state.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // The state may have changed (a flag was set): shows it with a fade.
  void OnSetProperty();
  // Forgets the pointer and the selection and shows the normal state at once.
  virtual void InstantClearState();

 private:
  void EvaluateAndTransitionToSelectionState();
  void StartColorTween(Color target, bool instant);
  void DoSpriteSwap(const Sprite& sprite);

  bool _interactable = true;
  Transition _transition = Transition::ColorTint;
  ColorBlock _colors;
  SpriteState _spriteState;
  ObjectRef<Graphic> _targetGraphic;
  bool _targetGraphicSet = false;
  bool _groupsAllowInteraction = true;
  bool _isPointerInside = false;
  bool _isPointerDown = false;
  bool _hasSelection = false;
};

}  // namespace engine
