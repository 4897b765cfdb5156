// qt_dialogs.cpp - each dialog as a modal Qt box. No exception leaves the
// module: a box that fails gives what a cancelled one gives.
#include "gui/qt_dialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>

#include "gui/message_box.h"
#include "gui/qt_text.h"
#include "gui/style_window.h"

namespace zelmar {

namespace {

// Shows each dialog as a modal box and hands the answer back in plain C++ types. Every method runs
// its body through one guard, which turns any exception into that method's cancelled value, so
// callers cannot tell a failure from a cancel. Titles and texts are converted from Latin-1 on the
// way in, while folders and chosen files go through the path conversions.
template <typename Result, typename Show> Result Guarded(Result cancelled, Show show) {
  try {
    return show();
  } catch (...) {
    return cancelled;
  }
}

QString StartFolder(std::string_view folder) { return folder.empty() ? QDir::currentPath() : FromPath(folder); }

// "*.*" means every file, as it does where the pattern comes from; on Linux
// it would leave out names without a dot.
QString Filter(std::string_view pattern) {
  if (pattern.empty() || pattern == "*.*" || pattern == "*") return "All files (*)";
  const QString wanted = FromLatin1(pattern);
  // "*.txt" becomes "*.txt (*.txt);;All files (*)": two choices parted by ";;", where Qt matches
  // names against the part in brackets.
  return wanted + " (" + wanted + ");;All files (*)";
}

}  // namespace

int32_t QtDialogs::Message(std::string_view title, std::string_view text, int32_t flags) {
  return Guarded<int32_t>(IdCancel, [&] {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(FromLatin1(title), FromLatin1(text), flags);
    box->exec();
    // Must run while the box still exists, since the code is found by comparing the clicked button
    // with the box's own buttons.
    return MessageBoxCode(*box, flags);
  });
}

std::string QtDialogs::Input(std::string_view title, std::string_view prompt, std::string_view preset) {
  return Guarded<std::string>({}, [&] {
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, FromLatin1(title), FromLatin1(prompt), QLineEdit::Normal,
                                               FromLatin1(preset), &ok);
    // An empty string stands for a cancel as well as for an empty entry that was confirmed.
    return ok ? ToLatin1(text) : std::string();
  });
}

std::vector<std::string> QtDialogs::OpenFiles(std::string_view title, std::string_view folder, std::string_view pattern,
                                              bool multiple) {
  return Guarded<std::vector<std::string>>({}, [&] {
    QStringList chosen;
    if (multiple) {
      chosen = QFileDialog::getOpenFileNames(nullptr, FromLatin1(title), StartFolder(folder), Filter(pattern));
    } else if (QString one =
                   QFileDialog::getOpenFileName(nullptr, FromLatin1(title), StartFolder(folder), Filter(pattern));
               !one.isEmpty()) {
      // An empty name means the dialog was cancelled. Leaving it out gives an empty list, as in
      // the multiple case, rather than a list with one empty path.
      chosen << one;
    }
    std::vector<std::string> paths;
    for (const QString& path : chosen) paths.push_back(ToPath(path));
    return paths;
  });
}

std::string QtDialogs::SaveFile(std::string_view title, std::string_view folder, std::string_view pattern) {
  return Guarded<std::string>({}, [&] {
    return ToPath(QFileDialog::getSaveFileName(nullptr, FromLatin1(title), StartFolder(folder), Filter(pattern)));
  });
}

std::optional<uint32_t> QtDialogs::ChooseColour(uint32_t colour) {
  // The return type is spelled out because the body returns both nullopt and a number, from which
  // none could be deduced.
  return Guarded<std::optional<uint32_t>>(std::nullopt, [&]() -> std::optional<uint32_t> {
    const QColor chosen = QColorDialog::getColor(StyleQColor(colour), nullptr, "Color");
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return QColorStyle(chosen);
  });
}

std::optional<std::string> QtDialogs::ChooseFont(std::string_view face, int32_t size) {
  return Guarded<std::optional<std::string>>(std::nullopt, [&]() -> std::optional<std::string> {
    bool ok = false;
    // A size of 0 or below opens the dialog at 12 points.
    const QFont font = QFontDialog::getFont(&ok, QFont(FromLatin1(face), size > 0 ? size : 12), nullptr, "Font");
    if (!ok) return std::nullopt;
    // Only the family goes back; a size or style picked in the dialog is not passed on.
    return ToLatin1(font.family());
  });
}

bool QtDialogs::StyleWindow(HtmlStyleTable& working) {
  return Guarded(false, [&] {
    // The name needs its namespace here, because inside this method plain StyleWindow means the
    // method itself.
    zelmar::StyleWindow window(working);
    if (window.exec() != QDialog::Accepted) return false;
    // The caller's table is assigned only once the window has been accepted.
    working = window.Working();
    return true;
  });
}

}  // namespace zelmar
