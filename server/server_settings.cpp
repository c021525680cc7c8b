/*
 * Lays the server.json of a data folder over the defaults of ServerSettings. A setting the file
 * leaves out keeps its default, while a missing game API key or admin key is made at random and
 * saved back. The file is rewritten only when a key was made, and from the JSON that was read, so
 * members unknown to this code survive and defaults are not written into it.
 */
#include "server/server_settings.h"

#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "src/foundations/json/json_reader.h"

namespace isle::server {

ServerSettings ServerSettings::LoadOrCreate(const std::filesystem::path& dataFolder) {
  std::filesystem::create_directories(dataFolder);
  ServerSettings settings;
  settings.DataFolder = dataFolder;
  const std::filesystem::path file = dataFolder / "server.json";
  nlohmann::json json = nlohmann::json::object();
  if (std::filesystem::exists(file)) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    json = Json::TryReadJson(text.str()).value_or(nlohmann::json());
    // Text that does not parse has become null above, so it ends here just as a list or a bare
    // number does.
    if (!json.is_object()) throw std::runtime_error("The settings file " + file.string() + " is not a JSON object");
  }
  // An absent key leaves the field's default; a value of the wrong kind, such as a port given as
  // the text "80", throws with the key's name.
  auto read = [&](const char* key, auto& field) {
    auto found = json.find(key);
    if (found == json.end()) return;
    try {
      found->get_to(field);
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error(std::string("The setting '") + key + "' in " + file.string() + " has the wrong kind");
    }
  };
  // BundleId and PasswordCost are not among these keys, so the file cannot change them.
  read("bindAddress", settings.BindAddress);
  read("port", settings.Port);
  read("gameId", settings.GameId);
  read("gameApiKey", settings.GameAPIKey);
  read("adminKey", settings.AdminKey);
  read("certificateFile", settings.CertificateFile);
  read("keyFile", settings.KeyFile);
  read("tls", settings.Tls);
  read("maxBodyBytes", settings.MaxBodyBytes);
  read("maxHeaderBytes", settings.MaxHeaderBytes);
  read("maxHeaderCount", settings.MaxHeaderCount);
  read("headerSeconds", settings.HeaderSeconds);
  read("bodySeconds", settings.BodySeconds);
  read("keepAliveSeconds", settings.KeepAliveSeconds);
  read("maxConnections", settings.MaxConnections);
  read("listenBacklog", settings.ListenBacklog);
  read("workerThreads", settings.WorkerThreads);
  read("sessionLifetimeSeconds", settings.SessionLifetimeSeconds);
  read("requestsPerMinutePerAddress", settings.RequestsPerMinutePerAddress);
  read("requestsPerMinutePerAccount", settings.RequestsPerMinutePerAccount);
  read("minPasswordLength", settings.MinPasswordLength);
  read("failedSignInsPerName", settings.FailedSignInsPerName);
  read("failedSignInWindowSeconds", settings.FailedSignInWindowSeconds);
  read("liveOpsTimelineFile", settings.LiveOpsTimelineFile);
  read("postgresConnection", settings.PostgresConnection);
  bool changed = false;
  // Tested after reading, so an empty string in the file counts as missing.
  if (settings.GameAPIKey.empty()) {
    settings.GameAPIKey = RandomHex(16);
    json["gameApiKey"] = settings.GameAPIKey;
    changed = true;
  }
  if (settings.AdminKey.empty()) {
    settings.AdminKey = RandomHex(32);
    json["adminKey"] = settings.AdminKey;
    changed = true;
  }
  if (changed) {
    const std::filesystem::path temporary = dataFolder / "server.json.tmp";
    {
      std::ofstream out(temporary, std::ios::trunc);
      out << json.dump(2) << '\n';
      if (!out) throw std::runtime_error("The settings file " + file.string() + " could not be written");
    }
    ::chmod(temporary.c_str(), 0600);  // it holds the keys
    // A rename within one folder swaps the whole file in at once, so a write that throws above
    // leaves the old server.json in place.
    std::filesystem::rename(temporary, file);
  }
  return settings;
}

}  // namespace isle::server
