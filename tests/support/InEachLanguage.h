// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tiko::testing {

// A test run once in each of the program's languages, named by the parameter ("en", "de", ...),
// with that language's translations installed while it runs.
class InEachLanguage : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QString(GetParam()) == "en" ||
                    language_.load(QStringLiteral(":/i18n/tiko_%1.qm").arg(GetParam())))
            << GetParam();
        QCoreApplication::installTranslator(&language_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&language_); }

  private:
    QTranslator language_;
};

} // namespace tiko::testing
