/*
 * Lays the sidebar beside a detail pane and keeps one screen in the pane in step with two values:
 * the chosen section and whether the About page is open. Sidebar signals, requests for About and
 * arriving files change those values and end in rebuildScreen, which drops the old screen, asks
 * the matching builder for the next and has orderFocus link the Tab order again. Failure texts
 * take their own path, from the app state through showLastError to the banner. The constructor
 * makes the sidebar, pane and banner before it shows the first error and screen, because both
 * steps use them.
 */
#include "ui/MainWindowView.h"

#include "base/AppLanguage.h"
#include "base/Localized.h"
#include "ui/kit/ColorScheme.h"
#include "ui/kit/GhostButton.h"
#include "ui/kit/GlassIconButton.h"
#include "ui/kit/LabelFactory.h"
#include "ui/kit/MivatoTheme.h"
#include "ui/main/SidebarView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace mivato {
namespace {
// The pane behind every screen: the window's ink gradient.
class DetailPane : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The brush is made for the current rect on each paint, so the gradient follows a resize,
        // a new colour scheme and the layout direction.
        painter.fillRect(rect(), MivatoTheme::inkGradient().brush(rect(), colorSchemeOf(this), layoutDirection()));
    }
};

// The last failure over the detail pane: a warning-tinted card.
class ErrorBanner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorScheme scheme = colorSchemeOf(this);
        QPainterPath card;
        // A 1 px pen is centred on its path. Inset by half a pixel, a card 200 px wide has its
        // path from 0.5 to 199.5, and the stroke covers whole pixels instead of being cut at the
        // widget's edge.
        card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(card, MivatoTheme::surface().in(scheme));
        painter.fillPath(card, MivatoTheme::warning().in(scheme, 0.16));
        painter.setPen(QPen(MivatoTheme::warning().in(scheme, 0.55), 1));
        painter.drawPath(card);
    }
};

// The hairline between the columns, in the theme's stroke colour.
class DividerHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), MivatoTheme::stroke().in(colorSchemeOf(this)));
    }
};

// Exists only to supply DividerHandle: QSplitter makes its handles itself, through this virtual
// function.
class SplitView : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new DividerHandle(orientation(), this); }
};

// Walks up the parents. A widget counts as inside itself, and null is inside nothing.
bool isInside(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}
} // namespace

