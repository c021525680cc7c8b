#include "src/citylife/walkers/walker_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/walker_balloons/walker_balloon.h"
#include "src/citylife/walker_balloons/walker_balloon_view.h"
#include "src/citylife/walkers/walker.h"
#include "src/economy/currencies/currency.h"

namespace isle {

RoadAgentView* WalkerView::Initialize(Walker& walker, const RoadAgentAssetSettings& settings,
                                      const RoadAgentViewDependencies& dependencies) {
  Unsubscribe();
  _walker = &walker;
  // Subscribed before the road-agent view so the balloon goes with the walker before the fade.
  _removedHandle = walker.RemovedEvent.Add([this](RoadAgent&) {
    OnWalkerBalloonChanged(nullptr);
    Unsubscribe();
  });
  if (_roadAgentView != nullptr) _roadAgentView->Initialize(walker, settings, dependencies);
  // Its first step may have taken it out of town.
  if (_walker == nullptr) return _roadAgentView;
  _balloonChangedHandle =
      walker.WalkerBalloonChangedEvent.Add([this](WalkerBalloon* balloon) { OnWalkerBalloonChanged(balloon); });
  OnWalkerBalloonChanged(walker.WalkerBalloon());
  return _roadAgentView;
}

void WalkerView::OnWalkerBalloonChanged(WalkerBalloon* balloon) {
  if (_walkerBalloon != nullptr) _walkerBalloon->CurrenciesCollectedEvent.Remove(_collectedHandle);
  _collectedHandle = 0;
  _walkerBalloon = balloon;
  if (_balloonView != nullptr) {
    engine::Destroy(_balloonView->gameObject());
    _balloonView = nullptr;
  }
  if (balloon == nullptr) return;
  _collectedHandle = balloon->CurrenciesCollectedEvent.Add(
      [this](const Currency& currency, const engine::Decimal&) { OnCurrenciesCollected(currency); });
  // The icon follows the walker; it is drawn with the interface over the world, so it never
  // hides behind a building the walker passes.
  engine::Transform* parent = _roadAgentView != nullptr ? _roadAgentView->transform() : transform();
  _balloonView = WalkerBalloonViewTemplate::Instantiate(parent);
  _balloonView->transform()->SetLocalPosition({0, BalloonHeight, 0});
  _balloonView->Initialize(*balloon);
}

void WalkerView::OnCurrenciesCollected(const Currency& currency) {
  AudioManager::PlayClip(currency.ToCurrencyType() == CurrencyType::XP ? Clip::CollectXP : Clip::CollectCoinsCash, 1, 0);
}

void WalkerView::Unsubscribe() {
  if (_walker != nullptr) {
    _walker->WalkerBalloonChangedEvent.Remove(_balloonChangedHandle);
    _walker->RemovedEvent.Remove(_removedHandle);
  }
  if (_walkerBalloon != nullptr) _walkerBalloon->CurrenciesCollectedEvent.Remove(_collectedHandle);
  _balloonChangedHandle = _removedHandle = _collectedHandle = 0;
  _walker = nullptr;
  _walkerBalloon = nullptr;
}

void WalkerView::OnDestroy() { Unsubscribe(); }

}  // namespace isle
