/*
 * Runs one update check from the request to the closed dialog. check starts the download and
 * returns; onReplyFinished sorts out how it ended; conclude parses the body and leads to offer, to
 * a notice or straight to finishSession, while failures go through fail. Each path must reach
 * finishSession, directly or through the dialog's finished signal, because sessionActive_ blocks
 * further checks until then. The flags set before an abort tell onReplyFinished why it happened.
 */
#include "app/AppcastUpdateChecker.h"

#include "app/UpdateCheckError.h"
#include "base/Localized.h"
#include "base/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPushButton>

namespace mivato {
namespace {
// In characters; keeps a long description in the feed from filling the prompt.
constexpr int maxDescriptionLength = 2000;

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress reads only literal IP addresses and looks no name up, so any other host name
    // gives a null address and does not count as loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The box's informative label guesses rich text and opens links by itself;
// the feed's texts must stay plain.
void setPlainInformativeText(QMessageBox* box, const QString& text)
{
    box->setInformativeText(text);
    // Found by the name Qt gives it internally, and only after setInformativeText, which creates
    // the label.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}
} // namespace

AppcastUpdateChecker::AppcastUpdateChecker(Configuration configuration, QObject* parent)
    : QObject(parent)
    , configuration_(std::move(configuration))
{
}

AppcastUpdateChecker::~AppcastUpdateChecker()
{
    // Quietly: an abort finishes the reply at once, and nothing may be
    // reported or shown from a checker that is going away.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
    // The box has no parent, so nothing else would delete it while it is open.
    delete dialog_;
}

QUrl AppcastUpdateChecker::defaultFeedURL()
{
    return QUrl(QStringLiteral("https://mivato.app/appcast.xml"));
}

bool AppcastUpdateChecker::isAllowedFeedAddress(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(address.host()));
}

bool AppcastUpdateChecker::isAllowedDownloadLink(const QUrl& link)
{
    // Text before an @ can pass for the host while the browser goes elsewhere, so a link with a
    // user part is refused.
    return link.isValid() && link.scheme().toLower() == QLatin1String("https") && !link.host().isEmpty()
        && link.userInfo().isEmpty();
}

QString AppcastUpdateChecker::currentVersion() const
{
    return configuration_.currentVersion.isEmpty() ? QCoreApplication::applicationVersion()
                                                   : configuration_.currentVersion;
}

void AppcastUpdateChecker::check(Origin origin)
{
    if (sessionActive_)
        return;
    sessionActive_ = true;
    origin_ = origin;
    // Left over from the last session, either flag would make this one fail.
    tooLarge_ = false;
    refusedRedirect_ = false;
    if (!isAllowedFeedAddress(configuration_.feedURL)) {
        // Nothing is fetched in this case, and checkEnded fires before check returns.
        fail(UpdateCheckError::insecureFeedAddress(configuration_.feedURL));
        return;
    }
    QNetworkRequest request(configuration_.feedURL);
    // Qt restarts this clock when data moves, so it limits silence rather than the length of the
    // whole download.
    request.setTransferTimeout(static_cast<int>(configuration_.transferTimeout.count()));
    // Qt waits at each redirect until redirectAllowed is emitted, so each hop must pass the same
    // rule as the feed address itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mivato/%1").arg(currentVersion()));
    QNetworkReply* reply = network_.get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& target) {
        if (isAllowedFeedAddress(target)) {
            emit reply->redirectAllowed();
        } else {
            // Set before abort, which emits finished at once and so runs onReplyFinished inside
            // this call.
            refusedRedirect_ = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        // Stops an oversized body during the transfer instead of after it; exactly 1048576 bytes
        // still pass.
        if (received > AppcastFeed::maxFeedBytes) {
            tooLarge_ = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &AppcastUpdateChecker::onReplyFinished);
}

void AppcastUpdateChecker::onReplyFinished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    // The reply is still emitting finished here, so it can only be deleted later.
    reply->deleteLater();
    reply_ = nullptr;
    // Both flags are tested before the error code: the aborts behind them also read as
    // OperationCanceledError and would be reported as a time-out.
    if (tooLarge_) {
        fail(UpdateCheckError::malformedFeed(QStringLiteral("the feed is larger than 1 MB")));
        return;
    }
    if (refusedRedirect_) {
        fail(
            UpdateCheckError::transferFailed(QStringLiteral("the server redirected to an address that is not secure")));
        return;
    }
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // The only other abort is the transfer time-out.
        fail(UpdateCheckError::timedOut());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(UpdateCheckError::transferFailed(reply->errorString()));
        return;
    }
    conclude(reply->readAll());
}

