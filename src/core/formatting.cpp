// formatting.cpp - FormValue and DescribeObject.
#include "core/formatting.h"

#include "core/call.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/library_state.h"
#include "core/nesting.h"
#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

namespace zelmar {

namespace {

// An object that holds itself (an instance group with a variable referring to
// its own instance) would describe itself without end; deeper than this is an error.
constexpr int kMaxDescribeDepth = 500;
// Counts nested DescribeObject calls across values too: FormValue starts a held object's outline
// at level 0 again, so the level alone could not stop an endless chain.
int& describeDepth = Core.describeDepth;

std::string Blanks(int level) { return std::string(2 * static_cast<std::size_t>(level), ' '); }

// Every line break of `text` followed by `indent` blanks.
std::string Aligned(const std::string& text, std::size_t indent) {
  std::string out;
  std::size_t from = 0;
  // With an indent of 3, "a\r\nb" becomes "a\r\n   b"; the first line gets no blanks, as the
  // caller has already placed it.
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.append(text, from, at + 2 - from).append(indent, ' ');
  return out.append(text, from, std::string::npos);
}

std::string DescribeGroup(const Object* group, int level) {
  List* children = group->group()->children;
  if (!children || !children->first) return "{}";
  // Children name the primary as their parent, so an alias is resolved before the comparison
  // below.
  const Object* self = group->link ? group->link : group;
  std::string text = "{\r\n";
  for (Item* item = children->first; item; item = item->next) {
    auto* child = static_cast<const Object*>(item->data);
    if (!child->link) {
      text += DescribeObject(child, level + 1);
      if (ErrorPending) return std::string();
    } else {
      const Object* target = child->link;
      text += Blanks(level + 1);
      text += child->nameText();
      text += " -> ";
      // A target in this same group is shown by its bare name, any other by its path.
      text += target->parent == self ? std::string(target->nameText()) : ObjectPathText(target);
    }
    text += "\r\n";
  }
  return text + Blanks(level) + "}";
}

// `text` arrives holding the indentation and the name, so its final length is the column where the
// value starts. For "  x.int = " that is 10, and later lines of the value get 10 blanks.
std::string DescribeVariable(const Object* variable, std::string text) {
  Value* value = variable->variable()->value;
  text += ".";
  text += value ? ClassShortName(value->cls) : "var";
  text += " = ";
  if (!value) return text;
  std::string form = FormValue(value);
  if (ErrorPending) return std::string();
  return text + Aligned(form, text.size());
}

}  // namespace

std::string FormValue(Value* v) {
  if (!v || !v->cls) return std::string();
  Object* form = v->cls->group()->slots[SlotForm];
  if (form && form->isFunction()) {
    Value* result = CallSpecial(v->cls, SlotForm, NewArgumentsRequest(), v, true, true);
    if (ErrorPending) return std::string();
    // The conversion can raise an error of its own, so the flag is tested again after it.
    std::string text = ValueS(result);
    return ErrorPending ? std::string() : text;
  }
  if (v->scope & ScopeObject)
    if (Object* object = NamedObject(v)) return DescribeObject(object, 0);
  // Also reached when the value is marked as an object but NamedObject gives none.
  return ClassShortName(v->cls) + "()";
}

std::string DescribeObject(const Object* object, int level) {
  if (describeDepth >= kMaxDescribeDepth) {
    RaiseError("The object is nested too deeply to describe: \"" + ObjectPathText(object) + "\"");
    return std::string();
  }
  Nesting nesting(describeDepth);
  std::string text = Blanks(level);
  text += object->nameText();
  switch (object->kind) {
    case ObjectKind::Group: text += DescribeGroup(object, level); break;
    // Assigned, not appended: the moved prefix comes back inside the result.
    case ObjectKind::Variable: text = DescribeVariable(object, std::move(text)); break;
    case ObjectKind::Function: text += "()"; break;
  }
  // An error drops the partial outline, even one that was already pending on entry.
  return ErrorPending ? std::string() : text;
}

}  // namespace zelmar
