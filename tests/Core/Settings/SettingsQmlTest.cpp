// SPDX-License-Identifier: GPL-3.0-or-later
// QML binds to the store's and the theme holder's properties and follows
// their changes.
#include "Core/Settings/SettingsStore.h"
#include "Core/Settings/ThemeCurrent.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Binds a small QML object to the store and the shared theme holder, changes the store from C++
// and reads the bound values back. A setter emits its notify signal, the engine re-evaluates the
// binding during that call, and no event loop is needed in between. The theme takes a longer way:
// the store passes it to the holder, whose name the view shows. A second object then writes to the
// store from QML.
TEST(SettingsQmlTest, BindingsFollowTheStoreAndTheTheme)
{
    QTemporaryDir dir;
    // Declared before the engine and the views, so it is destroyed after them and no binding
    // outlives the object it reads.
    SettingsStore store(std::make_unique<QSettings>(dir.filePath(u"s.conf"_s), QSettings::NativeFormat));
    // Sets the shared holder to a known theme, since an earlier test in the same process may have
    // left another one.
    store.setAppTheme(AppTheme::violet);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            required property QtObject store
            required property QtObject theme
            property bool sounds: store.soundsEnabled
            property string language: store.uiLanguage
            property int minutes: store.idleUnloadMinutes
            property string themeName: theme.themeName
        })",
                      QUrl());
    // Required properties have to be supplied at creation; if one is missing, create returns null
    // and the assertion below prints the component's error.
    std::unique_ptr<QObject> view(component.createWithInitialProperties(
        {{u"store"_s, QVariant::fromValue<QObject *>(&store)},
         {u"theme"_s, QVariant::fromValue<QObject *>(&ThemeCurrent::shared())}}));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_TRUE(view->property("sounds").toBool());
    EXPECT_EQ(view->property("language").toString(), u"system"_s);
    EXPECT_EQ(view->property("themeName").toString(), u"violet"_s);

    store.setSoundsEnabled(false);
    store.setUiLanguage(u"de"_s);
    store.setIdleUnloadMinutes(5);
    store.setAppTheme(AppTheme::teal);
    EXPECT_FALSE(view->property("sounds").toBool());
    EXPECT_EQ(view->property("language").toString(), u"de"_s);
    EXPECT_EQ(view->property("minutes").toInt(), 5);
    EXPECT_EQ(view->property("themeName").toString(), u"teal"_s);

    // Writing from QML goes through the same assignment path.
    view->setProperty("sounds", true); // breaks the binding only; the store is untouched
    EXPECT_FALSE(store.soundsEnabled());
    QQmlComponent writer(&engine);
    writer.setData("import QtQml\nQtObject { required property QtObject store; Component.onCompleted: store.uiLanguage = \"fr\" }",
                   QUrl());
    // Component.onCompleted runs before this call returns, so the new language can be checked
    // straight away.
    std::unique_ptr<QObject> w(writer.createWithInitialProperties({{u"store"_s, QVariant::fromValue<QObject *>(&store)}}));
    ASSERT_TRUE(w) << writer.errorString().toStdString();
    EXPECT_EQ(store.uiLanguage(), u"fr"_s);
}
