// The Qt dialogs driven through their widgets: every event of the HTML style
// window, and the codes of the message box's buttons and the input box.
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "console/dialogs.h"
#include "gui/message_box.h"
#include "gui/qt_dialogs.h"
#include "gui/style_window.h"

using namespace zelmar;

namespace {

// Looks through the children at any depth for a widget of type W with this object name. When there
// is none, qFatal ends the whole run, so callers use the result without a null check.
template <typename W> W* Child(QWidget* parent, const char* name) {
  W* widget = parent->findChild<W*>(name);
  if (!widget) qFatal("no widget %s", name);
  return widget;
}

// Asking for QAbstractButton lets one helper serve check boxes and push buttons alike. With no
// position given, QTest clicks the middle of the widget.
void Click(QWidget* parent, const char* name) {
  QTest::mouseClick(Child<QAbstractButton>(parent, name), Qt::LeftButton);
}

// Clicks the list line of a class, as the user does.
void ChooseClass(StyleWindow& window, int row) {
  auto* list = Child<QListWidget>(&window, "classes");
  // The rectangle is in viewport coordinates, which is why the click below goes to the viewport
  // and not to the list itself.
  const QRect line = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
}

QString Field(QWidget* window, const char* name) { return Child<QLineEdit>(window, name)->text(); }
bool Checked(QWidget* window, const char* name) { return Child<QCheckBox>(window, name)->isChecked(); }

// Runs `act` on the modal window once it shows: the boxes wait in their own
// event loop, so the answer is given from a timer.
void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  // The timer and `act` are captured by value, because WhenModal returns before the box opens and
  // the lambda runs later from the box's event loop.
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    // No visible modal window yet: leave the timer running and look again 10 ms later.
    if (!modal || !modal->isVisible()) return;
    // Stopped before `act` runs, so that events handled while answering cannot fire it a second
    // time. The timer is still emitting its own signal here, hence deleteLater instead of delete.
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

// The value of the class is its index in the styles table. The style is returned by value, so a
// result kept by a test is a snapshot that later clicks do not change.
HtmlStyle StyleOf(const StyleWindow& window, StyleClass cls) {
  return window.Working().styles[static_cast<size_t>(cls)];
}

}  // namespace

// QTest runs the private slots as tests, in the order they are declared. Tests that hold a
// StyleWindow drive it directly, while those that go through QtDialogs block inside a modal box
// and must call WhenModal first.
class GuiTests : public QObject {
  Q_OBJECT

