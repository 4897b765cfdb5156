// The help editor's unsaved changes: which edits mark them, what clears the
// mark, and the question that New, Open, Quit and closing the window ask
// before the changes would be dropped, with each answer's effect on the
// entries, the file on disk and the action.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "scripted_editor.h"

using namespace zelmar;

namespace {

// Has no title line and no final line break, so saving it unchanged gives the same bytes. That is
// also why kDocAdded starts its addition with a CR LF, the separator between entries.
const QByteArray kDoc = "#ABOUT\r\nstd\\print\r\nWrites a line.\r\n#ABOUT\r\nstd\\swap\r\nExchanges two values.";
const QByteArray kOther = "#ABOUT\r\nmain\r\nThe root.";
// kDoc with the entry the tests add to it.
const QByteArray kDocAdded = kDoc + "\r\n#ABOUT\r\nadded\r\nnew text";

// Gives a marker for a file that cannot be opened, so that a lost file does not compare equal to
// an empty one.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Reports failure as a result, so that callers can stop with ASSERT_TRUE. A short write counts as
// a failure too.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Compares the whole label, with its ampersand and any tab part, as in "&New\tCtrl+N". It ends at
// the first match; a label found in no menu is recorded as a test failure, so a renamed item does
// not go unnoticed.
void TriggerMenuItem(EditorWindow& editor, const QString& text) {
  for (QMenu* menu : editor.menuBar()->findChildren<QMenu*>())
    for (QAction* item : menu->actions())
      if (item->text() == text) return item->trigger();
  ADD_FAILURE() << "no menu item " << text.toStdString();
}

// Ends each path with a semicolon, so one comparison covers number, order and names: kDoc gives
// std\print;std\swap; and an empty document gives an empty string.
std::string Paths(const EditorWindow& editor) {
  std::string paths;
  for (const HelpEntry& entry : editor.Document().Entries()) paths += entry.path + ";";
  return paths;
}

// Each test runs in a fresh folder that holds doc.txt and other.txt.
class UnsavedChanges : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can count on both
  // files. The change of folder makes the relative names, and the titles made from them, the same
  // on any machine.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    ASSERT_TRUE(WriteAll("doc.txt", kDoc));
    ASSERT_TRUE(WriteAll("other.txt", kOther));
  }

  // An editor with doc.txt open and nothing changed.
  std::unique_ptr<ScriptedEditor> OpenDoc(const QString& path = "doc.txt") {
    auto editor = std::make_unique<ScriptedEditor>();
    editor->openAnswers << path;
    editor->Open();
    // Drops the recorded "open" question, so that a test sees what its own steps ask.
    editor->asked.clear();
    return editor;
  }

  // Adds the entry "added" with the description "new text", typed.
  static void AddTypedEntry(ScriptedEditor& editor) {
    editor.textAnswers << "added";
    // Add makes the new entry current, which is why the typed text becomes its description.
    editor.Add();
    QTest::keyClicks(editor.TextArea(), "new text");
  }

  // gtest builds a new fixture object for each test, so each gets its own folder, removed together
  // with the object.
  QTemporaryDir dir_;
};

// --- The question before an action drops the entries -----------------------

enum class Action { Close, Quit, Open, New };
// Unmodified means that no question is due; the other three are the answers given to it. The order
// must match the names in Name below, which uses the value as an index.
enum class State { Unmodified, Save, Discard, Cancel };

// Starts an action as the user would; true when it went on.
bool StartAction(ScriptedEditor& editor, Action action) {
  // The result is read from what the user could see, the window gone or the entries replaced, and
  // not from a return value of the editor.
  switch (action) {
    case Action::Close:
      editor.show();
      editor.close();
      // close() hides the window when the close is accepted; a cancelled question leaves it
      // visible.
      return !editor.isVisible();
    case Action::Quit:
      editor.show();
      TriggerMenuItem(editor, "&Quit");
      return !editor.isVisible();
    case Action::Open:
      // Both the file name and the entries are checked below. If Cancel leaves this answer in the
      // queue, a second start adds the same name again, so it makes no difference which one is
      // taken.
      editor.openAnswers << "other.txt";
      TriggerMenuItem(editor, "&Open...");
      return editor.Document().FileName() == "other.txt" && Paths(editor) == "main;";
    case Action::New:
      TriggerMenuItem(editor, "&New\tCtrl+N");
      return !editor.Document().HasFile() && editor.Document().Entries().empty();
  }
  // Not reached for the four actions above; it gives the function a result for other values.
  return false;
}

