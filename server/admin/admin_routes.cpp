/*
 * Answers the administration calls by turning stored account records into JSON replies. Register
 * builds one Handlers object shared by all its routes and wraps each handler in a lambda that
 * checks the administration key first, so a refused call reads no field and reaches no storage.
 * Flag changes run through Change, while look-ups resolve a name to an id where needed and then
 * load the record by that id. A refusal is a thrown RouteRefusal, so a handler that returns has
 * succeeded.
 */
#include "server/admin/admin_routes.h"

#include <httplib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "server/security/credentials.h"
#include "server/server_settings.h"
#include "src/backend/vardel/vardel_admin_api.h"

namespace isle::server {
namespace {

using Code = VardelAPIResponseCode;
using nlohmann::json;

constexpr std::size_t kIdBytes = 64;
constexpr std::size_t kNameBytes = 256;

json LinkJson(const AccountLinkRecord& link) {
  // Links are replaced, never kept once undone, so none reads as unlinked.
  return json{{"LinkedAccountId", link.AccountId}, {"LinkedAtTimestamp", link.LinkedAtSeconds}, {"UnlinkedAtTimestamp", 0}};
}

// The two directions have different shapes. LinkedTo holds one link object per game, so a second
// record for the same game would replace the first; LinkedFrom holds an array per game, so two
// accounts linked from "raxo" give {"raxo": [first, second]}.
json MetadataJson(const AccountAdminRecord& record) {
  // Both start as objects because a default json is null; an account without links then sends {}.
  json linkedTo = json::object();
  for (const AccountLinkRecord& link : record.LinkedTo) linkedTo[link.GameId] = LinkJson(link);
  json linkedFrom = json::object();
  for (const AccountLinkRecord& link : record.LinkedFrom) {
    if (!linkedFrom.contains(link.GameId)) linkedFrom[link.GameId] = json::array();
    linkedFrom[link.GameId].push_back(LinkJson(link));
  }
  // Deleted accounts are removed outright, and this server signs in with passwords only.
  return json{{"UserId", record.Account.Id},
              {"DisplayName", record.Account.DisplayName},
              {"CreationTimeStamp", record.Account.CreatedAtSeconds},
              {"DeletionTimeStamp", 0},
              {"IsDeleted", false},
              {"MarkedAsCheater", record.Account.MarkedAsCheater},
              {"LegacyUserId", ""},
              {"HasUsernamePasswordAuth", record.HasPasswordLogin},
              {"HasGooglePlayAuth", false},
              {"HasGameCenterAuth", false},
              {"HasAccountLinks", !record.LinkedTo.empty() || !record.LinkedFrom.empty()},
              {"IsAdmin", record.IsAdmin},
              {"LinkedToAccounts", std::move(linkedTo)},
              {"LinkedFromAccounts", std::move(linkedFrom)}};
}

class Handlers {
 public:
  Handlers(std::string adminKey, std::shared_ptr<IServerStorage> storage)
      : _adminKey(std::move(adminKey)), _storage(std::move(storage)) {}

  // The empty test has to come before the comparison: a request without the header yields an empty
  // string, which would equal an empty server key. An ordinary == may stop at the first differing
  // byte, so its timing could tell a caller how much of a guess is right.
  void CheckAdminKey(const SessionCall& call) const {
    // A server without a key has no administration at all.
    if (_adminKey.empty() ||
        !ConstantTimeEquals(call.request.get_header_value(VardelAdminAPI::kAdminKeyHeader), _adminKey)) {
      // A missing key, a wrong key and a server without a key give the same answer, so the reply
      // does not tell them apart.
      throw RouteRefusal{Code::Unauthorized, "The administration key is missing or wrong."};
    }
  }

  // The four changes differ only in the storage call they hand to Change. Each writes a fixed
  // value instead of toggling, so repeating a call asks for the same state again.
  json SetAdmin(const SessionCall& call) { return Change(call, [&](const std::string& id) { return _storage->SetAdmin(id, true); }); }
  json RevokeAdmin(const SessionCall& call) {
    return Change(call, [&](const std::string& id) { return _storage->SetAdmin(id, false); });
  }
  json MarkCheater(const SessionCall& call) {
    return Change(call, [&](const std::string& id) { return _storage->SetMarkedAsCheater(id, true); });
  }
  json UnmarkCheater(const SessionCall& call) {
    return Change(call, [&](const std::string& id) { return _storage->SetMarkedAsCheater(id, false); });
  }
  // The look-ups by name take one storage query for the id and another for the record; an account
  // removed between the two ends as not found in Find.
  json ById(const SessionCall& call) { return One(call.Field("userId", kIdBytes)); }
  json ByUsername(const SessionCall& call) { return One(IdOfUsername(call)); }
  json ByDisplayName(const SessionCall& call) { return One(IdOfDisplayName(call)); }
  json AllById(const SessionCall& call) { return WithRelated(call.Field("userId", kIdBytes)); }
  json AllByUsername(const SessionCall& call) { return WithRelated(IdOfUsername(call)); }
  json AllByDisplayName(const SessionCall& call) { return WithRelated(IdOfDisplayName(call)); }

