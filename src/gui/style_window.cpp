// style_window.cpp - the HTML style window's widgets, events and preview.
#include "gui/style_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <type_traits>

#include "console/style_colours.h"
#include "gui/qt_text.h"

namespace zelmar {

namespace {

// Builds the style window and keeps its widgets in step with working_, the copy being edited. Each
// edit, whether a check box, a "..." button, Defaults or a new class in the list, changes working_
// or selected_ and then calls Refresh, which fills the fields again and redraws the preview. The
// widgets hold no state of their own that counts; OK and Cancel only end the dialog, and the
// caller reads Working() afterwards.
constexpr int kPreviewSize = 12;

std::optional<uint32_t> PlatformColourBox(uint32_t colour, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(StyleQColor(colour), parent, "Color");
  if (!chosen.isValid()) return std::nullopt;
  return QColorStyle(chosen);
}

// Gives the family alone, since the style table's flags decide bold, italic and underline; nullopt
// means cancelled.
std::optional<QString> PlatformFontBox(const QString& face, int size, QWidget* parent) {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, QFont(face, size), parent, "Font");
  if (!chosen) return std::nullopt;
  return font.family();
}

// A widget at its place in the window. Texts are never cut: a label or
// check box whose text needs more room than its place (the desktop font may
// be larger than the one the places were made for) grows to the right and
// downwards; there is room for that beside each of them.
template <typename W> W* Place(W* widget, const char* name, int x, int y, int width, int height) {
  widget->setObjectName(name);
  if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QCheckBox, W>) {
    const QSize hint = widget->sizeHint();
    width = std::max(width, hint.width());
    height = std::max(height, hint.height());
  }
  widget->setGeometry(x, y, width, height);
  return widget;
}

QPushButton* Button(QWidget* parent, const char* text, const char* name, int x, int y, int width, int height) {
  return Place(new QPushButton(text, parent), name, x, y, width, height);
}

}  // namespace

StyleWindow::StyleWindow(const HtmlStyleTable& settings, QWidget* parent)
    : QDialog(parent), working_(settings), colourBox_(PlatformColourBox), fontBox_(PlatformFontBox) {
  // Build must come first, because Refresh writes through the widget pointers that Build sets.
  Build();
  Refresh();
}

