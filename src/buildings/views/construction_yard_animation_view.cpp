/*
 * Draws a building site and plays it in step with a timed process. Initialize creates the floor
 * tiles and scaffolding pieces; StartAnimation then hands one routine to the runner, which raises
 * the scaffolding, waits and takes it down. Each moving phase turns the pieces into a flat list of
 * steps, and one shared routine spreads that list over the phase's length, applying overdue steps
 * at once. The animation state tells the main routine which phases still lie ahead, so a yard
 * already showing its full scaffolding skips the rise. The shake runs apart from the routine, in
 * Update, on its own countdown.
 */
#include "src/buildings/views/construction_yard_animation_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

namespace {

// Only Water has its own name; any other surface type falls back to the Land pictures.
std::string SurfaceKind(SurfaceType surfaceType) { return surfaceType == SurfaceType::Water ? "Water" : "Land"; }

// Loads one side's pictures in stage order, so the index in the list is the stage number. The
// prefix construction/Land_scaffolding_NE loads the names ending in NE_0, NE_1 and NE_2.
std::vector<engine::Sprite> Stages(const std::string& prefix) {
  std::vector<engine::Sprite> stages;
  for (int i = 0; i < ConstructionYardAnimationView::ScaffoldingFrameCount; ++i) {
    stages.push_back(engine::SpriteLibrary::Load(prefix + "_" + std::to_string(i)));
  }
  return stages;
}

}  // namespace

// Reuses a sprite renderer already on the object and adds one only if there is none. This has to
// run before Initialize, which uses the pointer without a check.
void BaseConstructionTile::Awake() {
  _spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (_spriteRenderer == nullptr) _spriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
}

void BaseConstructionTile::Initialize(std::int32_t sortingOrder) { _spriteRenderer->SetSortingOrder(sortingOrder); }

void ConstructionFloorTile::Initialize(const engine::Sprite& sprite, std::int32_t sortingOrder) {
  BaseConstructionTile::Initialize(sortingOrder);
  _spriteRenderer->SetSprite(sprite);
}

void ConstructionScaffolding::Initialize(std::vector<engine::Sprite> sprites, std::int32_t sortingOrder) {
  BaseConstructionTile::Initialize(sortingOrder);
  _sprites = std::move(sprites);
  SetStage(0);
}

// Without sprites the call returns before the clamp, whose upper bound would be -1, and the stored
// stage stays as it was. With three sprites a stage of 5 becomes 2.
void ConstructionScaffolding::SetStage(std::int32_t stage) {
  if (_sprites.empty()) return;
  _stage = std::clamp(stage, 0, static_cast<std::int32_t>(_sprites.size()) - 1);
  _spriteRenderer->SetSprite(_sprites[static_cast<std::size_t>(_stage)]);
}

void ConstructionScaffolding::SetLastStage() { SetStage(static_cast<std::int32_t>(_sprites.size()) - 1); }

ConstructionYardAnimationView::FloorSprites ConstructionYardAnimationView::LoadFloorSprites(SurfaceType surfaceType) {
  const std::string prefix = "construction/" + SurfaceKind(surfaceType) + "_floor_";
  const auto load = [&prefix](const std::string& name) { return engine::SpriteLibrary::Load(prefix + name); };
  // The braces fill FloorSprites by position, clockwise from north, so this order has to match the
  // order of its fields; a swapped pair would put a border on the wrong side.
  FloorSprites sprites{load("N"), load("NE"), load("E"), load("SE"), load("S"), load("SW"), load("W"), load("NW"), {}};
  for (int i = 0; i < 2; ++i) sprites._centerSprites.push_back(load("center_" + std::to_string(i)));
  return sprites;
}

ConstructionYardAnimationView::ScaffoldingSprites ConstructionYardAnimationView::LoadScaffoldingSprites(
    SurfaceType surfaceType) {
  const std::string prefix = "construction/" + SurfaceKind(surfaceType) + "_scaffolding_";
  return {Stages(prefix + "NE"), Stages(prefix + "SE"), Stages(prefix + "SW"), Stages(prefix + "NW")};
}

