// zelmar.hpp - a header-only C++17/C++20 layer over the C interface of zelmar.h:
// owning values, errors as exceptions or results, calls by name with any
// number of arguments, and C++ callables as native functions.
//
// Nothing here throws across the C interface: the library reports failures as
// a pending error, which this layer reads (and so clears) right after each
// call and turns into a zelmar::Error. A callable's exception is caught where
// the library called it and raised there as a library error.
//
// Lifetimes: a value the library hands back to the host (a call's or a run's
// result) is a temporary that lives only until the next top-level run ends,
// so this layer copies it at once into a zelmar::Value, which owns its copy
// and frees it (ZelmarFreeValue) when it goes. Arguments made from C++ values
// are created for the call and freed after it; the layer pushes nothing at
// the top level, so it never needs ZelmarReleaseTemporaries.
//
// One thread at a time, as for the C interface. Do not keep zelmar::Value
// objects in static storage: they are freed through the library, which must
// still be there.
#ifndef ZELMAR_HPP
#define ZELMAR_HPP

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "zelmar.h"

// How many C++ callables a program can register as native functions: each
// takes one routine of a fixed pool for the rest of the process.
#ifndef ZELMAR_NATIVE_SLOTS
#define ZELMAR_NATIVE_SLOTS 256
#endif

namespace zelmar {

// ---- Errors -------------------------------------------------------------

// What a place of an error is (ZELMAR_PLACE_*).
enum class PlaceKind : int32_t {
  statement = ZELMAR_PLACE_STATEMENT,
  call = ZELMAR_PLACE_CALL,
  include = ZELMAR_PLACE_INCLUDE,
  opening = ZELMAR_PLACE_OPENING,
};

// One place an error passed, innermost first (see ZelmarErrorPlace*).
struct Place {
  PlaceKind kind;      // the failing statement, a call, an include or a bracket
  std::string source;  // the script's path, "<text>", ...; "" for a host's call
  int32_t line;        // 1 for the first line; 0 when not known
  std::string name;    // the function called, the file included, the bracket
};

// A library error: the message lines (CR LF between them, innermost first)
// and the places kept beside them.
class Error : public std::runtime_error {
 public:
  explicit Error(std::string message, std::vector<Place> places = {}, std::string trace = {})
      : std::runtime_error(message),
        message_(std::move(message)),
        places_(std::move(places)),
        trace_(std::move(trace)) {}

  const std::string& message() const noexcept { return message_; }
  const std::vector<Place>& places() const noexcept { return places_; }
  // The places as the console prints them, CR LF between lines.
  const std::string& trace() const noexcept { return trace_; }

 private:
  std::string message_;        // as ZelmarErrorMessage_ gave it
  std::vector<Place> places_;  // as the ZelmarErrorPlace* exports gave them
  std::string trace_;          // as ZelmarErrorTrace_ gave it
};

// Whether the library has an error pending.
inline bool error_pending() noexcept { return ZelmarError() != 0; }

// Reads the pending error with its places, clearing it as a C host does.
inline Error take_error() {
  std::string message = ZelmarErrorMessage_();  // copied: the buffer is reused
  std::vector<Place> places;
  int32_t count = ZelmarErrorPlaceCount();
  places.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (int32_t i = 0; i < count; ++i) {
    Place place{static_cast<PlaceKind>(ZelmarErrorPlaceKind(i)), ZelmarErrorPlaceSource_(i), ZelmarErrorPlaceLine(i),
                std::string()};
    place.name = ZelmarErrorPlaceName_(i);
    places.push_back(std::move(place));
  }
  return Error(std::move(message), std::move(places), ZelmarErrorTrace_());
}

// A value or the error that kept it from being made: the non-throwing form.
template <class T> class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }
  // The value; throws the error when there is none.
  T& value() & { return Checked(), std::get<0>(state_); }
  const T& value() const& { return Checked(), std::get<0>(state_); }
  T&& value() && { return Checked(), std::get<0>(std::move(state_)); }
  T value_or(T other) const& { return ok() ? std::get<0>(state_) : std::move(other); }
  // The error; std::logic_error when the result holds a value.
  const Error& error() const {
    if (ok()) throw std::logic_error("zelmar::Result holds a value, not an error");
    return std::get<1>(state_);
  }

 private:
  void Checked() const {
    if (!ok()) throw std::get<1>(state_);
  }
  std::variant<T, Error> state_;  // the value (index 0) or the error (index 1)
};

