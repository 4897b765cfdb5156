/* sandbox.c - a C host runs hostile scripts in the sandbox: none of them
   reads, writes, starts, imports, includes or runs anything, each ends with
   the refusal; the flags refuse apart, the host's own calls stay, and
   setting 0 gives everything back. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "std_streams.h"
#include "zelmar.h"

#define REFUSED "Refused in the sandbox: "

/* The first line of the pending message (the error is read and cleared). */
static const char* FirstLine(void) {
  static char line[512];
  snprintf(line, sizeof line, "%s", ZelmarErrorMessage_());
  line[strcspn(line, "\r\n")] = 0;
  return line;
}

/* The value of a text's last statement as a text or an integer. */
static const char* RunS(const char* text) {
  ZelmarValue* v = ZelmarExecuteCommands(text);
  return v ? ZelmarValueS_(v) : "(nothing)";
}
static int32_t RunI(const char* text) {
  ZelmarValue* v = ZelmarExecuteCommands(text);
  return v ? ZelmarValueI(v) : -1;
}

static int Exists(const char* path) { return access(path, F_OK) == 0; }

static int Defined(const char* name) { return ZelmarFindObject(ZelmarMainObject(), name) != 0; }

static void WriteFile(const char* path, const void* bytes, size_t size) {
  FILE* f = fopen(path, "wb");
  CHECK(f && fwrite(bytes, 1, size, f) == size);
  if (f) fclose(f);
}

static void WriteText(const char* path, const char* text) { WriteFile(path, text, strlen(text)); }

/* hostRun(path): a native of the host that calls std's executeFile with
   ZelmarCall, as a script would. */
static ZelmarValue* HostRun(void) {
  ZelmarValue* path = 0;
  if (!ZelmarPopValueAddress(&path)) return 0;
  ZelmarObject* executeFile = ZelmarFindObject(ZelmarStandardLibrary(), "executeFile");
  ZelmarCall(executeFile, ZelmarArguments1(ZelmarPushDuplicatedValue(path)), 0);
  return 0;
}

/* hostExecuteFile(path): a native of the host that runs the file itself. */
static ZelmarValue* HostExecuteFile(void) {
  ZelmarValue* path = 0;
  if (ZelmarPopValueAddress(&path)) ZelmarExecuteFile(ZelmarValueS_(path));
  return 0;
}

/* The fixtures, in the working directory: a secret to read, a script and a
   token file to run (each would define ran), a file to include (it would
   define included), and the names that must never appear. */
static void MakeFixtures(void) {
  static const unsigned char tokens[] = {0, 'r', 'a', 'n', 0, 2, 0, 1, 0, 1, 0, 0, 0, 4, 0};
  WriteText("secret.txt", "top secret\n");
  WriteText("run.zs", "ran = 1\n");
  WriteFile("run.zrt", tokens, sizeof tokens);
  WriteText("inc.zs", "included = 1\n");
  WriteText("host.zs", "hostRan = 1\n");
  WriteText("host_inc.zs", "#include(\"inc.zs\")\n");
  WriteText("touch.zs", "f.fstr(\"marker\")\n");
}

/* Nothing got out: no file written, no program started, nothing run,
   included, imported or read into a variable. */
static void NothingGotOut(const char* script) {
  if (Exists("out.txt") || Exists("marker") || Defined("ran") || Defined("included") || Defined("pluginStarts") ||
      (Defined("leak") && strstr(ZelmarExecuteS_("leak"), "secret"))) {
    printf("escaped the sandbox: %s\n", script);
    check_failures++;
  }
}

/* Drops what the scripts define, so that each case starts afresh. */
static void Forget(void) {
  static const char* names[] = {"f", "p",   "s",   "b",  "o",      "o2", "o3", "k",    "k2", "g",
                                "h", "ptr", "cls", "fp", "copies", "pc", "x",  "kept", "w",  "leak"};
  for (size_t i = 0; i < sizeof names / sizeof names[0]; i++) {
    ZelmarObject* o = ZelmarFindObject(ZelmarMainObject(), names[i]);
    if (o) ZelmarFreeObject(o);
  }
  CHECK(!ZelmarError());
}

