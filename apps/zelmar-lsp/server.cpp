// server.cpp - dispatching the protocol's messages to the features.
#include "server.h"

#include "features.h"

namespace zelmar_lsp {

namespace {

// JSON-RPC's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
// This code comes from the Language Server Protocol, not from JSON-RPC itself.
constexpr int kServerNotInitialized = -32002;

// Throws a Json::exception when a field is missing or is no number; Handle turns that into a
// kInvalidParams reply.
Position PositionIn(const Json& params) {
  const Json& at = params.at("position");
  return {at.at("line").get<int>(), at.at("character").get<int>()};
}

}  // namespace

void Server::Reply(const Json& id, Json result) {
  WriteMessage(out_, {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void Server::ReplyError(const Json& id, int code, const std::string& message) {
  WriteMessage(out_, {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void Server::Notify(const std::string& method, Json params) {
  WriteMessage(out_, {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

// The id is null because none could be read from the broken message.
void Server::ParseError() { ReplyError(nullptr, kParseError, "The message could not be read"); }

// Null when the uri is not open, but a throw when params hold no uri at all. The pointer leads
// into open_, so it must not be kept past a didClose of that document.
const Document* Server::Find(const Json& params) const {
  auto found = open_.find(params.at("textDocument").at("uri").get<std::string>());
  return found == open_.end() ? nullptr : &found->second;
}

void Server::Publish(const Document& document) { Notify("textDocument/publishDiagnostics", Diagnostics(document)); }

// A null result can be a real answer (shutdown, a document not open), so `answered` tells it apart
// from the case where the error reply has already gone out and Handle must not send a second one.
Json Server::Answer(const std::string& method, const Json& params, const Json& id, bool& answered) {
  answered = true;
  if (method == "initialize") {
    initialized_ = true;
    return {{"capabilities", ServerCapabilities()}, {"serverInfo", {{"name", "zelmar-lsp"}, {"version", "5.10"}}}};
  }
  if (method == "shutdown") {
    // Handle tested this flag before the call, so the shutdown request itself still gets its
    // reply; later requests are refused.
    shutdown_ = true;
    return nullptr;
  }
  if (method.starts_with("textDocument/")) {
    const Document* document = Find(params);
    if (!document) return nullptr;  // a document never opened: nothing is known of it
    if (method == "textDocument/hover") return Hover(*document, PositionIn(params));
    if (method == "textDocument/completion") return Completion(*document, PositionIn(params));
    if (method == "textDocument/documentSymbol") return DocumentSymbols(*document);
    if (method == "textDocument/definition") return GoToDefinition(*document, PositionIn(params));
    if (method == "textDocument/semanticTokens/full") return SemanticTokens(*document);
  }
  answered = false;
  ReplyError(id, kMethodNotFound, "Unknown method: " + method);
  return nullptr;
}

// Methods not named here are ignored without a word, since a notification has no reply.
void Server::Notification(const std::string& method, const Json& params) {
  if (method == "textDocument/didOpen") {
    const Json& item = params.at("textDocument");
    const std::string uri = item.at("uri").get<std::string>();
    Publish(open_[uri] = MakeDocument(uri, item.at("text").get<std::string>()));
  } else if (method == "textDocument/didChange") {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    // The test for an open uri must come before open_[uri], which would otherwise create an entry
    // for a document never opened; back() needs a non-empty array.
    const Json& changes = params.at("contentChanges");
    // Full synchronisation: the last change holds the whole text.
    if (open_.count(uri) && changes.is_array() && !changes.empty())
      Publish(open_[uri] = MakeDocument(uri, changes.back().at("text").get<std::string>()));
  } else if (method == "textDocument/didClose") {
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    open_.erase(uri);
    // An empty list replaces the diagnostics sent before, so the editor stops showing them for the
    // closed document.
    Notify("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", Json::array()}});
  }
}

bool Server::Handle(const Json& message) {
  // contains comes before the [] lookup because reading a missing key of a const Json is
  // undefined.
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
    // Replies to requests the server never sends, or junk.
    if (message.is_object() && message.contains("id") && !message.contains("result") && !message.contains("error"))
      ReplyError(message["id"], kInvalidRequest, "A request needs a method");
    return true;
  }
  const std::string method = message["method"].get<std::string>();
  const Json params = message.contains("params") ? message["params"] : Json::object();
  // The presence of an id alone makes a message a request; an id of null counts too.
  const bool request = message.contains("id");
  const Json id = request ? message["id"] : Json(nullptr);
  // Tested before the state checks, so exit ends the session even before initialize or after
  // shutdown.
  if (method == "exit") return false;
  if (!request) {
    if (initialized_ && !shutdown_) {
      try {
        Notification(method, params);
      } catch (const Json::exception&) {
        // A notification with the wrong shape is dropped: there is no one to tell.
      }
    }
    return true;
  }
  if (!initialized_ && method != "initialize") {
    ReplyError(id, kServerNotInitialized, "The server is not initialized");
    return true;
  }
  if (shutdown_) {
    ReplyError(id, kInvalidRequest, "The server is shut down");
    return true;
  }
  // For example, a textDocument/hover with id 7 and empty params throws in Find and is answered
  // with id 7 and code -32602. Only Json exceptions are caught here; others reach the caller.
  try {
    bool answered = false;
    Json result = Answer(method, params, id, answered);
    if (answered) Reply(id, std::move(result));
  } catch (const Json::exception& error) {
    ReplyError(id, kInvalidParams, std::string("Wrong parameters: ") + error.what());
  }
  return true;
}

}  // namespace zelmar_lsp
