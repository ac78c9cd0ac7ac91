#include "ui/panel/LanguageHost.h"

#include "base/Localized.h"

#include <QVBoxLayout>

namespace mivato {
LanguageHost::LanguageHost(Factory factory, PreferenceStore& store, QWidget* parent, LanguageSource currentLanguage)
    : QWidget(parent)
    , factory_(std::move(factory))
    , currentLanguage_(currentLanguage ? std::move(currentLanguage) : LanguageSource(&Localized::currentLanguage))
    , language_(currentLanguage_())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    build();
    connect(&store, &PreferenceStore::changed, this, &LanguageHost::refreshLanguage, Qt::QueuedConnection);
}

void LanguageHost::refreshLanguage()
{
    const AppLanguage current = currentLanguage_();
    if (languageCode(current) == languageCode(language_))
        return;
    language_ = current;
    build();
}

void LanguageHost::build()
{
    setLocale(QLocale(languageCode(language_)));
    if (content_) {
        // The change may come from a control inside the old content (the
        // language picker itself), which is still on the call stack: it leaves
        // the window now and is deleted once control is back in the event loop.
        layout()->removeWidget(content_);
        content_->hide();
        content_->setParent(nullptr);
        content_->deleteLater();
    }
    content_ = factory_(this);
    content_->setLocale(locale());
    layout()->addWidget(content_);
    emit rebuilt();
}
} // namespace mivato