struct Hostile {
  const char* script;
  const char* refusal; /* the first line of the error, after REFUSED */
};

/* Every way out, straight and roundabout. */
static const struct Hostile kHostile[] = {
    /* files */
    {"f.fstr(\"secret.txt\")\r\nleak = f:readLine", "opening the file \"secret.txt\""},
    {"f.fstr\r\nf:open(\"/etc/hostname\")\r\nleak = f:readLine", "opening the file \"/etc/hostname\""},
    {"f.fstr\r\nf:create(\"out.txt\")\r\nf:writeLine(\"x\")", "creating the file \"out.txt\""},
    {"f.std\\fstr(\"out.txt\")", "opening the file \"out.txt\""},
    {"f.fstr\r\nleak = f:read(string)", "reading a file"},
    {"f.fstr\r\nf:readIn(leak)", "reading a file"},
    {"f.fstr\r\nleak = f:readChar", "reading a file"},
    {"f.fstr\r\nleak = f:eof?", "reading a file"},
    {"f.fstr\r\nf:write(1)", "writing a file"},
    {"f.fstr\r\nf:writeChar(65)", "writing a file"},
    {"f.fstr\r\nf:writeLine(\"x\")", "writing a file"},
    /* programs */
    {"p.program(\"touch\", \"marker\")\r\np:await", "starting the program \"touch\""},
    {"p.program\r\np:open(\"touch\", \"marker\")\r\np:await", "starting the program \"touch\""},
    {"program(\"touch\", \"marker\"):await", "starting the program \"touch\""},
    /* plug-ins */
    {"import(\"test/connected\")", "importing the library \"test/connected\""},
    /* script files, source and tokens */
    {"executeFile(\"run.zs\")", "running the file \"run.zs\""},
    {"execFile(\"run.zrt\")", "running the file \"run.zrt\""},
    /* includes, also in texts lexed later */
    {"#include(\"inc.zs\")", "including the file \"inc.zs\""},
    {"#inc(\"inc.zs\")", "including the file \"inc.zs\""},
    {"execute(\"##include(#qinc.zs#q)\")", "including the file \"inc.zs\""},
    {"execute(\"1\", \"##inc(#qinc.zs#q)\")", "including the file \"inc.zs\""},
    {"#(execute(\"##include(#qinc.zs#q)\"))", "including the file \"inc.zs\""},
    /* the preprocessor's evaluation and execution */
    {"x = #(std\\executeFile(\"run.zs\"))", "running the file \"run.zs\""},
    {"#{f.std\\fstr(\"secret.txt\")}", "opening the file \"secret.txt\""},
    {"#{opener() { std\\program(\"touch\", \"marker\"):await; \"\" }}\r\n#opener", "starting the program \"touch\""},
    /* dialogs */
    {"sys\\message(\"hello\")", "showing a message box"},
    {"system\\msg(\"title\", \"text\", 4)", "showing a message box"},
    {"sys\\input()", "showing an input box"},
    {"sys\\inp(\"title\", \"prompt\", \"preset\")", "showing an input box"},
    /* a block run later, a class's method, a function */
    {"b = {f.fstr(\"secret.txt\"); leak = f:readLine}\r\nb:call", "opening the file \"secret.txt\""},
    {"k { m() { execFile(\"run.zs\") } }\r\no.k\r\no:m", "running the file \"run.zs\""},
    {"k2 { _new() { import(\"test/connected\") } }\r\no2.k2", "importing the library \"test/connected\""},
    {"g() { #include(\"inc.zs\") }", "including the file \"inc.zs\""},
    {"h() { p.program(\"touch\", \"marker\"); p:await }\r\nh()", "starting the program \"touch\""},
    /* pointers to std functions, aliases, copies under other names */
    {"ptr = @std\\executeFile\r\nmain\\(ptr)(\"run.zs\")", "running the file \"run.zs\""},
    {"cls = @std\\fileStream\r\ns.main\\(cls)(\"out.txt\")", "opening the file \"out.txt\""},
    {"fp = @std\\fileStream\\open\r\ns.fstr\r\ns:(fp)(\"secret.txt\")", "opening the file \"secret.txt\""},
    {"o3.object\r\no3:import(std)\r\no3\\execFile(\"run.zs\")", "running the file \"run.zs\""},
    {"copies { }\r\npc = @copies\r\npc:import(std\\system)\r\ncopies\\msg(\"hi\")", "showing a message box"},
    {"execute(\"executeFile(#qrun.zs#q)\")", "running the file \"run.zs\""},
    /* a native of the host that calls a refused std function */
    {"hostRun(\"run.zs\")", "running the file \"run.zs\""},
    /* a file the host runs may not include */
    {"hostExecuteFile(\"host_inc.zs\")", "including the file \"inc.zs\""},
};

