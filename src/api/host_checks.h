// host_checks.h - what the exports check before they act on a host's handles.
#pragma once
#include <string_view>

#include "core/object.h"
#include "core/value.h"

namespace zelmar {

inline constexpr std::string_view kNotAGroup = "The host gave a parent that is not a group.";
inline constexpr std::string_view kNotOwned = "The host gave a queue a value that is not its own.";
inline constexpr std::string_view kNotAQueue = "The host gave a value that is not a queue.";
inline constexpr std::string_view kNotOwnedToFree = "The host gave a value to free that is not its own.";
inline constexpr std::string_view kHoldsItself = "A queue can not hold itself.";

// True for no parent (the object is made detached) or a group; otherwise
// raises kNotAGroup.
bool ParentIsGroup(Object* parent);

// Raises the recursion guard's error when the calls open reach their limit
// or the native stack is nearly used up, so that a native routine calling
// back into the library stops as a script calling itself does.
bool HostNestingTooDeep();

// Frees the object unless running code depends on it, as delete refuses; then
// raises delete's in-use error. A class whose values live on may go (it waits
// for them, detached), unlike for delete, but not while a method of it runs.
void FreeObjectForHost(Object* object);

// Created values (ZelmarCreate*Value, ZelmarDuplicateValue) are the host's
// until a queue takes them: HostOwns records one, TakeFromHost hands it on
// (false, with kNotOwned raised, for a value the host does not own: a
// temporary, a variable's value, one a queue holds already).
void HostOwns(Value* v);
bool TakeFromHost(Value* v);
// Whether the host owns v still, without taking it; false, with kNotOwned
// raised, otherwise.
bool HostStillOwns(const Value* v);
// Takes a created value back from the host to be freed: false, with
// kNotOwnedToFree raised, for a value the host does not own.
bool GiveBackFromHost(Value* v);
// Frees every value the host still owns (a shutdown).
void FreeHostValues();

// Whether the value lies somewhere among the items of the queue `holder`,
// through queues held inside it (references own nothing and are not followed).
bool HeldInside(const Value* holder, const Value* v);
// True, with kHoldsItself raised, when appending the element to the queue
// would make the queue own itself: the element is the queue or owns it.
bool WouldHoldItself(const Value* queue, const Value* element);

}  // namespace zelmar
