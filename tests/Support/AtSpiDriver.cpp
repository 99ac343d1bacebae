// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/AtSpiDriver.h"

#include <QElapsedTimer>
#include <QTest>

#include <atspi/atspi.h>

#include <functional>

namespace {

// Drives another process's user interface through the AT-SPI accessibility bus, finding controls
// by role and name. Each public call looks up the application by process id, walks its showing
// nodes and then asks the node found for the interface it needs. Lookups with a timeout repeat the
// whole walk every pollMs until it succeeds, so no node is kept between calls. Errors from the bus
// are cleared and appear only as empty or false results.
constexpr int pollMs = 50;
// Upper bound for the children looked at in one walk, so that a huge tree can't hold up a test.
constexpr int maxNodes = 20000;

// Owns one reference of a GObject-based AT-SPI value.
template<typename T>
class Ref
{
public:
    Ref() = default;
    explicit Ref(T *object) : m_p(object) {}
    // Leaves the source empty, so the reference is released once. Declaring the moves also removes
    // copying, which would release it twice.
    Ref(Ref &&other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    // The swap hands the old object to the source, whose destructor releases it.
    Ref &operator=(Ref &&other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }
    ~Ref()
    {
        if (m_p)
            g_object_unref(m_p);
    }
    T *get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T *m_p = nullptr;
};

// Takes over a string allocated by GLib and frees it. Null becomes an empty string, which is how a
// failed call shows up in the callers.
QString takeString(gchar *value)
{
    const QString result = QString::fromUtf8(value ? value : "");
    g_free(value);
    return result;
}

QString roleName(AtspiAccessible *node)
{
    GError *error = nullptr;
    const QString role = takeString(atspi_accessible_get_role_name(node, &error));
    // Also resets the pointer to null, which GLib requires before an error variable is passed to
    // another call.
    g_clear_error(&error);
    return role;
}

QString nameOf(AtspiAccessible *node)
{
    GError *error = nullptr;
    const QString name = takeString(atspi_accessible_get_name(node, &error));
    g_clear_error(&error);
    return name;
}

// A node whose states can't be read counts as not having the state.
bool hasState(AtspiAccessible *node, AtspiStateType state)
{
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(node));
    return states && atspi_state_set_contains(states.get(), state);
}

// Visits `node` and the showing nodes below it, depth first, until `visit`
// returns true; returns the node it stopped at.
Ref<AtspiAccessible> search(AtspiAccessible *node, const std::function<bool(AtspiAccessible *)> &visit, int &budget)
{
    // Only the children are tested, never the node passed in, so the application or window itself
    // can't be the result.
    GError *error = nullptr;
    const int count = atspi_accessible_get_child_count(node, &error);
    g_clear_error(&error);
    // The budget is passed by reference and shared by the whole recursion. Children that are
    // skipped use it up too.
    for (int i = 0; i < count && budget > 0; ++i, --budget) {
        Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(node, i, &error));
        g_clear_error(&error);
        // A hidden child is skipped with everything below it, so controls on pages that aren't
        // showing are not found.
        if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING))
            continue;
        if (visit(child.get()))
            return child;
        // The child itself was tested first, so a parent wins over a matching descendant.
        if (Ref<AtspiAccessible> found = search(child.get(), visit, budget))
            return found;
    }
    return {};
}

} // namespace

// Holds what the driver remembers between calls: the process, an optional window name and whether
// the bus was reached. The lookups build on each other, from application() to root() to findOnce()
// to find().
struct AtSpiDriver::State
{
    qint64 pid = 0;
    QString window;
    bool available = false;

    // The application's root, looked up afresh each time: Qt publishes it
    // only once the first window exists.
    Ref<AtspiAccessible> application() const
    {
        Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (!desktop)
            return {};
        // Nothing keeps the cache current while no listener runs: read afresh.
        atspi_accessible_clear_cache(desktop.get());
        GError *error = nullptr;
        const int count = atspi_accessible_get_child_count(desktop.get(), &error);
        g_clear_error(&error);
        for (int i = 0; i < count; ++i) {
            Ref<AtspiAccessible> app(atspi_accessible_get_child_at_index(desktop.get(), i, &error));
            g_clear_error(&error);
            if (!app)
                continue;
            // The process id singles out the app under test even when another program has the same
            // name.
            const guint id = atspi_accessible_get_process_id(app.get(), &error);
            g_clear_error(&error);
            if (qint64(id) == pid) {
                // Controls come and go with pages: never answer from a stale cache.
                atspi_accessible_set_cache_mask(app.get(), ATSPI_CACHE_NONE);
                return app;
            }
        }
        return {};
    }

