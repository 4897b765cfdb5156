// token_file.cpp - reading and writing token files.
#include "frontend/token_file.h"

#include <cstring>
#include <vector>

#include "core/call.h"
#include "core/error.h"
#include "core/token.h"
#include "core/value.h"
#include "frontend/vocabulary.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

// Turns finished token lists into a flat run of bytes and back. Both directions walk nested
// brackets with an explicit stack instead of recursion: a bracket record pushes, its ListEnd pops.
// The readers share one cursor in TokenReader and raise the error where the damage is found, so
// their callers only pass the failure up until ReadTokenBytes drops what was appended. Writing
// gathers all bytes in memory first, so the file is touched only after the whole list has been
// encoded.
constexpr int kControlCount = 7;
constexpr int kSeparatorCount = 3;
constexpr int kBracketCount = 3;

// ---- Reading ----

bool Damaged(const TokenReader& r, std::size_t at, const std::string& reason) {
  RaiseError("Damaged token file: \"" + std::string(r.fileName) + "\": " + reason + " at byte " + std::to_string(at));
  return false;
}

// The byte comes out signed, so 128..255 arrive as negative numbers.
bool ReadByte(TokenReader& r, int8_t& out) {
  if (r.pos >= r.size) return Damaged(r, r.pos, "a record is cut short");
  out = static_cast<int8_t>(r.data[r.pos++]);
  return true;
}

// Little-endian fixed-size numbers, copied bit for bit.
template <class T> bool ReadFixed(TokenReader& r, T& out) {
  // Compares what is left instead of adding to `pos`, which cannot wrap because `pos` never passes
  // `size`. With size 10 and pos 8, two bytes are left and a four-byte number is refused.
  if (r.size - r.pos < sizeof(T)) return Damaged(r, r.pos, "a record is cut short");
  unsigned char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = r.data[r.pos + i];
  std::memcpy(&out, bytes, sizeof(T));
  r.pos += sizeof(T);
  return true;
}

// The view points into the reader's own bytes, so it must be used before they are released. For
// "ab" and its zero byte at pos 5, the length is 2 and pos becomes 8.
bool ReadText(TokenReader& r, std::string_view& out) {
  const auto* start = r.data + r.pos;
  const void* zero = std::memchr(start, 0, r.size - r.pos);
  if (!zero) return Damaged(r, r.pos, "a text has no ending zero byte");
  std::size_t length = static_cast<std::size_t>(static_cast<const unsigned char*>(zero) - start);
  out = std::string_view(reinterpret_cast<const char*>(start), length);
  r.pos += length + 1;
  return true;
}

// A code byte that must lie in 0..count-1.
bool ReadCode(TokenReader& r, int count, const char* what, int32_t& out) {
  // Kept before the read so that the error names the code byte itself, not the one after it.
  std::size_t at = r.pos;
  int8_t code;
  if (!ReadByte(r, code)) return false;
  // A byte of 255 reads as -1, so the lower bound is needed as well as the upper one.
  if (code < 0 || code >= count) return Damaged(r, at, std::string("invalid ") + what + " " + std::to_string(code));
  out = code;
  return true;
}

// Null means failure with the error already raised; callers must not raise another.
Value* ReadLiteral(TokenReader& r) {
  std::size_t at = r.pos;
  int8_t cls;
  if (!ReadByte(r, cls)) return nullptr;
  switch (cls) {
    case FileInteger: {
      int32_t i;
      return ReadFixed(r, i) ? CreateIValue(i) : nullptr;
    }
    case FileQuad: {
      int64_t q;
      return ReadFixed(r, q) ? CreateQValue(q) : nullptr;
    }
    case FileFloat: {
      float f;
      if (!ReadFixed(r, f)) return nullptr;
      Value* v = CreateFValue(0);
      std::memcpy(v->data, &f, sizeof f);  // every bit kept, NaN payloads too
      return v;
    }
    case FileDouble: {
      double d;
      if (!ReadFixed(r, d)) return nullptr;
      Value* v = CreateDValue(0);
      std::memcpy(v->data, &d, sizeof d);
      return v;
    }
    case FileString: {
      std::string_view s;
      return ReadText(r, s) ? CreateSValue(s) : nullptr;
    }
    case FileBool: {
      int8_t b;
      return ReadByte(r, b) ? CreateBValue(b) : nullptr;
    }
    default: Damaged(r, at, "invalid literal class " + std::to_string(cls)); return nullptr;
  }
}

