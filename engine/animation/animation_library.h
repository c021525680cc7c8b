// Reads clips and controllers from the data folder (animations/clips/<name>.json and
// animations/controllers/<name>.json) once each and shares them. Owned by whoever builds the
// scenes that animate; sprites named by clips come from its resolver.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"

namespace engine {

class AnimatorController;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(SpriteResolver sprites = {});
  ~AnimationLibrary();
  AnimationLibrary(const AnimationLibrary&) = delete;
  AnimationLibrary& operator=(const AnimationLibrary&) = delete;

  // Null, with the reason in the log, when the file is missing or malformed; a failed name is not
  // read again.
  std::shared_ptr<const AnimationClip> GetClip(std::string_view name);
  std::shared_ptr<const AnimatorController> GetController(std::string_view name);

  // Every clip and controller under the data folder's animations/, with the reason of each one
  // that does not load; empty when all do.
  std::map<std::string, std::string> LoadAll();

 private:
  SpriteResolver _sprites;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
  std::map<std::string, std::string> _failures;
};

}  // namespace engine
