/*
 * Ties a button to a pop-up that is built once and reused for each opening. Both get their state
 * from the members here: the constructor and `setLanguage` push the languages and the current
 * choice into the pop-up and then refresh the button's title. A click leads to `present`, which
 * works out the place from the button's global position; a chosen row travels back through the
 * lambda to `onChange_`.
 */
#include "ui/kit/LanguagePickerView.h"

#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/LanguagePickerButton.h"
#include "ui/kit/LanguagePickerLogic.h"
#include "ui/kit/LanguagePickerPopover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>

namespace mivato {
LanguagePickerView::LanguagePickerView(std::optional<ASRLanguage> language, std::vector<ASRLanguage> languages,
    bool includesAuto, std::function<void(std::optional<ASRLanguage>)> onChange, QWidget* parent)
    : QWidget(parent)
    , language_(std::move(language))
    , languages_(std::move(languages))
    , includesAuto_(includesAuto)
    , onChange_(std::move(onChange))
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    button_ = new LanguagePickerButton(QString(), this);
    // A click on the button while the pop-up is open only closes it, instead of opening it again.
    button_->setAttribute(Qt::WA_NoMouseReplay);
    line->addWidget(button_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    popover_ = new LanguagePickerPopover(
        [this](const LanguagePickerLogic::Option& option) {
            // Taken before the callback, because reading `popover_` afterwards goes through
            // `this`; the QPointer turns null when the view is destroyed.
            const QPointer<LanguagePickerView> alive(this);
            if (onChange_)
                onChange_(option.language);
            // The owner may have torn the picker down in its closure.
            if (alive)
                popover_->close();
        },
        this);
    popover_->setContent(languages_, includesAuto_, language_);
    connect(button_, &QAbstractButton::clicked, this, &LanguagePickerView::present);
    refreshTitle();
}

void LanguagePickerView::setLanguage(std::optional<ASRLanguage> language)
{
    // `onChange_` is not called from here, so an owner may call this from inside its own callback
    // without a loop.
    language_ = std::move(language);
    popover_->setContent(languages_, includesAuto_, language_);
    refreshTitle();
}

QString LanguagePickerView::currentTitle() const
{
    return LanguagePickerLogic::currentTitle(language_);
}

bool LanguagePickerView::isPresented() const
{
    return popover_->isVisible();
}

void LanguagePickerView::present()
{
    if (isPresented())
        return;
    const QRect anchor(button_->mapToGlobal(QPoint(0, 0)), button_->size());
    const QScreen* screen = button_->screen();
    // Without a screen, an area from the origin to four times the button's bottom-right corner is
    // used: (300, 200) gives (1200, 800).
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), anchor.bottomRight() * 4);
    setColorScheme(popover_, colorSchemeOf(this));
    popover_->present(LanguagePickerPopover::placement(anchor, available));
}

void LanguagePickerView::refreshTitle()
{
    const QString title = currentTitle();
    button_->setText(title);
    button_->setAccessibleName(Localized::string("Recognition language"));
    // Qt buttons carry no accessible value; the description holds what the button shows.
    button_->setAccessibleDescription(title);
    // The view's size policy is fixed, so a longer or shorter title needs the layout to ask for
    // the size again.
    button_->updateGeometry();
    button_->update();
}

void LanguagePickerView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refreshTitle();
}
} // namespace mivato
