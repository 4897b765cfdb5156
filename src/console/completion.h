// completion.h - what TAB completes in the console's line editor: object paths
// in statements, file names while a file prompt reads.
#pragma once
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace zelmar {

// Gives the line editor its completer (once; later calls do nothing).
void InstallCompletion();
// The line editor has closed (a shutdown): the next install hands the completer again.
void ForgetCompletion();
// What that completer gives for the text before the cursor: file names while
// a FileNameCompletion lives, else object paths.
Completions CompleteBeforeCursor(std::string_view beforeCursor);

// The object paths that complete the path before the cursor (UTF-8, as
// typed): the word is the run of name characters, backslashes and colons
// that ends the text; its last part is completed against the members the
// parts before it name, looked up from main without defining or running
// anything (a single part: the children of main and of std, as the name
// search reaches them). After a group and "\\", its children; after a
// variable and ":", the methods of its value's class (builtin or scripted);
// after a variable holding an object and "\\", the object's members.
// Words in name order; none when a part does not resolve.
Completions CompleteObjectPath(std::string_view beforeCursor);

// While one lives, TAB completes file names, relative ones in `folder`
// (the working directory when it is empty).
class FileNameCompletion {
 public:
  explicit FileNameCompletion(std::string_view folder);
  ~FileNameCompletion();
  FileNameCompletion(const FileNameCompletion&) = delete;
  FileNameCompletion& operator=(const FileNameCompletion&) = delete;

 private:
  bool wasActive_;
  std::string savedFolder_;
};

}  // namespace zelmar
