// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Gives each test a window of its own and a theme that starts out light, and registers the
// statically linked QML plugin the snippets import. show() turns QML text into an item in that
// window, child() looks up its parts and render() grabs a frame.
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

void QuickFixture::SetUp()
{
    Theme::setInstance(&theme);
    theme.setAppearance(AppearancePreference::light);
    view = std::make_unique<QQuickView>();
    view->setResizeMode(QQuickView::SizeViewToRootObject);
}

void QuickFixture::TearDown()
{
    // The view goes first, while the theme its items may refer to is still installed.
    view.reset();
    Theme::setInstance(nullptr);
    ThemeCurrent::shared().setTheme(AppTheme::violet);
}

QQuickItem *QuickFixture::show(const QByteArray &qml)
{
    QQmlComponent component(view->engine());
    component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Quenvo.DesignSystem\n" + qml, QUrl());
    auto *item = qobject_cast<QQuickItem *>(component.create());
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    if (!item)
        return nullptr;
    item->setParentItem(view->contentItem());
    // setParentItem only places the item in the scene; this makes the view own it, so it is
    // deleted with the view unless a test deletes it earlier.
    item->setParent(view.get());
    // An item with no size still gets a window of 1 by 1.
    view->resize(qMax(1, int(item->width())), qMax(1, int(item->height())));
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    render();
    m_root = item;
    return item;
}

QQuickItem *QuickFixture::child(const char *name) const
{
    QObject *root = m_root ? static_cast<QObject *>(m_root) : view->rootObject();
    return root ? root->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

QImage QuickFixture::render()
{
    return view->grabWindow();
}
