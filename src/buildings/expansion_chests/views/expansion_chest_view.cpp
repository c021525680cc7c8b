/*
 * Runs the chest's look as three coroutines: dropping in, opening, and closing with the exit.
 * Events from the model drive them: OpenedEvent starts the opening, which calls back into the
 * chest to pay, and either CollectedEvent or the removal from the grid then starts the closing.
 * The idle pictures follow the block's lock state whenever no animation has taken their place. The
 * view can outlive its model, so Unsubscribe drops the handlers and both model pointers together,
 * and later code checks those pointers for null.
 */
#include "src/buildings/expansion_chests/views/expansion_chest_view.h"

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/foundations/scheduling/restartable_routine.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetActive(AnimatedSprite* sprite, bool active) {
  if (sprite != nullptr) sprite->gameObject()->SetActive(active);
}

void PlayFromStart(AnimatedSprite* sprite) {
  if (sprite != nullptr) sprite->PlayFromStart();
}

// A missing sprite counts as finished, so the waits below end at once instead of holding up the
// rest of the sequence.
bool IsPlaying(const AnimatedSprite* sprite) { return sprite != nullptr && sprite->IsPlaying(); }

}  // namespace

ExpansionChestView::ExpansionChestView() = default;
ExpansionChestView::~ExpansionChestView() = default;

void ExpansionChestView::Initialize(IGridObject& gridObject, IsometricGridView& isometricGridView,
                                    const GridTileViewDependencies& dependencies,
                                    const GridTileViewIslandViewDependencies& islandViewDependencies) {
  // Has to come before the cast: it removes the handlers of a former Initialize and also sets
  // _expansionChest to null.
  Unsubscribe();
  _expansionChest = dynamic_cast<ExpansionChest*>(&gridObject);
  GridTileView::Initialize(gridObject, isometricGridView, dependencies, islandViewDependencies);
  const isle::IsometricGrid* grid = isometricGridView.IsometricGrid();
  _surfaceType = grid != nullptr ? grid->GetSurfaceType(gridObject.Area().Index()) : SurfaceType::None;
  // The routines exist before any handler is added, since the handlers and IsEntering use them.
  _enterAnimationRoutine = std::make_unique<RestartableRoutine>(*this, [this] { return EnterRoutine(); });
  _openAnimationRoutine = std::make_unique<RestartableRoutine>(*this, [this] { return OpenRoutine(); });
  _collectedAnimationRoutine = std::make_unique<RestartableRoutine>(*this, [this] { return CollectedRoutine(); });
  SetActive(_parts.enterAnimatedSprite, false);
  SetActive(_parts.openAnimatedSprite, false);
  SetActive(_parts.closeAnimatedSprite, false);
  SetActive(_parts.exitAnimatedSprite, false);
  if (_expansionChest == nullptr) return;
  _block = _expansionChest->ExpansionBlock();
  if (_expansionChest->HasBeenShown()) {
    SetIdleState(true, BlockUnlocked());
  } else {
    // Marked before the animation runs, so a view built again halfway through the drop goes
    // straight to the idle look.
    _expansionChest->Shown();
    SetIdleState(false, false);
    _enterAnimationRoutine->StartRoutine();
  }
  if (_block != nullptr) {
    _unlockedHandle = _block->UnlockedEvent.Add([this](ExpansionBlockBase&, const Currency&) {
      // A chest still dropping in takes its unlocked look when it lands.
      SetIdleState(!IsEntering(), true);
    });
  }
  _openedHandle = _expansionChest->OpenedEvent.Add([this] { _openAnimationRoutine->StartRoutine(); });
  _collectedHandle = _expansionChest->CollectedEvent.Add(
      [this](const Reward&, const engine::Decimal&, ExpansionChestType) { OnCollected(); });
}

