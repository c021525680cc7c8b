/*
 * Drifts copies of an image across a rectangle in one direction, and flies single objects from a
 * start point to a target. Play notes what to show and, if the object is active, Launch measures
 * the rectangle, fills a pool, spreads copies over the area and starts two routines: one lets new
 * copies in, the other moves those on screen. Copies go between the pool and the active list
 * through Take and Return, and one that has left the far edge is used again. _isPlaying outlasts a
 * disabled object, so OnEnable can launch again.
 */
#include "src/gui/hud/fluttering_images.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/views/currency_asset_settings.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

namespace {

float RandomRange(float low, float high) {
  IRandomProvider& random = EngineRandomProvider::Instance();
  return random.Range(low, high);
}

// Half sizes, because positions are compared with the edges from the middle of the image, which
// takes the pivot to be at its centre.
engine::Vector3 HalfSize(const engine::Sprite& sprite) {
  const engine::Rect rect = sprite.rect();
  return {rect.width * 0.5f, rect.height * 0.5f, 0};
}

}  // namespace

// The first frame stands for the whole animation. Without frames the size is zero, and the image
// is treated as a point at the edges.
engine::Vector3 AnimatedFlutteringImage::Extents() const {
  if (_animatedImage == nullptr || _animatedImage->Sprites().empty()) return {};
  return HalfSize(_animatedImage->Sprites().front());
}

void AnimatedFlutteringImage::Initialize() {
  if (_animatedImage != nullptr) _animatedImage->Play();
}

void AnimatedFlutteringImage::SetSprites(const std::string& currencyString) {
  if (_animatedImage == nullptr) return;
  // A currency without an asset keeps the sprites that the template came with.
  if (const auto settings = CurrencySpriteAssetCollection::GetAsset(currencyString)) {
    _animatedImage->ReplaceSprites(settings->AnimatedSprites(), settings->AnimatedFramesPerSecond());
  }
}

engine::Vector3 ScaleFlutteringImage::Extents() const {
  if (_image == nullptr) return {};
  return HalfSize(_image->sprite());
}

void ScaleFlutteringImage::Initialize() {
  const float scale = RandomRange(_minScale, _maxScale);
  transform()->SetLocalScale({scale, scale, 1});
}

void FlutteringImageSystem::PlayBoost() { Play(FlutteringImageType::Boost, &_boostTemplate); }

void FlutteringImageSystem::PlayCurrency(const std::string& currencyString) {
  Stop();
  _currencyString = currencyString;
  Play(FlutteringImageType::Currency, &_currencyTemplate);
}

void FlutteringImageSystem::PlayCurrency(const Currency& currency) { PlayCurrency(currency.Name()); }

// Only the name is taken from the temporary Currency, so its amount of 0 has no effect.
void FlutteringImageSystem::PlayCurrency(CurrencyType currencyType) { PlayCurrency(Currency(currencyType, 0).Name()); }

void FlutteringImageSystem::Play(FlutteringImageType type, const Template* flutteringTemplate) {
  const std::string currency = _currencyString;
  Stop();
  _currencyString = currency;
  _currentFlutteringImageType = type;
  if (type == FlutteringImageType::None || flutteringTemplate == nullptr || !*flutteringTemplate) return;
  // Kept by address and called again whenever a copy is needed, so the template has to stay in
  // place for as long as the images play.
  _currentFlutteringImageTemplate = flutteringTemplate;
  _isPlaying = true;
  // On an inactive object the request is only remembered in _isPlaying, and OnEnable launches it.
  if (gameObject()->activeInHierarchy()) Launch();
}

void FlutteringImageSystem::Stop() {
  if (!_spawnRoutine.IsEmpty()) StopCoroutine(_spawnRoutine);
  if (!_moveRoutine.IsEmpty()) StopCoroutine(_moveRoutine);
  _spawnRoutine = {};
  _moveRoutine = {};
  _currentFlutteringImageType = FlutteringImageType::None;
  _currentFlutteringImageTemplate = nullptr;
  for (auto it = _activeFlutteringImages.rbegin(); it != _activeFlutteringImages.rend();) {
    FlutteringImage* image = *it;
    ++it;
    Return(image);
  }
  // The copies on screen were put back into the pool above, so this loop destroys those as well as
  // the idle ones.
  for (FlutteringImage* image : _flutteringImagesPool) engine::Destroy(image->gameObject());
  _flutteringImagesPool.clear();
  _isPlaying = false;
}

void FlutteringImageSystem::OnEnable() {
  if (_isPlaying) Launch();
}

