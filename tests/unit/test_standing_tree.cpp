// The standing tree after load: paths, the std table, class tables, slots, aliases, pre.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

using namespace zelmar;

namespace {

using Names = std::vector<std::string>;

// The names come in child list order, which the order tests depend on, and an alias appears under
// its own name instead of being followed. group() is used unchecked, so the caller has to pass an
// object that is a group.
Names ChildNames(const Object* group) {
  Names names;
  for (Item* item = group->group()->children->first; item; item = item->next)
    names.emplace_back(static_cast<Object*>(item->data)->nameText());
  return names;
}

// Follows a path of names from a group; null when a step finds nothing.
Object* Walk(Object* from, std::initializer_list<std::string_view> path) {
  Object* object = from;
  for (std::string_view name : path) {
    // Checked before each step, so a miss halfway ends the walk instead of searching in null or in
    // a function. An alias of a group has to pass isGroup() too: {"arg", "count"} steps through
    // the alias arg, and {"std", "arg", "count"} through two aliases. An empty path gives back the
    // start.
    if (!object || !object->isGroup()) return nullptr;
    object = FindObject(object, name);
  }
  return object;
}

// Gives null when std has no such child. The case tables below store the result as it is, so a
// null shows up only once a loop uses the case.
Object* StdGroup(std::string_view name) { return Walk(Root.std, {name}); }

}  // namespace

TEST(StandingTree, PathsResolve) {
  // main holds an alias with its own name, so a path can name main even when it starts there. The
  // alias is an object of its own and only primary() leads to Root.main.
  Object* mainAlias = Walk(Root.main, {"main"});
  ASSERT_NE(mainAlias, nullptr);
  EXPECT_EQ(mainAlias->primary(), Root.main);
  ASSERT_NE(Walk(Root.main, {"std"}), nullptr);
  EXPECT_EQ(Walk(Root.main, {"std"})->primary(), Root.std);
  ASSERT_NE(Walk(Root.std, {"pre"}), nullptr);
  EXPECT_EQ(Walk(Root.std, {"pre"})->primary(), Root.pre);

  // One function reached by three paths has to be one object: through the alias arg, through its
  // primary argument, and from main through the alias std. An alias therefore shows the children
  // of its group and not copies of them.
  Object* count = Walk(Root.std, {"arg", "count"});
  ASSERT_NE(count, nullptr);
  EXPECT_TRUE(count->isFunction());
  EXPECT_EQ(count, Walk(Root.std, {"argument", "count"}));
  EXPECT_EQ(Walk(Root.main, {"std", "arg", "count"}), count);

  Object* integer = Walk(Root.std, {"integer"});
  ASSERT_NE(integer, nullptr);
  EXPECT_EQ(integer->primary(), Classes.integer);
  Value* five = CreateIValue(5);
  // A value's cls holds the class itself, not the alias that std lists as integer. To compare cls
  // with an object found by path, go through primary() first.
  EXPECT_EQ(five->cls, integer->primary());
  FreeValue(five);
}

TEST(StandingTree, StdEntriesInOrder) {
  // The comparison covers order, spelling and number, so an entry added to std has to be added
  // here at its place. The last 13 of the 38 names are the twelve classes and pre.
  Names expected = {"classOf",  "duplicate",  "dup",        "setReference", "setRef",  "swap",    "swapHeaders",
                    "swapH",    "argument",   "arg",        "levelPath",    "execute", "exec",    "executeFile",
                    "execFile", "math",       "fileStream", "fstr",         "system",  "sys",     "program",
                    "import",   "sourceCode", "console",    "cns",          "integer", "float",   "quad",
                    "double",   "bool",       "string",     "queue",        "block",   "pointer", "object",
                    "variant",  "reference",  "pre"};
  EXPECT_EQ(ChildNames(Root.std), expected);
}

TEST(StandingTree, StdEndsWithClassAliasesThenPre) {
  Object* const classes[] = {Classes.integer, Classes.floating, Classes.quad,    Classes.doubleClass,
                             Classes.boolean, Classes.string,   Classes.queue,   Classes.block,
                             Classes.pointer, Classes.object,   Classes.variant, Classes.reference};
  List* children = Root.std->group()->children;
  // The walk below steps back twelve times from the last child; with fewer than 13 children, prev
  // would run off the front of the list.
  ASSERT_GE(children->count, 13);
  Item* item = children->last;
  EXPECT_EQ(static_cast<Object*>(item->data)->link, Root.pre);
  // Starts one before pre, so i = 11 meets reference and i = 0 meets integer. classes has to stay
  // in the order of the std table.
  for (int i = 11; i >= 0; --i) {
    item = item->prev;
    auto* alias = static_cast<Object*>(item->data);
    // link is the direct target, so an alias that pointed at another alias would fail here.
    EXPECT_EQ(alias->link, classes[i]) << alias->nameText();
    EXPECT_EQ(alias->nameText(), classes[i]->nameText());
  }
}

