// help_index.h - the help index: object descriptions from the help files,
// shown by the Console-IDE's about command.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/object.h"

namespace zelmar {

// Fills the index when it is used first: every "*.txt" of Help/ in the
// library home, in file-name order, then the help of every plug-in imported
// since the last fill ("Libraries/<name>.txt"). Cheap once filled.
void FillHelpIndex();
// Adds the entries of one help file's text, each path resolved from main
// with the outward search; the first entry of an object wins. A path that
// does not resolve is written once as an Error line naming `fileName`, and
// skipped.
void AddHelpText(std::string_view text, std::string_view fileName);
// Called after a plug-in was imported: its help joins the index at the next fill.
void NoteImportedLibrary(std::string_view name);

// The description of an object (an alias: of its object), null when none.
const std::string* FindHelpDescription(const Object* object);
// Writes the object's description as a Heading line, or raises
// "Entry not found in the whole help.".
void ShowHelpEntry(const Object* object);
// The about command: asks for an object path and describes the object;
// every error is reported on the console.
void AboutCommand();
// The about command with the path typed on its line: describes that object
// without asking.
void AboutNamedObject(std::string_view path);

// Tests: the number of objects described, and emptying the index so that the
// next fill reads the files again.
std::size_t HelpIndexSize();
void ResetHelpIndexForTesting();
// Empties the index and frees its storage (a shutdown).
void ForgetHelpIndex();

}  // namespace zelmar