 private:
  // Apply receives the id and returns false when no account has it, which becomes the
  // AccountNotFound refusal. Success carries an empty object.
  template <class Apply>
  json Change(const SessionCall& call, Apply apply) {
    const std::string& id = call.Field("userId", kIdBytes);
    call.Field("displayName", kNameBytes);  // named by the tool for its own records; the id decides
    if (!apply(id)) throw RouteRefusal{Code::AccountNotFound, "No account has that id."};
    return OkEnvelope(json::object());
  }

  AccountAdminRecord Find(const std::string& id) const {
    std::optional<AccountAdminRecord> record = _storage->FindAccountAdminRecord(id);
    if (!record) throw RouteRefusal{Code::AccountNotFound, "No account has that id."};
    return *record;
  }
  // The id comes from the password login, so an account without one cannot be found this way.
  std::string IdOfUsername(const SessionCall& call) const {
    std::optional<PasswordLogin> login = _storage->FindPasswordLogin(call.Field("username", kNameBytes));
    if (!login) throw RouteRefusal{Code::AccountNotFound, "No account has that user name."};
    return login->Account.Id;
  }
  std::string IdOfDisplayName(const SessionCall& call) const {
    std::optional<std::string> id = _storage->FindAccountIdByDisplayName(call.Field("displayName", kNameBytes));
    if (!id) throw RouteRefusal{Code::AccountNotFound, "No account has that display name."};
    return *id;
  }

  json One(const std::string& id) const { return OkEnvelope(json{{"MasterAccountMetadata", MetadataJson(Find(id))}}); }

  // The account with the accounts it links to and that link to it. The single-account member is
  // there too, for the clients that read these replies as one account.
  json WithRelated(const std::string& id) const {
    const AccountAdminRecord requested = Find(id);
    std::vector<std::string> relatedIds;
    for (const auto* links : {&requested.LinkedTo, &requested.LinkedFrom}) {
      for (const AccountLinkRecord& link : *links) {
        // An account linked in both directions appears in both lists but is wanted once, and the
        // requested account is not related to itself. Outgoing links are walked first, so their
        // accounts lead the reply.
        if (link.AccountId != id && std::find(relatedIds.begin(), relatedIds.end(), link.AccountId) == relatedIds.end()) {
          relatedIds.push_back(link.AccountId);
        }
      }
    }
    json related = json::array();
    for (const std::string& other : relatedIds) {
      // Unlike Find, a related account that storage no longer has is left out, and the reply still
      // succeeds.
      if (std::optional<AccountAdminRecord> record = _storage->FindAccountAdminRecord(other)) {
        related.push_back(MetadataJson(*record));
      }
    }
    const json metadata = MetadataJson(requested);
    return OkEnvelope(json{{"MasterAccountMetadata", metadata},
                           {"RequestedMasterAccountMetadata", metadata},
                           {"RelatedMasterAccounts", std::move(related)}});
  }

  // Copied at registration, so a later change to the settings does not reach the routes.
  const std::string _adminKey;
  const std::shared_ptr<IServerStorage> _storage;
};

}  // namespace

void AdminRoutes::Register(httplib::Server& http, const ServerSettings& settings, SessionRoutes::Admit admit,
                           SessionRoutes::FindSession findSession, std::shared_ptr<IServerStorage> storage) {
  const SessionRoutes routes = SessionRoutes::Of(http, settings, std::move(admit), std::move(findSession));
  const auto handlers = std::make_shared<Handlers>(settings.AdminKey, std::move(storage));
  // This lambda captures by reference because it runs only inside Register. The inner one outlives
  // the call and captures by value; its shared pointer keeps the handlers, and through them the
  // storage, alive with the routes.
  const auto add = [&](const char* route, json (Handlers::*handler)(const SessionCall&)) {
    routes.Add(std::string("admin/users/") + route, [handlers, handler](const SessionCall& call) {
      handlers->CheckAdminKey(call);
      return ((*handlers).*handler)(call);
    });
  };
  add("setUserAdmin", &Handlers::SetAdmin);
  add("revokeUserAdmin", &Handlers::RevokeAdmin);
  add("markUserAsCheater", &Handlers::MarkCheater);
  add("unmarkUserAsCheater", &Handlers::UnmarkCheater);
  add("getUserMetadataById", &Handlers::ById);
  add("getUserMetadataByUsername", &Handlers::ByUsername);
  add("getUserMetadataByDisplayName", &Handlers::ByDisplayName);
  add("getAllMasterAccountMetadatasById", &Handlers::AllById);
  add("getAllMasterAccountMetadatasByUsername", &Handlers::AllByUsername);
  add("getAllMasterAccountMetadatasByDisplayName", &Handlers::AllByDisplayName);
}

}  // namespace isle::server