    // The application, or the window searches are limited to.
    Ref<AtspiAccessible> root() const
    {
        Ref<AtspiAccessible> app = application();
        if (!app || window.isEmpty())
            return app;
        GError *error = nullptr;
        const int count = atspi_accessible_get_child_count(app.get(), &error);
        g_clear_error(&error);
        for (int i = 0; i < count; ++i) {
            Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(app.get(), i, &error));
            g_clear_error(&error);
            if (child && nameOf(child.get()) == window && hasState(child.get(), ATSPI_STATE_SHOWING))
                return child;
        }
        // There is no fallback to the whole application: while the named window isn't showing,
        // searches limited to it find nothing.
        return {};
    }

    // One walk without waiting, giving the first match in depth-first order. Two controls with the
    // same role and name can't be told apart, except by limiting the search with setWindow().
    Ref<AtspiAccessible> findOnce(const QString &role, const QString &name) const
    {
        Ref<AtspiAccessible> app = root();
        if (!app)
            return {};
        int budget = maxNodes;
        return search(app.get(), [&](AtspiAccessible *node) {
            // Both have to match in full. The role is asked for only when the name fits, which
            // saves a call to the other process for nearly all nodes.
            return nameOf(node) == name && roleName(node) == role;
        }, budget);
    }

    // Looks before it checks the clock, so a timeout of zero still makes one attempt. A slow walk
    // isn't interrupted and can take the call past its limit.
    Ref<AtspiAccessible> find(const QString &role, const QString &name, int timeoutMs) const
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (Ref<AtspiAccessible> node = findOnce(role, name))
                return node;
            if (clock.elapsed() >= timeoutMs)
                return {};
            // qWait keeps this process's event loop running, so a fake server or timer in the test
            // goes on working meanwhile.
            QTest::qWait(pollMs);
        }
    }
};

AtSpiDriver::AtSpiDriver(qint64 pid)
    : m_state(std::make_unique<State>())
{
    m_state->pid = pid;
    // 0: initialised now, 1: already initialised; anything else: no bus.
    m_state->available = atspi_init() <= 1;
}

// Defined here because the unique_ptr needs the complete State to delete it.
AtSpiDriver::~AtSpiDriver() = default;

// Reports how atspi_init() went in the constructor. The other methods don't check it, so callers
// ask first.
bool AtSpiDriver::isAvailable() const
{
    return m_state->available;
}

bool AtSpiDriver::waitFor(const QString &role, const QString &name, int timeoutMs)
{
    return bool(m_state->find(role, name, timeoutMs));
}

// Polls single walks until one finds nothing. An application or window that can't be found counts
// as gone as well.
bool AtSpiDriver::waitForGone(const QString &role, const QString &name, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_state->findOnce(role, name)) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(pollMs);
    }
    return true;
}

// The empty action name makes invoke() choose the control's main action.
bool AtSpiDriver::press(const QString &role, const QString &name, int timeoutMs)
{
    return invoke(role, name, QString(), timeoutMs);
}

// Waits for the control, reads the names of its actions and runs one by its index. The timeout
// covers only the wait for the control to show up, not the action. An unknown action name returns
// false without doing anything.
bool AtSpiDriver::invoke(const QString &role, const QString &name, const QString &actionName, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    // A missing node and a node that offers no actions both end in a null reference and a false
    // result.
    Ref<AtspiAction> action(node ? atspi_accessible_get_action_iface(node.get()) : nullptr);
    if (!action)
        return false;
    GError *error = nullptr;
    const int count = atspi_action_get_n_actions(action.get(), &error);
    g_clear_error(&error);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << takeString(atspi_action_get_action_name(action.get(), i, &error));
        g_clear_error(&error);
    }
    // No name asked for: the control's main action. A focusable control
    // also offers "SetFocus", which Qt may list first.
    qsizetype index = names.indexOf(actionName);
    if (actionName.isEmpty()) {
        // "Press" is preferred; otherwise the first action other than "SetFocus" is taken. For
        // "SetFocus", "Toggle" the index becomes 1, and for "SetFocus" alone it stays -1 and the
        // call fails.
        index = names.indexOf(QStringLiteral("Press"));
        for (qsizetype i = 0; i < names.size() && index < 0; ++i)
            if (names[i] != QStringLiteral("SetFocus"))
                index = i;
    }
    if (index < 0)
        return false;
    const bool done = atspi_action_do_action(action.get(), int(index), &error);
    g_clear_error(&error);
    return done;
}

// Returns the content of a text control. An empty result can mean an empty control or one that
// never appeared.
QString AtSpiDriver::text(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    if (!node)
        return {};
    Ref<AtspiText> text(atspi_accessible_get_text_iface(node.get()));
    // Controls without the text interface have only their accessible name to offer.
    if (!text)
        return nameOf(node.get());
    GError *error = nullptr;
    // The length serves as the end offset below, so the whole content is fetched.
    const int length = atspi_text_get_character_count(text.get(), &error);
    g_clear_error(&error);
    const QString value = takeString(atspi_text_get_text(text.get(), 0, length, &error));
    g_clear_error(&error);
    return value;
}

// Replaces the whole content in one call, without simulated key presses. Fails for controls that
// don't offer the editable text interface.
bool AtSpiDriver::setText(const QString &role, const QString &name, const QString &value, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    if (!node)
        return false;
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(node.get()));
    if (!editable)
        return false;
    GError *error = nullptr;
    // The temporary UTF-8 copy lives until the end of this statement, which covers the call.
    const bool done = atspi_editable_text_set_text_contents(editable.get(), value.toUtf8().constData(), &error);
    g_clear_error(&error);
    return done;
}

