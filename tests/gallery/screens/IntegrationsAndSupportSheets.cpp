// The integrations and support screens in their states.
#include "ScreenSheets.h"

#include "text/translation/MemoryAPIKeyStore.h"
#include "text/translation/NetworkOpenRouterAPI.h"
#include "text/translation/NetworkOpenRouterHTTPTransport.h"
#include "ui/main/SupportView.h"
#include "ui/settings/IntegrationsView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace mivato;
using Outcome = IntegrationsViewLogic::VerificationOutcome;
using Status = IntegrationsViewLogic::StoredKeyStatus;

namespace {
// A client that never reaches a service; the sheets set the screen's state directly.
std::shared_ptr<OpenRouterAPI> idleClient()
{
    auto transport
        = std::make_shared<NetworkOpenRouterHTTPTransport>(NetworkOpenRouterHTTPTransport::Configuration::service());
    return std::make_shared<NetworkOpenRouterAPI>(QUrl("https://openrouter.ai/api/v1"), transport, transport);
}

// A key store that answers with a fixed key, or fails to be read.
class FixedKeyStore : public APIKeyStoring {
public:
    FixedKeyStore(std::optional<QString> key, bool unreadable)
        : key_(std::move(key))
        , unreadable_(unreadable)
    {
    }
    QCoro::Task<std::optional<QString>> readKey() const override
    {
        // The co_return below makes this function a coroutine, so the exception is kept in the
        // task and reaches whoever awaits it, not the code that merely calls readKey().
        if (unreadable_)
            throw std::runtime_error("locked");
        co_return key_;
    }
    // Saving and deleting finish at once and leave the fixed key as it is.
    QCoro::Task<void> saveKey(QString) override { co_return; }
    QCoro::Task<void> deleteKey() override { co_return; }

private:
    std::optional<QString> key_;
    bool unreadable_;
};

// Builds one sheet from the answers its key store should give. The optional then runs on the
// finished view, for states that only arise from typing or pressing something.
ScreenSheet integrations(const char* name, std::optional<QString> key, bool unreadable, bool rejected,
    std::function<void(IntegrationsView*)> then = {})
{
    // Everything is captured by value, because the sheet is built long after this function has
    // returned and once for each variant. Each build gets its own client and key store.
    return { name, { 760, 620 },
        [=] {
            TranslationSections::IntegrationsActions actions;
            actions.api = idleClient();
            actions.keyStore = std::make_shared<FixedKeyStore>(key, unreadable);
            actions.isStoredKeyRejected = [rejected] { return rejected; };
            actions.serviceBaseURL = QUrl("https://openrouter.ai/api/v1");
            return ScreenSheets::onWindowBackdrop(new IntegrationsView(actions, {}));
        },
        [then](QWidget* sheet) {
            auto* view = sheet->findChild<IntegrationsView*>();
            // The key is read asynchronously, so the view is given up to two seconds to learn its
            // status. Running then only afterwards keeps typed text from being put in before the
            // stored key is known.
            QTest::qWaitFor([view] { return view->storedKey().has_value(); }, 2000);
            if (then)
                then(view);
        } };
}

// Version, kernel and model are fixed texts, so the picture is the same on each machine. With
// mailFails the opener reports that no link could be opened.
SupportView* supportView(bool mailFails)
{
    auto* view = new SupportView({ .version = [] { return QString("1.4.0 (212)"); },
        .kernelRelease = [] { return QString("6.1.0-18-amd64"); },
        .activeModelIdentifier = [] { return std::optional<QString>("parakeet-tdt-0.6b-v3"); },
        .openURL = [mailFails](const QUrl&) { return !mailFails; } });
    return view;
}

// After the name come the stored key, whether reading it fails and whether the service has
// rejected it. The two malformed keys differ in kind: the stored one contains a line break, the
// typed one a space, and the typed one is put through verify() to bring out the message.
const ScreenSheets::Registration sheets { [] {
    return std::vector<ScreenSheet> {
        integrations("integrations-no-key", std::nullopt, false, false),
        integrations("integrations-verified", QString("sk-or-1"), false, false),
        integrations("integrations-rejected", QString("sk-or-1"), false, true),
        integrations("integrations-unreadable", std::nullopt, true, false),
        integrations("integrations-typing", std::nullopt, false, false,
            [](IntegrationsView* view) { view->findChild<QLineEdit*>()->setText("sk-or-v1-0123456789"); }),
        integrations("integrations-stored-key-malformed", QString("sk-or-1\r\nX: y"), false, false),
        integrations("integrations-typed-key-malformed", std::nullopt, false, false,
            [](IntegrationsView* view) {
                view->findChild<QLineEdit*>()->setText("sk-or-v1 0123456789");
                view->verify();
            }),
        { "support", { 760, 620 }, [] { return ScreenSheets::onWindowBackdrop(supportView(false)); } },
        { "support-mail-failed", { 760, 620 }, [] { return ScreenSheets::onWindowBackdrop(supportView(true)); },
            [](QWidget* sheet) {
                // With the opener refusing, the draft fails first and the address is copied after,
                // so the picture shows the screen after both steps.
                auto* view = sheet->findChild<SupportView*>();
                view->openMailDraft();
                view->copyAddress();
            } },
    };
} };
} // namespace