void AppcastUpdateChecker::conclude(const QByteArray& body)
{
    try {
        const auto items = AppcastFeed::parse(body);
        const QString current = currentVersion();
        // A current version that is not plain numbers, such as "1.0-beta", cannot be compared; it
        // yields no offer and the check ends as up to date.
        const auto newest
            = AppcastFeed::isVersionNumber(current) ? AppcastFeed::newestNewerThan(items, current) : std::nullopt;
        if (!newest) {
            qCInfo(log::environment).noquote() << "update check: up to date at" << current;
            emit checkEnded(Outcome::upToDate, current);
            if (origin_ == Origin::user) {
                showNotice(Localized::string("You’re up to date!"),
                    Localized::string("Mivato %@ is currently the newest version available.", { current }), false);
            } else {
                finishSession();
            }
            return;
        }
        // Strict parsing refuses a malformed link that Qt's tolerant mode might repair. The throw
        // below lands in this function's own catch and ends in fail.
        const QUrl link(newest->link, QUrl::StrictMode);
        if (!isAllowedDownloadLink(link))
            throw UpdateCheckError::insecureDownloadLink(newest->link);
        offer(*newest, link);
    } catch (const UpdateCheckError& error) {
        fail(error);
    }
}

void AppcastUpdateChecker::fail(const UpdateCheckError& error)
{
    qCCritical(log::environment).noquote() << "update check failed:" << error.what();
    // Sent while the session is still active, so a slot that calls check again is ignored.
    emit checkEnded(Outcome::failed, error.localizedDescription());
    if (origin_ == Origin::user)
        showNotice(Localized::string("Update Error!"), error.localizedDescription(), true);
    else
        finishSession();
}

void AppcastUpdateChecker::offer(const AppcastItem& item, const QUrl& link)
{
    qCInfo(log::environment).noquote() << "update check: offering version" << item.version;
    emit checkEnded(Outcome::updateAvailable, item.version);
    emit willShowUpdate();
    auto* box = new QMessageBox;
    box->setObjectName(QStringLiteral("updatePrompt"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(Localized::string("Software Update"));
    box->setText(Localized::string("A new version of Mivato is available!"));
    QString details
        = Localized::string("Mivato %@ is now available — you have %@. Would you like to open its download page?",
            { item.version, currentVersion() });
    if (!item.description.isEmpty())
        details += QStringLiteral("\n\n") + item.description.left(maxDescriptionLength);
    setPlainInformativeText(box, details);
    QPushButton* open = box->addButton(Localized::string("Open Download Page"), QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("openDownloadPage"));
    box->addButton(Localized::string("Later"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("later"));
    box->setDefaultButton(open);
    // finished comes for either button and also for Escape or the window's close button, so the
    // session ends however the box is closed.
    connect(box, &QMessageBox::finished, this, [this, box, open, link] {
        if (box->clickedButton() == open)
            QDesktopServices::openUrl(link);
        finishSession();
    });
    dialog_ = box;
    box->open();
    box->raise();
    box->activateWindow();
}

void AppcastUpdateChecker::showNotice(const QString& title, const QString& text, bool warning)
{
    auto* box = new QMessageBox;
    box->setObjectName(QStringLiteral("updateNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(warning ? QMessageBox::Warning : QMessageBox::Information);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(Localized::string("Software Update"));
    box->setText(title);
    setPlainInformativeText(box, text);
    box->addButton(QMessageBox::Ok);
    connect(box, &QMessageBox::finished, this, [this] { finishSession(); });
    dialog_ = box;
    box->open();
    box->raise();
    box->activateWindow();
}

void AppcastUpdateChecker::finishSession()
{
    // The box deletes itself only later, so the pointer is cleared first and a slot on
    // sessionWillFinish finds no visible dialog. For that slot the session still counts as active;
    // the flag drops after the signal.
    dialog_ = nullptr;
    emit sessionWillFinish();
    sessionActive_ = false;
}
} // namespace mivato
