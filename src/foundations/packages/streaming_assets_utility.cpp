#include "src/foundations/packages/streaming_assets_utility.h"

#include "engine/core/resources.h"

namespace isle {

engine::Routine StreamingAssetsUtility::LoadStreamingAssetAsync(std::string relativePath, Callback callback) {
  std::optional<std::string> text = engine::Resources::LoadText(relativePath);
  // A shipped file is read at once, but callers are written for a request that completes later.
  co_yield nullptr;
  if (callback) callback(std::move(text));
}

}  // namespace isle
