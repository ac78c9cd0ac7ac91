// The support screen: its diagnostic lines, the prepared e-mail link, a mail
// program that does not open, and "Copied" on its timer.
#include "ui/main/SupportView.h"
#include "speech/models/ModelDescriptor.h"
#include "ui/kit/GlassCapsuleButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>
#include <gmock/gmock.h>

using namespace mivato;

// Checks the support screen from its static text helpers up to the live widget. The widget tests
// pass in functions for version, kernel, model and URL opening, so no real mail program is
// started. A click on the mail button builds a draft URL from those values and hands it to the
// opener, whose result decides whether the warning shows. Copying puts the address on the
// clipboard and changes the button's own caption, until a timer or hiding the view restores it.
TEST(SupportView, DiagnosticLines)
{
    // A catalogue identifier is shown by its display name, while an identifier such as
    // "custom-model" is printed as it stands.
    const ModelDescriptor& known = ModelDescriptor::catalogue().first();
    const struct {
        // The kernel release is reduced to three numbers: "6.1.0-18-amd64" loses its suffix, "6"
        // is padded to 6.0.0 and "5.15.0+" drops the plus.
        QString kernel;
        std::optional<QString> model;
        QString expected;
    } cases[] = {
        { "6.1.0-18-amd64", std::nullopt, "Mivato: 1.2 (3)\nLinux 6.1.0\nModel: none selected" },
        { "6.7", QString("custom-model"), "Mivato: 1.2 (3)\nLinux 6.7.0\nModel: custom-model" },
        { "6", known.identifier, "Mivato: 1.2 (3)\nLinux 6.0.0\nModel: " + known.displayName },
        { "5.15.0+", std::nullopt, "Mivato: 1.2 (3)\nLinux 5.15.0\nModel: none selected" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupportView::diagnosticLines("1.2 (3)", c.kernel, c.model), c.expected) << c.kernel.toStdString();
}

TEST(SupportView, TheMailLinkEncodesEveryReservedCharacter)
{
    // The plus, ampersand, hash and line break would each change the meaning of the link or be
    // lost if left bare.
    const QUrl url = SupportView::mailDraftURL("1.0+beta (7)", "a & b # c\nd");
    const QString encoded = url.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(encoded.startsWith("mailto:support@mivato.app?subject=")) << encoded.toStdString();
    // A plus is legal in a query, so QUrl leaves a literal one alone; it has to be put into the
    // URL as %2B already.
    EXPECT_FALSE(encoded.contains('+')) << "a plus would read as a space";
    EXPECT_TRUE(encoded.contains("1.0%2Bbeta")) << encoded.toStdString();
    // A bare ampersand would end the body item early, and a bare hash would start a fragment and
    // cut off the rest.
    EXPECT_TRUE(encoded.contains("%26")) << encoded.toStdString();
    EXPECT_TRUE(encoded.contains("%23")) << encoded.toStdString();
    // The body opens with two line feeds before the first diagnostic letter, which leaves room
    // above for the user's message.
    EXPECT_TRUE(encoded.contains("%0A%0Aa")) << encoded.toStdString();
    // What a mail program reads back is the text as written.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), QString("Mivato 1.0+beta (7) — feedback"));
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), QString("\n\na & b # c\nd"));
}

namespace {
// Finds a button by its current caption and gives null when none matches, so a button whose
// caption has changed can't be found by the old one.
GlassCapsuleButton* button(QWidget* view, const QString& text)
{
    for (auto* candidate : view->findChildren<GlassCapsuleButton*>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// A label counts as visible only when its parents are shown too, so the view must be shown before
// this is called. Only the start of the warning is compared.
bool showsWarning(QWidget* view)
{
    for (QLabel* label : view->findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith("Mivato couldn't open your email app."))
            return true;
    return false;
}
} // namespace

TEST(SupportView, AFailedMailProgramShowsTheWarningUntilALaterSuccess)
{
    // Both variables are captured by reference and declared before the view, so they outlive the
    // callback that uses them.
    bool opens = false;
    QList<QUrl> asked;
    SupportView view({ .version = [] { return QString("2.0 (9)"); },
        .kernelRelease = [] { return QString("6.1"); },
        .activeModelIdentifier = [] { return std::optional<QString>(); },
        .openURL =
            [&](const QUrl& url) {
                asked << url;
                return opens;
            } });
    view.show();
    button(&view, "Write to us")->click();
    EXPECT_TRUE(view.didFailToOpenMailClient());
    EXPECT_TRUE(showsWarning(&view));
    // The opener reads this flag at each call, so the same view now sees a success.
    opens = true;
    button(&view, "Write to us")->click();
    EXPECT_FALSE(showsWarning(&view));
    // Both clicks reached the opener, the failed one included; the size is checked before
    // indexing.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1], SupportView::mailDraftURL("2.0 (9)", "Mivato: 2.0 (9)\nLinux 6.1.0\nModel: none selected"));
}

TEST(SupportView, CopiedLastsUntilTwoSecondsAfterTheLastCopyAndEndsWithTheScreen)
{
    SupportView view({ .version = [] { return QString("1"); },
        .kernelRelease = [] { return QString("6.1"); },
        .activeModelIdentifier = [] { return std::optional<QString>(); },
        .openURL = {} });
    view.show();
    // The pointer is kept because the caption soon becomes "Copied", and a new lookup for "Copy
    // email" would then give null.
    QAbstractButton* copy = button(&view, "Copy email");
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "support@mivato.app");
    EXPECT_EQ(copy->text(), "Copied");
    EXPECT_EQ(view.copyResetTimer().interval(), 2000);
    // A second copy 1.5 s later starts the two seconds again.
    QTest::qWait(300);
    // After the 300 ms wait about 1700 ms are left. A restart brings that back to about 2000,
    // while a copy that left the timer running could only show less.
    const int leftBefore = view.copyResetTimer().remainingTime();
    copy->click();
    EXPECT_GT(view.copyResetTimer().remainingTime(), leftBefore);
    // Let it run out, shortened so the test does not wait two seconds.
    view.copyResetTimer().start(50);
    // qWaitFor runs the event loop, which the timer needs in order to fire; 5000 ms is only the
    // upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return copy->text() == "Copy email"; }, 5000));

    // Copies once more so that hiding the view has a running timer to stop.
    copy->click();
    view.hide();
    EXPECT_FALSE(view.isCopied());
    EXPECT_FALSE(view.copyResetTimer().isActive()) << "no late reset after leaving";
    EXPECT_EQ(copy->text(), "Copy email");
}