MainWindowView::MainWindowView(MainWindowInputs inputs, MainWindowSections sections, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , sections_(std::move(sections))
{
    setObjectName(QStringLiteral("mainWindowView"));
    // Child widgets without a locale of their own take this one; rebuildScreen also sets it on
    // each screen.
    setLocale(QLocale(languageCode(Localized::currentLanguage())));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* split = new SplitView(Qt::Horizontal, this);
    // Neither column can be dragged shut, so the minimum widths set below hold for the user's
    // dragging too.
    split->setChildrenCollapsible(false);
    split->setHandleWidth(1);
    layout->addWidget(split);

    sidebar_ = new SidebarView(split);
    sidebar_->setMinimumWidth(sidebarMinimumWidth);
    sidebar_->setMaximumWidth(sidebarMaximumWidth);
    connect(sidebar_, &SidebarView::sectionChosen, this, &MainWindowView::setSelection);
    connect(sidebar_, &SidebarView::aboutRequested, this, &MainWindowView::showAbout);

    detail_ = new DetailPane(split);
    detail_->setObjectName(QStringLiteral("detailPane"));
    detail_->setMinimumSize(detailMinimumWidth, detailMinimumHeight);
    detailLayout_ = new QVBoxLayout(detail_);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    detailLayout_->setSpacing(0);

    banner_ = new ErrorBanner(detail_);
    banner_->setObjectName(QStringLiteral("lastErrorBanner"));
    auto* bannerLayout = new QHBoxLayout(banner_);
    bannerLayout->setContentsMargins(14, 10, 10, 10);
    bannerLayout->setSpacing(10);
    bannerText_ = makeLabel({}, { .size = 13, .wordWrap = true }, banner_);
    bannerText_->setObjectName(QStringLiteral("lastError"));
    bannerText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bannerLayout->addWidget(bannerText_, 1);
    auto* close = new GlassIconButton(QStringLiteral("xmark"), 24, banner_);
    close->setObjectName(QStringLiteral("lastErrorClose"));
    // Reachable by Tab as well as by click; orderFocus places it between the section list and the
    // screen.
    close->setFocusPolicy(Qt::StrongFocus);
    close->setAccessibleName(Localized::string("Dismiss"));
    close->setToolTip(Localized::string("Dismiss"));
    bannerClose_ = close;
    // With an app state the error is cleared there and the banner follows through
    // lastErrorChanged. Hiding just the banner would leave the state still holding the error.
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (inputs_.appState)
            inputs_.appState->setLastError(std::nullopt);
        else
            showLastError(std::nullopt);
    });
    bannerLayout->addWidget(close, 0, Qt::AlignTop);
    // The outer margins belong to this row, so hiding it gives their space back to the screen.
    // Adding the banner to the row's layout makes the row its parent, which showLastError relies
    // on.
    auto* bannerRow = new QWidget(detail_);
    auto* bannerRowLayout = new QVBoxLayout(bannerRow);
    bannerRowLayout->setContentsMargins(16, 12, 16, 0);
    bannerRowLayout->addWidget(banner_);
    bannerRow->setObjectName(QStringLiteral("lastErrorRow"));
    detailLayout_->addWidget(bannerRow);

    split->addWidget(sidebar_);
    split->addWidget(detail_);
    // Extra width goes to the pane when the window grows; the indexes follow the order of the two
    // addWidget calls.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({ sidebarWidth, 10'000 });

    // Connecting covers later failures, the direct call one that was there before this view. No
    // screen exists yet, so showLastError leaves the Tab order to rebuildScreen.
    if (inputs_.appState) {
        connect(inputs_.appState, &AppState::lastErrorChanged, this, &MainWindowView::showLastError);
        showLastError(inputs_.appState->lastError());
    } else {
        showLastError(std::nullopt);
    }
    rebuildScreen();
}

// Choosing the current section again does nothing, even while About is open.
void MainWindowView::setSelection(SidebarSection section)
{
    if (section == selection_)
        return;
    // Stored before the sidebar is told: if it answered with sectionChosen, the guard above would
    // end the round.
    selection_ = section;
    sidebar_->setSelection(section);
    // The flag drops before the rebuild, so one rebuild both closes About and shows the section.
    // From About over home to transcribe, listeners get selectionChanged(transcribe), then
    // showingAboutChanged(false), and read the new state in both.
    const bool closesAbout = isShowingAbout_;
    isShowingAbout_ = false;
    rebuildScreen();
    emit selectionChanged(section);
    if (closesAbout)
        emit showingAboutChanged(false);
}

void MainWindowView::showAbout()
{
    setShowingAbout(true);
}

// Leaves selection_ alone, so closing About brings back the section underneath.
void MainWindowView::setShowingAbout(bool showing)
{
    if (showing == isShowingAbout_)
        return;
    isShowingAbout_ = showing;
    rebuildScreen();
    emit showingAboutChanged(showing);
}

void MainWindowView::goToModelsLibrary()
{
    setSelection(SidebarSection::modelsLibrary);
}

// Each of the three cases rebuilds the screen once. The list is only tested for being empty; the
// builder is handed inputs_, not these files.
void MainWindowView::revealPendingFiles(const QList<QUrl>& files)
{
    if (files.isEmpty())
        return;
    if (selection_ != SidebarSection::transcribe)
        setSelection(SidebarSection::transcribe); // closes the About page with it
    else if (isShowingAbout_)
        setShowingAbout(false);
    else
        // The shown screen took the list it was built with; files that arrive
        // while it shows would wait unqueued until the next visit.
        rebuildScreen();
}

void MainWindowView::pendingFileURLsChanged()
{
    if (inputs_.pendingFileURLs)
        revealPendingFiles(inputs_.pendingFileURLs());
}