// Counts the whole layers that fit into the height, held between 1 and 3: 40 gives 0 and becomes
// 1, 250 gives 2, 1000 gives 10 and becomes 3. The cap is tested before the cast, so a huge height
// is never converted to an integer.
std::int32_t ConstructionYardAnimationView::ScaffoldingLayerCount(float spriteHeight) {
  const float layers = std::floor(spriteHeight / ScaffoldingHeight);
  if (!(layers >= 1)) return 1;  // also for a height that is not a number
  return layers >= MaxScaffoldingLayers ? MaxScaffoldingLayers : static_cast<std::int32_t>(layers);
}

// One step in u goes half an element right and half up, one step in v half an element left and
// half up. So (1, 1) lies straight above (0, 0) by one full element height.
engine::Vector3 ConstructionYardAnimationView::LocalPosition(float u, float v, float z) {
  // Offsets grow toward the back of the building, up the screen.
  return {(u - v) * IsometricGridView::ElementSize.x * 0.5f, (u + v) * IsometricGridView::ElementSize.y * 0.5f, z};
}

// Call this once, before StartAnimation; another call would append a second set of tiles. Timing
// and runner are kept as pointers and have to outlive the yard. The sorting order and layer count
// are stored first because the Create methods read them.
void ConstructionYardAnimationView::Initialize(const Settings& settings, BuildingHooks hooks, const Timing& timing,
                                               RoutineRunner& routineRunner) {
  _hooks = std::move(hooks);
  _timing = &timing;
  _routineRunner = &routineRunner;
  _animationState = AnimationState::None;
  _sortingOrder = settings.SortingOrder;
  _scaffoldingLayers = ScaffoldingLayerCount(settings.SpriteHeight);
  if (_hooks.SetBuildingPaused) _hooks.SetBuildingPaused(true);
  _floorParent = engine::GameObject::Create("Floor", transform());
  _scaffoldingParent = engine::GameObject::Create("Scaffolding", transform());
  CreateFloorTiles(settings);
  CreateScaffolding(settings);
}

// The tile hangs under the floor parent, so SetFloorShown can switch the whole floor with one
// call.
void ConstructionYardAnimationView::AddFloorTile(const engine::Sprite& sprite, std::int32_t u, std::int32_t v) {
  engine::GameObject* object = engine::GameObject::Create(std::string(sprite.name()), _floorParent->transform());
  auto* tile = object->AddComponent<ConstructionFloorTile>();
  tile->Initialize(sprite, _sortingOrder);
  object->transform()->SetLocalPosition(LocalPosition(static_cast<float>(u), static_cast<float>(v),
                                                      static_cast<float>(u + v)));
  _floorTiles.push_back(tile);
}

void ConstructionYardAnimationView::CreateFloorTiles(const Settings& settings) {
  const FloorSprites& f = settings.Floor;
  // Picks a random centre picture on each call. The list must not be empty, which both users below
  // check first.
  const auto centre = [&f]() -> const engine::Sprite& {
    return f._centerSprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(f._centerSprites.size())))];
  };
  const std::int32_t su = settings.Size.u;
  const std::int32_t sv = settings.Size.v;
  if (su == 1 && sv == 1) {
    if (!f._centerSprites.empty()) AddFloorTile(centre(), 0, 0);
    return;
  }
  // These are the last u and v. A 3 by 2 yard has n = 2 and m = 1, with corners at (2, 1), (2, 0),
  // (0, 0) and (0, 1). The side loops run from 1 to size - 2 to leave the corners out, which adds
  // one south-east and one north-west tile: six in all.
  const std::int32_t n = su - 1;
  const std::int32_t m = sv - 1;
  AddFloorTile(f._northSprite, n, m);
  AddFloorTile(f._eastSprite, n, 0);
  AddFloorTile(f._southSprite, 0, 0);
  AddFloorTile(f._westSprite, 0, m);
  for (std::int32_t v = 1; v <= sv - 2; ++v) AddFloorTile(f._northEastSprite, n, v);
  for (std::int32_t u = 1; u <= su - 2; ++u) AddFloorTile(f._southEastSprite, u, 0);
  for (std::int32_t v = 1; v <= sv - 2; ++v) AddFloorTile(f._southWestSprite, 0, v);
  for (std::int32_t u = 1; u <= su - 2; ++u) AddFloorTile(f._northWestSprite, u, m);
  if (f._centerSprites.empty()) return;
  for (std::int32_t u = 1; u <= su - 2; ++u) {
    for (std::int32_t v = 1; v <= sv - 2; ++v) AddFloorTile(centre(), u, v);
  }
}