// Drops every token appended after `mark` (null: the whole list).
void DropAfter(List* tokens, Item* mark) {
  while (tokens->last && tokens->last != mark) RemoveLast(tokens, FreeToken);
}

// ---- Writing ----

template <class T> void WriteFixed(std::string& out, T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

// A text up to its first zero byte, then the zero byte.
void WriteText(std::string& out, std::string_view text) {
  out.append(text.substr(0, text.find('\0')));
  out += '\0';
}

bool WriteLiteral(std::string& out, const Value* v) {
  const Object* cls = v->cls;
  // A value without data has nothing to encode and ends in the error below, as a value of any
  // other class does.
  if (v->data) {
    if (cls == Classes.integer) {
      out += char(FileInteger);
      WriteFixed(out, IntOf(v));
      return true;
    }
    if (cls == Classes.floating) {
      out += char(FileFloat);
      WriteFixed(out, FloatOf(v));
      return true;
    }
    if (cls == Classes.quad) {
      out += char(FileQuad);
      WriteFixed(out, QuadOf(v));
      return true;
    }
    if (cls == Classes.doubleClass) {
      out += char(FileDouble);
      WriteFixed(out, DoubleOf(v));
      return true;
    }
    if (cls == Classes.string) {
      out += char(FileString);
      WriteText(out, TextOf(v));
      return true;
    }
    if (cls == Classes.boolean) {
      // The byte as read back; a truth value outside a byte's range stays true.
      int32_t b = BoolOf(v);
      out += char(FileBool);
      // 256 cut to one byte would be 0 and turn true into false, so it is written as 1; a value
      // such as 5 is kept.
      out += static_cast<char>(b >= -128 && b <= 127 ? b : 1);
      return true;
    }
  }
  RaiseError("A literal of class \"" + (cls ? ClassShortName(cls) : std::string("?")) +
             "\" cannot be written to a token file");
  return false;
}

bool Unfinished() {
  RaiseError("The token list is not finished: it cannot be written to a token file");
  return false;
}

}  // namespace

// `current` is the list being filled and `enclosing` the way back out. On Failed the tokens read
// so far stay in `tokens`, half-filled brackets included, and the caller has to drop them.
RecordsEnd ReadTokenRecords(TokenReader& r, List* tokens) {
  std::vector<List*> enclosing;  // the lists around the nested one being read
  List* current = tokens;
  for (;;) {
    // The end of the bytes is a proper end only here, between two records and with no bracket
    // open. The check also covers the unchecked read of the kind byte below.
    if (r.pos >= r.size) {
      if (enclosing.empty()) return RecordsEnd::EndOfFile;
      Damaged(r, r.pos, "the file ends inside a bracket");
      return RecordsEnd::Failed;
    }
    std::size_t at = r.pos;
    auto kind = static_cast<int8_t>(r.data[r.pos++]);
    int32_t code = 0;
    switch (kind) {
      case int8_t(TokenKind::Name): {
        std::string_view text;
        if (!ReadText(r, text)) return RecordsEnd::Failed;
        AppendNameToken(current, text);
        break;
      }
      case int8_t(TokenKind::Literal): {
        Value* v = ReadLiteral(r);
        if (!v) return RecordsEnd::Failed;
        AppendLiteralToken(current, v);
        break;
      }
      case int8_t(TokenKind::Operator):
        if (!ReadCode(r, kOperatorCount, "operator index", code)) return RecordsEnd::Failed;
        AppendToken(current, TokenKind::Operator, code);
        break;
      case int8_t(TokenKind::Control):
        if (!ReadCode(r, kControlCount, "control code", code)) return RecordsEnd::Failed;
        AppendToken(current, TokenKind::Control, code);
        break;
      case int8_t(TokenKind::Keyword):
        if (!ReadCode(r, kKeywordCount, "keyword index", code)) return RecordsEnd::Failed;
        AppendToken(current, TokenKind::Keyword, code);
        break;
      case int8_t(TokenKind::Separator):
        if (!ReadCode(r, kSeparatorCount, "separator code", code)) return RecordsEnd::Failed;
        AppendToken(current, TokenKind::Separator, code);
        // The ListEnd token is already appended at this point, so a nested list keeps its own end
        // token, which EncodeTokens needs to find its way back out.
        if (code == int32_t(SeparatorCode::ListEnd)) {
          if (enclosing.empty()) return RecordsEnd::ListEnd;
          current = enclosing.back();
          enclosing.pop_back();
        }
        break;
      case int8_t(TokenKind::Bracket): {
        if (!ReadCode(r, kBracketCount, "bracket index", code)) return RecordsEnd::Failed;
        // Tested before the push: with kMaxBracketDepth brackets open, one more is refused.
        if (enclosing.size() >= static_cast<std::size_t>(kMaxBracketDepth)) {
          Damaged(r, at, "brackets nested more than " + std::to_string(kMaxBracketDepth) + " levels deep");
          return RecordsEnd::Failed;
        }
        Token* token = AppendBracketToken(current, static_cast<BracketIndex>(code));
        // The new list hangs on its token before anything is read into it, so a failure half-way
        // leaves one tree, reachable from `tokens`.
        token->bracket->list = NewTokenList();
        enclosing.push_back(current);
        current = token->bracket->list;
        break;
      }
      default: Damaged(r, at, "invalid token kind " + std::to_string(kind)); return RecordsEnd::Failed;
    }
  }
}

