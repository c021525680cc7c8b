/*
 * Lists the JSON keys of the leaderboard records once and builds both the decoding and the
 * encoding of the replies from those lists. The shared reader or writer is passed in as the
 * visitor; when it meets a nested record it comes back through RecordFields, which picks the list
 * for that type. Derived records run their base's list first on the same visitor, so inherited
 * members sit in the same flat JSON object. A key that is absent or null on reading leaves the
 * member at its default.
 */
#include "src/backend/vardel/vardel_leaderboards_records.h"

#include "src/backend/vardel/vardel_json_fields.h"
#include "src/backend/vardel/vardel_shared_fields.h"

namespace isle {
namespace {

// These lists also run on records whose const was cast away for encoding, so they may touch
// members only through the visitor and must not assign to them.
template <class V>
void Fields(BaseLeaderboardsEntry& r, V& v) {
  v("UserId", r.UserId);
  v("DisplayName", r.DisplayName);
  v("TotalScore", r.TotalScore);
  v("Rank", r.Rank);
  v("XPLevel", r.XPLevel);
}
template <class V>
void Fields(SimpleLeaderboardsEntry& r, V& v) {
  // The cast selects the base overload. Without it the call would match this same function again
  // and recurse without end.
  Fields(static_cast<BaseLeaderboardsEntry&>(r), v);
  v("PrimaryScore", r.PrimaryScore);
  v("SecondaryScore", r.SecondaryScore);
  v("TertiaryScore", r.TertiaryScore);
  // An optional member: it stays empty when the reply has no profile and is then skipped on
  // writing.
  v("GameProfile", r.GameProfile);
}
template <class V>
void Fields(EventLeaderboardsEntry& r, V& v) {
  Fields(static_cast<BaseLeaderboardsEntry&>(r), v);
  v("EventScore", r.EventScore);
}
template <class V>
void Fields(GetLeaderboardEntriesResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("Entries", r.Entries);
}
template <class V>
void Fields(GetLeaderboardEntriesAroundResponse& r, V& v) {
  Fields(static_cast<GetLeaderboardEntriesResponse&>(r), v);
  // Read as a 32-bit number and cast, so a number without a name in the enum is kept as it is and
  // not turned into Unknown.
  v("ResultMode", r.ResultMode);
}
template <class V>
void Fields(GetLeaderboardScoreResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  // The entry is not optional: a reply without one yields a default entry with an empty UserId and
  // Rank 0, which is also the rank of first place.
  v("LeaderboardEntry", r.LeaderboardEntry);
}
template <class V>
void Fields(PostLeaderboardScoreResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("UpdatedEntry", r.UpdatedEntry);
}
template <class V>
void Fields(GetEventLeaderboardEntriesResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("Entries", r.Entries);
}
template <class V>
void Fields(GetEventLeaderboardEntriesAroundResponse& r, V& v) {
  Fields(static_cast<GetEventLeaderboardEntriesResponse&>(r), v);
  v("ResultMode", r.ResultMode);
}
template <class V>
void Fields(PostEventLeaderboardScoreResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("UpdatedEntry", r.UpdatedEntry);
}

// Calls the overloads above, so that the shared reader and writer see them all.
struct RecordFields {
  template <class R, class V>
  void operator()(R& record, V& visitor) const {
    Fields(record, visitor);
  }
};

}  // namespace

// Defines the specialisations that the records header declares. Both lists must name the same
// records, since one declared there but not defined here fails at link time once it is used. The
// macro is used outside the unnamed namespace because a specialisation must belong to the
// namespace of its template.
#define ISLE_VARDEL_LEADERBOARD_RECORD(T)                                                \
  template <>                                                                            \
  std::optional<T> DecodeVardelReply<T>(std::string_view text) { return vardel_json::Decode<T, RecordFields>(text); } \
  template <>                                                                            \
  std::string EncodeVardelReply<T>(const T& record) { return vardel_json::Encode<T, RecordFields>(record); }

ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardEntriesResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardEntriesAroundResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardScoreResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(PostLeaderboardScoreResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetEventLeaderboardEntriesResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetEventLeaderboardEntriesAroundResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(PostEventLeaderboardScoreResponse)

#undef ISLE_VARDEL_LEADERBOARD_RECORD

}  // namespace isle
