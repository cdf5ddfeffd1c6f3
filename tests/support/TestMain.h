#pragma once

#include "TestEnvironment.h"

#include <QApplication>
#include <QtTest>

// Test main with a private environment and a fixed hash order (files written
// by the code under test have the same bytes in every run): use in place of
// QTEST_MAIN.
#define SL_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        qSetGlobalQHashSeed(0);                                                                                        \
        TestEnvironment environment;                                                                                   \
        TestEnvironment::configureApplication();                                                                       \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