void FlutteringImageSystem::OnDisable() {
  // The routines end with the object.
  _spawnRoutine = {};
  _moveRoutine = {};
}

// The corners arrive in the order bottom left, top left, top right, bottom right. Without a
// RectTransform the earlier values stay.
void FlutteringImageSystem::ReadCorners() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const std::array<engine::Vector3, 4> corners = rect->GetLocalCorners();
  _bottomLeft = corners[0];
  _topLeft = corners[1];
  _topRight = corners[2];
  _bottomRight = corners[3];
}

// The way runs from just outside one edge to just outside the other, hence the extent added twice.
// A width of 800, a half width of 50 and a speed of 100 give 900 / 100 = 9 s. A speed of zero or
// less gives 0, which leaves Launch with one copy and nothing to prewarm.
float FlutteringImageSystem::TravelTime() const {
  if (_settings.speed <= 0) return 0;
  const bool horizontal = _settings.direction == Direction::Left || _settings.direction == Direction::Right;
  const float distance = horizontal ? (_bottomRight.x - _bottomLeft.x) + 2 * _templateExtents.x
                                    : (_topLeft.y - _bottomLeft.y) + 2 * _templateExtents.y;
  return distance / _settings.speed;
}

FlutteringImage* FlutteringImageSystem::MakeCopy() {
  if (_currentFlutteringImageTemplate == nullptr) return nullptr;
  FlutteringImage* image = (*_currentFlutteringImageTemplate)(transform());
  if (image == nullptr) return nullptr;
  // Sprites are replaced before Initialize starts the animation, and before Launch reads the
  // extents from the first frame.
  if (auto* animated = dynamic_cast<AnimatedFlutteringImage*>(image); animated != nullptr && !_currencyString.empty()) {
    animated->SetSprites(_currencyString);
  }
  image->Initialize();
  image->gameObject()->SetActive(false);
  return image;
}

void FlutteringImageSystem::Launch() {
  ReadCorners();
  // The first copy is made ahead of the others because the travel time depends on its extents.
  FlutteringImage* first = MakeCopy();
  if (first == nullptr) return;
  _templateExtents = first->Extents();
  _flutteringImagesPool.push_back(first);
  const float travel = TravelTime();
  // As many copies as can be under way when the shortest delay comes up each time: 9 s of travel
  // at 2 s apart gives ceil(4.5) = 5. Take makes another if the pool still runs dry.
  const int copies = _settings.spawnDelayMin > 0 ? static_cast<int>(std::ceil(travel / _settings.spawnDelayMin)) : 1;
  for (int i = 1; i < copies; ++i) {
    if (FlutteringImage* copy = MakeCopy()) _flutteringImagesPool.push_back(copy);
  }
  Prewarm(travel);
  _spawnRoutine = SpawnRoutine();
  StartCoroutine(_spawnRoutine);
  _moveRoutine = MoveRoutine();
  StartCoroutine(_moveRoutine);
}

// Fills the area as if the images had been drifting for a whole crossing, so the screen does not
// start empty. With 4 s of travel and pauses of 1 s, copies are moved on by 3, 2 and 1 s, and the
// fourth stays at the start.
void FlutteringImageSystem::Prewarm(float seconds) {
  while (seconds > 0) {
    const float pause = RandomRange(_settings.spawnDelayMin, _settings.spawnDelayMax);
    FlutteringImage* image = Take();
    if (image == nullptr) return;
    PlaceAtStart(*image);
    seconds -= pause;
    if (seconds > 0) Move(*image, seconds);
  }
}

engine::Routine FlutteringImageSystem::SpawnRoutine() {
  for (;;) {
    // Waits in real time to match the unscaled time in MoveRoutine; a change of the game's time
    // scale then affects neither the spacing nor the speed.
    co_yield engine::WaitForSecondsRealtime(RandomRange(_settings.spawnDelayMin, _settings.spawnDelayMax));
    if (FlutteringImage* image = Take()) PlaceAtStart(*image);
  }
}

engine::Routine FlutteringImageSystem::MoveRoutine() {
  for (;;) {
    const float seconds = engine::Time::unscaledDeltaTime();
    // From the last to the first: a copy that leaves goes out of the list.
    for (std::size_t i = _activeFlutteringImages.size(); i-- > 0;) Move(*_activeFlutteringImages[i], seconds);
    co_yield nullptr;
  }
}

