// html_command.cpp - the html command: for each chosen script, its page
// beside it, then the page handed to the desktop's opener.
#include "console/html_command.h"

#include "console/console.h"
#include "console/console_ide.h"
#include "console/html_writer.h"
#include "console/ide_commands.h"
#include "platform/open_document.h"

namespace zelmar {

namespace {

void GeneratePage(const std::string& file) {
  const std::string page = HtmlFileFor(file);
  // A page chosen as the source would be replaced by its own page.
  if (page == file) {
    ConsoleLine(LineKind::Error, "\"" + std::string(FilePart(file)) + "\" is an HTML page already.", 0);
    return;
  }
  ConsoleLine(LineKind::Status, "Generate \"" + std::string(FilePart(file)) + "\" as HTML.", 0);
  bool written = false;
  if (!WriteHTML(file.c_str(), page.c_str(), &written)) {
    ConsoleLine(LineKind::Error, "File not found: \"" + file + "\"", 0);
  } else if (!written) {
    ConsoleLine(LineKind::Error, "Cannot write the HTML file: \"" + page + "\"", 0);
  }
  ConsoleLine(LineKind::Status, "Finished.", 0);
  if (!written) return;
  ConsoleLine(LineKind::Status, "Opening...", 0);
  OpenHtmlPage(page);
}

void GenerateHtml() {
  for (const std::string& file : ChooseScriptFiles()) GeneratePage(file);
}
void GenerateNamedHtml(std::string_view argument) { GeneratePage(FileArgument(argument)); }

}  // namespace

void OpenHtmlPage(const std::string& page) {
  if (DisplayAvailable()) {
    const std::string opener = FindOnPath("xdg-open");
    if (!opener.empty() && OpenDocumentWith(opener, page)) return;
  }
  ConsoleLine(LineKind::Plain, page, 0);
}

std::string HtmlFileFor(std::string_view source) { return BesideSource(source, ".html"); }

void InstallHtmlCommand() { AddIdeCommand("html", GenerateHtml, GenerateNamedHtml); }

}  // namespace zelmar
