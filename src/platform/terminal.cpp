// terminal.cpp - stdin and stdout through isatty, stdio, termios, poll and libedit.
#include "platform/terminal.h"

#include <histedit.h>
#include <locale.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/interrupt.h"
#include "platform/state_folder.h"

namespace zelmar {

bool StdinIsTerminal() { return isatty(STDIN_FILENO) == 1; }
bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void TerminalWrite(std::string_view bytes) {
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

static void StripLineEnd(std::string& line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
}

// ---- Plain reading --------------------------------------------------------

static bool ReadPlain(std::string& line) {
  char* buffer = nullptr;
  size_t capacity = 0;
  ssize_t length;
  do {
    errno = 0;
    length = getline(&buffer, &capacity, stdin);
    if (length < 0 && errno == EINTR) clearerr(stdin);
  } while (length < 0 && errno == EINTR && !InterruptRequested);
  if (length >= 0) line.assign(buffer, static_cast<size_t>(length));
  std::free(buffer);
  return length >= 0;
}

// ---- The line editor ------------------------------------------------------

// The editor decodes and measures characters by the thread's locale; the
// terminal is taken to speak UTF-8 whatever the process's own locale is.
static locale_t Utf8Locale() {
  static locale_t utf8 = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (!l) l = newlocale(LC_CTYPE_MASK, "", locale_t{});
    return l;
  }();
  return utf8;
}

namespace {

struct Editor {
  EditLine* line = nullptr;
  History* history = nullptr;
  std::string historyPath;  // empty: the history is not kept
  std::string prompt;
  LineCompleter completer;
};

// Switches the calling thread to the UTF-8 locale for as long as it lives.
class Utf8Scope {
 public:
  Utf8Scope() {
    if (locale_t l = Utf8Locale()) saved_ = uselocale(l);
  }
  ~Utf8Scope() {
    if (saved_) uselocale(saved_);
  }
  Utf8Scope(const Utf8Scope&) = delete;
  Utf8Scope& operator=(const Utf8Scope&) = delete;

