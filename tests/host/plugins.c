/* plugins.c - a C host importing native plug-ins: the table they are handed,
   the arguments a failed import leaves, and filePath on real folders. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "check.h"
#include "zelmar.h"

/* TryImport runs as a native called from a script, so it hands its findings to
   FailedImportLeavesLaterNames through these two statics. The count starts at -1, which no
   argument count equals, so a routine that never ran fails the check. */
static int32_t left_after_import = -1;
static char left_text[64];

static void KeepText(const char* text, int32_t user) {
  (void)user;
  snprintf(left_text, sizeof left_text, "%s", text);
}

/* Calls import on this routine's own queue, then looks at what it left. */
static ZelmarValue* TryImport(void) {
  ZelmarObject* import = ZelmarFindObject(ZelmarStandardLibrary(), "import");
  ZelmarCall(import, 0, 0);
  left_after_import = ZelmarArgumentCount();
  ZelmarSetStringCallback(KeepText);
  /* The pop delivers its text through the callback, so KeepText has to be set before it and is
     removed only afterwards. */
  ZelmarPopSValue(0);
  ZelmarSetStringCallback(0);
  return 0;
}

static void FailedImportLeavesLaterNames(void) {
  ZelmarCreateFunction("tryImport", TryImport, ZelmarMainObject());
  ZelmarExecuteCommands("tryImport(\"missing\", \"test/connected\")");
  CHECK_TEXT(ZelmarErrorMessage_(),
             "Can not import a library: \"missing\"\r\nIn function: \"import\"\r\nIn function: \"tryImport\"");
  /* Two names went in; the failed import took "missing" and stopped, so one argument is left and
     the pop yields "test/connected". */
  CHECK(left_after_import == 1);
  CHECK_TEXT(left_text, "test/connected");
  CHECK(ZelmarFindObject(ZelmarMainObject(), "pluginStarts") == 0);
}

static void PluginGetsTheFunctionTable(void) {
  ZelmarExecuteCommands("import(\"test/connected\")");
  CHECK(!ZelmarError());
  ZelmarObject* table = ZelmarFindObject(ZelmarMainObject(), "pluginTable");
  CHECK(table != 0);
  if (table) CHECK(ZelmarVariableQ(table) == (int64_t)(intptr_t)ZelmarFunctionTable());
}

static void FilePathMakesAndListsFolders(void) {
  /* A writable array, because mkdtemp replaces the X's in place. */
  char folder[] = "/tmp/zelmar-plugins-XXXXXX";
  CHECK(mkdtemp(folder) != 0);
  char script[512];
  snprintf(script, sizeof script,
           "import(\"filePath\")\r\n"
           "f = filePath\\join(\"%s\", \"a/b\", \"c\")\r\n"
           "filePath\\makeFolder(f)\r\n"
           "filePath\\makeFolder(f)\r\n"
           "filePath\\folder?(f) << filePath\\list(\"%s/a\") << filePath\\list(\"%s/a/b\")",
           folder, folder, folder);
  /* f is a/b/c under the folder, and making it twice must raise no error. The chain then gives
     True for f, [b] for a and [c] for a/b. */
  CHECK_TEXT(ZelmarValueS_(ZelmarExecuteCommands(script)), "True[b][c]");
  CHECK(!ZelmarError());
  /* One more level under folders that exist already. */
  snprintf(script, sizeof script, "filePath\\makeFolder(\"%s/a/b/c/x\")", folder);
  char path[128];
  snprintf(path, sizeof path, "%s/a/b/c/x", folder);
  ZelmarExecuteCommands(script);
  CHECK(ZelmarError() == 0);
  struct stat st;
  CHECK(stat(path, &st) == 0 && S_ISDIR(st.st_mode));
  /* rmdir takes only empty folders, so the innermost goes first; the last, checked call fails if
     anything remains. */
  rmdir(path);
  snprintf(path, sizeof path, "%s/a/b/c", folder);
  rmdir(path);
  snprintf(path, sizeof path, "%s/a/b", folder);
  rmdir(path);
  snprintf(path, sizeof path, "%s/a", folder);
  rmdir(path);
  CHECK(rmdir(folder) == 0);
}

int main(void) {
  /* Must run before the next test, whose successful import would define pluginStarts. */
  FailedImportLeavesLaterNames();
  PluginGetsTheFunctionTable();
  FilePathMakesAndListsFolders();
  return CHECK_RESULT();
}
