// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/SettingsWriter.h"

#include <QEvent>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QVariant>

namespace {

// A burst of changes (a reset sets every key) is written once.
constexpr int kQuietMs = 50;

// Keeps a QSettings from writing its file by itself after a change (it asks
// itself to, with an update request): the writer decides when.
class NoSelfWrites : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::UpdateRequest || QObject::eventFilter(watched, event);
    }
};

} // namespace

SettingsWriter::SettingsWriter(QSettings &settings)
    : m_context(new NoSelfWrites)
    , m_file(new QSettings(settings.fileName(), settings.format(), m_context))
    , m_quiet(new QTimer(m_context))
{
    // Both QSettings share the file's state in this process: what the
    // caller sets, this one writes.
    m_file->setAtomicSyncRequired(true);
    m_file->installEventFilter(m_context);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMs);
    connect(m_quiet, &QTimer::timeout, m_file, [file = m_file] { file->sync(); });
    m_thread.setObjectName(QStringLiteral("Settings writer"));
    m_context->moveToThread(&m_thread);
    // Only when nothing else wants the processor: the main thread, and so
    // the interface, never waits for a core while a large file is written.
    m_thread.start(QThread::IdlePriority);
    settings.installEventFilter(this);
}

SettingsWriter::~SettingsWriter()
{
    flush();
    QMetaObject::invokeMethod(m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void SettingsWriter::setValue(const QString &key, const QVariant &value)
{
    QMetaObject::invokeMethod(
        m_context,
        [this, key, value] {
            m_file->setValue(key, value);
            m_quiet->start();
        },
        Qt::QueuedConnection);
}

void SettingsWriter::remove(const QString &key)
{
    QMetaObject::invokeMethod(
        m_context,
        [this, key] {
            m_file->remove(key);
            m_quiet->start();
        },
        Qt::QueuedConnection);
}

void SettingsWriter::schedule()
{
    QMetaObject::invokeMethod(m_quiet, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void SettingsWriter::flush()
{
    // Someone waits for this write: it gets a fair share of the processor
    // meanwhile, however busy the machine is.
    m_thread.setPriority(QThread::NormalPriority);
    const auto back = qScopeGuard([this] { m_thread.setPriority(QThread::IdlePriority); });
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
