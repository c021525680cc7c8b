// One row of the not-enough-currency dialog's list of the features that earn the missing currency:
// the feature's icon and name, its unlock level while it is locked, greyed until it unlocks.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Image;
class LayoutElement;
}  // namespace engine

namespace isle {

class GameplayFeaturesManager;
class IGameplayFeature;
class LevelIconView;
class LumoButton;
class LumoText;
class PopupManager;
enum class GameplayFeatureType : std::int32_t;

// The picture and the name a feature is shown with.
struct GameplayFeatureLook {
  std::string_view icon;
  LocalizedString name;
};
GameplayFeatureLook GetGameplayFeatureLook(GameplayFeatureType type);

class GameplayFeatureItemView : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    engine::LayoutElement* layoutElement = nullptr;
    engine::Image* background = nullptr;
    engine::Image* icon = nullptr;
    LumoText* nameText = nullptr;
    LumoButton* button = nullptr;
    LevelIconView* levelIconView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  float PreferredHeight() const;
  // The feature and the managers outlive the row, or the row is deinitialised first.
  void Initialize(IGameplayFeature& feature, PopupManager& popupManager, const GameplayFeaturesManager& features);
  void Deinitialize();
  IGameplayFeature* Feature() const { return _gameplayFeature; }
  // Closes every popup and takes the player to the feature, while it is still offered.
  void OnShowMeClicked();

 private:
  Parts _parts;
  IGameplayFeature* _gameplayFeature = nullptr;
  PopupManager* _popupManager = nullptr;
  const GameplayFeaturesManager* _gameplayFeaturesManager = nullptr;
};

}  // namespace isle
