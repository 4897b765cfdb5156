// open_document.h - handing a document to the desktop's opener program.
#pragma once
#include <string>

namespace zelmar {

// Whether a graphical display is there (DISPLAY or WAYLAND_DISPLAY set).
bool DisplayAvailable();
// The full path of an executable program found in PATH, or "" when none.
std::string FindOnPath(const std::string& program);
// Starts `opener` (a full path) with the document as its one argument and
// does not wait for it: it runs detached in a session of its own, its
// standard streams on /dev/null, and is never left behind as our zombie.
// False when it could not be started.
bool OpenDocumentWith(const std::string& opener, const std::string& document);

}  // namespace zelmar
