/*
 * Draws an account and its related accounts as a Graphviz digraph and wraps the text in a viewer
 * link. For each account GetGraphVizDot writes its sign-in boxes, its node and then its outgoing
 * links, using IsValid to filter links and GetGameColor to colour their labels. Text from the
 * accounts passes through Escaped or Quoted on its way into the DOT. GetGraphVizUrl
 * percent-encodes the result and appends it to the viewer's address.
 */
#include "src/backend/vardel/vardel_user_admin_utils.h"

#include <algorithm>

#include "src/foundations/utilities/url_escaping.h"

namespace isle {
namespace {

// Carries its own double quotes, which DOT needs because of the commas, so it is pasted in without
// Quoted.
constexpr const char* kFont = "\"Helvetica,Arial,sans-serif\"";

// True for empty text too. Covers the space and the ASCII range from tab to carriage return; a
// Unicode space counts as text.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// Account names come from players: a quote or a trailing backslash must not end the DOT string early.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // Control characters become spaces. The cast matters where char is signed: the UTF-8 byte 0xC3
    // would be -61, below 0x20, and accented names would lose their letters.
    out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  return out;
}

std::string Quoted(std::string_view text) { return "\"" + Escaped(text) + "\""; }

}  // namespace

bool VardelUserAdminUtils::IsValid(const std::optional<AccountLinkMetadata>& link, bool ignoreUnlinked) {
  if (!link || IsBlank(link->LinkedAccountId)) return false;
  // With ignoreUnlinked true it is the unlink stamp that is ignored, so ended links pass; with
  // false, only a stamp of 0, still linked, does.
  return ignoreUnlinked || link->UnlinkedAtTimestamp == 0;
}

// The result goes into the DOT unquoted, so a table value that needs quotes, such as a hexadecimal
// colour, must include them.
std::string VardelUserAdminUtils::GetGameColor(std::string_view gameId, const VardelUserAdminGraphSettings& settings) {
  auto found = settings.GameColors.find(gameId);
  return found != settings.GameColors.end() ? found->second : "black";
}

std::string VardelUserAdminUtils::GetGraphVizDot(const MasterAccountMetadata& requested,
                                                 const std::vector<MasterAccountMetadata>& related,
                                                 const VardelUserAdminGraphSettings& settings) {
  std::vector<const MasterAccountMetadata*> accounts;
  for (const MasterAccountMetadata& account : related) accounts.push_back(&account);
  // The requested account comes last and is recognised by address. If related holds a copy of it,
  // the copy is drawn cyan first, and the later yellow statement for the same node id wins in
  // Graphviz.
  accounts.push_back(&requested);

  std::string dot = "digraph {\n";
  dot += std::string("fontname=") + kFont + "\n";
  dot += std::string("node [fontname=") + kFont + ", fontsize=20, style=\"filled,setlinewidth(2)\"]\n";
  dot += std::string("edge [fontname=") + kFont + ", fontsize=20, style=\"filled,setlinewidth(2)\"]\n";
  for (const MasterAccountMetadata* account : accounts) {
    const std::string node = Quoted(account->UserId);
    const std::pair<bool, const char*> methods[] = {{account->HasUsernamePasswordAuth, "UserPass"},
                                                    {account->HasGooglePlayAuth, "GPGS"},
                                                    {account->HasGameCenterAuth, "GC"}};
    for (const auto& [has, method] : methods) {
      if (!has) continue;
      // The user id makes the box unique to its account, as in "auth-GPGS-u1"; without it,
      // accounts with the same method would share one box.
      const std::string auth = Quoted(std::string("auth-") + method + "-" + account->UserId);
      dot += auth + " [label=" + Quoted(method) +
             ", shape=\"rectangle\", fontsize=10, style=\"filled\", color=\"#F0F0F0\", fontcolor=\"#888888\"]\n";
      dot += auth + " -> " + node + " [arrowhead=\"none\", style=\"filled,setlinewidth(1)\"]\n";
    }
    // "\n" in a label is Graphviz's line break, written as the two characters.
    dot += node + " [label=\"" + Escaped(account->DisplayName) + "\\n" + Escaped(account->UserId) +
           "\", fillcolor=" + (account == &requested ? "\"yellow\"" : "\"cyan\"") + "]\n";
    // Edges come from the outgoing links alone, so a link recorded on both sides is drawn once,
    // from the account that made it.
    for (const auto& entry : account->LinkedToAccounts) {
      const std::string& gameId = entry.first;
      const std::optional<AccountLinkMetadata>& link = entry.second;
      if (!IsValid(link, true)) continue;
      auto target = std::find_if(accounts.begin(), accounts.end(),
                                 [&](const MasterAccountMetadata* other) { return other->UserId == link->LinkedAccountId; });
      if (target == accounts.end()) continue;  // not among the accounts drawn: nothing to point at
      // Mutual means that the target lists this account among its incoming links for the same
      // game.
      bool mutual = false;
      if (auto back = (*target)->LinkedFromAccounts.find(gameId); back != (*target)->LinkedFromAccounts.end()) {
        mutual = std::any_of(back->second.begin(), back->second.end(),
                             [&](const AccountLinkMetadata& from) { return from.LinkedAccountId == account->UserId; });
      }
      // A cross marks an ended link and a chain sign a live one. The tail is filled when the link
      // is mutual and hollow when not; dir="both" is needed, as a digraph draws no tail by
      // default.
      dot += node + " -> " + Quoted((*target)->UserId) + " [label=" +
             Quoted((link->UnlinkedAtTimestamp != 0 ? "\u2717 " : "\U0001F517 ") + gameId) +
             ", fontcolor=" + GetGameColor(gameId, settings) + ", dir=\"both\", arrowtail=" +
             (mutual ? "\"inv\"" : "\"invempty\"") + "]\n";
    }
  }
  dot += "}\n";
  return dot;
}

std::string VardelUserAdminUtils::GetGraphVizUrl(const MasterAccountMetadata& requested,
                                                 const std::vector<MasterAccountMetadata>& related,
                                                 const VardelUserAdminGraphSettings& settings) {
  // The DOT text holds "#" in its colours, and a raw one would start the URL's fragment and cut
  // the diagram off there.
  return settings.ViewerBaseUrl + PercentEncode(GetGraphVizDot(requested, related, settings));
}

}  // namespace isle
