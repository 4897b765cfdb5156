/* file_path.c - the filePath plug-in: file names and folders for scripts, as
   the group std\filePath with join, folder, fileName, extension, exists?,
   folder?, list and makeFolder. Relative paths are taken from the working
   directory of the process. */
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "plugin_support.h"

/* Pops the one path argument of a function; 0 with an error. */
static int pop_path(const char* function, char** path) { return pop_texts(function, path, 1); }

/* Where the file name of a path starts: after its last slash. */
static const char* file_name_of(const char* path) {
  const char* slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

/* Raises first, the quoted path, and the system's reason from errno. */
static void raise_failure(const char* first, const char* path) {
  const char* reason = strerror(errno);
  char* rest = malloc(strlen(reason) + 3);
  if (rest) {
    strcpy(rest, ": ");
    strcat(rest, reason);
  }
  raise_quoted(first, path, rest ? rest : "");
  free(rest);
}

/* join(pieces...): the pieces joined with one slash between them; empty
   pieces are left out, slashes already there are not doubled. */
static ZelmarValue* path_join(void) {
  int count = zt_argument_count();
  if (count == 0) return zt_push_s("");
  char** pieces = calloc((size_t)count, sizeof *pieces);
  if (!pieces) {
    zt_raise("Out of memory");
    return 0;
  }
  if (!pop_texts("filePath\\join", pieces, count)) {
    free(pieces);
    return 0;
  }
  size_t total = 1;
  for (int i = 0; i < count; ++i) total += strlen(pieces[i]) + 1;
  char* joined = malloc(total);
  ZelmarValue* result = 0;
  if (joined) {
    size_t length = 0;
    for (int i = 0; i < count; ++i) {
      const char* piece = pieces[i];
      if (!*piece) continue;
      if (length && joined[length - 1] != '/' && piece[0] != '/') joined[length++] = '/';
      if (length && joined[length - 1] == '/' && piece[0] == '/') ++piece;
      strcpy(joined + length, piece);
      length += strlen(piece);
    }
    joined[length] = 0;
    result = zt_push_s(joined);
    free(joined);
  } else {
    zt_raise("Out of memory");
  }
  free_texts(pieces, count);
  free(pieces);
  return result;
}

/* folder(path): the path without its file name, "." for a bare name, "/"
   for a name in the root. */
static ZelmarValue* path_folder(void) {
  char* path;
  if (!pop_path("filePath\\folder", &path)) return 0;
  char* slash = strrchr(path, '/');
  ZelmarValue* result;
  if (!slash)
    result = zt_push_s(".");
  else if (slash == path)
    result = zt_push_s("/");
  else {
    *slash = 0;
    result = zt_push_s(path);
  }
  free(path);
  return result;
}

/* fileName(path): the part after the last slash. */
static ZelmarValue* path_file_name(void) {
  char* path;
  if (!pop_path("filePath\\fileName", &path)) return 0;
  ZelmarValue* result = zt_push_s(file_name_of(path));
  free(path);
  return result;
}

/* extension(path): the file name's last dot and what follows (".txt"), or ""
   when it has none; a leading dot (".profile") is no extension. */
static ZelmarValue* path_extension(void) {
  char* path;
  if (!pop_path("filePath\\extension", &path)) return 0;
  const char* name = file_name_of(path);
  const char* dot = strrchr(name, '.');
  ZelmarValue* result = zt_push_s(dot && dot != name ? dot : "");
  free(path);
  return result;
}

/* exists?(path) and folder?(path): whether something, or a folder, is there. */
static ZelmarValue* stat_test(const char* function, int folder_only) {
  char* path;
  if (!pop_path(function, &path)) return 0;
  struct stat st;
  int found = stat(path, &st) == 0 && (!folder_only || S_ISDIR(st.st_mode));
  free(path);
  return zt_push_b(found);
}

static ZelmarValue* path_exists(void) { return stat_test("filePath\\exists?", 0); }
static ZelmarValue* path_is_folder(void) { return stat_test("filePath\\folder?", 1); }

static int by_name(const void* a, const void* b) { return strcmp(*(char* const*)a, *(char* const*)b); }

/* Reads the names of a folder, without "." and "..", sorted; 0 when it
   cannot be read. */
static char** read_names(const char* path, size_t* count) {
  DIR* dir = opendir(path);
  if (!dir) return 0;
  size_t used = 0, capacity = 16;
  char** names = malloc(capacity * sizeof *names);
  struct dirent* entry;
  while (names && (entry = readdir(dir))) {
    if (!strcmp(entry->d_name, ".") || !strcmp(entry->d_name, "..")) continue;
    if (used == capacity) {
      char** grown = realloc(names, (capacity *= 2) * sizeof *names);
      if (!grown) break;
      names = grown;
    }
    if (!(names[used] = strdup(entry->d_name))) break;
    ++used;
  }
  closedir(dir);
  if (names) qsort(names, used, sizeof *names, by_name);
  *count = used;
  return names;
}

/* list(folder): a queue of the names in the folder, sorted. */
static ZelmarValue* path_list(void) {
  char* path;
  if (!pop_path("filePath\\list", &path)) return 0;
  size_t count = 0;
  char** names = read_names(path, &count);
  ZelmarValue* result = 0;
  if (!names) {
    raise_failure("Can not list the folder ", path);
  } else {
    result = zt_push_queue();
    for (size_t i = 0; i < count; ++i) {
      append_text(result, names[i], strlen(names[i]));
      free(names[i]);
    }
    free(names);
  }
  free(path);
  return result;
}

/* Makes one folder; an existing folder is fine. */
static int make_one(const char* path) {
  if (mkdir(path, 0777) == 0) return 1;
  struct stat st;
  return errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

/* makeFolder(path): makes the folder and the folders above it that are
   missing; gives nothing, or raises when one cannot be made. */
static ZelmarValue* path_make_folder(void) {
  char* path;
  if (!pop_path("filePath\\makeFolder", &path)) return 0;
  int made = *path != 0;
  if (!made) errno = ENOENT;
  for (char* p = path + 1; made && *p; ++p) {
    if (*p != '/') continue;
    *p = 0;
    made = make_one(path);
    *p = '/';
  }
  if (made) made = make_one(path);
  if (!made) raise_failure("Can not make the folder ", path);
  free(path);
  return 0;
}

PLUGIN_ENTRY void InitLibrary(void) {
  ZelmarObject* group = plugin_group("filePath");
  plugin_function(group, "join", path_join);
  plugin_function(group, "folder", path_folder);
  plugin_function(group, "fileName", path_file_name);
  plugin_function(group, "extension", path_extension);
  plugin_function(group, "exists?", path_exists);
  plugin_function(group, "folder?", path_is_folder);
  plugin_function(group, "list", path_list);
  plugin_function(group, "makeFolder", path_make_folder);
}
