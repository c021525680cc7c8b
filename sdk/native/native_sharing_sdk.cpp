/*
 * Picks a pictures folder and shares a picture by copying it there, then logs and records the
 * copy.
 */
#include "sdk/native/native_sharing_sdk.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace sdk {

std::filesystem::path DesktopNativeSharingPlugin::PicturesFolder() {
  // Unset, empty and relative values fall through to the next choice.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures == '/') {
    return pictures;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(home) / "Pictures";
    // The error_code overload turns a failed lookup into false, so the fallback is used instead of
    // an exception.
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return engine::Application::persistentDataPath() / "Screenshots";
}

void DesktopNativeSharingPlugin::ShareScreenshotAndText(std::string_view body, const std::filesystem::path& picture) {
  // This and the copy throw on failure, before anything is recorded, so Shares lists completed
  // copies. Sharing the same file name twice leaves one file but two records.
  std::filesystem::create_directories(_folder);
  const std::filesystem::path saved = _folder / picture.filename();
  std::filesystem::copy_file(picture, saved, std::filesystem::copy_options::overwrite_existing);
  engine::Log::Info("[NativeSharing] The picture was saved to " + saved.string());
  std::lock_guard guard(_lock);
  _shares.push_back({std::string(body), picture, saved});
}

std::vector<SharedPicture> DesktopNativeSharingPlugin::Shares() const {
  std::lock_guard guard(_lock);
  return _shares;
}

}  // namespace sdk
