/*
 * Runs the real web source and the trusted clock against https servers on the loopback interface,
 * with certificates made for the run. The fixture starts the clock from nothing, steps the engine
 * loop until the request is over, and records each confirmation the clock announces. A start first
 * confirms the device's guess; a second entry appears only when the server's answer was accepted.
 * The last test checks addresses alone, with no server.
 */
#include "src/foundations/acdt/web_time_source.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/net/testing/loopback_listener.h"
#include "engine/net/testing/throwaway_certificate.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/acdt/progress_file.h"
#include "src/foundations/testing/fake_trusted_clock.h"

namespace isle {
namespace {

using namespace std::chrono_literals;
using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::testing::LogCapture;
using engine::testing::TempFolder;
using engine::testing::ThrowawayCertificate;

// An https server on a free loopback port that answers "/time.html" with the Date it is given.
class LoopbackTimeServer : public engine::testing::LoopbackListener<httplib::SSLServer> {
 public:
  LoopbackTimeServer(const ThrowawayCertificate& certificate, int status, std::optional<std::string> date)
      : LoopbackListener(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    // The library routes HEAD requests to Get handlers too, which is why the method is recorded:
    // it tells what the client really sent.
    server.Get("/time.html", [this, status, date](const httplib::Request& request, httplib::Response& response) {
      methods.push_back(request.method);
      response.status = status;
      if (date) response.set_header("Date", *date);
    });
    // Started last, so the route is in place before a request can arrive.
    Start();
  }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }

  std::vector<std::string> methods;  // read once the request is done
};

// An https server whose "/time.html" sends the client on to an address that needs this server's
// port (given as "{port}"), and whose "/other.html" answers with a Date.
class RedirectingTimeServer : public engine::testing::LoopbackListener<httplib::SSLServer> {
 public:
  RedirectingTimeServer(const ThrowawayCertificate& certificate, std::string target)
      : LoopbackListener(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    server.Get("/time.html", [this, target](const httplib::Request&, httplib::Response& response) {
      // A copy for each request, as the port is filled in only while answering; it isn't known
      // when the target is written. The 6 below is the length of "{port}".
      std::string to = target;
      if (const size_t at = to.find("{port}"); at != std::string::npos) to.replace(at, 6, std::to_string(port));
      response.set_redirect(to);
    });
    server.Get("/other.html", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("Date", "Wed, 01 May 2024 08:12:31 GMT");
    });
    Start();
  }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port); }
};

// The real web source, with a way to see when its request is over.
class WatchedSource : public ITimeSource {
 public:
  explicit WatchedSource(std::shared_ptr<ITimeSource> inner) : _inner(std::move(inner)) {}
  std::unique_ptr<ITimeRequest> SendTimeRequest() override {
    ++sent;
    std::unique_ptr<ITimeRequest> request = _inner->SendTimeRequest();
    if (request == nullptr) {
      // No request counts as over, or the wait would run to its deadline for an address that is
      // refused.
      done = true;
      return nullptr;
    }
    return std::make_unique<Watched>(std::move(request), done);
  }
  int sent = 0;
  bool done = false;

 private:
  class Watched : public ITimeRequest {
   public:
    Watched(std::unique_ptr<ITimeRequest> inner, bool& done) : _inner(std::move(inner)), _done(done) {}
    // Polling is what updates the flag, so it turns true only once the clock itself has seen the
    // request finish. The flag belongs to the source, which must outlive the request.
    bool isDone() const override { return _done = _inner->isDone(); }
    bool succeeded() const override { return _inner->succeeded(); }
    std::optional<std::string> dateHeader() const override { return _inner->dateHeader(); }

   private:
    std::unique_ptr<ITimeRequest> _inner;
    bool& _done;
  };
  std::shared_ptr<ITimeSource> _inner;
};

class TrustedClockOverHttps : public ::testing::Test {
 protected:
  // Two unrelated certificates: clients trust the first, while the second stands for a server they
  // have no reason to believe.
  TrustedClockOverHttps() : certificate(folder.path(), "server"), stranger(folder.path(), "stranger") {
    engine::Application::SetPersistentDataPath(folder.path());
    clock.LastConfirmedTimestampUpdateEvent().Add(
        [this](TimestampSource source) { confirmed.emplace_back(source, clock.UtcNow()); });
  }
  ~TrustedClockOverHttps() override {
    // Both settings are global to the process and would otherwise leak into later tests.
    AntiCheatDateTime::Configure({});
    engine::Application::SetPersistentDataPath({});
  }

