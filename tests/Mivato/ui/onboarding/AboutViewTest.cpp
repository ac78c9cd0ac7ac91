// The About page: its version text, what it says leaves this computer, its
// credits and the links they open.
#include "ui/onboarding/AboutView.h"
#include "support/LanguageGuard.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/onboarding/Attribution.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

using namespace mivato;

namespace {
// When a list is passed, it receives each address the page opens. The opener keeps the bare
// pointer, so the list has to outlive the page.
AboutView::Inputs inputs(QList<QUrl>* opened = nullptr)
{
    // Designated initialisers must follow the order in which the members are declared, so a new
    // input goes in at its declared place.
    return { .version = QStringLiteral("1.0.0 (7)"),
        .updateFeedHost = QStringLiteral("updates.example.org"),
        .modelHubHost = QStringLiteral("hub.example.org"),
        .translationHost = QStringLiteral("api.example.org"),
        .automaticUpdateChecks = false,
        .linkTranscriptionAvailable = false,
        .catalogue = ModelDescriptor::catalogue(),
        .links = LinkOpener([opened](const QUrl& url) {
            if (opened)
                opened->append(url);
            return true;
        }) };
}

// The search goes through all levels below the panel. The tests rely on the title coming first and
// the rows following in the order they are shown.
QStringList texts(const QWidget* panel)
{
    QStringList found;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        found.append(label->text());
    return found;
}
} // namespace

// First in this file: the once-per-process texts are built by the first page.
TEST(AboutView, OncePerProcessTextsKeepTheirFirstLanguageWhileTheHeaderFollows)
{
    test::LanguageGuard guard;
    setTestHost(false);
    QString language = QStringLiteral("en");
    // The source reads the variable by reference, so assigning a new language below is enough to
    // change what later lookups get.
    Localized::setInterfaceLanguageSource([&language] { return std::optional<QString>(language); });
    // This page must be built before the language changes: building it fixes the privacy rows and
    // the model credits in English, which the German page then shows again.
    const AboutView english(inputs());
    language = QStringLiteral("de");
    const AboutView german(inputs());

    // Index 0 is the panel's title, so the rows begin at 1.
    const QStringList privacy = texts(german.findChild<QWidget*>(QStringLiteral("privacyPanel")));
    EXPECT_EQ(privacy.first(), QStringLiteral("Was diesen Computer verlässt")); // the title follows
    EXPECT_TRUE(privacy[1].startsWith(QStringLiteral("Model download — "))) << privacy[1].toStdString();
    // The note belongs to no page and keeps the first language too.
    EXPECT_TRUE(AboutView::mcpNote().startsWith(QStringLiteral("Mivato doesn't send")));
    const QStringList credits = texts(german.findChild<QWidget*>(QStringLiteral("creditsPanel")));
    EXPECT_EQ(credits.first(), QStringLiteral("Danksagungen"));
    EXPECT_TRUE(credits[1].startsWith(QStringLiteral("Speech recognition can use"))); // model credits stay
    EXPECT_TRUE(credits.last().startsWith(QStringLiteral("Whisper-Modelle laufen mit"))); // engine credits follow
    EXPECT_TRUE(texts(&german).contains(QStringLiteral("Version 1.0.0 (7)")));
}

