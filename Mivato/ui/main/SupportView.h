#pragma once
// The support section: an invitation to write to the maker, the support
// address with "Write to us" (a prepared e-mail in the user's mail program)
// and "Copy email", and the diagnostic lines the e-mail carries. It collects
// nothing by itself and sends nothing.
//
// The providers are read each time they are needed, so the screen always
// shows and sends current values.
//
//     SupportView::Providers providers { .version = [] { return AboutView::versionText(); },
//         .kernelRelease = [] { return QSysInfo::kernelVersion(); },
//         .activeModelIdentifier = [&preferences] { return preferences.activeModelIdentifier(); } };
//     auto* screen = new SupportView(providers, pane);
//
// GUI thread only.
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace mivato {
class GlassCapsuleButton;

class SupportView : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* supportAddress = "support@mivato.app";
    static constexpr int copiedDurationMs = 2000;

    struct Providers {
        // The version as About shows it.
        std::function<QString()> version;
        // The running kernel's release, "6.1.0-18-amd64".
        std::function<QString()> kernelRelease;
        std::function<std::optional<QString>()> activeModelIdentifier;
        // Hands a mail link to the desktop; false when nothing took it.
        std::function<bool(const QUrl&)> openURL;
    };

    explicit SupportView(Providers providers, QWidget* parent = nullptr);

    // "Mivato: …", "Linux …" and "Model: …", joined by line feeds.
    static QString diagnosticLines(
        const QString& version, const QString& kernelRelease, const std::optional<QString>& activeModelIdentifier);
    // "Linux" and the release's major.minor.patch, missing parts 0.
    static QString systemLine(const QString& kernelRelease);
    // The prepared e-mail to the support address; "+" is written "%2B" so the
    // mail program does not read it as a space.
    static QUrl mailDraftURL(const QString& version, const QString& diagnosticLines);

    QString diagnosticLines() const;
    void openMailDraft();
    void copyAddress();

    bool isCopied() const { return isCopied_; }
    bool didFailToOpenMailClient() const { return didFailToOpenMailClient_; }
    // Ends "Copied"; tests fire it instead of waiting.
    QTimer& copyResetTimer() { return copyReset_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setCopied(bool copied);
    void setMailFailed(bool failed);

    Providers providers_;
    QTimer copyReset_;
    bool isCopied_ = false;
    bool didFailToOpenMailClient_ = false;

    GlassCapsuleButton* copyButton_;
    QLabel* mailFailure_;
    QLabel* diagnostics_;
};
} // namespace mivato
