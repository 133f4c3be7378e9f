/*
 * Records Qt's warning and worse messages in a global list, keeping the earlier handler in the
 * chain.
 */
#include "tests/support/QtWarnings.h"

#include <QtGlobal>

namespace {

QStringList* recorded = nullptr;
QtMessageHandler previous = nullptr;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Debug and info messages are left out; every message still reaches the previous handler.
  if (recorded && type != QtDebugMsg && type != QtInfoMsg) *recorded << message;
  if (previous) previous(type, context, message);
}

}  // namespace

QtWarnings::QtWarnings() {
  // Only one recorder may exist at a time.
  Q_ASSERT(!recorded);
  recorded = new QStringList;
  previous = qInstallMessageHandler(Record);
}

QtWarnings::~QtWarnings() {
  qInstallMessageHandler(previous);
  delete recorded;
  recorded = nullptr;
}

QStringList QtWarnings::Take() {
  const QStringList taken = *recorded;
  recorded->clear();
  return taken;
}
