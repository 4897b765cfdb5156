// html_writer.cpp - the HTML generator's page: pieces in their styles, the
// page around the converted source, and writing it to a file.
#include "console/html_writer.h"

#include <cstdio>

#include "console/options.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

constexpr std::string_view kBlank = "&nbsp;";
constexpr std::string_view kLineBreak = "</br>\r\n";

// A Latin-1 byte as a numeric character reference: byte b is U+00b.
void AppendReference(std::string& out, unsigned char c) { out += "&#" + std::to_string(c) + ";"; }

// The piece's characters in HTML: line breaks, blanks and tabs made visible,
// markup characters and bytes from 128 on as references.
void AppendPieceText(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\r':
        // A CR LF pair is one line break; a lone CR breaks the line too.
        out += kLineBreak;
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        break;
      case ' ': out += kBlank; break;
      case '\t':
        for (int n = 0; n < 8; ++n) out += kBlank;
        break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      default:
        if (c >= 128)
          AppendReference(out, c);
        else
          out += static_cast<char>(c);
    }
  }
}

// The font face as an attribute value: quotes and markup characters escaped.
std::string AttributeText(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"')
      out += "&quot;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c >= 128)
      AppendReference(out, c);
    else
      out += ch;
  }
  return out;
}

// The colour as six hexadecimal digits, red first: the stored value keeps
// red in its low byte.
std::string ColourDigits(uint32_t colour) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
  return digits;
}

}  // namespace

std::string StyleText(std::string_view text, const HtmlStyle& style) {
  std::string out;
  if (style.bold) out += "<b>";
  if (style.italic) out += "<i>";
  if (style.underline) out += "<u>";
  if (style.colour != 0) out += "<font color=\"#" + ColourDigits(style.colour) + "\">";
  AppendPieceText(out, text);
  if (style.colour != 0) out += "</font>";
  if (style.underline) out += "</u>";
  if (style.italic) out += "</i>";
  if (style.bold) out += "</b>";
  return out;
}

std::string StyleText(std::string_view text, StyleClass styleClass) {
  return StyleText(text, CurrentOptions().html.styles[static_cast<std::size_t>(styleClass)]);
}

std::string HtmlPage(std::string_view source, const HtmlStyleTable& table) {
  std::string page = "<html><body>\r\n";
  page += "<font face=\"" + AttributeText(table.font) + "\">\r\n";
  page += "\r\n";
  page += ConvertSource(source, table);
  page += "\r\n\r\n</font>\r\n</body></html>\r\n";
  return page;
}

int32_t WriteHTML(const char* sourcePath, const char* htmlPath, bool* written) {
  if (written) *written = false;
  std::string source;
  if (!sourcePath) return 0;
  OutsideLatin1 bad{0, 0};
  switch (ReadSourceFile(sourcePath, source, bad)) {
    case SourceFile::Read: break;
    case SourceFile::Unreadable: return 0;
    // A page shows what it can: the file's bytes as they are.
    case SourceFile::OutsideLatin1:
      if (!ReadBinaryFile(sourcePath, source)) return 0;
      break;
  }
  const bool ok = htmlPath && WriteBinaryFile(htmlPath, HtmlPage(source, CurrentOptions().html));
  if (written) *written = ok;
  return 1;
}

}  // namespace zelmar
