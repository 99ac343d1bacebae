// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/Theme.h"

#include "Core/DesktopAppearance.h"
#include "Core/Settings/ThemeCurrent.h"
#include "DesignSystem/MaterialFill.h"
#include "DesignSystem/SegmentFill.h"
#include "DesignSystem/StatValueFit.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/ThemePalette.h"
#include "DesignSystem/ThemeTint.h"

#include <QJSEngine>

namespace {

// Does not own the theme. It turns null when that object is destroyed, and instance() then returns
// the fallback.
QPointer<Theme> g_instance;

AppTheme themeNamed(const QString &name)
{
    return fromRaw<AppTheme>(name).value_or(AppTheme::violet);
}

} // namespace

Theme::Theme(ThemeCurrent &current, DesktopAppearance *desktop, QObject *parent)
    : QObject(parent)
    , m_current(current)
    , m_desktop(desktop)
{
    // No colours are cached here: current() and palette() resolve them from the holder's theme on
    // each read, so passing the change on is enough.
    connect(&m_current, &ThemeCurrent::themeChanged, this, [this] {
        Q_EMIT themeChanged();
        Q_EMIT colorsChanged();
    });
    if (m_desktop)
        connect(m_desktop, &DesktopAppearance::changed, this, &Theme::refreshDesktop);
    // Takes the starting state from the desktop; without this call, dark and reduced motion would
    // stay false until the first change.
    refreshDesktop();
}

void Theme::setInstance(Theme *theme)
{
    g_instance = theme;
}

Theme *Theme::instance()
{
    if (g_instance)
        return g_instance;
    // Built on the first call that finds no instance set, then kept for the rest of the program. A
    // QML engine keeps the singleton it was given, so call setInstance() before QML first uses
    // Theme.
    static Theme fallback(ThemeCurrent::shared(), nullptr);
    return &fallback;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = instance();
    // The object is either the static fallback or owned by the caller of setInstance(), so the
    // engine must not delete it.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

AppTheme Theme::theme() const
{
    return m_current.theme();
}

void Theme::setAppearance(AppearancePreference appearance)
{
    if (appearance == m_appearance)
        return;
    // Stored before the signal, so listeners read the new preference. dark() still has its old
    // value during appearanceChanged and is brought up to date by refreshDesktop().
    m_appearance = appearance;
    Q_EMIT appearanceChanged();
    refreshDesktop();
}

void Theme::refreshDesktop()
{
    // A missing desktop and a desktop without a preference both count as light.
    const bool systemDark = m_desktop && m_desktop->prefersDark().value_or(false);
    // An explicit light or dark preference overrides the desktop; with light, both conditions are
    // false.
    const bool dark = m_appearance == AppearancePreference::dark
                      || (m_appearance == AppearancePreference::system && systemDark);
    const bool reduceMotion = m_desktop && m_desktop->reduceMotion();
    // Motion and darkness are compared separately, so a desktop change notifies only for what
    // really differs. Each field is set before its signal, because bindings read it again at once.
    if (reduceMotion != m_reduceMotion) {
        m_reduceMotion = reduceMotion;
        Q_EMIT reduceMotionChanged();
    }
    if (dark != m_dark) {
        m_dark = dark;
        Q_EMIT darkChanged();
        Q_EMIT colorsChanged();
    }
}

QString Theme::name() const
{
    return rawValue(theme());
}

QString Theme::appearanceName() const
{
    return rawValue(m_appearance);
}

ThemeColors Theme::current() const
{
    // Follows both the theme and m_dark, which is why colorsChanged is emitted when either one
    // changes.
    return ThemeColors::resolve(ThemePalette::spec(theme()), m_dark);
}

PaletteColors Theme::palette() const
{
    return PaletteColors::resolve(ThemePalette::fixed(), ThemePalette::selection(theme()), m_dark);
}

QString Theme::symbolFamily() const
{
    return Symbols::fontFamily();
}

ThemeColors Theme::spec(const QString &themeName, bool dark) const
{
    return ThemeColors::resolve(ThemePalette::spec(themeNamed(themeName)), dark);
}

QColor Theme::themedTint(int rgb, const QString &themeName, bool dark) const
{
    return ThemeTint::themedTint(quint32(rgb), themeNamed(themeName)).resolved(dark);
}

QColor Theme::material(const QString &material, bool dark) const
{
    return MaterialFill::forMaterial(material).resolved(dark);
}

SurfaceShadow Theme::shadow(int level) const
{
    return SurfaceShadow::forElevation(level);
}

ButtonLook Theme::primaryButton(bool large, bool pressed, bool enabled) const
{
    return ButtonLook::primary(large, pressed, enabled);
}

ButtonLook Theme::secondaryButton(bool pressed) const
{
    return ButtonLook::secondary(pressed);
}

ButtonLook Theme::ghostButton(bool pressed) const
{
    return ButtonLook::ghost(pressed);
}

int Theme::filledSegments(double value, int segments) const
{
    return SegmentFill::filledSegments(value, segments);
}

qreal Theme::statValueSize(qreal naturalWidth, qreal availableWidth) const
{
    return StatValueFit::pointSize(naturalWidth, availableWidth);
}

QStringList Theme::themeNames() const
{
    QStringList names;
    // Gives the same raw values that name() returns and that spec() and themedTint() accept.
    for (AppTheme theme : allCases<AppTheme>())
        names.append(rawValue(theme));
    return names;
}
