/*
 * Sends web requests to real servers on the loopback interface and checks the result, error, text
 * and headers that the request shows afterwards. The servers register their routes and then
 * listen, answering on a thread of their own, while the test's thread steps the loop through Await
 * to move the transfer along. Handlers leave what they saw in fields of the server, which the
 * tests compare once the operation is done. The later tests repeat the pattern over https with
 * certificates made on the spot, and the last one leaves the loop out.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/async_operation.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/net/testing/loopback_listener.h"
#include "engine/net/testing/throwaway_certificate.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Result = WebRequest::Result;

// A plain server on a free loopback port, for the length of one test.
class LoopbackServer : public testing::LoopbackListener<httplib::Server> {
 public:
  // The handlers capture this, and they are registered ahead of Start so that no request can
  // arrive before its route exists.
  LoopbackServer() {
    server.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
      received = request.body;
      receivedKey = request.get_header_value("X-Key");
      // True only if the name arrives as a header of its own, which is how the line break test
      // learns whether a refused header went out after all.
      receivedInjected = request.has_header("X-Injected");
      response.set_content("thanks", "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Outlasts the one-second timeout in the failure test, so there the client gives up first,
      // and leaves the dispose test time to abort a transfer that has no answer yet.
      Stall(2500ms);
      response.set_content("late", "text/plain");
    });
    server.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/passwd");
    });
    server.Get("/headers", [this](const httplib::Request&, httplib::Response& response) {
      ++headersServed;
      response.set_header("X-Island", "Pine");
      response.set_header("Date", "Wed, 01 May 2024 08:12:31 GMT");
      response.set_content("a body", "text/plain");
    });
    server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
      // Set on the redirect answer alone, so finding it after the transfer would mean that headers
      // of an earlier response had leaked into the final one.
      response.set_header("X-Before", "1");
      response.set_redirect("/headers");
    });
    // A body of ?bytes=N, announced with its length or, with &chunked, not.
    server.Get("/body", [](const httplib::Request& request, httplib::Response& response) {
      // std::stoul throws when the parameter is missing or not a number, so a request that is
      // really sent must carry ?bytes=.
      const std::size_t bytes = std::stoul(request.get_param_value("bytes"));
      if (!request.has_param("chunked")) {
        response.set_content(std::string(bytes, 'x'), "text/plain");
        return;
      }
      // Called again with a growing offset until done: for 5000 bytes it writes five pieces at
      // offsets 0 to 4000, and the sixth call, at 5000, ends the body. The count is captured by
      // value because the provider runs after this handler has returned.
      response.set_chunked_content_provider("text/plain", [bytes](size_t offset, httplib::DataSink& sink) {
        if (offset >= bytes) {
          sink.done();
          return true;
        }
        const std::string piece(std::min<std::size_t>(1000, bytes - offset), 'x');
        // A failed write returns false, which ends the stream; that is the way out when the client
        // hangs up midway, having met its limit.
        return sink.write(piece.data(), piece.size());
      });
    });
    Start();
  }
  std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  std::string received;  // read after the request completed
  std::string receivedKey;
  bool receivedInjected = false;
  // Atomic because handlers raise it on the server's thread while a test reads it before and after
  // a request.
  std::atomic<int> headersServed = 0;
};

// Owns the loop that a request needs in order to start and advance. Each test gets a fresh
// fixture, so no transfer carries over from one test to the next.
class WebRequestTest : public ::testing::Test {
 protected:
  // Ticks the loop in real time until the operation is done or a few seconds have gone by.
  void Await(const std::shared_ptr<AsyncOperation>& operation) {
    // Longer than the 5 second timeouts set below, so a stuck transfer ends with its own error
    // before this wait gives up.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!operation->isDone() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.005);
      // Gives the server's thread real time to answer; without the pause the loop would spin at
      // full speed.
      std::this_thread::sleep_for(1ms);
    }
    // A fatal assertion in a helper leaves only the helper, so the calling test still runs its
    // remaining checks after a wait that ran out.
    ASSERT_TRUE(operation->isDone());
  }

  Loop loop;
};

TEST_F(WebRequestTest, PostsAFormToALoopbackServer) {
  LoopbackServer server;
  WebForm form;
  // The value holds a space, an ampersand and an equals sign, which sent raw would read as another
  // field. They must arrive as %20, %26 and %3D, so the space is not written as a plus.
  form.AddField("name", "Ada & Bob=1");
  form.AddField("level", 12);
  std::shared_ptr<WebRequest> request = WebRequest::Post(server.Url("/form"), form);
  std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
  int completions = 0;
  // Adding the callback after sending is early enough, because with a loop running the operation
  // completes during a later step and not inside SendWebRequest.
  operation->completed.Add([&](AsyncOperation&) { ++completions; });
  EXPECT_FALSE(operation->isDone());
  Await(operation);
  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(operation->error(), "");
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "thanks");
  EXPECT_EQ(server.received, "name=Ada%20%26%20Bob%3D1&level=12");
  EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, FailuresOfALoopbackServerAreReported) {
  LoopbackServer server;
  int closedPort = 0;
  {
    // The inner scope ends this server at once and keeps only its port number, where nothing
    // listens any more, so connecting to it is refused.
    LoopbackServer gone;
    closedPort = gone.port;
  }
  struct Case {
    std::string url;
    int timeout;
    Result result;
    std::string error;
    std::string text;
  };
  // The 404 row alone expects a text, since an error status still brings a body. The slow row sets
  // a limit of 1 second against a 2.5 second stall. The last two rows expect one message whether
  // the file address comes from a redirect or from the caller.
  const Case cases[] = {
      {server.Url("/missing"), 0, Result::ProtocolError, "HTTP/1.1 404 Not Found", "no such page"},
      {server.Url("/slow"), 1, Result::ConnectionError, "Request timeout", ""},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, Result::ConnectionError,
       "Cannot connect to destination host", ""},
      {server.Url("/redirect"), 0, Result::ConnectionError, "Only http and https addresses can be requested", ""},
      {"file:///etc/passwd", 0, Result::ConnectionError, "Only http and https addresses can be requested", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::shared_ptr<WebRequest> request = WebRequest::Get(c.url);
    request->SetTimeout(c.timeout);
    std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
    Await(operation);
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(operation->error(), c.error);
    EXPECT_EQ(request->text(), c.text);
  }
}

TEST_F(WebRequestTest, ABodyOverTheRequestsLimitFailsItWithNothingKept) {
  LoopbackServer server;
  struct Case {
    std::size_t bytes;
    bool chunked;  // no length announced: counted as it comes
    std::size_t limit;
    bool taken;
  };
  // The limit is inclusive: 5000 bytes under 5000 pass and 5001 fail. The chunked rows cannot be
  // judged by an announced length, so 50,000 bytes must be stopped while they arrive. An empty
  // body fits even a limit of 0.
  const Case cases[] = {
      {5000, false, 5000, true}, {5001, false, 5000, false}, {5000, true, 5000, true},
      {50'000, true, 5000, false}, {0, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + (c.chunked ? " chunked" : "") + " under " + std::to_string(c.limit));
    std::shared_ptr<WebRequest> request =
        WebRequest::Get(server.Url("/body?bytes=") + std::to_string(c.bytes) + (c.chunked ? "&chunked=1" : ""));
    request->SetMaxResponseBytes(c.limit);
    Await(request->SendWebRequest());
    if (c.taken) {
      EXPECT_EQ(request->result(), Result::Success);
      EXPECT_EQ(request->text().size(), c.bytes);
    } else {
      EXPECT_EQ(request->result(), Result::DataProcessingError);
      // The message spells out 5000, so a row that expects a refusal must use that limit.
      EXPECT_EQ(request->error(), "The response body is larger than the request's limit of 5000 bytes");
      EXPECT_EQ(request->text(), "");
    }
  }
  // Never sent; it only reads the default.
  EXPECT_EQ(WebRequest::Get(server.Url("/body"))->maxResponseBytes(), WebRequest::kDefaultMaxResponseBytes);
}

TEST_F(WebRequestTest, RequestHeadersReachALoopbackServerAndLineBreaksAreRefused) {
  LoopbackServer server;
  std::shared_ptr<WebRequest> request = WebRequest::Post(server.Url("/form"), WebForm());
  request->SetRequestHeader("X-Key", "abc");
  testing::LogCapture log;
  // Sent as it is, the line break would end this header and start X-Injected as a second one. The
  // next call tries the same through the name. Both are dropped with a logged error, and the
  // request itself still goes through with X-Key.
  request->SetRequestHeader("X-Other", "x\r\nX-Injected: 1");
  request->SetRequestHeader("X-Injected: 1\r\nX", "y");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "was refused"));
  Await(request->SendWebRequest());
  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(server.receivedKey, "abc");
  EXPECT_FALSE(server.receivedInjected);
}

TEST(WebAddressTest, ReadsWhereAnAddressLeads) {
  struct Case {
    const char* url;
    std::optional<WebAddress> address;
  };
  // Scheme and host come back in lower case, and a missing port becomes 443 for https. User name,
  // path, query and fragment do not reach the result. Another scheme, port 0 and text that is no
  // address give none.
  const Case cases[] = {
      {"https://Pinewick.Lumo.Example/time.html", WebAddress{"https", "pinewick.lumo.example", 443}},
      {"HTTP://127.0.0.1:8080/", WebAddress{"http", "127.0.0.1", 8080}},
      {"https://user@host.example:8443/a?b#c", WebAddress{"https", "host.example", 8443}},
      {"ftp://host.example/", std::nullopt},
      {"https://user@host.example:0#c", std::nullopt},
      {"not an address", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const std::optional<WebAddress> address = ParseWebAddress(c.url);
    // Fatal, so the test stops on a mismatch and the comparisons below never read an empty
    // optional.
    ASSERT_EQ(address.has_value(), c.address.has_value());
    if (!address) continue;
    EXPECT_EQ(address->scheme, c.address->scheme);
    EXPECT_EQ(address->host, c.address->host);
    EXPECT_EQ(address->port, c.address->port);
  }
}

TEST_F(WebRequestTest, DisposingARequestToALoopbackServerAbortsItOnce) {
  LoopbackServer server;
  std::shared_ptr<WebRequest> request = WebRequest::Get(server.Url("/slow"));
  // Held apart from the request, so its state can still be read after the request is gone.
  std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
  int completions = 0;
  operation->completed.Add([&](AsyncOperation&) { ++completions; });
  // One step puts the transfer in flight while the server is still stalling.
  loop.Step(0.01);
  request->Dispose();
  // Dispose, the destructor and the next step could each complete the operation; the count of 1
  // shows that only one of them does.
  request.reset();
  loop.Step(0.01);
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(operation->error(), "Request aborted");
  EXPECT_EQ(completions, 1);
}

// The server's Get routes answer HEAD too, without the body, so the text stays empty although the
// handler sets one. Both paths must end at /headers with the same values, looked up in a different
// letter case than they were sent.
TEST_F(WebRequestTest, HeadToALoopbackServerGivesTheFinalResponsesHeaders) {
  LoopbackServer server;
  for (const char* path : {"/headers", "/moved"}) {
    SCOPED_TRACE(path);
    std::shared_ptr<WebRequest> request = WebRequest::Head(server.Url(path));
    EXPECT_EQ(request->method(), "HEAD");
    Await(request->SendWebRequest());
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(request->GetResponseHeader("x-island"), "Pine");
    EXPECT_EQ(request->GetResponseHeader("DATE"), "Wed, 01 May 2024 08:12:31 GMT");
    EXPECT_EQ(request->GetResponseHeader("X-Before"), std::nullopt);
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
    EXPECT_EQ(request->finalUrl(), server.Url("/headers"));
  }
}

// An https server on a free loopback port with a certificate made for the test.
class LoopbackTlsServer : public testing::LoopbackListener<httplib::SSLServer> {
 public:
  // The base class receives the certificate and key when it is constructed, so a server keeps one
  // certificate for life and a test needs a new server to present another.
  explicit LoopbackTlsServer(const testing::ThrowawayCertificate& certificate)
      : LoopbackListener(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    server.Get("/headers", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("X-Island", "Pine");
    });
    // Redirects to the address in ?to=.
    server.Get("/go", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    Start();
  }
  std::string Url(const char* host, const char* path) const {
    return std::string("https://") + host + ":" + std::to_string(port) + path;
  }
};

TEST_F(WebRequestTest, HttpsToALoopbackServerChecksTheCertificate) {
  testing::TempFolder folder;
  const testing::ThrowawayCertificate certificate(folder.path(), "server");
  // A certificate that did not sign the served one: trusting it must not make the server
  // acceptable.
  const testing::ThrowawayCertificate stranger(folder.path(), "stranger");
  // Made out to another host. Its row trusts the certificate itself, so the name is the only thing
  // left to fail.
  const testing::ThrowawayCertificate misnamed(folder.path(), "misnamed", "DNS:elsewhere.example");
  struct Case {
    const testing::ThrowawayCertificate* served;
    const char* host;
    std::string trusted;  // empty: the system's authorities
    Result result;
    std::string error;
  };
  const Case cases[] = {
      {&certificate, "127.0.0.1", certificate.certificateFile, Result::Success, ""},
      {&certificate, "localhost", certificate.certificateFile, Result::Success, ""},
      {&certificate, "127.0.0.1", "", Result::ConnectionError, "SSL certificate problem"},
      {&certificate, "127.0.0.1", stranger.certificateFile, Result::ConnectionError, "SSL certificate problem"},
      {&misnamed, "127.0.0.1", misnamed.certificateFile, Result::ConnectionError,
       "no alternative certificate subject name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " trusting '" + c.trusted + "'");
    LoopbackTlsServer server(*c.served);
    std::shared_ptr<WebRequest> request = WebRequest::Head(server.Url(c.host, "/headers"));
    request->SetCertificateAuthorityFile(c.trusted);
    request->SetTimeout(5);
    Await(request->SendWebRequest());
    EXPECT_EQ(request->result(), c.result);
    // Compared in part, because the rest of the message depends on the TLS library behind libcurl.
    EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
    // A failed check must leave no header behind, since the request may not take an answer from a
    // server it did not accept.
    EXPECT_EQ(request->GetResponseHeader("X-Island").has_value(), c.result == Result::Success);
  }
}

TEST_F(WebRequestTest, ARequestBegunOverHttpsFollowsNoRedirectToPlainHttp) {
  testing::TempFolder folder;
  const testing::ThrowawayCertificate certificate(folder.path(), "server");
  LoopbackTlsServer secure(certificate);
  LoopbackServer plain;
  struct Case {
    std::string url;
    Result result;
    std::string error;
    std::string finalUrl;
    int plainServed;  // answers of the plain server's "/headers"
  };
  // Placed raw in the ?to= query below, which works because this address holds no ampersand or
  // fragment mark that would cut it short.
  const std::string toPlain = plain.Url("/headers");
  const std::string toSecure = secure.Url("127.0.0.1", "/headers");
  // Leaving https is refused before the plain server is asked, hence 0 answers there. A relative
  // target keeps the https scheme and is followed. From http to http is allowed, and counts 1
  // because only /headers raises the counter, not /moved.
  const Case cases[] = {
      {secure.Url("127.0.0.1", "/go?to=") + toPlain, Result::ConnectionError,
       "A redirect from https to '" + toPlain + "' was refused: it leaves https", "", 0},
      {secure.Url("127.0.0.1", "/go?to=/headers"), Result::Success, "", toSecure, 0},
      {plain.Url("/moved"), Result::Success, "", toPlain, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The plain server lives through all rows, so each row compares against the count at its
    // start.
    const int served = plain.headersServed;
    std::shared_ptr<WebRequest> request = WebRequest::Get(c.url);
    request->SetCertificateAuthorityFile(certificate.certificateFile);
    request->SetTimeout(5);
    Await(request->SendWebRequest());
    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->error(), c.error);
    EXPECT_EQ(request->finalUrl(), c.finalUrl);
    EXPECT_EQ(request->GetResponseHeader("X-Island").has_value(), c.result == Result::Success);
    EXPECT_EQ(plain.headersServed - served, c.plainServed);
  }
}

// Uses no fixture, so no Loop exists. The operation must be done when SendWebRequest returns, as
// nothing would ever tick it.
TEST(WebRequestWithoutLoopTest, FailsAtOnce) {
  std::shared_ptr<WebRequest> request = WebRequest::Get("http://127.0.0.1:1/");
  std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(request->result(), Result::ConnectionError);
}

}  // namespace
}  // namespace engine
