// What's New pages through the real engine: the buttons a page really has,
// and pictures of characteristic pages (no buttons, no title, FixedSys).
#include "engine/form3dmsgbox.h"
#include "engine_settings.h"
#include "model/factory.h"
#include "platform/sscommand.h"
#include "testutil.h"
#include "whatsnew/whatsnew.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testutil::U8;

// What the engine's dialog shows.
struct Seen {
    QStringList captions; // of the visible buttons, in index order
    bool titled = false;
    QString font;
    bool bold = false;
};

class WhatsNewEngine : public testutil::EngineSettingsTest {
  protected:
    void SetUp() override {
        TakeFactorySnapshot(); // as the program's start does, before any design
        host_.programDirectory =
            testutil::ScratchDir(QStringLiteral("whatsnew_engine")) + QLatin1Char('/');
        host_.showPage = [](const QString &text, VbInteger type, const QString &title,
                            bool withResult) -> VbInteger {
            if (withResult)
                return QuorvelFun(text, type, title);
            QuorvelSub(text, type, title);
            return 0;
        };
    }

    // Answers the next engine message: records it, saves its picture when
    // `picture` is given, then clicks the button of that caption (or, for a
    // message without buttons, types the key).
    void Answer(const QString &caption, const char *picture = nullptr, int key = 0) {
        testutil::WhenModalActive([=, this](QWidget *w) {
            auto *form = qobject_cast<Form3DMsgBox *>(w);
            if (!form) {
                ADD_FAILURE() << "the active modal window is not the engine dialog";
                w->hide();
                return;
            }
            Seen s;
            for (int i = 0; i < 4; ++i)
                if (platform::SSCommand *b = form->Command3DCommand(i); b && b->isVisible())
                    s.captions << b->Caption();
            s.titled = !form->NoTitleFrame();
            s.font = form->LabelBox()->font().family();
            s.bold = form->LabelBox()->font().bold();
            seen_.push_back(s);
            if (picture)
                form->grab().save(testutil::ArtifactsDir() + "/" + picture);
            if (key) {
                QTest::keyClick(form, static_cast<Qt::Key>(key));
                return;
            }
            for (int i = 0; i < 4; ++i)
                if (platform::SSCommand *b = form->Command3DCommand(i);
                    b && b->isVisible() && b->Caption() == caption) {
                    b->ClickNow();
                    return;
                }
            ADD_FAILURE() << "no button " << U8(caption);
            form->hide();
        });
    }

    void Run(int version, std::vector<std::function<void()>> answers) {
        // Each answer is scheduled when the page before it has closed.
        std::size_t next = 0;
        auto show = host_.showPage;
        host_.showPage = [&, show](const QString &text, VbInteger type, const QString &title,
                                   bool withResult) -> VbInteger {
            if (next < answers.size())
                answers[next++]();
            return show(text, type, title, withResult);
        };
        RunWhatsNewSequence(WhatsNewVersions().at(version), host_);
        host_.showPage = show;
        EXPECT_EQ(next, answers.size()) << "pages missing";
    }

    WhatsNewHost host_;
    std::vector<Seen> seen_;
};

TEST_F(WhatsNewEngine, CleanerLookPageHasRetryNextAndCancelExit) {
    struct Case {
        const char *press;
        std::size_t pages;
    } cases[] = {{"E&xit New", 2}, {"&Next Page", 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.press);
        seen_.clear();
        std::vector<std::function<void()>> answers = {
            [this] { Answer("&Next Page"); },
            [this, &c] { Answer(QString::fromLatin1(c.press), "whatsnew_page_cleaner_look.png"); },
            [this] { Answer("E&xit New"); }};
        answers.resize(c.pages);
        Run(9, answers);
        ASSERT_EQ(seen_.size(), c.pages);
        EXPECT_EQ(seen_[1].captions, QStringList({"&Next Page", "E&xit New", "&Help"}));
        EXPECT_FALSE(seen_[1].titled);
        if (c.pages == 3) {
            EXPECT_TRUE(seen_[2].titled);
        }
        EXPECT_EQ(QRV_BevelWidth, 0) << "the user's bevel width (the start value) is back";
    }
}

TEST_F(WhatsNewEngine, PicturesOfPagesWithoutButtonsAndInFixedSys) {
    // 2.40: Next, then the page without buttons answered by Enter, then leave.
    Run(4, {[this] { Answer("&Next Page"); },
            [this] { Answer(QString(), "whatsnew_page_no_buttons.png", Qt::Key_Return); },
            [this] { Answer("E&xit New"); }});
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_TRUE(seen_[1].captions.isEmpty());
    // 2.20 page 2 in FixedSys, not bold; Previous brings page 1 back in the default font.
    seen_.clear();
    Run(2, {[this] { Answer("&Next Page"); },
            [this] { Answer("&Previous", "whatsnew_page_fixedsys.png"); },
            [this] { Answer("E&xit New"); }});
    ASSERT_EQ(seen_.size(), 3u);
    EXPECT_FALSE(seen_[1].bold);
    EXPECT_NE(seen_[1].font, seen_[0].font);
    EXPECT_EQ(seen_[2].font, seen_[0].font);
    EXPECT_TRUE(seen_[2].bold);
    // 2.70 page 1 without a title.
    seen_.clear();
    Run(7, {[this] { Answer("E&xit New", "whatsnew_page_no_title.png"); }});
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_FALSE(seen_[0].titled);
}

} // namespace
