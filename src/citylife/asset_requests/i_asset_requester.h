// How a model asks for downloadable content without knowing how it is fetched, kept or drawn: a
// package key and a time window in, a handle out; the answer hears each arrival, change and
// departure (null) of the content. Dropping the handle lets the request go.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"

namespace isle {

class ILoadedAsset;

class IAssetRequestHandle {
 public:
  virtual ~IAssetRequestHandle() = default;
};

class IAssetRequester {
 public:
  using AssetChanged = std::function<void(std::shared_ptr<const ILoadedAsset>)>;

  virtual ~IAssetRequester() = default;
  // Content that is already loaded is answered within the call.
  virtual std::unique_ptr<IAssetRequestHandle> Request(const std::string& key, engine::DateTime from, engine::DateTime to,
                                                       AssetChanged onChanged) = 0;
  // What a model may ask of a package it was answered with, whose pictures only views open: empty
  // when the package holds the picture, else the reason.
  virtual std::string ImageError(const ILoadedAsset& asset, const std::string& key) const = 0;
};

}  // namespace isle