// Show events come again when a hidden window returns; the flag limits this check for waiting
// files to the first.
void MainWindowView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    pendingFileURLsChanged();
}

// Reads selection_ and isShowingAbout_, so callers set them first; they also emit the signals
// afterwards.
void MainWindowView::rebuildScreen()
{
    // The old screen leaves the pane at once and is deleted once control is
    // back in the event loop: the switch may come from one of its own
    // buttons (the transcribe screen's link to the models library), which
    // must not be destroyed while it is still handling its click.
    if (screen_) {
        detailLayout_->removeWidget(screen_);
        screen_->hide();
        screen_->deleteLater();
        screen_ = nullptr;
    }
    const MainWindowActions actions { .goToModelsLibrary = [this] { goToModelsLibrary(); } };
    const MainWindowSections::Builder& builder = isShowingAbout_ ? sections_.about : sections_.builder(selection_);
    QWidget* screen = builder ? builder(inputs_, actions) : nullptr;
    if (!screen)
        screen = MainWindowSections::standInPage(isShowingAbout_ ? Localized::string("About") : title(selection_));
    // Changing the parent hides a widget, hence the show() below.
    screen->setParent(detail_);
    screen->setLocale(locale());
    detailLayout_->addWidget(screen, 1);
    screen->show();
    screen_ = screen;
    // Needs screen_ to be the new screen already.
    orderFocus();
}

// Collects the screen's Tab stops first and links them afterwards, because setTabOrder alters the
// very chain being walked. With stops A and B and no banner, the links are list to A, A to B, B to
// the About button.
void MainWindowView::orderFocus()
{
    // Tab goes from the list into the screen and from there to the About button.
    QList<QWidget*> chain;
    if (screen_) {
        // Ends at the first widget outside the screen, or on coming full circle.
        for (QWidget* w = screen_->nextInFocusChain(); w && w != screen_ && isInside(w, screen_);
             w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
        if (screen_->focusPolicy() & Qt::TabFocus)
            chain.prepend(screen_);
    }
    QWidget* previous = sidebar_->list();
    // isHidden tells whether the banner itself was hidden, so it also answers correctly before the
    // window is shown, when isVisible would be false.
    if (!banner_->isHidden()) {
        setTabOrder(previous, bannerClose_);
        previous = bannerClose_;
    }
    for (QWidget* w : chain) {
        setTabOrder(previous, w);
        previous = w;
    }
    // With no stops in between, this joins the list directly to the About button.
    setTabOrder(previous, sidebar_->aboutButton());
}

// No text and an empty text both hide the banner. The banner is switched along with its row
// because orderFocus asks the banner's own isHidden, which a hidden parent does not change.
void MainWindowView::showLastError(const std::optional<QString>& text)
{
    const bool shown = text && !text->isEmpty();
    bannerText_->setText(shown ? *text : QString());
    banner_->parentWidget()->setVisible(shown);
    banner_->setVisible(shown);
    if (screen_)
        orderFocus();
}

// Without a parent the caller owns the notice. The equal stretches above and below centre the text
// vertically.
QWidget* MainWindowView::callRecordingUnavailableNotice(QWidget* parent)
{
    auto* notice = new QWidget(parent);
    notice->setObjectName(QStringLiteral("callRecordingUnavailableNotice"));
    auto* layout = new QVBoxLayout(notice);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(6);
    layout->addStretch(1);
    QLabel* heading = makeLabel(
        Localized::string("Call recording is unavailable"), { .size = 13, .weight = QFont::DemiBold }, notice);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    layout->addWidget(heading);
    QLabel* detail = makeLabel(Localized::string("Mivato could not set up call recording on this computer."),
        { .size = 12, .tone = MivatoTheme::SemanticTone::secondary, .wordWrap = true }, notice);
    detail->setObjectName(QStringLiteral("noticeDetail"));
    layout->addWidget(detail);
    layout->addStretch(1);
    return notice;
}

} // namespace mivato
