/* std_streams.h - host tests that read what the library writes to standard
   output and feed its standard input: both are redirected to files. */
#ifndef HOST_STD_STREAMS_H
#define HOST_STD_STREAMS_H

#include <stdio.h>
#include <unistd.h>

static char outPath[64], inPath[64];
static int savedOut = -1, savedIn = -1;

/* Standard output goes to a file, standard input comes from one holding input. */
static int Redirect(const char* input) {
  snprintf(outPath, sizeof outPath, "/tmp/zelmar_host_streams_%ld.out", (long)getpid());
  snprintf(inPath, sizeof inPath, "/tmp/zelmar_host_streams_%ld.in", (long)getpid());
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

#endif
