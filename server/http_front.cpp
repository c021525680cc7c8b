/*
 * Accepted sockets are parked on one epoll thread until a request can be served, then lent to a
 * worker. The library's accept loop calls Impl::Adopt, Arrive queues the connection and wakes
 * Loop, and Advance moves it through its phases until HandOver gives it to the pool. There
 * Impl::Serve replays the buffered bytes to the library through ConnectionStream, then lets the
 * connection die or returns it through Arrive. A Connection has one owner at a time, so its fields
 * need no lock; arrivals, the stopping flag and the open count are what the threads share.
 */
#include "server/http_front.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace isle::server {
namespace {

using Clock = std::chrono::steady_clock;

// One client socket with what is needed to resume it on another thread. Destroying it ends the
// connection.
struct Connection {
  enum class Phase { Handshake, Idle, Headers, Body, Draining };

  int fd = -1;
  SSL* ssl = nullptr;
  // Points at Impl::open once Adopt has counted the connection; until then it is null, so the
  // destructor takes back only what was added.
  std::atomic<std::size_t>* open = nullptr;
  Phase phase = Phase::Idle;
  std::string in;              // arrived and not yet read by the library
  std::size_t requestEnd = 0;  // where a body of announced length ends in `in`; 0 when chunked
  // What it limits depends on the phase: handshake and first headers together, the wait for a next
  // request, the body, or the drain. Loop enforces it; a worker uses deadlines of its own.
  Clock::time_point deadline;
  int served = 0;
  bool watchingWrites = false;  // TLS may need to write before it can read on

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    // No close_notify: the peer may be gone, and a reply's length already tells where it ends.
    if (ssl != nullptr) SSL_free(ssl);
    if (fd >= 0) ::close(fd);
    if (open != nullptr) --*open;
  }
};

