// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppTheme.h"
#include "Core/Models/AppearancePreference.h"
#include "DesignSystem/ButtonLook.h"
#include "DesignSystem/PaletteColors.h"
#include "DesignSystem/SurfaceShadow.h"
#include "DesignSystem/ThemeColors.h"
#include "DesignSystem/ThemeFonts.h"
#include "DesignSystem/ThemeMotion.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

class DesktopAppearance;
class ThemeCurrent;
class QJSEngine;
class QQmlEngine;

/// The design tokens as views read them: the current colour theme, light or
/// dark, the palettes resolved for both, fonts, motion and the few computed
/// looks (tints, shadows, button states, rating bars, stat figures).
///
/// The current theme is the shared theme holder's (ThemeCurrent, which the
/// settings store keeps in step with its setting). Light or dark follows the
/// appearance preference; "system" asks the desktop, and light stands when
/// the desktop states no preference. Every colour property notifies when
/// the theme or the appearance changes, so bindings redraw on their own.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The current theme's raw value ("violet"…).
    Q_PROPERTY(QString name READ name NOTIFY themeChanged)
    /// The appearance preference's raw value ("system", "light", "dark").
    Q_PROPERTY(QString appearance READ appearanceName NOTIFY appearanceChanged)
    /// Whether views draw the dark appearance.
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    /// Whether the desktop asks for reduced motion; animated components then hold still.
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    /// The current theme's palette for the current appearance.
    Q_PROPERTY(ThemeColors current READ current NOTIFY colorsChanged)
    /// The fixed colours and the selection colour for the current appearance.
    Q_PROPERTY(PaletteColors palette READ palette NOTIFY colorsChanged)
    /// The type scale.
    Q_PROPERTY(ThemeFonts font READ font CONSTANT)
    /// The standard animation durations.
    Q_PROPERTY(ThemeMotion motion READ motion CONSTANT)
    /// The font family of the symbol glyphs.
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)
    /// The text font family.
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT)

public:
    /// A theme that follows `current` and asks `desktop` (may be null: no
    /// preference, full motion). Deliberately not default-constructible:
    /// Qt 6.4 would then build QML's singleton with the constructor instead
    /// of taking create().
    Theme(ThemeCurrent &current, DesktopAppearance *desktop, QObject *parent = nullptr);

    /// Makes `theme` the instance QML gets; the caller keeps ownership.
    static void setInstance(Theme *theme);
    /// The instance QML gets: the one set, else a default over the shared
    /// holder with no desktop (light, full motion).
    static Theme *instance();
    /// The QML singleton factory: instance(), owned by C++.
    static Theme *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    /// The current theme: the holder's.
    AppTheme theme() const;
    AppearancePreference appearance() const { return m_appearance; }
    /// Applies the appearance preference; notifies only on a change.
    void setAppearance(AppearancePreference appearance);

    QString name() const;
    QString appearanceName() const;
    bool dark() const { return m_dark; }
    bool reduceMotion() const { return m_reduceMotion; }
    ThemeColors current() const;
    PaletteColors palette() const;
    ThemeFonts font() const { return ThemeFonts::shared(); }
    ThemeMotion motion() const { return {}; }
    QString symbolFamily() const;
    QString textFamily() const { return ThemeFonts::textFamily(); }

    /// The palette of the theme named `themeName` (violet for an unknown
    /// name) for the given appearance: previews of other themes.
    Q_INVOKABLE ThemeColors spec(const QString &themeName, bool dark) const;
    /// `rgb` (0xRRGGBB) turned into the hue of theme `themeName` for the
    /// given appearance. Callers pass `Theme.name` and `Theme.dark`, so the
    /// binding follows both.
    Q_INVOKABLE QColor themedTint(int rgb, const QString &themeName, bool dark) const;
    /// The translucent fill standing in for material `material` in the given appearance.
    Q_INVOKABLE QColor material(const QString &material, bool dark) const;
    /// The shadow of a surface at elevation `level`.
    Q_INVOKABLE SurfaceShadow shadow(int level) const;
    /// The look of a primary button.
    Q_INVOKABLE ButtonLook primaryButton(bool large, bool pressed, bool enabled) const;
    /// The look of a secondary button.
    Q_INVOKABLE ButtonLook secondaryButton(bool pressed) const;
    /// The look of a ghost button.
    Q_INVOKABLE ButtonLook ghostButton(bool pressed) const;
    /// How many of `segments` capsules a rating bar fills for `value`.
    Q_INVOKABLE int filledSegments(double value, int segments) const;
    /// The stat figure's size for a text `naturalWidth` wide at full size in `availableWidth`.
    Q_INVOKABLE qreal statValueSize(qreal naturalWidth, qreal availableWidth) const;
    /// The font to set the live transcript `text` in (ThemeFonts::transcriptFor).
    Q_INVOKABLE QFont transcriptFont(const QString &text) const { return ThemeFonts::transcriptFor(text); }
    /// The raw values of every theme, in order.
    Q_INVOKABLE QStringList themeNames() const;

Q_SIGNALS:
    void themeChanged();
    void appearanceChanged();
    void darkChanged();
    void reduceMotionChanged();
    /// Any resolved colour changed (theme or appearance).
    void colorsChanged();

private:
    void refreshDesktop();

    ThemeCurrent &m_current;
    QPointer<DesktopAppearance> m_desktop;
    AppearancePreference m_appearance = AppearancePreference::system;
    bool m_dark = false;
    bool m_reduceMotion = false;
};
