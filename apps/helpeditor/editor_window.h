// editor_window.h - the help editor's main window: the entry list, the
// description text area, the menus and the commands behind them.
#pragma once
#include <QMainWindow>
#include <QMessageBox>
#include <QString>

#include "help_document.h"

class QMenu;
class QPlainTextEdit;
class QTreeWidget;

namespace zelmar {

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit EditorWindow(QWidget* parent = nullptr);

  const HelpDocument& Document() const { return document_; }
  QTreeWidget* EntryList() const { return list_; }
  QPlainTextEdit* TextArea() const { return text_; }
  QMenu* PopupMenu() const { return popup_; }

  // The commands of the menus. New, Open and closing the window (Quit) first
  // offer to save unsaved changes; Save and Save as tell whether they wrote.
  void New();
  void Open();
  bool Save();
  bool SaveAs();
  void Add();
  void Remove();
  void ChangePath();
  // Makes the entry of a list line current and shows its description.
  void ChooseEntry(int row);

 protected:
  // The boxes the commands show; tests answer them without modal dialogs.
  // An empty answer means the box was cancelled.
  virtual QString AskOpenPath();
  virtual QString AskSavePath();
  virtual QString AskText(const QString& title, const QString& prompt, const QString& preset);
  virtual void ShowError(const QString& text);
  // Whether to save unsaved changes first: Save, Discard or Cancel.
  virtual QMessageBox::StandardButton AskSaveChanges();

  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildPopup();
  void BuildControls();
  void ShowDescription(const std::string& description);
  void StoreDescription();
  void RefreshList();
  void UpdateTitle();
  // Shows in the title whether the entries hold unsaved changes.
  void ShowModified();
  // True when the entries may be replaced or dropped: nothing unsaved, saved
  // now, or discarded by the user. False leaves everything as it was.
  bool SettleChanges();
  // Writes the entries to a file; false, with the error shown, when it fails.
  bool WriteTo(const QString& path);
  int SelectedRow() const;

  HelpDocument document_;
  QTreeWidget* list_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QMenu* popup_ = nullptr;
  bool showing_ = false;  // set while the text area is filled by the program
};

}  // namespace zelmar
