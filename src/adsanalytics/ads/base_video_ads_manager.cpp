#include "src/adsanalytics/ads/base_video_ads_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "sdk/ads/rewarded_video_sdk.h"

namespace isle {

BaseVideoAdsManager::BaseVideoAdsManager(std::shared_ptr<sdk::IRewardedVideoSdk> videos) : _videos(std::move(videos)) {}

bool BaseVideoAdsManager::IsReady() const { return _videos && _videos->IsReady(); }

bool BaseVideoAdsManager::ShowAd(AdWatchedDelegate callback, VideoSource source) {
  if (!IsReady()) {
    engine::Log::ErrorFormat("[{0}] Failed to show ad for {1} '{2}'", ClassName(), "VideoSource", NameOf(source));
    if (callback) callback(false);
    return false;
  }
  // The network never calls back a video it refused to start, so the callback is kept to tell it.
  auto shared = std::make_shared<AdWatchedDelegate>(std::move(callback));
  if (_videos->Show(NameOf(source), [shared](bool watched) {
        if (*shared) (*shared)(watched);
      })) {
    return true;
  }
  if (*shared) (*shared)(false);
  return false;
}

}  // namespace isle