 private slots:
  void styleWindowOpensOnTheFirstClass() {
    HtmlStyleTable settings = BuiltinHtmlStyles();
    // Colours are stored with red in the low byte, and the field shows red first: 0x0000FF here
    // must read FF0000 below.
    settings.styles[0].colour = 0x0000FF;
    StyleWindow window(settings);
    QCOMPARE(window.windowTitle(), QString("HTML-Generator configuration"));
    QCOMPARE(window.size(), QSize(360, 250));
    auto* list = Child<QListWidget>(&window, "classes");
    QCOMPARE(list->count(), 10);
    QCOMPARE(list->item(0)->text(), QString("Default"));
    QCOMPARE(list->item(9)->text(), QString("Comment"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(Field(&window, "fontField"), QString("Courier New"));
    QVERIFY(Child<QLineEdit>(&window, "fontField")->isReadOnly());
    // Red first, from the first display on.
    QCOMPARE(Field(&window, "colourField"), QString("FF0000"));
    QVERIFY(!Checked(&window, "bold") && !Checked(&window, "italic") && !Checked(&window, "underline"));
    QCOMPARE(Child<QLabel>(&window, "preview")->text(), QString("any text"));
  }

  void choosingAClassShowsItsStyle() {
    StyleWindow window(BuiltinHtmlStyles());
    window.show();
    ChooseClass(window, 7);
    QVERIFY(Checked(&window, "bold"));
    QVERIFY(!Checked(&window, "italic"));
    // Blue is 0xFF0000 in the stored order and 0000FF in the field. The preview's QColor(0, 0,
    // 255) below confirms that the same value is decoded as blue there too.
    QCOMPARE(Field(&window, "colourField"), QString("0000FF"));
    auto* preview = Child<QLabel>(&window, "preview");
    QCOMPARE(preview->text(), QString("define"));
    QVERIFY(preview->font().bold());
    QCOMPARE(preview->font().pointSize(), 12);
    QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    ChooseClass(window, 9);
    QVERIFY(!Checked(&window, "bold") && Checked(&window, "italic"));
    QCOMPARE(Field(&window, "colourField"), QString("808080"));
    QCOMPARE(preview->text(), QString("'Ignored"));
    QVERIFY(preview->font().italic());
  }

  void checkBoxesSetTheSelectedStyle() {
    StyleWindow window(BuiltinHtmlStyles());
    window.show();
    ChooseClass(window, 9);
    // The class in row 9 starts out italic, so this click clears the flag, while the next two set
    // flags that were off.
    Click(&window, "italic");
    Click(&window, "bold");
    Click(&window, "underline");
    const HtmlStyle comment = StyleOf(window, StyleClass::Comment);
    QCOMPARE(comment.bold, 1);
    QCOMPARE(comment.italic, 0);
    QCOMPARE(comment.underline, 1);
    const QFont font = Child<QLabel>(&window, "preview")->font();
    QVERIFY(font.bold() && !font.italic() && font.underline());
    // The class in row 0 still equals its builtin style, which shows that the clicks did not reach
    // it.
    QCOMPARE(StyleOf(window, StyleClass::Default), BuiltinHtmlStyles().styles[0]);
  }

  void colourBoxSetsOrKeepsTheColour() {
    StyleWindow window(BuiltinHtmlStyles());
    window.show();
    ChooseClass(window, 1);
    // Starts at a value other than the expected 0x808000, so the comparison fails if the box is
    // not called.
    uint32_t preset = 1;
    std::optional<uint32_t> answer = 0x0000FF;
    // `answer` is captured by reference, so the test can change what the box gives between two
    // clicks without installing a new one.
    window.SetColourBox([&](uint32_t colour, QWidget*) {
      preset = colour;
      return answer;
    });
    Click(&window, "colourButton");
    QCOMPARE(preset, 0x808000u);
    QCOMPARE(StyleOf(window, StyleClass::Number).colour, 0x0000FFu);
    QCOMPARE(Field(&window, "colourField"), QString("FF0000"));
    // An empty optional is a cancelled box: the stored colour and the field must both keep the red
    // chosen before.
    answer = std::nullopt;
    Click(&window, "colourButton");
    QCOMPARE(StyleOf(window, StyleClass::Number).colour, 0x0000FFu);
    QCOMPARE(Field(&window, "colourField"), QString("FF0000"));
  }

  void fontBoxSetsTheFont() {
    StyleWindow window(BuiltinHtmlStyles());
    window.show();
    QString preset;
    int size = 0;
    std::optional<QString> answer = QString("DejaVu Sans Mono");
    // The box is handed the current face and the preview's size of 12 points, but it gives back a
    // face alone.
    window.SetFontBox([&](const QString& face, int points, QWidget*) {
      preset = face;
      size = points;
      return answer;
    });
    Click(&window, "fontButton");
    QCOMPARE(preset, QString("Courier New"));
    QCOMPARE(size, 12);
    QCOMPARE(window.Working().font, std::string("DejaVu Sans Mono"));
    QCOMPARE(Field(&window, "fontField"), QString("DejaVu Sans Mono"));
    // QFont::family() gives the family that was asked for, so this holds on machines that lack the
    // font.
    QCOMPARE(Child<QLabel>(&window, "preview")->font().family(), QString("DejaVu Sans Mono"));
    answer = std::nullopt;
    Click(&window, "fontButton");
    QCOMPARE(window.Working().font, std::string("DejaVu Sans Mono"));
  }

  void defaultsRestoreTheBuiltinStyles() {
    // A table built without BuiltinHtmlStyles has no bold in row 7, so the Defaults button has a
    // visible change to make.
    HtmlStyleTable settings;
    settings.font = "Mono";
    StyleWindow window(settings);
    window.show();
    ChooseClass(window, 7);
    QVERIFY(!Checked(&window, "bold"));
    Click(&window, "defaults");
    QCOMPARE(window.Working(), BuiltinHtmlStyles());
    QCOMPARE(Field(&window, "fontField"), QString("Courier New"));
    // Defaults also refreshes the controls for the row still selected: bold and blue belong to row
    // 7, not to the first row.
    QVERIFY(Checked(&window, "bold"));
    QCOMPARE(Field(&window, "colourField"), QString("0000FF"));
  }

  // Through the dialogs interface: OK hands the working copy back, Cancel
  // (also after Defaults) and closing leave the settings as they were.
  void okAppliesCancelDrops() {
    QtDialogs dialogs;
    HtmlStyleTable settings;
    settings.font = "Mono";
    // Must be set up before dialogs.StyleWindow, which does not return until the window has been
    // answered.
    WhenModal([](QWidget* window) {
      Click(window, "underline");
      Click(window, "ok");
    });
    QVERIFY(dialogs.StyleWindow(settings));
    // The window opens on the first class, so the underline lands in styles[0].
    QCOMPARE(settings.styles[0].underline, 1);
    QCOMPARE(settings.font, std::string("Mono"));

    // Taken after the accepted change, so the two rounds below are compared with the underlined
    // table and not with the original one.
    const HtmlStyleTable before = settings;
    WhenModal([](QWidget* window) {
      Click(window, "defaults");
      Click(window, "cancel");
    });
    QVERIFY(!dialogs.StyleWindow(settings));
    QCOMPARE(settings, before);

    WhenModal([](QWidget* window) {
      Click(window, "bold");
      window->close();
    });
    QVERIFY(!dialogs.StyleWindow(settings));
    QCOMPARE(settings, before);
  }

  void messageBoxButtonCodes() {
    struct Case {
      // The low digit picks the buttons and the next one the icon: 0x24 is button set 4 with icon
      // 0x20, and it answers with the codes of set 4.
      int flags;
      QMessageBox::StandardButton click;  // NoButton: Escape
      int code;
    } cases[] = {
        {0, QMessageBox::Ok, IdOk},       {0, QMessageBox::NoButton, IdOk},     {1, QMessageBox::Cancel, IdCancel},
        {1, QMessageBox::Ok, IdOk},       {1, QMessageBox::NoButton, IdCancel}, {2, QMessageBox::Abort, IdAbort},
        {2, QMessageBox::Retry, IdRetry}, {2, QMessageBox::Ignore, IdIgnore},   {2, QMessageBox::NoButton, IdAbort},
        {3, QMessageBox::Yes, IdYes},     {3, QMessageBox::No, IdNo},           {3, QMessageBox::NoButton, IdCancel},
        {0x24, QMessageBox::Yes, IdYes},  {0x34, QMessageBox::No, IdNo},        {4, QMessageBox::NoButton, IdNo},
        {5, QMessageBox::Retry, IdRetry}, {5, QMessageBox::NoButton, IdCancel}, {9, QMessageBox::Ok, IdOk},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
      WhenModal([c](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // Escape has a code in sets without a Cancel button too: Ok for set 0, Abort for set 2 and
        // No for set 4.
        if (c.click == QMessageBox::NoButton)
          QTest::keyClick(box, Qt::Key_Escape);
        else
          box->button(c.click)->click();
      });
      QCOMPARE(dialogs.Message("Title", "Text", c.flags), c.code);
    }
  }

  void messageBoxFlags() {
    struct Case {
      // The hundreds digit picks the default button, counted from 0. In 0x124, set 4 is Yes and
      // No, 0x20 is the question icon and 0x100 the second button, No. In 0x233, 0x200 is the
      // third button of set 3, Cancel.
      int flags;
      QMessageBox::Icon icon;
      QMessageBox::StandardButton defaultButton;
    } cases[] = {
        {0, QMessageBox::NoIcon, QMessageBox::Ok},          {0x13, QMessageBox::Critical, QMessageBox::Yes},
        {0x124, QMessageBox::Question, QMessageBox::No},    {0x233, QMessageBox::Warning, QMessageBox::Cancel},
        {0x241, QMessageBox::Information, QMessageBox::Ok},  // no third button: the first
    };
    for (const Case& c : cases) {
      // The box is built but not run, so its properties can be read without WhenModal.
      std::unique_ptr<QMessageBox> box = MakeMessageBox("T", "x", c.flags);
      QCOMPARE(box->icon(), c.icon);
      QCOMPARE(box->defaultButton(), box->button(c.defaultButton));
    }
  }

  void inputBoxGivesTheTextOrNothing() {
    QtDialogs dialogs;
    WhenModal([](QWidget* window) {
      auto* box = qobject_cast<QInputDialog*>(window);
      QCOMPARE(box->textValue(), QString("preset"));
      // The byte e9 is one Latin-1 character. The result below must hold that same single byte,
      // where UTF-8 would give two.
      box->setTextValue(QString::fromLatin1("typed \xe9"));
      box->accept();
    });
    QCOMPARE(dialogs.Input("Title", "Prompt", "preset"), std::string("typed \xe9"));
    // A rejected box gives an empty string and not the preset.
    WhenModal([](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
    QCOMPARE(dialogs.Input("Title", "Prompt", "preset"), std::string());
  }

  // A host that has an application object shares it with the module.
  void entryUsesTheHostsApplication() {
    QVERIFY(ZelmarGuiDialogs() != nullptr);
    // Repeated calls hand out the same object.
    QCOMPARE(ZelmarGuiDialogs(), ZelmarGuiDialogs());
  }
};

// Creates the QApplication before the tests run, which is the host application the last test
// relies on.
QTEST_MAIN(GuiTests)
#include "test_gui.moc"
