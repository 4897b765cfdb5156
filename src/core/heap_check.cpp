// heap_check.cpp - the heap checker: one walk from the roots, every record checked once.
#include "core/heap_check.h"

#ifdef ZELMAR_HEAP_CHECK

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/call.h"
#include "core/context.h"
#include "core/object.h"
#include "core/plan.h"
#include "core/token.h"
#include "core/value.h"

namespace zelmar {

namespace {

// What holds a value record, which decides the fields it must carry.
enum class Holder { Variable, Item, Literal, Argument };

// A record that FreeObjectRecord gave back has kind 0; its first word stays
// readable even in sanitizer builds, so this is safe on a freed record.
bool LiveObject(const Object* o) {
  return o && (o->kind == ObjectKind::Group || o->kind == ObjectKind::Function || o->kind == ObjectKind::Variable);
}

bool IsRoot(const Object* o) { return o == Root.main || o == Root.std || o == Root.stdClass || o == Root.pre; }

std::string Describe(const Object* o) {
  std::string path(o->nameText());
  const Object* top = o;
  for (const Object* p = o->parent; p; p = p->parent) {
    path = std::string(p->nameText()) + "\\" + path;
    top = p;
  }
  return IsRoot(top) ? path : "(detached) " + path;
}

class HeapWalk {
 public:
  std::vector<std::string> Run();

 private:
  void Fault(std::string text) { faults_.push_back(std::move(text)); }
  bool CheckList(const List* list, const std::string& what);
  void WalkObject(Object* o);
  void WalkAlias(const Object* alias);
  void WalkGroup(Object* g);
  void WalkSlots(const Object* g);
  void WalkIndex(const Object* g);
  void WalkFunction(Object* f);
  void WalkSpare(const Object* f, Object* local);
  void WalkTokens(const List* tokens, const std::string& where, int depth);
  void CheckPlan(Item* at, const std::string& where);
  void CheckMemos();
  void Own(Value* v, Holder holder, const Object* variable, const std::string& where);
  void WalkContents(Value* v, const std::string& where);
  void Reach(Value* v, const std::string& where);
  void WalkRootContext();
  void WalkPending();
  void WalkItems();
  void Settle();

  // Queue items still to be walked: queues may nest far deeper than the
  // stack allows recursion, so their items wait here instead.
  struct ItemToWalk {
    Value* value;
    std::string where;
  };
  std::vector<ItemToWalk> items_;