TEST(StandingTree, StdGroupMembers) {
  struct Case {
    const char* group;
    Names members;
  };
  const Case cases[] = {
      {"argument", {"count", "queue"}},
      {"math", {"sin", "cos", "tan", "sgn", "ggt", "kgv", "random", "rand"}},
      {"fileStream",
       {"read", "readIn", "write", "readChar", "writeChar", "readLine", "writeLine", "finished?", "eof?", "create",
        "open", "close", "_new", "_def", "_del", "_true?"}},
      {"system", {"wait", "beep", "message", "msg", "input", "inp", "exit", "arguments"}},
      {"program", {"await", "close", "open", "_new", "_def", "_del", "_true?"}},
      {"console", {"print", "input", "inputCode", "inputYesNo", "inputyn"}},
  };
  for (const Case& c : cases) {
    Object* group = StdGroup(c.group);
    ASSERT_NE(group, nullptr) << c.group;
    // Has to come before ChildNames, which calls group() without a check. As an ASSERT it ends the
    // whole test, so the groups after a failing one are not compared.
    ASSERT_TRUE(group->isGroup()) << c.group;
    EXPECT_EQ(ChildNames(group), c.members) << c.group;
  }
}

// Every class group lists its methods in table order, and its virtual table
// holds exactly the special methods it lists.
TEST(StandingTree, ClassTablesAndSlots) {
  struct Case {
    Object* cls;
    Names members;
  };
  const Case cases[] = {
      {Classes.boolean,
       {"invert", "inv", "invert!", "inv!", "select", "sel", "_new", "_def", "_del", "_true?", "_set", "_eq", "_form"}},
      {Classes.string,
       {"upperCase", "uCase",  "lowerCase", "lCase", "upperCase!", "uCase!", "lowerCase!", "lCase!",  "length", "len",
        "replace",   "rep",    "replace!",  "rep!",  "execute",    "exec",   "indent",     "indent!", "_new",   "_def",
        "_del",      "_true?", "_set",      "_add",  "_sub",       "_neg",   "reverse",    "_mul",    "_div",   "_add!",
        "_sub!",     "_mul!",  "_eq",       "_le",   "_gr",        "_form",  "_args",      "indexOf", "charOf"}},
      {Classes.queue,
       {"count",
        "append",
        "appendReference",
        "appendRef",
        "appendValue",
        "prepend",
        "prependReference",
        "prependRef",
        "prependValue",
        "remove",
        "rem",
        "sum",
        "average",
        "random",
        "rand",
        "fill",
        "push",
        "pushReference",
        "pushRef",
        "_new",
        "_def",
        "_del",
        "_true?",
        "_set",
        "_sub",
        "_form",
        "_args",
        "index"}},
      {Classes.block, {"call", "size", "_new", "_del", "_set", "_add", "_mul", "_form"}},
      {Classes.pointer,
       {"name",     "rename", "group?", "function?", "func?", "variable?", "var?",  "childCount", "next",
        "previous", "prev",   "import", "imp",       "clear", "block",     "path",  "_new",       "_def",
        "_true?",   "_set",   "_eq",    "_inc",      "_dec",  "_form",     "_args", "get"}},
      {Classes.object,
       {"name", "rename", "group?", "function?", "func?", "variable?", "var?", "childCount", "next", "previous",
        "prev", "clear",  "import", "imp",       "block", "path",      "_new", "_def",       "_del", "_form"}},
      {Classes.variant, {"_new", "_def", "_set", "_form"}},
      {Classes.reference, {"_new", "_def", "_set", "_form"}},
      {StdGroup("fileStream"), {}},
      {StdGroup("program"), {}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.cls, nullptr);
    // An empty list means that the names come from the tree. StdGroupMembers already compares
    // those of fileStream and program, so for these two only the slots are checked here.
    Names members = c.members.empty() ? ChildNames(c.cls) : c.members;
    if (!c.members.empty()) {
      EXPECT_EQ(ChildNames(c.cls), c.members) << c.cls->nameText();
    }
    // Goes over the slots and not over the listed names, so both mistakes show: a filled slot
    // without a listed method, and a listed method without its slot. For block, _add is listed and
    // its slot has to be filled, while _def is not listed and has to stay null.
    for (int slot = 0; slot < kSlotCount; ++slot) {
      std::string name(SpecialName(slot));
      Object* method = c.cls->group()->slots[slot];
      bool listed = std::find(members.begin(), members.end(), name) != members.end();
      if (!listed) {
        EXPECT_EQ(method, nullptr) << c.cls->nameText() << " " << name;
        continue;
      }
      ASSERT_NE(method, nullptr) << c.cls->nameText() << " " << name;
      EXPECT_TRUE(method->isFunction());
      EXPECT_EQ(method->nameText(), name);
      // The slot holds the object found under that very name, even if it is an alias: variant's
      // _set is an alias of _def, yet its slot has to hold the object named _set and not the
      // primary.
      EXPECT_EQ(method, FindObject(c.cls, name)) << c.cls->nameText() << " " << name;
    }
  }
}

