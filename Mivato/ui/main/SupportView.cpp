/*
 * Builds the support screen, with the address, buttons to write or copy it, and the diagnostic
 * lines that go into the mail. Outside facts and the opening of links come through the providers,
 * each of which may be unset. The same diagnosticLines text feeds both the label and the mail
 * draft, so the reader sees what will be sent. Two small setters keep the copy button and the mail
 * warning in step with their flags, and hiding the screen resets the copy button.
 */
#include "ui/main/SupportView.h"

#include "base/Localized.h"
#include "speech/models/ModelDescriptor.h"
#include "ui/kit/GlassCapsuleButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoBlock.h"
#include "ui/kit/ScreenPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace mivato {
using Tone = MivatoTheme::SemanticTone;

// The providers are stored first because the diagnostics label built further down already calls
// them.
SupportView::SupportView(Providers providers, QWidget* parent)
    : QWidget(parent)
    , providers_(std::move(providers))
{
    // Fires once after a copy and turns the button's text back; copyAddress starts it.
    copyReset_.setSingleShot(true);
    copyReset_.setInterval(copiedDurationMs);
    connect(&copyReset_, &QTimer::timeout, this, [this] { setCopied(false); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* page = new ScreenPage(Localized::string("Support"), this);
    outer->addWidget(page);

    auto* invitation = new QVBoxLayout;
    invitation->setSpacing(6);
    invitation->addWidget(
        makeLabel(Localized::string("Found a bug or have an idea?"), { .size = 15, .weight = QFont::DemiBold }));
    invitation->addWidget(makeLabel(
        Localized::string("Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash "
                          "reports and no usage data, so a bug you don't report is a bug we don't know about — and "
                          "an idea you don't send is one we never hear."),
        { .size = 12, .tone = Tone::secondary, .wordWrap = true }));
    page->column()->addLayout(invitation);

    auto* addressCard = new MivatoBlock;
    addressCard->setContentsMargins(16, 16, 16, 16);
    auto* address = new QVBoxLayout(addressCard);
    address->setContentsMargins(0, 0, 0, 0);
    address->setSpacing(12);
    QLabel* addressLabel
        = makeLabel(QString::fromLatin1(supportAddress), { .size = 15, .weight = QFont::DemiBold, .monospaced = true });
    // Lets the reader select the address by hand, which also works when no mail program opens.
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address->addWidget(addressLabel);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* write = new GlassCapsuleButton(Localized::string("Write to us"), GlassCapsuleButton::Emphasis::prominent);
    copyButton_ = new GlassCapsuleButton(Localized::string("Copy email"), GlassCapsuleButton::Emphasis::quiet);
    buttons->addWidget(write);
    buttons->addWidget(copyButton_);
    buttons->addStretch(1);
    address->addLayout(buttons);
    mailFailure_ = makeLabel(Localized::string("Mivato couldn't open your email app. Copy the address and write to us "
                                               "from wherever you read your mail."),
        { .size = 11, .tone = Tone::warning, .wordWrap = true });
    // Starts hidden and takes no room in the layout until setMailFailed shows it.
    mailFailure_->hide();
    address->addWidget(mailFailure_);
    page->column()->addWidget(addressCard);

    auto* diagnosticsCard = new MivatoBlock;
    diagnosticsCard->setContentsMargins(16, 16, 16, 16);
    auto* diagnostics = new QVBoxLayout(diagnosticsCard);
    diagnostics->setContentsMargins(0, 0, 0, 0);
    diagnostics->setSpacing(6);
    diagnostics->addWidget(makeLabel(Localized::string("This goes with your email, so we don't have to ask:"),
        { .size = 11, .tone = Tone::secondary, .wordWrap = true }));
    // Holds the values known at construction; showEvent reads them again each time the screen
    // appears.
    diagnostics_ = makeLabel(diagnosticLines(), { .size = 11, .tone = Tone::secondary, .monospaced = true });
    diagnostics_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    diagnostics->addWidget(diagnostics_);
    page->column()->addWidget(diagnosticsCard);
    page->column()->addStretch(1);

    connect(write, &QAbstractButton::clicked, this, &SupportView::openMailDraft);
    connect(copyButton_, &QAbstractButton::clicked, this, &SupportView::copyAddress);
}

// Reduces a kernel release to exactly three numbers. "6.1.0-18-amd64" gives "Linux 6.1.0",
// "6.8-rc1" is padded to "Linux 6.8.0", a fourth number is dropped, and empty text gives "Linux
// 0.0.0".
QString SupportView::systemLine(const QString& kernelRelease)
{
    // "6.1.0-18-amd64": the numbers before the first character that is neither a digit nor a dot.
    const QString numbers = QRegularExpression(QStringLiteral("^[0-9.]*")).match(kernelRelease).captured(0);
    QStringList parts = numbers.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // A short or empty release is filled up with zeros, so the line keeps its shape.
    while (parts.size() < 3)
        parts << QStringLiteral("0");
    return QStringLiteral("Linux ") + parts.mid(0, 3).join(QLatin1Char('.'));
}

QString SupportView::diagnosticLines(
    const QString& version, const QString& kernelRelease, const std::optional<QString>& activeModelIdentifier)
{
    // There are three outcomes: no identifier gives this translated text, an identifier in the
    // catalogue gives the model's display name, and an unknown one is shown as it is.
    QString model = Localized::string("none selected");
    if (activeModelIdentifier) {
        model = *activeModelIdentifier;
        for (const ModelDescriptor& descriptor : ModelDescriptor::catalogue()) {
            if (descriptor.identifier == *activeModelIdentifier) {
                model = descriptor.displayName;
                break;
            }
        }
    }
    return QStringLiteral("Mivato: ") + version + QLatin1Char('\n') + systemLine(kernelRelease)
        + QStringLiteral("\nModel: ") + model;
}

// Puts the subject and body into the query of a mailto address. The body opens with two line
// breaks, which leave space to write above the diagnostics.
QUrl SupportView::mailDraftURL(const QString& version, const QString& diagnosticLines)
{
    QUrlQuery query;
    query.setQueryItems(
        { { QStringLiteral("subject"), QStringLiteral("Mivato ") + version + QStringLiteral(" — feedback") },
            { QStringLiteral("body"), QStringLiteral("\n\n") + diagnosticLines } });
    // Every reserved character is percent-encoded; "+" is left as it is by the
    // encoder, and a mail program would read it as a space.
    QString encoded = query.toString(QUrl::FullyEncoded);
    // A version such as "1.2+5" thus travels as "1.2%2B5". The replacement comes after encoding,
    // on the finished query text.
    encoded.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromLatin1(supportAddress));
    // The query is already encoded, so strict mode takes it without repairing it. Text it cannot
    // accept makes the URL invalid, which openMailDraft checks.
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

// Each provider is tested before it is called. Without them the version is blank, the system line
// reads "Linux 0.0.0" and the model shows as none selected.
QString SupportView::diagnosticLines() const
{
    return diagnosticLines(providers_.version ? providers_.version() : QString(),
        providers_.kernelRelease ? providers_.kernelRelease() : QString(),
        providers_.activeModelIdentifier ? providers_.activeModelIdentifier() : std::nullopt);
}

void SupportView::openMailDraft()
{
    // Built anew on each click, so the mail carries the values of that moment.
    const QUrl url = mailDraftURL(providers_.version ? providers_.version() : QString(), diagnosticLines());
    // The order matters: openURL is called only when the URL is valid and the provider is set. A
    // failure shows the warning, and a later success hides it again.
    setMailFailed(!url.isValid() || !providers_.openURL || !providers_.openURL(url));
}

void SupportView::copyAddress()
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(supportAddress));
    setCopied(true);
    // Starting a running timer restarts it, so a second click keeps "Copied" visible for the full
    // time again.
    copyReset_.start();
}

void SupportView::showEvent(QShowEvent* event)
{
    // The model or the version may have changed while the screen was away.
    diagnostics_->setText(diagnosticLines());
    QWidget::showEvent(event);
}

// Stops the timer and resets the button at once, so the screen comes back with "Copy email" even
// if it was left right after a copy.
void SupportView::hideEvent(QHideEvent* event)
{
    copyReset_.stop();
    setCopied(false);
    QWidget::hideEvent(event);
}

// The flag and the button's text change together here, whether the call comes from a click, the
// timer or hiding.
void SupportView::setCopied(bool copied)
{
    isCopied_ = copied;
    copyButton_->setText(copied ? Localized::string("Copied") : Localized::string("Copy email"));
}

// Records the outcome of the last attempt and shows or hides the warning to match.
void SupportView::setMailFailed(bool failed)
{
    didFailToOpenMailClient_ = failed;
    mailFailure_->setVisible(failed);
}
} // namespace mivato
