// Draws what the running gameplay events lend the shared looks: their currencies' pictures and
// names and their characters' portraits, from the events' packages, from now until the view is
// deinitialised, when the shipped looks come back.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/render/sprite_library.h"
#include "src/economy/currencies/currency_type.h"
#include "src/tutorials/characters/character_type.h"

namespace isle {

class CurrencyAssetSettings;
class GameplayEventArt;

class GameplayEventArtView : public engine::Component {
 public:
  // The art must outlive the view, or the view must be deinitialised first.
  void Initialize(GameplayEventArt& art);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void Apply();
  void Restore();

  GameplayEventArt* _art = nullptr;
  engine::LifeGuard _artGuard;
  engine::EventHandle _changedHandle = 0;
  // The shipped looks of what was lent, to put back.
  std::vector<std::pair<CurrencyType, std::shared_ptr<const CurrencyAssetSettings>>> _shippedCurrencies;
  std::vector<std::pair<CharacterType, engine::LazySprite>> _shippedCharacters;
};

}  // namespace isle
