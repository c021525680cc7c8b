// Helpers for administration tools: a diagram of an account, its sign-in methods and the links
// between it and its related accounts, as a link to a Graphviz viewer page.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/vardel_admin_records.h"

namespace isle {

// Where the diagram opens and how each game's links are coloured; tools set their own.
struct VardelUserAdminGraphSettings {
  // A viewer page taking the DOT text in its query parameter "dot", up to and including "dot=".
  std::string ViewerBaseUrl = "https://graphviz-viewer.example/?dot=";
  // By game id: a Graphviz colour name, or a hexadecimal colour in double quotes ("\"#1E90FF\"").
  std::map<std::string, std::string, std::less<>> GameColors = {
      {"raxo", "darkgreen"},
      {"raxo-dev", "\"#8A2BE2\""},
  };
};

class VardelUserAdminUtils {
 public:
  static std::string GetGraphVizUrl(const MasterAccountMetadata& requested,
                                    const std::vector<MasterAccountMetadata>& related,
                                    const VardelUserAdminGraphSettings& settings = {});
  // The DOT text the link carries.
  static std::string GetGraphVizDot(const MasterAccountMetadata& requested,
                                    const std::vector<MasterAccountMetadata>& related,
                                    const VardelUserAdminGraphSettings& settings = {});
  // False for no link or one without a target; else true when unlinked ones count, or the link holds.
  static bool IsValid(const std::optional<AccountLinkMetadata>& link, bool ignoreUnlinked);
  // "black" for a game the table lacks.
  static std::string GetGameColor(std::string_view gameId, const VardelUserAdminGraphSettings& settings = {});
};

}  // namespace isle
