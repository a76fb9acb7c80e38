// Thousands of random user actions on the window, checking after every step what the user
// sees. A failure names the random generator's starting number; set PARABOLA_RANDOM_START to
// it to run the same actions again.
#include "WindowFixture.h"

#include <QTest>

#include <algorithm>
#include <random>

namespace {

// LooksRight compares the whole status text with this, so the runs of spaces count as much as the
// words.
const QString Prompt =
    QString::fromUtf8("Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).");

// An unset or empty variable gives the fallback. A text that is not a number gives 0, as toULong
// does on failure.
unsigned long EnvOr(const char* name, unsigned long fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? fallback : value.toULong();
}

// Every choice comes from one generator, so a start number replays a run only while the draws keep
// their number and order. One extra Pick changes all that follows it.
class RandomUser {
  public:
    explicit RandomUser(unsigned long start) : random_(start) {}

    // Both ends are included: Pick(6) gives 0 to 5. n must be at least 1, or the range is empty.
    int Pick(int n) { return std::uniform_int_distribution(0, n - 1)(random_); }

    // Cases 0 to 3 each come up one time in six. The remaining two draws, 4 and 5, both take a
    // piece from the table as it stands.
    QString Text() {
        static const char* const pieces[] = {
            "2",          "-2",     "25",      "0",    "-25",       "1e3",        ".5",
            "2.",         ".",      "-0.781",  "$FF",  "$FFFFFFFF", "2147483647", "-2147483648",
            "2147483648", "1e5000", "1e-5000", "-8e7", "1e8",       " 7",         "7 ",
            "2.5",        "-2,5",   "abc",     "",     "   ",       "-",          "ěščřž",
            "😀",          "١٢٣",    "²",       "\t3"};
        switch (Pick(6)) {
        case 0:
            return QString::number(std::uniform_int_distribution(-40, 40)(random_));
        case 1:
            return QString::number(std::uniform_real_distribution<double>(-20, 20)(random_));
        // The piece is repeated 1 to 3000 times, so "2147483647" can grow to 30000 characters,
        // while the empty piece stays empty.
        case 2: { // a long text
            const QString unit = QString::fromUtf8(pieces[Pick(std::size(pieces))]);
            return unit.repeated(1 + Pick(3000));
        }
        case 3: { // random characters, non-ASCII among them
            QString text;
            // Pick(12) is drawn once, as the length: 0 to 11 characters, so the text may be empty.
            for (int i = Pick(12); i > 0; --i) {
                // Half the characters fall in 32 to 126, the others in 0xA0 to 0x59F. Both ranges
                // lie below the surrogates, so each QChar is a whole character.
                text += QChar(char16_t(Pick(2) ? 32 + Pick(95) : 0xA0 + Pick(0x500)));
            }
            return text;
        }
        default:
            return QString::fromUtf8(pieces[Pick(std::size(pieces))]);
        }
    }

  private:
    std::mt19937 random_;
};

class RandomUseTest : public WindowTest {
  protected:
    ::testing::AssertionResult EventLoopAnswers() {
        // The zero timer can fire only if processEvents gets round to it, so the flag shows that
        // the loop still runs.
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        QApplication::processEvents();
        return answered ? ::testing::AssertionSuccess()
                        : ::testing::AssertionFailure() << "the event loop did not answer";
    }

    ::testing::AssertionResult LooksRight(bool plotting) {
        if (QApplication::activeModalWidget() != nullptr) {
            return ::testing::AssertionFailure() << "a message box is still open";
        }
        if (form->StatusBar1->geometry() != QRect(0, form->MainMenu1->height() + 385, 457, 17) ||
            !form->StatusBar1->isVisible()) {
            return ::testing::AssertionFailure() << "the status bar moved or vanished";
        }
        // Until the first Parabola1 trigger only the picture has to be visible. Afterwards it must
        // be hidden, as checked below.
        if (!plotting) {
            return ::testing::AssertionResult(form->Image1->isVisible());
        }
        // The casts give the list a single element type, which the loop needs to deduce it.
        for (QWidget* w :
             {(QWidget*)form->Panel1, (QWidget*)form->Edit1, (QWidget*)form->Edit2,
              (QWidget*)form->Edit3, (QWidget*)form->Edit4, (QWidget*)form->Label1,
              (QWidget*)form->Label4, (QWidget*)form->Button1, (QWidget*)form->Button3}) {
            if (!w->isVisible()) {
                return ::testing::AssertionFailure() << w->objectName().toStdString() << " hidden";
            }
        }
        if (form->Panel1->geometry() != QRect(0, 0, 457, 97) || form->Image1->isVisible()) {
            return ::testing::AssertionFailure() << "the panel is not as it was";
        }
        if (form->StatusBar1->currentMessage() != Prompt) {
            return ::testing::AssertionFailure() << "the prompt is gone";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RandomUseTest, RandomActionsKeepTheWindowWhole) {
    const unsigned long start = EnvOr("PARABOLA_RANDOM_START", 4711);
    // To reach a failing step again the count must exceed it: step 2500 needs at least 2501.
    const unsigned long steps = EnvOr("PARABOLA_RANDOM_STEPS", 3000);
    RandomUser user(start);
    QLineEdit* const edits[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    bool plotting = false;
    for (unsigned long step = 0; step < steps; ++step) {
        SCOPED_TRACE("random start " + std::to_string(start) + ", step " + std::to_string(step));
        // The first action is forced to 0 without a draw. After that, of ten values, 0 reopens the
        // plot, 1 to 3 draw, 4 clears and 5 to 9 change a field.
        const int action = plotting ? user.Pick(10) : 0;
        bool clean = false; // the plot area was just painted anew
        if (action == 0) {
            form->Parabola1->trigger();
            plotting = clean = true;
        } else if (action <= 3) {
            Answering([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
        } else if (action == 4) {
            QTest::mouseClick(form->Button3, Qt::LeftButton);
            clean = true;
        } else {
            QLineEdit* edit = edits[user.Pick(4)];
            const QString text = user.Text();
            const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) {
                return c.unicode() >= 32 && c.unicode() < 127;
            });
            // Pick(2) is drawn only for short printable ASCII, so reordering this condition would
            // change the replay.
            if (ascii && text.size() < 20 && user.Pick(2)) { // typed key by key
                // Selecting first makes the typing replace the old text. An empty text is typed as
                // a space, since no keys would leave the old one standing.
                edit->selectAll();
                QTest::keyClicks(edit, text.isEmpty() ? QString(" ") : text);
            } else {
                edit->setText(text);
            }
        }
        ASSERT_TRUE(EventLoopAnswers());
        ASSERT_TRUE(LooksRight(plotting));
        // After a draw or an edit the area may hold curves, so it is compared only after opening
        // or clearing.
        if (clean) {
            ASSERT_TRUE(ShowsPlotArea());
        }
    }
}

} // namespace
