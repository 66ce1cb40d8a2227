#include "pagesave.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kit {

namespace {

constexpr int kPngWidth = 1240;  // A4 at 150 pixels per inch

}  // namespace

bool PaintPage(QPaintDevice& device, const PagePainter& paint) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The largest rectangle of A4's proportions in the device, at its top left.
  const QSizeF area(device.width(), device.height());
  const QSizeF fitted = kA4Page.scaled(area, Qt::KeepAspectRatio);
  painter.setViewport(0, 0, qRound(fitted.width()), qRound(fitted.height()));
  painter.setWindow(0, 0, qRound(kA4Page.width()), qRound(kA4Page.height()));
  paint(painter, QRectF(QPointF(0, 0), kA4Page));
  return painter.end();
}

QImage PageImage(int width, const PagePainter& paint) {
  const int height = qRound(width * kA4Page.height() / kA4Page.width());
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  PaintPage(image, paint);
  return image;
}

QString WithPageSuffix(const QString& path, const QString& filter) {
  for (const char* suffix : {".pdf", ".png"}) {
    if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return path;
  }
  return path +
         (filter.contains(QLatin1String("*.png")) ? QLatin1String(".png") : QLatin1String(".pdf"));
}

bool SavePage(const QString& path, const PagePainter& paint) {
  if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
    return PageImage(kPngWidth, paint).save(path, "PNG");
  }
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return false;
  // The writer reports no failure to open its file, so the file is opened here.
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  bool painted = false;
  {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    painted = PaintPage(writer, paint);
  }
  return painted && file.error() == QFileDevice::NoError && file.size() > 0;
}

void SavePageAs(Desktop& desktop, QWidget* owner, const QString& suggested_name,
                const PagePainter& paint, FailureBox failure) {
  QString filter;
  const QString chosen =
      desktop.chooseSaveFile(owner, suggested_name, QString::fromLatin1(kPageFilters), &filter);
  if (chosen.isEmpty()) return;
  const QString path = WithPageSuffix(chosen, filter);
  if (!SavePage(path, paint)) {
    (desktop.*failure)(owner, QStringLiteral("Не удалось сохранить файл ") + path);
  }
}

}  // namespace kit