bool ReadTokenBytes(std::string_view bytes, List* tokens, std::string_view fileName) {
  TokenReader reader;
  reader.data = reinterpret_cast<const unsigned char*>(bytes.data());
  reader.size = bytes.size();
  reader.fileName = fileName;
  // The last item from before the read, or null for an empty list. Tokens the caller already had
  // are kept when the new ones are dropped.
  Item* mark = tokens->last;
  RecordsEnd end = ReadTokenRecords(reader, tokens);
  if (end == RecordsEnd::ListEnd) {
    // A ListEnd record is two bytes, kind and code, and both have been read. A stray one at the
    // start of the file leaves pos at 2 and is reported at byte 0.
    Damaged(reader, reader.pos - 2, "a list end outside any bracket");
    end = RecordsEnd::Failed;
  }
  if (end == RecordsEnd::EndOfFile) return true;
  DropAfter(tokens, mark);
  return false;
}

bool ReadTokenFile(const char* path, List* tokens) {
  std::string bytes;
  if (!ReadBinaryFile(path, bytes)) return false;
  // A token file keeps no lines: its tokens, and its errors, name the file.
  TokenPlaceScope place({InternSource(path), 0});
  ReadTokenBytes(bytes, tokens, path);
  return true;
}

// A bracket holding just the name `a` becomes seven bytes: kind and index, then kind, `a` and
// zero, then kind and ListEnd code. On failure `out` keeps the records written so far, so use it
// only after true.
bool EncodeTokens(const List* tokens, std::string& out) {
  out.clear();
  std::vector<const Item*> enclosing;  // the Bracket items whose lists are being written
  const Item* item = tokens->first;
  for (;;) {
    if (!item) {
      // Running out of items is right only at the outer level; an empty list therefore encodes to
      // no bytes at all.
      if (enclosing.empty()) return true;
      // A nested list must have ended with its ListEnd, which pops it.
      return Unfinished();
    }
    const auto* token = static_cast<const Token*>(item->data);
    out += static_cast<char>(token->kind);
    switch (token->kind) {
      case TokenKind::Name: WriteText(out, token->name->view()); break;
      case TokenKind::Literal:
        if (!WriteLiteral(out, token->literal)) return false;
        break;
      case TokenKind::Bracket:
        out += static_cast<char>(token->bracket->bracket);
        if (!token->bracket->list) return Unfinished();
        // The bracket's item is pushed, not its list, because writing goes on from that item's
        // `next`.
        enclosing.push_back(item);
        item = token->bracket->list->first;
        continue;
      case TokenKind::Separator:
        out += static_cast<char>(token->code);
        if (token->code == int32_t(SeparatorCode::ListEnd)) {
          // A ListEnd must close a bracket and be the last item of its list. Items after it would
          // be read back as part of the outer list.
          if (enclosing.empty() || item->next) return Unfinished();
          // This may be null when the bracket was the last item; the check at the top of the loop
          // then decides whether the list is complete.
          item = enclosing.back()->next;
          enclosing.pop_back();
          continue;
        }
        break;
      // Operators, controls and keywords carry a single code byte, matching ReadCode.
      default: out += static_cast<char>(token->code); break;
    }
    item = item->next;
  }
}

bool WriteTokenFile(const char* path, const List* tokens) {
  std::string bytes;
  if (!EncodeTokens(tokens, bytes)) {
    // EncodeTokens has raised the cause but does not know the path, so this error adds it.
    RaiseError("Token file not written: \"" + std::string(path) + "\"");
    return false;
  }
  if (WriteBinaryFile(path, bytes)) return true;
  RaiseError("Cannot write the token file: \"" + std::string(path) + "\"");
  return false;
}

}  // namespace zelmar
