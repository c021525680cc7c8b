// What the server's benchmarks share: the game's form encoding, text that compresses as a town's save
// does, the 99th percentile of a run's latencies, and a main that keeps the server's request log out of
// the figures.
#pragma once

#include <httplib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace isle::bench {

inline constexpr const char* kServerApiKey = "0123456789abcdef0123456789abcdef";

inline std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name + "=" + httplib::detail::encode_query_param(value);
  }
  return body;
}

// Text that compresses about as a town's save does (not to nothing).
inline std::string TownText(std::size_t bytes, std::uint32_t seed) {
  std::string town;
  town.reserve(bytes);
  std::uint32_t state = seed;
  while (town.size() < bytes) {
    state = state * 1664525u + 1013904223u;
    town += "{\"Id\":\"b-" + std::to_string(state % 100000) + "\",\"U\":" + std::to_string(state % 97) + "},";
  }
  town.resize(bytes);
  return town;
}

// Reorders the latencies; 0 for none.
inline double Percentile99(std::vector<double>& latencies) {
  if (latencies.empty()) return 0;
  const auto p99 = latencies.begin() + static_cast<std::ptrdiff_t>(latencies.size() * 99 / 100);
  std::nth_element(latencies.begin(), p99, latencies.end());
  return *p99;
}

// A log that passes on only what its owner thread writes. The server logs each request from its own
// threads, and thousands of lines would bury the figures; but the benchmark library writes a failed
// check to the same std::clog on the case's thread just before it aborts, and that must stay readable.
class OwnThreadLog final : public std::streambuf {
 public:
  explicit OwnThreadLog(std::streambuf* out) : _out(out), _owner(std::this_thread::get_id()) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (std::this_thread::get_id() != _owner) return c;
    return _out->sputc(traits_type::to_char_type(c));
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (std::this_thread::get_id() != _owner) return count;
    return _out->sputn(text, count);
  }
  int sync() override { return std::this_thread::get_id() != _owner ? 0 : _out->pubsync(); }

 private:
  std::streambuf* _out;
  std::thread::id _owner;
};

// std::clog keeps only the calling thread's lines for as long as it lives.
class QuietServerLog {
 public:
  QuietServerLog() : _log(std::cerr.rdbuf()), _previous(std::clog.rdbuf(&_log)) {}
  ~QuietServerLog() { std::clog.rdbuf(_previous); }
  QuietServerLog(const QuietServerLog&) = delete;
  QuietServerLog& operator=(const QuietServerLog&) = delete;

 private:
  OwnThreadLog _log;
  std::streambuf* _previous;
};

inline int RunQuietly(int argc, char** argv) {
  const QuietServerLog quiet;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace isle::bench
