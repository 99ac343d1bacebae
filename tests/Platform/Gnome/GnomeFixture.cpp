// SPDX-License-Identifier: GPL-3.0-or-later
#include "GnomeFixture.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Types into a GNOME session through Mutter's remote-desktop interface on D-Bus and follows a GTK
// entry process through the lines it prints. SetUp starts the session first, because the bus
// address comes from its environment, and then opens the keyboard. The entry's output is taken in
// only when read() runs, so waits call it inside their condition. focus() joins both sides by
// tapping a key and then polling the entry.
const QString mutter = u"org.gnome.Mutter.RemoteDesktop"_s;

} // namespace

MutterKeyboard::MutterKeyboard(const QDBusConnection &bus)
    : m_bus(bus)
{
    QDBusInterface remote(mutter, u"/org/gnome/Mutter/RemoteDesktop"_s, mutter, m_bus);
    const QDBusReply<QDBusObjectPath> session = remote.call(u"CreateSession"_s);
    // m_session stays empty here, which makes isStarted() false and leaves the destructor nothing
    // to stop.
    if (!session.isValid())
        return;
    m_session = session.value().path();
    QDBusInterface(mutter, m_session, mutter + u".Session"_s, m_bus).call(u"Start"_s);
    // The first key after the start is lost: a harmless one goes first.
    key(XKB_KEY_Shift_L, true);
    key(XKB_KEY_Shift_L, false);
}

MutterKeyboard::~MutterKeyboard()
{
    if (isStarted())
        QDBusInterface(mutter, m_session, mutter + u".Session"_s, m_bus).call(u"Stop"_s);
}

void MutterKeyboard::key(quint32 keysym, bool down)
{
    QDBusInterface(mutter, m_session, mutter + u".Session"_s, m_bus)
        .call(u"NotifyKeyboardKeysym"_s, keysym, down);
}

void MutterKeyboard::hold(const QList<quint32> &modifiers, quint32 keysym, int heldMs)
{
    for (quint32 modifier : modifiers)
        key(modifier, true);
    key(keysym, true);
    QTest::qWait(heldMs);
    key(keysym, false);
    // Modifiers are released in reverse: Ctrl, Shift, V down becomes V, Shift, Ctrl up.
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        key(*it, false);
}

GtkEntry::GtkEntry(const GnomeSession &session, const QStringList &arguments)
{
    QProcessEnvironment env = session.environment();
    env.insert(u"GDK_BACKEND"_s, u"wayland"_s);
    m_process.setProcessEnvironment(env);
    m_process.start(u"/usr/bin/python3"_s, QStringList{QStringLiteral(QUENVO_GTK_ENTRY)} + arguments);
}

GtkEntry::~GtkEntry()
{
    m_process.kill();
    m_process.waitForFinished(2000);
}

void GtkEntry::read()
{
    // Only whole lines are taken; a partly received one stays buffered for the next call.
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine().trimmed();
        if (line == "READY")
            m_focused = true;
        else if (line == "COPIED")
            ++m_copies;
        else if (line.startsWith('{'))
            m_keys.append(QJsonDocument::fromJson(line).object().value(u"key"_s).toString());
        else if (line.startsWith('"'))
            m_text = QJsonDocument::fromJson("[" + line + "]").array().first().toString();
    }
}

bool GtkEntry::copy(const QString &text)
{
    // Compared with the count from before the request, so a copy already counted cannot pass for
    // this one.
    const int before = m_copies;
    // The text is wrapped in a JSON array and the brackets are cut off again, leaving a quoted
    // string. Line breaks inside it are escaped, so each request stays on one line.
    m_process.write(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + '\n');
    return QTest::qWaitFor([&] {
        read();
        return m_copies > before;
    }, 5000);
}

void GnomeFixture::SetUp()
{
    ASSERT_TRUE(m_gnome.start()) << m_gnome.error().toStdString();
    m_keys = std::make_unique<MutterKeyboard>(bus());
    ASSERT_TRUE(m_keys->isStarted());
}

bool GnomeFixture::focus(GtkEntry &entry)
{
    // Each round taps Shift and then polls for up to half a second, so a tap that comes too early
    // is followed by another.
    return QTest::qWaitFor([&] {
        m_keys->tap({}, XKB_KEY_Shift_L);
        return QTest::qWaitFor([&] { entry.read(); return entry.isFocused(); }, 500);
    }, 20000);
}

QDBusConnection GnomeFixture::bus() const
{
    return QDBusConnection::connectToBus(m_gnome.environment().value(u"DBUS_SESSION_BUS_ADDRESS"_s),
                                         u"gnome-session"_s);
}

QStringList GnomeFixture::listed() const
{
    const QString value = QString::fromUtf8(m_gnome.run(
        u"gsettings"_s, {u"get"_s, u"org.gnome.settings-daemon.plugins.media-keys"_s, u"custom-keybindings"_s}));
    // A value of ['/a/', '/b/'] yields /a/ and /b/; without quoted parts the list is empty.
    static const QRegularExpression quoted(u"'([^']*)'"_s);
    QStringList paths;
    for (const QRegularExpressionMatch &match : quoted.globalMatch(value))
        paths << match.captured(1);
    return paths;
}
