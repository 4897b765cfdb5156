// paths.cpp - ResolvePath, the outward search and paths begun by a control token.
#include "eval/paths.h"

#include <string>

#include "core/call.h"
#include "core/error.h"
#include "eval/calls.h"
#include "eval/definitions.h"
#include "eval/evaluator.h"

namespace zelmar {

namespace {

// One segment's name: the interned record when the text has one (a text
// without a record names no object anywhere), and the text for messages and
// definitions.
struct Segment {
  std::string_view text;
  const Name* name = nullptr;
  // Holds a computed text ("item_7", a string value). One text serves every
  // segment of a path: each is done with before the next is read.
  std::string* computed = nullptr;
  Object* found = nullptr;
  bool lookUp = false;    // a name to search for, not a child number or pointer
  bool searched = false;  // the searches are done: `found` is their answer
};

void SetComputed(Segment& s, std::string text) {
  *s.computed = std::move(text);
  s.text = *s.computed;
  s.name = LookupName(s.text);
}

// Step 1 for a Paren segment: a child number, a name, or an object.
bool ComputedSegment(List* list, Object*& start, Segment& s) {
  Value* e = EvaluateParen(list);
  if (ErrorPending) return false;
  if (e->cls == Classes.integer) {
    int32_t index = IntOf(e);
    if (Item* item = ItemAt(start->group()->children, index))
      s.found = static_cast<Object*>(item->data);
    else
      SetComputed(s, "item_" + std::to_string(index));
  } else if (e->cls == Classes.string) {
    SetComputed(s, TextOf(e));
    s.lookUp = true;
  } else if (e->cls == Classes.pointer) {
    s.found = NamedObject(e);
    if (s.found && s.found->parent) start = s.found->parent;
  }
  return true;
}

Value* ObjectAsThis(Object* o) { return PushObjectValue(o, ScopeReference); }

}  // namespace

Object* SearchOutwardFrom(const Name* name) {
  if (!name) return nullptr;
  Object* group = Current->group;
  if (group != Root.main)
    if (Object* o = FindObjectByName(Root.main, name)) return o;
  if (Object* o = FindObjectByName(Root.std, name)) return o;
  if (Current != &RootContext && Current->frame)
    if (Object* o = FindObjectByName(Current->frame->group, name)) return o;
  return FindInContexts(name);
}

Object* FindInContexts(const Name* name) {
  Context* frame = Current->frame;
  if (Current == frame) return nullptr;
  Object* last = Current->group;
  for (Context* c = Current->outer; c; c = c->outer) {
    if (c == &RootContext || c == frame) return nullptr;
    if (c->group != last) {
      if (Object* o = FindObjectByName(c->group, name)) return o;
      last = c->group;
    }
  }
  return nullptr;
}

// Whether the token after a path's segment carries the path on.
static bool PathGoesOn() {
  Token* next = PeekToken();
  return next && next->kind == TokenKind::Control;
}

// The rest of a path whose first segment (firstName, when given) was looked
// up already: firstFound is that search's answer.
static Object* FollowPath(Object* s, int mode, Name* firstName, Object* firstFound, Value* x, Value** thisOut,
                          bool raise, bool* justDefined) {
  std::string computed;
  for (bool first = true;; first = false) {
    Segment seg;
    seg.computed = &computed;
    if (first && firstName) {
      seg.name = firstName;
      seg.text = firstName->view();
      seg.found = firstFound;
      seg.searched = true;
    } else {
      Token* t = ReadToken();
      if (t && t->kind == TokenKind::Name) {
        seg.name = t->name;
        seg.text = t->name->view();
        seg.lookUp = true;
      } else if (IsBracket(t, BracketIndex::Paren)) {
        if (!ComputedSegment(t->bracket->list, s, seg)) return nullptr;
      } else if (t && t->kind == TokenKind::Bracket) {
        int b = static_cast<int>(t->bracket->bracket);
        RaiseError(std::string("Invalid brackets used: \"...\\") + "([{"[b] + "..." + ")]}"[b] + "\"");
        return nullptr;
      } else {
        if (t) StepBack();
        return s;  // a path that stops after a Backslash names its group
      }
    }

    Object* o = seg.found;
    if (!o && !seg.searched && seg.lookUp && seg.name) o = FindObjectByName(s, seg.name);
    if (!o && !seg.searched && (mode & SearchOutward) && s == Current->group) o = SearchOutwardFrom(seg.name);
    if (!o) {
      if (mode & DefineMissing) {
        if (justDefined) *justDefined = true;
        Object* made = Define(seg.text, s, seg.name);
        if (thisOut) *thisOut = x;
        return made;
      }
      if (raise) RaiseError("Object not found: \"" + ObjectPathText(s) + "\\" + std::string(seg.text) + "\"");
      return nullptr;
    }

    // Step 5: does the path go on from o?
    Token* t = ReadToken();
    ControlCode code = t && t->kind == TokenKind::Control ? static_cast<ControlCode>(t->code) : ControlCode::Ellipsis;
    bool more = t && t->kind == TokenKind::Control;
    if (more && o->isGroup()) {
      if (code == ControlCode::Backslash) {
        s = o;
        continue;
      }
      if (code == ControlCode::DoubleBackslash) {
        if (!o->parent) {
          RaiseError("This object does not have a super object: \"" + ObjectPathText(o) + "\"");
          return nullptr;
        }
        s = o->parent;
        continue;
      }
      if (code == ControlCode::Colon || code == ControlCode::DoubleColon) {
        x = ObjectAsThis(o);
        s = Classes.object;
        mode &= ~DefineMissing;
        continue;
      }
    } else if (more && o->isFunction() && code == ControlCode::DoubleColon) {
      x = ObjectAsThis(o);
      s = Classes.object;
      mode &= ~DefineMissing;
      continue;
    } else if (more && o->isVariable() && o->variable()->value) {
      Value* w = o->variable()->value;
      if (code == ControlCode::Backslash) {
        x = w;
        if (!MemoryOf(w)) {
          RaiseError("The value don't have a searchable memory: \"" + ObjectPathText(o) + "\\...\"");
          return nullptr;
        }
        s = MemoryOf(w);
        continue;
      }
      if (code == ControlCode::Colon) {
        x = w;
        s = w->cls;
        mode &= ~DefineMissing;
        continue;
      }
      if (code == ControlCode::DoubleColon) {
        x = ObjectAsThis(o);
        s = Classes.object;
        mode &= ~DefineMissing;
        continue;
      }
    }
    if (t) StepBack();
    if (thisOut) *thisOut = x;
    return o;
  }
}

Object* FindMember(Object* o, ControlCode code, Token* member, Value** thisOut) {
  Value* w = nullptr;
  Object* in = nullptr;
  if (o->isGroup()) {
    if (code == ControlCode::Backslash) in = o;
  } else if (o->isVariable() && (w = o->variable()->value)) {
    if (code == ControlCode::Backslash)
      in = MemoryOf(w);
    else if (code == ControlCode::Colon)
      in = w->cls;
  }
  Object* found = in ? FindByToken(in, member) : nullptr;
  if (found && w) *thisOut = w;  // a group's member keeps the path's this
  return found;
}

// The commonest paths of two names, a group's member or a variable's member
// or method (math\sin, this\n, c:inc), taken at once when both steps find
// their object and nothing follows: what FollowPath gives for them, without
// its machinery. Null, with nothing read, for any other path.
static Object* MemberStep(Object* o, Value** thisOut) {
  Item* at = Current->position;  // the control token after o's name
  Item* member = at->next;
  if (!member || static_cast<Token*>(member->data)->kind != TokenKind::Name) return nullptr;
  Item* after = member->next;
  if (after && static_cast<Token*>(after->data)->kind == TokenKind::Control) return nullptr;
  auto code = static_cast<ControlCode>(static_cast<Token*>(at->data)->code);
  Object* found = FindMember(o, code, static_cast<Token*>(member->data), thisOut);
  if (found) Current->position = after;
  return found;
}

Object* ResolvePath(Object* start, int mode, Name* firstName, Value* thisValue, Value** thisOut, bool raise,
                    bool* justDefined) {
  if (justDefined) *justDefined = false;
  // A path read from the tokens that begins with a name starts as one whose
  // first name is given.
  Token* firstToken = nullptr;
  if (!firstName) {
    Token* t = PeekToken();
    if (t && t->kind == TokenKind::Name) {
      ReadToken();
      firstName = t->name;
      firstToken = t;
    }
  }
  // The common path is one name: looked up once here, and done when no
  // control token carries the path on; or two, done at once when both are found.
  Object* firstFound = nullptr;
  if (firstName) {
    firstFound = firstToken ? FindByToken(start, firstToken) : FindObjectByName(start, firstName);
    if (!firstFound && (mode & SearchOutward) && start == Current->group) firstFound = SearchOutwardFrom(firstName);
    if (firstFound && !PathGoesOn()) {
      if (thisOut) *thisOut = thisValue;
      return firstFound;
    }
    Value* x = thisValue;
    if (firstFound)
      if (Object* member = MemberStep(firstFound, &x)) {
        if (thisOut) *thisOut = x;
        return member;
      }
  }
  return FollowPath(start, mode, firstName, firstFound, thisValue, thisOut, raise, justDefined);
}

Object* ResolveNameSlow(Name* name, Object* found, Value** thisOut, bool* justDefined) {
  *justDefined = false;
  *thisOut = nullptr;
  if (!found) {
    found = SearchOutwardFrom(name);
    if (found && !PathGoesOn()) return found;
  }
  if (found)
    if (Object* member = MemberStep(found, thisOut)) return member;
  return FollowPath(Current->group, DefineMissing | SearchOutward, name, found, nullptr, thisOut, true, justDefined);
}

Value* PathControl(ControlCode code, Value* v) {
  Value* x = nullptr;
  bool justDefined = false;
  Object* o = nullptr;
  switch (code) {
    case ControlCode::Backslash:
      if (!v) {
        o = ResolvePath(Root.main, DefineMissing | SearchOutward, nullptr, nullptr, &x, true, &justDefined);
      } else if (Object* memory = MemoryOf(v)) {
        o = ResolvePath(memory, DefineMissing, nullptr, v, &x, true, &justDefined);
      } else {
        RaiseError("The memory of the value is not searchable.");
        return nullptr;
      }
      break;
    case ControlCode::Colon:
      if (!v) {
        RaiseError("No object for \":\" defined.");
        return nullptr;
      }
      o = ResolvePath(v->cls, 0, nullptr, v, &x, true, &justDefined);
      break;
    case ControlCode::DoubleBackslash: {
      if (!v) {
        RaiseError("No value is for \"\\\\\" specified.");
        return nullptr;
      }
      Object* memory = MemoryOf(v);
      if (!memory || !memory->parent) {
        std::string path = memory ? ObjectPathText(memory) : ClassShortName(v->cls);
        RaiseError("This object don't have a super object: \"" + path + "\\\\\"");
        return nullptr;
      }
      o = ResolvePath(memory->parent, DefineMissing | SearchOutward, nullptr, nullptr, &x, true, &justDefined);
      break;
    }
    case ControlCode::At:
      o = ResolvePath(Current->group, DefineMissing | SearchOutward, nullptr, nullptr, nullptr, true, nullptr);
      return o ? PushPValue(o) : nullptr;
    case ControlCode::Dot: return ConvertValue(v);
    case ControlCode::DoubleColon:
    case ControlCode::Ellipsis: return v;
  }
  if (!o) return nullptr;
  return ValueOfObject(o, x, justDefined);
}

}  // namespace zelmar
