#pragma once

// A Desktop for window tests: records every box, address and clipboard text instead of showing or
// opening anything, answers confirmations as scripted and draws the numbers it is given.

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "kit/testing/qtprint.h"
#include "widgets/desktop.h"

struct Box {
  enum Kind { Warning, Error, Confirm } kind;
  QString text;
  friend bool operator==(const Box&, const Box&) = default;
  friend void PrintTo(const Box& box, std::ostream* out) {
    *out << (box.kind == Warning ? "Warning: " : box.kind == Error ? "Error: " : "Confirm: ");
    PrintTo(box.text, out);
  }
};

class FakeDesktop final : public Desktop {
 public:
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
  QString chooseSaveFile(QWidget*, const QString& suggested_name, const QString&,
                         QString* chosen_filter) override {
    suggested_names.push_back(suggested_name);
    if (chosen_filter) *chosen_filter = save_filter;
    return save_path;
  }
  void seedRandomFromClock() override { ++seeds; }
  int drawFrom0To3() override {
    ++draws;
    return draw;
  }

  // Records a box; on_box sees it while it would be on screen.
  void Show(const Box& box) {
    boxes.push_back(box);
    if (on_box) on_box(box);
  }

  std::vector<Box> boxes;
  std::function<void(const Box&)> on_box;
  std::deque<bool> answers;  // the answers to the next confirmations, Yes = true
  std::vector<QString> addresses;
  std::vector<QString> clipboard;
  std::vector<QString> suggested_names;
  QString save_path;  // what every save question answers; empty: cancelled
  QString save_filter = QStringLiteral("PNG (*.png)");  // the kind of file it picks
  int seeds = 0;
  int draws = 0;
  int draw = 3;  // what every draw gives
};
