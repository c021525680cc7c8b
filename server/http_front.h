// The server's HTTP front: one thread reads every connection's request (the TLS handshake, the
// headers, then a body announced by its length) against short deadlines, and a worker gets only a
// request that has fully arrived. Idle, slow or half-sent connections therefore hold no worker, and
// what is over the header or body limits is refused before it is read. The HTTP library still parses
// the request, routes it and writes the reply.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}

namespace isle::server {

struct FrontLimits {
  int ListenBacklog = 1024;
  int WorkerThreads = 16;
  std::size_t MaxConnections = 4000;
  std::size_t MaxHeaderBytes = 16 * 1024;  // the request line and every header
  std::size_t MaxHeaderCount = 64;
  std::size_t MaxBodyBytes = 8u * 1024u * 1024u;
  int HeaderSeconds = 5;     // from a connection's first byte (or its arrival) to its last header
  int BodySeconds = 15;      // from the last header to the body's last byte: the game gives up at 15 s
  int KeepAliveSeconds = 5;  // a kept connection's wait for its next request
  int KeepAliveRequests = 100;
  int WriteSeconds = 15;     // a reply's wait for a reader that does not read
};

// The text with every control character and backslash written as an escape, for a log line that
// what a client sent cannot break or forge.
std::string LogSafe(std::string_view text);

class HttpFront {
 public:
  // Plain HTTP without a certificate and key, HTTPS with both. Throws std::runtime_error when they
  // do not load.
  HttpFront(FrontLimits limits, const std::string& certificateFile, const std::string& keyFile);
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // Where the routes and handlers go.
  httplib::Server& Http();
  // The port bound (a free one for 0), or -1.
  int Bind(const std::string& address, int port);
  // Serves on the calling thread until Stop.
  void Serve();
  bool IsRunning() const;
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace isle::server
