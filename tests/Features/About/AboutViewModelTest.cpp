// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/AppEnvironment.h"
#include "Core/Contracts/UpdateServiceProtocol.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Features/About/AboutViewModel.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"
#include "Support/QuenvoProcess.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Checks the About page's logic against expected texts, against the built application's own
// library list and in rendered images. The acknowledgement data is tested twice: row by row
// through the model's roles, and as a set of titles that must cover what readelf finds linked into
// the program. The update check runs through a mock environment whose update service is replaced
// by a counter; the view model gets there by way of the coordinator. The plugin imports come first
// because the screenshot test loads the page from QML by its module name.
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_AboutPlugin)

using namespace Qt::StringLiterals;

namespace {

// Reports a release feed and readiness to check, so neither answer can be the reason a request
// fails to arrive. Only the calls that reach it are counted.
class CountingUpdates final : public UpdateServiceProtocol
{
public:
    bool automaticUpdatesEnabled() const override { return false; }
    void setAutomaticUpdatesEnabled(bool) override {}
    bool hasReleaseFeed() const override { return true; }
    bool canCheckForUpdates() const override { return true; }
    void checkForUpdates() override { ++checks; }
    QString currentVersionDisplay() const override { return {}; }
    int checks = 0;
};

std::shared_ptr<AppEnvironment> withUpdates(const std::shared_ptr<SettingsStore> &settings,
                                            std::shared_ptr<UpdateServiceProtocol> updates)
{
    // The environment is built a second time around the same mock objects, with the update service
    // as the one replacement. The arguments are positional, so a service added to the constructor
    // needs its place here too.
    const auto mocks = MockEnvironment::make(settings);
    return std::make_shared<AppEnvironment>(mocks->settings, mocks->engine, mocks->audio, mocks->vad,
                                            mocks->enhancer, mocks->insertion, mocks->hotkeys, mocks->history,
                                            mocks->profiles, mocks->permissions, mocks->models,
                                            mocks->polishModels, std::move(updates));
}

// The shared libraries the built application asks the loader for.
QStringList linkedLibraries()
{
    // Reads the dynamic section only, so the result holds direct dependencies and not the
    // libraries those load in turn. If readelf can't be started the output is empty and so is the
    // list, which the caller has to rule out.
    QProcess readelf;
    readelf.start(u"readelf"_s, {u"-d"_s, QuenvoProcess::program()});
    readelf.waitForFinished(10000);
    QStringList names;
    // Captures the name between the square brackets: "(NEEDED) Shared library: [libcurl.so.4]"
    // gives "libcurl.so.4". Other entries of the dynamic section don't match.
    static const QRegularExpression needed(uR"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"_s);
    for (const auto &match : needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())))
        names << match.captured(1);
    return names;
}

} // namespace

TEST(AboutViewModelTest, VersionTextsWithTheirFallbacks)
{
    struct Case { QString shortVersion, build, text, label; };
    // The version and the build fall back separately: with both empty the text is 1.0 (1), while a
    // version of blanks alone becomes 1.0 and keeps its build 7.
    const Case cases[] = {
        {u"0.1.0"_s, u"42"_s, u"Version 0.1.0 (42)"_s, u"Version 0.1.0, build 42"_s},
        {{}, {}, u"Version 1.0 (1)"_s, u"Version 1.0, build 1"_s},
        {u"  "_s, u"7"_s, u"Version 1.0 (7)"_s, u"Version 1.0, build 7"_s},
    };
    for (const Case &c : cases) {
        AboutViewModel about(c.shortVersion, c.build, {});
        EXPECT_EQ(about.versionText(), c.text);
        EXPECT_EQ(about.versionAccessibleLabel(), c.label);
    }
}

TEST(AboutViewModelTest, AccessibleLabelsJoinEveryLicenceWithAnd)
{
    Acknowledgement row{u"Work"_s, {}, {u"MIT"_s}, {}, {}};
    EXPECT_EQ(AcknowledgementListModel::accessibleLabel(row), u"Work, licensed under MIT"_s);
    row.licenses = {u"A"_s, u"B"_s, u"C"_s};
    EXPECT_EQ(AcknowledgementListModel::accessibleLabel(row), u"Work, licensed under A and B and C"_s);
}

