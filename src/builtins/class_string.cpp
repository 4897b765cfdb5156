// class_string.cpp - the string class: one owned 8-bit text and its operators.
#include <cstring>
#include <string>
#include <string_view>

#include "builtins/class_support.h"
#include "builtins/run_text.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/special.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// The longest text an operation may build; beyond it the allocation itself
// would fail.
constexpr std::size_t kMaxText = std::size_t{1} << 28;

Value* Self() { return ThisOf(Classes.string); }

// The view does not own its characters: once the text of the value has been replaced or appended
// to, take a new one.
std::string_view View(const Value* v) { return TextView(v); }

// The cell of this string, made (empty) when the record has none.
StringData* Cell(Value* self) {
  // The cell starts with a copied empty text, so code that reads or frees the text needs no
  // separate case for a new string.
  if (!self->data) {
    auto* cell = NewRecord<StringData>();
    cell->text = CopyText("");
    self->data = cell;
    // The new cell belongs to this value. With the reference bit left on, ReleaseCell would skip
    // it and the cell would leak.
    self->scope &= ~ScopeReference;
  }
  return static_cast<StringData*>(self->data);
}

void Store(Value* self, std::string_view text) {
  // The copy is made before the old text is replaced, so `text` may be a view into this very
  // string.
  char* copy = CopyText(text.data(), text.size());
  ReplaceText(Cell(self), copy, text.size());
}

// A length of exactly kMaxText still passes. On false the error is already raised, so callers only
// have to stop.
bool Fits(std::size_t length) {
  if (length <= kMaxText) return true;
  RaiseTooLarge();
  return false;
}

bool IsCount(const Value* v) { return v->cls == Classes.integer || v->cls == Classes.quad; }

// The text without its last n characters.
std::string Cut(std::string_view text, int32_t n) {
  // Cutting 2 from "hello" leaves "hel"; zero or a negative count cuts nothing.
  if (n <= 0) return std::string(text);
  // Also keeps the subtraction below from wrapping around when n exceeds the length.
  if (static_cast<std::size_t>(n) >= text.size()) return {};
  return std::string(text.substr(0, text.size() - static_cast<std::size_t>(n)));
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view with) {
  // An empty search text would match at `from` without moving it on, and the loop would not end.
  if (find.empty()) return std::string(text);
  std::string result;
  std::size_t from = 0;
  // The search resumes behind each match in the source text, so inserted text is not searched
  // again: replacing "aa" by "b" in "aaa" gives "ba".
  for (std::size_t at; (at = text.find(find, from)) != std::string_view::npos; from = at + find.size()) {
    result.append(text.substr(from, at - from));
    result.append(with);
  }
  result.append(text.substr(from));
  return result;
}

int32_t CountOf(std::string_view text, std::string_view find) {
  if (find.empty()) return 0;
  int32_t n = 0;
  // Matches do not overlap: "aa" is counted twice in "aaaa". The empty text is ruled out above
  // because the search would stay on one spot.
  for (std::size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, at + find.size())) ++n;
  return n;
}

bool Repeat(std::string_view text, int32_t n, std::string& out) {
  out.clear();
  // A count of zero or less succeeds with an empty text; it must not reach the casts below, where
  // a negative n would become a huge size.
  if (n <= 0 || text.empty()) return true;
  if (!Fits(text.size() * static_cast<std::size_t>(n))) return false;
  out.reserve(text.size() * static_cast<std::size_t>(n));
  while (n-- > 0) out.append(text);
  return true;
}

