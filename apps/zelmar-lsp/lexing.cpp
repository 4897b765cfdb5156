// lexing.cpp - confined lexing of documents and the error it ends with.
#include "lexing.h"

#include <filesystem>
#include <system_error>

#include "api/library_life.h"
#include "console/charset.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/run_limits.h"
#include "core/source_names.h"
#include "core/token.h"
#include "frontend/lexer.h"
#include "zelmar.h"

namespace zelmar_lsp {

namespace {

// Generous for any real preprocessor use, small enough that a hostile
// document costs the editor a moment at most.
constexpr int64_t kStatementBudget = 1'000'000;
constexpr int64_t kTimeBudgetMs = 2000;
constexpr int64_t kMemoryBudgetBytes = int64_t{256} << 20;

// Whether a document was lexed since the library started: its forms may
// have left symbols and objects behind.
bool libraryUsed = false;

void FreshLibrary() {
  if (libraryUsed) {
    zelmar::ShutdownLibrary();
    zelmar::RestartLibrary();
    ConfineLibrary();
  }
  libraryUsed = true;
}

// The source name a document's tokens carry.
std::string SourceNameOf(const Document& document) { return document.path.empty() ? document.uri : document.path; }

std::string NoteOf(const zelmar::ErrorPlace& place) {
  switch (place.kind) {
    case zelmar::PlaceKind::Statement: return "error here";
    case zelmar::PlaceKind::Call: return "calling \"" + place.name + "\"";
    case zelmar::PlaceKind::Include: return "including \"" + place.name + "\"";
    case zelmar::PlaceKind::Opening: return "opening \"" + place.name + "\"";
  }
  return {};
}

int ZeroBased(uint32_t line) { return line > 0 ? static_cast<int>(line) - 1 : 0; }

LexProblem TakeProblem(zelmar::SourceId source) {
  LexProblem problem{0, {}, {}};
  const std::vector<zelmar::ErrorPlace> places = zelmar::ErrorPlaces;
  std::string text = zelmar::Latin1ToUtf8(zelmar::TakeErrorText());
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  while (!text.empty() && text.back() == '\n') text.pop_back();
  problem.message = text.empty() ? "Error" : text;
  // Shown on the innermost place in the document itself: the failing
  // statement, or the include that led to it.
  bool placed = false;
  for (const zelmar::ErrorPlace& place : places) {
    if (!placed && place.source == source && place.kind != zelmar::PlaceKind::Opening) {
      problem.line = ZeroBased(place.line);
      placed = true;
    }
    problem.places.push_back({zelmar::Latin1ToUtf8(zelmar::SourceName(place.source)), ZeroBased(place.line),
                              zelmar::Latin1ToUtf8(NoteOf(place))});
  }
  return problem;
}

// Includes resolve against the process's folder: the document's for as long as it lives.
class FolderScope {
 public:
  explicit FolderScope(const std::string& folder) {
    std::error_code error;
    outer_ = std::filesystem::current_path(error);
    if (!folder.empty()) std::filesystem::current_path(folder, error);
  }
  ~FolderScope() {
    std::error_code error;
    if (!outer_.empty()) std::filesystem::current_path(outer_, error);
  }
  FolderScope(const FolderScope&) = delete;
  FolderScope& operator=(const FolderScope&) = delete;

 private:
  std::filesystem::path outer_;
};

}  // namespace

void ConfineLibrary() {
  ZelmarSetSandbox(ZELMAR_SANDBOX_ALL & ~ZELMAR_SANDBOX_INCLUDES);
  ZelmarSetStatementLimit(kStatementBudget);
  ZelmarSetTimeLimit(kTimeBudgetMs);
  ZelmarSetMemoryLimit(kMemoryBudgetBytes);
}

void ForgetError() {
  if (zelmar::ErrorPending || !zelmar::ErrorText.empty()) zelmar::TakeErrorText();
}

std::optional<LexProblem> LexDocument(const Document& document) {
  FreshLibrary();
  ForgetError();
  const zelmar::SourceId source = zelmar::InternSource(zelmar::Utf8ToLatin1(SourceNameOf(document)));
  {
    FolderScope folder(document.folder);
    zelmar::RunScope run;
    zelmar::List* tokens = zelmar::NewTokenList();
    zelmar::Tokenize(document.text.c_str(), tokens, source);
    zelmar::FreeTokenList(tokens);
  }
  if (!zelmar::ErrorPending) {
    ForgetError();
    return std::nullopt;
  }
  return TakeProblem(source);
}

}  // namespace zelmar_lsp
