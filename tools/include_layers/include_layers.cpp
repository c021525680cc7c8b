/*
 * Checks that source files include only files of their own layer or of earlier ones.
 * LayerOrder::Parse reads the layers in order, and a layer's index is its rank. Check walks the
 * folders, ranks each file with LayerOf, reads its quoted includes and reports those that point to
 * a higher rank. ReadBaseline reads a list of keys, one to a line, for the caller to use.
 */
#include "tools/include_layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace isle::tools {
namespace {

// The carriage return is stripped too, so files with Windows line ends read the same. A blank line
// gives an empty string.
std::string Trim(const std::string& s) {
  size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

bool IsSource(const std::filesystem::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace

bool GlobMatches(std::string_view pattern, std::string_view path) {
  // Iterative matching with one backtrack point per star kind keeps this linear enough for paths.
  if (pattern.empty()) return path.empty();
  if (pattern.substr(0, 2) == "**") {
    std::string_view rest = pattern.substr(2);
    for (size_t i = 0; i <= path.size(); ++i) {
      if (GlobMatches(rest, path.substr(i))) return true;
    }
    return false;
  }
  if (pattern[0] == '*') {
    std::string_view rest = pattern.substr(1);
    for (size_t i = 0; i <= path.size(); ++i) {
      if (GlobMatches(rest, path.substr(i))) return true;
      if (i < path.size() && path[i] == '/') return false;
    }
    return false;
  }
  if (path.empty() || pattern[0] != path[0]) return false;
  return GlobMatches(pattern.substr(1), path.substr(1));
}

// The error is written only on failure, so the caller should pass it in empty and test it
// afterwards.
LayerOrder LayerOrder::Parse(std::istream& in, std::string& error) {
  LayerOrder order;
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    if (line.front() == '[') {
      // Three characters are the least a header can have, so [] is refused.
      if (line.back() != ']' || line.size() < 3) {
        error = "line " + std::to_string(number) + ": a layer header is written [name]";
        return {};
      }
      std::string name = line.substr(1, line.size() - 2);
      if (std::find(order.names_.begin(), order.names_.end(), name) != order.names_.end()) {
        error = "line " + std::to_string(number) + ": layer " + name + " is named twice";
        return {};
      }
      order.names_.push_back(name);
      continue;
    }
    if (order.names_.empty()) {
      error = "line " + std::to_string(number) + ": a pattern before the first layer";
      return {};
    }
    // A star anywhere makes the line a glob, otherwise it is a prefix. Either belongs to the layer
    // named last.
    auto& list = line.find('*') != std::string::npos ? order.globs_ : order.prefixes_;
    list.emplace_back(line, order.names_.size() - 1);
  }
  if (order.names_.empty()) error = "no layers";
  return order;
}

std::optional<size_t> LayerOrder::LayerOf(const std::string& path) const {
  std::optional<size_t> glob;
  for (const auto& [pattern, layer] : globs_) {
    // Of several matching globs the highest layer wins, wherever it stands in the list, and a glob
    // match goes before any prefix.
    if (GlobMatches(pattern, path) && (!glob || layer > *glob)) glob = layer;
  }
  if (glob) return glob;
  std::optional<size_t> best;
  size_t bestLength = 0;
  for (const auto& [prefix, layer] : prefixes_) {
    // The longest prefix wins, so src/gui/hud/ can sit in another layer than src/gui/. With equal
    // lengths the first stays. The comparison is by characters, so a folder's prefix needs its
    // closing slash to keep src/gui from matching src/guide.h.
    if (path.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength)) {
      best = layer;
      bestLength = prefix.size();
    }
  }
  return best;
}

std::vector<Include> QuotedIncludes(const std::string& file, std::istream& text) {
  std::vector<Include> result;
  std::string line;
  int number = 0;
  while (std::getline(text, line)) {
    ++number;
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
    i = line.find_first_not_of(" \t", i + 7);
    // Includes in angle brackets end here, so only quoted ones are checked.
    if (i == std::string::npos || line[i] != '"') continue;
    size_t end = line.find('"', i + 1);
    if (end == std::string::npos) continue;
    result.push_back({file, number, line.substr(i + 1, end - i - 1)});
  }
  return result;
}

std::vector<Finding> Check(const std::filesystem::path& root, const std::vector<std::string>& folders,
                           const LayerOrder& order) {
  std::vector<std::string> files;
  for (const auto& folder : folders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root / folder, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->is_regular_file() && IsSource(it->path())) {
        files.push_back(std::filesystem::relative(it->path(), root).generic_string());
      }
    }
  }
  // Directory iteration has no set order; sorting gives the findings the same order on each run.
  std::sort(files.begin(), files.end());

  std::vector<Finding> findings;
  for (const auto& file : files) {
    std::optional<size_t> from = order.LayerOf(file);
    if (!from) {
      findings.push_back({file + ": is in no layer", file + " -> (no layer)"});
      continue;
    }
    std::ifstream text(root / file);
    for (const Include& inc : QuotedIncludes(file, text)) {
      std::string target = inc.target;
      if (!std::filesystem::exists(root / target)) {
        // Includes relative to the including file's folder are resolved the way the compiler does.
        std::filesystem::path relative = std::filesystem::path(file).parent_path() / target;
        // Found neither from the root nor beside the including file, so it is left out of the
        // check.
        if (!std::filesystem::exists(root / relative)) continue;
        target = relative.lexically_normal().generic_string();
      }
      std::optional<size_t> to = order.LayerOf(target);
      // From layer 1, targets in 0 and 1 pass and one in 2 is reported. A target without a layer
      // gives no finding here.
      if (!to || *to <= *from) continue;
      std::ostringstream message;
      message << file << ":" << inc.line << ": includes " << target << " (layer " << order.Name(*to)
              << ") from layer " << order.Name(*from);
      // The second string carries no line number, so it stays the same when the include moves
      // within its file.
      findings.push_back({message.str(), file + " -> " + target});
    }
  }
  return findings;
}

std::set<std::string> ReadBaseline(std::istream& in) {
  std::set<std::string> keys;
  std::string line;
  while (std::getline(in, line)) {
    // Everything from a # on is dropped, so a key can carry a note. Repeated keys fall together in
    // the set.
    line = Trim(line.substr(0, line.find('#')));
    if (!line.empty()) keys.insert(line);
  }
  return keys;
}

}  // namespace isle::tools
