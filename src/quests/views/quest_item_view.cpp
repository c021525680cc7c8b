#include "src/quests/views/quest_item_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"
#include "src/quests/actions/quest_actions.h"
#include "src/quests/model/quest.h"
#include "src/services/localization/localization.h"

namespace isle {

void QuestItemView::Initialize(Quest& quest) {
  Deinitialize();
  _quest = &quest;
  _questAlive = quest.Guard();
  _stateHandle = quest.StateChangedEvent.Add([this](Quest&, QuestState, QuestState) { Refresh(); });
  _progressHandle = quest.ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { Refresh(); });
  Refresh();
}

void QuestItemView::Deinitialize() {
  if (_quest == nullptr) return;
  if (_questAlive) {
    _quest->StateChangedEvent.Remove(_stateHandle);
    _quest->ProgressChangedEvent.Remove(_progressHandle);
  }
  _quest = nullptr;
}

void QuestItemView::OnDestroy() { Deinitialize(); }

void QuestItemView::Refresh() {
  if (_quest == nullptr || !_questAlive) return;
  const QuestState state = _quest->State();
  if (_parts.description != nullptr) _parts.description->SetLocalizedString(_quest->Description());
  if (_parts.progressText != nullptr) {
    _parts.progressText->SetLocalizedString(
        Localization::Format("{0}/{1}", {Localization::Integer(std::min(_quest->Progress(), _quest->TargetAmount())),
                                         Localization::Integer(_quest->TargetAmount())}));
  }
  if (_parts.progressBar != nullptr) _parts.progressBar->SetProgress(_quest->ProgressPercent());
  const Currency& reward = _quest->Reward().Currency();
  if (_parts.rewardIcon != nullptr) {
    _parts.rewardIcon->SetSprite(CurrencySpriteAssetCollection::GetCurrencySprite(reward, CurrencySpriteType::Default));
  }
  if (_parts.rewardText != nullptr) _parts.rewardText->SetLocalizedString(Localization::Integer(reward.Value()));
  const bool canGo = _parts.showsGoTo && state == QuestState::InProgress && _quest->Actions() != nullptr;
  if (_parts.goToButton != nullptr) _parts.goToButton->gameObject()->SetActive(canGo);
  if (_parts.collectButton != nullptr) _parts.collectButton->gameObject()->SetActive(state == QuestState::Achieved);
  if (_parts.completedMark != nullptr) _parts.completedMark->SetActive(state == QuestState::Completed);
}

void QuestItemView::OnCollectClicked() {
  if (_quest == nullptr || !_questAlive || _quest->State() != QuestState::Achieved) return;
  _quest->Collect();
  CollectedEvent.Fire();
}

void QuestItemView::OnGoToClicked() {
  if (_quest == nullptr || !_questAlive || _quest->Actions() == nullptr) return;
  _quest->Actions()->Perform();
}

}  // namespace isle
