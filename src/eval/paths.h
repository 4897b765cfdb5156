// paths.h - object paths: resolving names through the tree, and path controls.
#pragma once
#include <string>

#include "core/context.h"
#include "core/object.h"
#include "core/token.h"
#include "core/value.h"
#include "eval/name_memo.h"

namespace zelmar {

enum PathMode : int { DefineMissing = 1, SearchOutward = 2 };

// Reads an object path from the tokens (or starts with `firstName` when given)
// beginning in `start`. Hands the path's final this value out through thisOut
// and says whether the object was defined by this search. With raise, a missing
// object is an error; without, null comes back silently.
Object* ResolvePath(Object* start, int mode, Name* firstName, Value* thisValue, Value** thisOut, bool raise,
                    bool* justDefined);
// ResolvePath(Current->group, DefineMissing | SearchOutward, name, null, ...)
// for a name token just read, the most frequent lookup of all: a name found
// in the current group and not carried on by a control token ends here, in line.
Object* ResolveNameSlow(Name* name, Object* found, Value** thisOut, bool* justDefined);
inline Object* ResolveName(Token* t, Value** thisOut, bool* justDefined) {
  Name* name = t->name;
  Object* o = FindByToken(Current->group, t);
  if (o) {
    Item* next = Current->position;
    if (!next || static_cast<Token*>(next->data)->kind != TokenKind::Control) {
      *thisOut = nullptr;
      *justDefined = false;
      return o;
    }
  }
  return ResolveNameSlow(name, o, thisOut, justDefined);
}
// The outward search for a name the current group does not hold: main, std,
// the running function's group and the enclosing contexts'.
Object* SearchOutwardFrom(const Name* name);
// The object a name token followed by no path control names, as ResolveName
// finds it (the current group, then the outward search), but never defined:
// null when there is none.
inline Object* LookUpName(Token* t) {
  if (Object* o = FindByToken(Current->group, t)) return o;
  return SearchOutwardFrom(t->name);
}
// The member `member` names after o and a Backslash or Colon (`code`), as
// a path of two names finds it: in o's children, a variable's memory or its
// class. Null when there is none; a variable's value becomes the path's this.
Object* FindMember(Object* o, ControlCode code, Token* member, Value** thisOut);
// Searches the groups of the enclosing contexts inside the running function.
Object* FindInContexts(const Name* name);
// A path control token (or Dot, DoubleColon, Ellipsis) met in an expression
// with the value so far.
Value* PathControl(ControlCode code, Value* v);

}  // namespace zelmar
