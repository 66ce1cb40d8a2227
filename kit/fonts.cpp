#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace kit {

void RegisterFontSubstitutes() {
  const QString sans = QStringLiteral("Liberation Sans");
  const QString serif = QStringLiteral("Liberation Serif");
#ifdef Q_OS_WIN
  // Windows has the fonts themselves; the Cyrillic names are its old aliases of Arial and Times
  // New Roman, and Microsoft Sans Serif is the outline cut of MS Sans Serif. A family is always
  // tried before its substitutes, so the twins stand in only where a font is missing.
  QFont::insertSubstitutions(QStringLiteral("Arial Cyr"), {QStringLiteral("Arial"), sans});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman Cyr"),
                             {QStringLiteral("Times New Roman"), serif});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"), sans});
#else
  QFont::insertSubstitution(QStringLiteral("Arial Cyr"), sans);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
  QFont::insertSubstitution(QStringLiteral("Times New Roman Cyr"), serif);
#endif
  QFont::insertSubstitution(QStringLiteral("Arial"), sans);
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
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
