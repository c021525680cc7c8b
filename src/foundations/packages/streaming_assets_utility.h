// Reads a text file shipped with the game, as a routine: the callback comes in a later frame, with
// the text, or with nothing when the file cannot be read.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace isle {

struct StreamingAssetsUtility {
  using Callback = std::function<void(std::optional<std::string> text)>;

  // The path is relative to the shipped-data folder; one that leaves it reads nothing.
  static engine::Routine LoadStreamingAssetAsync(std::string relativePath, Callback callback);
};

}  // namespace isle