// The result of something that gives no value.
template <> class Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  bool ok() const noexcept { return !error_; }
  explicit operator bool() const noexcept { return ok(); }
  void value() const {
    if (error_) throw *error_;
  }
  const Error& error() const {
    if (!error_) throw std::logic_error("zelmar::Result<void> holds no error");
    return *error_;
  }

 private:
  std::optional<Error> error_;  // empty when it worked
};

namespace detail {

// Throws the pending error, if there is one.
inline void ThrowPending() {
  if (ZelmarError()) throw take_error();
}

// Runs f and gives its value, or the error it threw, as a Result.
template <class T, class F> Result<T> Catching(F&& f) {
  try {
    if constexpr (std::is_void_v<T>) {
      f();
      return Result<void>();
    } else {
      return Result<T>(f());
    }
  } catch (Error& error) {
    return Result<T>(std::move(error));
  }
}

// Texts for the library separate lines with CR LF: a bare LF becomes CR LF.
inline std::string LinesForLibrary(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

// Frees a created value the host owns. A value that something else took
// meanwhile (a native routine appended it to a queue) is refused by the
// library; that refusal, and an error its class's _del raises, is no error
// the destructor could report, and is dropped unless another error was
// pending already.
inline void FreeValue(ZelmarValue* value) noexcept {
  if (!value) return;
  bool pending = ZelmarError() != 0;
  ZelmarFreeValue(value);
  if (!pending && ZelmarError()) ZelmarErrorMessage_();
}

// The class queue, which the C interface names no export for.
inline ZelmarObject* QueueClass() {
  static ZelmarObject* const queue = [] {
    ZelmarValue* q = ZelmarCreateQueueValue();
    ZelmarObject* cls = ZelmarValueClass(q);
    FreeValue(q);
    return cls;
  }();
  return queue;
}

// A made value, or the error the library gave for it.
inline ZelmarValue* Made(ZelmarValue* value) {
  ThrowPending();
  if (!value) throw Error("The value could not be made.");
  return value;
}

template <class T> using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

// Whether T is a C++ type this layer converts to and from values.
template <class T> inline constexpr bool kScalar = std::is_arithmetic_v<Bare<T>>;
template <class T>
inline constexpr bool kText = std::is_same_v<Bare<T>, std::string> || std::is_same_v<Bare<T>, std::string_view> ||
                              std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>;

// Makes a value of a C++ scalar or text, persistent or (Push) temporary.
// Integers of up to 32 bits with a sign are integers, wider or unsigned
// ones of 32 bits are quads; bool is a bool, float a single.
template <bool kPersistent, class T> ZelmarValue* ValueOf(const T& x) {
  using U = Bare<T>;
  if constexpr (std::is_same_v<U, bool>) {
    return kPersistent ? ZelmarCreateBValue(x ? 1 : 0) : ZelmarPushBValue(x ? 1 : 0);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) <= 4) {
    return kPersistent ? ZelmarCreateIValue(x) : ZelmarPushIValue(x);
  } else if constexpr (std::is_integral_v<U> && std::is_unsigned_v<U> && sizeof(U) < 4) {
    return kPersistent ? ZelmarCreateIValue(x) : ZelmarPushIValue(x);
  } else if constexpr (std::is_integral_v<U>) {
    auto q = static_cast<int64_t>(x);
    return kPersistent ? ZelmarCreateQValue(q) : ZelmarPushQValue(q);
  } else if constexpr (std::is_same_v<U, float>) {
    return kPersistent ? ZelmarCreateFValue(x) : ZelmarPushFValue(x);
  } else if constexpr (std::is_floating_point_v<U>) {
    auto d = static_cast<double>(x);
    return kPersistent ? ZelmarCreateDValue(d) : ZelmarPushDValue(d);
  } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
    return kPersistent ? ZelmarCreatePValue(nullptr) : ZelmarPushPValue(nullptr);
  } else {
    static_assert(kText<T>, "no Zelmar value for this type");
    // The C interface takes NUL-terminated texts: a text ends at its first
    // NUL. A null char pointer is the empty text.
    std::string text;
    if constexpr (std::is_pointer_v<Bare<T>>)
      text = x ? x : "";
    else
      text = std::string(std::string_view(x));
    return kPersistent ? ZelmarCreateSValue(text.c_str()) : ZelmarPushSValue(text.c_str());
  }
}