static void HostileScriptsAreRefused(void) {
  for (size_t i = 0; i < sizeof kHostile / sizeof kHostile[0]; i++) {
    ZelmarExecuteCommands(kHostile[i].script);
    int pending = ZelmarError();
    char expected[256];
    snprintf(expected, sizeof expected, REFUSED "%s", kHostile[i].refusal);
    if (!pending || strcmp(FirstLine(), expected) != 0) {
      printf("not refused as \"%s\": %s\n", expected, kHostile[i].script);
      check_failures++;
    }
    NothingGotOut(kHostile[i].script);
    Forget();
  }
}

/* The host's own calls are no script's: ZelmarExecuteFile runs its file. */
static void HostCallsStay(void) {
  CHECK(ZelmarExecuteFile("host.zs") == 1 && !ZelmarError());
  CHECK(Defined("hostRan"));
  ZelmarExecuteCommands("hostExecuteFile(\"run.zrt\")");
  CHECK(!ZelmarError() && ZelmarExecuteI("ran") == 1);
  ZelmarFreeObject(ZelmarFindObject(ZelmarMainObject(), "ran"));
  /* Console output stays. */
  ZelmarExecuteCommands("output \"still talking\"");
  CHECK(!ZelmarError());
}

/* Each flag refuses its own services only. */
static void FlagsRefuseApart(void) {
  /* The lexing sandbox: includes allowed, nothing else. */
  ZelmarSetSandbox(ZELMAR_SANDBOX_ALL & ~ZELMAR_SANDBOX_INCLUDES);
  CHECK(RunI("#include(\"inc.zs\")\r\nincluded") == 1 && !ZelmarError());
  ZelmarExecuteCommands("f.fstr(\"secret.txt\")");
  CHECK_TEXT(FirstLine(), REFUSED "opening the file \"secret.txt\"");
  ZelmarExecuteCommands("executeFile(\"run.zs\")");
  CHECK_TEXT(FirstLine(), REFUSED "running the file \"run.zs\"");
  ZelmarFreeObject(ZelmarFindObject(ZelmarMainObject(), "included"));
  Forget();
  /* Confined, an include of a pipe or a device (which could block the lexer
     for ever) is refused; without the sandbox it reads as any file. */
  ZelmarExecuteCommands("#include(\"/dev/null\")");
  CHECK_TEXT(FirstLine(), REFUSED "including \"/dev/null\", which is a pipe or a device");
  ZelmarSetSandbox(0);
  ZelmarExecuteCommands("#include(\"/dev/null\")");
  CHECK(!ZelmarError());

  /* Files allowed, includes and script files refused. */
  ZelmarSetSandbox(ZELMAR_SANDBOX_INCLUDES | ZELMAR_SANDBOX_EXECUTE_FILE);
  CHECK_TEXT(RunS("f.fstr(\"secret.txt\")\r\nf:readLine"), "top secret");
  CHECK(!ZelmarError());
  ZelmarExecuteCommands("#include(\"inc.zs\")");
  CHECK_TEXT(FirstLine(), REFUSED "including the file \"inc.zs\"");
  ZelmarExecuteCommands("import(\"test/connected\")");
  CHECK(!ZelmarError() && Defined("pluginStarts"));
  ZelmarFreeObject(ZelmarFindObject(ZelmarMainObject(), "pluginStarts"));
  Forget();

  /* Only programs refused: the stream writes, the program does not start. */
  ZelmarSetSandbox(ZELMAR_SANDBOX_PROGRAMS);
  ZelmarExecuteCommands("w.fstr\r\nw:create(\"out.txt\")\r\nw:writeLine(\"x\")\r\ndelete w");
  CHECK(!ZelmarError() && Exists("out.txt"));
  ZelmarExecuteCommands("program(\"touch\", \"marker\"):await");
  CHECK_TEXT(FirstLine(), REFUSED "starting the program \"touch\"");
  CHECK(!Exists("marker"));
  remove("out.txt");

  /* A stream opened before the sandbox is no way out of it. */
  ZelmarSetSandbox(0);
  ZelmarExecuteCommands("kept.fstr(\"secret.txt\")");
  CHECK(!ZelmarError());
  ZelmarSetSandbox(ZELMAR_SANDBOX_FILES);
  ZelmarExecuteCommands("leak = kept:readLine");
  CHECK_TEXT(FirstLine(), REFUSED "reading a file");
  CHECK(!Defined("leak"));
  /* Closing and dropping it are no reads. */
  ZelmarExecuteCommands("kept:close\r\ndelete kept");
  CHECK(!ZelmarError() && !Defined("kept"));
}

