// Reads the entries of an event's content package in order and stops at the first failure, keeping
// its error text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/liveops/events/gameplay_event/content_asset.h"
#include "src/services/localization/localization_utilities.h"

namespace isle {

// Chains lookups in one content package through a shared error string, which doubles as the stop
// flag: once it holds text, every later read returns false without asking the asset. The caller
// must pass it in empty, and both it and the asset must outlive the reader, which keeps
// references.
class ContentAssetReader {
 public:
  ContentAssetReader(const IContentAsset& asset, std::string& error) : _asset(asset), _error(error) {}
  bool Image(const std::string& key) {
    if (!_error.empty()) return false;
    _error = _asset.TryFindImage(key);
    return _error.empty();
  }
  // placeholders < 0: any number.
  bool Text(const std::string& key, LocalizedString& out, std::int32_t placeholders = -1) {
    if (!_error.empty()) return false;
    ContentText text = _asset.TryGetText(key);
    _error = text.Error;
    if (!_error.empty()) return false;
    // The placeholder check writes its own message into the shared error, so later reads stop too,
    // and out stays untouched.
    if (placeholders >= 0 && !LocalizationUtilities::TryValidateFormatPlaceholders(text.Text, placeholders, _error)) {
      return false;
    }
    out = text.Text;
    return true;
  }
  // Missing is fine; present with the wrong placeholders is not.
  bool OptionalText(const std::string& key, std::optional<LocalizedString>& out, std::int32_t placeholders) {
    if (!_error.empty()) return false;
    ContentText text = _asset.TryGetText(key);
    // text.Error is dropped rather than stored, since storing it would stop the reads that follow.
    if (!text.Error.empty()) return true;
    if (!LocalizationUtilities::TryValidateFormatPlaceholders(text.Text, placeholders, _error)) return false;
    out = text.Text;
    return true;
  }
  bool Panel(const std::string& key, LocalizedString& out, std::int32_t placeholders = -1) {
    // The image is looked up first, so its error wins when both are missing.
    return Image(key) && Text(key, out, placeholders);
  }
  bool CurrencySprites(const std::string& name, LocalizedString& singular, LocalizedString& plural) {
    return Image(name + "_Default") && Image(name + "_Special") && Image(name + "_SpriteSheet") &&
           Text(name + "Singular", singular) && Text(name + "Plural", plural);
  }

 private:
  const IContentAsset& _asset;
  std::string& _error;
};


}  // namespace isle