TEST(AboutViewModelTest, EveryAcknowledgementHasALicenceAndAWebLink)
{
    AboutViewModel about(u"1"_s, u"1"_s, {});
    AcknowledgementListModel &model = *about.acknowledgements();
    // Checks that the model keeps Qt's item model rules; in Fatal mode a violation aborts the
    // program instead of failing one expectation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Without this, an empty model would skip the loop and pass its checks.
    ASSERT_GT(model.rowCount(), 0);
    QSet<QString> titles;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        const QString title = index.data(AcknowledgementListModel::TitleRole).toString();
        EXPECT_FALSE(titles.contains(title)) << title.toStdString();
        titles << title;
        const QStringList licenses = index.data(AcknowledgementListModel::LicensesRole).toStringList();
        EXPECT_FALSE(licenses.isEmpty()) << title.toStdString();
        // A set drops repeats, so the sizes differ when a licence is listed twice: MIT, MIT gives
        // 1 against 2.
        EXPECT_EQ(QSet<QString>(licenses.begin(), licenses.end()).size(), licenses.size()) << title.toStdString();
        EXPECT_EQ(index.data(AcknowledgementListModel::UrlRole).toUrl().scheme(), u"https"_s) << title.toStdString();
        EXPECT_TRUE(index.data(AcknowledgementListModel::HasLinkRole).toBool());
        EXPECT_FALSE(index.data(AcknowledgementListModel::CreditRole).toString().isEmpty());
    }
    EXPECT_EQ(model.index(0).data(AcknowledgementListModel::TitleRole).toString(), u"CMU PocketSphinx"_s);
}

TEST(AboutViewModelTest, ARowWhoseAddressDoesNotParseHasNoLink)
{
    // The bracket opens an IPv6 host that never closes, so QUrl holds an invalid address. The row
    // must lose its link but keep its spoken label.
    AcknowledgementListModel model({{u"Work"_s, u"Credit"_s, {u"MIT"_s}, u"Website"_s, QUrl(u"http://[bad"_s)}});
    EXPECT_FALSE(model.index(0).data(AcknowledgementListModel::HasLinkRole).toBool());
    EXPECT_EQ(model.index(0).data(AcknowledgementListModel::AccessibleLabelRole).toString(),
              u"Work, licensed under MIT"_s);
}