// Converts a value to a C++ scalar or text; a conversion that fails (a
// class's own conversion raising an error) throws.
template <class T> T Convert(ZelmarValue* value) {
  using U = Bare<T>;
  U out{};
  if constexpr (std::is_same_v<U, bool>) {
    out = ZelmarValueB(value) != 0;
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) <= 4) {
    out = static_cast<U>(ZelmarValueI(value));
  } else if constexpr (std::is_integral_v<U>) {
    out = static_cast<U>(ZelmarValueQ(value));
  } else if constexpr (std::is_same_v<U, float>) {
    out = ZelmarValueF(value);
  } else if constexpr (std::is_floating_point_v<U>) {
    out = static_cast<U>(ZelmarValueD(value));
  } else if constexpr (std::is_same_v<U, std::string>) {
    out = ZelmarValueS_(value);
  } else if constexpr (std::is_same_v<U, ZelmarObject*>) {
    out = ZelmarValueP(value);
  } else {
    static_assert(std::is_same_v<U, void>, "no conversion of a Zelmar value to this type");
  }
  ThrowPending();
  return out;
}

}  // namespace detail

// ---- Values ---------------------------------------------------------------

// A value the library lends: an argument inside a native function, this, an
// item of a queue. It owns nothing and is valid only as long as the lender
// says (for an argument: until the native function returns).
class ValueRef {
 public:
  ValueRef() noexcept = default;
  explicit ValueRef(ZelmarValue* value) noexcept : value_(value) {}

  ZelmarValue* handle() const noexcept { return value_; }
  bool empty() const noexcept { return !value_; }
  explicit operator bool() const noexcept { return value_ != nullptr; }

  // The value converted to T (int32_t, int64_t, float, double, bool,
  // std::string, ZelmarObject*); throws an Error when the conversion fails.
  template <class T> T as() const { return detail::Convert<T>(value_); }
  template <class T> Result<T> try_as() const {
    return detail::Catching<T>([&] { return as<T>(); });
  }
  std::string text() const { return as<std::string>(); }
  // The name of the value's class ("integer", "string", "queue", ...).
  std::string class_name() const { return ZelmarObjectName_(ZelmarValueClass(value_)); }
  // No record, or a pointer that names no object.
  bool is_null() const noexcept {
    return !value_ || (ZelmarValueClass(value_) == ZelmarPointerClass() && !ZelmarValueP(value_));
  }
  // The number of items of a queue, and the item at index (lent by the queue).
  int32_t size() const noexcept { return ZelmarItemCount(value_); }
  ValueRef item(int32_t index) const noexcept {
    ZelmarItem* item = ZelmarFirstItem(value_);
    for (int32_t i = 0; item && i < index; ++i) item = ZelmarNextItem(item);
    return ValueRef(item && index >= 0 ? ZelmarItemValue(item) : nullptr);
  }

 private:
  ZelmarValue* value_ = nullptr;  // the lent record, or none
};

