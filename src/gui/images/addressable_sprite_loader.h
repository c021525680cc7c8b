// Fills a world sprite renderer with a picture loaded on demand, at once or in the background, and
// lets the picture go when it is destroyed.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite_library.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class AddressableSpriteLoader : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  void SetSpriteRenderer(engine::SpriteRenderer* renderer);

  void Initialize(engine::SpriteReference assetReference);
  // Nothing happens once loaded or while a background load runs.
  void StartLoadingInstant();
  void StartLoadingAsync();
  bool HasFinishedLoading() const { return _hasFinishedLoading; }

 protected:
  void OnDestroy() override;

  engine::ObjectRef<engine::SpriteRenderer> _spriteRenderer;

 private:
  void OnLoadCompleted();
  void FinishLoading(const engine::Sprite& sprite);
  void ForgetHandle();

  engine::SpriteReference _assetReference;
  std::shared_ptr<engine::SpriteLoadOperation> _asyncOperationHandle;
  engine::EventHandle _completedHandler = 0;
  bool _hasFinishedLoading = false;
};

}  // namespace isle
