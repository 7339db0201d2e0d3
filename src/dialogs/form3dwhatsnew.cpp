/*
 * Builds and runs a modal startup question with three possible answers and a tick box. Free
 * functions compute the wording and all rectangles in twips from sizes passed in, and the form
 * measures its controls, calls them and applies the results. The constructor builds the controls
 * first, then places them. Every way of answering ends in Command1Click, which stores the answer
 * before it closes the dialog, so the caller can read it after exec. The tick box is independent
 * of the answer and is saved on its own click.
 */
#include "dialogs/form3dwhatsnew.h"

#include "engine/icons.h"
#include "engine/quorvel.h"
#include "platform/fonts.h"
#include "platform/formkit.h"
#include "platform/look3d.h"
#include "platform/sscheck.h"
#include "platform/sscommand.h"
#include "platform/sspanel.h"
#include "platform/threedpaint.h"
#include "platform/twips.h"
#include "platform/vbnum.h"
#include "settings/settingsfile.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

const char *const kNoMoreText = "Do not show this message again at startup.";

} // namespace

// Only the last character is replaced, whatever it is: "3.12" gives "3.10". An empty text gives
// "0", because left() with a negative length returns the whole string.
QString ShownPromptVersion(const QString &versionText) {
    return versionText.left(versionText.size() - 1) + QStringLiteral("0");
}

QString PromptText(const QString &versionText) {
    const QChar q = QLatin1Char('"');
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Do you want to ") + QStringLiteral("display ") + q +
           QStringLiteral("What's New") + q + QStringLiteral(" in ") +
           QString::fromLatin1(QRV_ProductName) + QStringLiteral(" ") +
           ShownPromptVersion(versionText) + QStringLiteral("?") + crlf + crlf +
           QStringLiteral("Yes displays What's New,") + crlf + QStringLiteral("No skips it, ") +
           QStringLiteral("or Exit quits.");
}

// Pure arithmetic in twips. With the design panel of 8100 by 1980, Label1 becomes 7700 by 1580 at
// (200, 200), and its lower part overlaps the "do not show" row, which starts at 1480.
PromptPlacement PlacePrompt(const QRect &panel, const QSize &window, const QSize &screen,
                            const QSize &labelNoMore, const QSize &checkNoMore) {
    PromptPlacement p;
    p.label1 = QRect(panel.left() + 200, 200, panel.width() - 400, panel.height() - 400);
    // Dividing by 2.0 keeps the half twip until the rounding. The factor 0.85 lifts the window
    // above the middle: on a screen 11520 high, a window of 2625 gets top 3780 instead of about
    // 4447.
    p.window = QPoint(vb::RoundToInt((screen.width() - window.width()) / 2.0),
                      vb::RoundToInt((screen.height() - window.height()) / 2.0 * 0.85));
    const QPoint noMore(vb::RoundToInt((panel.width() - labelNoMore.width()) / 2.0),
                        panel.top() + panel.height() - 500);
    p.labelNoMore = QRect(noMore, labelNoMore);
    // The text alone is centred; the box hangs 300 twips to its left and 75 higher, so a wider
    // text moves both.
    p.checkNoMore = QRect(noMore - QPoint(300, 75), checkNoMore);
    return p;
}

// The step is one button width plus the 600 gap. For a panel 8100 wide and buttons of 1215, No
// starts at 3442, Yes at 1627 and Exit at 5257.
std::array<QRect, 3> ArrangePromptButtons(const QSize &panel, const QSize &button) {
    const int centreX = vb::RoundToInt(panel.width() / 2.0);
    const int centreY = vb::RoundToInt(panel.height() / 2.0);
    const int left = centreX - vb::RoundToInt(button.width() / 2.0);
    const int top = centreY - vb::RoundToInt(button.height() / 2.0);
    const int step = button.width() + 600;
    return {QRect(QPoint(left - step, top), button), QRect(QPoint(left, top), button),
            QRect(QPoint(left + step, top), button)};
}

