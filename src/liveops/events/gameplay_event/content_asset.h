// A gameplay event's downloaded content package as its model sees it: texts by key and whether a
// picture is there. The pictures themselves are the views' business; they look them up by the same keys.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "src/gui/text/text_style_type.h"
#include "src/services/localization/localized_string.h"

namespace isle {

struct ContentText {
  LocalizedString Text;
  TextStyleType Style = TextStyleType::None;
  std::string Error;  // empty when found
  explicit operator bool() const { return Error.empty(); }
};

class IContentAsset {
 public:
  virtual ~IContentAsset() = default;
  // Error "Missing text with key '<key>'" when absent.
  virtual ContentText TryGetText(const std::string& key) const = 0;
  // Empty when present, else "Missing image with key '<key>'".
  virtual std::string TryFindImage(const std::string& key) const = 0;
  // Where the views find the picture: a picture name of the game's data; empty when absent.
  virtual std::string ImageResource(const std::string& /*key*/) const { return ""; }

  static std::string MissingTextError(const std::string& key) { return "Missing text with key '" + key + "'"; }
  static std::string MissingImageError(const std::string& key) { return "Missing image with key '" + key + "'"; }
};

// A wish for one package; letting it go cancels the wish and its answers.
class IContentAssetRequest {
 public:
  virtual ~IContentAssetRequest() = default;
  virtual const std::string& Key() const = 0;
};

// Where packages come from. The callback gets the package once it is there, and none when it goes;
// it may be called before RequestAsset returns.
class IContentAssetSource {
 public:
  using Changed = std::function<void(std::shared_ptr<const IContentAsset>)>;
  virtual ~IContentAssetSource() = default;
  virtual std::unique_ptr<IContentAssetRequest> RequestAsset(const std::string& key, engine::DateTime from,
                                                             engine::DateTime until, Changed onChanged) = 0;
};

}  // namespace isle
