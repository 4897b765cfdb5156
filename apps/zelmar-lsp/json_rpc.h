// json_rpc.h - the base protocol of the language server: JSON messages framed
// by Content-Length headers on a byte stream.
#pragma once
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zelmar_lsp {

using Json = nlohmann::json;

// What reading the next message gave.
enum class ReadResult { Message, End, Malformed };

// Reads one framed message from `in`: headers up to an empty line, then the
// body of Content-Length bytes. End at the end of the input before a message
// begins; Malformed for a frame without a usable length, a body cut short,
// a body larger than the limit or a body that is not JSON (the body is
// skipped, so the next message can still be read when the frame was whole).
ReadResult ReadMessage(std::FILE* in, Json& message);

// Writes one message with its header and flushes the stream.
void WriteMessage(std::FILE* out, const Json& message);

}  // namespace zelmar_lsp
