/* text_routines.h - the native routines of std\text, by the file that holds them. */
#ifndef TEXT_ROUTINES_H
#define TEXT_ROUTINES_H

#include "zelmar_table.h"

/* text_split_join.c */
ZelmarValue* text_split(void);
ZelmarValue* text_join(void);

/* text_edit.c: copies changed, and the same stored into a string operand (`!`). */
ZelmarValue* text_trim(void);
ZelmarValue* text_trim_left(void);
ZelmarValue* text_trim_right(void);
ZelmarValue* text_trim_in_place(void);
ZelmarValue* text_trim_left_in_place(void);
ZelmarValue* text_trim_right_in_place(void);
ZelmarValue* text_replace_all(void);
ZelmarValue* text_replace_all_in_place(void);
ZelmarValue* text_pad_left(void);
ZelmarValue* text_pad_right(void);
ZelmarValue* text_pad_left_in_place(void);
ZelmarValue* text_pad_right_in_place(void);
ZelmarValue* text_repeat(void);

/* text_search.c */
ZelmarValue* text_find(void);
ZelmarValue* text_find_last(void);
ZelmarValue* text_starts_with(void);
ZelmarValue* text_ends_with(void);

/* text_format.c */
ZelmarValue* text_format(void);

/* text_codes.c: character codes and UTF-8. */
ZelmarValue* text_code(void);
ZelmarValue* text_char(void);
ZelmarValue* text_to_utf8(void);
ZelmarValue* text_from_utf8(void);

#endif /* TEXT_ROUTINES_H */
