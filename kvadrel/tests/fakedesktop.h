// A Desktop for window tests: records what the window asks of the desktop instead of showing
// boxes, opening programs, printing or touching the clipboard.
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <vector>

#include "widgets/desktop.h"

class FakeDesktop final : public Desktop {
 public:
  void showMessage(QWidget*, const QString& text) override { messages.push_back(text); }
  void openAddress(QWidget*, const QString& address) override { addresses.push_back(address); }
  void copyText(const QString& text) override { copied.push_back(text); }
  // Answers the scripted path and kind, recording what was offered.
  QString chooseSaveFile(QWidget*, const QString& suggested, const QString& filters,
                         QString* chosen_filter) override {
    offered.push_back(suggested);
    offered_filters = filters;
    if (chosen_filter) *chosen_filter = save_filter;
    return save_path;
  }
  // Prints into a PDF file at print_path, or cancels when that is empty.
  bool choosePrinter(QWidget*, QPrinter& printer) override {
    ++printer_asked;
    printed_page_size = printer.pageLayout().pageSize().id();
    if (print_path.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(print_path);
    return true;
  }

  std::vector<QString> messages;
  std::vector<QString> addresses;
  std::vector<QString> copied;
  std::vector<QString> offered;
  QString offered_filters;
  QString save_path, save_filter;
  QString print_path;
  int printer_asked = 0;
  QPageSize::PageSizeId printed_page_size = QPageSize::Custom;
};
