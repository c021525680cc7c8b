#include "src/quests/treasure_chests/views/treasure_chest_single_reward_item.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/text/lumo_text.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"

namespace isle {

void TreasureChestSingleRewardItem::Initialize(const TreasureChestRewardItem& item) {
  if (_parts.image != nullptr) _parts.image->SetSprite(engine::SpriteLibrary::Load(item.sprite));
  if (_parts.text != nullptr) _parts.text->SetLocalizedString(item.label);
  if (_parts.appearTweener != nullptr) _parts.appearTweener->PlayFromStart();
  AudioManager::PlayClip(Clip::TreasureChestItemDrop, 1, 0.3f);
  if (_parts.vanishTweener != nullptr) {
    engine::GameObject* card = gameObject();
    _vanishedHandle = _parts.vanishTweener->FinishedPlaying.Add([card](Tweener&) { engine::Destroy(card); });
  }
}

void TreasureChestSingleRewardItem::Vanish() {
  if (_vanishing) return;
  _vanishing = true;
  AudioManager::PlayClip(Clip::Woosh);
  if (_parts.appearTweener != nullptr) _parts.appearTweener->StopIfPlaying();
  if (_parts.vanishTweener == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  _parts.vanishTweener->PlayFromStart();
}

void TreasureChestSingleRewardItem::OnDestroy() {
  if (_parts.vanishTweener != nullptr && _vanishedHandle != 0) _parts.vanishTweener->FinishedPlaying.Remove(_vanishedHandle);
  _vanishedHandle = 0;
}

}  // namespace isle
