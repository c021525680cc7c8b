// The server's HTTP front as a client on the wire meets it: connections that say little or nothing,
// requests past the limits, and what replies and the log show of a failure.
#include "server/game_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/testing/temp_folder.h"
#include "server/crash_reports/crash_report_collector.h"
#include "server/crash_reports/crash_report_storage.h"
#include "server/crash_reports/sqlite_crash_report_storage.h"
#include "server/http_front.h"
#include "server/security/local_certificate_authority.h"
#include "server/storage/sqlite_storage.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

// Settings makes this the server's game key, and the test that creates users sends it back in the
// AuthAPIKey header.
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// A raw loopback connection; every wait on it is bounded, so a server that never answers fails the
// test instead of hanging it.
class RawConnection {
 public:
  explicit RawConnection(int port) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On Linux the send timeout bounds connect as well, so it has to be set before connecting.
    timeval wait{10, 0};
    ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(_fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    // A failure is only noted here, since a constructor cannot use ASSERT_TRUE; tests that care
    // ask Connected.
    _connected = ::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(_fd); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return _connected; }
  // send may take only part of the text, so the loop goes on from what was taken. It gives up
  // quietly on an error, because a server may refuse and close while a long request is still on
  // its way; the reply then decides the test. MSG_NOSIGNAL makes a write to a closed connection an
  // error instead of a signal that would end the test program.
  void Send(const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = ::send(_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }
  // What arrives until the server closes, or until nothing has come for the given time.
  std::string ReadUntilClosed(std::chrono::seconds quiet = 10s) {
    // The limit holds for each recv, not for the whole call: a server that keeps sending small
    // pieces can stretch the total beyond it.
    timeval wait{static_cast<time_t>(quiet.count()), 0};
    ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string text;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        // recv gives 0 when the peer closed in order and -1 for a timeout or a reset, so neither
        // of those counts as closed.
        _closed = n == 0;
        return text;
      }
      text.append(buffer, static_cast<std::size_t>(n));
    }
  }
  // What one read brings, waiting at most the given time.
  std::string ReadSome(std::chrono::seconds wait) {
    // For replies on a connection that stays open, where ReadUntilClosed would wait out its whole
    // time. The new limit stays on the socket, but each reading method sets its own first.
    timeval limit{static_cast<time_t>(wait.count()), 0};
    ::setsockopt(_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char buffer[4096];
    const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }
  // True when the server ended the connection (rather than the wait running out).
  bool Closed() const { return _closed; }

 private:
  int _fd = -1;
  bool _connected = false;
  bool _closed = false;
};

// The status is the three digits after the nine characters of "HTTP/1.1 ", so a usable reply has
// at least 12: "HTTP/1.1 418 ..." gives 418. An empty or different reply gives 0, which the
// deadline test uses for a connection closed without an answer.
int StatusOf(const std::string& reply) {
  if (reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12) return 0;
  return std::stoi(reply.substr(9, 3));
}

ServerSettings Settings(const std::filesystem::path& folder) {
  ServerSettings settings;
  settings.DataFolder = folder;
  settings.GameAPIKey = kApiKey;
  // The smallest argon2id cost keeps tests that create users quick.
  settings.PasswordCost = PasswordHashCost::Minimal();
  settings.RequestsPerMinutePerAddress = 1 << 30;  // every connection here comes from 127.0.0.1
  return settings;
}

