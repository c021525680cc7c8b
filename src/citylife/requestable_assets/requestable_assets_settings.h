// Where downloadable content comes from and where it is kept. The content host is a setting: the
// game's own server when one is configured, none (no downloads, cached copies only) otherwise.
#pragma once

#include <filesystem>
#include <string>

namespace isle {

struct RequestableAssetsSettings {
  static constexpr const char* StorageFolderKey = "DownloadedAssets";

  // Scheme and host (and port), without a trailing "/"; empty: no content host.
  std::string HostUrl;
  // A PEM file of authorities to trust instead of the system's (a local server's own).
  std::string CertificateAuthorityFile;

  static void Configure(RequestableAssetsSettings settings);
  static const RequestableAssetsSettings& Current();
  // The persistent data folder's "DownloadedAssets".
  static std::filesystem::path StorageFolder();
};

}  // namespace isle
