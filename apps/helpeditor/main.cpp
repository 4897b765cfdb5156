// main.cpp - the help editor program: one window until it is closed.
#include <QApplication>

#include "editor_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zelmar::EditorWindow window;
  window.show();
  return app.exec();
}
