// A content package a test writes (texts by key, the keys of its pictures) and a source that hands
// each requested key's package over at once, or later when the test says so.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/services/localization/localization.h"

namespace isle::testing {

class FakeContentAsset final : public IContentAsset {
 public:
  FakeContentAsset(std::vector<std::string> textKeys, std::vector<std::string> imageKeys)
      : _images(imageKeys.begin(), imageKeys.end()) {
    for (const std::string& key : textKeys) _texts.emplace(key, Localization::Literal(key + " text"));
  }
  ContentText TryGetText(const std::string& key) const override {
    auto found = _texts.find(key);
    if (found == _texts.end()) return ContentText{LocalizedString(), TextStyleType::None, MissingTextError(key)};
    return ContentText{found->second, TextStyleType::None, ""};
  }
  std::string TryFindImage(const std::string& key) const override {
    return _images.contains(key) ? "" : MissingImageError(key);
  }
  void SetText(const std::string& key, LocalizedString text) { _texts.insert_or_assign(key, std::move(text)); }

 private:
  std::map<std::string, LocalizedString> _texts;
  std::set<std::string> _images;
};

class FakeContentAssetSource final : public IContentAssetSource {
 public:
  std::unique_ptr<IContentAssetRequest> RequestAsset(const std::string& key, engine::DateTime, engine::DateTime,
                                                     Changed onChanged) override {
    auto request = std::make_unique<Request>(key);
    ++requests;
    auto found = packages.find(key);
    if (deliverAtOnce && found != packages.end()) onChanged(found->second);
    waiting.emplace_back(key, std::move(onChanged));
    return request;
  }
  // Hands the package to every request of its key made so far.
  void Deliver(const std::string& key) {
    for (auto& [wanted, changed] : waiting) {
      if (wanted == key) changed(packages.at(key));
    }
  }

  std::map<std::string, std::shared_ptr<const IContentAsset>> packages;
  bool deliverAtOnce = true;
  int requests = 0;

 private:
  class Request final : public IContentAssetRequest {
   public:
    explicit Request(std::string key) : _key(std::move(key)) {}
    const std::string& Key() const override { return _key; }

   private:
    std::string _key;
  };
  std::vector<std::pair<std::string, Changed>> waiting;
};

}  // namespace isle::testing
