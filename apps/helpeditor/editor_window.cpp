// editor_window.cpp - the help editor window's controls, menus, pop-up menu
// and keyboard shortcuts.
#include "editor_window.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTreeWidget>

namespace zelmar {

namespace {

// The area below the menu bar, split side by side: the list takes the left 200 pixels and the text
// area gets the other 600 - 200 = 400.
constexpr int kWidth = 600;
constexpr int kClientHeight = 532;
constexpr int kListWidth = 200;
constexpr int kColumnWidth = 196;

// "Consolas" at 8 points; a system monospace font of that size where it is missing.
QFont EditorFont() {
  QFont font("Consolas", 8);
  // QFontInfo tells which font the system really picked; the QFont itself would just repeat the
  // family asked for, even when it is missing.
  if (QFontInfo(font).family().compare("Consolas", Qt::CaseInsensitive) == 0) return font;
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(8);
  return fixed;
}

}  // namespace

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setWindowTitle("Zelmar - Help-Editor[*]");  // "[*]": where Qt shows the modified mark
  // The order matters: BuildPopup() connects its actions to text_, which is made here, and the
  // menu bar's size hint below is read after the menus are in it.
  BuildControls();
  BuildMenus();
  BuildPopup();
  // The controls fill the area below the menu bar; the window does not resize.
  setFixedSize(kWidth, menuBar()->sizeHint().height() + kClientHeight);
  // rect() must already have its final size, so this follows setFixedSize(). Without a screen the
  // window keeps its default place.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void EditorWindow::BuildControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kWidth, kClientHeight);
  // The window owns the client, and the client owns the list and the text area, so list_ and text_
  // are plain pointers that need no delete.
  setCentralWidget(client);
  QFont font = EditorFont();

  list_ = new QTreeWidget(client);
  list_->setGeometry(0, 0, kListWidth, kClientHeight);
  list_->setColumnCount(1);
  list_->setHeaderLabels({"Object"});
  // A stretched last section would fill the list's width and override the column width set next.
  list_->header()->setStretchLastSection(false);
  list_->setColumnWidth(0, kColumnWidth);
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFont(font);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Selecting a line does not make its entry current; a double click does. Until then the text
  // area stays with the earlier entry, while Remove() and ChangePath() work on the selected line.
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { ChooseEntry(list_->indexOfTopLevelItem(item)); });
  // A right click on a line changes its path.
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // Below the last line there is no item, and the click does nothing.
    if (QTreeWidgetItem* item = list_->itemAt(pos)) {
      // ChangePath() takes its row from the selection, so the clicked line has to be selected
      // first.
      list_->setCurrentItem(item);
      ChangePath();
    }
  });

  text_ = new QPlainTextEdit(client);
  text_->setGeometry(kListWidth, 0, kWidth - kListWidth, kClientHeight);
  text_->setFont(font);
  text_->setReadOnly(true);  // until an entry is current
  text_->setContextMenuPolicy(Qt::CustomContextMenu);
  // This signal also comes when ShowDescription() fills the area; StoreDescription() tells that
  // case by showing_ and leaves the entry alone.
  connect(text_, &QPlainTextEdit::textChanged, this, [this] { StoreDescription(); });
  connect(text_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { popup_->popup(text_->mapToGlobal(pos)); });

  // The menu shortcuts win over the controls' own keys (Ctrl+A, Ctrl+Delete).
  list_->installEventFilter(this);
  text_->installEventFilter(this);
}

void EditorWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("File");
  file->addAction("&New\tCtrl+N", QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { New(); });
  file->addAction("&Open...", QKeySequence(QKeySequence::Open), this, [this] { Open(); });
  file->addAction("&Save\tCtrl+S", QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { Save(); });
  file->addAction("Save &as...", this, [this] { SaveAs(); });
  file->addSeparator();
  // close() goes through closeEvent(), so Quit asks about unsaved changes just as the window's
  // close button does.
  file->addAction("&Quit", this, [this] { close(); });

  QMenu* entry = menuBar()->addMenu("Entry");
  entry->addAction("&Add\tCtrl+A", QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { Add(); });
  entry->addAction("&Remove\tCtrl+Del", QKeySequence(Qt::CTRL | Qt::Key_Delete), this, [this] { Remove(); });
  entry->addSeparator();
  entry->addAction("&Edit object", this, [this] { ChangePath(); });
}

void EditorWindow::BuildPopup() {
  popup_ = new QMenu(this);
  // The actions run the text area's own slots, so an undo, cut or paste that alters the text
  // raises textChanged and is stored like typing.
  popup_->addAction("Undo", text_, &QPlainTextEdit::undo);
  popup_->addSeparator();
  popup_->addAction("Cut", text_, &QPlainTextEdit::cut);
  popup_->addAction("Copy", text_, &QPlainTextEdit::copy);
  popup_->addAction("Paste", text_, &QPlainTextEdit::paste);
  popup_->addSeparator();
  popup_->addAction("Select all", text_, &QPlainTextEdit::selectAll);
}

void EditorWindow::contextMenuEvent(QContextMenuEvent* event) {
  // Right clicks on the list are taken by the list itself.
  popup_->popup(event->globalPos());
  event->accept();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends this event to the focused widget before it matches shortcuts; a widget that accepts
  // it gets the key itself. Returning true keeps the event from the widget, so Ctrl+A adds an
  // entry instead of selecting the text.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    QKeySequence pressed(key->keyCombination());
    // The File and Entry menus are children of the menu bar. The pop-up menu belongs to the window
    // and is not searched.
    for (const QMenu* menu : menuBar()->findChildren<QMenu*>())
      for (const QAction* action : menu->actions())
        if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return true;  // left unaccepted
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zelmar
