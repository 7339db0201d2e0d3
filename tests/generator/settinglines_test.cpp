// The setting lines' table against the engine's settings list: every setting
// is written, or left out on purpose, and its lines carry its own name. A
// setting added to the list without a row, its names or a line form fails.
#include "generator/settinglines.h"
#include "generator/source.h"

#include "common/testutil.h"
#include "engine_settings.h"

#include <gtest/gtest.h>

using generator::SettingLineForm;
using generator::SourceBlock;
using testutil::U8;

namespace {

// Every setting as the one list declares it.
const char *const kDeclaredSettings[] = {
#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) "QRV_" #Name,
#define QRV_SWITCH(Name) "QRV_" #Name,
#include "engine/quorvel_settings.def"
};

class DeclaredSetting : public ::testing::TestWithParam<const char *> {};

// A setting added to the list needs its table row, the names of its values
// when its file text or its source comment names them, and one line form here.
TEST_P(DeclaredSetting, HasARowItsNamesAndExactlyOneLineForm) {
    const engine::SettingDescriptor *d = engine::FindSetting(QString::fromLatin1(GetParam()));
    ASSERT_NE(d, nullptr) << "no row in the settings table";
    EXPECT_STREQ(d->name, GetParam());
    int forms = 0;
    for (const SettingLineForm &form : generator::SettingLineForms()) {
        if (generator::DescriptorOf(form) != d)
            continue;
        ++forms;
        if (form.form == generator::LineForm::Named) {
            EXPECT_NE(d->names, nullptr) << "its source comment names the value: give the "
                                            "list row a name table and FileForm Named";
        }
    }
    EXPECT_EQ(forms, 1) << "give it one line form in the generator's table "
                           "(SourceBlock::NotWritten to leave it out of the source)";
    if (d->fileForm == engine::FileForm::Named) {
        ASSERT_NE(d->names, nullptr);
        EXPECT_FALSE(d->names->entries.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(List, DeclaredSetting, ::testing::ValuesIn(kDeclaredSettings),
                         [](const auto &caseInfo) { return std::string(caseInfo.param); });

TEST(SettingLineForms, EveryLineFormIsOfADeclaredSetting) {
    EXPECT_EQ(engine::SettingDescriptors().size(), std::size(kDeclaredSettings));
    for (const SettingLineForm &form : generator::SettingLineForms())
        EXPECT_NE(generator::DescriptorOf(form), nullptr);
}

// Each setting set on its own changes the engine call in its own lines only:
// lines assigning it appear (replacing its commented-out default line, for the
// appearance lines), or nothing changes for a setting the source leaves out.
TEST(SettingLineForms, EachSettingAloneChangesOnlyItsOwnLines) {
    SourceRequest request;
    request.message = "m";
    request.title = "t";
    request.exeName = "WENDREL";
    request.versionText = "3.04";
    request.moment = QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15));
    const QStringList plain = GenerateEngineCall(request).split("\r\n");
    const QuorvelSettings distinct = testutil::DistinctSettings();
    for (const SettingLineForm &form : generator::SettingLineForms()) {
        const engine::SettingDescriptor *d = generator::DescriptorOf(form);
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(d->name);
        request.settings = QuorvelSettings();
        d->Set(request.settings, d->Get(distinct));
        const QStringList text = GenerateEngineCall(request).split("\r\n");
        if (form.block == SourceBlock::NotWritten) {
            EXPECT_EQ(text, plain);
            continue;
        }
        // What lies between the lines both texts share at their start and end.
        qsizetype head = 0, tail = 0;
        while (head < plain.size() && head < text.size() && plain[head] == text[head])
            ++head;
        while (tail < plain.size() - head && tail < text.size() - head &&
               plain[plain.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        const QStringList added = text.mid(head, text.size() - head - tail);
        const QStringList removed = plain.mid(head, plain.size() - head - tail);
        ASSERT_FALSE(added.isEmpty());
        for (const QString &line : added)
            EXPECT_TRUE(line.startsWith("\t" + d->Name() + " = ")) << U8(line);
        for (const QString &line : removed)
            EXPECT_TRUE(line.startsWith("\t'" + d->Name() + " = ")) << U8(line);
        EXPECT_EQ(removed.isEmpty(), form.block != SourceBlock::Appearance);
    }
}

} // namespace