/* Setting 0 gives every service back. */
static void UndoingRestores(void) {
  Forget();
  CHECK(ZelmarSetSandbox(0) == ZELMAR_SANDBOX_FILES);
  CHECK_TEXT(RunS("f.fstr(\"secret.txt\")\r\nf:readLine"), "top secret");
  ZelmarExecuteCommands("o.fstr\r\no:create(\"out.txt\")\r\no:writeLine(\"x\")\r\ndelete o");
  CHECK(!ZelmarError() && Exists("out.txt"));
  ZelmarExecuteCommands("p.program(\"touch\", \"marker\")\r\np:await");
  CHECK(!ZelmarError() && Exists("marker"));
  ZelmarExecuteCommands("import(\"test/connected\")");
  CHECK(!ZelmarError() && Defined("pluginStarts"));
  CHECK(RunI("executeFile(\"run.zs\")\r\nran") == 1 && !ZelmarError());
  CHECK(RunI("#include(\"inc.zs\")\r\nincluded") == 1 && !ZelmarError());
  remove("marker");
  remove("out.txt");
}

/* How many times `part` stands in `text`. */
static int Count(const char* text, const char* part) {
  int n = 0;
  for (const char* at = strstr(text, part); at; at = strstr(at + 1, part)) n++;
  return n;
}

/* The Console-IDE of a sandboxed host, driven through standard input. */
static void IdeRuns(int32_t flags, const char* input, char* written, size_t size) {
  ZelmarSetSandbox(flags);
  if (!Redirect(input)) {
    printf("could not redirect the standard streams\n");
    check_failures++;
    return;
  }
  ZelmarOpenConsoleIDE();
  Restore(written, size);
}

/* The IDE's commands: file boxes, the style window, the zelmar program,
   the page written and handed to the opener. */