// Only the ASCII letters change; other bytes, accented letters included, stay as they are.
std::string CaseChanged(std::string_view text, bool upper) {
  std::string result(text);
  for (char& c : result) {
    if (upper && c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (!upper && c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// n >= 1: n blanks after every line break; n <= 0: -n blanks after a line
// break are taken away.
bool Indented(std::string_view text, int32_t n, std::string& out) {
  constexpr std::string_view kBreak = "\r\n";
  out.clear();
  if (n >= 1) {
    std::size_t breaks = 0;
    // The breaks are counted first so that the final size is checked before the text is built:
    // "a\r\nb" with n = 3 grows from 4 to 7 characters.
    for (std::size_t at = text.find(kBreak); at != std::string_view::npos; at = text.find(kBreak, at + 2)) ++breaks;
    if (!Fits(text.size() + breaks * static_cast<std::size_t>(n))) return false;
    // Blanks go in behind breaks only, so the first line is not indented.
    out = ReplaceAll(text, kBreak, std::string(kBreak) + std::string(static_cast<std::size_t>(n), ' '));
  } else if (n < 0) {
    // Widened before the sign changes, because the lowest 32-bit integer has no positive
    // counterpart in 32 bits.
    std::size_t blanks = static_cast<std::size_t>(-static_cast<int64_t>(n));
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kBreak, from)) != std::string_view::npos;) {
      out.append(text.substr(from, at + 2 - from));
      from = at + 2;
      std::size_t run = 0;
      while (run < blanks && from + run < text.size() && text[from + run] == ' ') ++run;
      // All or nothing for each line: with n = -4, a line that starts with 6 blanks keeps 2, while
      // one that starts with 2 keeps both.
      if (run == blanks) from += run;
    }
    out.append(text.substr(from));
  } else {
    out = text;
  }
  return true;
}

// Applies the pairs of (find, replacement) arguments in order; false on an error.
bool ReplacePairs(std::string& text) {
  // Each pair works on the result of the one before: ("a", "b") and then ("b", "c") turn "ab" into
  // "cc". A last argument without a partner is not used.
  while (ArgumentCount() >= 2) {
    std::string find = ValueS(PopArgument());
    // After a failed first conversion the second argument is not popped.
    std::string with = ErrorPending ? std::string() : ValueS(PopArgument());
    if (ErrorPending) return false;
    std::string replaced = ReplaceAll(text, find, with);
    if (!Fits(replaced.size())) return false;
    text.swap(replaced);
  }
  return true;
}

// Frees the string cell the value owns (a reference owns none).
void ReleaseCell(Value* self) {
  if (self->data && !(self->scope & ScopeReference)) {
    // The text goes before the record, since it is reached through the record.
    FreeText(TextOf(self));
    FreeRecord(static_cast<StringData*>(self->data));
  }
  // Cleared for owned and shared cells alike, so a second release finds nothing and Cell makes a
  // new one.
  self->data = nullptr;
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  ReleaseCell(self);
  Cell(self);
  // The scope is reset last: ReleaseCell still needs the old reference bit to tell whether the
  // cell is its own to free.
  self->scope = ScopeBuiltin;
  return nullptr;
}

Value* Def() {
  Value* self = Self();
  if (!self) return nullptr;
  // Made before the argument is looked at, so the string has a cell even without an argument or
  // when the conversion fails.
  Cell(self);
  if (Value* source = PopArgument()) {
    std::string text = ValueS(source);
    if (!ErrorPending) Store(self, text);
  }
  return nullptr;
}

Value* Del() {
  Value* self = Self();
  if (!self) return nullptr;
  ReleaseCell(self);
  return nullptr;
}

Value* IsTrue() {
  Value* self = Self();
  // Only the length counts: "0" and a single blank are both true.
  return self ? PushBValue(!View(self).empty()) : nullptr;
}

Value* Form() {
  Value* self = Self();
  return self ? PushSValue(View(self)) : nullptr;
}

Value* Set() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  // Strings and the four number classes are turned into text here; a value of another class is
  // handed over with SlotFSet.
  if (source->cls == Classes.string || IsCount(source) || source->cls == Classes.floating ||
      source->cls == Classes.doubleClass) {
    Store(self, ValueS(source));
    return source;
  }
  return HandOverInPlace(SlotFSet, source);
}

Value* Add() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  // Numbers are not joined as text here, although Set accepts them: every class but string is
  // handed over.
  if (other->cls != Classes.string) return HandOver(SlotFAdd, other);
  if (!Fits(View(self).size() + View(other).size())) return nullptr;
  std::string text(View(self));
  text.append(View(other));
  return PushSValue(text);
}

