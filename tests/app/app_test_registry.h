#pragma once

// One program holds every widget-test file: each file records its test class under the
// file's own name, and the program runs the one class it is asked for.

#include <QObject>
#include <QTest>
#include <memory>
#include <vector>

// The application object a test class runs under, as Qt Test's own main functions make it.
enum class TestApplication { Widgets, Guiless };

struct RegisteredTest {
    const char* SourceFile;
    TestApplication Application;
    void (*InitMain)();
    std::unique_ptr<QObject> (*Create)();
};

inline std::vector<RegisteredTest>& RegisteredTests() {
    static std::vector<RegisteredTest> tests;
    return tests;
}

inline bool RegisterTest(const RegisteredTest& test) {
    RegisteredTests().push_back(test);
    return true;
}

template <class TestObject> std::unique_ptr<QObject> CreateTestObject() {
    return std::make_unique<TestObject>();
}

#define ORNIVALE_REGISTER_TEST(TestObject, application)                                            \
    namespace {                                                                                    \
    const bool registered##TestObject =                                                            \
        RegisterTest({__FILE__, application, &QTest::Internal::callInitMain<TestObject>,           \
                      &CreateTestObject<TestObject>});                                             \
    }

// Stand-ins for QTEST_MAIN and QTEST_GUILESS_MAIN.
#define ORNIVALE_TEST_MAIN(TestObject) ORNIVALE_REGISTER_TEST(TestObject, TestApplication::Widgets)
#define ORNIVALE_TEST_GUILESS_MAIN(TestObject)                                                     \
    ORNIVALE_REGISTER_TEST(TestObject, TestApplication::Guiless)
