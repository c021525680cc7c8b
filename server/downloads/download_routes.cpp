/*
 * Turns a folder of packages into a JSON catalogue and serves the archives it lists. Both routes
 * share one DownloadFolder and ask admit first; the catalogue route then walks the folder, while
 * the archive route checks two names and reads one file. Catalogue gets each size and hash from
 * DigestOf, which keeps them in _digests under _digestsLock. That mutex is not recursive, so
 * Catalogue takes it only after its last DigestOf call.
 */
#include "server/downloads/download_routes.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <vector>

#include "server/json_text.h"
#include "server/server_settings.h"

namespace isle::server {

namespace {

namespace fs = std::filesystem;

// The names a game asks for; anything else never reaches the file system.
bool IsPlainName(const std::string& name) {
  // The whole name must match, and neither a dot nor a slash is allowed, so "Spring" passes while
  // ".." and "a/b" fail. The pattern is compiled once, on first use.
  static const std::regex plain("[A-Za-z0-9_-]{1,64}");
  return std::regex_match(name, plain);
}

// The size is checked before the read, so a file over maxBytes is never loaded. A missing file
// gives none instead of an exception.
std::optional<std::string> ReadSmallFile(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The file's SHA-256 in hexadecimal, read in pieces; empty when it cannot be read.
std::string Sha256HexOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!in || !context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return {};
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last, short read puts the stream in a failed state but still counts its bytes, so they
    // are hashed before the loop ends: 70,000 bytes go in as 65,536 and then 4,464.
    if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount())) != 1) {
      return {};
    }
  }
  if (in.bad()) return {};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  // The high half of each byte comes first, so 0x3a becomes "3a" and the 32-byte digest 64
  // characters.
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

// A file that is missing or longer than 32 bytes gives 1 without a log line. A trailing newline
// does no harm, "7\n" being read as 7; text without a leading number, or one too large for an int,
// throws and ends in the logged fallback.
int VersionOf(const fs::path& package) {
  std::optional<std::string> text = ReadSmallFile(package / "version", 32);
  if (!text) return 1;
  try {
    return std::stoi(*text);
  } catch (const std::exception&) {
    std::clog << "downloads: " << (package / "version").string() << " is not a whole number; version 1 is served\n";
    return 1;
  }
}

}  // namespace

std::optional<DownloadFolder::Digest> DownloadFolder::DigestOf(const fs::path& file) const {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kMaxArchiveBytes) return std::nullopt;
  // Size and time are taken before the hashing. If the archive is replaced meanwhile, the stored
  // pair is the old one, and the next request sees the difference and hashes again.
  const fs::file_time_type modified = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  std::lock_guard lock(_digestsLock);
  auto known = _digests.find(file);
  if (known != _digests.end() && known->second.size == size && known->second.modified == modified) return known->second;
  std::string sha256 = Sha256HexOf(file);
  if (sha256.empty()) {
    // A failed hash leaves no entry behind, so the next request tries again.
    _digests.erase(file);
    return std::nullopt;
  }
  return _digests[file] = Digest{size, modified, std::move(sha256)};
}

std::string DownloadFolder::Catalogue() const {
  nlohmann::json assets = nlohmann::json::array();
  std::set<fs::path> listed;
  std::error_code error;
  if (fs::is_directory(_folder, error)) {
    std::vector<fs::path> packages;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error))
      if (entry.is_directory() && IsPlainName(entry.path().filename().string())) packages.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the catalogue the same from one request to the
    // next.
    std::sort(packages.begin(), packages.end());
    for (const fs::path& package : packages) {
      nlohmann::json archives = nlohmann::json::object();
      for (const fs::directory_entry& file : fs::directory_iterator(package, error)) {
        const fs::path name = file.path().filename();
        if (name.extension() != ".zip" || !IsPlainName(name.stem().string())) continue;
        // Noted before DigestOf can fail, so the clean-up below drops only digests of files that
        // are no longer in the folder.
        listed.insert(file.path());
        const std::optional<Digest> digest = DigestOf(file.path());
        if (!digest) {
          std::clog << "downloads: " << file.path().string() << " is left out: not readable or over the size limit\n";
          continue;
        }
        archives[name.stem().string()] = {{"_size", digest->size}, {"_sha256", digest->sha256}};
      }
      // A package without a usable archive is still listed, with an empty "_archives".
      assets.push_back({{"_key", package.filename().string()}, {"_version", VersionOf(package)}, {"_archives", archives}});
    }
  }
  // Archives no longer listed are forgotten, so the digests stay as many as the folder's archives.
  std::lock_guard lock(_digestsLock);
  std::erase_if(_digests, [&listed](const auto& entry) { return listed.count(entry.first) == 0; });
  return WriteJson(nlohmann::json{{"_cdnVersion", 4}, {"_assets", assets}});
}

std::optional<std::string> DownloadFolder::Archive(const std::string& key, const std::string& isoCode) const {
  if (!IsPlainName(key) || !IsPlainName(isoCode)) return std::nullopt;
  return ReadSmallFile(_folder / key / (isoCode + ".zip"), kMaxArchiveBytes);
}

fs::path DownloadFolder::FolderOf(const ServerSettings& settings) { return settings.DataFolder / "downloads"; }

void AddDownloadRoutes(httplib::Server& http, const ServerSettings& settings,
                       std::function<bool(const std::string& address)> admit) {
  // The handlers share ownership, so the folder lives as long as either of them is registered.
  auto folder = std::make_shared<DownloadFolder>(DownloadFolder::FolderOf(settings));
  const std::string base = "/requestableassets/" + settings.GameId + "/v4/";
  http.Get(base + "manifest.json", [folder, admit](const httplib::Request& request, httplib::Response& response) {
    if (!admit(request.remote_addr)) {
      response.status = 429;
      return;
    }
    response.set_content(folder->Catalogue(), "application/json");
  });
  // The two groups become the key and the language: "Spring/en.zip" gives "Spring" and "en".
  http.Get(base + R"(([A-Za-z0-9_-]{1,64})/([A-Za-z0-9_-]{1,64})\.zip)",
           [folder, admit](const httplib::Request& request, httplib::Response& response) {
             if (!admit(request.remote_addr)) {
               response.status = 429;
               return;
             }
             std::optional<std::string> archive = folder->Archive(request.matches[1].str(), request.matches[2].str());
             if (!archive) {
               response.status = 404;
               return;
             }
             response.set_content(std::move(*archive), "application/zip");
           });
}

}  // namespace isle::server