TEST(AboutViewModelTest, EveryLibraryTheApplicationLinksIsAcknowledged)
{
    // Each library the application loads, by the start of its file name,
    // and the acknowledgement that covers it. The C and C++ runtimes and the
    // toolchain's own libraries need none.
    const QList<std::pair<QString, QString>> covered = {
        {u"libpocketsphinx"_s, u"CMU PocketSphinx"_s}, {u"libsphinxbase"_s, u"CMU PocketSphinx"_s},
        {u"libsphinxad"_s, u"CMU PocketSphinx"_s},
        {u"libonnxruntime"_s, u"ONNX Runtime"_s},     {u"libllama"_s, u"llama.cpp"_s},
        {u"libggml"_s, u"llama.cpp"_s},               {u"libQt6"_s, u"Qt"_s},
        {u"libQCoro"_s, u"QCoro"_s},                  {u"libav"_s, u"FFmpeg"_s},
        {u"libswresample"_s, u"FFmpeg"_s},            {u"libsqlite3"_s, u"SQLite"_s},
        {u"libicu"_s, u"ICU"_s},                      {u"libcld2"_s, u"CLD2"_s},
        {u"libpulse"_s, u"PulseAudio"_s},             {u"libsndfile"_s, u"libsndfile"_s},
        {u"libsoxr"_s, u"libsoxr"_s},                 {u"libcurl"_s, u"curl"_s},
        {u"libatspi"_s, u"AT-SPI"_s},                 {u"libX"_s, u"X.Org libraries"_s},
        {u"libxcb"_s, u"X.Org libraries"_s},          {u"libgobject"_s, u"GLib"_s},
        {u"libglib"_s, u"GLib"_s},                    {u"libgio"_s, u"GLib"_s},
        {u"libwayland"_s, u"Wayland"_s},
        {u"libxkbcommon"_s, u"xkbcommon"_s},
    };
    // These are prefixes too, and are tried before the table above. The ".so" in "libc.so"
    // matters: plain "libc" would also exempt libcurl and libcld2.
    const QStringList runtime = {u"libc.so"_s, u"libm.so"_s, u"libstdc++"_s, u"libgcc_s"_s, u"ld-linux"_s,
                                 u"libGL"_s, u"libOpenGL"_s, u"libEGL"_s,
                                 // A -DQUENVO_SANITIZE build: the sanitizer runtimes, and the
                                 // D-Bus library it names directly (otherwise loaded through
                                 // AT-SPI and Qt, both acknowledged).
                                 u"libasan"_s, u"libubsan"_s, u"libdbus-1"_s};

    // Taken from the list the application itself uses, so a title in the table above must match
    // its row there to the letter.
    QSet<QString> titles;
    for (const Acknowledgement &row : AcknowledgementListModel::all())
        titles << row.title;

    const QStringList libraries = linkedLibraries();
    ASSERT_FALSE(libraries.isEmpty()) << "readelf found no libraries in " << QuenvoProcess::program().toStdString();
    for (const QString &library : libraries) {
        if (std::any_of(runtime.begin(), runtime.end(), [&](const QString &r) { return library.startsWith(r); }))
            continue;
        const auto match = std::find_if(covered.begin(), covered.end(),
                                        [&](const auto &entry) { return library.startsWith(entry.first); });
        // Has to be an ASSERT, as the next line dereferences the match. The first library without
        // an entry therefore ends the test, and later ones go unreported.
        ASSERT_NE(match, covered.end()) << library.toStdString() << " is linked but not acknowledged";
        EXPECT_TRUE(titles.contains(match->second)) << match->second.toStdString();
    }
}

TEST(AboutViewModelTest, LinksOpenOnlyWebPagesAndTheCheckReachesTheUpdateService)
{
    // Kept here as well as in the environment, so the count can be read after the calls.
    auto updates = std::make_shared<CountingUpdates>();
    MockAppContext app([&](std::shared_ptr<SettingsStore> settings) { return withUpdates(settings, updates); });
    QList<QUrl> opened;
    // Accepts whatever it is given, so a false from openLink below is the view model's own
    // refusal.
    AboutViewModel about(u"1"_s, u"1"_s, [&](const QUrl &url) {
        opened << url;
        return true;
    });
    about.setCoordinator(&app.coordinator());
    about.checkForUpdates();
    about.checkForUpdates(); // never guarded: every press checks again
    EXPECT_EQ(updates->checks, 2);

    EXPECT_TRUE(about.openLink(QUrl(u"https://www.qt.io"_s)));
    EXPECT_FALSE(about.openLink(QUrl(u"file:///etc/passwd"_s)));
    EXPECT_FALSE(about.openLink(QUrl()));
    // Shows that the refused addresses never reached the opener, beyond openLink returning false.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://www.qt.io"_s)});
}

TEST(AboutViewScreenshotTest, RendersThePageInBothAppearances)
{
    MockAppContext app;
    // One call writes both the light and the dark image, which the path's last argument tells
    // apart. It must succeed before they are loaded.
    ASSERT_TRUE(PageScreenshot::save(u"About"_s, u"top"_s, "import Quenvo.Features.About\nAboutView {}"));
    const QImage light(PageScreenshot::path(u"About"_s, u"top"_s, false));
    const QImage dark(PageScreenshot::path(u"About"_s, u"top"_s, true));
    // Compares the brightness of one pixel near the corner in relative terms, so the theme's exact
    // colours can change without breaking the test.
    EXPECT_GT(qGray(light.pixel(10, 10)), qGray(dark.pixel(10, 10)));
    // The whole page, footer included, in a window tall enough not to scroll.
    EXPECT_TRUE(PageScreenshot::save(u"About"_s, u"whole"_s, "import Quenvo.Features.About\nAboutView {}",
                                     QSize(788, 2900)));
}
