// The shared objects a running tutorial shows the player with, beside the mask that dims all but one
// spot: the hand that points at it, the advisor who speaks, and the buttons that give the tutorial up.
// Tutorial views show and hide them; none of them decides anything about a tutorial's progress.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/base/vector.h"
#include "engine/ui/rect_transform.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/characters/character_type.h"
#include "engine/render/sprite.h"
#include "src/tutorials/view/tutorial_dialog.h"
#include "src/tutorials/view/tutorial_transform_follower.h"

namespace engine {
class Camera;
class Image;
class Transform;
}  // namespace engine

namespace isle {

class BaseIslandView;
class CharacterView;
class GameQuitter;
class GridArea;
class ITutorial;
class LevelBarView;
class LumoButton;
class PopupManager;
class SpeechBalloonView;
class TutorialManager;
class WorldMapView;

// Where a spot lies on the screen, worked out again every frame from its live target: an interface
// element, or a place on the island seen through the island's camera. Empty once the target is gone.
struct TutorialTarget {
  struct ScreenRect {
    engine::Vector2 min;
    engine::Vector2 max;
  };
  std::function<std::optional<ScreenRect>()> locate;

  static TutorialTarget OnUI(engine::RectTransform& rect);
  static TutorialTarget OnIsland(const BaseIslandView& islandView, const GridArea& area);
};

// A screen point as a fraction of the rectangle, from 0 to 1 on each axis.
engine::Vector2 TutorialScreenFraction(const engine::RectTransform& within, engine::Vector2 point);

// A hand that points at one target and stays on it while the camera or the interface moves.
class TutorialPointer : public TutorialTransformFollower {
 public:
  static constexpr float DefaultPointerOffset = 60;

  struct Parts {
    // Placed on the target and turned by the rotation; holds the offset child with the hand's picture.
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* pointerOffset = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(const engine::Camera* uiCamera, const WorldMapView* worldMapView);
  // pointerOffset: how far above the target the fingertip rests, in canvas units.
  void ShowOnUI(engine::RectTransform& targetTransform, float rotation = 0, float pointerOffset = DefaultPointerOffset);
  void ShowOnWorldMap(engine::RectTransform& targetTransform, float rotation = 0,
                      float pointerOffset = DefaultPointerOffset);
  // An object on the island drawn by the sprite, standing on the transform's position.
  void ShowOnIsland(const BaseIslandView& islandView, engine::Transform& targetTransform, engine::Sprite sprite,
                    float rotation = 0, float pointerOffset = DefaultPointerOffset);
  void ShowOnIsland(const BaseIslandView& islandView, const GridArea& gridArea, float rotation = 0,
                    float pointerOffset = DefaultPointerOffset);
  void Hide();
  // Also while it rests where a target that went away was last seen.
  bool IsShown() const;
  // Where the hand was last placed, in screen coordinates.
  const std::optional<engine::Vector2>& Tip() const { return _lastTip; }

 private:
  void Show(float rotation, float pointerOffset, ValidateDelegate validate, GetPositionDelegate position,
            engine::ObjectRef<const engine::Camera> camera, bool needsCamera);
  void Place(engine::Vector3 uiPosition);

  Parts _parts;
  engine::ObjectRef<const WorldMapView> _worldMapView;
  std::optional<engine::Vector2> _lastTip;
};

// One quit button per advisor side; tapping asks the player to confirm before the tutorial manager
// gives the running tutorial up.
class TutorialQuitButtons : public engine::Component {
 public:
  static constexpr const char* ConfirmScreenName = "tutorial_quit_confirm";

  // Where a button's holder stands (its anchor on the screen and its position from there) over the
  // display and over a popup's window.
  struct Place {
    engine::RectTransform* holder = nullptr;
    engine::Vector2 displayAnchor{0, 1};
    engine::Vector2 overDisplay;
    engine::Vector2 popupAnchor{0, 1};
    engine::Vector2 overPopup;
  };

  // By AdvisorPositionType.
  void SetButtons(const std::array<LumoButton*, 2>& buttons) { _buttons = buttons; }
  void SetPlaces(const std::array<Place, 2>& places) { _places = places; }
  const std::array<LumoButton*, 2>& Buttons() const { return _buttons; }

  // Without a quitter or a level bar, their tests pass.
  void Initialize(TutorialManager& tutorialManager, PopupManager& popupManager, const GameQuitter* gameQuitter = nullptr,
                  LevelBarView* levelBarView = nullptr);
  void Show(const ITutorial& tutorial, AdvisorPositionType positionType);
  void Hide();
  void OnClicked();
  bool IsConfirmPopupRequested() const;
  bool CanShowOnPopup() const;

 private:
  std::array<LumoButton*, 2> _buttons{};
  std::array<Place, 2> _places{};
  TutorialManager* _tutorialManager = nullptr;
  PopupManager* _popupManager = nullptr;
  const GameQuitter* _gameQuitter = nullptr;
  engine::ObjectRef<LevelBarView> _levelBarView;
};

}  // namespace isle
