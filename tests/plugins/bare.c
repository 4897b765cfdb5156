/* bare.c - a test plug-in with neither GetConnected nor InitLibrary. */
/* Its one function, which the library never looks for. */
int BareAnswer(void);

__attribute__((visibility("default"))) int BareAnswer(void) { return 42; }
