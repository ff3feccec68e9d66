// The main of the screen tests: one QApplication (Qt's offscreen platform under CTest) for every
// case, destroyed before the program's static objects.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
