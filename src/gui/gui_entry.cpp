// gui_entry.cpp - the module's one export: the Qt dialogs, with the
// application object they need made when the host has none.
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "gui/qt_dialogs.h"
#include "platform/display_probe.h"

namespace zelmar {

namespace {

// The platform plug-in for the display that answers, "" to leave the
// choice to Qt (QT_QPA_PLATFORM set by the user or a test). Qt ends the
// process when its plug-in cannot start, so a display that does not answer
// is found out here first.
std::optional<QByteArray> PlatformToUse() {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen && *chosen) return QByteArray();
  switch (ReachableDisplay()) {
    case DisplayKind::X11: return QByteArray("xcb");
    case DisplayKind::Wayland: {
      const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
      if (QFile::exists(plugins + "/platforms/libqwayland-generic.so")) return QByteArray("wayland");
      return std::nullopt;
    }
    case DisplayKind::None: return std::nullopt;
  }
  return std::nullopt;
}

// Qt's notes about the session (a missing runtime folder, a font not found)
// would land between the console's lines; only its critical messages go to
// standard error. Installed only with an application object made here, so a
// host's own handler stays.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The application object: the host's when it made one (it must be able to
// show widgets), else one made here that lives as long as the process.
bool EnsureApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance()) return qobject_cast<QApplication*>(existing);
  std::optional<QByteArray> platform = PlatformToUse();
  if (!platform) return false;
  static QByteArray platformName = *platform;
  static char programName[] = "zelmar";
  static char platformOption[] = "-platform";
  static char* argv[] = {programName, platformOption, platformName.data(), nullptr};
  static int argc = platformName.isEmpty() ? 1 : 3;
  qInstallMessageHandler(QuietMessages);
  new QApplication(argc, argv);
  return true;
}

}  // namespace

}  // namespace zelmar

extern "C" [[gnu::visibility("default")]] zelmar::Dialogs* ZelmarGuiDialogs() {
  try {
    if (!zelmar::EnsureApplication()) return nullptr;
    static zelmar::QtDialogs dialogs;
    return &dialogs;
  } catch (...) {
    return nullptr;
  }
}
