// For window tests: the ways a user activates a clickable control (a link, a clickable panel),
// and ways that must not activate it; the keys that press a focused button.
#pragma once

#include <QTest>
#include <QWidget>
#include <functional>

namespace kit::testing {

struct Activation {
  const char* what;
  std::function<void(QWidget*)> act;
  bool activates;
};

inline const Activation kActivations[] = {
    {"left click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }, true},
    {"Enter",
     [](QWidget* w) {
       w->setFocus();
       QTest::keyClick(w, Qt::Key_Return);
     },
     true},
    {"keypad Enter",
     [](QWidget* w) {
       w->setFocus();
       QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
     },
     true},
    {"Space",
     [](QWidget* w) {
       w->setFocus();
       QTest::keyClick(w, Qt::Key_Space);
     },
     true},
    {"right click", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }, false},
    {"middle click", [](QWidget* w) { QTest::mouseClick(w, Qt::MiddleButton); }, false},
    {"pressed, then let go outside",
     [](QWidget* w) {
       QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, 5));
       QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(w->width() + 5, w->height() + 5));
     },
     false},
    {"a letter",
     [](QWidget* w) {
       w->setFocus();
       QTest::keyClick(w, Qt::Key_A);
     },
     false},
    {"Escape",
     [](QWidget* w) {
       w->setFocus();
       QTest::keyClick(w, Qt::Key_Escape);
     },
     false},
};

// The keys that press a focused button: Enter, keypad Enter and Space, each pressed on the
// control given.
struct ButtonKey {
  const char* what;
  std::function<void(QWidget*)> press;
};

inline const ButtonKey kButtonKeys[] = {
    {"Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }},
    {"keypad Enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier); }},
    {"Space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }},
};

}  // namespace kit::testing