// Walks the ring clockwise from the north corner, and the animation later follows this order. A
// corner cell gets a piece from each side it touches, so a layer holds 2 * (su + sv) pieces, 8 for
// a 2 by 2 yard.
void ConstructionYardAnimationView::CreateScaffolding(const Settings& settings) {
  const std::int32_t su = settings.Size.u;
  const std::int32_t sv = settings.Size.v;
  const std::int32_t m = settings.MaxChildSortingOrderOffset;
  const ScaffoldingSprites& s = settings.Scaffolding;
  // With a sorting order of 40 and a child offset of 2 this is 40 + 2 + 3 + 1 + 1 = 47, and the
  // south-west side gets 48. Both stay above the building's highest part at 45, while the north
  // sides use 41 and 42.
  const std::int32_t southEast = _sortingOrder + m + BuildingSortingOffset + SouthEastScaffoldingSortingOffsetFromBuilding + 1;
  const std::int32_t southWest = _sortingOrder + m + BuildingSortingOffset + SouthWestScaffoldingSortingOffsetFromBuilding + 1;
  for (std::int32_t layer = 0; layer < _scaffoldingLayers; ++layer) {
    std::vector<ConstructionScaffolding*>& pieces = _scaffoldingTiles.emplace_back();
    const auto add = [&](std::int32_t u, std::int32_t v, const std::vector<engine::Sprite>& sprites, std::int32_t order) {
      const std::string name = sprites.empty() ? "Scaffolding" : std::string(sprites.front().name());
      engine::GameObject* object = engine::GameObject::Create(name, _scaffoldingParent->transform());
      auto* piece = object->AddComponent<ConstructionScaffolding>();
      piece->Initialize(sprites, order);
      // Half a step added to both u and v cancels out sideways, so each layer sits half an element
      // height above the one below.
      const float half = static_cast<float>(layer) * 0.5f;
      object->transform()->SetLocalPosition(LocalPosition(static_cast<float>(u) + half, static_cast<float>(v) + half,
                                                          static_cast<float>(_scaffoldingLayers * (u + v - layer))));
      pieces.push_back(piece);
    };
    for (std::int32_t v = sv - 1; v >= 0; --v) add(su - 1, v, s._northEastSprites, _sortingOrder + NorthEastScaffoldingSortingOffset);
    for (std::int32_t u = su - 1; u >= 0; --u) add(u, 0, s._southEastSprites, southEast);
    for (std::int32_t v = 0; v < sv; ++v) add(0, v, s._southWestSprites, southWest);
    for (std::int32_t u = 0; u < su; ++u) add(u, sv - 1, s._northWestSprites, _sortingOrder + NorthWestScaffoldingSortingOffset);
  }
}

// Lists the steps from the bottom layer up; a whole ring reaches one stage before the next stage
// begins. Eight pieces in one layer give 8 * 3 = 24 steps. Calling it also hides the pieces, so
// that only applied steps bring them back.
std::vector<ConstructionYardAnimationView::ScaffoldingAnimationStep> ConstructionYardAnimationView::BuildUpAnimationSteps() {
  std::vector<ScaffoldingAnimationStep> steps;
  for (const auto& layer : _scaffoldingTiles) {
    for (std::int32_t stage = 0; stage < ScaffoldingFrameCount; ++stage) {
      for (ConstructionScaffolding* piece : layer) {
        piece->gameObject()->SetActive(false);
        steps.push_back({piece, true, stage});
      }
    }
  }
  return steps;
}

// Works from the top layer down, each ring going to stage 1, then stage 0, then hidden. It starts
// at 1 because standing pieces are at stage 2. Calling it also activates the pieces.
std::vector<ConstructionYardAnimationView::ScaffoldingAnimationStep> ConstructionYardAnimationView::BuildDownAnimationSteps() {
  std::vector<ScaffoldingAnimationStep> steps;
  for (auto layer = _scaffoldingTiles.rbegin(); layer != _scaffoldingTiles.rend(); ++layer) {
    for (ConstructionScaffolding* piece : *layer) {
      piece->gameObject()->SetActive(true);
      steps.push_back({piece, true, 1});
    }
    for (ConstructionScaffolding* piece : *layer) steps.push_back({piece, true, 0});
    for (ConstructionScaffolding* piece : *layer) steps.push_back({piece, false, 0});
  }
  return steps;
}

