/*
 * Swaps the level bar's fill sprite as an event query changes, and shows a pling when multiplied
 * currency lands. AddToTrack supplies the scene objects first, then Initialize subscribes and
 * applies the current state. The two jobs are independent: the pling follows the landing icon's
 * own multiplier, not _showsExtraXP, so an icon that lands after the event has ended still shows
 * it.
 */
#include "src/gui/hud/level_extra_xp_event_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/hud/pling_templates.h"
#include "src/liveops/event_managers/live_ops_event_query.h"

namespace isle {

LevelExtraXPEventView* LevelExtraXPEventView::AddToTrack(engine::GameObject& track, engine::Image* fill,
                                                         const HUDStyle& style) {
  auto* view = track.AddComponent<LevelExtraXPEventView>();
  SceneObjects objects;
  objects.levelProgressBar = fill;
  // Both fills are loaded up front, so a change of event only picks between two sprites already
  // held.
  objects.regularFillSprite = engine::SpriteLibrary::Load(style.levelProgressBar + "_fill");
  objects.extraXPFillSprite = engine::SpriteLibrary::Load(style.levelExtraXPProgressBar + "_fill");
  objects.plingTemplate = &BuildInterfacePling;
  // A bar 200 wide and 20 high gives (100, -20, 0) in the track's own space; TransformPoint
  // converts it when a pling is shown.
  objects.plingPosition = {style.levelBarWidth * 0.5f, -style.levelBarHeight, 0};
  view->SetSceneObjects(std::move(objects));
  return view;
}

void LevelExtraXPEventView::Initialize(LiveOpsEventQuery& extraXpEventQuery) {
  Deinitialize();
  _extraXpEventQuery = &extraXpEventQuery;
  _changedHandle = extraXpEventQuery.ActiveEventChangedEvent.Add([this] { OnActiveEventChanged(); });
  // The query reports changes only, so an event already running shows at once.
  OnActiveEventChanged();
}

void LevelExtraXPEventView::Deinitialize() {
  // Removal needs the query and the handle, so both are reset afterwards. The fill and
  // _showsExtraXP keep their last state.
  if (_extraXpEventQuery != nullptr) _extraXpEventQuery->ActiveEventChangedEvent.Remove(_changedHandle);
  _extraXpEventQuery = nullptr;
  _changedHandle = 0;
}

void LevelExtraXPEventView::OnActiveEventChanged() {
  // Set before the check for a bar, so ShowsExtraXP answers correctly even when there is no fill
  // to paint.
  _showsExtraXP = _extraXpEventQuery != nullptr && _extraXpEventQuery->ActiveEvent() != nullptr;
  if (_objects.levelProgressBar == nullptr) return;
  const engine::Sprite& sprite = _showsExtraXP ? _objects.extraXPFillSprite : _objects.regularFillSprite;
  // An empty sprite leaves the present fill in place.
  if (sprite) _objects.levelProgressBar->SetSprite(sprite);
}

void LevelExtraXPEventView::FlyingCurrencyFinishedPlaying(const FlyingObjectData& flyingObjectData) {
  const auto* currency = dynamic_cast<const FlyingCurrencyData*>(&flyingObjectData);
  // Other kinds of flying object are ignored, and so is a multiplier of exactly 1: 1.5 shows a
  // pling, 1 does not.
  if (currency == nullptr || !(currency->Multiplier() > engine::Decimal::One)) return;
  if (!_objects.plingTemplate) return;
  const engine::Decimal multiplier = currency->Multiplier();
  PlingManager::ShowPling(_objects.plingTemplate, PlingType::Text, *transform(),
                          transform()->TransformPoint(_objects.plingPosition),
                          [&multiplier](PlingComponent& component) {
                            // Only a text pling can take the multiplier; a template that builds
                            // another kind is left as built.
                            if (auto* text = dynamic_cast<TextPling*>(&component)) {
                              text->Initialize(multiplier, TextStyleType::None);
                            }
                          });
}

}  // namespace isle