void StyleWindow::Build() {
  setWindowTitle("HTML-Generator configuration");
  setFixedSize(360, 250);
  // Without a primary screen the pointer is null and the window's position is left to Qt.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  // The frames first, so the controls drawn over them stay on top.
  Place(new QGroupBox("Generic", this), "generic", 10, 10, 210, 40);
  Place(new QGroupBox("Tag-configuration", this), "tags", 10, 50, 210, 150);
  Place(new QGroupBox("Previews", this), "previews", 230, 160, 120, 80);

  // Every widget gets this window as its parent, so Qt deletes them with it and the member
  // pointers own nothing.
  QPushButton* ok = Button(this, "OK", "ok", 10, 210, 70, 30);
  QPushButton* cancel = Button(this, "Cancel", "cancel", 80, 210, 70, 30);
  QPushButton* defaults = Button(this, "Defaults", "defaults", 150, 210, 70, 30);
  ok->setDefault(true);

  Place(new QLabel("Font:", this), "fontLabel", 20, 28, 30, 13);
  fontField_ = Place(new QLineEdit(this), "fontField", 50, 25, 120, 20);
  // Read-only, so the font changes only through the button beside it or Defaults, and the text
  // shown is never parsed back.
  fontField_->setReadOnly(true);
  QPushButton* fontButton = Button(this, "...", "fontButton", 170, 25, 40, 20);

  bold_ = Place(new QCheckBox("Bold", this), "bold", 20, 70, 40, 20);
  italic_ = Place(new QCheckBox("Italic", this), "italic", 20, 90, 40, 20);
  underline_ = Place(new QCheckBox("Underline", this), "underline", 20, 110, 60, 20);
  colourField_ = Place(new QLineEdit(this), "colourField", 20, 165, 150, 20);
  colourField_->setReadOnly(true);
  QPushButton* colourButton = Button(this, "...", "colourButton", 170, 165, 40, 20);

  classes_ = Place(new QListWidget(this), "classes", 230, 10, 120, 150);
  for (int i = 0; i < kStyleClassCount; ++i) classes_->addItem(FromLatin1(StyleClassName(i)));
  // Row 0 matches the initial selected_. It is set before currentRowChanged is connected below;
  // otherwise Refresh would run here while preview_ is still null.
  classes_->setCurrentRow(0);

  preview_ = new QLabel(this);
  preview_->setObjectName("preview");
  preview_->setGeometry(240, 180, 100, 50);
  preview_->setAlignment(Qt::AlignCenter);
  // Plain text keeps Qt from guessing the format, so a sample that looks like markup is shown as
  // written.
  preview_->setTextFormat(Qt::PlainText);
  // The page the generator writes is white; so is the preview, whatever
  // the desktop's colours, and a colour 0 (none) shows as black text on it.
  preview_->setAutoFillBackground(true);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(defaults, &QPushButton::clicked, this, [this] {
    // Replaces the font and all the styles in the working copy, but the selected class stays.
    working_ = BuiltinHtmlStyles();
    Refresh();
  });
  connect(fontButton, &QPushButton::clicked, this, &StyleWindow::ChooseFont);
  connect(colourButton, &QPushButton::clicked, this, &StyleWindow::ChooseColour);
  connect(bold_, &QCheckBox::toggled, this, [this](bool on) { SetFlag(&HtmlStyle::bold, on); });
  connect(italic_, &QCheckBox::toggled, this, [this](bool on) { SetFlag(&HtmlStyle::italic, on); });
  connect(underline_, &QCheckBox::toggled, this, [this](bool on) { SetFlag(&HtmlStyle::underline, on); });
  connect(classes_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Qt reports row -1 when no item is current. Ignoring it keeps selected_ a valid index for
    // Selected().
    if (row < 0 || row >= kStyleClassCount) return;
    selected_ = row;
    Refresh();
  });
}

void StyleWindow::Refresh() {
  fontField_->setText(FromLatin1(working_.font));
  const HtmlStyle& style = Selected();
  for (auto [box, on] : {std::pair{bold_, style.bold}, {italic_, style.italic}, {underline_, style.underline}}) {
    // Without the blocker, setChecked would emit toggled when the state changes, and SetFlag would
    // write the flag back and run Refresh again from inside this loop.
    const QSignalBlocker quiet(box);
    box->setChecked(on != 0);
  }
  colourField_->setText(QString::fromStdString(RgbText(style.colour)));
  ShowPreview();
}

void StyleWindow::ShowPreview() {
  const HtmlStyle& style = Selected();
  QFont font(FromLatin1(working_.font), kPreviewSize);
  font.setBold(style.bold != 0);
  font.setItalic(style.italic != 0);
  font.setUnderline(style.underline != 0);
  preview_->setFont(font);
  QPalette palette = preview_->palette();
  // Window is the role that the automatic background fill paints with, and WindowText the one the
  // label draws its text in.
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, StyleQColor(style.colour));
  preview_->setPalette(palette);
  preview_->setText(FromLatin1(StyleClassSample(selected_)));
}

void StyleWindow::ChooseFont() {
  // A cancelled box or an empty family name leaves the font as it was. The font is shared by all
  // classes, unlike the colour and flags.
  if (std::optional<QString> face = fontBox_(FromLatin1(working_.font), kPreviewSize, this)) {
    if (!face->isEmpty()) working_.font = ToLatin1(*face);
  }
  Refresh();
}

void StyleWindow::ChooseColour() {
  // Writes to the selected class only; the box is modal to this window and opens on that class's
  // present colour.
  if (std::optional<uint32_t> colour = colourBox_(Selected().colour, this)) Selected().colour = *colour;
  Refresh();
}

// The member pointer picks the field, so one method serves all three check boxes. The flags are
// integers, stored as 1 or 0.
void StyleWindow::SetFlag(int32_t HtmlStyle::*flag, bool on) {
  Selected().*flag = on ? 1 : 0;
  Refresh();
}

}  // namespace zelmar
