/*
 * Builds the whole About page in the constructor: a header, a privacy panel, a credits panel and
 * the MCP note, stacked in one scrolling column. privacyRows picks its sentences from a set built
 * once per process, and the credits come from Attribution. Credits with a licence address get a
 * LicenseLink, whose click goes to the link opener held in inputs_. The page does not rebuild
 * itself, so changed inputs or a new language need a new view.
 */
#include "ui/onboarding/AboutView.h"

#include "base/Localized.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/kit/SlimScrollBar.h"
#include "ui/onboarding/Attribution.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace mivato {
namespace {
constexpr auto secondary = MivatoTheme::SemanticTone::secondary;
constexpr auto tertiary = MivatoTheme::SemanticTone::tertiary;

// "Read the <licence>": a text link in the theme's blue that opens its address.
class LicenseLink : public QAbstractButton {
public:
    LicenseLink(const QString& text, QWidget* parent)
        : QAbstractButton(parent)
    {
        setText(text);
        setFont(kitFont(11));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        // With a fixed size the clickable area ends with the text instead of spanning the panel's
        // width.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        // The 2 extra pixels in each direction make room for the 1 pixel inset on each side that
        // paintEvent takes off.
        const QFontMetrics metrics(font());
        return { metrics.horizontalAdvance(text()) + 2, metrics.height() + 2 };
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont shown = font();
        // Keyboard focus underlines the link just as hovering does, so the focused link can be
        // told apart without a focus frame.
        shown.setUnderline(underMouse() || hasFocus());
        painter.setFont(shown);
        painter.setPen(MivatoTheme::blue().in(this));
        painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    void enterEvent(QEnterEvent* event) override
    {
        QAbstractButton::enterEvent(event);
        // The underline depends on the hover state, so entering has to request a repaint, as
        // leaving does below.
        update();
    }
    void leaveEvent(QEvent* event) override
    {
        QAbstractButton::leaveEvent(event);
        update();
    }
};

// One sentence per possible row. The update check has two variants because the texts are built
// once while the automatic check setting can differ from call to call.
struct PrivacyTexts {
    QString modelDownload;
    QString updateOnRequest;
    QString updateDaily;
    QString linkTranscription;
    QString translation;
    QString neverLeaves;
};

// Built at the first use in this process, in the language of that moment.
const PrivacyTexts& privacyTexts(const AboutView::Inputs& inputs)
{
    // The first call's host names are fixed in the sentences along with the language; the inputs
    // of later calls do not change them. The arguments fill the placeholders in order, which is
    // why the translation text, with two of them, is given its host twice.
    static const PrivacyTexts texts {
        Localized::string("Model download — once per model, only when you choose to install it in Models library. "
                          "Downloads model weights from %@, never from the model makers’ own sites.",
            { inputs.modelHubHost }),
        Localized::string("Update check — only when you ask for one, to %@. Downloads a list of released versions "
                          "and nothing about you goes with the request. If a newer version is there, Mivato only "
                          "opens its download page.",
            { inputs.updateFeedHost }),
        Localized::string("Update check — once a day while automatic checks are on, to %@. Downloads a list of "
                          "released versions and nothing about you goes with the request. If a newer version is "
                          "there, Mivato only opens its download page.",
            { inputs.updateFeedHost }),
        Localized::string("Link transcription — only when you paste a link yourself. Sends the video address to "
                          "YouTube and downloads its audio track. Nothing about you goes with the request, and the "
                          "audio is transcribed on this computer like any other file."),
        Localized::string("Translation — only when you dictate with the Translate Dictation shortcut, and only after "
                          "you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the "
                          "provider of the model you chose. Opening the Translation section fetches the public model "
                          "list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the "
                          "key there. Audio is never sent; ordinary dictation makes no network calls.",
            { inputs.translationHost, inputs.translationHost }),
        Localized::string("What never leaves this computer: your audio and the files you open, your dictated text "
                          "(unless you translate it), your custom dictionary, and your usage statistics. Your "
                          "computer's hardware identifiers are never sent."),
    };
    return texts;
}

const QList<Attribution::Credit>& modelCredits(const QList<ModelDescriptor>& catalogue)
{
    // The catalogue of the first call decides the list; an argument passed later is not read.
    static const QList<Attribution::Credit> credits = Attribution::models(catalogue);
    return credits;
}

// Returns the card and hands its new layout back through the reference, so the caller adds rows to
// the layout and the card to the page.
MivatoBlock* panel(QWidget* parent, int spacing, QVBoxLayout*& layout)
{
    auto* block = new MivatoBlock(parent);
    block->setContentsMargins(18, 18, 18, 18);
    layout = new QVBoxLayout(block);
    // The card's own contents margins already inset the layout by 18; default layout margins would
    // add to that.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return block;
}
} // namespace

QString AboutView::versionText(const QVariant& shortVersion, const QVariant& build)
{
    // Only a non-empty value of string type is taken as it stands. A number counts as missing, so
    // an absent version with the build "12" gives "0.0 (12)", and the build 12 as an integer gives
    // "0".
    const auto text = [](const QVariant& value, const QString& missing) {
        if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
            return missing;
        return value.toString();
    };
    return text(shortVersion, QStringLiteral("0.0")) + QStringLiteral(" (") + text(build, QStringLiteral("0"))
        + QLatin1Char(')');
}

QStringList AboutView::privacyRows(const Inputs& inputs)
{
    const PrivacyTexts& texts = privacyTexts(inputs);
    // Exactly one of the two update sentences is shown. The list has four rows, or five when link
    // transcription is available.
    QStringList rows { texts.modelDownload, inputs.automaticUpdateChecks ? texts.updateDaily : texts.updateOnRequest };
    if (inputs.linkTranscriptionAvailable)
        rows.append(texts.linkTranscription);
    rows.append(texts.translation);
    rows.append(texts.neverLeaves);
    return rows;
}

QString AboutView::mcpNote()
{
    static const QString note = Localized::string(
        "Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a "
        "separate program — the MCP client — which may reach the network on its own account. What that program "
        "does with the results is outside Mivato's control.");
    return note;
}

// The argument is moved into inputs_, so the body has to read the member and not the parameter.
AboutView::AboutView(Inputs inputs, QWidget* parent)
    : QScrollArea(parent)
    , inputs_(std::move(inputs))
{
    // The content follows the viewport's width, which lets the wrapped labels reflow; with the
    // horizontal bar off, there is no sideways scrolling.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    makeSlimScrollBar(verticalScrollBar());
    // The scroll area itself is no tab stop, so keyboard focus goes to the licence links.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget at the end takes ownership of it.
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(22);

    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(makeLabel(QStringLiteral("Mivato"), { .size = 26, .weight = QFont::Bold }, content));
    header->addWidget(
        makeLabel(Localized::string("Version %@", { inputs_.version }), { .size = 12, .tone = tertiary }, content));
    // The second sentence is translated on its own and then fills the placeholder of the first.
    header->addWidget(makeLabel(Localized::string("On-device dictation for Linux. %@",
                                    { Localized::string("Your voice never leaves this computer. Your text stays here "
                                                        "too — unless you turn on translation yourself.") }),
        { .size = 13, .tone = secondary, .wordWrap = true }, content));
    column->addLayout(header);

    // panel sets this pointer, so it is usable from the next line on.
    QVBoxLayout* privacy = nullptr;
    auto* privacyPanel = panel(content, 10, privacy);
    privacyPanel->setObjectName(QStringLiteral("privacyPanel"));
    privacy->addWidget(makeLabel(
        Localized::string("What leaves this computer"), { .size = 13, .weight = QFont::DemiBold }, privacyPanel));
    for (const QString& row : privacyRows(inputs_))
        privacy->addWidget(makeLabel(row, { .size = 12, .tone = secondary, .wordWrap = true }, privacyPanel));
    column->addWidget(privacyPanel);

    QVBoxLayout* credits = nullptr;
    auto* creditsPanel = panel(content, 14, credits);
    creditsPanel->setObjectName(QStringLiteral("creditsPanel"));
    credits->addWidget(
        makeLabel(Localized::string("Credits"), { .size = 13, .weight = QFont::DemiBold }, creditsPanel));
    // Capturing by reference is enough here, because the lambda is called only while the
    // constructor runs.
    const auto addBlock = [&](const Attribution::Credit& credit) {
        // A widget of its own, so the wrapped credit gets the height of its lines.
        auto* holder = new QWidget(creditsPanel);
        auto* block = new QVBoxLayout(holder);
        block->setContentsMargins(0, 0, 0, 0);
        block->setSpacing(4);
        block->addWidget(makeLabel(credit.credit, { .size = 12, .tone = secondary, .wordWrap = true }, holder));
        if (!credit.licenseURL.isEmpty()) {
            auto* link = new LicenseLink(Localized::string("Read the %@", { credit.licenseName }), holder);
            link->setObjectName(QStringLiteral("licenseLink"));
            // The address is also kept as a property, so it can be read from the link without
            // clicking it.
            link->setProperty("licenseURL", credit.licenseURL);
            const QUrl url = credit.licenseURL;
            // The click can come long after the credit reference is gone, so the handler holds its
            // own copy of the address. With the view as context object, the connection ends when
            // the view is destroyed.
            connect(link, &QAbstractButton::clicked, this, [this, url] { inputs_.links.open(url); });
            block->addWidget(link);
            links_.append(link);
        }
        credits->addWidget(holder);
    };
    // Models come before engines; links_ grows in the same pass, which keeps licenseLinks in page
    // order.
    for (const Attribution::Credit& credit : modelCredits(inputs_.catalogue))
        addBlock(credit);
    for (const Attribution::Credit& credit : Attribution::engines())
        addBlock(credit);
    column->addWidget(creditsPanel);

    column->addWidget(makeLabel(mcpNote(), { .size = 11, .tone = tertiary, .wordWrap = true }, content));
    // The stretch takes up spare height below the note, so on a tall window the panels stay at the
    // top instead of spreading out.
    column->addStretch(1);
    // QScrollArea::setWidget switches the content's background fill on, so the fill must be turned
    // off after this call; the earlier setting alone would be lost.
    setWidget(content);
    // The page lies on the window's own background.
    content->setAutoFillBackground(false);
}
} // namespace mivato
