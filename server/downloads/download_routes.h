// Downloadable content for the games: the data folder's "downloads/" holds one folder per package
// key, each with one "<language>.zip" per language and an optional "version" file (a whole number;
// 1 without it). The catalogue is made from the folder at every request, so a package its owner adds
// or replaces reaches the next game start; it lists each archive's size and SHA-256, which the games
// check before they unpack anything. An archive is hashed again only when its size or modification
// time changes, so a request does not read every package.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace isle::server {

struct ServerSettings;

class DownloadFolder {
 public:
  // Archives larger than this are left out of the catalogue (and not served).
  static constexpr std::uintmax_t kMaxArchiveBytes = 64u * 1024u * 1024u;

  explicit DownloadFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}
  DownloadFolder(const DownloadFolder&) = delete;
  DownloadFolder& operator=(const DownloadFolder&) = delete;

  // The catalogue as the games read it; an empty one without a folder.
  std::string Catalogue() const;
  // The archive's bytes, or none for a key or language that names no archive there.
  std::optional<std::string> Archive(const std::string& key, const std::string& isoCode) const;
  // The data folder's "downloads".
  static std::filesystem::path FolderOf(const ServerSettings& settings);

 private:
  struct Digest {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    std::string sha256;
  };
  // The archive's size and digest; none when it is unreadable or over the limit.
  std::optional<Digest> DigestOf(const std::filesystem::path& file) const;

  std::filesystem::path _folder;
  // Held while an archive is hashed, so requests that come together hash it once.
  mutable std::mutex _digestsLock;
  mutable std::map<std::filesystem::path, Digest> _digests;
};

// GET "/requestableassets/<game>/v4/manifest.json" and ".../<key>/<language>.zip"; admit is asked
// with the caller's address before anything is read.
void AddDownloadRoutes(httplib::Server& http, const ServerSettings& settings,
                       std::function<bool(const std::string& address)> admit);

}  // namespace isle::server
