#include "src/core/scene_loading/core/scene_loader.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {

void SceneLoader::LoadScene(std::shared_ptr<SceneRequest> request) {
  if (!_waitRoutine.IsEmpty()) {
    engine::Log::ErrorFormat("Requested scene \"{0}\" while already waiting to load \"{1}\".",
                             request ? request->SceneName() : std::string("(data.SceneName is null)"),
                             _dataToLoad ? _dataToLoad->SceneName() : std::string("(_data.SceneName is null)"));
    return;
  }
  _dataToLoad = std::move(request);
  _waitRoutine = WaitForLoader();
  StartCoroutine(_waitRoutine);
}

engine::Routine SceneLoader::WaitForLoader() {
  while (Loader::IsLoading()) co_yield nullptr;
  OnStartLoading();
  Loader::LoadScene(_dataToLoad);
}

}  // namespace isle
