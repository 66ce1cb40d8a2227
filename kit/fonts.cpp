#include "fonts.h"

#include <QFont>

namespace kit {

void RegisterFontSubstitutes() {
  const QString sans = QStringLiteral("Liberation Sans");
  const QString serif = QStringLiteral("Liberation Serif");
  QFont::insertSubstitution(QStringLiteral("Arial"), sans);
  QFont::insertSubstitution(QStringLiteral("Arial Cyr"), sans);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
  QFont::insertSubstitution(QStringLiteral("Times New Roman Cyr"), serif);
}

QFont PixelFont(const char* family, int pixels, bool bold, bool italic) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont OwnTextFont(QFont font) {
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace kit
