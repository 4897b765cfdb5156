// editor_commands.cpp - the help editor's commands: the file commands with
// the question before unsaved changes are dropped, the entry commands,
// choosing an entry and keeping its description.
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "editor_window.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

// Help files are Latin-1 with CR LF inside descriptions; the text area holds
// Unicode with LF. Characters outside Latin-1 are stored as "?".
QString ToWidget(std::string_view latin1) {
  return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())).replace("\r\n", "\n");
}

std::string FromWidget(QString text) {
  QByteArray bytes = text.replace("\n", "\r\n").toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string ToPath(const QString& path) { return path.toLocal8Bit().toStdString(); }
QString FromPath(std::string_view path) {
  return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

// "Help/" of the current directory, where the file boxes start.
QString HelpFolder() { return QDir::current().filePath("Help"); }

// An object path is one line of the file: line breaks pasted into an answer
// would split the entry when the file is read back.
QString OneLine(QString answer) { return answer.remove('\r').remove('\n'); }

QString FileMessage(const char* what, const QString& path) { return QString("%1\n\"%2\"").arg(what, path); }

}  // namespace

void EditorWindow::New() {
  if (!SettleChanges()) return;
  document_.Clear();
  RefreshList();
  ShowDescription({});
  UpdateTitle();
}

void EditorWindow::Open() {
  if (!SettleChanges()) return;
  QString path = AskOpenPath();
  if (path.isEmpty()) return;
  std::string bytes;
  if (!ReadBinaryFile(ToPath(path).c_str(), bytes)) {
    ShowError(FileMessage("Can not open file:", path));
    return;
  }
  document_.Load(bytes, ToPath(path));
  RefreshList();
  ShowDescription({});
  UpdateTitle();
}

bool EditorWindow::Save() {
  QString path = document_.HasFile() ? FromPath(document_.FileName()) : AskSavePath();
  if (path.isEmpty()) return false;
  if (!document_.HasFile()) path = FromPath(WithDefaultExtension(ToPath(path)));
  if (!WriteTo(path)) return false;
  document_.SetFileName(ToPath(path));
  document_.MarkSaved();
  UpdateTitle();
  return true;
}

bool EditorWindow::SaveAs() {
  QString path = AskSavePath();
  if (path.isEmpty()) return false;
  path = FromPath(WithDefaultExtension(ToPath(path)));
  if (!WriteTo(path)) return false;
  // A file already being edited stays the one edited: the new file is a copy,
  // and the edited file still lacks the changes unless the copy replaced it.
  if (!document_.HasFile()) document_.SetFileName(ToPath(path));
  if (QFileInfo(path) == QFileInfo(FromPath(document_.FileName()))) document_.MarkSaved();
  UpdateTitle();
  return true;
}

bool EditorWindow::SettleChanges() {
  if (!document_.Modified()) return true;
  switch (AskSaveChanges()) {
    case QMessageBox::Save: return Save();
    case QMessageBox::Discard: return true;
    default: return false;  // Cancel, or the box closed
  }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (SettleChanges())
    event->accept();
  else
    event->ignore();
}

bool EditorWindow::WriteTo(const QString& path) {
  if (WriteBinaryFile(ToPath(path).c_str(), document_.Text())) return true;
  ShowError(FileMessage("Can not save file:", path));
  return false;
}

void EditorWindow::Add() {
  QString path = OneLine(AskText("Add entry", "Enter the object path of the new entry:", {}));
  if (path.isEmpty()) return;
  document_.Add(FromWidget(path));
  list_->addTopLevelItem(new QTreeWidgetItem(QStringList{path}));
  ShowDescription({});
  ShowModified();
}

void EditorWindow::Remove() {
  int row = SelectedRow();
  if (row < 0) return;
  bool wasCurrent = document_.Current() == static_cast<std::size_t>(row);
  document_.Remove(static_cast<std::size_t>(row));
  delete list_->takeTopLevelItem(row);
  if (wasCurrent) ShowDescription({});
  ShowModified();
}

void EditorWindow::ChangePath() {
  int row = SelectedRow();
  if (row < 0) return;
  const std::string& old = document_.Entries()[static_cast<std::size_t>(row)].path;
  QString path = OneLine(AskText("Change", "Enter a new object path of this entry:", ToWidget(old)));
  if (path.isEmpty()) return;
  document_.SetPath(static_cast<std::size_t>(row), FromWidget(path));
  list_->topLevelItem(row)->setText(0, path);
  ShowModified();
}

void EditorWindow::ChooseEntry(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= document_.Entries().size()) return;
  document_.Choose(static_cast<std::size_t>(row));
  ShowDescription(document_.Entries()[static_cast<std::size_t>(row)].description);
}

void EditorWindow::ShowDescription(const std::string& description) {
  showing_ = true;
  text_->setPlainText(ToWidget(description));
  showing_ = false;
  // Text typed while no entry is current would belong to nothing.
  text_->setReadOnly(!document_.Current());
}

void EditorWindow::StoreDescription() {
  if (showing_) return;
  document_.SetCurrentDescription(FromWidget(text_->toPlainText()));
  ShowModified();
}

void EditorWindow::RefreshList() {
  list_->clear();
  for (const HelpEntry& entry : document_.Entries())
    list_->addTopLevelItem(new QTreeWidgetItem(QStringList{ToWidget(entry.path)}));
}

void EditorWindow::UpdateTitle() {
  // "[*]" marks where Qt shows the modified mark; one inside the name is doubled to stay text.
  setWindowTitle(FromPath(TitleOf(document_.FileName())).replace("[*]", "[*][*]") + "[*]");
  ShowModified();
}

// Called on every key typed: the title is only touched when the state turns.
void EditorWindow::ShowModified() {
  if (isWindowModified() != document_.Modified()) setWindowModified(document_.Modified());
}

int EditorWindow::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.front());
}

QString EditorWindow::AskOpenPath() { return QFileDialog::getOpenFileName(this, "Open", HelpFolder(), "*"); }

QString EditorWindow::AskSavePath() { return QFileDialog::getSaveFileName(this, "Save", HelpFolder(), "*"); }

QString EditorWindow::AskText(const QString& title, const QString& prompt, const QString& preset) {
  return QInputDialog::getText(this, title, prompt, QLineEdit::Normal, preset);
}

void EditorWindow::ShowError(const QString& text) { QMessageBox::critical(this, "Error", text); }

QMessageBox::StandardButton EditorWindow::AskSaveChanges() {
  QMessageBox box(QMessageBox::Warning, "Zelmar - Help-Editor", "The entries have been changed.",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  QString name = FromPath(TitleOf(document_.FileName()));
  box.setInformativeText(QString("Do you want to save the changes to \"%1\"?").arg(name));
  box.setDefaultButton(QMessageBox::Save);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace zelmar
