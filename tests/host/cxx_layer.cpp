// cxx_layer.cpp - a C++ host using zelmar.hpp: owning values and their
// conversions, copies and moves, errors as exceptions and as results with
// their places, calls by name of 0 to 5 arguments, and C++ callables as
// native functions, whose exceptions scripts see as errors.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "check.h"
#include "zelmar.hpp"

using zelmar::Value;

// CHECK_TEXT for a std::string, kept alive while it is compared.
#define CHECK_STR(actual, expected)           \
  do {                                        \
    const std::string check_text = (actual);  \
    CHECK_TEXT(check_text.c_str(), expected); \
  } while (0)

// The scripts of the tests: a group with a function that reports how many
// arguments it got and what they were, and a method reading this.
static const char kRules[] =
    "rules {\n"
    "  check() {\n"
    "    n = argument\\count\n"
    "    pop a, b, c, d, e\n"
    "    return \"\" << n << \":\" << a << \"|\" << b << \"|\" << c << \"|\" << d << \"|\" << e\n"
    "  }\n"
    "  failing(a, b, c) { return a / 0 }\n"
    "  sumThis() {\n"
    "    pop a, b, c\n"
    "    return this + a + b + c\n"
    "  }\n"
    "}\n";

static void ValuesAndConversions() {
  struct Case {
    Value value;
    const char* cls;
    const char* text;
  };
  const Case cases[] = {
      {Value(int32_t(-7)), "integer", "-7"},
      {Value(int64_t(1) << 40), "quad", "1099511627776"},
      {Value(uint32_t(4000000000u)), "quad", "4000000000"},
      {Value(2.5f), "float", "2.500000"},
      {Value(2.5), "double", "2.5000000000"},
      {Value(true), "bool", "True"},
      {Value(std::string("a b")), "string", "a b"},
      {Value(std::string_view("view")), "string", "view"},
      {Value("literal"), "string", "literal"},
      {Value(nullptr), "pointer", nullptr},  // a pointer has no text of its own
  };
  for (const Case& c : cases) {
    CHECK_STR(c.value.class_name(), c.cls);
    if (c.text) CHECK_STR(c.value.text(), c.text);
  }
  CHECK(Value(int32_t(-7)).as<int32_t>() == -7);
  CHECK(Value(int64_t(1) << 40).as<int64_t>() == int64_t(1) << 40);
  CHECK(Value(2.5f).as<float>() == 2.5f);
  CHECK(Value(2.5).as<double>() == 2.5);
  CHECK(Value(true).as<bool>());
  CHECK(!Value(false).as<bool>());
  // Across classes, as the library converts.
  CHECK(Value("12").as<int32_t>() == 12);
  CHECK(Value(7).as<double>() == 7.0);
  CHECK(Value(true).as<int32_t>() == 1);
  CHECK(Value(nullptr).is_null());
  CHECK(!Value(0).is_null());
  CHECK(Value().is_null() && Value().empty());
  // A conversion the library refuses is an error, as an exception or a
  // result, and is not left pending.
  bool thrown = false;
  try {
    (void)Value::queue().as<std::string>();
  } catch (const zelmar::Error& e) {
    thrown = true;
    CHECK_STR(e.message(), "The class don't contains a method: \"queue\\_fSet\"");
  }
  CHECK(thrown);
  zelmar::Result<std::string> text = Value::queue().try_as<std::string>();
  CHECK(!text.ok());
  CHECK_STR(text.value_or("none"), "none");
  CHECK(!zelmar::error_pending());
}

