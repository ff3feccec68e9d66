// ShowModal returns the modal result a handler set, mrCancel for Esc and the close box, and a
// refusing CloseQuery keeps the form open.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/forms/ModalForm.hpp"

namespace {

using namespace platform::forms;

class QueryForm : public ModalForm {
  public:
    int refusals = 0;  // closes still to refuse
    int asked = 0;

  protected:
    bool CloseQuery() override {
        ++asked;
        if (refusals == 0) return true;
        --refusals;
        return false;
    }
};

// Runs `step` once the modal loop runs; a watchdog ends a loop that would never end.
int ShowModalWith(ModalForm& form, const std::function<void()>& step) {
    QTimer::singleShot(0, &form, step);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &form, [&form] { form.done(99); });
    watchdog.start(10000);
    return form.ShowModal();
}

TEST(ModalForm, ResultOfAHandlerEscAndTheCloseBox) {
    ModalForm form;
    form.SetClientSize(170, 120);
    EXPECT_EQ(ShowModalWith(form, [&] { form.SetModalResult(mrYes); }), mrYes);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.GetModalResult(), mrYes);
    EXPECT_EQ(form.size(), QSize(170, 120));

    EXPECT_EQ(ShowModalWith(form, [&] { QTest::keyClick(&form, Qt::Key_Escape); }), mrCancel);
    EXPECT_EQ(ShowModalWith(form, [&] { form.close(); }), mrCancel);
    // A handler's result wins over the close box.
    EXPECT_EQ(ShowModalWith(form,
                            [&] {
                                form.SetModalResult(mrNone);
                                form.SetModalResult(mrAbort);
                            }),
              mrAbort);
}

TEST(ModalForm, ResultSetBeforeTheLoopRunsStillCloses) {
    ModalForm form;
    // Set while the form is being shown, before the modal loop starts.
    class ShowHandler : public QObject {
      public:
        explicit ShowHandler(ModalForm& f) : form(f) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) form.SetModalResult(mrRetry);
            return false;
        }
        ModalForm& form;
    } handler(form);
    form.installEventFilter(&handler);
    EXPECT_EQ(ShowModalWith(form, [] {}), mrRetry);
    form.removeEventFilter(&handler);
}

TEST(ModalForm, RefusedCloseQueryKeepsTheFormAndClearsTheResult) {
    QueryForm form;
    form.refusals = 1;
    const int result = ShowModalWith(form, [&] {
        form.SetModalResult(mrOk);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.GetModalResult(), mrNone);
        form.SetModalResult(mrNo);
    });
    EXPECT_EQ(result, mrNo);
    EXPECT_EQ(form.asked, 2);
}

TEST(BusyFlag, SetWhileAnyScopeLives) {
    BusyFlag busy;
    EXPECT_FALSE(busy.IsBusy());
    {
        BusyScope outer(busy);
        {
            BusyScope inner(busy);
            EXPECT_TRUE(busy);
        }
        EXPECT_TRUE(busy.IsBusy());
    }
    EXPECT_FALSE(busy.IsBusy());
}

}  // namespace
