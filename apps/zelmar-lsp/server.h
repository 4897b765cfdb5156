// server.h - the language server's requests and notifications over one
// connection: documents kept in full, each lexed again on every change.
#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "document.h"
#include "json_rpc.h"

namespace zelmar_lsp {

class Server {
 public:
  explicit Server(std::FILE* out) : out_(out) {}
  // Answers one message. False once the session is over (exit).
  bool Handle(const Json& message);
  // The process's exit status after exit: 0 when shutdown came first.
  int ExitStatus() const { return shutdown_ ? 0 : 1; }
  // Answers a message that could not be read.
  void ParseError();

 private:
  void Reply(const Json& id, Json result);
  void ReplyError(const Json& id, int code, const std::string& message);
  void Notify(const std::string& method, Json params);
  // The result of a request; null for one the server does not know (an
  // error reply has been sent then).
  Json Answer(const std::string& method, const Json& params, const Json& id, bool& answered);
  void Notification(const std::string& method, const Json& params);
  void Publish(const Document& document);
  const Document* Find(const Json& params) const;

  std::FILE* out_;                        // where replies go
  std::map<std::string, Document> open_;  // the open documents by uri
  bool initialized_ = false;              // initialize was answered
  bool shutdown_ = false;                 // shutdown was asked: only exit is served now
};

}  // namespace zelmar_lsp
