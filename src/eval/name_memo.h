// name_memo.h - a name token's lookup in a group, remembered beside the token.
#pragma once
#include "core/fast_paths.h"
#include "core/object.h"
#include "core/token.h"

namespace zelmar {

// FindObjectByName(group, t->name) for a name token, answered from the
// token's memo while the group is the one it found its child in and the
// group's stamp has not moved since: nothing has gone from the group, been
// renamed or moved to the front, so the child found then is there and still
// the first of that name. Only finds are remembered: a miss can turn into a
// find by an append, which leaves the stamp.
inline Object* FindByToken(Object* group, Token* t) {
  if constexpr (!kFastPaths) return FindObjectByName(group, t->name);
  GroupPayload* payload = group->group();
  NameMemo& memo = MemoOf(t);
  if (memo.group == payload && memo.stamp == payload->stamp) return memo.found;
  Object* found = FindObjectByName(group, t->name);
  if (found) memo = {payload, payload->stamp, found};
  return found;
}

}  // namespace zelmar
