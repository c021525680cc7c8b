// The save codec against protobuf on the same save-like tree (bench/save_like_tree.h), 2,000 and
// 14,000 buildings: encoding a tree to bytes and decoding bytes into a fresh tree. Protobuf's side
// is the tree in two shapes, serialised to and parsed from a string: a general tree message whose
// maps are repeated entries (bench/save_codec_bench.proto), and protobuf's own general value tree
// (google.protobuf.Struct), whose maps are map fields and whose numbers are doubles.
#include <benchmark/benchmark.h>
#include <google/protobuf/struct.pb.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "bench/save_like_tree.h"
#include "save_codec_bench.pb.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace {

namespace pb = isle::bench::pb;

// Declared ahead because values and maps recurse into each other: a value holding a map calls
// this, which calls back for each entry's value.
void ToProto(const isle::StorageMap& map, pb::Map& out);

// Picks the message field by the type the variant holds, so 32-bit and 64-bit integers stay in
// separate fields. Called only while a case is set up, so its cost is never timed.
void ToProto(const isle::StorageValue& value, pb::Value& out) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, isle::StorageText>) {
          out.set_text(v.String());
        } else if constexpr (std::is_same_v<T, bool>) {
          out.set_flag(v);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          out.set_int32_value(v);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          out.set_int64_value(v);
        } else if constexpr (std::is_same_v<T, double>) {
          out.set_double_value(v);
        } else if constexpr (std::is_same_v<T, isle::StorageMapPtr>) {
          // The mutable accessor marks the field present even when the map has no entries, so an
          // empty map is still written as a map.
          ToProto(*v, *out.mutable_map());
        } else if constexpr (std::is_same_v<T, isle::StorageListBox>) {
          pb::List* list = out.mutable_list();
          for (const isle::StorageValue& element : v.List()) ToProto(element, *list->add_values());
        } else {
          // Reached only at run time, if the tree gains another kind. Throwing stops protobuf from
          // being measured on a tree with values missing.
          throw std::logic_error("a kind the save-like tree does not hold");
        }
      },
      value.Raw());
}

// Appends to whatever the message already holds and does not look for duplicate keys, so callers
// pass an empty message.
void ToProto(const isle::StorageMap& map, pb::Map& out) {
  for (const auto& [key, value] : map) {
    pb::Entry* entry = out.add_entries();
    entry->set_key(key.String());
    ToProto(value, *entry->mutable_value());
  }
}

void ToProto(const isle::StorageMap& map, google::protobuf::Struct& out);

void ToProto(const isle::StorageValue& value, google::protobuf::Value& out) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, isle::StorageText>) {
          out.set_string_value(v.String());
        } else if constexpr (std::is_same_v<T, bool>) {
          out.set_bool_value(v);
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                             std::is_same_v<T, double>) {
          // Doubles hold whole numbers exactly only up to 2^53, so large times are rounded. Near
          // 638,500,000,000,000,000 neighbouring doubles are 128 apart, and building 1's
          // StartTime, ending in 001, is stored with the same number as building 0's.
          out.set_number_value(static_cast<double>(v));
        } else if constexpr (std::is_same_v<T, isle::StorageMapPtr>) {
          ToProto(*v, *out.mutable_struct_value());
        } else if constexpr (std::is_same_v<T, isle::StorageListBox>) {
          google::protobuf::ListValue* list = out.mutable_list_value();
          for (const isle::StorageValue& element : v.List()) ToProto(element, *list->add_values());
        } else {
          throw std::logic_error("a kind the save-like tree does not hold");
        }
      },
      value.Raw());
}

void ToProto(const isle::StorageMap& map, google::protobuf::Struct& out) {
  auto& fields = *out.mutable_fields();
  // Indexing creates the entry, and the recursive call then fills it in place, so no finished
  // subtree is copied.
  for (const auto& [key, value] : map) ToProto(value, fields[key.String()]);
}

// Takes the size of one encoded tree, the same in each iteration. Call it after the timed loop,
// because the iteration count is still zero before it. The label rounds down: 1,999 bytes shows as
// 1 kB.
void Label(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetLabel(std::to_string(bytes / 1000) + " kB");
}

// MakeTree splits the count over 8 islands and drops any remainder; 2,000 gives 250 each and
// 14,000 gives 1,750, so nothing is lost.
std::size_t Buildings(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

void BM_SaveCodecEncode(benchmark::State& state) {
  const isle::StorageDictionary tree = isle::bench::MakeTree(Buildings(state));
  std::size_t size = 0;
  for (auto _ : state) {
    // A new vector each time, so allocating and freeing the output is timed, as it is for
    // protobuf's string.
    std::vector<std::uint8_t> bytes = isle::TaggedValueWriter::Write(tree);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  Label(state, size);
}

// The tree as the given protobuf message, built before the timing.
template <class Message>
void ProtobufEncode(benchmark::State& state) {
  Message tree;
  // The temporary tree lives until this statement ends, so the reference into it stays valid while
  // it is copied.
  ToProto(isle::bench::MakeTree(Buildings(state)).InternalDictionary(), tree);
  std::size_t size = 0;
  for (auto _ : state) {
    std::string bytes = tree.SerializeAsString();
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  Label(state, size);
}

// Each message type parses bytes it wrote itself, so the throughput is based on that shape's own
// encoded size.
template <class Message>
void ProtobufDecode(benchmark::State& state) {
  Message source;
  ToProto(isle::bench::MakeTree(Buildings(state)).InternalDictionary(), source);
  const std::string bytes = source.SerializeAsString();
  for (auto _ : state) {
    // Built and destroyed inside the loop, so freeing the parsed tree counts too, as in the
    // codec's decode.
    Message tree;
    if (!tree.ParseFromString(bytes)) state.SkipWithError("protobuf could not parse its own bytes");
    benchmark::DoNotOptimize(&tree);
  }
  Label(state, bytes.size());
}

void BM_ProtobufEncode(benchmark::State& state) { ProtobufEncode<pb::Map>(state); }
void BM_ProtobufStructEncode(benchmark::State& state) { ProtobufEncode<google::protobuf::Struct>(state); }

void BM_SaveCodecDecode(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = isle::TaggedValueWriter::Write(isle::bench::MakeTree(Buildings(state)));
  for (auto _ : state) {
    isle::StorageDictionary tree = isle::TaggedValueReader::ReadDictionary(bytes);
    benchmark::DoNotOptimize(&tree.InternalDictionary());
  }
  Label(state, bytes.size());
}

void BM_ProtobufDecode(benchmark::State& state) { ProtobufDecode<pb::Map>(state); }
void BM_ProtobufStructDecode(benchmark::State& state) { ProtobufDecode<google::protobuf::Struct>(state); }

// Side by side, so a shared machine's load falls on all alike.
BENCHMARK(BM_SaveCodecEncode)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtobufEncode)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtobufStructEncode)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCodecDecode)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtobufDecode)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProtobufStructDecode)->Arg(2000)->Arg(14000)->Unit(benchmark::kMillisecond);

}  // namespace

// Stays outside the unnamed namespace, since a main defined in there would not be the program's
// entry point.
BENCHMARK_MAIN();