// Indexed by the value of the action, so the names must stay in the order of the enum. They become
// part of the test names and must be letters or digits.
const char* Name(Action action) {
  static const char* const names[] = {"Close", "Quit", "Open", "New"};
  return names[static_cast<int>(action)];
}
const char* Name(State state) {
  static const char* const names[] = {"Unmodified", "Save", "Discard", "Cancel"};
  return names[static_cast<int>(state)];
}

// Joins the folder fixture with the parameter pair, so that a table row also starts from fresh
// files.
class QuestionTable : public UnsavedChanges, public ::testing::WithParamInterface<std::tuple<Action, State>> {};

TEST_P(QuestionTable, AnswerDecidesDocumentFileAndAction) {
  const auto [action, state] = GetParam();
  auto editor = OpenDoc();
  if (state != State::Unmodified) AddTypedEntry(*editor);
  // Adding the entry recorded its own input box; the count below is about the questions of the
  // action.
  editor->asked.clear();
  if (state == State::Save) editor->changesAnswers << QMessageBox::Save;
  if (state == State::Discard) editor->changesAnswers << QMessageBox::Discard;
  if (state == State::Cancel) editor->changesAnswers << QMessageBox::Cancel;

  bool wentOn = StartAction(*editor, action);

  // Filtered, because the Open action also records "open".
  QStringList questions = editor->asked.filter("changes");
  EXPECT_EQ(questions.size(), state == State::Unmodified ? 0 : 1);
  EXPECT_EQ(wentOn, state != State::Cancel);
  // Save is the one answer that changes the file. Discard drops the entry and leaves the disk as
  // it was.
  EXPECT_EQ(ReadAll("doc.txt"), state == State::Save ? kDocAdded : kDoc);
  EXPECT_TRUE(editor->errors.isEmpty());
  if (state == State::Cancel) {  // everything as it was
    EXPECT_EQ(Paths(*editor), "std\\print;std\\swap;added;");
    EXPECT_EQ(editor->Document().FileName(), "doc.txt");
    EXPECT_EQ(editor->TextArea()->toPlainText(), "new text");
    EXPECT_TRUE(editor->Document().Modified());
    EXPECT_EQ(ShownTitle(*editor), "doc.txt*");
    // Asking the same again and discarding now lets the action go on.
    editor->changesAnswers << QMessageBox::Discard;
    EXPECT_TRUE(StartAction(*editor, action));
  } else if (action == Action::Open || action == Action::New) {
    // The document left after Open or New starts unmarked, whether its predecessor was saved or
    // discarded.
    EXPECT_FALSE(editor->Document().Modified());
    EXPECT_EQ(ShownTitle(*editor), action == Action::Open ? "other.txt" : "[Unknow]");
  }
}

// Four actions by four states make 16 tests, with names such as CloseUnmodified or OpenSave.
INSTANTIATE_TEST_SUITE_P(
    EveryActionAndAnswer, QuestionTable,
    ::testing::Combine(::testing::Values(Action::Close, Action::Quit, Action::Open, Action::New),
                       ::testing::Values(State::Unmodified, State::Save, State::Discard, State::Cancel)),
    [](const auto& test) { return std::string(Name(std::get<0>(test.param))) + Name(std::get<1>(test.param)); });

// --- Answering Save when the save does not happen -----------------------------

enum class SaveCase { BoxCancelled, UnwritableName, OwnFolderGone, NameGiven };

const char* Name(SaveCase saveCase) {
  static const char* const names[] = {"BoxCancelled", "UnwritableName", "OwnFolderGone", "NameGiven"};
  return names[static_cast<int>(saveCase)];
}

class SaveInQuestion : public UnsavedChanges, public ::testing::WithParamInterface<std::tuple<Action, SaveCase>> {};

