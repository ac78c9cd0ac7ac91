#pragma once
// Hosts content built from a factory in the chosen interface language: the
// content carries that language's locale, and when a preference change brings
// a different language the content is thrown away and built anew, so its own
// state starts over and every text is looked up again. A change that keeps
// the language rebuilds nothing. The store may signal from any thread; the
// check runs on the GUI thread.
//
//     auto* host = new LanguageHost([](QWidget* parent) { return new MainContent(parent); }, store, window);
//
// GUI thread only.
#include "base/AppLanguage.h"
#include "settings/PreferenceStore.h"

#include <QWidget>
#include <functional>

namespace mivato {
class LanguageHost : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;
    using LanguageSource = std::function<AppLanguage()>;

    // `currentLanguage` defaults to Localized::currentLanguage.
    LanguageHost(
        Factory factory, PreferenceStore& store, QWidget* parent = nullptr, LanguageSource currentLanguage = {});

    AppLanguage language() const { return language_; }
    QWidget* content() const { return content_; }
    // Takes the current language; rebuilds only when its code differs.
    void refreshLanguage();

signals:
    void rebuilt();

private:
    void build();

    Factory factory_;
    LanguageSource currentLanguage_;
    AppLanguage language_;
    QWidget* content_ = nullptr;
};
} // namespace mivato