// `extraHeaders` goes in as it stands, so each header in it must bring its own "\r\n".
// Content-Length is worked out from `body`, and an empty body still announces 0.
std::string Post(const std::string& path, const std::string& body, const std::string& extraHeaders = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
         extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Holds 280 connections open, 200 silent, 40 stuck in a header and 40 short of their body, while
// four ordinary clients ask for something. A server that tied up a worker for each open connection
// could leave those clients without an answer within their three seconds.
TEST(ServerFrontTest, IdleSlowAndHalfSentConnectionsLeaveOtherClientsServed) {
  engine::testing::TempFolder folder;
  GameServer server(Settings(folder.path()), std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"));
  server.Start();
  // Owns the connections until the test returns, so they are still open when server.Stop() runs
  // and stopping has to cope with them too.
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 200; ++i) held.push_back(std::make_unique<RawConnection>(server.Port()));
  for (int i = 0; i < 40; ++i) {
    held.push_back(std::make_unique<RawConnection>(server.Port()));
    // No line end follows "X-Slow: ", so the server is left in the middle of a header line.
    held.back()->Send("POST /api/raxo/users/getCurrentMasterUser HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
  }
  for (int i = 0; i < 40; ++i) {
    held.push_back(std::make_unique<RawConnection>(server.Port()));
    // Announces 100,000 bytes and sends 16, so the request never becomes complete.
    held.back()->Send("POST /api/raxo/users/getCurrentMasterUser HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                      "100000\r\n\r\nfirst bytes only");
  }
  // This shows that the handshakes were completed, which the kernel can do before the server
  // accepts; without it the clients below might be tested against fewer held connections.
  for (const auto& connection : held) ASSERT_TRUE(connection->Connected());

  for (int i = 0; i < 4; ++i) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_connection_timeout(3, 0);
    client.set_read_timeout(3, 0);
    const httplib::Result result = client.Post("/api/raxo/users/getCurrentMasterUser", "", "application/x-www-form-urlencoded");
    // A result without a response must not be dereferenced, so this has to stop the test before
    // the status is read.
    ASSERT_TRUE(result) << "no answer: " << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 418);  // not signed in: the route's own refusal
  }
  server.Stop();
}

// With every limit at one second, each of four connections stops at a different stage: before a
// request, within the headers, within the body and after a full reply. All are opened before the
// first read, so their deadlines run side by side, and the eight seconds allowed for a read leave
// slack for a busy machine.
TEST(ServerFrontTest, EachPartOfARequestHasADeadline) {
  engine::testing::TempFolder folder;
  ServerSettings settings = Settings(folder.path());
  settings.HeaderSeconds = 1;
  settings.BodySeconds = 1;
  settings.KeepAliveSeconds = 1;
  GameServer server(settings, std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"));
  server.Start();
  RawConnection idle(server.Port());
  RawConnection slowHeaders(server.Port());
  slowHeaders.Send("POST /api/raxo/users/getCurrentMasterUser HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  RawConnection halfSent(server.Port());
  halfSent.Send("POST /api/raxo/users/getCurrentMasterUser HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\nab");
  RawConnection kept(server.Port());
  // Sent without "Connection: close", so after answering the server waits for another request, and
  // only the keep-alive limit ends the connection.
  kept.Send(Post("/api/raxo/users/getCurrentMasterUser", ""));

  struct Case {
    const char* name;
    // A reference, because RawConnection cannot be copied.
    RawConnection& connection;
    int status;  // 0: closed without a reply
  };
  // A client that has sent nothing is owed no reply, hence 0; one that began a request is told 408
  // before the close.
  for (const Case& c : {Case{"idle", idle, 0}, Case{"slow headers", slowHeaders, 408}, Case{"half-sent body", halfSent, 408}}) {
    const std::string reply = c.connection.ReadUntilClosed(8s);
    EXPECT_TRUE(c.connection.Closed()) << c.name;
    EXPECT_EQ(StatusOf(reply), c.status) << c.name;
  }
  // ReadUntilClosed returns after the close, so one call collects the reply and also shows that
  // the connection was ended.
  const std::string reply = kept.ReadUntilClosed(8s);
  EXPECT_EQ(StatusOf(reply), 418);
  EXPECT_TRUE(kept.Closed()) << "a kept connection without a next request is let go";
  server.Stop();
}

TEST(ServerFrontTest, RequestsPastTheLimitsAreRefusedBeforeTheyAreRead) {
  engine::testing::TempFolder folder;
  ServerSettings settings = Settings(folder.path());
  GameServer server(settings, std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"));
  server.Start();
  const std::string route = "/api/raxo/users/getCurrentMasterUser";
  std::string manyHeaders;
  // These lines come to only 1,490 bytes together, so it is the number of headers, not their size,
  // that has to bring the 431.
  for (int i = 0; i < 100; ++i) manyHeaders += "X-Small-" + std::to_string(i) + ": 1\r\n";
  std::string longHeaders;
  // The reverse of the case above: fewer headers, but 64,822 bytes of them.
  for (int i = 0; i < 64; ++i) longHeaders += "X-Long-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
  // Ends without the blank line that closes the headers, so that each case can add its own header
  // and decide whether the head is ever finished.
  const std::string headOnly = "POST " + route + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  struct Case {
    const char* name;
    std::string request;
    int status;
  };
  const Case cases[] = {
      {"64 KB of headers", Post(route, "", longHeaders), 431},
      {"a header line without end", headOnly + "X-Endless: " + std::string(64 * 1024, 'b'), 431},
      {"100 headers", Post(route, "", manyHeaders), 431},
      // Only the head is sent: the refusal must not wait for a body it will never read.
      {"a 1 GB body announced", headOnly + "Content-Length: 1073741824\r\n\r\n", 413},
      {"a body one byte past the limit", headOnly + "Content-Length: " + std::to_string(settings.MaxBodyBytes + 1) + "\r\n\r\n", 413},
      {"two lengths", headOnly + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {"a length that is no number", headOnly + "Content-Length: 12x\r\n\r\n", 400},
      {"within the limits", Post(route, "", "X-Small: 1\r\n"), 418},
  };
  for (const Case& c : cases) {
    // Each case needs a connection of its own, because a refusal is expected to end it.
    RawConnection connection(server.Port());
    connection.Send(c.request);
    // The accepted request leaves its connection open, so a second one asks for the close;
    // otherwise Closed would depend on the keep-alive time. StatusOf reads only the first reply,
    // the one under test.
    if (c.status == 418) connection.Send(Post(route, "", "Connection: close\r\n"));
    EXPECT_EQ(StatusOf(connection.ReadUntilClosed(5s)), c.status) << c.name;
    EXPECT_TRUE(connection.Closed()) << c.name;
  }
  server.Stop();
}

TEST(ServerFrontTest, AKeptConnectionServesPipelinedAndContinuedRequestsInOrder) {
  engine::testing::TempFolder folder;
  GameServer server(Settings(folder.path()), std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"));
  server.Start();
  const std::string route = "/api/raxo/users/createUserUsernamePassword";
  const std::string key = std::string("AuthAPIKey: ") + kApiKey + "\r\n";
  // Gathers the code after each "HTTP/1.1 " in the text, so two replies in a row give {200, 418}.
  // This works as long as no reply body contains that same text.
  auto statuses = [](const std::string& replies) {
    std::vector<int> found;
    for (std::size_t at = replies.find("HTTP/1.1 "); at != std::string::npos; at = replies.find("HTTP/1.1 ", at + 1)) {
      found.push_back(std::stoi(replies.substr(at + 9, 3)));
    }
    return found;
  };
  {
    // Two requests in one write: each is answered, in order.
    RawConnection connection(server.Port());
    // Both requests create the same user, so the second must be refused: 200 and then 418 shows
    // that they were handled one after the other. Only the last asks for the close, which lets the
    // read end without waiting for the keep-alive limit.
    connection.Send(Post(route, "username=first&password=pw-of-eight", key) +
                    Post(route, "username=first&password=pw-of-eight", key + "Connection: close\r\n"));
    const std::string replies = connection.ReadUntilClosed(5s);
    EXPECT_EQ(statuses(replies), (std::vector<int>{200, 418})) << replies;
  }
  {
    // A client that waits to be asked for its body is asked once, then answered.
    RawConnection connection(server.Port());
    const std::string body = "username=second&password=pw-of-eight";
    // Only the head goes out; the body is held back until the server has answered with 100.
    connection.Send("POST " + route + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
                    key + "Expect: 100-continue\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n");
    // Read separately from the final reply, so a second 100 would show up below as {100, 200} and
    // fail the test.
    const std::string asked = connection.ReadSome(5s);
    EXPECT_EQ(statuses(asked), (std::vector<int>{100})) << asked;
    connection.Send(body);
    const std::string replies = connection.ReadUntilClosed(5s);
    EXPECT_EQ(statuses(replies), (std::vector<int>{200})) << replies;
  }
  server.Stop();
}

// A report store that fails as no storage error would, with a message that is nobody's business.
class BrokenReports final : public ICrashReportStorage {
 public:
  // The text holds a path that the test looks for twice: it must be absent from the reply and
  // present in the log.
  std::int64_t AddReport(const CrashReportRecord&) override { throw std::runtime_error("open /srv/secret/reports.db"); }
  std::vector<CrashReportRecord> Reports(std::int64_t, int) override { return {}; }
};

// Sends one request whose handling throws and one whose path tries to start a log line of its own,
// then compares what the client received with what std::clog caught.
TEST(ServerFrontTest, AFailureIsLoggedOnceAndNeverShownToTheClient) {
  engine::testing::TempFolder folder;
  GameServer server(Settings(folder.path()), std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"));
  server.AddCrashReportCollector(std::make_shared<CrashReportCollector>(std::make_shared<BrokenReports>()));
  server.Start();
  std::ostringstream log;
  // std::clog is shared by the whole program, so its own buffer is remembered here and put back at
  // the end, before `log` goes away.
  std::streambuf* const kept = std::clog.rdbuf(log.rdbuf());
  {
    httplib::Client client("127.0.0.1", server.Port());
    const httplib::Result failed =
        client.Post("/reports/raxo/error.php", "log=error&stacktrace=at%20Town.Update", "application/x-www-form-urlencoded");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    // EXCEPTION_WHAT is the header in which cpp-httplib can pass an exception's text to the
    // client.
    EXPECT_FALSE(failed->has_header("EXCEPTION_WHAT"));
    for (const auto& [name, value] : failed->headers) EXPECT_EQ(value.find("secret"), std::string::npos) << name;
    EXPECT_EQ(failed->body.find("secret"), std::string::npos);
    const httplib::Result forged = client.Get("/nowhere%0a127.0.0.1%20POST%20/api/raxo/admin%20200%0d");
    ASSERT_TRUE(forged);
  }
  // Stopped before the buffer is put back, so that lines written while the server shuts down are
  // still caught.
  server.Stop();
  std::clog.rdbuf(kept);
  const std::string lines = log.str();
  EXPECT_NE(lines.find("/srv/secret/reports.db"), std::string::npos) << "the operator still learns what failed";
  std::istringstream read(lines);
  int lineCount = 0;
  for (std::string line; std::getline(read, line);) {
    ++lineCount;
    // rfind with position 0 looks only at the start of the line: the same words further along,
    // inside the escaped path, are allowed.
    EXPECT_EQ(line.rfind("127.0.0.1 POST /api/raxo/admin", 0), std::string::npos) << "a forged line: " << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
  }
  EXPECT_EQ(lineCount, 3) << lines;  // the failure, its request, and the request with the odd path
}

TEST(ServerFrontTest, AnErrorReportWithALongStackTraceIsTakenAsTheGameSendsIt) {
  engine::testing::TempFolder folder;
  GameServer server(Settings(folder.path()), std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"));
  // The test keeps its own pointer to the store, so it can read back what the collector saved
  // without another request.
  auto reports = std::make_shared<SqliteCrashReportStorage>(folder.path() / "crash_reports.sqlite3");
  server.AddCrashReportCollector(std::make_shared<CrashReportCollector>(reports));
  server.Start();
  // Grows to at least 16,384 bytes. Each line carries the length reached so far, so no two are
  // alike and a lost or repeated piece would show in the comparison.
  std::string trace;
  while (trace.size() < 16 * 1024) trace += "at Isletown.Buildings.Building.Update (Building.cs:" + std::to_string(trace.size()) + ")\n";
  // httplib form-encodes these values, so the trace's spaces, brackets and line breaks travel
  // escaped and must come back unchanged.
  const httplib::Params form{{"log", "exception"},      {"uid", "a1b2c3"},        {"game_version", "1.4.0"},
                             {"model", "Pixel 7"},      {"stacktrace", trace},    {"screen_breadcrumb_trail", "Game"}};
  httplib::Client client("127.0.0.1", server.Port());
  const httplib::Result result = client.Post("/reports/raxo/error.php", form);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200) << result->body;
  const std::vector<CrashReportRecord> kept = reports->Reports(0, 10);
  // Has to stop the test when nothing was stored, since kept[0] is read next.
  ASSERT_EQ(kept.size(), 1u);
  // Fields is JSON text; a missing stack trace would read as an empty string and fail the
  // comparison instead of throwing.
  EXPECT_EQ(nlohmann::json::parse(kept[0].Fields).value("stacktrace", ""), trace);
  server.Stop();
}

bool CertificateNames(const std::filesystem::path& file, const char* ip) {
  FILE* in = std::fopen(file.c_str(), "r");
  X509* certificate = PEM_read_X509(in, nullptr, nullptr, nullptr);
  std::fclose(in);
  // X509_check_ip_asc gives 1 for a match, 0 for none and a negative number for an error, so only
  // 1 counts as named.
  const bool named = X509_check_ip_asc(certificate, ip, 0) == 1;
  X509_free(certificate);
  return named;
}

TEST(ServerFrontTest, TheLocalCertificateNamesTheBoundAddressAndLoopback) {
  EXPECT_EQ(CertificateNamesFor("127.0.0.1"), "IP:127.0.0.1,IP:::1,DNS:localhost");
  EXPECT_EQ(CertificateNamesFor("192.168.1.20"), "IP:192.168.1.20,IP:127.0.0.1,IP:::1,DNS:localhost");
  EXPECT_EQ(CertificateNamesFor("fd00::5"), "IP:fd00::5,IP:127.0.0.1,IP:::1,DNS:localhost");
  EXPECT_EQ(CertificateNamesFor("town.example"), "DNS:town.example,IP:127.0.0.1,IP:::1,DNS:localhost");
  // The host name differs between machines, so only the prefix is compared. The fallback without a
  // host name starts with "IP:" and would fail here.
  EXPECT_EQ(CertificateNamesFor("0.0.0.0").rfind("DNS:", 0), 0u);

  engine::testing::TempFolder folder;
  const LocalCertificates first = EnsureLocalCertificates(folder.path() / "tls");
  auto text = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Read before the second call, because both calls use the same paths and a remade authority
  // would overwrite this text.
  const std::string authority = text(first.AuthorityCertificate);
  EXPECT_FALSE(CertificateNames(first.ServerCertificate, "192.168.1.20"));
  // Bound elsewhere later: the server's certificate is made again under the same authority.
  const LocalCertificates moved = EnsureLocalCertificates(folder.path() / "tls", CertificateNamesFor("192.168.1.20"));
  EXPECT_TRUE(CertificateNames(moved.ServerCertificate, "192.168.1.20"));
  EXPECT_TRUE(CertificateNames(moved.ServerCertificate, "127.0.0.1"));
  EXPECT_EQ(text(moved.AuthorityCertificate), authority);
  const std::string issued = text(moved.ServerCertificate);
  EnsureLocalCertificates(folder.path() / "tls", CertificateNamesFor("192.168.1.20"));
  // A reissue would bring a new key and a random serial, so equal text means that the certificate
  // was left alone.
  EXPECT_EQ(text(moved.ServerCertificate), issued) << "a certificate that names the address is kept";
}

// Control characters become \x and two hexadecimal digits, so one request stays on one line and
// cannot steer a terminal, as "\x1b[2J" would by clearing it. The backslash is escaped too: a
// typed "\x0a" is logged as "\x5cx0a" and cannot be mistaken for an escaped line feed. The UTF-8
// bytes of "é" pass unchanged.
TEST(ServerFrontTest, LogLinesEscapeWhatCouldBreakThem) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {Case{"/api/raxo/x", "/api/raxo/x"}, Case{"/a\nb", "/a\\x0ab"}, Case{"/a\r\x1b[2J", "/a\\x0d\\x1b[2J"},
                        Case{"/a\\x0a", "/a\\x5cx0a"}, Case{"/caf\xc3\xa9", "/caf\xc3\xa9"}}) {
    EXPECT_EQ(LogSafe(c.text), c.logged) << c.text;
  }
}

}  // namespace
}  // namespace isle::server
