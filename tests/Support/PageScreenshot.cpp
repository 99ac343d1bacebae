// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/PageScreenshot.h"

#include "Core/Mocks/MockDesktopAppearance.h"
#include "Core/Settings/ThemeCurrent.h"
#include "DesignSystem/Theme.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace PageScreenshot {

// Turns QML text into pictures: render() installs a temporary theme, loads the document into a
// window, waits for it to settle and grabs it, while save() does this for light and dark and
// writes each picture where path() says. The theme instance is shared state, replaced for the
// length of one render() and then put back, so renders must not overlap. Failures are recorded as
// test failures as well as returned.
QImage render(const QByteArray &qml, bool dark, QSize size, const QVariantMap &properties, int settleMs,
              const std::function<void(QQuickItem *)> &inspect)
{
    MockDesktopAppearance desktop;
    Theme theme(ThemeCurrent::shared(), &desktop);
    theme.setAppearance(dark ? AppearancePreference::dark : AppearancePreference::light);
    Theme *previous = Theme::instance();
    Theme::setInstance(&theme);

    QImage picture;
    {
        // This scope ends the engine, window and page before the previous theme returns and the
        // local one is destroyed.
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(size);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("file:///screenshot.qml")));
        // Qt 6.4 crashes creating a component that failed to compile.
        std::unique_ptr<QObject> root(component.isError() ? nullptr
                                                          : component.createWithInitialProperties(properties));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item) {
            ADD_FAILURE() << "the page did not load: " << component.errorString().toStdString();
        } else {
            // The visual parent takes no ownership; `root` still owns the page.
            item->setParentItem(window.contentItem());
            item->setSize(size);
            window.show();
            if (QTest::qWaitForWindowExposed(&window)) {
                QTest::qWait(settleMs);
                picture = window.grabWindow();
                if (inspect)
                    inspect(item);
            } else {
                ADD_FAILURE() << "the screenshot window was never exposed";
            }
        }
        // The page goes first, while the window showing it and the engine behind it still exist.
        root.reset();
    }
    Theme::setInstance(previous);
    return picture;
}

QString path(const QString &page, const QString &state, bool dark)
{
    QString folder = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/quenvo-screenshots");
    // For example, page "History" in state "empty" with `dark` true gives
    // "<folder>/History/empty-dark.png".
    return folder + QLatin1Char('/') + page + QLatin1Char('/') + state
           + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"));
}

bool save(const QString &page, const QString &state, const QByteArray &qml, QSize size, const QVariantMap &properties,
          int settleMs)
{
    bool saved = true;
    // A failed light picture does not prevent the dark one from being tried; either failure makes
    // the result false.
    for (const bool dark : {false, true}) {
        const QImage picture = render(qml, dark, size, properties, settleMs);
        const QString file = path(page, state, dark);
        // QImage::save() does not create missing folders.
        QDir().mkpath(QFileInfo(file).path());
        if (picture.isNull() || !picture.save(file)) {
            ADD_FAILURE() << "could not make or save " << file.toStdString();
            saved = false;
        }
    }
    return saved;
}

} // namespace PageScreenshot