 private:
  locale_t saved_ = locale_t{};
};

}  // namespace

// Made on first use and kept for the process, so the history lasts.
static Editor editor;

static char* EditorPrompt(EditLine*) { return editor.prompt.data(); }

void SetLineCompleter(LineCompleter completer) { editor.completer = std::move(completer); }

void CloseLineEditor() {
  if (editor.history) history_end(editor.history);
  if (editor.line) el_end(editor.line);
  editor = Editor{};
}

// The characters of a UTF-8 text (the editor counts characters, not bytes).
static int CharacterCount(std::string_view text) {
  int count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

static std::string CommonStart(const std::vector<std::string>& words) {
  std::string common = words.front();
  for (const std::string& word : words) {
    size_t n = 0;
    while (n < common.size() && n < word.size() && common[n] == word[n]) ++n;
    common.resize(n);
  }
  // Never end inside a UTF-8 character.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(common[i]); };
  size_t lead = common.size();
  while (lead > 0 && (byte(lead - 1) & 0xC0) == 0x80) --lead;
  if (lead > 0 && byte(lead - 1) >= 0xC0) {
    const size_t length = byte(lead - 1) >= 0xF0 ? 4 : byte(lead - 1) >= 0xE0 ? 3 : 2;
    if (common.size() - (lead - 1) < length) common.resize(lead - 1);
  }
  return common;
}

// Writes the words under the line; the editor then draws the prompt and the line again.
static void ListWords(const std::vector<std::string>& words) {
  std::string list = "\n";
  for (const std::string& word : words) list += word + "  ";
  list += "\n";
  TerminalWrite(list);
}

// Puts in the completion of the word before the cursor, or lists the choices.
static unsigned char CompleteAt(EditLine* line) {
  const LineInfo* info = el_line(line);
  const std::string_view before(info->buffer, static_cast<size_t>(info->cursor - info->buffer));
  Completions found = editor.completer(before);
  if (found.words.empty() || found.wordStart > before.size()) return CC_ERROR;
  const std::string_view word = before.substr(found.wordStart);
  const std::string common = CommonStart(found.words);
  if (common.size() > word.size() || (common.size() == word.size() && common != word)) {
    el_deletestr(line, CharacterCount(word));
    if (el_insertstr(line, common.c_str()) != 0) return CC_ERROR;
    return CC_REFRESH;
  }
  if (found.words.size() == 1) return CC_NORM;  // complete already
  ListWords(found.words);
  return CC_REDISPLAY;
}

// TAB. Nothing may unwind through the editor's C code.
static unsigned char CompleteWord(EditLine* line, int) {
  if (!editor.completer) return CC_ERROR;
  try {
    return CompleteAt(line);
  } catch (...) {
    return CC_ERROR;
  }
}

// Reads the kept history; what cannot be read is no failure.
static void LoadHistory() {
  editor.historyPath = StateFilePath("history");
  HistEvent event;
  if (!editor.historyPath.empty()) history(editor.history, &event, H_LOAD, editor.historyPath.c_str());
}

static void SaveHistory() {
  HistEvent event;
  if (!editor.historyPath.empty()) history(editor.history, &event, H_SAVE, editor.historyPath.c_str());
}

static bool OpenEditor() {
  if (editor.line) return true;
  editor.line = el_init("zelmar", stdin, stdout, stderr);
  if (!editor.line) return false;
  el_set(editor.line, EL_EDITOR, "emacs");
  el_set(editor.line, EL_SIGNAL, 1);
  el_set(editor.line, EL_PROMPT_ESC, EditorPrompt, '\1');
  editor.history = history_init();
  if (editor.history) {
    HistEvent event;
    history(editor.history, &event, H_SETSIZE, 500);
    history(editor.history, &event, H_SETUNIQUE, 1);
    el_set(editor.line, EL_HIST, history, editor.history);
    LoadHistory();
  }
  el_set(editor.line, EL_ADDFN, "zelmar-complete", "Complete the word before the cursor", CompleteWord);
  el_set(editor.line, EL_BIND, "^I", "zelmar-complete", nullptr);
  el_source(editor.line, nullptr);  // the user's ~/.editrc, when there is one
  return true;
}

// Whether the line a Ctrl-C ended held nothing yet.
static bool interruptedEmpty = true;

bool InterruptedLineWasEmpty() { return interruptedEmpty; }

static bool ReadEdited(const std::string& prompt, std::string& line) {
  editor.prompt = prompt;
  TerminalWrite("\r");
  int count = 0;
  const char* text = el_gets(editor.line, &count);
  if ((!text || count <= 0) && InterruptRequested) {
    // Ctrl-C: what was typed goes, and the editor starts the next line afresh.
    const LineInfo* typed = el_line(editor.line);
    interruptedEmpty = typed->lastchar == typed->buffer;
    el_cursor(editor.line, static_cast<int>(typed->lastchar - typed->cursor));
    el_deletestr(editor.line, static_cast<int>(typed->lastchar - typed->buffer));
    return false;
  }
  if (!text || count <= 0) return false;
  line.assign(text, static_cast<size_t>(count));
  StripLineEnd(line);
  if (!line.empty() && editor.history) {
    HistEvent event;
    history(editor.history, &event, H_ENTER, line.c_str());
    SaveHistory();
  }
  return true;
}

bool TerminalReadLine(const std::string& prompt, std::string& line, bool* edited) {
  line.clear();
  *edited = false;
  // A Ctrl-C that came between two reads is this read's.
  if (InterruptRequested) {
    interruptedEmpty = true;
    return false;
  }
  if (StdinIsTerminal() && StdoutIsTerminal()) {
    Utf8Scope utf8;
    if (OpenEditor()) {
      *edited = true;
      return ReadEdited(prompt, line);
    }
  }
  interruptedEmpty = true;
  if (!ReadPlain(line)) return false;
  StripLineEnd(line);
  return true;
}

// ---- Keys -----------------------------------------------------------------

int TerminalPollKey() {
  if (!StdinIsTerminal()) return -1;
  termios saved;
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return -1;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return -1;
  int key = -1;
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  if (poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN)) {
    unsigned char c;
    if (read(STDIN_FILENO, &c, 1) == 1) key = c;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return key;
}

}  // namespace zelmar