  std::vector<std::string> faults_;
  std::unordered_set<const Object*> objects_;
  std::unordered_set<const Value*> owned_;
  std::unordered_map<const Value*, std::string> records_;  // every record reached, and where
  std::unordered_map<const Value*, uint32_t> pinsOwed_;    // pins the references reached hold
  std::unordered_map<Object*, int32_t> instances_;         // records reached per counted class
  std::unordered_map<const Name*, uint32_t> nameHolders_;
  std::vector<Object*> pendingClasses_;
  std::vector<Token*> memos_;         // name tokens that remember a find
  std::vector<const Plan*> guarded_;  // plans whose names stand found
  // The spare local group being walked: the parameter variables it kept hold
  // no value until its next call.
  const Object* spare_ = nullptr;
};

bool HeapWalk::CheckList(const List* list, const std::string& what) {
  if (!list) {
    Fault(what + ": no list");
    return false;
  }
  // Only a walk under way marks a list busy; a mark left would refuse every
  // later change of the queue.
  if (list->busy) Fault(what + ": list is still marked busy");
  int32_t n = 0;
  const Item* prev = nullptr;
  if (list->indexed > list->count) Fault(what + ": index longer than the list");
  if (list->indexed && !list->index) Fault(what + ": index length without an index");
  for (const Item* i = list->first; i; prev = i, i = i->next, ++n) {
    // A cycle in next would make every later walk endless.
    if (n > list->count || n >= kMaxItems) {
      Fault(what + ": more items than its count " + std::to_string(list->count));
      return false;
    }
    // Removal and insertion unlink by prev: a wrong one corrupts a neighbour.
    if (i->prev != prev) Fault(what + ": item " + std::to_string(n) + " has a wrong prev");
    // Reading by position trusts the index: a stale entry reads the wrong item.
    if (n < list->indexed && list->index[n] != i) Fault(what + ": index " + std::to_string(n) + " names another item");
  }
  if (n != list->count) Fault(what + ": count " + std::to_string(list->count) + " but " + std::to_string(n) + " items");
  // Appending links after last; a stale last loses every later item.
  if (list->last != prev) Fault(what + ": last is not its final item");
  return n == list->count;
}

void HeapWalk::WalkObject(Object* o) {
  if (!LiveObject(o)) {
    Fault("a freed object record is still linked");
    return;
  }
  // Each object has one parent item (or one root, or one owning value).
  if (!objects_.insert(o).second) {
    Fault(Describe(o) + ": object reached twice");
    return;
  }
  if (o->name)
    nameHolders_[o->name]++;
  else
    Fault(Describe(o) + ": no name");
  if (o->link) return WalkAlias(o);
  switch (o->kind) {
    case ObjectKind::Group: WalkGroup(o); break;
    case ObjectKind::Function: WalkFunction(o); break;
    case ObjectKind::Variable:
      if (!o->variable()->value && spare_ && o->parent == spare_) break;
      Own(o->variable()->value, Holder::Variable, o, Describe(o));
      break;
  }
}

void HeapWalk::WalkAlias(const Object* alias) {
  const Object* primary = alias->link;
  std::string where = Describe(alias);
  // Freeing a primary frees its aliases; a link to a freed one reads freed memory.
  if (!LiveObject(primary)) return Fault(where + ": alias of a freed object");
  // CreateAlias resolves aliases: links are one step long.
  if (primary->link) Fault(where + ": alias of an alias");
  // An alias is the primary under another name: same kind, same payload.
  if (alias->kind != primary->kind || alias->payload != primary->payload)
    Fault(where + ": alias differs from its primary");
  // Without the mark, freeing the primary would leave this alias on a freed payload.
  if (!primary->standing && !IsInside(alias->parent, primary) && !primary->hasAliases)
    Fault(where + ": its primary " + Describe(primary) + " does not know it has aliases");
}

void HeapWalk::WalkGroup(Object* g) {
  GroupPayload* group = g->group();
  std::string where = Describe(g);
  // An orphan is detached when it is orphaned; one still in the tree would be freed twice.
  if (group->orphaned && (g->parent || IsRoot(g))) Fault(where + ": orphaned but still in the tree");
  if (!CheckList(group->children, where + " children")) return;
  for (Item* i = group->children->first; i; i = i->next) {
    auto* child = static_cast<Object*>(i->data);
    if (!LiveObject(child)) {
      Fault(where + ": a freed child is still linked");
      continue;
    }
    // Detach unlinks through parent and childNode: both must point back here.
    if (child->parent != g || child->childNode != i)
      Fault(Describe(child) + ": parent or childNode does not lead back to " + where);
    WalkObject(child);
  }
  WalkSlots(g);
  WalkIndex(g);
  if (!g->standing && !instances_.contains(g)) instances_[g] = 0;
}

void HeapWalk::WalkSlots(const Object* g) {
  for (int s = 0; s < kSlotCount; ++s) {
    const Object* method = g->group()->slots[s];
    // Special calls go through the slot without a lookup: it must be a live child.
    if (method && (!LiveObject(method) || method->parent != g))
      Fault(Describe(g) + ": slot " + std::to_string(s) + " holds no child of the group");
  }
}

void HeapWalk::WalkIndex(const Object* g) {
  GroupPayload* group = g->group();
  if (!group->index) return;
  std::unordered_map<const Name*, const Object*> first;
  for (Item* i = group->children->first; i; i = i->next) {
    auto* child = static_cast<const Object*>(i->data);
    if (LiveObject(child)) first.emplace(child->name, child);
  }
  // A grown group finds by its index alone: it must give the first child of each name.
  for (auto [name, child] : first)
    if (FindIndexedObject(group, name) != child)
      Fault(Describe(g) + ": index does not give the first child named " + std::string(name->view()));
}

void HeapWalk::WalkFunction(Object* f) {
  FunctionPayload* fn = f->function();
  std::string where = Describe(f);
  // Every call ends before the run that made it: a count left over means a
  // leaked call, and the function could never be deleted.
  if (fn->running != 0) Fault(where + ": running " + std::to_string(fn->running) + " at rest");
  // The result class is a bare pointer: a freed one would be made values of.
  if (ResultClassOf(fn) && (!LiveObject(fn->resultClass) || !fn->resultClass->isGroup()))
    Fault(where + ": result class is not a live group");
  if (fn->functionKind == FunctionKind::Scripted && fn->body) WalkTokens(fn->body, where + " body", 0);
  if (fn->spareCount < 0 || fn->spareCount > kSpareLocals) {
    Fault(where + ": spare count " + std::to_string(fn->spareCount));
    return;
  }
  for (int i = 0; i < fn->spareCount; ++i) WalkSpare(f, fn->spareLocals[i]);
}

void HeapWalk::WalkSpare(const Object* f, Object* local) {
  std::string where = Describe(f) + " spare local group";
  if (!LiveObject(local) || !local->isGroup() || local->link) return Fault(where + ": not a live group");
  // A spare is detached: only the function holds it.
  if (local->parent) Fault(where + ": has a parent");
  spare_ = local;
  WalkObject(local);
  spare_ = nullptr;
  // GiveBackLocalGroup empties it down to a kept this, self and super, and
  // after them the variables of parameters it kept, holding no value.
  bool aliasesSeen = false;
  for (Item* i = local->group()->children->first; i; i = i->next) {
    auto* child = static_cast<const Object*>(i->data);
    std::string_view name = child->nameText();
    bool alias = child->link && (name == "self" || name == "super");
    aliasesSeen = aliasesSeen || alias;
    bool kept = alias || (i == local->group()->children->first && name == "this" && child->isVariable());
    if (!kept && aliasesSeen && !child->link && child->isVariable()) {
      if (child->variable()->value) Fault(where + ": its kept parameter " + std::string(name) + " holds a value");
      continue;
    }
    if (!kept) {
      Fault(where + ": still holds " + std::string(name));
      continue;
    }
    if (child->link || !child->variable()->value) continue;
    const Value* self = child->variable()->value;
    // KeepThis cleared the reference: it must pin nothing until the next call.
    if (!(self->scope & ScopeReference) || self->target || self->pins)
      Fault(where + ": its kept this still shares a value");
  }
}

void HeapWalk::WalkTokens(const List* tokens, const std::string& where, int depth) {
  // The lexer and the token-file reader refuse deeper trees.
  if (depth > kMaxBracketDepth) return Fault(where + ": brackets nested too deep");
  if (!CheckList(tokens, where)) return;
  for (Item* i = tokens->first; i; i = i->next) {
    auto* token = static_cast<Token*>(i->data);
    if (PlanOf(token) && PlanOf(token) != &kNoPlan) CheckPlan(i, where);
    switch (token->kind) {
      case TokenKind::Name:
        nameHolders_[token->name]++;
        if (MemoOf(token).group) memos_.push_back(token);
        break;
      case TokenKind::Literal: Own(token->literal, Holder::Literal, nullptr, where + " literal"); break;
      case TokenKind::Bracket:
        if (token->bracket && token->bracket->list) WalkTokens(token->bracket->list, where, depth + 1);
        break;
      default: break;
    }
  }
}

// Every token a plan names must still be one of the tokens it was decoded
// from: those of its statement (up to `after`) or of its condition's list.
void HeapWalk::CheckPlan(Item* at, const std::string& where) {
  auto* carrier = static_cast<Token*>(at->data);
  const Plan* plan = PlanOf(carrier);
  std::unordered_set<const Token*> span;
  std::vector<const List*> nested;
  auto take = [&](const Item* i) {
    auto* t = static_cast<const Token*>(i->data);
    span.insert(t);
    if (t->kind == TokenKind::Bracket && t->bracket && t->bracket->list) nested.push_back(t->bracket->list);
  };
  if (plan->kind == PlanKind::Condition) {
    if (carrier->kind != TokenKind::Bracket || !carrier->bracket->list)
      return Fault(where + ": a condition's plan on a token that is no bracket");
    nested.push_back(carrier->bracket->list);
  } else {
    const Item* i = at;
    for (; i && i != plan->after; i = i->next) take(i);
    if (i != plan->after) return Fault(where + ": a statement's plan ends past its list");
  }
  while (!nested.empty()) {
    const List* list = nested.back();
    nested.pop_back();
    for (const Item* i = list->first; i; i = i->next) take(i);
  }
  if (plan->guard) guarded_.push_back(plan);
  for (int n = 0; n < plan->count; ++n) {
    const PlanNode& node = plan->nodes[n];
    bool literal = node.step == PlanStep::Number;
    bool name = node.step == PlanStep::Variable || node.step == PlanStep::Member || node.step == PlanStep::Item;
    if ((literal || name) && !span.count(node.token))
      Fault(where + ": a plan names a token outside its statement");
    else if (literal && node.token->kind != TokenKind::Literal)
      Fault(where + ": a plan's number is no literal");
    else if (name && node.token->kind != TokenKind::Name)
      Fault(where + ": a plan's variable is no name");
    if (node.step == PlanStep::Member && (!span.count(node.member) || node.member->kind != TokenKind::Name))
      Fault(where + ": a plan's member is no name of its statement");
    if (node.step == PlanStep::Item &&
        (!span.count(node.member) || (node.member->kind != TokenKind::Name && node.member->kind != TokenKind::Literal)))
      Fault(where + ": a plan's index is no literal or name of its statement");
    for (int16_t operand : {node.left, node.right})
      if (operand >= n) Fault(where + ": a plan's node reads one after it");
  }
}

// The first child of that name, by the links alone (not the group's index,
// which is checked on its own).
const Object* FirstChildNamed(const GroupPayload* group, const Name* name) {
  for (const Item* i = group->children->first; i; i = i->next)
    if (static_cast<const Object*>(i->data)->name == name) return static_cast<const Object*>(i->data);
  return nullptr;
}

// A memo that is still taken (its group lives with the stamp it saw) must
// give what a search of the group gives.
void HeapWalk::CheckMemos() {
  std::unordered_map<const GroupPayload*, const Object*> groups;
  for (const Object* o : objects_)
    if (o->isGroup() && !o->link) groups[o->group()] = o;
  for (Token* t : memos_) {
    const NameMemo& memo = MemoOf(t);
    auto it = groups.find(memo.group);
    if (it == groups.end() || memo.stamp != memo.group->stamp) continue;
    if (FirstChildNamed(memo.group, t->name) != memo.found)
      Fault("the memo of name \"" + std::string(t->name->view()) + "\" in " + Describe(it->second) +
            " names another child than a search finds");
  }
  // A plan whose guard stands must name, for each place, the first child of
  // its name in the guarding group.
  for (const Plan* plan : guarded_) {
    auto it = groups.find(plan->guard);
    if (it == groups.end() || plan->guardStamp != plan->guard->stamp) continue;
    for (int n = 0; n < plan->count; ++n) {
      const PlanNode& node = plan->nodes[n];
      if (node.step != PlanStep::Variable && node.step != PlanStep::Member && node.step != PlanStep::Item) continue;
      if (FirstChildNamed(plan->guard, node.token->name) != node.resolved)
        Fault("a plan's name \"" + std::string(node.token->name->view()) + "\" in " + Describe(it->second) +
              " stands for another child than a search finds");
    }
  }
}

void HeapWalk::Own(Value* v, Holder holder, const Object* variable, const std::string& where) {
  if (!v) {
    // A definition under way may hold no value; none is under way at rest.
    if (holder == Holder::Variable)
      Fault(where + ": variable without a value");
    else
      Fault(where + ": null value record");
    return;
  }
  // A record with two owners is freed twice.
  if (!owned_.insert(v).second) return Fault(where + ": value already owned by " + records_[v]);
  Reach(v, where);
  // A record waiting for its last unpin has been unhooked from every owner.
  if (v->freeLater) Fault(where + ": value is waiting to be freed");
  // A value is dying only while its _del runs.
  if (v->dying) Fault(where + ": value is marked as being freed");
  // Only an argument queue owns copies; anywhere else the mark would free it twice.
  if (v->argumentCopy != (holder == Holder::Argument)) Fault(where + ": wrong argument copy mark");
  // A value on no chain carries no chain's list.
  if (v->temporaryList) Fault(where + ": value carries a temporary's list");
  bool reference = v->scope & ScopeReference;
  // Deleting the variable, and copies out of scope, look at the owner.
  if (holder == Holder::Variable && !reference && v->owner != variable)
    Fault(where + ": value's owner is not its variable");
  if (holder != Holder::Variable && !reference && v->owner) Fault(where + ": value held by no variable names an owner");
  // A reference names the owner of the data it shares; the call results
  // climb from it to the owner's parents, so it must not outlive that owner.
  if (reference && v->owner && (!LiveObject(v->owner) || !v->owner->isVariable()))
    Fault(where + ": reference names a freed owner");
  // A literal is copied, not handed out, only when it says it is one; a
  // reference carries the marks of the record it shares, a literal's too.
  bool literal = v->scope & ScopeLiteral;
  if (holder == Holder::Literal ? !literal : literal && !reference)
    Fault(where + ": literal mark does not match the holder");
  if (!reference) WalkContents(v, where);
}

void HeapWalk::WalkContents(Value* v, const std::string& where) {
  if (v->cls == Classes.queue && v->data) {
    auto* list = static_cast<List*>(v->data);
    if (!CheckList(list, where + " queue")) return;
    int n = 0;
    // A path as deep as its queues would cost memory by the square of the
    // depth: a long one keeps its start and its last step.
    std::string base = where.size() > 160 ? where.substr(0, 80) + "..." : where;
    for (Item* i = list->first; i; i = i->next, ++n)
      items_.push_back({static_cast<Value*>(i->data), base + "[" + std::to_string(n) + "]"});
  } else if (v->cls == Classes.block && v->data) {
    WalkTokens(static_cast<List*>(v->data), where + " block", 0);
  }
  // An instance's memory and an object value's group are owned by the value.
  bool owns = (v->scope & ScopeObject) && (v->cls == Classes.object || !(v->scope & ScopeBuiltin));
  if (Object* memory = owns ? NamedObject(v) : nullptr) {
    if (memory->parent) Fault(where + ": memory " + Describe(memory) + " is in the tree");
    WalkObject(memory);
  }
}

void HeapWalk::Reach(Value* v, const std::string& where) {
  if (!records_.emplace(v, where).second) return;
  Object* cls = v->cls;
  // Values are made and assigned with primary classes; a freed one would be called into.
  if (!LiveObject(cls) || !cls->isGroup() || cls->link) return Fault(where + ": class is not a live group");
  if (!cls->standing) {
    instances_[cls]++;
    if (!cls->parent && !objects_.contains(cls)) pendingClasses_.push_back(cls);
  }
  if (v->cls == Classes.string && !(v->scope & ScopeReference) && v->data) {
    auto* cell = static_cast<StringData*>(v->data);
    // AppendText writes at length: it must lie inside the block it measured.
    if (!cell->text || (cell->capacity && (cell->length >= cell->capacity || cell->text[cell->length])))
      Fault(where + ": string cell out of step with its text");
  }
  if (Value* target = v->target) {
    // ShareInto refuses a record sharing with itself; only references share.
    if (target == v || !(v->scope & ScopeReference)) Fault(where + ": bad target");
    pinsOwed_[target]++;
    bool first = !records_.contains(target);
    Reach(target, where + " (target)");
    // A record freed while a walk held its items keeps them until its
    // references let go of it: they are its own still.
    if (first && target->freeLater) WalkContents(target, where + " (kept)");
  }
}

void HeapWalk::WalkRootContext() {
  // Between runs every context has been left and every statement's temporaries freed.
  if (Current != &RootContext) Fault("a context other than the root is current");
  if (RootContext.outer || RootContext.depth) Fault("the root context has an outer context");
  if (RootContext.temporaries) Fault("the root context holds temporaries");
  // Every call lets go of what it held, and every free and _del is over.
  if (HeldMark() != 0) Fault("values are still held by calls that have returned");
  if (NativeCalls != 0) Fault("native calls are counted as running");
  if (FreesUnderWay()) Fault("frees or _del methods are counted as under way");
  List* arguments = RootContext.arguments;
  if (!arguments || !CheckList(arguments, "root argument queue")) return;
  int n = 0;
  for (Item* i = arguments->first; i; i = i->next, ++n) {
    auto* v = static_cast<Value*>(i->data);
    std::string where = "root argument " + std::to_string(n);
    // At rest nothing else holds a queued value: a borrowed one would dangle.
    if (!v->argumentCopy) Fault(where + ": not a copy of its own");
    Own(v, Holder::Argument, nullptr, where);
  }
}

void HeapWalk::WalkPending() {
  while (!pendingClasses_.empty()) {
    Object* cls = pendingClasses_.back();
    pendingClasses_.pop_back();
    if (objects_.contains(cls)) continue;
    WalkObject(cls);
  }
}

void HeapWalk::Settle() {
  for (auto& [v, where] : records_) {
    uint32_t owed = pinsOwed_.contains(v) ? pinsOwed_[v] : 0;
    // At rest the only pins are those of references: any other one is leaked,
    // and the value could never be freed.
    if (v->pins != owed)
      Fault(where + ": pins " + std::to_string(v->pins) + " but references owe " + std::to_string(owed));
    // A record no one owns lives on only for the references that pin it.
    if (!owned_.contains(v) && !v->freeLater) Fault(where + ": target owned by nothing reached");
  }
  for (auto [cls, seen] : instances_) {
    // Every value of a class counts once: too many and the class is never
    // freed, too few and it is freed under its values.
    if (cls->group()->instances != seen)
      Fault(Describe(cls) + ": instances " + std::to_string(cls->group()->instances) + " but " + std::to_string(seen) +
            " values reached");
  }
  for (auto [name, holders] : nameHolders_)
    // Each holder counts one reference: fewer and the name is freed under them.
    if (name->refs < holders)
      Fault("name " + std::string(name->view()) + ": refs " + std::to_string(name->refs) + " below its " +
            std::to_string(holders) + " holders");
}

void HeapWalk::WalkItems() {
  while (!items_.empty()) {
    ItemToWalk next = std::move(items_.back());
    items_.pop_back();
    Own(next.value, Holder::Item, nullptr, next.where);
  }
}

std::vector<std::string> HeapWalk::Run() {
  WalkRootContext();
  for (Object* root : {Root.main, Root.std, Root.stdClass, Root.pre}) {
    if (root->parent) Fault(Describe(root) + ": a root has a parent");
    WalkObject(root);
  }
  do {
    WalkItems();
    WalkPending();
  } while (!items_.empty());
  Settle();
  CheckMemos();
  return std::move(faults_);
}

}  // namespace

std::vector<std::string> CheckHeap() { return HeapWalk().Run(); }

}  // namespace zelmar

#endif  // ZELMAR_HEAP_CHECK
