/* console_io.c - a C host writing marked console lines and reading input
   lines, with standard output and input redirected to files. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "check.h"
#include "zelmar.h"

static char outPath[64], inPath[64];
static int savedOut = -1, savedIn = -1;

/* Standard output goes to a file, standard input comes from one holding input. */
static int Redirect(const char* input) {
  snprintf(outPath, sizeof outPath, "/tmp/zelmar_host_console_%ld.out", (long)getpid());
  snprintf(inPath, sizeof inPath, "/tmp/zelmar_host_console_%ld.in", (long)getpid());
  FILE* in = fopen(inPath, "wb");
  if (!in) return 0;
  fputs(input, in);
  fclose(in);
  fflush(stdout);
  savedOut = dup(1);
  savedIn = dup(0);
  return freopen(outPath, "wb", stdout) && freopen(inPath, "rb", stdin);
}

/* Puts standard output and input back; the file's text in buffer. */
static void Restore(char* buffer, size_t size) {
  fflush(stdout);
  dup2(savedOut, 1);
  dup2(savedIn, 0);
  close(savedOut);
  close(savedIn);
  FILE* out = fopen(outPath, "rb");
  size_t n = out ? fread(buffer, 1, size - 1, out) : 0;
  buffer[n] = 0;
  if (out) fclose(out);
  remove(outPath);
  remove(inPath);
}

int main(void) {
  if (!Redirect("Zelmar\nsecond line\n")) {
    printf("could not redirect the standard streams\n");
    return 1;
  }
  /* Every kind with its mark; the indent is two blanks a step; further lines
     of a text are continued under a blank mark; unknown kinds are plain. */
  int32_t results = 0;
  for (int32_t kind = ZELMAR_LINE_PLAIN; kind <= ZELMAR_LINE_STATUS; ++kind)
    results |= ZelmarOutput(kind, "text", kind % 3);
  results |= ZelmarOutput(ZELMAR_LINE_OUTPUT, "a\r\nb", 0);
  results |= ZelmarOutput(99, "odd", 0);
  results |= ZelmarOutput(ZELMAR_LINE_OUTPUT, 0, 0);
  char first[32], second[32];
  snprintf(first, sizeof first, "%s", ZelmarInput_(ZELMAR_LINE_INPUT, "Name", 1));
  snprintf(second, sizeof second, "%s", ZelmarInput_(ZELMAR_LINE_INPUT, "Again", 0));
  const char* atEnd = ZelmarInput_(ZELMAR_LINE_INPUT, "End", 0);
  int endEmpty = atEnd && atEnd[0] == 0;
  char written[1024];
  Restore(written, sizeof written);

  CHECK(results == 0);
  CHECK_TEXT(first, "Zelmar");
  CHECK_TEXT(second, "second line");
  CHECK(endEmpty); /* the end of input reads as an empty line */
  CHECK(ZelmarError() == 0);
  CHECK_TEXT(written,
             "    : text\n"
             "    :   text\n"
             "... :     text\n"
             " -  : text\n"
             ">>> :   text\n"
             "<<< :     text\n"
             "<!> : text\n"
             "--> :   text\n"
             ">>> : a\n"
             "    : b\n"
             "    : odd\n"
             ">>> : \n"
             "<<< :   Name: Zelmar\n"
             "<<< : Again: second line\n"
             "<<< : End: \n");
  return CHECK_RESULT();
}
