// The level bar's look during an extra-experience event: its fill takes the event's picture while
// the event runs, and an experience icon that lands with a multiplier shows it as a pling ("1.5x").
#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/gui/hud/pling.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace isle {

class FlyingObjectData;
struct HUDStyle;
class LiveOpsEventQuery;

class LevelExtraXPEventView : public engine::Component {
 public:
  struct SceneObjects {
    engine::Image* levelProgressBar = nullptr;
    engine::Sprite regularFillSprite;
    engine::Sprite extraXPFillSprite;
    // Builds the multiplier's pling under the view, at this point of the view's own space.
    PlingManager::PlingTemplate plingTemplate;
    engine::Vector3 plingPosition;
  };
  void SetSceneObjects(SceneObjects objects) { _objects = std::move(objects); }
  const SceneObjects& Objects() const { return _objects; }
  // On a level bar's track with its fill, in the display's pictures; the pling starts under the
  // bar's middle, so it rises over the bar and stays on screen.
  static LevelExtraXPEventView* AddToTrack(engine::GameObject& track, engine::Image* fill, const HUDStyle& style);

  // The query of extra-experience events; it must outlive the view, or the view must be
  // deinitialised first.
  void Initialize(LiveOpsEventQuery& extraXpEventQuery);
  void Deinitialize();
  // Called by the level bar when an experience icon lands on it.
  void FlyingCurrencyFinishedPlaying(const FlyingObjectData& flyingObjectData);

  bool ShowsExtraXP() const { return _showsExtraXP; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnActiveEventChanged();

  SceneObjects _objects;
  LiveOpsEventQuery* _extraXpEventQuery = nullptr;
  engine::EventHandle _changedHandle = 0;
  bool _showsExtraXP = false;
};

}  // namespace isle
