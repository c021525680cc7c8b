// The art a gameplay event's package lends the game's shared looks while the event runs: its
// currencies' pictures (and names) and a character's portrait, so that generic views and tutorials
// draw the event's own. Events say here what they lend; the game scene's view puts it into the
// looks it draws with, and puts the shipped looks back when the scene goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/currency_type.h"
#include "src/tutorials/characters/character_type.h"

namespace isle {

class IContentAsset;

class GameplayEventArt {
 public:
  // The package's images "<Prefix>_Default", "<Prefix>_Special", "<Prefix>_SpriteSheet" and, with
  // names, the texts "<Prefix>Singular" and "<Prefix>Plural".
  struct CurrencyArt {
    CurrencyType Type = CurrencyType::Unknown;
    std::string Prefix;
    bool WithNames = true;
    std::shared_ptr<const IContentAsset> Content;
  };
  struct CharacterArt {
    CharacterType Type = CharacterType::Rudo;
    std::string ImageKey;
    std::shared_ptr<const IContentAsset> Content;
  };

  // Each replaces what was lent for the same currency or character before.
  void UpdateCurrencySprites(CurrencyArt art);
  void UpdateCharacterSprite(CharacterArt art);

  const std::vector<CurrencyArt>& Currencies() const { return _currencies; }
  const std::vector<CharacterArt>& Characters() const { return _characters; }

  engine::Event<> ChangedEvent;
  // False once the art is gone, for views that may outlive the game.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

 private:
  std::vector<CurrencyArt> _currencies;
  std::vector<CharacterArt> _characters;
  engine::Lifetime _lifetime;
};

}  // namespace isle