Value* AddIn() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.string) return HandOverInPlace(SlotFAddIn, other);
  // Checked before the append, so a text that would grow too long leaves the string unchanged.
  if (!Fits(View(self).size() + View(other).size())) return nullptr;
  AppendText(Cell(self), View(other));
  return other;
}

// This text less the argument, for _sub and _sub!: an integer or quad (by its
// low 32 bits) cuts characters off the end, a string removes its occurrences.
std::string Difference(Value* self, Value* other) {
  // "banana" less 2 is "bana", and less "an" it is "ba". Callers must let only counts and strings
  // through, as whatever is not a count is read as text.
  if (IsCount(other)) return Cut(View(self), FirstWord(other));
  return ReplaceAll(View(self), View(other), {});
}

Value* Sub() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (!IsCount(other) && other->cls != Classes.string) return HandOver(SlotFSub, other);
  return PushSValue(Difference(self, other));
}

Value* SubIn() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (!IsCount(other) && other->cls != Classes.string) return HandOverInPlace(SlotFSubIn, other);
  // Difference returns a text of its own, so subtracting a string from itself does not read what
  // is being replaced.
  Store(self, Difference(self, other));
  return other;
}

Value* Mul() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (!IsCount(other)) return HandOver(SlotFMul, other);
  std::string text;
  // The count is the low 32 bits of a quad here too: 4294967299 repeats the text 3 times.
  return Repeat(View(self), FirstWord(other), text) ? PushSValue(text) : nullptr;
}

Value* MulIn() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (!IsCount(other)) return HandOverInPlace(SlotFMulIn, other);
  std::string text;
  // A result that is too long leaves the string unchanged, while a count of 0 goes on and empties
  // it.
  if (!Repeat(View(self), FirstWord(other), text)) return nullptr;
  Store(self, text);
  return other;
}

Value* Div() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.string) return HandOver(SlotFDiv, other);
  // Division counts occurrences: "banana" by "an" gives 2.
  return PushIValue(CountOf(View(self), View(other)));
}

// Reverses this text; called without a string `this`, the text of its argument.
Value* Neg() {
  std::string text;
  // Read with This instead of Self because a `this` of another class, or none, is a valid call
  // here.
  Value* self = This();
  if (self && self->cls == Classes.string) {
    text = View(self);
  } else {
    Value* source = PopArgument();
    if (!source) return nullptr;
    text = ValueS(source);
    if (ErrorPending) return nullptr;
  }
  // Reverses byte by byte, so a line break "\r\n" comes out as "\n\r".
  return PushSValue(std::string(text.rbegin(), text.rend()));
}

Value* Eq() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.string) return HandOverEq(other);
  return PushBValue(View(self) == View(other));
}

Value* Gr() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.string) return HandOver(SlotFGr, other);
  // Compares byte by byte with no regard to language or numbers: "a" is greater than "B", "9"
  // greater than "10", and "abc" greater than "ab".
  return PushBValue(View(self).compare(View(other)) > 0);
}

Value* Le() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.string) return HandOver(SlotFLe, other);
  // Strictly less: for equal texts both this and Gr give false.
  return PushBValue(View(self).compare(View(other)) < 0);
}

// Indexing: integers pick characters, a string finds its position.
Value* Args() {
  Value* self = Self();
  if (!self) return nullptr;
  std::string_view text = View(self);
  // Collects the characters picked by integers. The first string argument ends the walk with a
  // position instead, and what was collected is dropped.
  std::string picked;
  while (Value* index = PopArgument()) {
    if (index->cls == Classes.integer) {
      int32_t i = FirstWord(index);
      // Positions start at 0. A negative one picks the first character and one past the end picks
      // nothing: 0, 2 and 9 on "abc" give "ac".
      if (i < 0) i = 0;
      if (static_cast<std::size_t>(i) < text.size()) picked += text[static_cast<std::size_t>(i)];
    } else if (index->cls == Classes.string) {
      std::size_t at = text.find(View(index));
      // The first occurrence counts: "an" in "banana" gives 1, a text that is not found gives -1.
      return PushIValue(at == std::string_view::npos ? -1 : static_cast<int32_t>(at));
    }
  }
  return PushSValue(picked);
}

