// scripted_editor.h - the help editor's window with its boxes answered from
// queues, every question recorded, for the tests that drive it as a user would.
#pragma once
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "editor_window.h"

namespace zelmar {

class ScriptedEditor : public EditorWindow {
 public:
  QStringList openAnswers, saveAnswers, textAnswers;
  QList<QMessageBox::StandardButton> changesAnswers;  // to "save the changes?"; none left is Cancel
  QStringList asked;  // "open", "save", "changes", or title|prompt|preset of an input box
  QStringList errors;

 protected:
  QString AskOpenPath() override { return Answer("open", openAnswers); }
  QString AskSavePath() override { return Answer("save", saveAnswers); }
  QString AskText(const QString& title, const QString& prompt, const QString& preset) override {
    return Answer(title + "|" + prompt + "|" + preset, textAnswers);
  }
  void ShowError(const QString& text) override { errors << text; }
  QMessageBox::StandardButton AskSaveChanges() override {
    asked << "changes";
    return changesAnswers.isEmpty() ? QMessageBox::Cancel : changesAnswers.takeFirst();
  }

 private:
  QString Answer(const QString& question, QStringList& answers) {
    asked << question;
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
};

// The title as the window system shows it, with the modified mark placed.
inline QString ShownTitle(QWidget& window) {
  window.winId();  // the native window the title is given to
  return window.windowHandle()->title();
}

}  // namespace zelmar
