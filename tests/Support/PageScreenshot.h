// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <functional>

class QQuickItem;

/// Pictures of pages for a person to look at, rendered offscreen.
///
/// A page is given as a QML document (usually one line that imports its
/// feature module and instantiates the page). It is rendered in the light
/// and the dark appearance of the current theme and saved as
/// `<QUENVO_SCREENSHOT_DIR>/<page>/<state>-light.png` and `…-dark.png` (the
/// build folder's screenshots/ when run by ctest). The test binary must
/// import the QML plugins the document uses (Q_IMPORT_QML_PLUGIN) and, for a
/// page that reads AppContext, keep a MockAppContext alive meanwhile.
namespace PageScreenshot {

/// The detail area of the main window at its default size.
inline constexpr QSize pageSize{788, 680};

/// Renders `qml` at `size` in the light (`dark` false) or dark appearance,
/// with `properties` set on the root object before it completes. Returns
/// the picture, or a null image after adding a test failure with the QML
/// errors. Events are processed for `settleMs` first, so loaders and
/// bindings finish; then `inspect`, when given, sees the root item as it
/// is drawn.
QImage render(const QByteArray &qml, bool dark, QSize size = pageSize, const QVariantMap &properties = {},
              int settleMs = 50, const std::function<void(QQuickItem *)> &inspect = {});

/// Renders both appearances and saves them for `page` in `state`; returns
/// true when both pictures were made and saved. `settleMs` as for render()
/// (longer for a page that animates into place).
bool save(const QString &page, const QString &state, const QByteArray &qml, QSize size = pageSize,
          const QVariantMap &properties = {}, int settleMs = 50);

/// Where save() puts the picture of `page` in `state`.
QString path(const QString &page, const QString &state, bool dark);

} // namespace PageScreenshot
