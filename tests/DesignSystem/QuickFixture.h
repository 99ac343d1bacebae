// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Mocks/MockDesktopAppearance.h"
#include "Core/Settings/ThemeCurrent.h"
#include "DesignSystem/Theme.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

#include <memory>

/// A QML view over a theme whose desktop the test controls. Items are
/// created from QML text inside the view, laid out and rendered offscreen.
class QuickFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Shows `qml` (a document importing QtQuick and the design system) in
    /// the view; returns its root item, or null after a failed test assertion.
    QQuickItem *show(const QByteArray &qml);
    /// The root's descendant named `name`, or null.
    QQuickItem *child(const char *name) const;
    /// Lays out and renders the view once; returns the picture.
    QImage render();

    MockDesktopAppearance desktop;
    Theme theme{ThemeCurrent::shared(), &desktop};
    std::unique_ptr<QQuickView> view;

private:
    QPointer<QQuickItem> m_root;
};
