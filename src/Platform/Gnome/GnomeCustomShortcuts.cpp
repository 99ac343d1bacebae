// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Gnome/GnomeCustomShortcuts.h"

#include "Platform/Wayland/CompositorBindings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gio/gio.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keeps Quenvo's entries in GNOME's custom shortcuts through GSettings. An entry is known as
// Quenvo's by its path prefix alone, and its combination is read back from the command it runs, so
// no separate record is kept. Applying writes the entries first, then the list that names them,
// then clears the ones dropped. The conflict search compares accelerators in one normalised
// spelling, over GNOME's own shortcuts and then the user's custom ones. Schemas are looked up
// before use, as GLib aborts the program when asked for settings whose schema is not installed.
constexpr const char *listSchema = "org.gnome.settings-daemon.plugins.media-keys";
constexpr const char *entrySchema = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
constexpr const char *listKey = "custom-keybindings";
const QString basePath = u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/"_s;
// The mark of ownership: entries under this prefix may be rewritten or reset, others are left as
// they are. It is built from basePath, which must stay defined above it.
const QString ownPrefix = basePath + u"quenvo-"_s;

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Settings = std::unique_ptr<GSettings, GObjectUnref>;

bool hasSchema(const char *id)
{
    // The default source is null when no schemas are installed at all; TRUE extends the lookup to
    // the parent sources.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    // The reference is already given back, so the pointer is only compared with null here.
    return schema != nullptr;
}

QStringList readList(GSettings *settings, const char *key)
{
    // The key must hold a string array, as GLib treats other types as a programming error. The
    // array belongs to the caller and is freed once its strings are copied.
    gchar **values = g_settings_get_strv(settings, key);
    QStringList list;
    for (gchar **value = values; value && *value; ++value)
        list << QString::fromUtf8(*value);
    g_strfreev(values);
    return list;
}

Settings entry(const QString &path)
{
    // This schema has no fixed path, so the same keys exist once per entry and the path chooses
    // which entry is meant.
    return Settings(g_settings_new_with_path(entrySchema, path.toUtf8().constData()));
}

QString readString(GSettings *settings, const char *key)
{
    gchar *value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

// The action the entry's command names ("… string:Alt+space string:press").
std::optional<KeyCombo> comboOfCommand(const QString &command)
{
    // From "string:Alt+space string:press" this captures "Alt+space"; a command of another form
    // gives no combination.
    static const QRegularExpression action(u"string:(\\S+) string:press"_s);
    const QRegularExpressionMatch match = action.match(command);
    return match.hasMatch() ? CompositorBindings::comboFor(match.captured(1)) : std::nullopt;
}

// "<Primary>" and "<Ctrl>" are GNOME's other names for <Control>; case does
// not matter to it.
QString normalised(QString accelerator)
{
    // "<Primary><Alt>T" and "<Ctrl><Alt>t" both become "<control><alt>t", so a plain comparison
    // finds them equal.
    accelerator.replace(u"<Primary>"_s, u"<Control>"_s, Qt::CaseInsensitive);
    accelerator.replace(u"<Ctrl>"_s, u"<Control>"_s, Qt::CaseInsensitive);
    return accelerator.toLower();
}

// The settings that hold GNOME's own shortcuts: each key's value is a list
// of accelerators, or one.
const char *const shortcutSchemas[] = {
    "org.gnome.desktop.wm.keybindings",     "org.gnome.shell.keybindings",
    "org.gnome.mutter.keybindings",         "org.gnome.mutter.wayland.keybindings",
    "org.gnome.settings-daemon.plugins.media-keys",
};

QStringList accelerators(GSettings *settings, const char *key)
{
    GVariant *value = g_settings_get_value(settings, key);
    QStringList list;
    // The type is checked first because a schema may also hold keys that are not shortcuts; those
    // yield an empty list.
    if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING_ARRAY)) {
        list = readList(settings, key);
    } else if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
        list << QString::fromUtf8(g_variant_get_string(value, nullptr));
    }
    g_variant_unref(value);
    return list;
}

QString summaryOf(GSettingsSchema *schema, const char *key)
{
    GSettingsSchemaKey *schemaKey = g_settings_schema_get_key(schema, key);
    // The summary is null when the schema gives none, and the key's name then stands in for it.
    const char *summary = g_settings_schema_key_get_summary(schemaKey);
    const QString text = summary ? QString::fromUtf8(summary) : QString::fromUtf8(key);
    g_settings_schema_key_unref(schemaKey);
    return text;
}

std::optional<QString> takenIn(const char *schemaId, const QString &wanted)
{
    // These schemas differ between systems, so a missing one counts as no conflict.
    if (!hasSchema(schemaId))
        return std::nullopt;
    Settings settings(g_settings_new(schemaId));
    GSettingsSchema *schema = nullptr;
    // g_object_get() hands over a reference of its own, which is given back below after the last
    // summary has been read.
    g_object_get(settings.get(), "settings-schema", &schema, nullptr);
    gchar **keys = g_settings_schema_list_keys(schema);
    std::optional<QString> found;
    for (gchar **key = keys; key && *key && !found; ++key) {
        for (const QString &accelerator : accelerators(settings.get(), *key))
            if (normalised(accelerator) == wanted)
                found = summaryOf(schema, *key);
    }
    g_strfreev(keys);
    g_settings_schema_unref(schema);
    return found;
}

} // namespace

