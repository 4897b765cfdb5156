/* os.c - the os plug-in: the process's environment variables, its working
   folder and its id, as the group std\os. It reaches outside the process, so
   the sandbox refuses its functions (ZELMAR_SANDBOX_SYSTEM). Texts pass as
   the bytes the system holds. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "argument_values.h"
#include "plugin_support.h"

/* Read by import: every function made here is refused under the sandbox's
   system flag, also when the plug-in was imported before it was set. */
PLUGIN_ENTRY const int ZelmarReachesOutside = 1;

/* Raises first, the quoted subject, and the system's reason from errno. */
static void raise_failure(const char* first, const char* subject) {
  const char* reason = strerror(errno);
  char* rest = malloc(strlen(reason) + 3);
  if (rest) {
    strcpy(rest, ": ");
    strcat(rest, reason);
  }
  raise_quoted(first, subject, rest ? rest : "");
  free(rest);
}

/* Pops the name of a variable: not empty, without "=". */
static int pop_name(const char* function, char** name) {
  if (!pop_string(function, 1, name)) return 0;
  if (**name && !strchr(*name, '=')) return 1;
  char first[64];
  strcpy(first, function);
  strcat(first, " can not use the name ");
  raise_quoted(first, *name, "");
  free(*name);
  return 0;
}

/* env(name[, default]): the variable's text; when it is not set, the
   default (any value, copied), or false without one. */
static ZelmarValue* os_env(void) {
  static const char function[] = "os\\env";
  char* name;
  if (!pop_name(function, &name)) return 0;
  const char* text = getenv(name);
  free(name);
  if (text) return zt_push_s(text);
  if (zt_argument_count() == 0) return zt_push_b(0);
  ZelmarValue* fallback = 0;
  zt_pop_value(&fallback);
  return zt_push_duplicated(fallback);
}

/* setEnv(name, text): sets the variable, replacing its text. */
static ZelmarValue* os_set_env(void) {
  static const char function[] = "os\\setEnv";
  char* name;
  char* text;
  if (!pop_name(function, &name)) return 0;
  if (!pop_string(function, 2, &text)) {
    free(name);
    return 0;
  }
  if (setenv(name, text, 1) != 0) raise_failure("Can not set the environment variable ", name);
  free(text);
  free(name);
  return 0;
}

/* unsetEnv(name): removes the variable; one not set is fine. */
static ZelmarValue* os_unset_env(void) {
  char* name;
  if (!pop_name("os\\unsetEnv", &name)) return 0;
  if (unsetenv(name) != 0) raise_failure("Can not remove the environment variable ", name);
  free(name);
  return 0;
}

/* folder(): the working folder, the start of relative paths. */
static ZelmarValue* os_folder(void) {
  for (size_t size = 256; size <= ((size_t)1 << 20); size *= 2) {
    char* path = malloc(size);
    if (!path) break;
    if (getcwd(path, size)) {
      ZelmarValue* result = zt_push_s(path);
      free(path);
      return result;
    }
    int reason = errno;
    free(path);
    if (reason != ERANGE) {
      raise_function("Can not read the working folder: ", strerror(reason));
      return 0;
    }
  }
  zt_raise("Out of memory");
  return 0;
}

/* changeFolder(path): makes the folder the working folder. */
static ZelmarValue* os_change_folder(void) {
  char* path;
  if (!pop_string("os\\changeFolder", 1, &path)) return 0;
  if (chdir(path) != 0) raise_failure("Can not change to the folder ", path);
  free(path);
  return 0;
}

/* processId(): the id of the process. */
static ZelmarValue* os_process_id(void) { return zt_push_i((int32_t)getpid()); }

PLUGIN_ENTRY void InitLibrary(void) {
  ZelmarObject* group = plugin_group("os");
  plugin_function(group, "env", os_env);
  plugin_function(group, "setEnv", os_set_env);
  plugin_function(group, "unsetEnv", os_unset_env);
  plugin_function(group, "folder", os_folder);
  plugin_function(group, "changeFolder", os_change_folder);
  plugin_function(group, "processId", os_process_id);
}
