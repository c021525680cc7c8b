// Checks every quoted include of the game's sources against one layer order: a file may include
// files of its own layer and of the layers below it, never above.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace isle::tools {

// True when path matches pattern: "**" stands for any characters, "*" for any but '/'.
bool GlobMatches(std::string_view pattern, std::string_view path);

class LayerOrder {
 public:
  // Reads "[layer]" headers, each followed by its patterns one a line, lowest layer first; '#' starts a
  // comment. A pattern with '*' is a glob on the whole path and wins over folder prefixes (the highest
  // layer of the matching globs holds); otherwise the longest matching prefix holds.
  static LayerOrder Parse(std::istream& in, std::string& error);

  // The index of the layer path belongs to, or nothing if no pattern matches it.
  std::optional<size_t> LayerOf(const std::string& path) const;
  const std::string& Name(size_t layer) const { return names_[layer]; }
  size_t size() const { return names_.size(); }

 private:
  std::vector<std::string> names_;
  std::vector<std::pair<std::string, size_t>> prefixes_;
  std::vector<std::pair<std::string, size_t>> globs_;
};

struct Include {
  std::string file;
  int line = 0;
  std::string target;
};

// The quoted includes of one file's text, in order.
std::vector<Include> QuotedIncludes(const std::string& file, std::istream& text);

struct Finding {
  std::string message;
  // "file -> target", the form the baseline keeps so that lines moving elsewhere do not matter.
  std::string key;
};

// Every include of the files under root's folders that goes against the order, plus files in no layer.
// Includes of files that are not there (system or generated headers) are left to the compiler.
std::vector<Finding> Check(const std::filesystem::path& root, const std::vector<std::string>& folders,
                           const LayerOrder& order);

// The keys of a baseline file: one "file -> target" a line, '#' comments.
std::set<std::string> ReadBaseline(std::istream& in);

}  // namespace isle::tools
