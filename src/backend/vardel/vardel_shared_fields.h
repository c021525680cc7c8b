// The field lists that several record files share: the envelope every reply carries, and the public
// profile that leaderboard entries and the social replies hold. Found by argument lookup from each
// file's own `FieldsOf`.
#pragma once

#include "src/backend/vardel/vardel_game_profile.h"
#include "src/backend/vardel/vardel_records.h"

namespace isle {

template <class V>
void Fields(VardelBaseAPIResponse& r, V& v) {
  v("ResponseCode", r.ResponseCode);
  v("ResponseMessage", r.ResponseMessage);
}

template <class V>
void Fields(VardelGameProfile& r, V& v) {
  v("UserId", r.UserId);
  v("DisplayName", r.DisplayName);
  v("PlayerLevel", r.PlayerLevel);
  v("CustomProfileData", r.CustomProfileData);
}

}  // namespace isle
