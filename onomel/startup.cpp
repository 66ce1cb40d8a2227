#include "startup.h"

#include "Unit2.h"
#include "kit/application.h"
#include "widgets/desktop.h"
#include "widgets/hintdelay.h"

std::unique_ptr<TMainForm> StartOnomel(OnomelDesktop& desktop) {
  kit::SetUpApplication({.name = QStringLiteral("Onomel"),
                         .display_name = {},
                         .desktop_file = QStringLiteral("org.example.Onomel")},
                        ClassicStyleWithHintDelay());
  auto main_form = std::make_unique<TMainForm>(desktop);
  SetHintDelay(200);
  main_form->setAboutBox(std::make_unique<TAboutBox>(desktop, main_form.get()));
  return main_form;
}
