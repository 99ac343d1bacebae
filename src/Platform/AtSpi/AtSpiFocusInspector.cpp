// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtSpiFocusInspector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVariant>
#include <atspi/atspi.h>
#include <optional>

namespace {

// Tells whether the focused element of a process is a password field. For this process Qt's focus
// object answers; for another one, the application elements with its process id are searched depth
// first by a single Walk, which shares its element count and clock among them. The first focused
// element found decides by its role. A search that was cut short or met no such application gives
// `unknown`, while a complete search without a focused element gives `notSecure`.
constexpr int maxElements = 4000;
// Looked at on entering each element, so a bus call already under way can run past it.
constexpr qint64 budgetMs = 400;
constexpr int callTimeoutMs = 250;

// Owns one reference of a GObject-based AT-SPI value.
template<typename T>
struct Ref {
    T *p = nullptr;
    explicit Ref(T *object) : p(object) {}
    // A copy would drop the same reference a second time.
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    ~Ref() { if (p) g_object_unref(p); }
    explicit operator bool() const { return p != nullptr; }
};

// An element whose states cannot be read counts as not having the state.
bool hasState(AtspiAccessible *node, AtspiStateType state)
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(node));
    return states && atspi_state_set_contains(states.p, state);
}

// Good for one search: the clock runs from construction, and `exhausted` is never reset.
class Walk
{
public:
    // The role of the focused element under `node`; none when there is none.
    // `exhausted` tells whether the bound cut the walk short.
    std::optional<AtspiRole> focusedRoleUnder(AtspiAccessible *node, bool isRoot)
    {
        // The count goes up first, so 4000 elements are looked at and the next one ends the walk.
        if (++m_visited > maxElements || m_clock.elapsed() > budgetMs) {
            exhausted = true;
            return std::nullopt;
        }
        // The root is the application itself, not an element on screen, so neither its focus nor
        // its visibility is tested.
        if (!isRoot && hasState(node, ATSPI_STATE_FOCUSED)) {
            GError *error = nullptr;
            const AtspiRole role = atspi_accessible_get_role(node, &error);
            g_clear_error(&error);
            return role;
        }
        // What is not showing is left out with everything below it, which saves many bus calls in
        // large applications.
        if (!isRoot && !hasState(node, ATSPI_STATE_SHOWING))
            return std::nullopt;
        GError *error = nullptr;
        const int count = atspi_accessible_get_child_count(node, &error);
        g_clear_error(&error);
        for (int i = 0; i < count && !exhausted; ++i) {
            Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(node, i, &error));
            g_clear_error(&error);
            if (!child)
                continue;
            if (auto role = focusedRoleUnder(child.p, false))
                return role;
        }
        // Also reached when a deeper call hit the bound; the caller has to look at `exhausted` to
        // tell the two apart.
        return std::nullopt;
    }

    bool exhausted = false;

private:
    QElapsedTimer m_clock = [] { QElapsedTimer t; t.start(); return t; }();
    int m_visited = 0;
};

} // namespace

AtSpiFocusInspector::AtSpiFocusInspector()
{
    // 0: initialised now, 1: already initialised; anything else: no bus.
    m_ready = atspi_init() <= 1;
    if (m_ready)
        atspi_set_timeout(callTimeoutMs, callTimeoutMs * 4);
}

FocusSecurity AtSpiFocusInspector::focusedFieldSecurity(qint64 pid)
{
    // Comes before the m_ready test, so the own process gets an answer even without an
    // accessibility bus.
    if (pid == QCoreApplication::applicationPid())
        return inProcessSecurity();
    if (!m_ready || pid <= 0)
        return FocusSecurity::unknown;
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop)
        return FocusSecurity::unknown;
    // Nothing keeps the cache current while no listener runs: read afresh.
    atspi_accessible_clear_cache(desktop.p);
    GError *error = nullptr;
    const int apps = atspi_accessible_get_child_count(desktop.p, &error);
    g_clear_error(&error);
    bool sawApp = false;
    // Made before the loop, so the time spent finding the application counts towards the 400 ms
    // too.
    Walk walk;
    for (int i = 0; i < apps && !walk.exhausted; ++i) {
        Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.p, i, &error));
        g_clear_error(&error);
        if (!app || qint64(atspi_accessible_get_process_id(app.p, nullptr)) != pid)
            continue;
        sawApp = true;
        // Without a focused element here the loop goes on, as another application element may have
        // the same process id.
        if (auto role = walk.focusedRoleUnder(app.p, true))
            return *role == ATSPI_ROLE_PASSWORD_TEXT ? FocusSecurity::secure : FocusSecurity::notSecure;
    }
    // Finding no focus proves something only when the application was seen and searched to the
    // end.
    if (!sawApp || walk.exhausted)
        return FocusSecurity::unknown;
    return FocusSecurity::notSecure;
}

FocusSecurity AtSpiFocusInspector::inProcessSecurity()
{
    // QLineEdit, TextInput and TextField all name it echoMode; Normal is 0.
    const QObject *focus = QGuiApplication::focusObject();
    // No focus object, or one without this property, gives an invalid value and so `notSecure`.
    // For a QLineEdit, Password is 2 and NoEcho is 1; both count as secure.
    const QVariant echoMode = focus ? focus->property("echoMode") : QVariant();
    return echoMode.isValid() && echoMode.toInt() != 0 ? FocusSecurity::secure : FocusSecurity::notSecure;
}
