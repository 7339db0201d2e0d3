#pragma once
// A fresh scratch folder and factory engine settings for each settings test;
// the engine settings are put back as they were afterwards.
#include "engine/quorvel.h"
#include "engine_settings.h"
#include "model/factory.h"
#include "settings/inifile.h"
#include "testutil.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TakeFactorySnapshot();
        QRV_Globals_Restore(FactorySnapshot);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        QString name = QString::fromLatin1(info->test_suite_name()) + "." + info->name();
        name.replace('/', '_');
        dir = testutil::ScratchDir("settings/" + name);
        file = dir + "/Wendrel.ini";
    }

    void WriteBytes(const QByteArray &bytes) const { WriteBytesTo(file, bytes); }
    static void WriteBytesTo(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
    }
    // Lines joined with CR LF, each ended, as the program writes files.
    void WriteLines(const QStringList &lines) const {
        WriteBytes((lines.join("\r\n") + "\r\n").toUtf8());
    }
    QByteArray Bytes() const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Lines() const { return settings::IniDocument::Parse(Bytes()).Lines(); }

    QString dir;
    QString file;

  private:
    testutil::EngineSettingsGuard guard_;
};
