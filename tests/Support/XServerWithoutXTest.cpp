// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServerWithoutXTest.h"

#include <QDeadlineTimer>
#include <QThread>

using namespace Qt::StringLiterals;

XServerWithoutXTest::XServerWithoutXTest()
{
    // Opening creates the temporary file and gives it its name, which the next step needs.
    if (!m_displayFile.open())
        return;
    // -displayfd picks a free display and writes its number to the file.
    m_server.setStandardOutputFile(m_displayFile.fileName());
    m_server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-extension"_s, u"XTEST"_s, u"-nolisten"_s, u"tcp"_s});
    if (!m_server.waitForStarted())
        return;
    QDeadlineTimer deadline(5000);
    QByteArray number;
    // The number appears only once the server is up, so the file is polled every 20 ms for up to
    // five seconds. "1" and a newline become ":1"; a timeout leaves the name empty.
    while ((number = m_displayFile.readAll().trimmed()).isEmpty() && !deadline.hasExpired())
        QThread::msleep(20);
    if (!number.isEmpty())
        m_display = ':' + number;
}

XServerWithoutXTest::~XServerWithoutXTest()
{
    m_server.terminate();
    m_server.waitForFinished(2000);
}
