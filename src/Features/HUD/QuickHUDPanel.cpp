// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/QuickHUDPanel.h"

#include "Core/Logging/Log.h"
#include "Platform/Desktop/OverlayDesktop.h"

#include <QPainterPath>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;

namespace {

// Hosts the QML card in a top-level QQuickView and keeps the native window's input region and mask
// in step with its size. The constructor loads the scene and forwards changes of the root item's
// implicit size as fittingSizeChanged. Resizing and showing both end in applyShape(), which needs
// a native window and so does nothing before one exists. If the scene fails to load, the root
// stays null and the methods that use it check for that.
const QUrl viewUrl(u"qrc:/qt-project.org/imports/Quenvo/Features/HUD/HUDView.qml"_s);

// The card's rounded rectangle as a region, for the window's shape.
QRegion roundedRegion(const QRect &rect, int radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

QuickHUDPanel::QuickHUDPanel(QObject *coordinator, QObject *settings, OverlayDesktop &desktop, QObject *parent)
    : HUDPanel(parent)
    , m_desktop(desktop)
    , m_view(std::make_unique<QQuickView>())
{
    m_view->setTitle(tr("Dictation"));
    m_view->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // The alpha channel has to be requested before the native window is created, or the
    // transparent background could not show what lies below.
    QSurfaceFormat format = m_view->format();
    format.setAlphaBufferSize(8);
    m_view->setFormat(format);
    m_view->setColor(Qt::transparent);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    // Initial properties must be in place before setSource(), which creates the root object from
    // them.
    m_view->setInitialProperties({{u"coordinator"_s, QVariant::fromValue(coordinator)},
                                  {u"settings"_s, QVariant::fromValue(settings)}});
    m_view->setSource(viewUrl);
    for (const QQmlError &error : m_view->errors())
        Log::ui().error(u"Dictation display: "_s + error.toString());
    m_root = m_view->rootObject();
    if (m_root) {
        connect(m_root, &QQuickItem::implicitWidthChanged, this, &HUDPanel::fittingSizeChanged);
        connect(m_root, &QQuickItem::implicitHeightChanged, this, &HUDPanel::fittingSizeChanged);
    }
}

QuickHUDPanel::~QuickHUDPanel() = default;

QSizeF QuickHUDPanel::fittingSize() const
{
    // Without a root this is a default QSizeF, which is invalid (-1 by -1) rather than zero.
    return m_root ? QSizeF(m_root->implicitWidth(), m_root->implicitHeight()) : QSizeF();
}

QSizeF QuickHUDPanel::size() const { return m_view->size(); }

void QuickHUDPanel::resize(QSizeF size)
{
    // Rounding comes first, so fractional changes that land on the same whole pixels leave the
    // window and its shape alone.
    const QSize whole = size.toSize();
    if (whole == m_view->size())
        return;
    m_view->resize(whole);
    applyShape();
}

void QuickHUDPanel::move(QPointF topLeft) { m_view->setPosition(topLeft.toPoint()); }

bool QuickHUDPanel::isVisible() const { return m_view->isVisible(); }

void QuickHUDPanel::orderFront()
{
    // The window manager forgets the desktop and state hints whenever the
    // window is withdrawn: give them again before each mapping.
    m_desktop.prepare(*m_view);
    m_view->show();
    applyShape();
}

void QuickHUDPanel::orderOut() { m_view->hide(); }

void QuickHUDPanel::setAlpha(double alpha)
{
    m_alpha = alpha;
    if (m_root)
        m_root->setOpacity(alpha);
}

void QuickHUDPanel::applyShape()
{
    // A size set before the first show gets its shape later, when orderFront() calls this again
    // after show().
    if (!m_view->handle())
        return;
    // A 400 by 120 window leaves a 332 by 52 card at (34, 34); a side of 68 or less leaves nothing
    // to shape.
    const QRect card = QRect(QPoint(0, 0), m_view->size()).adjusted(cardMargin, cardMargin, -cardMargin, -cardMargin);
    if (card.isEmpty())
        return;
    m_desktop.setInputRegion(*m_view, QRegion(card));
    // An empty region removes the mask, so a compositor gets the whole window with its soft
    // margin.
    m_view->setMask(m_desktop.compositing() ? QRegion() : roundedRegion(card, cardRadius));
}
