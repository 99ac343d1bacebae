// SPDX-License-Identifier: GPL-3.0-or-later
// A window that drags the files named on its command line, as a file
// manager does: pressing the mouse in it starts a drag of their file URLs
// (text/uri-list, in the given order). It reports on stdout:
//   ready <pid>                    shown
//   frame <x> <y> <width> <height> its place on the screen
//   dropped <action>               the drag ended (copy, move, link, none)
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    std::fputs(QByteArray(line + '\n').constData(), stdout);
    std::fflush(stdout);
}

class DragSource : public QWidget
{
public:
    explicit DragSource(QList<QUrl> urls)
        : m_urls(std::move(urls))
    {
        setWindowTitle(QStringLiteral("Drag source"));
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *mime = new QMimeData;
        mime->setUrls(m_urls);
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        say("dropped " + QByteArray(action == Qt::CopyAction   ? "copy"
                                    : action == Qt::MoveAction ? "move"
                                    : action == Qt::LinkAction ? "link"
                                                               : "none"));
    }

private:
    QList<QUrl> m_urls;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString &path : app.arguments().mid(1))
        urls << QUrl::fromLocalFile(path);
    DragSource window(urls);
    window.setGeometry(20, 20, 160, 120);
    window.show();
    QTimer::singleShot(300, &window, [&window] {
        say("ready " + QByteArray::number(QCoreApplication::applicationPid()));
        const QRect frame(window.mapToGlobal(QPoint(0, 0)), window.size());
        say("frame " + QByteArray::number(frame.x()) + ' ' + QByteArray::number(frame.y()) + ' '
            + QByteArray::number(frame.width()) + ' ' + QByteArray::number(frame.height()));
    });
    return app.exec();
}
