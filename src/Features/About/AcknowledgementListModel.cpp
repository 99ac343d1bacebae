// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/About/AcknowledgementListModel.h"

#include <QCoreApplication>

namespace {

// Provides the acknowledgements as a flat, read-only list model for the About page. all() builds
// the rows through row(), keeping credits and link titles as untranslated keys. data() looks those
// keys up each time a view asks, through translated(), while titles and licence names pass through
// unchanged. A row's address is parsed once, when the row is made, and the two link roles both
// depend on whether that succeeded.
Acknowledgement row(const char *title, const char *credit, QStringList licenses, const char *linkTitle,
                    const char *address)
{
    // Strict mode does not repair a malformed address: the QUrl becomes invalid, and the row then
    // reports that it has no link.
    return {QString::fromUtf8(title), QString::fromUtf8(credit), std::move(licenses), QString::fromUtf8(linkTitle),
            QUrl(QString::fromUtf8(address), QUrl::StrictMode)};
}

// The context "Quenvo" must match the one in the QT_TRANSLATE_NOOP marks in all(), or the lookup
// misses. A key without a translation comes back as it is, so the page falls back to English. The
// temporary UTF-8 bytes live until the call has returned.
QString translated(const QString &key)
{
    return QCoreApplication::translate("Quenvo", key.toUtf8().constData());
}

} // namespace

// The list is taken by value and moved into place, so a caller that passes a temporary pays for no
// copy.
AcknowledgementListModel::AcknowledgementListModel(QList<Acknowledgement> rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows))
{
}

// The order here is the order of the model's rows. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and returns it unchanged; a new credit left unmarked would not be collected
// and would stay in English. Titles and licence names are left unmarked because they read the same
// in every language.
QList<Acknowledgement> AcknowledgementListModel::all()
{
    // Most rows share one of these two link titles, so each is marked once here; a title used by a
    // single row, such as "Model card", is marked in place.
    const char *source = QT_TRANSLATE_NOOP("Quenvo", "Source code");
    const char *website = QT_TRANSLATE_NOOP("Quenvo", "Website");
    return {
        row("CMU PocketSphinx", QT_TRANSLATE_NOOP("Quenvo", "Speech recognition on this computer, by Carnegie Mellon University."),
            {QStringLiteral("BSD-2-Clause")}, source, "https://github.com/cmusphinx/pocketsphinx"),
        row("PocketSphinx US English model", QT_TRANSLATE_NOOP("Quenvo", "The US English acoustic model and pronunciation dictionary."),
            {QStringLiteral("BSD-2-Clause")}, source, "https://github.com/cmusphinx/pocketsphinx/tree/master/model/en-us"),
        row("Silero VAD", QT_TRANSLATE_NOOP("Quenvo", "Voice-activity detection that ends a dictation after silence."),
            {QStringLiteral("MIT")}, source, "https://github.com/snakers4/silero-vad"),
        row("ONNX Runtime", QT_TRANSLATE_NOOP("Quenvo", "Runs the voice-activity model."),
            {QStringLiteral("MIT")}, source, "https://github.com/microsoft/onnxruntime"),
        row("llama.cpp", QT_TRANSLATE_NOOP("Quenvo", "Runs the AI Polish language model on this computer."),
            {QStringLiteral("MIT")}, source, "https://github.com/ggml-org/llama.cpp"),
        row("Qwen3-1.7B", QT_TRANSLATE_NOOP("Quenvo", "The language model AI Polish downloads when you turn it on."),
            {QStringLiteral("Apache-2.0")}, QT_TRANSLATE_NOOP("Quenvo", "Model card"),
            "https://huggingface.co/Qwen/Qwen3-1.7B-GGUF"),
        row("Qt", QT_TRANSLATE_NOOP("Quenvo", "The windows, pages and controls."),
            {QStringLiteral("LGPL-3.0-only")}, website, "https://www.qt.io"),
        row("QCoro", QT_TRANSLATE_NOOP("Quenvo", "Coroutines on the Qt event loop."),
            {QStringLiteral("MIT")}, source, "https://github.com/qcoro/qcoro"),
        row("FFmpeg", QT_TRANSLATE_NOOP("Quenvo", "Decodes the audio and video files you transcribe."),
            {QStringLiteral("LGPL-2.1-or-later")}, website, "https://ffmpeg.org"),
        row("SQLite", QT_TRANSLATE_NOOP("Quenvo", "Keeps your dictation history."),
            {QStringLiteral("blessing")}, website, "https://sqlite.org"),
        row("ICU", QT_TRANSLATE_NOOP("Quenvo", "Text rules and number formatting for every language."),
            {QStringLiteral("Unicode-DFS-2016")}, website, "https://icu.unicode.org"),
        row("CLD2", QT_TRANSLATE_NOOP("Quenvo", "Tells whether a text is English before AI Polish rewrites it."),
            {QStringLiteral("Apache-2.0")}, source, "https://github.com/CLD2Owners/cld2"),
        row("PulseAudio", QT_TRANSLATE_NOOP("Quenvo", "Microphone capture, cue sounds and playback."),
            {QStringLiteral("LGPL-2.1-or-later")}, website, "https://www.freedesktop.org/wiki/Software/PulseAudio/"),
        row("libsndfile", QT_TRANSLATE_NOOP("Quenvo", "Reads and writes kept recordings."),
            {QStringLiteral("LGPL-2.1-or-later")}, website, "https://libsndfile.github.io/libsndfile/"),
        row("libsoxr", QT_TRANSLATE_NOOP("Quenvo", "Resamples audio for the speech models."),
            {QStringLiteral("LGPL-2.1-or-later")}, website, "https://sourceforge.net/projects/soxr/"),
        row("curl", QT_TRANSLATE_NOOP("Quenvo", "Downloads models and reads the release feed."),
            {QStringLiteral("curl")}, website, "https://curl.se"),
        row("AT-SPI", QT_TRANSLATE_NOOP("Quenvo", "Recognises password fields so Quenvo never types into them."),
            {QStringLiteral("LGPL-2.1-or-later")}, source, "https://gitlab.gnome.org/GNOME/at-spi2-core"),
        row("X.Org libraries", QT_TRANSLATE_NOOP("Quenvo", "Global shortcuts and the paste into other applications."),
            {QStringLiteral("MIT")}, website, "https://www.x.org"),
        row("Wayland", QT_TRANSLATE_NOOP("Quenvo", "Global shortcuts and the paste into other applications."),
            {QStringLiteral("MIT")}, website, "https://wayland.freedesktop.org"),
        row("xkbcommon", QT_TRANSLATE_NOOP("Quenvo", "Global shortcuts and the paste into other applications."),
            {QStringLiteral("MIT")}, website, "https://xkbcommon.org"),
        row("GLib", QT_TRANSLATE_NOOP("Quenvo", "The object system the accessibility library rests on, and GNOME’s keyboard-shortcut settings."),
            {QStringLiteral("LGPL-2.1-or-later")}, source, "https://gitlab.gnome.org/GNOME/glib"),
        row("JSON for Modern C++", QT_TRANSLATE_NOOP("Quenvo", "Reads and writes settings and exports."),
            {QStringLiteral("MIT")}, source, "https://github.com/nlohmann/json"),
        row("Inter", QT_TRANSLATE_NOOP("Quenvo", "The interface's typeface."),
            {QStringLiteral("OFL-1.1")}, website, "https://rsms.me/inter/"),
        row("Material Design Icons", QT_TRANSLATE_NOOP("Quenvo", "The interface's symbols."),
            {QStringLiteral("Apache-2.0"), QStringLiteral("OFL-1.1")}, website, "https://pictogrammers.com/library/mdi/"),
    };
}