static void CopiesAndMoves() {
  Value a(5);
  Value b = a;  // a record of its own
  ZelmarSetValue(b.get(), Value(9).get());
  CHECK(a.as<int32_t>() == 5 && b.as<int32_t>() == 9);
  CHECK(a.get() != b.get());
  Value c = std::move(b);
  CHECK(b.empty() && c.as<int32_t>() == 9);
  c = a;  // frees the 9
  CHECK(c.as<int32_t>() == 5);
  Value& alias = c;
  c = alias;
  c = std::move(alias);
  CHECK(c.as<int32_t>() == 5);
  Value empty;
  Value copied = empty;
  CHECK(copied.empty());
  // Queues copy deeply; growing a vector moves its values.
  Value q = Value::queue();
  q.push_back(Value(1));
  q.push_back(Value("two"));
  Value q2 = q;
  q2.push_back(Value(3.0));
  CHECK(q.size() == 2 && q2.size() == 3);
  CHECK_STR(q.item(1).text(), "two");
  CHECK(q.item(2).empty() && q.item(-1).empty());
  std::vector<Value> many;
  for (int32_t i = 0; i < 100; ++i) many.emplace_back(i);
  int32_t sum = 0;
  for (const Value& v : many) sum += v.as<int32_t>();
  CHECK(sum == 4950);
  // Handed over and taken back.
  Value adopted = Value::adopt(Value(17).release());
  CHECK(adopted.as<int32_t>() == 17);
  bool refused = false;
  try {
    Value(1).push_back(Value(2));
  } catch (const zelmar::Error&) {
    refused = true;
  }
  CHECK(refused);
  // A group's value is kept as a pointer to the group, naming nothing once
  // the group is gone.
  Value group = zelmar::execute("shelf { x = 1 }\ngive() { return shelf }\ngive()");
  Value same = zelmar::call("give");
  CHECK_STR(same.class_name(), "pointer");
  CHECK(same.as<ZelmarObject*>() == zelmar::find("shelf").handle());
  zelmar::execute("delete shelf");
  CHECK(same.is_null());
  // A value given away behind the Value's back (while the queue that took
  // it still lives) is not freed by the Value, and the library's refusal to
  // take it is no error of the program's.
  {
    Value owner = Value::queue();
    Value given(5);
    ZelmarAppendItem(owner.get(), given.get());
  }
  CHECK(!zelmar::error_pending());
  // An empty Value is given as a pointer that names nothing.
  CHECK_STR(zelmar::call("rules\\check", Value()).text(), "1:<NULL>|<UNTYPED>|<UNTYPED>|<UNTYPED>|<UNTYPED>");
  // A result is kept as a copy: later runs do not touch it.
  Value kept = zelmar::execute("x = 40\nx + 2");
  for (int i = 0; i < 10; ++i) zelmar::execute("x = x + 1");
  CHECK(kept.as<int32_t>() == 42);
  CHECK(zelmar::execute("x").as<int32_t>() == 50);
}

// A class whose values count how many were made and how many went: the
// records a Value owns, and the copies a call makes, must all go.
static const char kTracked[] =
    "made = 0\n"
    "gone = 0\n"
    "tracked {\n"
    "  _new() { made += 1; this\\n = 0 }\n"
    "  _def() { pop this\\n }\n"
    "  _set() { pop this\\n; return this }\n"
    "  _del() { gone += 1 }\n"
    "  _fSet() { (pop) = this\\n }\n"
    "}\n"
    "takeAll(a = 0, b = 0, c = 0, d = 0) { return (a as int) + (b as int) + (c as int) + (d as int) }\n"
    "takeNone() { }\n";

// A count, read once the runs before have freed their temporaries: each
// top-level run frees, as it ends, the ones that were there when it began.
static int32_t Count(const char* what) {
  zelmar::execute("0");
  return zelmar::execute(what).as<int32_t>();
}

static void NoValueLeftBehind() {
  zelmar::execute(kTracked);
  Value a = zelmar::execute("tracked(5)");
  // The temporaries of the runs are the library's to free, and never
  // counted here: only the records the Values own.
  int32_t gone = Count("gone");
  {
    Value b = a;
    Value c = std::move(b);
    Value d = c;
    d = a;  // frees the record d held
    CHECK(Count("gone") == gone + 1);
    gone = Count("gone");
    CHECK(d.as<int32_t>() == 5 && c.as<int32_t>() == 5);
  }
  CHECK(Count("gone") == gone + 2);
  // Calls of two and of four arguments: what they copy goes with them.
  int32_t alive = Count("made - gone");
  for (int i = 0; i < 3; ++i) {
    CHECK(zelmar::call("takeAll", a, a, a, 1).as<int32_t>() == 16);
    CHECK(zelmar::call("takeAll", a, a).as<int32_t>() == 10);
    zelmar::call("takeNone", a, a, a, a, a);
  }
  CHECK(Count("made - gone") == alive);
}