// A step holds the resulting state, not a change, so a late yard can run through the overdue steps
// in a row and end up the same.
void ConstructionYardAnimationView::ApplyStep(const ScaffoldingAnimationStep& step) {
  step.Scaffolding->gameObject()->SetActive(step.Active);
  step.Scaffolding->SetStage(step.Stage);
}

engine::Routine ConstructionYardAnimationView::ScaffoldingAnimationRoutine(
    std::optional<std::vector<ScaffoldingAnimationStep>> steps, double timePassed, double duration) {
  if (!steps) {
    engine::Log::Error("Scaffolding routine cannot be run because the `animationSteps` are null!");
    co_return;
  }
  const std::size_t count = steps->size();
  if (count == 0) co_return;
  // A process too short for the yard's lead time shows its scaffolding at once.
  if (!(duration > 0)) {
    for (const ScaffoldingAnimationStep& step : *steps) ApplyStep(step);
    co_return;
  }
  const double delay = duration / static_cast<double>(count);
  // With 12 steps over 14.5 s a delay is about 1.21 s, so 10 s passed gives 8.28 and 8 steps are
  // applied at once. The clamp maps a time before the phase to 0 and one past its end to the full
  // count.
  const double start = std::clamp(std::floor(timePassed / delay), 0.0, static_cast<double>(count));
  std::size_t next = static_cast<std::size_t>(start);
  for (std::size_t i = 0; i < next; ++i) ApplyStep((*steps)[i]);
  // Step i is due (i + 1) delays after the process's own start; counted from the game clock, so that
  // frames longer than a step do not stretch the whole.
  const double origin = _timing->GameTime() - timePassed;
  while (next < count) {
    const double due = origin + static_cast<double>(next + 1) * delay;
    const double wait = due - _timing->GameTime();
    if (wait > 0) co_yield WaitForGameTimeSeconds(*_timing, wait);
    // The clock is read again because one frame can cover several steps: 72 steps in one second
    // are about 0.014 s apart, so a 0.05 s frame applies at least three. The tiny slack counts a
    // step as due when rounding leaves its time just above now.
    const double now = _timing->GameTime();
    while (next < count && origin + static_cast<double>(next + 1) * delay <= now + 1e-9) ApplyStep((*steps)[next++]);
  }
}

void ConstructionYardAnimationView::StartAnimation(const ITimingProcess& process) {
  if (_scaffoldingRoutine || _routineRunner == nullptr) return;
  // Stored before it starts, because the routine clears this member when it ends and may get far
  // within the start call itself.
  _scaffoldingRoutine = ScaffoldingRoutine(&process);
  _routineRunner->StartRoutine(*_scaffoldingRoutine);
}

