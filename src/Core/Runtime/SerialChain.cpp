// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Runtime/SerialChain.h"

#include "Core/Runtime/Tasks.h"

#include <QObject>
#include <QThread>

SerialChainStopped::SerialChainStopped()
    : std::runtime_error("the serial chain was stopped before the job ran")
{
}

SerialChain::SerialChain(const QString &name)
    : m_thread(new QThread)
    , m_worker(new QObject)
{
    m_thread->setObjectName(name);
    m_worker->moveToThread(m_thread);
    // The worker is deleted on its own thread as the thread ends; the jobs
    // still queued die with it and their promises cancel the callers' futures.
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

SerialChain::~SerialChain()
{
    *m_stopping = true;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool SerialChain::isChainThread() const
{
    return QThread::currentThread() == m_thread;
}

void SerialChain::post(std::function<void()> job)
{
    enqueue([job = std::move(job)] {
        try {
            job();
        } catch (...) {
            Tasks::reportEscaped(QStringLiteral("serial chain job"), std::current_exception());
        }
    });
}

void SerialChain::enqueue(std::function<void()> job)
{
    // A job skipped at shutdown is destroyed unrun; its promise then cancels
    // the caller's future.
    QMetaObject::invokeMethod(m_worker, [stopping = m_stopping, job = std::move(job)] {
        if (!*stopping)
            job();
    }, Qt::QueuedConnection);
}
