// Two decorative pieces of popups: a rectangle filled with small images that drift steadily across
// it (boost symbols behind a landmark, coins of a currency), pooled and prewarmed so that the area
// is already full when the popup opens; and an object that flies from one point to another and goes.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currency_type.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class AnimatedSpriteImage;
class Currency;
class TransformPositionXTweenerTrack;
class TransformPositionYTweenerTrack;
class Tweener;

class FlutteringImage : public engine::Component {
 public:
  // Half the image's size in the rectangle's units.
  virtual engine::Vector3 Extents() const = 0;
  // Once, when a copy is made.
  virtual void Initialize() {}
};

class AnimatedFlutteringImage : public FlutteringImage {
 public:
  void SetAnimatedImage(AnimatedSpriteImage* image) { _animatedImage = image; }
  engine::Vector3 Extents() const override;
  void Initialize() override;
  // The currency's flip-book at its own pace.
  void SetSprites(const std::string& currencyString);

 private:
  AnimatedSpriteImage* _animatedImage = nullptr;
};

class ScaleFlutteringImage : public FlutteringImage {
 public:
  void Configure(engine::Image* image, float minScale = 0.6f, float maxScale = 1) {
    _image = image;
    _minScale = minScale;
    _maxScale = maxScale;
  }
  engine::Vector3 Extents() const override;
  void Initialize() override;

 private:
  engine::Image* _image = nullptr;
  float _minScale = 0.6f;
  float _maxScale = 1;
};

class FlutteringImageSystem : public engine::Component {
 public:
  enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
  enum class FlutteringImageType : std::int32_t { None = -1, Currency = 0, Boost = 1 };
  // Makes an inactive copy under the system.
  using Template = std::function<FlutteringImage*(engine::Transform* parent)>;

  struct Settings {
    Direction direction = Direction::Up;
    float speed = 100;
    float spawnDelayMin = 0.1f;
    float spawnDelayMax = 0.6f;
  };
  void Configure(const Settings& settings, Template boostTemplate, Template currencyTemplate) {
    _settings = settings;
    _boostTemplate = std::move(boostTemplate);
    _currencyTemplate = std::move(currencyTemplate);
  }

  void PlayBoost();
  void PlayCurrency(const std::string& currencyString);
  void PlayCurrency(const Currency& currency);
  void PlayCurrency(CurrencyType currencyType);
  void Stop();

  bool IsPlaying() const { return _isPlaying; }
  FlutteringImageType CurrentType() const { return _currentFlutteringImageType; }
  std::size_t PooledCount() const { return _flutteringImagesPool.size(); }
  const std::vector<FlutteringImage*>& ActiveImages() const { return _activeFlutteringImages; }
  // Seconds an image takes from entering to leaving; 0 without a template.
  float TravelTime() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }

 private:
  void Play(FlutteringImageType type, const Template* flutteringTemplate);
  void Launch();
  void Prewarm(float seconds);
  engine::Routine SpawnRoutine();
  engine::Routine MoveRoutine();
  FlutteringImage* Take();
  void Return(FlutteringImage* image);
  void PlaceAtStart(FlutteringImage& image);
  // Moves the image, or returns it when it would be wholly past the exit edge.
  void Move(FlutteringImage& image, float seconds);
  void ReadCorners();
  FlutteringImage* MakeCopy();

  Settings _settings;
  Template _boostTemplate;
  Template _currencyTemplate;
  std::string _currencyString;
  std::deque<FlutteringImage*> _flutteringImagesPool;
  std::vector<FlutteringImage*> _activeFlutteringImages;
  FlutteringImageType _currentFlutteringImageType = FlutteringImageType::None;
  const Template* _currentFlutteringImageTemplate = nullptr;
  engine::Vector3 _bottomLeft, _topLeft, _topRight, _bottomRight;
  // Half the template's size, read from a first copy.
  engine::Vector3 _templateExtents;
  bool _isPlaying = false;
  engine::Routine _spawnRoutine;
  engine::Routine _moveRoutine;
};

// Moves from a start to a target point with its tweener and goes on arrival.
class FlyingObject : public engine::Component {
 public:
  void Configure(Tweener* tweener, TransformPositionXTweenerTrack* x, TransformPositionYTweenerTrack* y) {
    _tweener = tweener;
    _transformPositionXTweenerTrack = x;
    _transformPositionYTweenerTrack = y;
  }
  // World points; onComplete may be empty.
  void PlayAnimation(engine::Vector3 start, engine::Vector3 target, std::function<void()> onComplete);

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  Tweener* _tweener = nullptr;
  TransformPositionXTweenerTrack* _transformPositionXTweenerTrack = nullptr;
  TransformPositionYTweenerTrack* _transformPositionYTweenerTrack = nullptr;
  std::function<void()> _onComplete;
  engine::EventHandle _finishedHandle = 0;
  bool _subscribed = false;
};

}  // namespace isle