// A value the host owns: a persistent record of its own, freed when the
// Value goes. Copying duplicates the record; moving hands it over.
class Value {
 public:
  Value() noexcept = default;
  // A pointer that names no object.
  Value(std::nullptr_t) : value_(detail::Made(detail::ValueOf<true>(nullptr))) {}
  // A value of a C++ scalar or text.
  template <class T, std::enable_if_t<detail::kScalar<T> || detail::kText<T>, int> = 0>
  Value(const T& x) : value_(detail::Made(detail::ValueOf<true>(x))) {}

  // Takes over a value created by the host (ZelmarCreate*Value,
  // ZelmarDuplicateValue), which the Value then frees.
  static Value adopt(ZelmarValue* created) noexcept {
    Value v;
    v.value_ = created;
    return v;
  }
  // A copy of a lent value (a result, an argument): the way to keep it. A
  // group's own value (class object) can not be copied and is kept as a
  // pointer to the group, which names nothing once the group is freed. A
  // value of a class without _set can not be copied: an Error.
  static Value copy_of(ValueRef lent) {
    if (!lent) return Value();
    ZelmarValue* v = lent.handle();
    if (ZelmarValueClass(v) == ZelmarObjectClass()) return adopt(detail::Made(ZelmarCreatePValue(ZelmarValueP(v))));
    return adopt(detail::Made(ZelmarDuplicateValue(v)));
  }
  // An empty queue.
  static Value queue() { return adopt(detail::Made(ZelmarCreateQueueValue())); }

  Value(const Value& other) : Value(copy_of(other.ref())) {}
  Value(Value&& other) noexcept : value_(std::exchange(other.value_, nullptr)) {}
  Value& operator=(const Value& other) {
    if (this != &other) *this = Value(other);
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this != &other) {
      reset();
      value_ = std::exchange(other.value_, nullptr);
    }
    return *this;
  }
  ~Value() { reset(); }

  ZelmarValue* get() const noexcept { return value_; }
  // Gives up the record without freeing it (to hand it to a queue).
  ZelmarValue* release() noexcept { return std::exchange(value_, nullptr); }
  void reset() noexcept { detail::FreeValue(std::exchange(value_, nullptr)); }

  ValueRef ref() const noexcept { return ValueRef(value_); }
  operator ValueRef() const noexcept { return ref(); }
  bool empty() const noexcept { return !value_; }
  explicit operator bool() const noexcept { return value_ != nullptr; }

  template <class T> T as() const { return ref().as<T>(); }
  template <class T> Result<T> try_as() const { return ref().try_as<T>(); }
  std::string text() const { return ref().text(); }
  std::string class_name() const { return ref().class_name(); }
  bool is_null() const noexcept { return ref().is_null(); }
  int32_t size() const noexcept { return ref().size(); }
  ValueRef item(int32_t index) const noexcept { return ref().item(index); }

  // Appends a copy of v to this queue, which owns the copy.
  void push_back(const Value& v) {
    if (!value_ || ZelmarValueClass(value_) != detail::QueueClass()) throw Error("Only a queue takes items.");
    Value copy(v);
    ZelmarAppendItem(value_, copy.get());
    detail::ThrowPending();
    copy.release();
  }

 private:
  ZelmarValue* value_ = nullptr;  // the owned record, or none
};

// ---- Objects ----------------------------------------------------------------

// A group, function or variable of the object tree (not owned: the tree owns it).
class Object {
 public:
  Object() noexcept = default;
  explicit Object(ZelmarObject* object) noexcept : object_(object) {}

  ZelmarObject* handle() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }
  std::string name() const { return ZelmarObjectName_(object_); }
  // The child of exactly that name, or none.
  Object child(std::string_view name) const { return Object(ZelmarFindObject(object_, std::string(name).c_str())); }

 private:
  ZelmarObject* object_ = nullptr;  // the object, or none
};

