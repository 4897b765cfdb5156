/* lifetime_example.c - a host calls a script function in a loop and keeps
   flat memory: each result serves the next run and is freed by it, a result
   kept longer is a copy the host frees, and pushed arguments go when the
   host releases its temporaries. */
#include <stdio.h>

#include <zelmar.h>

int main(void) {
  ZelmarExecuteCommands("square(n) { return n * n }");
  ZelmarObject* square = ZelmarFindObject(ZelmarMainObject(), "square");

  ZelmarValue* best = 0; /* a copy: the host's until it frees it */
  for (int32_t i = 1; i <= 1000; ++i) {
    ZelmarValue* result = ZelmarCall(square, ZelmarArguments1(ZelmarPushIValue(i)), 0);
    if (i % 100 == 0) ZelmarReleaseTemporaries(); /* the pushed arguments */
    if (i == 7) best = ZelmarDuplicateValue(result);
  }
  /* A result is the next run's operand, then it goes. */
  ZelmarValue* nine = ZelmarCall(square, ZelmarArguments1(ZelmarPushIValue(3)), 0);
  ZelmarValue* sum = ZelmarOperateValue(ZELMAR_OP_ADD, nine, best);
  printf("9 + 49 = %d\n", ZelmarValueI(sum));
  ZelmarFreeValue(best);
  if (!ZelmarFreeValue(sum)) printf("%s\n", ZelmarErrorMessage_());
  return 0;
}
