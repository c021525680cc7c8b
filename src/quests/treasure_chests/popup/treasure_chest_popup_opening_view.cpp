#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"

namespace isle {

namespace {
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
}  // namespace

void TreasureChestPopupOpeningView::Initialize(TreasureChestView& treasureChestView) {
  Deinitialize();
  _treasureChestView = &treasureChestView;
  Show(_parts.cardRoot, false);
  if (_parts.continueButton != nullptr) Show(_parts.continueButton->gameObject(), false);
  Show(_parts.tapToOpenRoot, true);
  _tappedHandle = treasureChestView.TreasureChestTappedEvent.Add(
      [this](bool afterCooldown, bool finalTap) { OnTapped(afterCooldown, finalTap); });
  _openedHandle = treasureChestView.TreasureChestOpenedEvent.Add([this] { Show(_parts.tapToOpenRoot, false); });
  _flyHandle = treasureChestView.TreasureChestRewardFlyStartEvent.Add(
      [this](const TreasureChestRewardItem& item) { OnRewardFlyStart(item); });
  _closedHandle = treasureChestView.TreasureChestClosedEvent.Add([this](bool landmark) { OnClosed(landmark); });
}

void TreasureChestPopupOpeningView::Deinitialize() {
  if (TreasureChestView* chest = _treasureChestView.get()) {
    chest->TreasureChestTappedEvent.Remove(_tappedHandle);
    chest->TreasureChestOpenedEvent.Remove(_openedHandle);
    chest->TreasureChestRewardFlyStartEvent.Remove(_flyHandle);
    chest->TreasureChestClosedEvent.Remove(_closedHandle);
  }
  _tappedHandle = _openedHandle = _flyHandle = _closedHandle = 0;
  _treasureChestView = nullptr;
  Show(_parts.cardRoot, false);
}

void TreasureChestPopupOpeningView::SetActive(bool active) { gameObject()->SetActive(active); }

void TreasureChestPopupOpeningView::OnTapped(bool afterCooldown, bool finalTap) {
  if (afterCooldown) Vanish();
  if (finalTap) OnContinueClicked();
}

void TreasureChestPopupOpeningView::OnRewardFlyStart(const TreasureChestRewardItem& item) {
  Show(_parts.cardRoot, true);
  if (_parts.cardImage != nullptr) _parts.cardImage->SetSprite(engine::SpriteLibrary::Load(item.sprite));
  if (_parts.cardText != nullptr) _parts.cardText->SetLocalizedString(item.label);
  AudioManager::PlayClip(Clip::TreasureChestItemDrop, 1, 0.3f);
}

void TreasureChestPopupOpeningView::OnClosed(bool landmark) {
  if (!landmark && _parts.continueButton != nullptr) Show(_parts.continueButton->gameObject(), true);
  Show(_parts.tapToOpenRoot, false);
}

void TreasureChestPopupOpeningView::Vanish() {
  if (_parts.cardRoot == nullptr || !_parts.cardRoot->activeSelf()) return;
  _parts.cardRoot->SetActive(false);
  AudioManager::PlayClip(Clip::Woosh);
}

void TreasureChestPopupOpeningView::OnContinueClicked() {
  Vanish();
  if (TreasureChestView* chest = _treasureChestView.get()) chest->Leave();
  if (_parts.continueButton != nullptr) Show(_parts.continueButton->gameObject(), false);
}

}  // namespace isle
