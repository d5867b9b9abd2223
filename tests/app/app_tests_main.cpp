// Runs one widget-test file's class, named by the file: `app_tests keys_test
// [Qt Test options]`.

#include "app_test_registry.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString TestName(const RegisteredTest& test) {
    return QFileInfo(QString::fromUtf8(test.SourceFile)).completeBaseName();
}

const RegisteredTest* FindTest(const QString& name) {
    for (const RegisteredTest& test : RegisteredTests())
        if (TestName(test) == name) return &test;
    return nullptr;
}

int ListTests(const char* program) {
    std::fprintf(stderr, "Usage: %s TEST [Qt Test options]\nTests:\n", program);
    for (const RegisteredTest& test : RegisteredTests())
        std::fprintf(stderr, "  %s\n", qPrintable(TestName(test)));
    return 1;
}

// Made as Qt Test's main functions make it, so every class runs as it would on
// its own.
std::unique_ptr<QCoreApplication> MakeApplication(TestApplication kind, int& argc, char** argv) {
    std::unique_ptr<QCoreApplication> app;
    if (kind == TestApplication::Guiless)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    app->setAttribute(Qt::AA_Use96Dpi, true);
#ifdef QT_KEYPAD_NAVIGATION
    if (kind == TestApplication::Widgets) QApplication::setNavigationMode(Qt::NavigationModeNone);
#endif
    return app;
}

void SetMainSourcePath(const RegisteredTest& test) {
#ifdef QT_TESTCASE_BUILDDIR
    QTest::setMainSourcePath(test.SourceFile, QT_TESTCASE_BUILDDIR);
#else
    QTest::setMainSourcePath(test.SourceFile);
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    const RegisteredTest* test = argc > 1 ? FindTest(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (!test) return ListTests(argv[0]);
    // Qt Test reads the options that follow the test's name.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.erase(arguments.begin() + 1);
    arguments.push_back(nullptr);
    int count = argc - 1;
    test->InitMain();
    const std::unique_ptr<QCoreApplication> app =
        MakeApplication(test->Application, count, arguments.data());
    const std::unique_ptr<QObject> testObject = test->Create();
    SetMainSourcePath(*test);
    return QTest::qExec(testObject.get(), count, arguments.data());
}