bool ExpansionChestView::IsEntering() const { return _enterAnimationRoutine != nullptr && _enterAnimationRoutine->IsPlaying(); }
bool ExpansionChestView::IsOpening() const { return _openAnimationRoutine != nullptr && _openAnimationRoutine->IsPlaying(); }
bool ExpansionChestView::IsCollecting() const {
  return _collectedAnimationRoutine != nullptr && _collectedAnimationRoutine->IsPlaying();
}

// Null after Unsubscribe as well as for a chest without a block; both read as locked here.
bool ExpansionChestView::BlockUnlocked() const { return _block != nullptr && _block->Unlocked(); }

bool ExpansionChestView::UsesGenericFountain(const ExpansionChest& chest) {
  const ExpansionBlockBase* block = chest.ExpansionBlock();
  // Event islands' blocks are not the regular islands' kind.
  const bool eventIsland = block != nullptr && dynamic_cast<const ExpansionBlock*>(block) == nullptr;
  // The single currency's fountain needs a block of the ExpansionBlock kind, or no block at all,
  // and properties that name exactly one currency. A chest of one currency on an event island's
  // block still gets the generic one.
  return eventIsland || !chest.ExpansionChestProperties().TryGetOnlyCurrencyType().has_value();
}

// Shows at most one of the four pictures. With active and unlocked true on water, only
// unlockedIdleObjectWater is on; with active false all four are off. Every surface other than
// Water, None included, uses the land pictures.
void ExpansionChestView::SetIdleState(bool active, bool unlocked) {
  const bool water = _surfaceType == SurfaceType::Water;
  SetActive(_parts.lockedIdleObjectLand, active && !unlocked && !water);
  SetActive(_parts.lockedIdleObjectWater, active && !unlocked && water);
  SetActive(_parts.unlockedIdleObjectLand, active && unlocked && !water);
  SetActive(_parts.unlockedIdleObjectWater, active && unlocked && water);
}

engine::Routine ExpansionChestView::EnterRoutine() {
  SetActive(_parts.enterAnimatedSprite, true);
  co_yield nullptr;
  AudioManager::PlayClip(Clip::ChestAppear, 1);
  PlayFromStart(_parts.enterAnimatedSprite);
  AudioManager::PlayClip(Clip::ChestHitFloor, 1);
  AnimatedSprite* enter = _parts.enterAnimatedSprite;
  co_yield engine::WaitWhile([enter] { return IsPlaying(enter); });
  SetActive(_parts.enterAnimatedSprite, false);
  // The lock state is read on landing and not at the start. If the block was unlocked during the
  // drop, its handler left all idle pictures off, and this call shows the unlocked one.
  SetIdleState(true, BlockUnlocked());
}

engine::Routine ExpansionChestView::OpenRoutine() {
  SetIdleState(false, false);
  SetActive(_parts.openAnimatedSprite, true);
  PlayFromStart(_parts.openAnimatedSprite);
  AudioManager::PlayClip(Clip::ChestCollect, 1);
  // Only the routine pauses here; the sprite goes on playing, so the fountain and the payment come
  // 0.35 seconds into the opening.
  co_yield engine::WaitForSeconds(0.35);
  PlayFountain();
  // Kept as the last step: a reward of currencies alone completes inside this call, which can lead
  // to OnCollected stopping this very routine. A reward with other contents waits for its dialog,
  // and the chest stands open until then.
  if (_expansionChest != nullptr) _expansionChest->EarnRewardWithPopup();
}

void ExpansionChestView::PlayFountain() {
  if (_expansionChest == nullptr || _parts.fountainParticlesParent == nullptr) return;
  const std::optional<CurrencyType> only = _expansionChest->ExpansionChestProperties().TryGetOnlyCurrencyType();
  // The test of the optional repeats part of UsesGenericFountain, but it is what makes reading
  // *only further down valid.
  if (UsesGenericFountain(*_expansionChest) || !only) {
    if (auto effect = ParticlesAssetCollection::GetAsset(ParticleType::ExpansionChest_GenericFountain)) {
      if (SpawnedParticles* particles = effect->Instantiate(_parts.fountainParticlesParent)) particles->Play(false);
    }
    return;
  }
  if (auto effect = ParticlesAssetCollection::GetCurrencyParticles(ParticleType::Currency_Fountain)) {
    // The cast gives null both when nothing was spawned and when the spawned particles are of
    // another kind; no currency fountain is played then.
    if (auto* particles = dynamic_cast<SpawnedCurrencyParticles*>(effect->Instantiate(_parts.fountainParticlesParent))) {
      particles->Play(*only, false);
    }
  }
}

