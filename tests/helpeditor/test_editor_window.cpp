// The help editor's window driven as a user would, with its boxes answered
// by the test: files, entries, descriptions, titles and error messages.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "editor_window.h"
#include "help_document.h"
#include "scripted_editor.h"

using namespace zelmar;

namespace {

// The marker keeps a file that cannot be opened apart from an empty one, which
// saveRightAfterStartAsksForName expects to find.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Opened without the Text flag, so the CR LF pairs reach the disk unchanged. The file is closed
// when the helper returns, so the editor can read it right after.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The answer has to be queued before Add, which takes it during the call. With an empty queue the
// box gives an empty string, as if cancelled.
void AddEntry(ScriptedEditor& editor, const QString& path) {
  editor.textAnswers << path;
  editor.Add();
}

// Moves the list's selection, which Remove and ChangePath act on. It does not make the entry the
// document's current one, whose description is in the text area; ChooseEntry does that.
void Select(ScriptedEditor& editor, int row) {
  editor.EntryList()->setCurrentItem(editor.EntryList()->topLevelItem(row));
}

QStringList ListLines(const ScriptedEditor& editor) {
  QStringList lines;
  for (int i = 0; i < editor.EntryList()->topLevelItemCount(); ++i)
    lines << editor.EntryList()->topLevelItem(i)->text(0);
  return lines;
}

// An entry is an #ABOUT line, a path line and a description that runs to the next #ABOUT. The
// title line belongs to no entry, and the last description ends without a line break.
const QByteArray kTwoEntries =
    "title line\r\n#ABOUT\r\nstd\\print\r\nWrites a line.\r\n#ABOUT\r\nstd\\swap\r\nExchanges\r\ntwo values.";

}  // namespace

