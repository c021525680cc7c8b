// Content packages that ship in the game's data ("liveops/content/<key>.json"): texts as localisation
// keys and pictures as picture names. The key comes from the server, so only plain names are looked up.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/liveops/events/gameplay_event/content_asset.h"

namespace isle {

class DataContentAsset final : public IContentAsset {
 public:
  DataContentAsset(std::map<std::string, std::string> texts, std::map<std::string, std::string> images)
      : _texts(std::move(texts)), _images(std::move(images)) {}
  ContentText TryGetText(const std::string& key) const override;
  std::string TryFindImage(const std::string& key) const override;
  std::string ImageResource(const std::string& key) const override;

 private:
  std::map<std::string, std::string> _texts;
  std::map<std::string, std::string> _images;
};

class DataContentAssetSource final : public IContentAssetSource {
 public:
  static constexpr const char* Folder = "liveops/content/";

  // Lower-case letters, digits and "_", 1 to 64 of them.
  static bool IsPlainKey(const std::string& key);
  // None, logged, for a key that is not plain, a missing file or one that does not read.
  static std::shared_ptr<const DataContentAsset> TryLoad(const std::string& key);

  // A package found is handed over at once; none is handed over when there is none.
  std::unique_ptr<IContentAssetRequest> RequestAsset(const std::string& key, engine::DateTime from,
                                                     engine::DateTime until, Changed onChanged) override;
};

}  // namespace isle