static void ErrorsAsExceptions() {
  bool thrown = false;
  try {
    zelmar::execute("inner(x) {\n  return x + \"a\"\n}\n\nouter() { inner(1) }\nouter()");
  } catch (const zelmar::Error& e) {
    thrown = true;
    CHECK_STR(e.what(),
              "The class don't contains a method: \"str\\_fAdd\"\r\n"
              "In function: \"integer\\_add\"\r\n"
              "In function: \"inner\"\r\n"
              "In function: \"outer\"");
    CHECK(e.places().size() == 4);
    if (e.places().size() == 4) {
      CHECK(e.places()[0].kind == zelmar::PlaceKind::statement);
      CHECK_STR(e.places()[0].source, "<text>");
      CHECK(e.places()[0].line == 2);
      CHECK(e.places()[2].kind == zelmar::PlaceKind::call);
      CHECK_STR(e.places()[2].name, "inner");
      CHECK(e.places()[2].line == 5);
      CHECK(e.places()[3].line == 6);
    }
    CHECK_STR(e.trace(),
              "  at <text>:2\r\n"
              "  at <text>:2 calling \"integer\\_add\"\r\n"
              "  at <text>:5 calling \"inner\"\r\n"
              "  at <text>:6 calling \"outer\"");
  }
  CHECK(thrown);
  CHECK(!zelmar::error_pending());
  CHECK(zelmar::execute("1 + 1").as<int32_t>() == 2);

  struct Failing {
    const char* text;
    const char* message;
  };
  const Failing failing[] = {
      {"(1 + ", nullptr},  // not lexed at all
      {"1 / 0", "Division by zero\r\nIn function: \"integer\\_div\""},
  };
  for (const Failing& f : failing) {
    zelmar::Result<Value> r = zelmar::try_execute(f.text);
    CHECK(!r.ok());
    if (!r.ok() && f.message) CHECK_STR(r.error().message(), f.message);
    CHECK(!zelmar::error_pending());
  }
  thrown = false;
  try {
    zelmar::execute_file("no/such/file.zs");
  } catch (const zelmar::Error& e) {
    thrown = true;
    CHECK_STR(e.message(), "File not found: \"no/such/file.zs\"");
  }
  CHECK(thrown);
}

static void ErrorsAsResults() {
  zelmar::Result<Value> ok = zelmar::try_execute("2 + 3");
  CHECK(ok.ok() && ok.value().as<int32_t>() == 5);
  bool logic = false;
  try {
    (void)ok.error();
  } catch (const std::logic_error&) {
    logic = true;
  }
  CHECK(logic);
  zelmar::Result<Value> missing = zelmar::try_call("nowhere\\fn", 1);
  CHECK(!missing.ok());
  CHECK_STR(missing.error().message(), "Function not found: \"nowhere\\fn\"");
  bool thrown = false;
  try {
    (void)missing.value();
  } catch (const zelmar::Error&) {
    thrown = true;
  }
  CHECK(thrown);
  CHECK(!zelmar::try_execute_file("no/such/file.zs").ok());
  CHECK(zelmar::try_execute_first("3 * 3; 1").value().as<int32_t>() == 9);
}

