// The edit lines that take a typed name: the name lists' edit lines, the name-number and
// perception edits, and the profile's comparison edit.
#pragma once

#include <QString>

#include "core/letters/shortstring.h"

class QLineEdit;

// The longest name the program holds, in characters (one cp1251 byte each).
using onomel::kNameLength;

// Sets the edit's text only when it differs, so that an equal text fires no change.
void SetTextIfChanged(QLineEdit* edit, const QString& text);

// Puts a typed name in the form the name edits show: capital first letter, small letters after
// it, at most kNameLength characters; the caret, and a selection with its anchor, stay where they
// were.
void CapitalizeEdit(QLineEdit* edit);

// Shows text in the edit in place of what was typed, the caret and a selection with its anchor
// where they were (as far as the text reaches); nothing happens when the text is the same.
void ShowEditText(QLineEdit* edit, const QString& shown);