engine::Routine ExpansionChestView::CollectedRoutine() {
  SetIdleState(false, false);
  SetActive(_parts.openAnimatedSprite, true);
  AnimatedSprite* open = _parts.openAnimatedSprite;
  // Payment can come while the lid is still moving, because the opening pays before its animation
  // ends. Stopping the open routine does not stop the sprite, so the closing waits for it here.
  co_yield engine::WaitWhile([open] { return IsPlaying(open); });
  co_yield engine::WaitForSeconds(0.5);
  SetActive(_parts.openAnimatedSprite, false);
  SetActive(_parts.closeAnimatedSprite, true);
  PlayFromStart(_parts.closeAnimatedSprite);
  AudioManager::PlayClip(Clip::ChestClose, 1);
  AnimatedSprite* close = _parts.closeAnimatedSprite;
  co_yield engine::WaitWhile([close] { return IsPlaying(close); });
  SetActive(_parts.closeAnimatedSprite, false);
  SetActive(_parts.exitAnimatedSprite, true);
  // The exit sprite is already visible but not yet started, so its still picture stands for 0.8
  // seconds before the chest vanishes.
  co_yield engine::WaitForSeconds(0.8);
  AudioManager::PlayClip(Clip::ChestDisappear, 1);
  PlayFromStart(_parts.exitAnimatedSprite);
  AnimatedSprite* exit = _parts.exitAnimatedSprite;
  co_yield engine::WaitWhile([exit] { return IsPlaying(exit); });
  Unsubscribe();
  engine::Destroy(gameObject());
}

void ExpansionChestView::OnGridObjectViewRemoved() {
  // An opened chest leaves the grid as it pays out: the closing plays, then the view goes. Any other
  // removal takes the view at once.
  const bool collected = _expansionChest != nullptr && _expansionChest->IsOpen();
  // Clears _expansionChest, which is why the open state was read first.
  Unsubscribe();
  if (!collected) {
    GridTileView::OnGridObjectViewRemoved();
    return;
  }
  // Leaving out the base handling keeps the view's object alive for CollectedRoutine, which
  // destroys it at its end.
  ReleaseGridObject();
  OnCollected();
}

void ExpansionChestView::OnCollected() {
  // The event and the removal from the grid both lead here; a second call while the closing plays
  // must not restart it or repeat the sound.
  if (IsCollecting()) return;
  AudioManager::PlayClip(Clip::CollectCoinsCash, 1);
  _openAnimationRoutine->StopRoutine();
  _collectedAnimationRoutine->StartRoutine();
}

void ExpansionChestView::OnDestroy() {
  Unsubscribe();
  // Null when Initialize never ran.
  if (_enterAnimationRoutine) _enterAnimationRoutine->Release();
  if (_openAnimationRoutine) _openAnimationRoutine->Release();
  if (_collectedAnimationRoutine) _collectedAnimationRoutine->Release();
  GridTileView::OnDestroy();
}

void ExpansionChestView::Unsubscribe() {
  // A non-null pointer stands for a live subscription. Both are cleared after their handlers are
  // removed, so calling this again, as OnDestroy does after CollectedRoutine, has no effect.
  if (_block != nullptr) _block->UnlockedEvent.Remove(_unlockedHandle);
  _block = nullptr;
  if (_expansionChest != nullptr) {
    _expansionChest->OpenedEvent.Remove(_openedHandle);
    _expansionChest->CollectedEvent.Remove(_collectedHandle);
    _expansionChest = nullptr;
  }
}

}  // namespace isle