TEST(AboutView, VersionTextFallsBackForMissingOrWrongValues)
{
    // Each value falls back by itself: without a build, version 2.1 gives "2.1 (0)", and the
    // version stays as it was.
    const struct {
        QVariant version;
        QVariant build;
        const char* text;
    } cases[] = {
        { QStringLiteral("2.1"), QStringLiteral("140"), "2.1 (140)" },
        { QStringLiteral("2.1"), QVariant(), "2.1 (0)" },
        { QStringLiteral("2.1"), QVariant(140), "2.1 (0)" }, // a number, not a text
        { QVariant(), QVariant(), "0.0 (0)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AboutView::versionText(c.version, c.build), QLatin1String(c.text));
}

TEST(AboutView, ThePrivacyPanelNamesTheHostsAndListsLinkTranscriptionThirdWhenAvailable)
{
    AboutView::Inputs without = inputs();
    // With link transcription off there are four rows, and the update row says that a check runs
    // only on request.
    const QStringList four = AboutView::privacyRows(without);
    ASSERT_EQ(four.size(), 4);
    EXPECT_TRUE(four[0].contains(QStringLiteral("hub.example.org")));
    EXPECT_TRUE(four[1].contains(QStringLiteral("only when you ask for one, to updates.example.org")));
    EXPECT_TRUE(four[2].startsWith(QStringLiteral("Translation — ")));
    EXPECT_EQ(four[2].count(QStringLiteral("api.example.org")), 2);
    EXPECT_TRUE(four[3].endsWith(QStringLiteral("Your computer's hardware identifiers are never sent.")));

    AboutView::Inputs with = inputs();
    with.linkTranscriptionAvailable = true;
    with.automaticUpdateChecks = true;
    // The extra row goes in at index 2, between updates and translation, so the rows after it move
    // down by one.
    const QStringList five = AboutView::privacyRows(with);
    ASSERT_EQ(five.size(), 5);
    EXPECT_TRUE(five[1].contains(QStringLiteral("once a day while automatic checks are on")));
    EXPECT_TRUE(five[2].startsWith(QStringLiteral("Link transcription — ")));
    const AboutView page(with);
    // The panel must show the same rows in the same order; mid(1) drops its title before the
    // comparison.
    EXPECT_EQ(texts(page.findChild<QWidget*>(QStringLiteral("privacyPanel"))).mid(1), five);
}

TEST(AboutView, EveryCreditBlockLinksItsLicence)
{
    // Declared before the page so that it is destroyed after it, as the page's opener points to
    // it.
    QList<QUrl> opened;
    const AboutView page(inputs(&opened));

    // One block per catalogue model, then sherpa-onnx and whisper.cpp, each with its link.
    const QList<ModelDescriptor>& catalogue = ModelDescriptor::catalogue();
    const QList<QAbstractButton*> links = page.licenseLinks();
    // This stops the test on a wrong count, because the lines below index the list from both ends.
    ASSERT_EQ(links.size(), catalogue.size() + 2);
    EXPECT_EQ(links[0]->text(), QStringLiteral("Read the ") + catalogue[0].license.name);
    EXPECT_EQ(links[links.size() - 2]->text(), QStringLiteral("Read the Apache License 2.0"));
    EXPECT_EQ(links.last()->text(), QStringLiteral("Read the MIT License"));
    // Built in the order of the blocks, so comparing whole lists finds a link that is missing,
    // doubled or swapped with its neighbour.
    QList<QUrl> expected;
    for (const ModelDescriptor& model : catalogue)
        expected.append(model.license.url);
    expected.append(QUrl(QStringLiteral("https://www.apache.org/licenses/LICENSE-2.0")));
    expected.append(QUrl(QStringLiteral("https://github.com/ggml-org/whisper.cpp/blob/master/LICENSE")));
    // click() runs its handlers before it returns, so the list can be compared right after the
    // loop without running the event loop.
    for (QAbstractButton* link : links)
        link->click();
    EXPECT_EQ(opened, expected);

    const QList<Attribution::Credit> engines = Attribution::engines();
    EXPECT_EQ(engines[0].credit,
        QStringLiteral("Model loading and inference use sherpa-onnx, licensed under the Apache License 2.0."));
    EXPECT_EQ(engines[1].credit, QStringLiteral("Whisper models run on whisper.cpp, licensed under the MIT License."));
    const ModelDescriptor& first = catalogue.first();
    // The form of arg() with several values fills the markers in one pass, so a percent sign in a
    // name would not be taken for the next marker.
    EXPECT_EQ(Attribution::models({ first }).first().credit,
        QStringLiteral("Speech recognition can use the %1 model by %2, licensed under %3.")
            .arg(first.displayName, first.vendor.name, first.license.name));
}

TEST(LinkOpener, OpensOnlyHttpsAddresses)
{
    int opened = 0;
    // The callback counts the call and reports success, so a false result below can come only from
    // the opener itself.
    const LinkOpener opener([&](const QUrl&) { return ++opened, true; });
    EXPECT_TRUE(opener.open(QUrl(QStringLiteral("https://example.org/licence"))));
    for (const char* refused : { "http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https://", "" })
        EXPECT_FALSE(opener.open(QUrl(QString::fromLatin1(refused)))) << refused;
    // Only the first address got through: the refused ones must not even reach the callback.
    EXPECT_EQ(opened, 1);
}
