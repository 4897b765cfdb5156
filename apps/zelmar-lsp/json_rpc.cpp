// json_rpc.cpp - reading and writing framed JSON-RPC messages.
#include "json_rpc.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace zelmar_lsp {

namespace {

// Larger bodies are refused: no editor sends a script of this size.
constexpr std::size_t kMostBodyBytes = std::size_t{64} << 20;
constexpr std::size_t kMostHeaderBytes = 8192;

// One header line without its CR LF; false at the end of the input.
bool ReadHeaderLine(std::FILE* in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (line.size() < kMostHeaderBytes)
      line.push_back(static_cast<char>(c));
    else
      tooLong = true;
  }
  return !line.empty();
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
      return false;
  return true;
}

// The length a Content-Length header gives, or npos when it is not a number.
std::size_t LengthOf(std::string_view value) {
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  if (value.empty() || value.size() > 12) return std::string::npos;
  std::size_t length = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::string::npos;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  return length;
}

}  // namespace

ReadResult ReadMessage(std::FILE* in, Json& message) {
  std::string line;
  bool tooLong = false;
  bool any = false;
  std::size_t length = std::string::npos;
  while (true) {
    if (!ReadHeaderLine(in, line, tooLong)) return any ? ReadResult::Malformed : ReadResult::End;
    if (line.empty()) {
      if (!any) continue;  // blank lines between messages
      break;
    }
    any = true;
    if (!tooLong && StartsWithNoCase(line, "Content-Length:")) length = LengthOf(std::string_view(line).substr(15));
  }
  if (length == std::string::npos) return ReadResult::Malformed;
  const bool keep = length <= kMostBodyBytes;
  std::string body;
  if (keep) body.resize(length);
  char chunk[65536];
  for (std::size_t done = 0; done < length;) {
    std::size_t want = std::min(sizeof chunk, length - done);
    std::size_t got = std::fread(keep ? body.data() + done : chunk, 1, want, in);
    if (got == 0) return ReadResult::End;
    done += got;
  }
  if (!keep) return ReadResult::Malformed;
  message = Json::parse(body, nullptr, false);
  return message.is_discarded() ? ReadResult::Malformed : ReadResult::Message;
}

void WriteMessage(std::FILE* out, const Json& message) {
  // Invalid UTF-8 in a text is replaced, never a reason to stop.
  const std::string body = message.dump(-1, ' ', false, Json::error_handler_t::replace);
  std::fprintf(out, "Content-Length: %zu\r\n\r\n", body.size());
  std::fwrite(body.data(), 1, body.size(), out);
  std::fflush(out);
}

}  // namespace zelmar_lsp