Value* Length() {
  Value* self = Self();
  // Counts bytes, so a line break "\r\n" adds 2.
  return self ? PushIValue(static_cast<int32_t>(View(self).size())) : nullptr;
}

Value* UpperCase() {
  Value* self = Self();
  return self ? PushSValue(CaseChanged(View(self), true)) : nullptr;
}

Value* LowerCase() {
  Value* self = Self();
  return self ? PushSValue(CaseChanged(View(self), false)) : nullptr;
}

Value* UpperCaseInPlace() {
  Value* self = Self();
  if (!self) return nullptr;
  Store(self, CaseChanged(View(self), true));
  // Gives the string itself, as the other in-place case and replace methods do; the in-place
  // operators give back their argument.
  return self;
}

Value* LowerCaseInPlace() {
  Value* self = Self();
  if (!self) return nullptr;
  Store(self, CaseChanged(View(self), false));
  return self;
}

Value* Replace() {
  Value* self = Self();
  if (!self) return nullptr;
  std::string text(View(self));
  return ReplacePairs(text) ? PushSValue(text) : nullptr;
}

Value* ReplaceInPlace() {
  Value* self = Self();
  if (!self) return nullptr;
  // The pairs run on a copy that is stored only at the end, so an error in the second pair also
  // discards what the first one did.
  std::string text(View(self));
  if (!ReplacePairs(text)) return nullptr;
  Store(self, text);
  return self;
}

// The indented text for indent and indent!; false without an argument or on an error.
bool IndentedText(Value* self, std::string& out) {
  Value* amount = PopArgument();
  // A missing argument gives false without raising an error here, so both indent methods then just
  // return null.
  if (!amount) return false;
  int32_t n = ValueI(amount);
  if (ErrorPending) return false;
  return Indented(View(self), n, out);
}

// Runs the first statement of the text, copied first: the statement may
// change this very string.
Value* Execute() {
  Value* self = Self();
  if (!self) return nullptr;
  std::string text(View(self));
  return RunFirstStatement(text.c_str());
}

Value* Indent() {
  Value* self = Self();
  std::string text;
  return self && IndentedText(self, text) ? PushSValue(text) : nullptr;
}

Value* IndentInPlace() {
  Value* self = Self();
  std::string text;
  // The text is built apart and stored only on success. The result is null either way, unlike the
  // other methods whose name ends in "!".
  if (self && IndentedText(self, text)) Store(self, text);
  return nullptr;
}

}  // namespace

// The names given in braces run the same routine as the main name. For indexOf and charOf the
// class of the argument decides, not the name used: either one gives a character for an integer
// and a position for a string.
void DescribeString(TableBuilder& t) {
  t.Function("upperCase", UpperCase, {"uCase"})
      .Function("lowerCase", LowerCase, {"lCase"})
      .Function("upperCase!", UpperCaseInPlace, {"uCase!"})
      .Function("lowerCase!", LowerCaseInPlace, {"lCase!"})
      .Function("length", Length, {"len"})
      .Function("replace", Replace, {"rep"})
      .Function("replace!", ReplaceInPlace, {"rep!"})
      .Function("execute", Execute, {"exec"})
      .Function("indent", Indent)
      .Function("indent!", IndentInPlace)
      .Function("_new", New)
      .Function("_def", Def)
      .Function("_del", Del)
      .Function("_true?", IsTrue)
      .Function("_set", Set)
      .Function("_add", Add)
      .Function("_sub", Sub)
      .Function("_neg", Neg, {"reverse"})
      .Function("_mul", Mul)
      .Function("_div", Div)
      .Function("_add!", AddIn)
      .Function("_sub!", SubIn)
      .Function("_mul!", MulIn)
      .Function("_eq", Eq)
      .Function("_le", Le)
      .Function("_gr", Gr)
      .Function("_form", Form)
      .Function("_args", Args, {"indexOf", "charOf"});
}

}  // namespace zelmar