// Runs the action with Save as the answer and lets the saving itself end in four ways. The action
// may go on in one of them, when the entries have really reached a file; otherwise the entries,
// the text and the mark must all survive.
TEST_P(SaveInQuestion, ActionGoesOnOnlyWhenSaved) {
  const auto [action, saveCase] = GetParam();
  std::unique_ptr<ScriptedEditor> editor;
  // Here the document has a file of its own, so Save goes straight to it without asking for a
  // name.
  if (saveCase == SaveCase::OwnFolderGone) {
    ASSERT_TRUE(QDir().mkpath("sub"));
    ASSERT_TRUE(WriteAll("sub/doc.txt", kDoc));
    editor = OpenDoc("sub/doc.txt");
  } else {
    editor = std::make_unique<ScriptedEditor>();  // no file yet: Save asks for a name
  }
  AddTypedEntry(*editor);
  if (saveCase == SaveCase::OwnFolderGone) {
    // Removed after the file was opened, so that the later write to sub/doc.txt fails.
    ASSERT_TRUE(QDir("sub").removeRecursively());
  }
  // BoxCancelled queues nothing: the empty queue answers the name box as a cancel would.
  if (saveCase == SaveCase::UnwritableName) editor->saveAnswers << "missing folder/f";
  if (saveCase == SaveCase::NameGiven) editor->saveAnswers << "fresh";
  editor->changesAnswers << QMessageBox::Save;
  const std::string before = Paths(*editor);

  bool wentOn = StartAction(*editor, action);

  EXPECT_EQ(wentOn, saveCase == SaveCase::NameGiven);
  // The name box is shown just for a document without a file, so it is missing when the document's
  // own folder has gone.
  EXPECT_EQ(editor->asked.contains("save"), saveCase != SaveCase::OwnFolderGone);
  if (saveCase == SaveCase::NameGiven) {
    EXPECT_TRUE(ReadAll("fresh.txt").endsWith("#ABOUT\r\nadded\r\nnew text"));
    // The remaining checks are about a refused action. After a successful save the window is
    // hidden or the entries are replaced.
    return;
  }
  // Stays null for the cancelled name box, which is the user's choice and reports no error.
  const char* failed = saveCase == SaveCase::UnwritableName  ? "Can not save file:\n\"missing folder/f.txt\""
                       : saveCase == SaveCase::OwnFolderGone ? "Can not save file:\n\"sub/doc.txt\""
                                                             : nullptr;
  EXPECT_EQ(editor->errors, failed ? QStringList{failed} : QStringList{});
  EXPECT_EQ(Paths(*editor), before);
  EXPECT_EQ(editor->TextArea()->toPlainText(), "new text");
  EXPECT_TRUE(editor->Document().Modified());
  EXPECT_TRUE(ShownTitle(*editor).endsWith("*"));
  // StartAction shows the window for these two actions and not for Open and New, so visibility
  // tells nothing there.
  if (action == Action::Close || action == Action::Quit) {
    EXPECT_TRUE(editor->isVisible());
  }
}

// Again 16 tests, named for example QuitNameGiven.
INSTANTIATE_TEST_SUITE_P(EveryActionAndOutcome, SaveInQuestion,
                         ::testing::Combine(::testing::Values(Action::Close, Action::Quit, Action::Open, Action::New),
                                            ::testing::Values(SaveCase::BoxCancelled, SaveCase::UnwritableName,
                                                              SaveCase::OwnFolderGone, SaveCase::NameGiven)),
                         [](const auto& test) {
                           return std::string(Name(std::get<0>(test.param))) + Name(std::get<1>(test.param));
                         });

// --- What marks the entries modified ------------------------------------------

struct Edit {
  const char* name;
  // Decides both what Modified() must give and whether the title carries the asterisk.
  bool changes;  // whether it changes the entries
  std::function<void(ScriptedEditor&)> run;
};

void TriggerPopupItem(ScriptedEditor& editor, const QString& text) {
  for (QAction* item : editor.PopupMenu()->actions())
    if (item->text() == text) item->trigger();
}

// Selects the line without making its entry current, so Remove and ChangePath have a target while
// the text area stays as it is.
void SelectRow(ScriptedEditor& editor, int row) {
  editor.EntryList()->setCurrentItem(editor.EntryList()->topLevelItem(row));
}

