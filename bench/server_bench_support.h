// What the server's benchmarks share: the game's form encoding, text that compresses as a town's save
// does, the 99th percentile of a run's latencies, and a main that keeps the server's request log out of
// the figures.
#pragma once

#include <httplib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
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

// The server logs each request; thousands of lines would bury the figures.
inline int RunQuietly(int argc, char** argv) {
  std::clog.rdbuf(nullptr);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace isle::bench
