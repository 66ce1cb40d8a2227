#include "pagesave.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>

namespace kit {

namespace {

constexpr int kPngWidth = 1240;  // A4 at 150 pixels per inch

}  // namespace

QString WithPageSuffix(const QString& path, const QString& filter) {
  for (const char* suffix : {".pdf", ".png"}) {
    if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return path;
  }
  return path +
         (filter.contains(QLatin1String("*.png")) ? QLatin1String(".png") : QLatin1String(".pdf"));
}

bool SavePage(const QString& path, const QString& title, const PagePainter& paint) {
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
    writer.setTitle(title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    painted = PaintPage(writer, paint);
  }
  return painted && file.error() == QFileDevice::NoError && file.size() > 0;
}

void SavePageAs(Desktop& desktop, QWidget* owner, const QString& file_name, const QString& title,
                const PagePainter& paint, FailureBox failure) {
  QString filter;
  const QString chosen = desktop.chooseSaveFile(owner, file_name + QStringLiteral(".pdf"),
                                                QString::fromLatin1(kPageFilters), &filter);
  if (chosen.isEmpty()) return;
  const QString path = WithPageSuffix(chosen, filter);
  if (!SavePage(path, title, paint)) {
    (desktop.*failure)(owner, QStringLiteral("Не удалось сохранить файл ") + path);
  }
}

}  // namespace kit
