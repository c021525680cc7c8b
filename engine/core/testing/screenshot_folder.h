// Where a test writes its screenshots: a fresh folder removed when the test ends, or, when
// ISLE_TEST_SCREENSHOTS names a folder, that folder, where they stay for a person to look at.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/testing/temp_folder.h"

namespace engine::testing {

class ScreenshotFolder {
 public:
  ScreenshotFolder() {
    const char* kept = std::getenv("ISLE_TEST_SCREENSHOTS");
    if (kept != nullptr && *kept != '\0') {
      path_ = kept;
      std::filesystem::create_directories(path_);
    } else {
      temp_.emplace();
      path_ = temp_->path();
    }
  }

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::optional<TempFolder> temp_;
  std::filesystem::path path_;
};

}  // namespace engine::testing
