// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/SettingsWriter.h"

#include <QEvent>
#include <QSettings>
#include <QTimer>

namespace {

// A burst of changes (a reset sets every key) is written once.
constexpr int kQuietMs = 50;

} // namespace

SettingsWriter::SettingsWriter(QSettings &settings)
    : m_context(new QObject)
    , m_file(new QSettings(settings.fileName(), settings.format(), m_context))
    , m_quiet(new QTimer(m_context))
{
    // Both QSettings share the file's state in this process: what the
    // caller sets, this one writes.
    m_file->setAtomicSyncRequired(true);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMs);
    connect(m_quiet, &QTimer::timeout, m_file, [file = m_file] { file->sync(); });
    m_thread.setObjectName(QStringLiteral("Settings writer"));
    m_context->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
    settings.installEventFilter(this);
}

SettingsWriter::~SettingsWriter()
{
    flush();
    QMetaObject::invokeMethod(m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SettingsWriter::schedule()
{
    QMetaObject::invokeMethod(m_quiet, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void SettingsWriter::flush()
{
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            m_quiet->stop();
            m_file->sync();
        },
        Qt::BlockingQueuedConnection);
}

bool SettingsWriter::eventFilter(QObject *watched, QEvent *event)
{
    // QSettings writes itself when it sees this request; the writer's
    // thread does that instead.
    if (event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}