// Each row runs on a newly opened doc.txt with no entry current and no line selected, so a step
// has to choose or select what it needs. Edits that change the entries come first, then the steps
// that must leave them unmarked.
const Edit kEdits[] = {
    {"typed description", true,
     [](ScriptedEditor& e) {
       e.ChooseEntry(1);
       QTest::keyClicks(e.TextArea(), "!");
     }},
    {"cut from pop-up", true,
     [](ScriptedEditor& e) {
       e.ChooseEntry(0);
       TriggerPopupItem(e, "Select all");
       TriggerPopupItem(e, "Cut");
     }},
    {"add", true,
     [](ScriptedEditor& e) {
       e.textAnswers << "x";
       e.Add();
     }},
    {"remove", true,
     [](ScriptedEditor& e) {
       SelectRow(e, 0);
       e.Remove();
     }},
    {"remove current", true,
     [](ScriptedEditor& e) {
       // Two separate things are set: the current entry, whose text is shown, and the selected
       // line, which Remove acts on. Here both are row 0.
       e.ChooseEntry(0);
       SelectRow(e, 0);
       e.Remove();
     }},
    {"change path", true,
     [](ScriptedEditor& e) {
       SelectRow(e, 1);
       e.textAnswers << "std\\exchange";
       e.ChangePath();
     }},
    {"change path by right click", true,
     [](ScriptedEditor& e) {
       QTreeWidget* list = e.EntryList();
       e.textAnswers << "std\\exchange";
       // The position stands for a right click on the second line, which needs no selection
       // beforehand.
       emit list->customContextMenuRequested(list->visualItemRect(list->topLevelItem(1)).center());
     }},
    {"add by Ctrl+A", true,
     [](ScriptedEditor& e) {
       e.textAnswers << "x";
       QTest::keyClick(e.TextArea(), Qt::Key_A, Qt::ControlModifier);
     }},
    {"choose entry", false,
     [](ScriptedEditor& e) {
       // Choosing an entry fills the text area, and that change of text must not pass for typing.
       e.ChooseEntry(1);
       e.ChooseEntry(0);
     }},
    {"add cancelled", false, [](ScriptedEditor& e) { e.Add(); }},
    {"remove with nothing selected", false, [](ScriptedEditor& e) { e.Remove(); }},
    {"change path cancelled", false,
     [](ScriptedEditor& e) {
       // No answer is queued, so the box counts as cancelled.
       SelectRow(e, 0);
       e.ChangePath();
     }},
    {"change path to itself", false,
     [](ScriptedEditor& e) {
       SelectRow(e, 0);
       // The path that entry 0 already has: a confirmed box without a difference is no edit.
       e.textAnswers << "std\\print";
       e.ChangePath();
     }},
    {"typing with no entry current", false, [](ScriptedEditor& e) { QTest::keyClicks(e.TextArea(), "lost"); }},
    {"save as a copy of nothing changed", false,
     [](ScriptedEditor& e) {
       e.saveAnswers << "copy";
       e.SaveAs();
     }},
};

// Checks the flag and the title for each row of kEdits. A new editor per row keeps one edit's mark
// from hiding that the next one sets none.
TEST_F(UnsavedChanges, EveryEditMarksTheEntriesAndNothingElseDoes) {
  for (const Edit& edit : kEdits) {
    SCOPED_TRACE(edit.name);
    auto editor = OpenDoc();
    editor->show();  // the shortcut needs a shown window
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    // Without this, an editor already marked after opening would make the rows that expect a
    // change pass for nothing.
    ASSERT_FALSE(editor->Document().Modified());
    edit.run(*editor);
    EXPECT_EQ(editor->Document().Modified(), edit.changes);
    EXPECT_EQ(ShownTitle(*editor), edit.changes ? "doc.txt*" : "doc.txt");
  }
}

// The mark is also put behind the program's name, which is the title before there is any file.
TEST_F(UnsavedChanges, NewDocumentIsMarkedByItsFirstEdit) {
  ScriptedEditor editor;
  EXPECT_EQ(ShownTitle(editor), "Zelmar - Help-Editor");
  AddTypedEntry(editor);
  EXPECT_EQ(ShownTitle(editor), "Zelmar - Help-Editor*");
}

// --- What clears the mark -------------------------------------------------------

struct Saving {
  const char* name;
  std::function<bool(ScriptedEditor&)> run;  // gives what the command reported
  // The result expected from the command. It is kept apart from `clears` because writing a copy
  // succeeds and still leaves the document's own file out of date.
  bool wrote;
  bool clears;
  const char* title;
};

// Run on doc.txt with one entry added. The mark goes when doc.txt itself is written, by Save or by
// Save as with its own name; a copy, a cancel or a failure leaves it.
const Saving kSavings[] = {
    {"save", [](ScriptedEditor& e) { return e.Save(); }, true, true, "doc.txt"},
    {"save as a copy",
     [](ScriptedEditor& e) {
       e.saveAnswers << "copy";
       return e.SaveAs();
     },
     true, false, "doc.txt*"},
    {"save as onto its own file",
     [](ScriptedEditor& e) {
       e.saveAnswers << "doc.txt";
       return e.SaveAs();
     },
     true, true, "doc.txt"},
    {"save as cancelled", [](ScriptedEditor& e) { return e.SaveAs(); }, false, false, "doc.txt*"},
    {"save as failing",
     [](ScriptedEditor& e) {
       e.saveAnswers << "missing folder/f";
       return e.SaveAs();
     },
     false, false, "doc.txt*"},
};