// Takes from the front while Return adds at the back, so the copies are used in turn. The copy
// enters the active list here, and it still has to be placed by the caller, since it keeps the
// position it had when it left.
FlutteringImage* FlutteringImageSystem::Take() {
  FlutteringImage* image = nullptr;
  if (!_flutteringImagesPool.empty()) {
    image = _flutteringImagesPool.front();
    _flutteringImagesPool.pop_front();
  } else {
    image = MakeCopy();
  }
  if (image == nullptr) return nullptr;
  image->gameObject()->SetActive(true);
  _activeFlutteringImages.push_back(image);
  return image;
}

void FlutteringImageSystem::Return(FlutteringImage* image) {
  image->gameObject()->SetActive(false);
  std::erase(_activeFlutteringImages, image);
  _flutteringImagesPool.push_back(image);
}

// Puts the copy just outside the edge it enters by, at a random point along that edge. For Right,
// with the left edge at -400 and a half width of 50, it starts at x = -450, where none of it is
// inside yet.
void FlutteringImageSystem::PlaceAtStart(FlutteringImage& image) {
  const engine::Vector3 e = image.Extents();
  const float t = RandomRange(0, 1);
  engine::Vector3 start;
  switch (_settings.direction) {
    case Direction::Left: start = {_bottomRight.x + e.x, _bottomLeft.y + (_topLeft.y - _bottomLeft.y) * t, 0}; break;
    case Direction::Right: start = {_bottomLeft.x - e.x, _bottomLeft.y + (_topLeft.y - _bottomLeft.y) * t, 0}; break;
    case Direction::Up: start = {_bottomLeft.x + (_bottomRight.x - _bottomLeft.x) * t, _bottomLeft.y - e.y, 0}; break;
    case Direction::Down: start = {_topLeft.x + (_topRight.x - _topLeft.x) * t, _topLeft.y + e.y, 0}; break;
  }
  image.transform()->SetLocalPosition(start);
}

void FlutteringImageSystem::Move(FlutteringImage& image, float seconds) {
  engine::Vector3 step;
  switch (_settings.direction) {
    case Direction::Left: step = {-1, 0, 0}; break;
    case Direction::Right: step = {1, 0, 0}; break;
    case Direction::Up: step = {0, 1, 0}; break;
    case Direction::Down: step = {0, -1, 0}; break;
  }
  const engine::Vector3 position = image.transform()->localPosition() + step * (_settings.speed * seconds);
  const engine::Vector3 e = image.Extents();
  // A copy is gone once its trailing side has passed the far edge: for Right, with that edge at
  // 400 and a half width of 50, at x = 450. Together with the start at -450 this is the 900 that
  // TravelTime counts.
  bool gone = false;
  switch (_settings.direction) {
    case Direction::Left: gone = _bottomLeft.x >= position.x + e.x; break;
    case Direction::Right: gone = _bottomRight.x <= position.x - e.x; break;
    case Direction::Up: gone = _topLeft.y <= position.y - e.y; break;
    case Direction::Down: gone = _bottomLeft.y >= position.y + e.y; break;
  }
  if (gone) {
    Return(&image);
  } else {
    image.transform()->SetLocalPosition(position);
  }
}

// Calls onComplete and then destroys the object, at the end of the tween or, without a tweener,
// before this method returns. The caller must therefore not use the object after completion. If it
// is destroyed during the flight, onComplete is not called.
void FlyingObject::PlayAnimation(engine::Vector3 start, engine::Vector3 target, std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  transform()->SetPosition(start);
  if (_tweener == nullptr) {
    if (_onComplete) _onComplete();
    engine::Destroy(gameObject());
    return;
  }
  if (_transformPositionXTweenerTrack != nullptr) _transformPositionXTweenerTrack->SetTo(target.x);
  if (_transformPositionYTweenerTrack != nullptr) _transformPositionYTweenerTrack->SetTo(target.y);
  // Drops the subscription of an earlier call, so that one finish cannot complete the flight
  // twice.
  Unsubscribe();
  _finishedHandle = _tweener->FinishedPlaying.Add([this](Tweener&) {
    Unsubscribe();
    if (_onComplete) _onComplete();
    engine::Destroy(gameObject());
  });
  _subscribed = true;
  _tweener->PlayFromStart();
}

void FlyingObject::Unsubscribe() {
  if (_subscribed && _tweener != nullptr) _tweener->FinishedPlaying.Remove(_finishedHandle);
  _subscribed = false;
}

// Unsubscribe needs the tweener, so the pointer is cleared after it.
void FlyingObject::OnDestroy() {
  Unsubscribe();
  _tweener = nullptr;
}

}  // namespace isle