Form3DWhatsNew::Form3DWhatsNew(const QString &settingsFile, QWidget *parent)
    : QDialog(parent), settingsFile_(settingsFile) {
    platform::Use3DLook(this);
    setObjectName(QStringLiteral("Form3DWhatsNew"));
    // No caption text; a screen reader still needs to know what it is.
    setWindowTitle(QString());
    setAccessibleName(QStringLiteral("What's New"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::threed::kFace);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(platform::TwipsToPixelsX(kWhatsNewPromptWidth),
                 platform::TwipsToPixelsY(kWhatsNewPromptHeight));

    using enum platform::FormPart;
    constexpr int w = kWhatsNewPromptWidth;
    // Each panel's row stands before the rows that name it as parent, and the child rectangles are
    // relative to that panel. The two panels fill the form's height: 1980 + 645 = 2625. The places
    // given here for Label1, the check box, its label and the buttons are provisional, since the
    // placing functions replace them below.
    const platform::FormControl rows[] = {
        {Panel, "Panel3DForLabel", "", QRect(0, 0, w, 1980), "", Panel3DForLabel},
        {Label, "Label1", "Panel3DForLabel", QRect(600, 360, 6255, 855), "", Label1},
        {Label, "Image1", "Panel3DForLabel", QRect(360, 720, 480, 480), "", Image1},
        {Check, "Check3DNoMore", "Panel3DForLabel", QRect(2400, 1560, 255, 330), "", Check3DNoMore},
        {Label, "LabelNoMore", "Panel3DForLabel", QRect(3000, 1560, 3690, 195), kNoMoreText,
         LabelNoMore},
        {Panel, "Panel3DForCommands", "", QRect(0, 1980, w, 645), "", Panel3DForCommands},
        {Command, "Command1(0)", "Panel3DForCommands", QRect(1320, 120, 1215, 375), "&Yes",
         Command1[0]},
        {Command, "Command1(1)", "Panel3DForCommands", QRect(3000, 120, 1215, 375), "&No",
         Command1[1]},
        {Command, "Command1(2)", "Panel3DForCommands", QRect(4680, 120, 1215, 375), "E&xit",
         Command1[2]},
    };
    platform::BuildForm(this, rows);

    Panel3DForLabel->SetAlign(1);
    Panel3DForCommands->SetAlign(2);
    QFont font = Label1->font();
    font.setFamily(platform::SubstituteFontName(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(9.75);
    Label1->setFont(font);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setAutoFillBackground(true);
    Label1->setPalette(pal);

    Image1->setPixmap(QuorvelIcon().pixmap(platform::TwipsToPixelsX(480)));
    Image1->setAccessibleName(QStringLiteral("Quorvel"));

    // The font must be set before adjustSize, which measures the text in it; BuildPromptText later
    // centres the label by that measured width.
    LabelNoMore->setFont(font);
    LabelNoMore->adjustSize(); // the design width fits its text in the original font only
    LabelNoMore->installEventFilter(this);
    // The check box has no caption of its own: its label names it.
    Check3DNoMore->setAccessibleName(LabelNoMore->text());
    // The stored choice is the opposite of the tick: a ticked box saves false.
    connect(Check3DNoMore, &platform::SSCheck::Click, this,
            [this] { SaveWhatsNewChoice(settingsFile_, !Check3DNoMore->Value()); });

    for (int i = 0; i < 3; ++i)
        connect(Command1[i], &QAbstractButton::clicked, this, [this, i] { Command1Click(i); });
    Command1[0]->SetDefault(true);
    setTabOrder(Command1[0], Command1[1]);
    setTabOrder(Command1[1], Command1[2]);
    setTabOrder(Command1[2], Check3DNoMore);

    QRV_CenterInZone(this, 0, 0);
    // Must follow adjustSize above, and sets place_, which showEvent relies on.
    BuildPromptText();
    ArrangePromptButtons();
    Command1[0]->setFocus();
}

void Form3DWhatsNew::BuildPromptText() {
    const QRect panel = Panel3DForLabel->TwipsGeometry();
    const QSize window = platform::WindowRectTwips(this).size();
    const QSize screen(platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
    const PromptPlacement p =
        PlacePrompt(panel, window, screen, platform::PixelsToTwips(LabelNoMore->geometry()).size(),
                    Check3DNoMore->TwipsGeometry().size());
    platform::PlaceTwips(Label1, p.label1);
    // Kept so that showEvent can compare the real frame with the intended place.
    place_ = p.window;
    platform::SetWindowRectTwips(this, QRect(place_, window));
    platform::PlaceTwips(LabelNoMore, p.labelNoMore);
    Check3DNoMore->SetTwipsGeometry(p.checkNoMore);
    // The label shows the lines; CR LF is the text's own form.
    Label1->setText(QString(PromptText(VersionText)).replace(QStringLiteral("\r\n"), "\n"));
}

// The global function of the same name needs the leading "::", or the call would find this member
// instead. No's size is used for all three buttons.
void Form3DWhatsNew::ArrangePromptButtons() {
    const QRect panel = Panel3DForCommands->TwipsGeometry();
    const auto row = ::ArrangePromptButtons(panel.size(), Command1[1]->TwipsGeometry().size());
    for (int i = 0; i < 3; ++i)
        Command1[i]->SetTwipsGeometry(row[i]);
}

// The base class reject is called by its qualified name, because the override calls back into this
// method and would recurse without end.
void Form3DWhatsNew::Command1Click(int index) {
    switch (index) {
    case 0:
        answer_ = Yes;
        accept();
        break;
    case 1:
        answer_ = No;
        QDialog::reject();
        break;
    case 2:
        answer_ = Exit;
        QDialog::reject();
        break;
    default:
        break;
    }
}

void Form3DWhatsNew::reject() {
    Command1Click(1);
}

void Form3DWhatsNew::keyPressEvent(QKeyEvent *event) {
    // Enter answers Yes wherever the focus is but on another button (which
    // takes Enter itself).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command1Click(0);
        return;
    }
    // Esc goes on to QDialog, which calls the overridden reject and so answers No.
    QDialog::keyPressEvent(event);
}

void Form3DWhatsNew::showEvent(QShowEvent *event) {
    // The frame is known once the window is shown; the place is the frame's.
    QDialog::showEvent(event);
    // The zero timer waits until the event loop runs again after showing. With this as its
    // context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        const QRect frame = platform::WindowRectTwips(this);
        if (frame.topLeft() != place_)
            platform::SetWindowRectTwips(this, QRect(place_, frame.size()));
    });
}

// Makes the separate label act as the check box's caption: a left press flips the box and is
// consumed, while other events pass on.
bool Form3DWhatsNew::eventFilter(QObject *watched, QEvent *event) {
    if (watched == LabelNoMore && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Check3DNoMore->SetValue(!Check3DNoMore->Value());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

Form3DWhatsNew::Answer RunWhatsNewPrompt(const QString &settingsFile, QWidget *owner) {
    Form3DWhatsNew prompt(settingsFile, owner);
    // The return value of exec is not enough, since No and Exit both close as rejected; Result
    // tells them apart.
    prompt.exec();
    return prompt.Result();
}
