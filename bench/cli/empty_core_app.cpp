// The floor of the command line's start-up: a Qt program that starts its core application
// and ends.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    return 0;
}
