/* bare.c - a test plug-in with neither GetConnected nor InitLibrary. */
__attribute__((visibility("default"))) int BareAnswer(void) { return 42; }