// For Material Design Icons this gives "Material Design Icons, licensed under Apache-2.0 and
// OFL-1.1"; a row with one licence gets no joining word.
QString AcknowledgementListModel::accessibleLabel(const Acknowledgement &row)
{
    // The spaces around "and" belong to the key, and a translation has to bring its own, or the
    // licence names run together.
    const QString joined = row.licenses.join(QCoreApplication::translate(
        "Quenvo", " and ", "Joins licence names in an acknowledgement's accessibility label"));
    return QCoreApplication::translate("Quenvo", "%1, licensed under %2",
                                       "Accessibility label of an acknowledgement: the work, then its licences")
        .arg(row.title, joined);
}

// A valid parent is a row of this list, and rows have no children; returning the full count there
// would make the list look like an endless tree.
int AcknowledgementListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AcknowledgementListModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one from another model, one with a parent and one past the last
    // row. The at() below needs this, as it does not accept a row out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Acknowledgement &row = m_rows.at(index.row());
    switch (role) {
    // The standard display role gives the title too, so a view that knows none of the custom roles
    // still shows something useful.
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    // Translated on each read rather than stored, so a view that reads again after a language
    // change gets the new text.
    case CreditRole:
        return translated(row.credit);
    case LicensesRole:
        return row.licenses;
    case LinkTitleRole:
        return translated(row.linkTitle);
    case UrlRole:
        // An address that did not parse is handed out as an empty URL, so a delegate does not
        // receive a half-parsed one.
        return row.url.isValid() ? row.url : QUrl();
    case HasLinkRole:
        // Lets a delegate hide its link without examining the URL; it is false whenever the URL
        // role gives an empty one.
        return row.url.isValid() && !row.url.isEmpty();
    case AccessibleLabelRole:
        return accessibleLabel(row);
    }
    // Roles not handled above, such as the decoration role, give an invalid QVariant, which views
    // take as no value.
    return {};
}

// These are the names QML delegates bind to, so renaming one breaks the delegates that use it. The
// map replaces the base class's, so "display" is not among the names, although data() still
// answers that role. A new role needs an entry here as well as a case in data().
QHash<int, QByteArray> AcknowledgementListModel::roleNames() const
{
    return {{TitleRole, "title"},         {CreditRole, "credit"}, {LicensesRole, "licenses"},
            {LinkTitleRole, "linkTitle"}, {UrlRole, "url"},       {HasLinkRole, "hasLink"},
            {AccessibleLabelRole, "accessibleLabel"}};
}