bool GnomeCustomShortcuts::available()
{
    return hasSchema(listSchema) && hasSchema(entrySchema);
}

QList<KeyCombo> GnomeCustomShortcuts::installed()
{
    QList<KeyCombo> combos;
    if (!available())
        return combos;
    Settings list(g_settings_new(listSchema));
    for (const QString &path : readList(list.get(), listKey)) {
        if (!path.startsWith(ownPrefix))
            continue;
        // An entry whose command names no known combination is left out, so the result can be
        // shorter than the number of entries.
        if (const auto combo = comboOfCommand(readString(entry(path).get(), "command")))
            combos.append(*combo);
    }
    return combos;
}

bool GnomeCustomShortcuts::apply(const QList<KeyCombo> &combos, QString *error)
{
    if (!available()) {
        if (error)
            *error = u"GNOME's custom keyboard shortcuts are not installed on this system"_s;
        return false;
    }
    // Everything up to the write of the list leaves the list itself unchanged, so an early return
    // keeps the same entries listed as before.
    Settings list(g_settings_new(listSchema));
    const QStringList before = readList(list.get(), listKey);
    QStringList after;
    for (const QString &path : before)
        if (!path.startsWith(ownPrefix))
            after.append(path);
    QStringList written;
    for (const KeyCombo &combo : combos) {
        const std::optional<QString> action = CompositorBindings::actionFor(combo);
        const std::optional<QString> accelerator = CompositorBindings::gnomeAccelerator(combo);
        // A combination that cannot be expressed for GNOME is skipped without an error.
        if (!action || !accelerator)
            continue;
        // Numbered by entries written, not by position in combos: if the second of three is
        // skipped, the others become "quenvo-1" and "quenvo-2".
        const QString path = ownPrefix + QString::number(written.size() + 1) + u'/';
        // The entry first: the settings daemon binds it as soon as it is listed.
        const Settings settings = entry(path);
        const QString name = QCoreApplication::translate("Quenvo", "Quenvo: start or stop dictation",
                                                          "Name of the shortcut Quenvo adds to GNOME's keyboard shortcuts");
        // The chain stops at the first value that is refused.
        const bool ok = g_settings_set_string(settings.get(), "name", name.toUtf8().constData())
            && g_settings_set_string(settings.get(), "command",
                                     CompositorBindings::callCommand(*action, true).toUtf8().constData())
            && g_settings_set_string(settings.get(), "binding", accelerator->toUtf8().constData());
        if (!ok) {
            if (error)
                *error = u"GNOME's keyboard shortcut settings cannot be written"_s;
            return false;
        }
        written.append(path);
    }
    // The other entries keep their order, and Quenvo's follow them.
    after += written;
    // Owns the bytes that values points to, so it must live until the list is written. Growing it
    // moves the QByteArray objects but not their character data, so earlier pointers stay valid.
    QList<QByteArray> storage;
    std::vector<const gchar *> values;
    for (const QString &path : after)
        values.push_back(storage.emplace_back(path.toUtf8()).constData());
    // GLib finds the end of a string array by its null pointer.
    values.push_back(nullptr);
    if (!g_settings_set_strv(list.get(), listKey, values.data())) {
        if (error)
            *error = u"GNOME's keyboard shortcut list cannot be written"_s;
        return false;
    }
    // Entries no longer listed leave nothing behind.
    for (const QString &path : before) {
        if (!path.startsWith(ownPrefix) || written.contains(path))
            continue;
        // Going from three entries to one resets "quenvo-2" and "quenvo-3"; "quenvo-1" was just
        // rewritten and is passed over.
        const Settings old = entry(path);
        for (const char *key : {"name", "command", "binding"})
            g_settings_reset(old.get(), key);
    }
    // GSettings writes in the background; this waits until the changes have been handed on, so
    // they are not lost if the process ends soon after.
    g_settings_sync();
    return true;
}

std::optional<QString> GnomeCustomShortcuts::takenBy(const KeyCombo &combo)
{
    const std::optional<QString> accelerator = CompositorBindings::gnomeAccelerator(combo);
    if (!accelerator)
        return std::nullopt;
    // Both sides of each comparison must go through normalised(), or another spelling of the same
    // keys would be missed.
    const QString wanted = normalised(*accelerator);
    for (const char *schemaId : shortcutSchemas)
        if (const auto found = takenIn(schemaId, wanted))
            return found;
    // The user's own custom shortcuts.
    if (available()) {
        // Quenvo's own entries are passed over, or a combination it already binds would be
        // reported as taken.
        Settings list(g_settings_new(listSchema));
        for (const QString &path : readList(list.get(), listKey))
            if (!path.startsWith(ownPrefix) && normalised(readString(entry(path).get(), "binding")) == wanted)
                return readString(entry(path).get(), "name");
    }
    return std::nullopt;
}

std::chrono::milliseconds GnomeCustomShortcuts::keyRepeatDelay()
{
    constexpr const char *keyboard = "org.gnome.desktop.peripherals.keyboard";
    // Without the schema there is nothing to read, and 500 ms matches the default of
    // RepeatedPressFilter.
    if (!hasSchema(keyboard))
        return std::chrono::milliseconds(500);
    const Settings settings(g_settings_new(keyboard));
    return std::chrono::milliseconds(g_settings_get_uint(settings.get(), "delay"));
}
