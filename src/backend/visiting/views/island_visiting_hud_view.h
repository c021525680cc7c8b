// The heads-up display of a visit, which stands in for the town's while another player's town shows:
// the visited player's name, like count and like button, the way out of the visit, their level and
// their town's statistics, the way back to their world map, and the video button.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/core/game_state/i_city_stats.h"
#include "src/gui/hud/city_stats_bars.h"
#include "src/gui/hud/hud_view.h"

namespace engine {
class CanvasGroup;
}

namespace isle {

class CurrencyAnimatorTargetFinder;
class HUDVideoButtonManager;
class HUDVideoButtonView;
class IIslandsManager;
class LumoButton;
class LumoText;
class Tweener;
class VisitingGame;
class VisitingLikesManager;
class VisitingManager;
class VisitingPlayer;
class WorldMapView;

// What a visit's display needs of the scene and the visitor's game. All outlive the display, or
// the display is deinitialised first.
struct IslandVisitingHUDDependencies {
  HUDController* hudController = nullptr;
  // Tells whether the map shows a visited player's islands; without it the display stays hidden.
  WorldMapView* worldMapView = nullptr;
  HUDVideoButtonManager* videoButtonManager = nullptr;
  // The visited player's islands, which the world map button goes back to; may be null.
  IIslandsManager* visitedIslandsManager = nullptr;
};

class IslandVisitingHUDHeader : public engine::Component {
 public:
  struct SceneObjects {
    LumoButton* likeButton = nullptr;
    LumoButton* closeButton = nullptr;
    LumoText* likeCountLabel = nullptr;
    LumoText* playerNameLabel = nullptr;
    // Draws the eye to the like button until the player has liked.
    Tweener* likeTweener = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects);
  const SceneObjects& Objects() const { return _objects; }

  void Initialize(VisitingManager& visitingManager, const VisitingPlayer& visitingPlayer);
  void Deinitialize();
  bool HasLiked() const { return _hasLiked; }
  void OnLikeClicked();
  void OnCloseClicked();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateLikeButton();
  void OnLikesChanged(const std::string& userId);

  SceneObjects _objects;
  VisitingManager* _visitingManager = nullptr;
  VisitingLikesManager* _likesManager = nullptr;
  const VisitingPlayer* _visitingPlayer = nullptr;
  bool _hasLiked = false;
  engine::EventHandle _likesChangedHandle = 0;
};

// A visited town's statistics as the bars read them: what its owner's game stored, fixed for the visit.
class VisitedTownCityStats final : public ICityStats {
 public:
  explicit VisitedTownCityStats(const VisitingGame& game);
  std::int32_t Happiness() const override { return _happiness; }
  std::int32_t Population() const override { return _population; }
  std::int32_t Housing() const override { return _housing; }
  std::int32_t Employees() const override { return _employees; }
  std::int32_t Jobs() const override { return _jobs; }

 private:
  std::int32_t _happiness;
  std::int32_t _population;
  std::int32_t _housing;
  std::int32_t _employees;
  std::int32_t _jobs;
};

class VisitingCityStatsBars : public CityStatsBarsGroup {
 public:
  void Initialize(const VisitingGame& game);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  std::unique_ptr<VisitedTownCityStats> _stats;
};

class IslandVisitingHUDFooter : public engine::Component {
 public:
  struct SceneObjects {
    LumoText* levelLabel = nullptr;
    VisitingCityStatsBars* cityStatsBars = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }

  void Initialize(const VisitingPlayer& visitingPlayer);
  void Deinitialize();

 private:
  SceneObjects _objects;
};

// Back from a visited island to the visited player's world map.
class IslandVisitingWorldMapButton : public HUDButton {
 public:
  void Initialize(IIslandsManager* visitedIslandsManager);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  IIslandsManager* _islandsManager = nullptr;
  engine::EventHandle _clickedHandle = 0;
};

class IslandVisitingHUDView final : public HUDBase {
 public:
  struct SceneObjects {
    engine::CanvasGroup* canvasGroup = nullptr;
    IslandVisitingHUDHeader* header = nullptr;
    IslandVisitingHUDFooter* footer = nullptr;
    IslandVisitingWorldMapButton* worldMapButton = nullptr;
    HUDVideoButtonView* videoButton = nullptr;
    CurrencyAnimatorTargetFinder* currencyAnimatorTargetFinder = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }

  void Initialize(VisitingManager& visitingManager, const VisitingPlayer& visitingPlayer,
                  const IslandVisitingHUDDependencies& dependencies);
  // Lets go of the models and leaves the controller.
  void Deinitialize();

  // Shown while the visited player's map or one of their islands is in view.
  void UpdateVisibility() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  SceneObjects _objects;
  bool _initialized = false;
  engine::ObjectRef<HUDController> _hudController;
  engine::ObjectRef<WorldMapView> _worldMapView;
};

}  // namespace isle