  // Starts the clock for the first time on the fake device against the address, trusting the given
  // authority, and runs the loop in real time until its request is over.
  void StartAndAwait(const std::string& address, const std::string& trusted) {
    // Cases share one folder, so the previous case's confirmation must go for this start to count
    // as the first.
    std::filesystem::remove(folder / "progress.dat");
    confirmed.clear();
    AntiCheatDateTimeSettings settings;
    settings.ServerAddress = address;
    settings.CertificateAuthorityFile = trusted;
    AntiCheatDateTime::Configure(settings);
    // The clock's settings and the web source's are given separately and must agree, so both come
    // from the same object.
    source = std::make_shared<WatchedSource>(std::make_shared<WebTimeSource>(settings));
    clock.RestartForTests(testing::FakeDependencies(device, source, nullptr));
    clock.Start();
    // Real sockets need real time. The deadline keeps a lost answer from hanging the run, and the
    // short sleep leaves the server's thread room to work.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!source->done && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.005);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(source->done);
    loop.Step(0.005);  // the routine reads the finished request
  }

  // Declared before the certificates because members are built in this order and the certificates
  // are written into it.
  TempFolder folder;
  ThrowawayCertificate certificate;
  ThrowawayCertificate stranger;
  engine::Loop loop;
  AntiCheatDateTime& clock = AntiCheatDateTime::InstallForRun(std::make_unique<AntiCheatDateTime>());
  std::shared_ptr<testing::FakeDevice> device = std::make_shared<testing::FakeDevice>();
  std::shared_ptr<WatchedSource> source;
  std::vector<std::pair<TimestampSource, DateTime>> confirmed;  // with UtcNow at that moment
};

TEST_F(TrustedClockOverHttps, ALoopbackServersDateIsConfirmedAndKeptInProgressDat) {
  LoopbackTimeServer server(certificate, 200, "Wed, 01 May 2024 08:12:31 GMT");
  StartAndAwait(server.Address(), certificate.certificateFile);

  const DateTime served(2024, 5, 1, 8, 12, 31, DateTimeKind::Utc);
  // The guess made at the start, then the server's answer.
  ASSERT_EQ(confirmed.size(), 2u);
  EXPECT_EQ(confirmed[0].first, TimestampSource::Guess);
  EXPECT_EQ(confirmed[1], std::make_pair(TimestampSource::Server, served));
  EXPECT_EQ(clock.LastConfirmedTimestampSource(), TimestampSource::Server);
  // One entry also shows that a single request was enough.
  EXPECT_EQ(server.methods, std::vector<std::string>{"HEAD"});

  SaveFile file = SaveFile::TryLoad(folder / "progress.dat");
  ASSERT_EQ(file.Error(), SaveError::None);
  const SaveObject& root = *file.Root();
  // The defaults passed here can't pass for stored values: a missing uptime or play time reads as
  // -1, and a missing date as the minimum.
  EXPECT_EQ(root.Get<DateTime>(ProgressFile::LastConfirmedDateTimeKey, DateTime::MinValue), served);
  EXPECT_EQ(root.Get<DateTime>(ProgressFile::LastConfirmedSystemDateTimeKey, DateTime::MinValue), device->clock);
  EXPECT_EQ(root.Get<std::int64_t>(ProgressFile::LastConfirmedDeviceUptimeKey, -1), device->timeSinceBoot);
  EXPECT_GE(root.Get<float>(ProgressFile::LastConfirmedPlayTimeKey, -1), 0);

  // A new process reads it back and goes on from the server's time by the time since boot.
  clock.RestartForTests(testing::FakeDependencies(device, std::make_shared<testing::FakeTimeServer>(),
                                                  std::make_shared<ProgressFile>(folder / "progress.dat")));
  // Time passes on the device while the clock isn't running, so only the stored uptime can account
  // for it: 08:12:31 plus 30 seconds gives 08:13:01.
  device->Pass(30);
  clock.Start();
  EXPECT_EQ(clock.UtcNow(), served.AddSeconds(30));
}

