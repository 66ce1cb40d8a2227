#include "windowsetup.h"

#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

static void InitResources() { Q_INIT_RESOURCE(onomel); }

void LoadProgramResources() { [[maybe_unused]] static const bool loaded = (InitResources(), true); }

void FixAndCentre(QWidget* window) {
  window->setFixedSize(window->size());
  if (const QScreen* screen = window->screen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
}

QPixmap LoadPngPicture(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}
