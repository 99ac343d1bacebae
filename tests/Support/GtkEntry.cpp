// SPDX-License-Identifier: GPL-3.0-or-later
#include "GtkEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs a GTK text entry in a Python process and follows it through the lines it prints. read()
// sorts them into m_ready, m_text and m_keys, and waitReady(), text() and keys() call it before
// they answer.
GtkEntry::GtkEntry(const QProcessEnvironment &environment)
{
    QProcessEnvironment env = environment;
    env.insert(u"GDK_BACKEND"_s, u"wayland"_s);
    m_process.setProcessEnvironment(env);
    m_process.start(u"/usr/bin/python3"_s, {QStringLiteral(QUENVO_GTK_ENTRY), u"--keys"_s});
}

GtkEntry::~GtkEntry()
{
    m_process.kill();
    m_process.waitForFinished(2000);
}

bool GtkEntry::waitReady(int timeoutMs)
{
    return QTest::qWaitFor([&] { return read(), m_ready; }, timeoutMs);
}

QString GtkEntry::text()
{
    read();
    return m_text;
}

QStringList GtkEntry::keys()
{
    read();
    return m_keys;
}

std::string GtkEntry::errors()
{
    return m_process.readAllStandardError().toStdString();
}

void GtkEntry::read()
{
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        if (line == "READY") {
            m_ready = true;
            continue;
        }
        // Each line holds one JSON value, wrapped in an array to make a full document: "abc" is
        // parsed as ["abc"]. Objects add a key press, while a string replaces the whole text.
        const QJsonValue value = QJsonDocument::fromJson("[" + line + "]").array().first();
        if (value.isObject())
            m_keys << value.toObject().value("key"_L1).toString();
        else
            m_text = value.toString();
    }
}
