// The platform's share sheet for a picture and a text. This desktop has none: the picture is
// copied into the player's pictures folder and the share is recorded and logged.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/instance.h"

namespace sdk {

class INativeSharingPlugin {
 public:
  virtual ~INativeSharingPlugin() = default;
  // Throws when the picture cannot be shared.
  virtual void ShareScreenshotAndText(std::string_view body, const std::filesystem::path& picture) = 0;
};

struct SharedPicture {
  std::string body;
  std::filesystem::path picture;  // the file handed over
  std::filesystem::path saved;    // where the desktop keeps its copy
};

class DesktopNativeSharingPlugin : public INativeSharingPlugin {
 public:
  DesktopNativeSharingPlugin() : DesktopNativeSharingPlugin(PicturesFolder()) {}
  explicit DesktopNativeSharingPlugin(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // $XDG_PICTURES_DIR, else ~/Pictures when it exists, else the game's data folder's "Screenshots".
  static std::filesystem::path PicturesFolder();

  void ShareScreenshotAndText(std::string_view body, const std::filesystem::path& picture) override;
  std::vector<SharedPicture> Shares() const;

 private:
  std::filesystem::path _folder;
  mutable std::mutex _lock;
  std::vector<SharedPicture> _shares;
};

using NativeSharingPlugin = Instance<INativeSharingPlugin, DesktopNativeSharingPlugin>;

}  // namespace sdk
