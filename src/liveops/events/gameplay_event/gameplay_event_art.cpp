/*
 * Keeps at most one lent entry per currency type and per character type, and fires ChangedEvent
 * after each accepted update so that views can redraw.
 */
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"

#include <algorithm>
#include <utility>

namespace isle {

namespace {

template <class TArt, class TKey>
void Replace(std::vector<TArt>& list, TArt art, TKey TArt::*key) {
  auto found = std::find_if(list.begin(), list.end(), [&](const TArt& lent) { return lent.*key == art.*key; });
  if (found != list.end()) {
    *found = std::move(art);
  } else {
    list.push_back(std::move(art));
  }
}

}  // namespace

// Art without content is ignored: the earlier entry stays and no event fires.
void GameplayEventArt::UpdateCurrencySprites(CurrencyArt art) {
  if (art.Content == nullptr) return;
  Replace(_currencies, std::move(art), &CurrencyArt::Type);
  ChangedEvent.Fire();
}

void GameplayEventArt::UpdateCharacterSprite(CharacterArt art) {
  if (art.Content == nullptr) return;
  Replace(_characters, std::move(art), &CharacterArt::Type);
  ChangedEvent.Fire();
}

}  // namespace isle