// Waits for the socket until the deadline; false when it passes first.
bool Wait(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    // Recomputed on each turn, so interruptions and the one-second slices below do not stretch the
    // total wait. Less than a millisecond left rounds down to 0 and counts as passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{fd, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(std::min<std::int64_t>(left, 1000)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

enum : ssize_t { kWouldBlock = -1, kFailed = -2 };

// One non-blocking read: bytes, 0 at the peer's end, or kWouldBlock / kFailed.
ssize_t ReadSome(Connection& connection, char* buffer, std::size_t size, short* waitFor) {
  *waitFor = POLLIN;
  if (connection.ssl == nullptr) {
    const ssize_t read = ::recv(connection.fd, buffer, size, 0);
    if (read >= 0) return read;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? kWouldBlock : kFailed;
  }
  // SSL_get_error looks at this thread's OpenSSL error queue as well as the return value, so an
  // error left by another connection on the thread would otherwise be taken for this one's.
  ERR_clear_error();
  const int read = SSL_read(connection.ssl, buffer, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
  if (read > 0) return read;
  switch (SSL_get_error(connection.ssl, read)) {
    case SSL_ERROR_WANT_READ: return kWouldBlock;
    case SSL_ERROR_WANT_WRITE: *waitFor = POLLOUT; return kWouldBlock;
    case SSL_ERROR_ZERO_RETURN: return 0;
    default: return kFailed;
  }
}

ssize_t WriteSome(Connection& connection, const char* data, std::size_t size, short* waitFor) {
  *waitFor = POLLOUT;
  if (connection.ssl == nullptr) {
    // MSG_NOSIGNAL turns a write to a peer that has gone into an EPIPE error, and so into kFailed,
    // instead of a SIGPIPE that could end the process.
    const ssize_t written = ::send(connection.fd, data, size, MSG_NOSIGNAL);
    if (written >= 0) return written;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? kWouldBlock : kFailed;
  }
  ERR_clear_error();
  const int written = SSL_write(connection.ssl, data, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
  if (written > 0) return written;
  switch (SSL_get_error(connection.ssl, written)) {
    case SSL_ERROR_WANT_WRITE: return kWouldBlock;
    case SSL_ERROR_WANT_READ: *waitFor = POLLIN; return kWouldBlock;
    default: return kFailed;
  }
}

// Leaves ip and port as they were when the lookup fails, for example once the peer has
// disconnected. A family other than IPv4 or IPv6 gives an empty ip and leaves port alone.
void Address(int fd, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if ((peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
            : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length)) != 0) {
    return;
  }
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

// The library's view of one request on a connection: first what the front has read, then the socket
// itself (a chunked body), until the request's deadline.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(Connection& connection, Clock::time_point readDeadline, int writeSeconds, std::size_t maxReadBytes)
      : _connection(connection), _readDeadline(readDeadline), _writeSeconds(writeSeconds), _readLeft(maxReadBytes) {}

  bool is_readable() const override {
    // Bytes in `in` or already decrypted inside OpenSSL are checked before polling, because the
    // socket shows no event for them and Wait could sit until the deadline.
    return _consumed < _connection.in.size() ||
           (_connection.ssl != nullptr && SSL_pending(_connection.ssl) > 0) ||
           Wait(_connection.fd, POLLIN, _readDeadline);
  }
  bool is_writable() const override {
    return Wait(_connection.fd, POLLOUT, Clock::now() + std::chrono::seconds(_writeSeconds));
  }
  ssize_t read(char* ptr, size_t size) override {
    // The buffered request is replayed first, and one call does not mix it with socket bytes: with
    // 10 bytes left and 4096 asked for, it returns 10.
    if (_consumed < _connection.in.size()) {
      const std::size_t taken = std::min(size, _connection.in.size() - _consumed);
      std::memcpy(ptr, _connection.in.data() + _consumed, taken);
      _consumed += taken;
      return static_cast<ssize_t>(taken);
    }
    // Only a chunked body is read from here on; its length was never announced, so it is counted.
    if (_readLeft == 0) {
      _failed = true;
      return -1;
    }
    size = std::min(size, _readLeft);
    for (;;) {
      short waitFor = 0;
      const ssize_t read = ReadSome(_connection, ptr, size, &waitFor);
      if (read > 0) _readLeft -= static_cast<std::size_t>(read);
      if (read >= 0) return read;
      if (read == kFailed || !Wait(_connection.fd, waitFor, _readDeadline)) {
        _failed = true;
        return -1;
      }
    }
  }
  ssize_t write(const char* ptr, size_t size) override {
    NoteConnectionClose(std::string_view(ptr, size));
    const auto deadline = Clock::now() + std::chrono::seconds(_writeSeconds);
    for (;;) {
      short waitFor = 0;
      const ssize_t written = WriteSome(_connection, ptr, size, &waitFor);
      if (written >= 0) return written;
      if (written == kFailed || !Wait(_connection.fd, waitFor, deadline)) {
        _failed = true;
        return -1;
      }
    }
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(_connection.fd, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(_connection.fd, false, ip, port); }
  socket_t socket() const override { return _connection.fd; }

  std::size_t Consumed() const { return _consumed; }
  bool Failed() const { return _failed; }
  bool SaidClose() const { return _saidClose; }

 private:
  // A route may end its connection by answering "Connection: close"; the front must then not wait
  // for another request on it.
  void NoteConnectionClose(std::string_view data) {
    if (data.rfind("HTTP/1.", 0) != 0) return;
    // The search stops at the end of the head, so body bytes sent in the same write do not count.
    // The cut keeps the CRLF of the last header, which the pattern needs when Connection comes
    // last.
    const std::size_t end = data.find("\r\n\r\n");
    if (data.substr(0, end == std::string_view::npos ? data.size() : end + 2).find("\r\nConnection: close\r\n") !=
        std::string_view::npos) {
      _saidClose = true;
    }
  }

  Connection& _connection;
  Clock::time_point _readDeadline;
  int _writeSeconds;
  std::size_t _readLeft;
  // How far into `in` the library has read; Impl::Serve uses it to find where the next request
  // begins.
  std::size_t _consumed = 0;
  bool _failed = false;
  bool _saidClose = false;
};

// The library's accept loop hands over each socket at once, so it runs them on its own thread.
class InlineQueue final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// What the front needs of a request's head.
struct Head {
  int refusal = 0;  // a status to answer at once, or 0
  std::size_t length = 0;
  bool chunked = false;
  std::size_t expectBegin = std::string::npos;  // the "Expect: 100-continue" line, with its CRLF
  std::size_t expectEnd = 0;
};

// Walks the lines after the request line and picks out what decides how the body is read; the rest
// is left to the library. `head` comes without its closing blank line, so the last header ends at
// head.size() rather than at a CRLF. A bad line returns at once, while the 413 is decided after
// the walk.
Head ReadHead(std::string_view head, const FrontLimits& limits) {
  Head result;
  std::size_t count = 0;
  bool haveLength = false;
  std::size_t at = head.find("\r\n");
  while (at != std::string_view::npos && at < head.size()) {
    const std::size_t begin = at + 2;
    std::size_t end = head.find("\r\n", begin);
    if (end == std::string_view::npos) end = head.size();
    const std::string_view line = head.substr(begin, end - begin);
    at = end == head.size() ? std::string_view::npos : end;
    if (line.empty()) continue;
    if (++count > limits.MaxHeaderCount) return Head{431};
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return Head{400};
    const std::string_view name = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (EqualsIgnoringCase(name, "Content-Length")) {
      std::size_t length = 0;
      // Only digits pass, so signs and lists are refused. At most 18 of them stay below 10^18,
      // which a 64-bit size_t holds, so the conversion below cannot wrap.
      if (value.empty() || value.size() > 18 || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Head{400};
      }
      for (char c : value) length = length * 10 + static_cast<std::size_t>(c - '0');
      // Repeated lengths pass when they agree; two different ones would leave the request's end
      // ambiguous.
      if (haveLength && length != result.length) return Head{400};
      haveLength = true;
      result.length = length;
    } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
      result.chunked = true;
    } else if (EqualsIgnoringCase(name, "Expect") && EqualsIgnoringCase(value, "100-continue")) {
      result.expectBegin = begin;
      // Counts in the line's CRLF. For the last header that CRLF lies just past `head` but is
      // still in the connection's buffer, where Advance does the erasing.
      result.expectEnd = end + 2;
    }
  }
  if (result.length > limits.MaxBodyBytes) result.refusal = 413;
  return result;
}

const char* StatusText(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
  }
}

template <class Base>
class FrontedServer;

}  // namespace

