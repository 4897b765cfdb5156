// library_state.h - the library's mutable state that core keeps beside its
// globals, gathered in one record, and the reset that returns all of core's
// state (and the platform's below it) to what it was before load.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/compat.h"
#include "core/source_names.h"

namespace zelmar {

struct Name;
struct Object;
struct Value;

// Containers of core's modules that no hot path reaches by name. A member
// added here starts with its initializer and is given it again at every
// shutdown (ResetCoreState assigns a fresh record); one that owns what it
// points to is freed there first. The hot
// globals (Current, RootContext, Root, Classes, ErrorPending, ...) stay
// separate globals with their own names, read as directly as this record's
// members; ResetCoreState resets them with it.
struct CoreState {
  // The intern table of names (name.cpp), made at the first name. Keys view
  // the text inside the record they map to. A pointer, never destroyed at
  // the process's end: names are released until the last static goes.
  std::unordered_map<std::string_view, Name*>* names = nullptr;
  // The aliases of each object that has any (object.cpp), made at the first
  // alias; a pointer for the same reason as the names.
  std::unordered_multimap<const Object*, Object*>* aliases = nullptr;
  // Freed object records kept for the next objects (object.cpp), in the
  // sanitizer builds: those poison a kept record, so the list lies aside.
  std::vector<Object*> spareRecords;
  // Records whose generation would wrap, never reused (sanitizer builds).
  std::vector<Object*> retiredRecords;
  // The storage of the held values' stack (call.h), grown by doubling.
  std::vector<Value*> heldStorage;
  // Frees put off while frees nest too deeply (value.cpp).
  std::vector<Value*> waitingFrees;
  // Freed object records kept for the next objects, linked through their
  // payload (object.cpp, builds with pools).
  Object* spareRecordList = nullptr;
  // The error state's note that memory ran short (error.cpp), written into
  // the message by the next error.
  bool shortageNoted = false;
  // How deep frees, scripted _del methods, plain queue copies, descriptions
  // and conversions by _fset nest (value.cpp, formatting.cpp,
  // conversions.cpp): each is back at its start when no script runs.
  int freeNesting = 0;
  int delNesting = 0;
  bool delsStopped = false;
  bool copyingPlainly = false;
  bool freeingPlainly = false;
  int describeDepth = 0;
  int fsetDepth = 0;
  // The message of a memory budget passed, noted the same way; null when none.
  const char* limitNoted = nullptr;
  // While a plug-in that reaches outside the process starts, the routine
  // through which the native functions made then are called (object.cpp,
  // CreateFunction): the sandbox's guard, which builtins sets. Null otherwise.
  Value* (*outsideGuard)() = nullptr;
  // The table of source names (source_names.cpp), made at the first name: a
  // deque keeps every name at its address, so the map's views stay valid.
  std::deque<std::string>* sourceNames = nullptr;
  std::unordered_map<std::string_view, SourceId>* sourceNumbers = nullptr;
};

// The storage of the record: initialised before any code runs (compat.h),
// so that the statics of other files that intern names as they are made find
// it ready; never destroyed, so that whatever runs after the static
// destructors (exit handlers, a host's own) still finds what it refers to,
// and a leak checker sees it all reachable until a shutdown frees it.
union CoreStorage {
  CoreState state;
  ZELMAR_EARLY_CONSTRUCTOR CoreStorage() : state() {}
  ~CoreStorage() {}
};
extern ZELMAR_EARLY_EXTERN CoreStorage TheCoreStorage;
// The record, read as directly as a global (the reference is a constant).
inline CoreState& Core = TheCoreStorage.state;

// Frees every name record left and the tables of core, and puts every global
// of core and of the platform back as at load: the pools are unmapped, the
// memory reserve given back, the plug-ins and the GUI module closed, the
// signal handlers and the alternate stack removed. Runs after the layers
// above have freed the tree (StopLibrary), when no script runs.
void ResetCoreState();

}  // namespace zelmar
