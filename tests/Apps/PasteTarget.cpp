// SPDX-License-Identifier: GPL-3.0-or-later
// A window with a plain and a password line edit, for paste and focus tests.
// It reports on stdout, one line each, with text percent-encoded:
//   ready <pid>              shown
//   text <field> <text>      a field changed (field: plain or secret)
//   copied                   after "copy"
//   clipboard <text> <html>  after "dump"
// and takes commands on stdin:
//   focus plain|secret | copy <text> [<html>] | dump | clear
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void say(const QByteArray &line)
{
    std::fputs(QByteArray(line + '\n').constData(), stdout);
    std::fflush(stdout);
}

QByteArray encoded(const QString &text)
{
    const QByteArray bytes = text.toUtf8().toPercentEncoding();
    return bytes.isEmpty() ? QByteArrayLiteral("-") : bytes;
}

QString decoded(const QByteArray &word)
{
    return word == "-" ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(word));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setDesktopFileName(u"quenvo-paste-target"_s);
    QWidget window;
    window.setWindowTitle(u"Paste target"_s);
    auto *plain = new QLineEdit(&window);
    auto *secret = new QLineEdit(&window);
    secret->setEchoMode(QLineEdit::Password);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(plain);
    layout->addWidget(secret);
    QObject::connect(plain, &QLineEdit::textChanged, [](const QString &t) { say("text plain " + encoded(t)); });
    QObject::connect(secret, &QLineEdit::textChanged, [](const QString &t) { say("text secret " + encoded(t)); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        for (const QByteArray &line : QByteArray(buffer, int(n)).split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            const QByteArray command = words.value(0);
            if (command == "focus") {
                window.activateWindow();
                (words.value(1) == "secret" ? secret : plain)->setFocus();
                say("focused " + words.value(1));
            } else if (command == "copy") {
                auto *data = new QMimeData;
                data->setText(decoded(words.value(1)));
                if (words.size() > 2)
                    data->setHtml(decoded(words.value(2)));
                QGuiApplication::clipboard()->setMimeData(data);
                say("copied");
            } else if (command == "dump") {
                const QMimeData *data = QGuiApplication::clipboard()->mimeData();
                say("clipboard " + encoded(data ? data->text() : QString()) + ' '
                    + encoded(data && data->hasHtml() ? data->html() : QString()));
            } else if (command == "clear") {
                plain->clear();
                secret->clear();
            }
        }
    });

    // Ready once the window manager has given us the focus, so a test's
    // keys reach the field.
    QObject::connect(&app, &QGuiApplication::focusWindowChanged, [&](QWindow *focus) {
        static bool told = false;
        if (focus && !told) {
            told = true;
            say("ready " + QByteArray::number(QCoreApplication::applicationPid()));
        }
    });
    window.show();
    window.activateWindow();
    plain->setFocus();
    return app.exec();
}