// However the request fails, the clock must stay on the device's time and announce nothing beyond
// its first guess.
TEST_F(TrustedClockOverHttps, AnUntrustedUnreachableOrLyingLoopbackServerLeavesTheLastGoodBase) {
  struct Case {
    const char* name;
    // The certificate the server presents; when trustServed is false the client is given the other
    // one as its authority.
    const ThrowawayCertificate* served;
    bool trustServed;
    int status;
    std::optional<std::string> date;
    bool plainHttp;
    bool closedPort;
  };
  const Case cases[] = {
      {"not trusted", &stranger, false, 200, "Wed, 01 May 2024 08:12:31 GMT", false, false},
      {"error status", &certificate, true, 503, "Wed, 01 May 2024 08:12:31 GMT", false, false},
      {"unreadable date", &certificate, true, 200, "soon", false, false},
      {"plain http", &certificate, true, 200, "Wed, 01 May 2024 08:12:31 GMT", true, false},
      {"unreachable", &certificate, true, 200, "Wed, 01 May 2024 08:12:31 GMT", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string address;
    {
      // Lives only in this block, so for the closed-port case it has stopped before the clock
      // starts, and its old address has nothing listening.
      LoopbackTimeServer server(*c.served, c.status, c.date);
      address = server.Address();
      // Swaps the five letters of "https" for "http" and leaves the rest, port included, as it
      // was.
      if (c.plainHttp) address.replace(0, 5, "http");
      if (!c.closedPort) {
        StartAndAwait(address,
                      c.trustServed ? c.served->certificateFile.string() : certificate.certificateFile.string());
      }
    }
    if (c.closedPort) StartAndAwait(address, certificate.certificateFile);
    // Counted before the inner source is asked, so plain http gives 1 as well although no request
    // is made.
    EXPECT_EQ(source->sent, 1);
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0], std::make_pair(TimestampSource::Guess, device->clock));
    // Still the device clock's time at start, run on by the play time since.
    const DateTime expected = device->clock.AddSeconds(clock.CurrentPlayTime());
    // One tick is allowed for rounding in the conversion from seconds.
    EXPECT_LE(std::abs((clock.UtcNow() - expected).Ticks()), 1);
  }
}

TEST_F(TrustedClockOverHttps, OnlyAnAnswerThatEndsAtTheTimeServerOverHttpsSetsTheTime) {
  // Presents the same trusted certificate as the redirecting server, so a refusal can't come from
  // the certificate; only the differing port gives it away.
  LoopbackTimeServer elsewhere(certificate, 200, "Wed, 01 May 2024 08:12:31 GMT");
  struct Case {
    const char* name;
    std::string target;
    bool confirmed;
    // Null where the log isn't checked, as with plain http, where only the missing confirmation
    // matters.
    const char* warning;
  };
  // The final address decides, not the redirect itself: a new path on the same host and port is
  // accepted, while another port or another spelling of the host isn't.
  const Case cases[] = {
      {"another path of the time server", "/other.html", true, nullptr},
      {"the same server by its full address", "https://127.0.0.1:{port}/other.html", true, nullptr},
      {"another server", elsewhere.Address() + "time.html", false, "not from the time server over https"},
      {"another name of the time server", "https://localhost:{port}/other.html", false,
       "not from the time server over https"},
      {"plain http", "http://127.0.0.1:{port}/other.html", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RedirectingTimeServer server(certificate, c.target);
    // A fresh capture for each case, so a warning from an earlier one can't satisfy this check.
    LogCapture log;
    StartAndAwait(server.Address(), certificate.certificateFile);
    ASSERT_EQ(confirmed.size(), c.confirmed ? 2u : 1u);
    EXPECT_EQ(confirmed[0].first, TimestampSource::Guess);
    if (c.confirmed) {
      // The Date comes from "/other.html", as "/time.html" only redirects, so the redirect was
      // really followed.
      EXPECT_EQ(confirmed[1].second, DateTime(2024, 5, 1, 8, 12, 31, DateTimeKind::Utc));
    }
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    }
  }
}

TEST(WebTimeSource, AsksOnlyHttpsAddresses) {
  EXPECT_EQ(WebTimeSource::TimeUrl("https://pinewick.lumo.example"), "https://pinewick.lumo.example/time.html");
  // The scheme matches in any letter case and is kept as written, and both trailing slashes are
  // dropped.
  EXPECT_EQ(WebTimeSource::TimeUrl("HTTPS://host:8443//"), "HTTPS://host:8443/time.html");
  EXPECT_EQ(WebTimeSource::TimeUrl("http://pinewick.lumo.example"), std::nullopt);
  EXPECT_EQ(WebTimeSource::TimeUrl("https://"), std::nullopt);
  EXPECT_EQ(WebTimeSource::TimeUrl(""), std::nullopt);

  AntiCheatDateTimeSettings settings;
  settings.ServerAddress = "http://pinewick.lumo.example";
  LogCapture log;
  // Refused on the address alone, before a web request is created.
  EXPECT_EQ(WebTimeSource(settings).SendTimeRequest(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[AntiCheatDateTime] The time server's address must be https"));
}

}  // namespace
}  // namespace isle
