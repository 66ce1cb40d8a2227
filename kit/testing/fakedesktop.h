// A Desktop for window tests: records every box, address, clipboard text and save or print
// question instead of showing or opening anything (no file dialog, no print preview), and answers
// them as scripted. A program whose
// windows ask more of the desktop derives its own fake from this one.
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "kit/desktop.h"
#include "kit/testing/qtprint.h"

namespace kit::testing {

struct Box {
  enum Kind { Message, Warning, Error, Confirm } kind;
  QString text;
  friend bool operator==(const Box&, const Box&) = default;
  friend void PrintTo(const Box& box, std::ostream* out) {
    constexpr const char* kKinds[] = {"Message: ", "Warning: ", "Error: ", "Confirm: "};
    *out << kKinds[box.kind];
    PrintTo(box.text, out);
  }
};

class FakeDesktop : public virtual Desktop {
 public:
  void showMessage(QWidget*, const QString& text) override { Show({Box::Message, text}); }
  void showWarning(QWidget*, const QString& text) override { Show({Box::Warning, text}); }
  void showError(QWidget*, const QString& text) override { Show({Box::Error, text}); }
  bool confirm(QWidget*, const QString& text) override {
    Show({Box::Confirm, text});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void openAddress(QWidget*, const QString& address) override { addresses.push_back(address); }
  void setClipboardText(const QString& text) override { clipboard.push_back(text); }
  // Answers the scripted path and kind, recording what was offered.
  QString chooseSaveFile(QWidget*, const QString& suggested_name, const QString& filters,
                         QString* chosen_filter) override {
    suggested_names.push_back(suggested_name);
    offered_filters = filters;
    if (chosen_filter) *chosen_filter = save_filter;
    return save_path;
  }
  // Answers the scripted path, recording the kinds offered.
  QString chooseOpenFile(QWidget*, const QString& filters) override {
    offered_open_filters = filters;
    ++open_questions;
    return open_path;
  }
  // Prints the page on A4 into a PDF file at print_path, as the preview's printer would, or
  // cancels when that is empty; records the document's name.
  Printed printPage(QWidget*, const QString& document_name, const PagePainter& paint) override {
    printed_documents.push_back(document_name);
    if (print_path.isEmpty()) return Printed::Cancelled;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(print_path);
    printer.setDocName(document_name);
    return PaintPage(printer, paint) ? Printed::Yes : Printed::Failed;
  }

  // Records a box; on_box sees it while it would be on screen.
  void Show(const Box& box) {
    boxes.push_back(box);
    if (on_box) on_box(box);
  }
  // The texts of the boxes shown, in their order.
  std::vector<QString> texts() const {
    std::vector<QString> texts;
    for (const Box& box : boxes) texts.push_back(box.text);
    return texts;
  }

  std::vector<Box> boxes;
  std::function<void(const Box&)> on_box;
  std::deque<bool> answers;  // the answers to the next confirmations, Yes = true
  std::vector<QString> addresses;
  std::vector<QString> clipboard;
  std::vector<QString> suggested_names;
  QString offered_filters;
  QString save_path;    // what every save question answers; empty: cancelled
  QString save_filter;  // the kind of file it picks
  QString open_path;    // what every open question answers; empty: cancelled
  QString offered_open_filters;
  int open_questions = 0;
  QString print_path;                      // where every print goes; empty: cancelled
  std::vector<QString> printed_documents;  // the name of each page offered for printing
};

}  // namespace kit::testing
