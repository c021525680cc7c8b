/*
 * Carries one quest from its first progress to the paid reward. The progressor's change event
 * drives it: a change may set the latch _isAchieved, DetermineState then derives the state from
 * target, latch and progress, and SetState announces a real change. Collecting pays the target's
 * reward, clears the latch and derives the state again. Release cuts the link to the progressor,
 * and the destructor calls it too.
 */
#include "src/quests/model/quest.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/decimal.h"
#include "src/adsanalytics/facebook/i_facebook_events.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/quests/model/quest_progressor.h"
#include "src/quests/model/quest_properties.h"
#include "src/quests/model/quest_target.h"
#include "src/services/localization/localization.h"

namespace isle {

QuestDescription::QuestDescription(LocalizationDelegate getLocalization, std::vector<LocalizedString> parameters)
    : _getLocalization(std::move(getLocalization)) {
  _parameters.reserve(parameters.size() + 1);
  // Slot 0 stays free for the target amount, so the kind's own parameters start at index 1 and
  // line up with "{1}" and up.
  _parameters.emplace_back();
  for (LocalizedString& parameter : parameters) _parameters.push_back(std::move(parameter));
}

// Fills slot 0 in a copy, so one description serves quests with different amounts. The delegate
// gets the amount too and can pick a singular or plural text by it.
LocalizedString QuestDescription::Translate(std::int64_t targetAmount) const {
  std::vector<LocalizedString> parameters = _parameters;
  parameters[0] = Localization::Integer(targetAmount, NumberFormatting::None);
  return Localization::Format(_getLocalization(targetAmount), std::move(parameters));
}

// Joins identifier and amount into one string: identifier q with target 25 is sent as "q: 25".
void QuestAnalytics::QuestAchieved(std::string_view identifier, std::int64_t targetAmount, const Currency& /*reward*/) {
  if (_dependencies.FacebookEvents == nullptr) return;
  _dependencies.FacebookEvents->AchievedQuest(std::string(identifier) + ": " + std::to_string(targetAmount));
}

void QuestAnalytics::RewardCollected(std::string_view identifier, const Currencies& /*reward*/) {
  if (_dependencies.GameStats != nullptr) _dependencies.GameStats->QuestRewardClaimed(identifier);
}

Quest::Quest(StorageDictionary storage, const QuestProperties& properties, std::unique_ptr<QuestTarget> target,
             std::unique_ptr<QuestProgressor> progressor, const QuestDescription& description, QuestActions* actions,
             const QuestDependencies& dependencies, CurrenciesEarnedReason earnReason)
    : _storage(std::move(storage)),
      _properties(properties),
      _target(std::move(target)),
      _progressor(std::move(progressor)),
      _description(description),
      _actions(actions),
      _dependencies(dependencies),
      _earnReason(earnReason),
      _questAnalytics(dependencies) {
  // Must be read before DetermineState, which relies on the latch through Achieved.
  _isAchieved = _storage.Get<bool>(IsAchievedKey, false);
  _progressHandle = _progressor->ProgressChangedEvent.Add(
      [this](std::int64_t oldProgress, std::int64_t newProgress) { OnProgressChanged(oldProgress, newProgress); });
  _state = DetermineState();
  // A goal already met at creation, such as progress 12 of 10 without a saved latch, is latched
  // and reported here. A saved latch keeps it from being reported again after each load.
  if (_state == QuestState::Achieved && !_isAchieved) {
    _isAchieved = true;
    _questAnalytics.QuestAchieved(Identifier(), TargetAmount(), _target->Reward().Currency());
  }
}

Quest::~Quest() { Release(); }

const std::string& Quest::Identifier() const { return _properties.Identifier(); }

QuestType Quest::Type() const { return _properties.QuestType(); }

std::int64_t Quest::TargetAmount() const { return _target->TargetAmount(); }

std::int64_t Quest::Progress() const { return _isAchieved ? TargetAmount() : _progressor->Progress(); }

float Quest::ProgressPercent() const {
  if (_isAchieved) return 1.0f;
  const std::int64_t target = TargetAmount();
  // A target of 0 is reached by any progress.
  if (target <= 0) return 1.0f;
  // Divides as double and narrows only the result, since large 64-bit counts lose digits as float.
  // Progress 3 of 12 gives 0.25.
  const float percent = static_cast<float>(static_cast<double>(_progressor->Progress()) / static_cast<double>(target));
  return std::clamp(percent, 0.0f, 1.0f);
}

bool Quest::Achieved() const {
  if (_isAchieved) return true;
  if (_target->Completed()) return false;
  return _progressor->Progress() >= TargetAmount();
}

LocalizedString Quest::Description() const { return _description.Translate(TargetAmount()); }

const VideoMultipliedReward& Quest::Reward() const { return _target->Reward(); }

VideoMultipliedReward& Quest::Reward() { return _target->Reward(); }

QuestState Quest::DetermineState() const {
  // Tested first, so a used-up target wins even over a latch that is still set.
  if (_target->Completed()) return QuestState::Completed;
  if (Achieved()) return QuestState::Achieved;
  return QuestState::InProgress;
}

void Quest::SetState(QuestState state) {
  if (state == _state) return;
  const QuestState previous = std::exchange(_state, state);
  if (state == QuestState::Achieved) {
    _questAnalytics.QuestAchieved(Identifier(), TargetAmount(), _target->Reward().Currency());
  }
  StateChangedEvent.Fire(*this, previous, state);
}

void Quest::OnProgressChanged(std::int64_t oldProgress, std::int64_t newProgress) {
  // Latching comes before DetermineState so that a later drop, say from 10 of 10 to 7, leaves the
  // quest achieved until its reward is collected.
  _isAchieved = _isAchieved || Achieved();
  SetState(DetermineState());
  ProgressChangedEvent.Fire(oldProgress, newProgress);
}

void Quest::Collect() {
  if (_state != QuestState::Achieved) return;
  CollectInternal();
}

void Quest::ForceCollect() {
  if (_state == QuestState::Completed) return;
  CollectInternal();
}

void Quest::CollectInternal() {
  const Currencies paid = EarnRewards();
  _questAnalytics.RewardCollected(Identifier(), paid);
  // Fires before the state moves on, so listeners still read the state in which the quest was
  // collected.
  RewardCollectedEvent.Fire();
  _isAchieved = false;
  // Passing through InProgress makes a second achievement visible: if progress already meets the
  // target's next amount, SetState would otherwise see Achieved twice and fire nothing.
  SetState(QuestState::InProgress);
  SetState(DetermineState());
}

Currencies Quest::EarnRewards() {
  const Currency currency = _target->Collect();
  engine::Decimal multiplier = engine::Decimal::One;
  if (currency.ToCurrencyType() == CurrencyType::XP && _dependencies.LiveOpsEventQueryManager != nullptr) {
    multiplier = _dependencies.LiveOpsEventQueryManager->GetXPMultiplier();
  }
  const Currency paid = currency * multiplier;
  const engine::Decimal cap(FlyingCurrenciesData::kMaxFlyingCurrencies);
  // Caps the multiplier before converting it, rounds halves to even and keeps at least 1. Below
  // the cap, 2.5 gives 2, and 0.4 gives 0, raised to 1. The payment itself uses the unrounded
  // multiplier.
  const auto flying = static_cast<int>(
      engine::Decimal::Round(std::min(multiplier, cap), 0, engine::MidpointRounding::ToEven).ToInt64());
  _dependencies.Balance->EarnCurrencies(paid, _earnReason,
                                        FlyingCurrenciesData(nullptr, std::max(1, flying), multiplier));
  return Currencies{paid};
}

void Quest::Release() {
  if (_released) return;
  // Set first, so a second call, from the destructor or from a listener of ReleasedEvent, returns
  // at once.
  _released = true;
  _progressor->ProgressChangedEvent.Remove(_progressHandle);
  _progressor->Release();
  ReleasedEvent.Fire();
}

StorageDictionary Quest::Serialize() const {
  // Starts from the branch the quest was created with, so its other keys are kept and these three
  // are overwritten.
  StorageDictionary storage = _storage;
  storage.Set(ProgressorKey, static_cast<const IStorable*>(_progressor.get()));
  storage.Set(TargetKey, static_cast<const IStorable*>(_target.get()));
  storage.Set(IsAchievedKey, _isAchieved);
  return storage;
}

}  // namespace isle
