#pragma once
// The About page of the main window: name and version, what leaves this
// computer and when, the credits with links to their licences, and a note on
// MCP clients. Read-only apart from the links, which open only https
// addresses through the link opener.
//
// The privacy rows, the MCP note and the model credits are built once per
// process and keep the language of their first use; the header, the panel
// titles and the engine credits follow the current language each time the
// page is built.
//
//     auto* about = new AboutView({ .version = AboutView::versionText(shortVersion, build),
//         .updateFeedHost = feed.host(), .modelHubHost = hub.host(), .translationHost = api.host(),
//         .automaticUpdateChecks = true, .linkTranscriptionAvailable = true }, detail);
//
// GUI thread only.
#include "speech/models/ModelDescriptor.h"
#include "ui/kit/LinkOpener.h"

#include <QScrollArea>
#include <QStringList>
#include <QVariant>

class QAbstractButton;

namespace mivato {
class AboutView : public QScrollArea {
    Q_OBJECT
public:
    struct Inputs {
        QString version;
        QString updateFeedHost;
        QString modelHubHost;
        QString translationHost; // the language-model service's API host
        bool automaticUpdateChecks = false;
        bool linkTranscriptionAvailable = false;
        QList<ModelDescriptor> catalogue = ModelDescriptor::catalogue();
        LinkOpener links = LinkOpener();
    };

    // "<short version> (<build>)"; a value that is missing or not a text
    // reads "0.0" for the version and "0" for the build.
    static QString versionText(const QVariant& shortVersion, const QVariant& build);

    // The rows of "What leaves this computer" for these inputs, in order.
    static QStringList privacyRows(const Inputs& inputs);
    static QString mcpNote();

    explicit AboutView(Inputs inputs, QWidget* parent = nullptr);

    // The licence links in page order.
    QList<QAbstractButton*> licenseLinks() const { return links_; }

private:
    Inputs inputs_;
    QList<QAbstractButton*> links_;
};
} // namespace mivato