static void CallsByName() {
  Value held(int64_t(5));
  zelmar::ValueRef lent = held;
  CHECK_STR(zelmar::call("rules\\check").text(), "0:<UNTYPED>|<UNTYPED>|<UNTYPED>|<UNTYPED>|<UNTYPED>");
  CHECK_STR(zelmar::call("rules\\check", 1).text(), "1:1|<UNTYPED>|<UNTYPED>|<UNTYPED>|<UNTYPED>");
  CHECK_STR(zelmar::call("rules\\check", "text", 2.5).text(), "2:text|2.5|<UNTYPED>|<UNTYPED>|<UNTYPED>");
  CHECK_STR(zelmar::call("rules\\check", true, held, nullptr).text(), "3:True|5|<NULL>|<UNTYPED>|<UNTYPED>");
  CHECK_STR(zelmar::call("rules\\check", 1, 2.5f, lent, std::string("s")).text(), "4:1|2.5|5|s|<UNTYPED>");
  CHECK_STR(zelmar::call("rules\\check", 1, "text", 2.5, false, zelmar::main_group()).text(),
            "5:1|text|2.5|False|@main");
  // The arguments made for a call are the call's: the held value stays.
  CHECK(held.as<int64_t>() == 5);
  // A method gets this, with any number of arguments.
  zelmar::Object sum = zelmar::find("rules\\sumThis");
  CHECK(zelmar::call_method(sum, Value(1), 2, 3, 4).as<int32_t>() == 10);
  CHECK(!zelmar::try_call_method(sum, Value("a"), 2, 3, 4).ok());
  // A call of three arguments fails just as one of two does: same message,
  // same places.
  zelmar::Result<Value> three = zelmar::try_call("rules\\failing", 1, 2, 3);
  zelmar::Result<Value> two = zelmar::try_call("rules\\failing", 1, 2);
  CHECK(!three.ok() && !two.ok());
  if (!three.ok() && !two.ok()) {
    CHECK_STR(three.error().message(),
              "Division by zero\r\nIn function: \"integer\\_div\"\r\nIn function: \"rules\\failing\"");
    CHECK(three.error().message() == two.error().message());
    CHECK(three.error().trace() == two.error().trace());
    CHECK(three.error().places().size() == two.error().places().size());
  }
  CHECK(!zelmar::try_call("rules", 1).ok());  // a group is no function
  CHECK(!zelmar::error_pending());
}

static void NativeCallables() {
  int32_t factor = 3;
  int32_t calls = 0;
  zelmar::define("scaled", [factor](int32_t n) { return n * factor; });
  zelmar::define("counted", [&calls](zelmar::Arguments& rest) {
    ++calls;
    return rest.count();
  });
  zelmar::define("describe", [](int64_t q, double d, bool b, std::string s, zelmar::ValueRef v) {
    return s + ":" + std::to_string(q) + "," + std::to_string(d) + "," + (b ? "yes" : "no") + "," + v.class_name();
  });
  zelmar::define("copyBack", [](Value v) { return v; });
  zelmar::define("nothing", [&calls]() { ++calls; });
  zelmar::define("noPointer", [] { return nullptr; });
  zelmar::define("noText", []() -> const char* { return nullptr; });
  zelmar::define("thisPlusOne", [] { return zelmar::this_value().as<int32_t>() + 1; });
  CHECK(zelmar::execute("scaled(4)").as<int32_t>() == 12);
  CHECK(zelmar::call("scaled", 5).as<int32_t>() == 15);
  CHECK(zelmar::execute("counted(1, 2, 3) + counted()").as<int32_t>() == 3);
  CHECK_STR(zelmar::execute("describe(1, 0.5, 1 == 1, \"d\", [1])").text(), "d:1,0.500000,yes,queue");
  CHECK_STR(zelmar::execute("copyBack(\"back\")").text(), "back");
  zelmar::execute("nothing()");
  CHECK(calls == 3);
  CHECK(zelmar::execute("noPointer()").is_null());
  CHECK_STR(zelmar::execute("noText()").text(), "");
  CHECK(zelmar::call_method(zelmar::find("thisPlusOne"), Value(41)).as<int32_t>() == 42);
  // A missing argument is the script's error.
  zelmar::Result<Value> missing = zelmar::try_execute("scaled()");
  CHECK(!missing.ok());
  if (!missing.ok()) CHECK_STR(missing.error().message(), "Argument 1 is missing.\r\nIn function: \"scaled\"");
  // Each function reaches its own callable.
  for (int32_t i = 0; i < 10; ++i) zelmar::define("slot" + std::to_string(i), [i] { return i * i; });
  for (int32_t i = 0; i < 10; ++i) CHECK(zelmar::execute("slot" + std::to_string(i) + "()").as<int32_t>() == i * i);
  // A callable calling back in with three arguments while a script runs.
  zelmar::define("inside", [] { return zelmar::call("rules\\check", 1, 2, 3); });
  CHECK_STR(zelmar::execute("rules\\check(inside(), 9)").text(),
            "2:3:1|2|3|<UNTYPED>|<UNTYPED>|9|<UNTYPED>|<UNTYPED>|<UNTYPED>");
  // Relayed calls nested in relayed calls, each with its own arguments.
  zelmar::define("deeper", [](int32_t a, int32_t b, int32_t c) {
    return zelmar::call("rules\\check", a, b, c, zelmar::call("inside")).text();
  });
  CHECK_STR(zelmar::call("deeper", 7, 8, 9).text(), "4:7|8|9|3:1|2|3|<UNTYPED>|<UNTYPED>|<UNTYPED>");
  // A native method of a scripted class reads its this through the class.
  zelmar::execute("box {\n  _new() { this\\n = 0 }\n  _def() { pop this\\n }\n  _fSet() { (pop) = this\\n }\n}");
  zelmar::define(
      "doubled", [] { return 2 * zelmar::this_value().as<int32_t>(); }, zelmar::find("box"));
  CHECK(zelmar::execute("b.box(21)\nb:doubled()").as<int32_t>() == 42);
  // A function in a group of the host's.
  ZelmarObject* tools = ZelmarCreateGroup("tools", ZelmarMainObject());
  zelmar::define(
      "twice", [](double d) { return 2 * d; }, zelmar::Object(tools));
  CHECK(zelmar::call("tools\\twice", 1.25).as<double>() == 2.5);
}

