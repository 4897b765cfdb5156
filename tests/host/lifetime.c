/* A C host frees objects that values still name: a pointer value then names
   nothing, and a class with values lives on until the last of them goes. */
#include <zelmar.h>

#include "check.h"

int main(void) {
  ZelmarObject* main_group = ZelmarMainObject();

  /* A pointer value made by the host to an object the host frees. */
  ZelmarObject* group = ZelmarCreateGroup("hostGroup", main_group);
  ZelmarValue* pointer = ZelmarCreatePValue(group);
  CHECK(ZelmarValueP(pointer) == group);
  ZelmarFreeObject(group);
  CHECK(ZelmarValueP(pointer) == NULL);
  CHECK_TEXT(ZelmarExecuteS_("p = 1"), "1");

  /* A class freed by the host while a script value has it. */
  ZelmarExecuteCommands("c { _new() { this\\a = 5 } }\r\nv.c");
  CHECK(!ZelmarError());
  ZelmarObject* cls = ZelmarFindObject(main_group, "c");
  CHECK(cls != NULL);
  ZelmarFreeObject(cls);
  CHECK(ZelmarFindObject(main_group, "c") == NULL);
  CHECK_TEXT(ZelmarExecuteS_("v\\a + 1"), "6");
  ZelmarExecuteCommands("delete v");
  CHECK(!ZelmarError());
  CHECK_TEXT(ZelmarErrorMessage_(), "");
  return CHECK_RESULT();
}
