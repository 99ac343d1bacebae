// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryFile>

/// A second, private X server (Xvfb) started without the XTEST extension,
/// for tests of what happens when keys cannot be synthesised. Stopped on
/// destruction.
class XServerWithoutXTest
{
public:
    XServerWithoutXTest();
    ~XServerWithoutXTest();

    /// Its display name (":N"); empty when it did not start.
    QByteArray display() const { return m_display; }

private:
    QProcess m_server;
    QTemporaryFile m_displayFile;
    QByteArray m_display;
};