static void ThrownBecomesScriptError() {
  zelmar::define("boom", [](std::string why) -> int32_t { throw std::runtime_error("boom: " + why); });
  zelmar::define("boomAny", []() -> int32_t { throw 42; });
  zelmar::define("boomInner", [] { return zelmar::call("rules\\failing", 1, 2, 3); });
  zelmar::execute("reached = 0\nrun() {\n  reached = 1\n  boom(\"why\")\n  reached = 2\n}");
  zelmar::Result<Value> r = zelmar::try_execute("run()");
  CHECK(!r.ok());
  if (!r.ok()) {
    CHECK_STR(r.error().message(), "boom: why\r\nIn function: \"boom\"\r\nIn function: \"run\"");
    const std::vector<zelmar::Place>& places = r.error().places();
    CHECK(places.size() == 3);
    if (places.size() == 3) {
      CHECK(places[1].kind == zelmar::PlaceKind::call);
      CHECK_STR(places[1].name, "boom");
      CHECK(places[1].line == 4);
    }
  }
  // The script stopped at the error: the statement after it never ran.
  CHECK(zelmar::execute("reached").as<int32_t>() == 1);
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"boomAny()", "A native function failed with an unknown exception.\r\nIn function: \"boomAny\""},
      {"boomInner()",
       "Division by zero\r\nIn function: \"integer\\_div\"\r\nIn function: \"rules\\failing\"\r\n"
       "In function: \"boomInner\""},
  };
  for (const Case& c : cases) {
    zelmar::Result<Value> failed = zelmar::try_execute(c.text);
    CHECK(!failed.ok());
    if (!failed.ok()) CHECK_STR(failed.error().message(), c.message);
  }
  CHECK(!zelmar::error_pending());
  CHECK(zelmar::execute("1 + 2").as<int32_t>() == 3);
}

int main() {
  zelmar::execute(kRules);
  ValuesAndConversions();
  CopiesAndMoves();
  NoValueLeftBehind();
  ErrorsAsExceptions();
  ErrorsAsResults();
  CallsByName();
  NativeCallables();
  ThrownBecomesScriptError();
  return CHECK_RESULT();
}