// The process is read again after each wait, so it has to outlive the routine. A 30 s process
// gives a build duration of 15 s: the rise takes 14.5 s, the take-down starts at 15 s and ends at
// 30 s. At 600 s the cap of 60 s applies.
engine::Routine ConstructionYardAnimationView::ScaffoldingRoutine(const ITimingProcess* process) {
  const double buildDuration = std::min(MaxBuildDurationSeconds, process->Duration() * 0.5);
  if (_animationState == AnimationState::None) _animationState = AnimationState::BuildUpScaffolding;
  if (_animationState == AnimationState::BuildUpScaffolding) {
    const bool constructing = _hooks.IsConstructing && _hooks.IsConstructing();
    if (_hooks.SetBuildingPaused) _hooks.SetBuildingPaused(true);
    // A new construction hides the building and shows bare floor until the scaffolding covers it;
    // an upgrade keeps the building in view.
    if (_hooks.SetBuildingVisible) _hooks.SetBuildingVisible(!constructing);
    SetFloorShown(constructing);
    co_yield ScaffoldingAnimationRoutine(BuildUpAnimationSteps(), process->Duration() - process->TimeLeft(),
                                         buildDuration - ShakeDuration);
    if (_hooks.SetBuildingVisible) _hooks.SetBuildingVisible(true);
    SetFloorShown(false);
    // Set before the event fires, so a listener that asks CanShowStoep already gets true.
    _hasBuiltScaffolding = true;
    ScaffoldingBuiltEvent.Fire();
    _shakeOrigin = transform()->position();
    _shakeTimeLeft = ShakeDuration;
    _animationState = AnimationState::Idle;
  }
  if (_animationState == AnimationState::Idle) {
    // Measured from the time left, so the shake's half second is part of this wait. A yard made
    // during the take-down gets a negative value and goes straight on.
    const double idle = process->TimeLeft() - buildDuration;
    if (idle > 0) co_yield WaitForGameTimeSeconds(*_timing, idle);
    _animationState = AnimationState::TakeDownScaffolding;
  }
  if (_animationState == AnimationState::TakeDownScaffolding) {
    // The time passed counts from when the take-down was due: with 10 s left of a 30 s process it
    // is 5 of 15 s, so a third of the steps are applied at once.
    co_yield ScaffoldingAnimationRoutine(BuildDownAnimationSteps(), buildDuration - process->TimeLeft(), buildDuration);
  }
  _animationState = AnimationState::None;
  if (_hooks.SetBuildingPaused) _hooks.SetBuildingPaused(false);
  // An empty member lets StartAnimation accept the next process.
  _scaffoldingRoutine.reset();
}

// Needs no process. Setting the state to Idle makes a later StartAnimation skip the rise, with its
// shake and second event, and go on to the wait.
void ConstructionYardAnimationView::ShowFullScaffolding() {
  _animationState = AnimationState::Idle;
  SetFloorShown(false);
  for (const auto& layer : _scaffoldingTiles) {
    for (ConstructionScaffolding* piece : layer) {
      piece->gameObject()->SetActive(true);
      piece->SetLastStage();
    }
  }
  if (_hooks.SetBuildingPaused) _hooks.SetBuildingPaused(true);
  if (_hooks.SetBuildingVisible) _hooks.SetBuildingVisible(true);
  _hasBuiltScaffolding = true;
  ScaffoldingBuiltEvent.Fire();
}

void ConstructionYardAnimationView::OnHiddenChanged(bool hidden) { gameObject()->SetActive(!hidden); }

// A missing IsConstructing hook counts as not constructing, which gives true.
bool ConstructionYardAnimationView::CanShowStoep() const {
  return !(_hooks.IsConstructing && _hooks.IsConstructing()) || _hasBuiltScaffolding;
}

bool ConstructionYardAnimationView::FloorShown() const { return _floorParent != nullptr && _floorParent->activeSelf(); }

void ConstructionYardAnimationView::SetFloorShown(bool shown) {
  if (_floorParent != nullptr) _floorParent->SetActive(shown);
}

void ConstructionYardAnimationView::Update() {
  if (_shakeTimeLeft <= 0 || _timing == nullptr) return;
  _shakeTimeLeft -= _timing->GetDeltaTime(DeltaTimeType::Game);
  if (_shakeTimeLeft <= 0) {
    // Puts the yard back exactly where it stood before the shake.
    transform()->SetPosition(_shakeOrigin);
    return;
  }
  // A random point inside a sphere of radius 2.
  engine::Vector3 offset;
  // Points from the cube that fall outside the unit sphere are drawn again; about half are kept.
  // The offset is added to the stored origin, not the current position, so the yard cannot drift.
  do {
    offset = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
  } while (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 1.0f);
  transform()->SetPosition({_shakeOrigin.x + offset.x * 2, _shakeOrigin.y + offset.y * 2, _shakeOrigin.z + offset.z * 2});
}

void ConstructionYardAnimationView::StopScaffoldingRoutine() {
  if (!_scaffoldingRoutine) return;
  engine::Routine routine = std::move(*_scaffoldingRoutine);
  _scaffoldingRoutine.reset();
  if (_routineRunner != nullptr) _routineRunner->StopRoutine(routine);
}

// The runner is not owned by the yard, so the routine has to be stopped here or it could go on
// using a destroyed view.
void ConstructionYardAnimationView::OnDestroy() {
  if (_shakeTimeLeft > 0) transform()->SetPosition(_shakeOrigin);
  StopScaffoldingRoutine();
}

}  // namespace isle
