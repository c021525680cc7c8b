/*
 * Reads and writes the cheater and leaderboard-participant replies as JSON. Each reply's list
 * visits the envelope and then one array, whose elements have field lists of their own. The macro
 * at the end ties these lists, through RecordFields, to DecodeVardelReply and EncodeVardelReply.
 */
#include "src/backend/vardel/vardel_server_records.h"

#include "src/backend/vardel/vardel_json_fields.h"
#include "src/backend/vardel/vardel_shared_fields.h"

namespace isle {
namespace {

template <class V>
void Fields(Cheater& r, V& v) {
  v("UserId", r.UserId);
  v("SaveGuid", r.SaveGuid);
}
template <class V>
void Fields(ParticipatingLeaderboardUser& r, V& v) {
  v("UserId", r.UserId);
  v("SaveGuid", r.SaveGuid);
}
template <class V>
void Fields(GetCheatersResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("Cheaters", r.Cheaters);
}
template <class V>
void Fields(GetParticipatingLeaderboardUsersResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("ParticipatingUsers", r.ParticipatingUsers);
}

// Calls the overloads above, so that the shared reader and writer see them all.
struct RecordFields {
  template <class R, class V>
  void operator()(R& record, V& visitor) const {
    // RecordFields sits in an unnamed namespace, so it is a different type from its namesakes in
    // the other record files, and the reader and writer are instantiated separately for each.
    Fields(record, visitor);
  }
};

}  // namespace

// The general templates have their bodies in vardel_records.cpp, which this file cannot see, so
// these are full specialisations, not instantiations. The header undefines its own macro of this
// name, which leaves it free for reuse.
#define ISLE_VARDEL_SERVER_RECORD(T)                                                                                  \
  template <>                                                                                                         \
  std::optional<T> DecodeVardelReply<T>(std::string_view text) { return vardel_json::Decode<T, RecordFields>(text); } \
  template <>                                                                                                         \
  std::string EncodeVardelReply<T>(const T& record) { return vardel_json::Encode<T, RecordFields>(record); }

ISLE_VARDEL_SERVER_RECORD(GetCheatersResponse)
ISLE_VARDEL_SERVER_RECORD(GetParticipatingLeaderboardUsersResponse)

#undef ISLE_VARDEL_SERVER_RECORD

}  // namespace isle
