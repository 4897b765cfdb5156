// open_document.cpp - opening documents in a browser: there is no display of
// the desktop's and no opener program. The page's host refuses documents
// through the sandbox, which says so in an error.
#include "platform/open_document.h"

namespace zelmar {

bool DisplayAvailable() { return false; }
std::string FindOnPath(const std::string&) { return {}; }
bool OpenDocumentWith(const std::string&, const std::string&) { return false; }

}  // namespace zelmar
