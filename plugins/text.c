/* text.c - the text plug-in: everyday work on strings (splitting, joining,
   trimming, searching, padding, formatting, character codes and UTF-8) as the
   group std\text. */
#include "plugin_support.h"
#include "text_routines.h"

/* Registers the string routines as functions of the std group text when the plug-in is imported. A
   constant table pairs each script name with its routine, and one loop hands the pairs to
   plugin_function. Names ending in ! go to the in-place variants. */
PLUGIN_ENTRY void InitLibrary(void) {
  static const struct {
    const char* name;
    ZelmarNativeRoutine routine;
  } functions[] = {
      {"split", text_split},
      {"join", text_join},
      {"trim", text_trim},
      {"trimLeft", text_trim_left},
      {"trimRight", text_trim_right},
      {"trim!", text_trim_in_place},
      {"trimLeft!", text_trim_left_in_place},
      {"trimRight!", text_trim_right_in_place},
      {"find", text_find},
      {"findLast", text_find_last},
      {"startsWith?", text_starts_with},
      {"endsWith?", text_ends_with},
      {"replaceAll", text_replace_all},
      {"replaceAll!", text_replace_all_in_place},
      {"repeated", text_repeat},
      {"padLeft", text_pad_left},
      {"padRight", text_pad_right},
      {"padLeft!", text_pad_left_in_place},
      {"padRight!", text_pad_right_in_place},
      {"format", text_format},
      {"code", text_code},
      {"char", text_char},
      {"toUtf8", text_to_utf8},
      {"fromUtf8", text_from_utf8},
  };
  ZelmarObject* group = plugin_group("text");
  /* The bound comes from the table itself, so a new row is registered without a count to update. */
  for (size_t i = 0; i < sizeof functions / sizeof functions[0]; ++i)
    plugin_function(group, functions[i].name, functions[i].routine);
}
