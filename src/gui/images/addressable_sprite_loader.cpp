/*
 * Loads one sprite by key and gives it to a renderer. Initialize has to come first, since both
 * ways of loading take the key it stores. Both end in FinishLoading, the background one through
 * OnLoadCompleted.
 */
#include "src/gui/images/addressable_sprite_loader.h"

#include "engine/render/sprite_renderer.h"

namespace isle {

void AddressableSpriteLoader::SetSpriteRenderer(engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }

void AddressableSpriteLoader::Initialize(engine::SpriteReference assetReference) {
  _assetReference = std::move(assetReference);
}

void AddressableSpriteLoader::StartLoadingInstant() {
  if (_hasFinishedLoading || _asyncOperationHandle != nullptr) return;
  FinishLoading(engine::SpriteLibrary::Load(_assetReference.key));
}

void AddressableSpriteLoader::StartLoadingAsync() {
  if (_hasFinishedLoading || _asyncOperationHandle != nullptr) return;
  _asyncOperationHandle = engine::SpriteLibrary::LoadAsync(_assetReference.key);
  // An operation that is already finished is handled here, without waiting for its event.
  if (_asyncOperationHandle->isDone()) {
    OnLoadCompleted();
    return;
  }
  _completedHandler = _asyncOperationHandle->completed.Add([this](engine::AsyncOperation&) { OnLoadCompleted(); });
}

void AddressableSpriteLoader::OnLoadCompleted() {
  // This copy keeps the operation alive for result() after ForgetHandle drops the member.
  const std::shared_ptr<engine::SpriteLoadOperation> handle = _asyncOperationHandle;
  ForgetHandle();
  if (handle != nullptr) FinishLoading(handle->result());
}

void AddressableSpriteLoader::FinishLoading(const engine::Sprite& sprite) {
  // The load counts as finished even when the renderer is gone.
  _hasFinishedLoading = true;
  if (engine::SpriteRenderer* renderer = _spriteRenderer.get()) renderer->SetSprite(sprite);
}

void AddressableSpriteLoader::ForgetHandle() {
  if (_asyncOperationHandle != nullptr && _completedHandler != 0) _asyncOperationHandle->completed.Remove(_completedHandler);
  _completedHandler = 0;
  _asyncOperationHandle.reset();
}

void AddressableSpriteLoader::OnDestroy() {
  // The key is released before it is cleared. Dropping the handler then keeps a late completion
  // from reaching this object.
  engine::SpriteLibrary::Release(_assetReference.key);
  _assetReference = {};
  ForgetHandle();
}

}  // namespace isle
