// isletown-server: serves the game's backend calls from a data folder.
//   isletown-server [--data-dir DIR] [--port N] [--bind ADDRESS] [--client-file FILE]
// With a client file, the address, the game's key and the authority to trust are written there for a
// game beside it (readable by this user alone), and removed when the server stops.
#include <pthread.h>
#include <signal.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "server/analytics/analytics_collector.h"
#include "server/consent/consent_service.h"
#include "server/crash_reports/crash_report_collector.h"
#include "server/game_server.h"
#include "server/security/local_certificate_authority.h"
#include "server/storage/open_server_storage.h"

int main(int argc, char** argv) {
  std::filesystem::path dataFolder;
  if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && *home != '\0') {
    dataFolder = std::filesystem::path(home) / "isletown-server";
  } else if (const char* user = std::getenv("HOME"); user != nullptr) {
    dataFolder = std::filesystem::path(user) / ".local/share/isletown-server";
  } else {
    dataFolder = "isletown-server-data";
  }
  std::string port;
  std::string bind;
  std::filesystem::path clientFile;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
      std::cerr << "isletown-server: " << flag << " needs a value\n";
      return 2;
    }
    if (flag == "--data-dir") {
      dataFolder = argv[++i];
    } else if (flag == "--port") {
      port = argv[++i];
    } else if (flag == "--bind") {
      bind = argv[++i];
    } else if (flag == "--client-file") {
      clientFile = argv[++i];
    } else {
      std::cerr << "isletown-server: unknown flag " << flag << "\n";
      return 2;
    }
  }
  // Each open connection is a descriptor: the front holds thousands where the default soft limit
  // may be 1024.
  if (rlimit files{}; ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
  }
  // Blocked before any thread starts, so only the wait below takes them and the server stops cleanly.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  try {
    isle::server::ServerSettings settings = isle::server::ServerSettings::LoadOrCreate(dataFolder);
    if (!port.empty()) settings.Port = std::stoi(port);
    if (!bind.empty()) settings.BindAddress = bind;
    std::string authority;
    if (settings.Tls && (settings.CertificateFile.empty() || settings.KeyFile.empty())) {
      const isle::server::LocalCertificates certificates = isle::server::EnsureLocalCertificates(
          dataFolder / "tls", isle::server::CertificateNamesFor(settings.BindAddress));
      settings.CertificateFile = certificates.ServerCertificate.string();
      settings.KeyFile = certificates.ServerKey.string();
      authority = std::filesystem::absolute(certificates.AuthorityCertificate).string();
      std::cout << "isletown-server: clients trust it through " << certificates.AuthorityCertificate.string()
                << std::endl;
    }
    auto storage = isle::server::OpenServerStorage(settings);
    isle::server::GameServer server(settings, storage);
    server.AddAnalyticsCollector(
        std::make_shared<isle::server::AnalyticsCollector>(isle::server::OpenAnalyticsStorage(settings)));
    server.AddCrashReportCollector(
        std::make_shared<isle::server::CrashReportCollector>(isle::server::OpenCrashReportStorage(settings)));
    server.AddConsentService(std::make_shared<isle::server::ConsentService>(isle::server::OpenConsentStorage(settings)));
    server.Start();
    if (!clientFile.empty()) {
      const std::filesystem::path temporary = clientFile.string() + ".tmp";
      {
        std::ofstream out(temporary, std::ios::trunc);
        ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
        out << nlohmann::json{{"BaseUrl", server.BaseUrl()},
                              {"GameAPIKey", settings.GameAPIKey},
                              {"CertificateAuthorityFile", authority}}
                   .dump(2);
        if (!out.flush()) throw std::runtime_error("the client file cannot be written");
      }
      std::filesystem::rename(temporary, clientFile);
    }
    // The keys stay in the settings file; only where it is is printed.
    std::cout << "isletown-server: serving " << server.BaseUrl() << " (settings and keys in "
              << (dataFolder / "server.json").string() << ")" << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    server.Stop();
    if (!clientFile.empty()) {
      std::error_code ignored;
      std::filesystem::remove(clientFile, ignored);
    }
  } catch (const std::exception& error) {
    std::cerr << "isletown-server: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
