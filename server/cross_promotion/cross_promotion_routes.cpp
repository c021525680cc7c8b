/*
 * Serves cross-promotion rules and pictures from a folder on disk and appends the reports that
 * games send to a file there. A POST is admitted, split into fields and passed to Handle, which
 * checks it, stores it if it is a report, and answers with the rules; the rules' picture names are
 * rewritten into addresses that the GET route serves. The rules file is read anew for each answer,
 * so an edit needs no restart.
 */
#include "server/cross_promotion/cross_promotion_routes.h"

#include <httplib.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "server/json_text.h"
#include "server/server_settings.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {

namespace {

using json = nlohmann::json;

// The size is checked before anything is read. Missing, too large and unreadable files all give
// none, while an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxBytes) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Without slashes and without a leading dot, a name cannot point outside the folder: "../a.png"
// fails on its first character. The endings are case-sensitive, so "a.PNG" is refused.
bool IsPictureName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return false;
  }
  return name.ends_with(".png") || name.ends_with(".jpg");
}

// Changes the document in place and passes over whatever has another shape. "fox.png" becomes
// picturesUrl followed by "fox.png"; a value that is already a full address contains a colon and
// slashes, so it stays as written.
void ResolveAssets(json& ads, const std::string& picturesUrl) {
  if (!ads.is_object()) return;
  for (auto& [kind, list] : ads.items()) {
    if (!list.is_array()) continue;
    for (json& ad : list) {
      if (!ad.is_object()) continue;
      for (const char* key : {"asset", "asset_small"}) {
        auto asset = ad.find(key);
        if (asset != ad.end() && asset->is_string() && IsPictureName(asset->get<std::string>())) {
          *asset = picturesUrl + asset->get<std::string>();
        }
      }
    }
  }
}

}  // namespace

std::filesystem::path CrossPromotionFolder::FolderOf(const ServerSettings& settings) {
  return settings.DataFolder / "crosspromo";
}

std::optional<std::string> CrossPromotionFolder::Picture(const std::string& name) const {
  // The name comes from the request, so it is checked before it becomes part of a path.
  if (!IsPictureName(name)) return std::nullopt;
  return ReadFile(_folder / name, kMaxPictureBytes);
}

CrossPromotionFolder::Answer CrossPromotionFolder::Rules(const std::string& baseUrl) const {
  std::error_code error;
  // No rules file is a normal state, answered with a bare OK; a file that exists but cannot be
  // used gives 503 below.
  if (!std::filesystem::exists(_folder / "rules.json", error)) return {200, WriteJson(json{{"status", "OK"}})};
  const std::optional<std::string> text = ReadFile(_folder / "rules.json", kMaxRulesBytes);
  // A file that is too large, unreadable or not JSON becomes null here, so the one check for an
  // object covers them all.
  json rules = text ? Json::TryReadJson(*text).value_or(json()) : json();
  if (!rules.is_object()) {
    std::clog << "crosspromo: rules.json does not read as a rules document\n";
    return {503, "The rules are not available", "text/plain"};
  }
  if (auto inner = rules.find("rules"); inner != rules.end() && inner->is_object()) {
    if (auto ads = inner->find("ads"); ads != inner->end()) ResolveAssets(*ads, baseUrl + "/crosspromo/pictures/");
  }
  // Replaces any status the file itself holds.
  rules["status"] = "OK";
  return {200, WriteJson(rules)};
}

CrossPromotionFolder::Answer CrossPromotionFolder::Handle(const std::string& command, const std::string& version,
                                                          const std::string& data, const std::string& baseUrl) {
  if (version != "0.1") return {400, "Unknown version", "text/plain"};
  if (data.size() > kMaxReportBytes) return {413, "The report is too large", "text/plain"};
  const json report = Json::TryReadJson(data).value_or(json());
  // Both commands need this, so getrules without a text app_id is refused as well.
  if (!report.is_object() || !report.contains("app_id") || !report["app_id"].is_string()) {
    return {400, "The data is not a report", "text/plain"};
  }
  if (command == "getrules") return Rules(baseUrl);
  if (command != "report") return {400, "Unknown command", "text/plain"};
  {
    // Keeps reports that arrive together from mixing their lines. The block ends before Rules is
    // called, so reading the rules does not hold up other reports.
    std::lock_guard lock(_reportsLock);
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    std::ofstream out(_folder / "reports.jsonl", std::ios::app);
    out << WriteJson(report) << '\n';
    // The error from create_directories is not looked at: without a folder the file does not open,
    // and that shows here.
    if (!out) return {500, "The report could not be kept", "text/plain"};
  }
  // A report's answer carries the rules too, so a game whose rules expired gets new ones at once.
  return Rules(baseUrl);
}

void AddCrossPromotionRoutes(httplib::Server& http, const ServerSettings& settings, std::function<std::string()> baseUrl,
                             std::function<bool(const std::string& address)> admit) {
  // Both handlers share this one object and keep it alive, so all reports go through the same
  // lock.
  auto folder = std::make_shared<CrossPromotionFolder>(CrossPromotionFolder::FolderOf(settings));
  http.Post("/crosspromo/", [folder, baseUrl, admit](const httplib::Request& request, httplib::Response& response) {
    // Asked before the fields are parsed, so a refused caller costs little.
    if (!admit(request.remote_addr)) {
      response.status = 429;
      response.set_content("Too many requests", "text/plain");
      return;
    }
    httplib::Params fields;
    httplib::detail::parse_query_text(request.body, fields);
    auto field = [&fields](const char* name) {
      auto found = fields.find(name);
      // A missing field reads as empty text, which Handle then refuses like any wrong value.
      return found == fields.end() ? std::string() : found->second;
    };
    // baseUrl is called for each request, so it need not be known when the routes are added.
    const CrossPromotionFolder::Answer answer = folder->Handle(field("command"), field("version"), field("data"), baseUrl());
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
  });
  http.Get(R"(/crosspromo/pictures/([^/]+))", [folder, admit](const httplib::Request& request, httplib::Response& response) {
    if (!admit(request.remote_addr)) {
      response.status = 429;
      response.set_content("Too many requests", "text/plain");
      return;
    }
    const std::string name = request.matches[1];
    // A refused name, a missing file and one over the size limit all get the same 404.
    if (std::optional<std::string> picture = folder->Picture(name)) {
      // Picture accepts only two endings, so whatever is not .png here is .jpg.
      response.set_content(*picture, name.ends_with(".png") ? "image/png" : "image/jpeg");
    } else {
      response.status = 404;
      response.set_content("No such picture", "text/plain");
    }
  });
}

}  // namespace isle::server