// Asks the control to take the focus through its component interface; focused() tells where the
// focus really is.
bool AtSpiDriver::focus(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    if (!node)
        return false;
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(node.get()));
    if (!component)
        return false;
    GError *error = nullptr;
    const bool done = atspi_component_grab_focus(component.get(), &error);
    g_clear_error(&error);
    return done;
}

// Waits for the control to appear, not for the state, which is read once. False can therefore also
// mean that the control was never found.
bool AtSpiDriver::isChecked(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    return node && hasState(node.get(), ATSPI_STATE_CHECKED);
}

// To prove that a control is disabled, confirm with waitFor() that it exists, since a missing one
// gives false too.
bool AtSpiDriver::isEnabled(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    return node && hasState(node.get(), ATSPI_STATE_ENABLED);
}

// Stays in force for later calls until it is changed; an empty name widens the searches to the
// whole application again.
void AtSpiDriver::setWindow(const QString &name)
{
    m_state->window = name;
}

// Looks once, without waiting, and gives "role: name" of the first showing node that has the
// focus. The result is empty when there is none.
QString AtSpiDriver::focused()
{
    Ref<AtspiAccessible> app = m_state->root();
    if (!app)
        return {};
    int budget = maxNodes;
    Ref<AtspiAccessible> node =
        search(app.get(), [](AtspiAccessible *n) { return hasState(n, ATSPI_STATE_FOCUSED); }, budget);
    return node ? roleName(node.get()) + QStringLiteral(": ") + nameOf(node.get()) : QString();
}

bool AtSpiDriver::isSelected(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    return node && hasState(node.get(), ATSPI_STATE_SELECTED);
}

// Empty both for a control without a description and for one that didn't appear in time.
QString AtSpiDriver::description(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    if (!node)
        return {};
    GError *error = nullptr;
    const QString text = takeString(atspi_accessible_get_description(node.get(), &error));
    g_clear_error(&error);
    return text;
}

// The position and size in screen coordinates, or a null rectangle when the control or its
// geometry isn't available.
QRect AtSpiDriver::screenRect(const QString &role, const QString &name, int timeoutMs)
{
    Ref<AtspiAccessible> node = m_state->find(role, name, timeoutMs);
    if (!node)
        return {};
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(node.get()));
    if (!component)
        return {};
    GError *error = nullptr;
    AtspiRect *extents = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error);
    g_clear_error(&error);
    if (!extents)
        return {};
    // Copied out before the structure from AT-SPI is freed.
    const QRect rect(extents->x, extents->y, extents->width, extents->height);
    g_free(extents);
    return rect;
}

// Waits for a control whose name is known only in part and returns the full name. It starts from
// the application, so a window chosen with setWindow() doesn't limit it, and the comparison is
// case-sensitive.
QString AtSpiDriver::waitForNameContaining(const QString &role, const QString &fragment, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (Ref<AtspiAccessible> app = m_state->application()) {
            int budget = maxNodes;
            Ref<AtspiAccessible> node = search(app.get(), [&](AtspiAccessible *candidate) {
                return roleName(candidate) == role && nameOf(candidate).contains(fragment);
            }, budget);
            // The name is asked for again after the walk, so this is its current text.
            if (node)
                return nameOf(node.get());
        }
        if (clock.elapsed() >= timeoutMs)
            return {};
        QTest::qWait(pollMs);
    }
}

// Lists the showing nodes as "role: name" in the order in which a search meets them, which makes
// it useful for finding the exact texts to pass to the other methods.
QStringList AtSpiDriver::describe()
{
    QStringList lines;
    Ref<AtspiAccessible> app = m_state->root();
    if (!app) {
        lines << QStringLiteral("(process %1 is not on the accessibility bus; these are:)").arg(m_state->pid);
        Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
        if (desktop)
            atspi_accessible_clear_cache(desktop.get());
        GError *error = nullptr;
        // Without a desktop the count is zero, so the loop never touches the null reference.
        const int count = desktop ? atspi_accessible_get_child_count(desktop.get(), &error) : 0;
        g_clear_error(&error);
        for (int i = 0; i < count; ++i) {
            Ref<AtspiAccessible> other(atspi_accessible_get_child_at_index(desktop.get(), i, &error));
            g_clear_error(&error);
            if (!other)
                continue;
            const guint id = atspi_accessible_get_process_id(other.get(), &error);
            g_clear_error(&error);
            lines << QStringLiteral("%1 (process %2)").arg(nameOf(other.get())).arg(id);
        }
        return lines;
    }
    int budget = maxNodes;
    // The visitor never accepts a node, so the walk covers the whole tree up to the budget and its
    // result can be ignored.
    search(app.get(), [&](AtspiAccessible *node) {
        lines << roleName(node) + QStringLiteral(": ") + nameOf(node);
        return false;
    }, budget);
    return lines;
}
