/* collections_classes.h - the parts of the collections plug-in that fill its
   group: the queue functions and the methods of its two classes. */
#ifndef COLLECTIONS_CLASSES_H
#define COLLECTIONS_CLASSES_H

#include "zelmar_table.h"

/* sort, sort!, reverse, reverse! in the group. */
void co_sort_functions(ZelmarObject* group);
/* The dictionary's methods in its class group. */
void co_dictionary_methods(ZelmarObject* cls);
/* The set's methods in its class group. */
void co_set_methods(ZelmarObject* cls);

#endif /* COLLECTIONS_CLASSES_H */