std::string LogSafe(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so that an escape in the log cannot be confused with the same
    // characters sent by a client: a newline becomes \x0a and a backslash \x5c. Bytes from 0x80 up
    // pass through, which keeps UTF-8 text readable.
    if (byte < 0x20 || byte == 0x7f || c == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

struct HttpFront::Impl {
  FrontLimits limits;
  std::unique_ptr<httplib::Server> http;
  std::function<bool(httplib::Stream&, bool, bool&)> process;
  std::function<int()> listeningSocket;
  SSL_CTX* tls = nullptr;  // owned by the library's server
  int epoll = -1;
  int wake = -1;
  std::atomic<bool> stopping{false};
  std::atomic<std::size_t> open{0};
  std::mutex arrivalsLock;
  std::vector<Connection*> arrivals;  // adopted, or handed back by a worker
  // Belongs to the loop thread and so has no lock; Stop touches it after joining that thread. A
  // connection lent to a worker is not in here.
  std::unordered_map<int, std::unique_ptr<Connection>> waiting;
  std::unique_ptr<httplib::ThreadPool> workers;
  std::thread thread;
  bool stopped = false;

  void Adopt(int fd);
  void Loop();
  void TakeArrivals();
  void Advance(int fd);
  void Refuse(Connection& connection, int status);
  void HandOver(int fd);
  void Serve(std::unique_ptr<Connection> connection);
  void Arrive(std::unique_ptr<Connection> connection);
  void Watch(const Connection& connection, int operation, std::uint32_t events) const;
  void Drop(int fd);
};

namespace {

template <class Base>
class FrontedServer final : public Base {
 public:
  template <class... Args>
  explicit FrontedServer(std::function<void(socket_t)> adopt, Args&&... args)
      : Base(std::forward<Args>(args)...), _adopt(std::move(adopt)) {}

  bool Process(httplib::Stream& stream, bool closeConnection, bool& closed) {
    return this->process_request(stream, closeConnection, closed, nullptr);
  }
  int ListeningSocket() const { return this->svr_sock_; }

 private:
  // Takes the place of the library's own serving of an accepted socket. Adopt takes the socket
  // over, and with TLS the handshake is done later, in Advance, so a slow client does not hold up
  // accepting.
  bool process_and_close_socket(socket_t sock) override {
    _adopt(sock);
    return true;
  }

  std::function<void(socket_t)> _adopt;
};

}  // namespace

HttpFront::HttpFront(FrontLimits limits, const std::string& certificateFile, const std::string& keyFile)
    : _impl(std::make_unique<Impl>()) {
  Impl& impl = *_impl;
  impl.limits = limits;
  auto take = [&impl](socket_t sock) { impl.Adopt(sock); };
  auto adopt = [&impl](auto server) {
    auto* raw = server.get();
    impl.process = [raw](httplib::Stream& stream, bool closeConnection, bool& closed) {
      return raw->Process(stream, closeConnection, closed);
    };
    impl.listeningSocket = [raw] { return raw->ListeningSocket(); };
    impl.http = std::move(server);
  };
  if (!certificateFile.empty() && !keyFile.empty()) {
    auto https = std::make_unique<FrontedServer<httplib::SSLServer>>(take, certificateFile.c_str(), keyFile.c_str());
    if (!https->is_valid()) throw std::runtime_error("The server's certificate or key does not load");
    impl.tls = https->ssl_context();
    // Partial writes let SSL_write return after part of the data, as send does. The second mode
    // lets a retry come from a different buffer address, which OpenSSL otherwise rejects.
    SSL_CTX_set_mode(impl.tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // TLS writes go through write(2), which would raise SIGPIPE on a peer that has gone.
    ::signal(SIGPIPE, SIG_IGN);
    adopt(std::move(https));
  } else {
    adopt(std::make_unique<FrontedServer<httplib::Server>>(take));
  }
  impl.http->new_task_queue = [] { return new InlineQueue; };
  // Only for the "Keep-Alive" header the library writes: the front keeps the connections.
  impl.http->set_keep_alive_timeout(limits.KeepAliveSeconds);
  impl.http->set_keep_alive_max_count(static_cast<std::size_t>(std::max(1, limits.KeepAliveRequests)));
  impl.epoll = ::epoll_create1(EPOLL_CLOEXEC);
  impl.wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (impl.epoll < 0 || impl.wake < 0) throw std::runtime_error("The server's front could not start");
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = impl.wake;
  ::epoll_ctl(impl.epoll, EPOLL_CTL_ADD, impl.wake, &event);
  impl.workers = std::make_unique<httplib::ThreadPool>(static_cast<std::size_t>(std::max(1, limits.WorkerThreads)));
  impl.thread = std::thread([&impl] { impl.Loop(); });
}

HttpFront::~HttpFront() {
  // The loop and the workers use both descriptors until Stop has joined them, so they are closed
  // after it.
  Stop();
  ::close(_impl->epoll);
  ::close(_impl->wake);
}

httplib::Server& HttpFront::Http() { return *_impl->http; }

int HttpFront::Bind(const std::string& address, int port) {
  const int bound = port == 0 ? _impl->http->bind_to_any_port(address) : (_impl->http->bind_to_port(address, port) ? port : -1);
  // The library listens with a queue of 5; a second listen(2) on the socket only widens it.
  if (bound > 0) ::listen(_impl->listeningSocket(), std::max(1, _impl->limits.ListenBacklog));
  return bound;
}

void HttpFront::Serve() { _impl->http->listen_after_bind(); }

bool HttpFront::IsRunning() const { return _impl->http->is_running(); }

void HttpFront::Stop() {
  Impl& impl = *_impl;
  if (impl.stopped) return;
  impl.stopped = true;
  // The order matters: the library is told to stop accepting, then the loop is woken and joined so
  // that it queues no more work, then the pool shuts down. A worker may still hand back a
  // connection in that time, so the arrivals are deleted last.
  impl.http->stop();
  impl.stopping = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(impl.wake, &one, sizeof one);
  impl.thread.join();
  impl.workers->shutdown();
  impl.waiting.clear();
  for (Connection* connection : impl.arrivals) delete connection;
  impl.arrivals.clear();
}

void HttpFront::Impl::Adopt(int fd) {
  if (stopping || open >= limits.MaxConnections) {
    ::close(fd);
    return;
  }
  auto connection = std::make_unique<Connection>();
  connection->fd = fd;
  // Set together with the count below, so that each later way out, including the early return when
  // SSL_new fails, gives the slot back through the destructor.
  connection->open = &open;
  ++open;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  // A reply's head and body are separate writes; without this the body waits for the head's ACK.
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (tls != nullptr) {
    connection->ssl = SSL_new(tls);
    if (connection->ssl == nullptr) return;
    SSL_set_fd(connection->ssl, fd);
    connection->phase = Connection::Phase::Handshake;
  }
  connection->deadline = Clock::now() + std::chrono::seconds(limits.HeaderSeconds);
  Arrive(std::move(connection));
}

void HttpFront::Impl::Arrive(std::unique_ptr<Connection> connection) {
  {
    std::lock_guard guard(arrivalsLock);
    arrivals.push_back(connection.release());
  }
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(wake, &one, sizeof one);
}

void HttpFront::Impl::Watch(const Connection& connection, int operation, std::uint32_t events) const {
  epoll_event event{};
  event.events = events;
  event.data.fd = connection.fd;
  ::epoll_ctl(epoll, operation, connection.fd, &event);
}

// Takes the socket out of epoll while its descriptor is still open, then destroys the connection,
// which closes it. Callers must not touch the connection afterwards.
void HttpFront::Impl::Drop(int fd) {
  auto found = waiting.find(fd);
  if (found == waiting.end()) return;
  ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
  waiting.erase(found);
}

void HttpFront::Impl::Loop() {
  std::vector<epoll_event> events(256);
  auto lastSweep = Clock::now();
  while (!stopping) {
    // The 100 ms timeout keeps deadlines checked when no socket has anything to report.
    const int ready = ::epoll_wait(epoll, events.data(), static_cast<int>(events.size()), 100);
    for (int i = 0; i < ready; ++i) {
      const int fd = events[static_cast<std::size_t>(i)].data.fd;
      if (fd == wake) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = ::read(wake, &count, sizeof count);
        continue;
      }
      Advance(fd);
    }
    // New connections join after the whole batch. A descriptor number closed by an earlier event
    // and reused by a new socket therefore cannot receive an event meant for the old one; Advance
    // finds no entry and returns.
    TakeArrivals();
    const auto now = Clock::now();
    if (now - lastSweep < std::chrono::milliseconds(100)) continue;
    lastSweep = now;
    std::vector<int> late;
    for (const auto& [fd, connection] : waiting) {
      if (connection->deadline <= now) late.push_back(fd);
    }
    for (int fd : late) {
      Connection& connection = *waiting[fd];
      // A client part-way through a request is told 408; one in the handshake, idle or draining is
      // dropped without a reply.
      if (connection.phase == Connection::Phase::Headers || connection.phase == Connection::Phase::Body) {
        Refuse(connection, 408);
      } else {
        Drop(fd);
      }
    }
  }
}

void HttpFront::Impl::TakeArrivals() {
  std::vector<Connection*> taken;
  {
    std::lock_guard guard(arrivalsLock);
    taken.swap(arrivals);
  }
  for (Connection* raw : taken) {
    std::unique_ptr<Connection> connection(raw);
    if (stopping) continue;
    const int fd = connection->fd;
    connection->watchingWrites = false;
    // Registered and in the map before Advance runs, since Advance may at once drop it or hand it
    // to a worker, and both undo these two steps.
    Watch(*connection, EPOLL_CTL_ADD, EPOLLIN);
    waiting[fd] = std::move(connection);
    // What a worker left behind (a pipelined request, bytes TLS has already decrypted) raises no event.
    Advance(fd);
  }
}

void HttpFront::Impl::Refuse(Connection& connection, int status) {
  const std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) +
                            "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  short waitFor = 0;
  // A single attempt: the loop thread must not wait for a slow reader, so what the socket does not
  // take is lost.
  WriteSome(connection, reply.data(), reply.size(), &waitFor);
  // Reading on for a moment lets the refusal reach a client still sending, where closing on unread
  // bytes would reset the connection before the client reads it.
  ::shutdown(connection.fd, SHUT_WR);
  connection.phase = Connection::Phase::Draining;
  connection.deadline = Clock::now() + std::chrono::seconds(2);
  connection.in.clear();
  connection.watchingWrites = false;
  Watch(connection, EPOLL_CTL_MOD, EPOLLIN);
}

// Carries a connection as far as its available bytes allow, without blocking. Drop and HandOver
// end this thread's hold on it, so each is followed by a return.
void HttpFront::Impl::Advance(int fd) {
  auto found = waiting.find(fd);
  if (found == waiting.end()) return;
  Connection& connection = *found->second;
  using Phase = Connection::Phase;
  if (connection.phase == Phase::Handshake) {
    ERR_clear_error();
    const int accepted = SSL_accept(connection.ssl);
    if (accepted != 1) {
      const int error = SSL_get_error(connection.ssl, accepted);
      if (error == SSL_ERROR_WANT_READ) return Watch(connection, EPOLL_CTL_MOD, EPOLLIN);
      if (error == SSL_ERROR_WANT_WRITE) return Watch(connection, EPOLL_CTL_MOD, EPOLLOUT);
      return Drop(fd);
    }
    connection.phase = Phase::Idle;
    // No return here: the first request may have come in with the end of the handshake, and once
    // OpenSSL has taken it off the socket no further event announces it.
    Watch(connection, EPOLL_CTL_MOD, EPOLLIN);
  }
  char buffer[16 * 1024];
  for (;;) {
    const Phase before = connection.phase;
    // Read what has come, up to what the phase may hold.
    for (;;) {
      // Headers may run one byte past their limit so that `in` can be seen to exceed it: with the
      // default, 16384 bytes without a blank line still wait and 16385 are refused. A read may
      // overshoot the mark by nearly a buffer, and the extra bytes stay in `in`.
      const std::size_t room = connection.phase == Phase::Body ? connection.requestEnd : limits.MaxHeaderBytes + 1;
      if (connection.phase != Phase::Draining && connection.in.size() >= room) break;
      short waitFor = 0;
      const ssize_t read = ReadSome(connection, buffer, sizeof buffer, &waitFor);
      if (read == kWouldBlock) {
        // EPOLLOUT is asked for only while TLS wants it; a socket is writable nearly all the time,
        // so leaving it on would wake the loop without pause.
        if ((waitFor == POLLOUT) != connection.watchingWrites) {
          connection.watchingWrites = waitFor == POLLOUT;
          Watch(connection, EPOLL_CTL_MOD, connection.watchingWrites ? EPOLLIN | EPOLLOUT : EPOLLIN);
        }
        break;
      }
      if (read <= 0) return Drop(fd);
      if (connection.phase == Phase::Draining) continue;
      connection.in.append(buffer, static_cast<std::size_t>(read));
    }
    // A worker may have left the next request's first bytes behind, so this is not tied to a read.
    if (connection.phase == Phase::Idle && !connection.in.empty()) {
      connection.phase = Phase::Headers;
      // A new connection's deadline runs from its arrival; a kept one's from its next request's first byte.
      if (connection.served > 0) connection.deadline = Clock::now() + std::chrono::seconds(limits.HeaderSeconds);
    }
    if (connection.phase == Phase::Headers) {
      const std::size_t end = connection.in.find("\r\n\r\n");
      if (end == std::string::npos) {
        if (connection.in.size() > limits.MaxHeaderBytes) Refuse(connection, 431);
        return;
      }
      std::size_t headEnd = end + 4;
      if (headEnd > limits.MaxHeaderBytes) return Refuse(connection, 431);
      const Head head = ReadHead(std::string_view(connection.in).substr(0, end), limits);
      if (head.refusal != 0) return Refuse(connection, head.refusal);
      // The end of a chunked body is not known in advance, so the worker reads it through
      // ConnectionStream. An Expect line stays in place for the library.
      if (head.chunked) {
        connection.requestEnd = 0;
        return HandOver(fd);
      }
      // The whole body is read here, so a client waiting to be asked for it is asked now, once.
      if (head.expectBegin != std::string::npos) {
        // Removed so that the library does not ask for the body a second time. In a 40-byte head
        // of "GET / HTTP/1.1" and this header, the line spans 16 to 38, so 22 bytes go and headEnd
        // falls from 40 to 18.
        connection.in.erase(head.expectBegin, head.expectEnd - head.expectBegin);
        headEnd -= head.expectEnd - head.expectBegin;
        if (connection.in.size() < headEnd + head.length) {
          static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
          short waitFor = 0;
          // The loop keeps no unsent output, so if not all 25 bytes go out at once the connection
          // ends.
          if (WriteSome(connection, kContinue.data(), kContinue.size(), &waitFor) != static_cast<ssize_t>(kContinue.size())) {
            return Drop(fd);
          }
        }
      }
      // A 200-byte head with a 50-byte body ends at 250. Without a body the request ends with its
      // head and is handed over just below.
      connection.requestEnd = headEnd + head.length;
      connection.phase = Phase::Body;
      connection.deadline = Clock::now() + std::chrono::seconds(limits.BodySeconds);
    }
    if (connection.phase == Phase::Body && connection.in.size() >= connection.requestEnd) return HandOver(fd);
    // A phase change goes round again, because the body's mark may allow more reading and bytes
    // held inside OpenSSL raise no event. Without a change, the next event carries on.
    if (connection.phase == before) return;
  }
}

void HttpFront::Impl::HandOver(int fd) {
  auto found = waiting.find(fd);
  ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
  // The socket has left epoll, or the loop would keep getting events for bytes the worker is
  // reading. The job carries a raw pointer because std::function must be copyable and a unique_ptr
  // is not; it takes ownership again when it runs.
  Connection* connection = found->second.release();
  waiting.erase(found);
  workers->enqueue([this, connection] { Serve(std::unique_ptr<Connection>(connection)); });
}

void HttpFront::Impl::Serve(std::unique_ptr<Connection> connection) {
  // A chunked body's framing on top of the body limit.
  const std::size_t maxReadBytes = limits.MaxBodyBytes + limits.MaxBodyBytes / 8 + 64 * 1024;
  ConnectionStream stream(*connection, Clock::now() + std::chrono::seconds(limits.BodySeconds), limits.WriteSeconds,
                          maxReadBytes);
  // The count goes up whichever condition decides. With a limit of 100 the hundredth request is
  // the last, and the library is told to close after it.
  const bool last = ++connection->served >= limits.KeepAliveRequests || stopping;
  bool closed = false;
  const bool written = process(stream, last, closed);
  if (!written || closed || last || stream.Failed() || stream.SaidClose()) return;
  // A body the route did not read is passed over, not taken for the next request.
  connection->in.erase(0, std::min(connection->in.size(), std::max(stream.Consumed(), connection->requestEnd)));
  // Bytes left in `in` belong to the next request: with requestEnd at 300, no more than that
  // consumed and 420 bytes held, 120 stay for Advance to look at.
  connection->phase = Connection::Phase::Idle;
  connection->requestEnd = 0;
  connection->deadline = Clock::now() + std::chrono::seconds(limits.KeepAliveSeconds);
  // Ownership passes to the loop thread here, so nothing below may touch the connection, nor use
  // the stream that refers to it.
  Arrive(std::move(connection));
}

}  // namespace isle::server
