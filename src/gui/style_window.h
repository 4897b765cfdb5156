// style_window.h - the HTML style window: the font and the ten styles of the
// HTML generator, edited on a working copy with a preview of each class.
#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>

#include "console/html_styles.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zelmar {

class StyleWindow : public QDialog {
 public:
  // The boxes the "..." buttons open; tests put their own answers in.
  using ColourBox = std::function<std::optional<uint32_t>(uint32_t colour, QWidget* parent)>;
  using FontBox = std::function<std::optional<QString>(const QString& face, int size, QWidget* parent)>;

  explicit StyleWindow(const HtmlStyleTable& settings, QWidget* parent = nullptr);

  // The working copy: after OK, what the generator is to take.
  const HtmlStyleTable& Working() const { return working_; }
  void SetColourBox(ColourBox box) { colourBox_ = std::move(box); }
  void SetFontBox(FontBox box) { fontBox_ = std::move(box); }

 private:
  void Build();
  void Refresh();
  void ShowPreview();
  HtmlStyle& Selected() { return working_.styles[static_cast<size_t>(selected_)]; }
  void ChooseFont();
  void ChooseColour();
  void SetFlag(int32_t HtmlStyle::*flag, bool on);

  HtmlStyleTable working_;
  int selected_ = 0;
  ColourBox colourBox_;
  FontBox fontBox_;
  QLineEdit* fontField_ = nullptr;
  QLineEdit* colourField_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QCheckBox* italic_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QListWidget* classes_ = nullptr;
  QLabel* preview_ = nullptr;
};

}  // namespace zelmar