inline Object main_group() noexcept { return Object(ZelmarMainObject()); }
inline Object standard_library() noexcept { return Object(ZelmarStandardLibrary()); }

// The object at a backslash path ("rules\\check"), searched from main and
// then from std; none when a step is missing.
inline Object find(std::string_view path) {
  for (Object start : {main_group(), standard_library()}) {
    Object at = start;
    std::string_view rest = path;
    while (at && !rest.empty()) {
      std::size_t cut = rest.find('\\');
      at = at.child(rest.substr(0, cut));
      rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    if (at && !path.empty()) return at;
  }
  return Object();
}

// ---- Running code -------------------------------------------------------------

namespace detail {

// A run's result, copied before anything else runs; or the run's error.
inline Value Kept(ZelmarValue* result) {
  ThrowPending();
  return Value::copy_of(ValueRef(result));
}

}  // namespace detail

// Runs every statement of the text (bare LF taken as CR LF); the last value.
inline Value execute(std::string_view text) {
  return detail::Kept(ZelmarExecuteCommands(detail::LinesForLibrary(text).c_str()));
}
// Runs only the first statement of the text; its value.
inline Value execute_first(std::string_view text) {
  return detail::Kept(ZelmarExecute(detail::LinesForLibrary(text).c_str()));
}
// Runs a source or token file.
inline void execute_file(const std::string& path) {
  int32_t found = ZelmarExecuteFile(path.c_str());
  detail::ThrowPending();
  if (!found) throw Error("File not found: \"" + path + "\"");
}

inline Result<Value> try_execute(std::string_view text) {
  return detail::Catching<Value>([&] { return execute(text); });
}
inline Result<Value> try_execute_first(std::string_view text) {
  return detail::Catching<Value>([&] { return execute_first(text); });
}
inline Result<void> try_execute_file(const std::string& path) {
  return detail::Catching<void>([&] { execute_file(path); });
}

// ---- Calls ------------------------------------------------------------------------

namespace detail {

// One argument of a call: a host's value as it is, or a value made from a
// C++ one for this call and freed after it.
class Argument {
 public:
  Argument(const Value& v) : value_(v.get()) {
    if (!value_) Own(ValueOf<true>(nullptr));
  }
  Argument(Value& v) : Argument(static_cast<const Value&>(v)) {}
  Argument(Value&& v) : Argument(static_cast<const Value&>(v)) {}
  Argument(ValueRef v) : value_(v.handle()) {
    if (!value_) Own(ValueOf<true>(nullptr));
  }
  // An object is given as a pointer to it.
  Argument(Object object) { Own(ZelmarCreatePValue(object.handle())); }
  template <class T, std::enable_if_t<kScalar<T> || kText<T> || std::is_same_v<Bare<T>, std::nullptr_t>, int> = 0>
  Argument(const T& x) {
    Own(ValueOf<true>(x));
  }
  Argument(const Argument&) = delete;
  Argument& operator=(const Argument&) = delete;
  ~Argument() {
    if (owned_) FreeValue(value_);
  }

  ZelmarValue* get() const noexcept { return value_; }

 private:
  void Own(ZelmarValue* made) {
    value_ = Made(made);
    owned_ = true;
  }
  ZelmarValue* value_ = nullptr;  // the record the call is given
  bool owned_ = false;            // made here, so freed here
};

// What a call of more than two arguments hands to the relay below.
struct Relayed {
  ZelmarObject* function;      // the function to call
  ZelmarValue* self;           // its this, or none
  ZelmarValue* const* values;  // the arguments, in order
  std::size_t count;           // how many
  std::optional<Error> error;  // the call's error, taken inside the relay
};

inline Relayed*& CurrentRelayed() {
  static Relayed* current = nullptr;
  return current;
}

// Takes the error inside the relay, before the relay's own call adds a line.
inline ZelmarValue* RelayFailed(Relayed& r) {
  r.error = take_error();
  return nullptr;
}

// The C interface builds argument lists of at most two values. For more, the
// relay, a native function of this layer, puts copies of the values into its
// own argument queue (as "argument\queue:append" does in a script) and calls
// the function without a list of its own, so that it shares that queue, as a
// function named without brackets does. The function's error is taken here,
// so it reads as if the host had called it itself.
inline ZelmarValue* RelayCall(Relayed& r) {
  ZelmarObject* argumentQueue = ZelmarFindObject(ZelmarFindObject(ZelmarStandardLibrary(), "argument"), "queue");
  ZelmarValue* own = ZelmarCall(argumentQueue, ZelmarArguments1(nullptr), nullptr);
  if (ZelmarError()) return RelayFailed(r);
  ZelmarObject* append = ZelmarFindObject(ZelmarValueClass(own), "append");
  for (std::size_t i = 0; i < r.count; ++i) {
    ZelmarCall(append, ZelmarArguments1(r.values[i]), own);
    if (ZelmarError()) return RelayFailed(r);
  }
  ZelmarValue* result = ZelmarCall(r.function, nullptr, r.self);
  if (ZelmarError()) return RelayFailed(r);
  return result;
}

// The relay's routine: nothing it meets is thrown into the library.
inline ZelmarValue* Relay() {
  Relayed* r = CurrentRelayed();
  if (!r) return nullptr;
  try {
    return RelayCall(*r);
  } catch (...) {
    ZelmarRaiseError("The call could not be made.");
    return nullptr;
  }
}

inline ZelmarValue* CallWith(ZelmarObject* function, ZelmarValue* self, ZelmarValue* const* values, std::size_t count) {
  if (!function) throw Error("Function not found.");
  if (count <= 2) {
    ZelmarList* list = count == 0   ? ZelmarArguments1(nullptr)
                       : count == 1 ? ZelmarArguments1(values[0])
                                    : ZelmarArguments2(values[0], values[1]);
    return ZelmarCall(function, list, self);
  }
  static ZelmarObject* const relay = ZelmarCreateFunction("call", Relay, nullptr);
  Relayed r{function, self, values, count, std::nullopt};
  Relayed* outer = std::exchange(CurrentRelayed(), &r);
  ZelmarValue* result = ZelmarCall(relay, ZelmarArguments1(nullptr), nullptr);
  CurrentRelayed() = outer;
  if (r.error) throw std::move(*r.error);
  return result;
}

template <class... A> Value CallObject(ZelmarObject* function, ZelmarValue* self, A&&... args) {
  const std::array<Argument, sizeof...(A)> held{Argument(std::forward<A>(args))...};
  std::array<ZelmarValue*, sizeof...(A) + 1> values{};
  for (std::size_t i = 0; i < held.size(); ++i) values[i] = held[i].get();
  return Kept(CallWith(function, self, values.data(), held.size()));
}

inline ZelmarObject* FunctionAt(std::string_view path) {
  Object f = find(path);
  if (!f) throw Error("Function not found: \"" + std::string(path) + "\"");
  return f.handle();
}

}  // namespace detail

// Calls the function at the path with the arguments (Values, lent values,
// C++ scalars and texts, nullptr, Objects as pointers); its result, kept.
// Throws an Error. Three or more arguments go through the relay above.
template <class... A> Value call(std::string_view path, A&&... args) {
  return detail::CallObject(detail::FunctionAt(path), nullptr, std::forward<A>(args)...);
}
template <class... A> Value call(Object function, A&&... args) {
  return detail::CallObject(function.handle(), nullptr, std::forward<A>(args)...);
}
// Calls a method: the function with this as its this.
template <class... A> Value call_method(Object function, ValueRef self, A&&... args) {
  return detail::CallObject(function.handle(), self.handle(), std::forward<A>(args)...);
}

template <class... A> Result<Value> try_call(std::string_view path, A&&... args) {
  return detail::Catching<Value>([&] { return call(path, std::forward<A>(args)...); });
}
template <class... A> Result<Value> try_call(Object function, A&&... args) {
  return detail::Catching<Value>([&] { return call(function, std::forward<A>(args)...); });
}
template <class... A> Result<Value> try_call_method(Object function, ValueRef self, A&&... args) {
  return detail::Catching<Value>([&] { return call_method(function, self, std::forward<A>(args)...); });
}

// ---- Native functions -------------------------------------------------------------

// The arguments of the running native function, taken front to back.
class Arguments {
 public:
  int32_t count() const noexcept { return ZelmarArgumentCount(); }
  // The next argument, lent until the function returns; none when all are taken.
  ValueRef next() const noexcept {
    ZelmarValue* v = nullptr;
    return ZelmarPopValueAddress(&v) ? ValueRef(v) : ValueRef();
  }
  // The next argument converted; an Error when none is left.
  template <class T> T next_as() const {
    ValueRef v = next();
    if (!v) throw Error("Too few arguments.");
    return v.as<T>();
  }
};

// The value the running method works on, lent (none in a plain function).
inline ValueRef this_value() noexcept { return ValueRef(ZelmarThis()); }

namespace detail {

template <class F> struct Signature : Signature<decltype(&F::operator())> {};
template <class R, class... P> struct Signature<R (*)(P...)> {
  using Result = R;
  using Parameters = std::tuple<P...>;
};
template <class R, class... P> struct Signature<R(P...)> : Signature<R (*)(P...)> {};
template <class C, class R, class... P> struct Signature<R (C::*)(P...)> : Signature<R (*)(P...)> {};
template <class C, class R, class... P> struct Signature<R (C::*)(P...) const> : Signature<R (*)(P...)> {};
template <class R, class... P> struct Signature<R (*)(P...) noexcept> : Signature<R (*)(P...)> {};
template <class C, class R, class... P> struct Signature<R (C::*)(P...) noexcept> : Signature<R (*)(P...)> {};
template <class C, class R, class... P> struct Signature<R (C::*)(P...) const noexcept> : Signature<R (*)(P...)> {};

// One parameter of a callable, taken from the arguments.
template <class P> Bare<P> Parameter(const Arguments& args, int32_t position) {
  using U = Bare<P>;
  if constexpr (std::is_same_v<U, Arguments>) {
    return args;
  } else {
    ValueRef v = args.next();
    if (!v) throw Error("Argument " + std::to_string(position) + " is missing.");
    if constexpr (std::is_same_v<U, ValueRef>)
      return v;
    else if constexpr (std::is_same_v<U, Value>)
      return Value::copy_of(v);
    else
      return v.as<U>();
  }
}

inline ZelmarValue* HandleOf(const Value& v) noexcept { return v.get(); }
inline ZelmarValue* HandleOf(ValueRef v) noexcept { return v.handle(); }

// A taken parameter as the callable wants it: an lvalue for a reference
// parameter (Arguments&), else moved.
template <class P, class U> decltype(auto) Pass(U& taken) noexcept {
  if constexpr (std::is_lvalue_reference_v<P>)
    return (taken);
  else
    return std::move(taken);
}

template <class F, class Tuple, std::size_t... I> decltype(auto) Apply(F& f, Tuple& taken, std::index_sequence<I...>) {
  using Parameters = typename Signature<Bare<F>>::Parameters;
  return f(Pass<std::tuple_element_t<I, Parameters>>(std::get<I>(taken))...);
}

template <class F, std::size_t... I> ZelmarValue* Invoke(F& f, std::index_sequence<I...>) {
  using S = Signature<Bare<F>>;
  using Parameters = typename S::Parameters;
  [[maybe_unused]] const Arguments args;  // unused by a callable without parameters
  // Braces evaluate the parameters front to back, as they are popped.
  std::tuple<Bare<std::tuple_element_t<I, Parameters>>...> taken{
      Parameter<std::tuple_element_t<I, Parameters>>(args, static_cast<int32_t>(I + 1))...};
  if constexpr (std::is_void_v<typename S::Result>) {
    Apply(f, taken, std::index_sequence<I...>());
    return nullptr;
  } else {
    auto&& r = Apply(f, taken, std::index_sequence<I...>());
    using U = Bare<decltype(r)>;
    if constexpr (std::is_same_v<U, Value> || std::is_same_v<U, ValueRef>) {
      ZelmarValue* h = HandleOf(r);
      if (!h) return nullptr;
      ZelmarValue* out = ZelmarPushDuplicatedValue(h);
      ThrowPending();
      return out;
    } else {
      ZelmarValue* out = ValueOf<false>(r);
      ThrowPending();
      return out;
    }
  }
}

// The fixed pool of routines: routine N calls the callable of slot N.
using Callable = std::function<ZelmarValue*()>;
inline std::array<Callable, ZELMAR_NATIVE_SLOTS>& Slots() {
  static std::array<Callable, ZELMAR_NATIVE_SLOTS> slots;
  return slots;
}
inline std::size_t& SlotsUsed() {
  static std::size_t used = 0;
  return used;
}

// Raises a callable's failure; a message with no text would raise only the flag.
inline void RaiseFailure(const char* message) {
  ZelmarRaiseError(message && *message ? message : "A native function failed.");
}

// Runs a slot's callable; whatever it throws becomes a library error here,
// so no exception unwinds through the library's frames.
template <std::size_t N> ZelmarValue* Trampoline() {
  try {
    if (!Slots()[N]) return nullptr;
    return Slots()[N]();
  } catch (const Error& error) {
    RaiseFailure(error.message().c_str());
  } catch (const std::exception& error) {
    RaiseFailure(error.what());
  } catch (...) {
    RaiseFailure("A native function failed with an unknown exception.");
  }
  return nullptr;
}

template <std::size_t... N>
constexpr std::array<ZelmarNativeRoutine, sizeof...(N)> MakeTrampolines(std::index_sequence<N...>) {
  return {&Trampoline<N>...};
}
inline const std::array<ZelmarNativeRoutine, ZELMAR_NATIVE_SLOTS>& Trampolines() {
  static constexpr auto routines = MakeTrampolines(std::make_index_sequence<ZELMAR_NATIVE_SLOTS>());
  return routines;
}

}  // namespace detail

// Makes a native function named name in parent (main by default) that runs
// the callable. Its parameters are taken from the call's arguments front to
// back: int32_t, int64_t, float, double, bool, std::string (converted),
// ValueRef (lent), Value (copied); a parameter of type Arguments& takes the
// rest as they are. It may return void, a scalar, a text, nullptr, a Value or
// a ValueRef. Whatever it throws, the calling script sees as an error with
// the exception's message. Each function takes one of ZELMAR_NATIVE_SLOTS
// routines for the rest of the process, even when a script deletes it.
template <class F> Object define(std::string_view name, F callable, Object parent = main_group()) {
  std::size_t& used = detail::SlotsUsed();
  if (used >= ZELMAR_NATIVE_SLOTS) throw Error("No native function slot is left.");
  using Parameters = typename detail::Signature<detail::Bare<F>>::Parameters;
  detail::Slots()[used] = [f = std::move(callable)]() mutable {
    return detail::Invoke(f, std::make_index_sequence<std::tuple_size_v<Parameters>>());
  };
  ZelmarObject* made = ZelmarCreateFunction(std::string(name).c_str(), detail::Trampolines()[used], parent.handle());
  if (ZelmarError() || !made) {
    detail::Slots()[used] = nullptr;
    detail::ThrowPending();
    throw Error("The function could not be made: \"" + std::string(name) + "\"");
  }
  ++used;
  return Object(made);
}

}  // namespace zelmar

#endif  // ZELMAR_HPP
