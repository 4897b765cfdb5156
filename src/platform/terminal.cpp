// terminal.cpp - stdin and stdout through isatty, stdio, termios, poll and libedit.
#include "platform/terminal.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <histedit.h>
#include <locale.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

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
  } while (length < 0 && errno == EINTR);
  if (length >= 0) line.assign(buffer, static_cast<size_t>(length));
  std::free(buffer);
  return length >= 0;
}

// ---- The line editor ------------------------------------------------------

// The editor decodes and measures characters by the thread's locale; the
// terminal is taken to speak UTF-8 whatever the process's own locale is.
static locale_t Utf8Locale() {
  static locale_t utf8 = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!l) l = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    return l;
  }();
  return utf8;
}

namespace {

struct Editor {
  EditLine* line = nullptr;
  History* history = nullptr;
  std::string prompt;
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
  locale_t saved_ = static_cast<locale_t>(0);
};

}  // namespace

// Made on first use and kept for the process, so the history lasts.
static Editor editor;

static char* EditorPrompt(EditLine*) { return editor.prompt.data(); }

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
  }
  el_source(editor.line, nullptr);  // the user's ~/.editrc, when there is one
  return true;
}

static bool ReadEdited(const std::string& prompt, std::string& line) {
  editor.prompt = prompt;
  TerminalWrite("\r");
  int count = 0;
  const char* text = el_gets(editor.line, &count);
  if (!text || count <= 0) return false;
  line.assign(text, static_cast<size_t>(count));
  StripLineEnd(line);
  if (!line.empty() && editor.history) {
    HistEvent event;
    history(editor.history, &event, H_ENTER, line.c_str());
  }
  return true;
}

bool TerminalReadLine(const std::string& prompt, std::string& line, bool* edited) {
  line.clear();
  *edited = false;
  if (StdinIsTerminal() && StdoutIsTerminal()) {
    Utf8Scope utf8;
    if (OpenEditor()) {
      *edited = true;
      return ReadEdited(prompt, line);
    }
  }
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
