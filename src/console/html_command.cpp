// html_command.cpp - the html command: for each chosen script, its page
// beside it, then the page handed to the desktop's opener.
#include "console/html_command.h"

#include "console/console.h"
#include "console/console_ide.h"
#include "console/html_writer.h"
#include "console/ide_commands.h"
#include "core/sandbox.h"
#include "platform/open_document.h"

namespace zelmar {

namespace {

// One script's page, written and opened; false when the rest of a choice
// should not follow (the sandbox refuses it, or opening pages is refused).
bool GeneratePage(const std::string& file) {
  // Reading the script and writing its page are the files the sandbox refuses.
  if (RefusedInSandbox(SandboxFiles, "writing the page of \"" + file + "\"")) return false;
  const std::string page = HtmlFileFor(file);
  // A page chosen as the source would be replaced by its own page.
  if (page == file) {
    ConsoleLine(LineKind::Error, "\"" + std::string(FilePart(file)) + "\" is an HTML page already.", 0);
    return true;
  }
  ConsoleLine(LineKind::Status, "Generate \"" + std::string(FilePart(file)) + "\" as HTML.", 0);
  bool written = false;
  if (!WriteHTML(file.c_str(), page.c_str(), &written)) {
    ConsoleLine(LineKind::Error, "File not found: \"" + file + "\"", 0);
  } else if (!written) {
    ConsoleLine(LineKind::Error, "Cannot write the HTML file: \"" + page + "\"", 0);
  }
  ConsoleLine(LineKind::Status, "Finished.", 0);
  if (!written) return true;
  ConsoleLine(LineKind::Status, "Opening...", 0);
  return OpenHtmlPage(page);
}

void GenerateHtml() {
  for (const std::string& file : ChooseScriptFiles())
    if (!GeneratePage(file)) break;
}
void GenerateNamedHtml(std::string_view argument) { GeneratePage(FileArgument(argument)); }

}  // namespace

bool OpenHtmlPage(const std::string& page) {
  if (RefusedInSandbox(SandboxDocuments, "opening the document \"" + page + "\"")) return false;
  if (DisplayAvailable()) {
    const std::string opener = FindOnPath("xdg-open");
    if (!opener.empty() && OpenDocumentWith(opener, page)) return true;
  }
  ConsoleLine(LineKind::Plain, page, 0);
  return true;
}

std::string HtmlFileFor(std::string_view source) { return BesideSource(source, ".html"); }

void InstallHtmlCommand() { AddIdeCommand("html", GenerateHtml, GenerateNamedHtml); }

}  // namespace zelmar