TEST(StandingTree, AliasesPointAtTheirPrimaries) {
  struct Case {
    Object* group;
    const char* alias;
    const char* primary;
  };
  // A primary can be a special method with a plain name as its alias: string's reverse stands for
  // _neg, and charOf for _args. The cases are a selection; pointer's var?, for one, is not among
  // them.
  const Case cases[] = {
      {Root.std, "dup", "duplicate"},
      {Root.std, "setRef", "setReference"},
      {Root.std, "swapH", "swapHeaders"},
      {Root.std, "arg", "argument"},
      {Root.std, "exec", "execute"},
      {Root.std, "execFile", "executeFile"},
      {Root.std, "fstr", "fileStream"},
      {Root.std, "sys", "system"},
      {Root.std, "cns", "console"},
      {StdGroup("math"), "rand", "random"},
      {StdGroup("fileStream"), "eof?", "finished?"},
      {StdGroup("system"), "msg", "message"},
      {StdGroup("system"), "inp", "input"},
      {StdGroup("console"), "inputyn", "inputYesNo"},
      {Classes.boolean, "inv", "invert"},
      {Classes.boolean, "inv!", "invert!"},
      {Classes.boolean, "sel", "select"},
      {Classes.string, "uCase!", "upperCase!"},
      {Classes.string, "len", "length"},
      {Classes.string, "exec", "execute"},
      {Classes.string, "reverse", "_neg"},
      {Classes.string, "charOf", "_args"},
      {Classes.queue, "pushRef", "pushReference"},
      {Classes.queue, "rem", "remove"},
      {Classes.queue, "index", "_args"},
      {Classes.pointer, "func?", "function?"},
      {Classes.pointer, "get", "_args"},
      {Classes.object, "imp", "import"},
      {Classes.object, "prev", "previous"},
      {Classes.variant, "_set", "_def"},
      {Classes.reference, "_set", "_def"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.group, nullptr);
    Object* alias = FindObject(c.group, c.alias);
    Object* primary = FindObject(c.group, c.primary);
    ASSERT_NE(alias, nullptr) << c.alias;
    ASSERT_NE(primary, nullptr) << c.primary;
    // With no link of its own the primary ends the chain, so each alias here reaches its target in
    // one step.
    EXPECT_EQ(primary->link, nullptr) << c.primary;
    EXPECT_EQ(alias->link, primary) << c.alias;
    EXPECT_EQ(alias->payload, primary->payload) << c.alias;
  }
}

// program's _def and open, and object's _def and rename, are two objects that
// run one routine.
TEST(StandingTree, SharedRoutines) {
  struct Case {
    Object* group;
    const char* a;
    const char* b;
  };
  const Case cases[] = {{StdGroup("program"), "_def", "open"}, {Classes.object, "_def", "rename"}};
  for (const Case& c : cases) {
    Object* a = FindObject(c.group, c.a);
    Object* b = FindObject(c.group, c.b);
    ASSERT_TRUE(a && b);
    // The null links tell these pairs from aliases. An alias shares its primary's payload and
    // would pass the entry check below as well.
    EXPECT_EQ(a->link, nullptr);
    EXPECT_EQ(b->link, nullptr);
    EXPECT_EQ(a->function()->entry, b->function()->entry);
  }
}

TEST(StandingTree, PreConstants) {
  struct Case {
    const char* name;
    Object* cls;
    double value;
  };
  // The colours keep red in the lowest byte, green in the next and blue in the third: green is 255
  // * 256 = 65280 and yellow is 255 + 65280 = 65535. pi and e are written as the single precision
  // numbers nearest to them, because the check below is for exact equality.
  const Case cases[] = {
      {"true", Classes.boolean, 1},
      {"false", Classes.boolean, 0},
      {"pi", Classes.floating, 3.1415927410125732},
      {"e", Classes.floating, 2.7182817459106445},
      {"black", Classes.integer, 0},
      {"white", Classes.integer, 16777215},
      {"red", Classes.integer, 255},
      {"green", Classes.integer, 65280},
      {"blue", Classes.integer, 16711680},
      {"yellow", Classes.integer, 65535},
      {"cyan", Classes.integer, 16776960},
      {"magenta", Classes.integer, 16711935},
      {"grey", Classes.integer, 8421504},
  };
  for (const Case& c : cases) {
    Object* variable = FindObject(Root.pre, c.name);
    ASSERT_NE(variable, nullptr) << c.name;
    ASSERT_TRUE(variable->isVariable());
    Value* v = variable->variable()->value;
    EXPECT_EQ(v->cls, c.cls) << c.name;
    // Compared as a whole and not masked, so a further scope bit beside ScopeBuiltin fails too.
    EXPECT_EQ(v->scope, static_cast<uint32_t>(ScopeBuiltin)) << c.name;
    EXPECT_EQ(v->owner, variable) << c.name;
    // Booleans are read as integers, 1 and 0. The largest number, 16777215, is 2^24 - 1, which
    // even a float holds exactly, so no conversion on the way to double changes it.
    double stored = c.cls == Classes.floating ? FloatOf(v) : IntOf(v);
    EXPECT_EQ(stored, c.value) << c.name;
  }
  EXPECT_TRUE(FindObject(Root.pre, "hl") && FindObject(Root.pre, "hl")->isFunction());
  EXPECT_TRUE(FindObject(Root.pre, "opo") && FindObject(Root.pre, "opo")->isFunction());
}