TEST_F(UnsavedChanges, OnlyWritingTheEditedFileClearsTheMark) {
  for (const Saving& saving : kSavings) {
    SCOPED_TRACE(saving.name);
    auto editor = OpenDoc();
    AddTypedEntry(*editor);
    EXPECT_EQ(saving.run(*editor), saving.wrote);
    EXPECT_EQ(editor->Document().Modified(), !saving.clears);
    EXPECT_EQ(ShownTitle(*editor), saving.title);
    // The disk has to agree with the mark: doc.txt holds the added entry exactly when the mark is
    // gone.
    EXPECT_EQ(ReadAll("doc.txt"), saving.clears ? kDocAdded : kDoc);
    // The rows share one folder, so doc.txt is put back before the next row opens it.
    ASSERT_TRUE(WriteAll("doc.txt", kDoc));
  }
}

TEST_F(UnsavedChanges, SaveAsOnNewEntriesMakesThatFileTheirsUnmarked) {
  ScriptedEditor editor;
  AddTypedEntry(editor);
  editor.saveAnswers << "fresh";
  // With no file yet, Save as gives the entries their file, unlike the copy made while doc.txt is
  // open.
  EXPECT_TRUE(editor.SaveAs());
  EXPECT_FALSE(editor.Document().Modified());
  EXPECT_EQ(ShownTitle(editor), "fresh.txt");
  editor.show();
  editor.close();  // nothing left to ask
  EXPECT_FALSE(editor.isVisible());
  EXPECT_TRUE(editor.asked.filter("changes").isEmpty());
}

// --- Ctrl+O ----------------------------------------------------------------------

TEST_F(UnsavedChanges, CtrlOOpens) {
  ScriptedEditor editor;
  QAction* open = nullptr;
  // The first menu in the bar is the File menu.
  for (QAction* item : editor.menuBar()->findChildren<QMenu*>().front()->actions())
    if (item->text() == "&Open...") open = item;
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->shortcut(), QKeySequence(QKeySequence::Open));

  editor.show();
  // The key below reaches the menu's shortcut only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  editor.openAnswers << "other.txt";
  QTest::keyClick(editor.TextArea(), Qt::Key_O, Qt::ControlModifier);
  // Nothing was changed, so the path box is the one thing asked and no question about changes
  // comes with it.
  EXPECT_EQ(editor.asked, QStringList{"open"});
  EXPECT_EQ(Paths(editor), "main;");
}

// --- The real question box ---------------------------------------------------------

// The editor with its own question box, answered by clicking it.
class BoxedEditor : public ScriptedEditor {
 protected:
  // Goes back to the editor's own question box. The path, text and error boxes are still answered
  // from the queues.
  QMessageBox::StandardButton AskSaveChanges() override { return EditorWindow::AskSaveChanges(); }
};

TEST_F(UnsavedChanges, QuestionBoxOffersSaveDiscardCancel) {
  BoxedEditor editor;
  editor.openAnswers << "doc.txt";
  editor.Open();
  AddTypedEntry(editor);
  editor.show();

  QMessageBox::StandardButtons offered;
  QMessageBox::StandardButton preset = QMessageBox::NoButton;
  QString text;
  // Waits for the box to show, then reads it and answers Discard.
  QTimer poll;
  // close() does not return while the question box is open, so the box is read and answered from a
  // timer running in its event loop. The captured locals outlive the timer's work, since they
  // belong to the test that waits in close().
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The box is not up yet; the timer tries again 10 ms later.
    if (!box) return;
    poll.stop();
    offered = box->standardButtons();
    // Turns the default button, a widget, back into its standard code so that it can be compared
    // with Save.
    preset = box->standardButton(box->defaultButton());
    text = box->text() + "|" + box->informativeText();
    // Comes last, because the click ends the box and lets close() go on.
    box->button(QMessageBox::Discard)->click();
  });
  poll.start(10);
  editor.close();

  EXPECT_EQ(offered, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  EXPECT_EQ(preset, QMessageBox::Save);
  EXPECT_EQ(text, "The entries have been changed.|Do you want to save the changes to \"doc.txt\"?");
  EXPECT_FALSE(editor.isVisible());
  // Discard closed the window without writing the added entry.
  EXPECT_EQ(ReadAll("doc.txt"), kDoc);
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the QApplication, which loads its platform plugin when it is built. A
  // platform already set in the environment is kept, for instance to watch the tests on a real
  // screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the tests close many windows
  ::testing::InitGoogleTest(&argc, argv);
  // Returns non-zero when a test failed, which becomes the exit code of the program.
  return RUN_ALL_TESTS();
}