// The slots run in order and share one temporary folder, so files written by one test are still
// there for the next. Tests that open a file therefore write it first.
class EditorWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  // QTest runs this before the other slots. Making the temporary folder current lets them use
  // short relative names, which also appear in titles and error messages.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(QDir::setCurrent(dir_.path()));
  }

  void layoutAndMenus() {
    ScriptedEditor editor;
    QCOMPARE(ShownTitle(editor), QString("Zelmar - Help-Editor"));
    QCOMPARE(editor.EntryList()->geometry(), QRect(0, 0, 200, 532));
    QCOMPARE(editor.TextArea()->geometry(), QRect(200, 0, 400, 532));
    QCOMPARE(editor.EntryList()->headerItem()->text(0), QString("Object"));
    QCOMPARE(editor.EntryList()->columnWidth(0), 196);
    QCOMPARE(editor.width(), 600);
    // Equal minimum and maximum sizes fix the size of the window, which fits the absent maximize
    // button checked below.
    QCOMPARE(editor.minimumSize(), editor.maximumSize());
    QVERIFY(!(editor.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(editor.windowFlags() & Qt::WindowMinimizeButtonHint);

    // A line is menu>label|shortcut. Text after a tab in the label is mere display, while the part
    // after the bar is the key that really works: Open shows no key in its label but still has
    // Ctrl+O.
    QStringList items;
    for (QAction* menu : editor.menuBar()->actions())
      for (QAction* item : menu->menu()->actions())
        items << menu->text() + ">" + (item->isSeparator() ? "-" : item->text() + "|" + item->shortcut().toString());
    QCOMPARE(items, QStringList({"File>&New\tCtrl+N|Ctrl+N", "File>&Open...|Ctrl+O", "File>&Save\tCtrl+S|Ctrl+S",
                                 "File>Save &as...|", "File>-", "File>&Quit|", "Entry>&Add\tCtrl+A|Ctrl+A",
                                 "Entry>&Remove\tCtrl+Del|Ctrl+Del", "Entry>-", "Entry>&Edit object|"}));
    QStringList popup;
    for (QAction* item : editor.PopupMenu()->actions()) popup << (item->isSeparator() ? "-" : item->text());
    QCOMPARE(popup, QStringList({"Undo", "-", "Cut", "Copy", "Paste", "-", "Select all"}));
  }

  // QTest calls this first, then runs defaultExtension once for each row, where QFETCH reads the
  // columns by name.
  void defaultExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("none") << "functions"
                          << "functions.txt";
    QTest::newRow("own") << "functions.hlp"
                         << "functions.hlp";
    // A dot in a folder's name does not count as an extension, so a.d/functions still gets .txt.
    QTest::newRow("dot in folder only") << "a.d/functions"
                                        << "a.d/functions.txt";
    // The dot already there is used: the result is functions.txt and not functions..txt.
    QTest::newRow("trailing dot") << "functions."
                                  << "functions.txt";
  }
  void defaultExtension() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(WithDefaultExtension(chosen.toStdString())), written);
  }

  void saveRightAfterStartAsksForName() {
    ScriptedEditor editor;
    editor.Save();  // cancelled: nothing written, nothing changed
    QCOMPARE(editor.asked, QStringList{"save"});
    QCOMPARE(ShownTitle(editor), QString("Zelmar - Help-Editor"));
    QCOMPARE(QString::fromStdString(editor.Document().FileName()), QString("[Unknow]"));

    // The folder has to exist first, since saving into a missing one fails.
    QDir().mkpath("Help");
    editor.saveAnswers << "Help/functions";
    editor.Save();
    // A document without entries is written as an empty file, which differs from the marker
    // ReadAll gives when there is no file.
    QCOMPARE(ReadAll("Help/functions.txt"), QByteArray());
    QCOMPARE(QString::fromStdString(editor.Document().FileName()), QString("Help/functions.txt"));
    // The title shows the bare file name, while the document keeps the path with its folder.
    QCOMPARE(ShownTitle(editor), QString("functions.txt"));
    editor.Save();  // now saves without asking
    QCOMPARE(editor.asked.size(), 2);
  }

  void twoEntriesSavedGiveExactBytes() {
    ScriptedEditor editor;
    AddEntry(editor, "std\\print");
    AddEntry(editor, "std\\swap");
    // The recorded question is title|prompt|preset; it ends in a bar because a new entry has no
    // preset.
    QCOMPARE(editor.asked.last(), QString("Add entry|Enter the object path of the new entry:|"));
    // Add makes the new entry current, so the typed text goes to std\swap, the one added last.
    QTest::keyClicks(editor.TextArea(), "Exchanges");
    QTest::keyClick(editor.TextArea(), Qt::Key_Return);
    QTest::keyClicks(editor.TextArea(), "two values.");
    editor.saveAnswers << "two.txt";
    editor.SaveAs();
    // The path line ends in CR LF, and another CR LF separates the description from the next
    // entry. The empty description of std\print therefore leaves a blank line, and nothing follows
    // the last description.
    QCOMPARE(ReadAll("two.txt"),
             QByteArray("#ABOUT\r\nstd\\print\r\n\r\n#ABOUT\r\nstd\\swap\r\nExchanges\r\ntwo values."));
    QCOMPARE(ShownTitle(editor), QString("two.txt"));
  }

  void openReadsEntriesWithNoneCurrent() {
    WriteAll("two.txt", kTwoEntries);
    ScriptedEditor editor;
    AddEntry(editor, "dropped");
    // The entry added above is unsaved, so Open asks about it; Discard lets the file replace it.
    editor.changesAnswers << QMessageBox::Discard;
    editor.openAnswers << "two.txt";
    editor.Open();
    QCOMPARE(ListLines(editor), QStringList({"std\\print", "std\\swap"}));
    QVERIFY(!editor.Document().Current());
    QVERIFY(editor.TextArea()->toPlainText().isEmpty());
    QVERIFY(editor.TextArea()->isReadOnly());
    QCOMPARE(ShownTitle(editor), QString("two.txt"));
    editor.ChooseEntry(1);
    // The CR LF of the file is shown as a plain newline.
    QCOMPARE(editor.TextArea()->toPlainText(), QString("Exchanges\ntwo values."));
  }

  void openMissingFileKeepsEntries() {
    ScriptedEditor editor;
    AddEntry(editor, "main");
    // Two answers, because the first failed Open leaves the entries unsaved and the second one
    // asks again.
    editor.changesAnswers << QMessageBox::Discard << QMessageBox::Discard;
    editor.openAnswers << "no such file.txt";
    editor.Open();
    QCOMPARE(editor.errors, QStringList{"Can not open file:\n\"no such file.txt\""});
    QCOMPARE(ListLines(editor), QStringList{"main"});
    QCOMPARE(ShownTitle(editor), QString("Zelmar - Help-Editor*"));  // still unsaved

    editor.openAnswers << ".";  // a folder is no help file either
    editor.Open();
    QCOMPARE(editor.errors.size(), 2);
    QCOMPARE(ListLines(editor), QStringList{"main"});
  }

  void saveFailureKeepsState() {
    ScriptedEditor editor;
    AddEntry(editor, "main");
    // The extension is added before writing, so the error message names f.txt.
    editor.saveAnswers << "missing folder/f.txt";
    editor.Save();
    QCOMPARE(editor.errors, QStringList{"Can not save file:\n\"missing folder/f.txt\""});
    // A failed save does not make the chosen name the document's file.
    QVERIFY(!editor.Document().HasFile());
    QCOMPARE(ShownTitle(editor), QString("Zelmar - Help-Editor*"));
  }

  void saveAsWhileFileOpenWritesCopy() {
    WriteAll("old.txt", kTwoEntries);
    ScriptedEditor editor;
    editor.openAnswers << "old.txt";
    editor.Open();
    editor.saveAnswers << "copy";
    editor.SaveAs();
    QCOMPARE(ShownTitle(editor), QString("old.txt"));
    QCOMPARE(QString::fromStdString(editor.Document().FileName()), QString("old.txt"));
    // Cuts off the 12 bytes of the title line with its CR LF: text before the first #ABOUT is not
    // written back.
    QCOMPARE(ReadAll("copy.txt"), kTwoEntries.mid(kTwoEntries.indexOf("#ABOUT")));
    AddEntry(editor, "main");
    editor.Save();  // still the old file
    QVERIFY(ReadAll("old.txt").endsWith("#ABOUT\r\nmain\r\n"));
  }

  void editThenChooseAnotherKeepsEdit() {
    WriteAll("two.txt", kTwoEntries);
    ScriptedEditor editor;
    editor.openAnswers << "two.txt";
    editor.Open();
    editor.ChooseEntry(0);
    // Puts the new words after the text that is there, wherever the cursor stood.
    editor.TextArea()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor.TextArea(), " Often.");
    editor.ChooseEntry(1);
    QCOMPARE(editor.TextArea()->toPlainText(), QString("Exchanges\ntwo values."));
    editor.ChooseEntry(0);
    QCOMPARE(editor.TextArea()->toPlainText(), QString("Writes a line. Often."));
    // The other entry keeps its text and its CR LF: showing it and leaving it again does not
    // rewrite it.
    QCOMPARE(QString::fromStdString(editor.Document().Entries()[1].description), QString("Exchanges\r\ntwo values."));
  }

  void removeEntries() {
    ScriptedEditor editor;
    for (const char* path : {"a", "b", "c"}) AddEntry(editor, path);
    QTest::keyClicks(editor.TextArea(), "about c");
    editor.Remove();  // nothing selected: nothing happens
    QCOMPARE(ListLines(editor).size(), 3);

    Select(editor, 0);  // not the current entry: the text stays with c
    editor.Remove();
    QCOMPARE(ListLines(editor), QStringList({"b", "c"}));
    QCOMPARE(editor.TextArea()->toPlainText(), QString("about c"));
    QTest::keyClicks(editor.TextArea(), "!");
    // Removing row 0 moved c from index 2 to 1. The current index has to move with it, or the
    // typed mark would end up in another entry.
    QCOMPARE(QString::fromStdString(editor.Document().Entries()[1].description), QString("about c!"));

    Select(editor, 1);  // the current entry: the text area empties
    editor.Remove();
    QCOMPARE(ListLines(editor), QStringList{"b"});
    QVERIFY(editor.TextArea()->toPlainText().isEmpty());
    QVERIFY(!editor.Document().Current());
    QTest::keyClicks(editor.TextArea(), "lost");  // no entry to take it
    QCOMPARE(QString::fromStdString(editor.Document().Entries()[0].description), QString());
  }

  void changePath() {
    ScriptedEditor editor;
    AddEntry(editor, "std\\prnt");
    editor.ChangePath();  // nothing selected: no box
    // The one question recorded is the one asked by AddEntry.
    QCOMPARE(editor.asked.size(), 1);
    Select(editor, 0);
    editor.textAnswers << "std\\print";
    editor.ChangePath();
    QCOMPARE(editor.asked.last(), QString("Change|Enter a new object path of this entry:|std\\prnt"));
    QCOMPARE(ListLines(editor), QStringList{"std\\print"});
    editor.ChangePath();  // empty answer: unchanged
    QCOMPARE(ListLines(editor), QStringList{"std\\print"});
    QCOMPARE(QString::fromStdString(editor.Document().Entries()[0].path), QString("std\\print"));

    // A right click on a line asks for that line's new path.
    AddEntry(editor, "b");
    QTreeWidget* list = editor.EntryList();
    editor.textAnswers << "c";
    // The signal carries a position in the viewport. That position picks row 1, although row 0 was
    // the one selected earlier in this test.
    emit list->customContextMenuRequested(list->visualItemRect(list->topLevelItem(1)).center());
    QCOMPARE(ListLines(editor), QStringList({"std\\print", "c"}));
  }

  void doubleClickChoosesEntry() {
    WriteAll("two.txt", kTwoEntries);
    ScriptedEditor editor;
    editor.openAnswers << "two.txt";
    editor.Open();
    editor.show();
    // Mouse events need a shown window whose list has been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTreeWidget* list = editor.EntryList();
    QPoint line = list->visualItemRect(list->topLevelItem(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);  // a double click begins with a click
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    QCOMPARE(editor.Document().Current(), std::optional<std::size_t>(1));
    QCOMPARE(editor.TextArea()->toPlainText(), QString("Exchanges\ntwo values."));
  }

  void popupMenuWorksOnTextArea() {
    ScriptedEditor editor;
    AddEntry(editor, "main");
    QTest::keyClicks(editor.TextArea(), "gone");
    auto trigger = [&](const QString& text) {
      for (QAction* item : editor.PopupMenu()->actions())
        if (item->text() == text) item->trigger();
    };
    trigger("Select all");
    trigger("Cut");
    // The description follows changes made by the menu as well as typed ones: Cut empties it at
    // once and Undo brings it back.
    QVERIFY(editor.Document().Entries()[0].description.empty());
    trigger("Undo");
    QCOMPARE(QString::fromStdString(editor.Document().Entries()[0].description), QString("gone"));
  }

  void addWithEmptyAnswerDoesNothing() {
    ScriptedEditor editor;
    editor.Add();
    QCOMPARE(editor.asked.size(), 1);
    QVERIFY(editor.Document().Entries().empty());
    QCOMPARE(editor.EntryList()->topLevelItemCount(), 0);
    AddEntry(editor, "\r\n");  // nothing but a line break is empty too
    QVERIFY(editor.Document().Entries().empty());
    AddEntry(editor, "std\n\\swap");  // a pasted line break would split the entry in the file
    QCOMPARE(ListLines(editor), QStringList{"std\\swap"});
  }

  void newForgetsEverything() {
    WriteAll("two.txt", kTwoEntries);
    ScriptedEditor editor;
    editor.openAnswers << "two.txt";
    editor.Open();
    editor.ChooseEntry(0);
    editor.New();
    QCOMPARE(editor.EntryList()->topLevelItemCount(), 0);
    QVERIFY(editor.TextArea()->toPlainText().isEmpty());
    // After New the title is the placeholder name, whereas a freshly started editor shows the
    // program's name.
    QCOMPARE(ShownTitle(editor), QString("[Unknow]"));
    QVERIFY(!editor.Document().HasFile());
  }

  void latin1SurvivesOpenAndSave() {
    // Here e9 and e0 are single Latin-1 bytes and not valid UTF-8, so reading or writing the file
    // as UTF-8 would break the comparison at the end.
    const QByteArray bytes = "#ABOUT\r\ncaf\xe9\r\nd\xe9j\xe0 vu";
    WriteAll("latin.txt", bytes);
    ScriptedEditor editor;
    editor.openAnswers << "latin.txt";
    editor.Open();
    QCOMPARE(ListLines(editor), QStringList{QString::fromUtf8("caf\u00e9")});
    editor.ChooseEntry(0);
    QCOMPARE(editor.TextArea()->toPlainText(), QString::fromUtf8("d\u00e9j\u00e0 vu"));
    editor.Save();
    QCOMPARE(ReadAll("latin.txt"), bytes);
  }

  void menuShortcutsWinInTextArea() {
    ScriptedEditor editor;
    editor.show();
    // Shortcuts are delivered to the active window, so being visible is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    AddEntry(editor, "main");
    editor.TextArea()->setFocus();
    QTest::keyClicks(editor.TextArea(), "text");
    editor.textAnswers << "second";
    // In a plain text area Ctrl+A selects the text. The menu's Add must get the key instead, which
    // the second entry shows.
    QTest::keyClick(editor.TextArea(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ListLines(editor), QStringList({"main", "second"}));
    QCOMPARE(QString::fromStdString(editor.Document().Entries()[0].description), QString("text"));
  }
};

// Supplies main with a QApplication. The moc include below is needed because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(EditorWindowTest)
#include "test_editor_window.moc"
