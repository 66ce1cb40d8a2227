/*
 * Puts the application-wide names and style in place first, so that the window is built under
 * them.
 */
#include "startup.h"

#include "kit/application.h"
#include "kit/classicpalette.h"

std::unique_ptr<Tfmain> StartKvadrel(kit::Desktop& desktop) {
  kit::SetUpApplication({.name = QStringLiteral("kvadrel"),
                         .display_name = QStringLiteral("Магический квадрат Пифагора"),
                         .desktop_file = QStringLiteral("org.example.Kvadrel")},
                        kit::ClassicStyle());
  // The caller owns the window.
  return std::make_unique<Tfmain>(desktop);
}
