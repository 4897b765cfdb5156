// qt_text.h - the library's Latin-1 texts and style colours as Qt sees them.
#pragma once
#include <QColor>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmar {

inline QString FromLatin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
// Characters outside Latin-1 become "?".
inline std::string ToLatin1(const QString& text) { return text.toLatin1().toStdString(); }

// Paths are bytes as the file system holds them, not Latin-1 texts.
inline QString FromPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}
inline std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A style colour has red in its low byte and blue in its high one.
inline QColor StyleQColor(uint32_t colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}
inline uint32_t QColorStyle(const QColor& colour) {
  return static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
         static_cast<uint32_t>(colour.blue()) << 16;
}

}  // namespace zelmar