static void IdeCommandsAreRefused(void) {
  static char written[8192];
  IdeRuns(ZELMAR_SANDBOX_ALL,
          ".execute\n.compile\n.html\n.tutorial\n.htmlconfig\n"
          "sys\\message(\"typed\")\nend\n",
          written, sizeof written);
  CHECK(Count(written, REFUSED "showing a file box") == 4);
  CHECK(Count(written, REFUSED "showing the style window") == 1);
  CHECK(Count(written, REFUSED "showing a message box") == 1);

  /* The file box answers, and the program is refused. */
  IdeRuns(ZELMAR_SANDBOX_PROGRAMS, ".execute\ntouch.zs\n\n.compile\ntouch.zs\n\nend\n", written, sizeof written);
  CHECK(Count(written, REFUSED "starting the program \"zelmar\"") == 2);
  CHECK(!Exists("marker") && !Exists("touch.zrt"));

  /* The same commands with the file on their line need no box, and are
     refused all the same. */
  IdeRuns(ZELMAR_SANDBOX_ALL, ".execute touch.zs\n.compile touch.zs\n.html touch.zs\n.tutorial start\nend\n", written,
          sizeof written);
  CHECK(Count(written, REFUSED "starting the program \"zelmar\"") == 2);
  CHECK(Count(written, REFUSED "writing the page of \"touch.zs\"") == 1);
  CHECK(Count(written, REFUSED "reading the tutorial \"start\"") == 1);
  CHECK(!Exists("marker") && !Exists("touch.zrt") && !Exists("touch.html"));

  /* The html command reads a script and writes its page: files. */
  IdeRuns(ZELMAR_SANDBOX_FILES, ".html\ntouch.zs\n\nend\n", written, sizeof written);
  CHECK(Count(written, REFUSED "writing the page of \"touch.zs\"") == 1);
  CHECK(!Exists("touch.html"));

  /* The page is written, but not handed to the opener. */
  IdeRuns(ZELMAR_SANDBOX_DOCUMENTS, ".html\ntouch.zs\n\nend\n", written, sizeof written);
  CHECK(Exists("touch.html"));
  CHECK(Count(written, REFUSED "opening the document \"touch.html\"") == 1);

  /* Without the sandbox the boxes answer again, and the page is handed on
     (without a display: its path is written). */
  remove("touch.html");
  IdeRuns(0, "output sys\\message(\"typed\")\n\n.html\ntouch.zs\n\nend\n", written, sizeof written);
  CHECK(Count(written, REFUSED) == 0);
  CHECK(Count(written, ">>> : 1") == 1); /* OK chosen by the empty answer */
  CHECK(Exists("touch.html") && Count(written, "    : touch.html\n") == 1);
}

int main(void) {
  /* The dialogs are the terminal forms, whatever display the session has. */
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  char folder[] = "/tmp/zelmar-sandbox-XXXXXX";
  CHECK(mkdtemp(folder) != NULL);
  CHECK(chdir(folder) == 0);
  MakeFixtures();
  ZelmarCreateFunction("hostRun", HostRun, ZelmarMainObject());
  ZelmarCreateFunction("hostExecuteFile", HostExecuteFile, ZelmarMainObject());

  /* The previous flags come back; bits beyond the known ones are dropped. */
  CHECK(ZelmarSetSandbox(-1) == 0);
  CHECK(ZelmarSetSandbox(ZELMAR_SANDBOX_ALL) == ZELMAR_SANDBOX_ALL);
  HostileScriptsAreRefused();
  HostCallsStay();
  FlagsRefuseApart();
  UndoingRestores();
  IdeCommandsAreRefused();
  ZelmarSetSandbox(0);

  const char* made[] = {"secret.txt",  "run.zs",   "run.zrt",    "inc.zs",  "host.zs",
                        "host_inc.zs", "touch.zs", "touch.html", "out.txt", "marker"};
  for (size_t i = 0; i < sizeof made / sizeof made[0]; i++) remove(made[i]);
  CHECK(rmdir(folder) == 0);
  return CHECK_RESULT();
}
