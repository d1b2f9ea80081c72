/*
 * Tests the numeric edit box, a 3-D label and the data edit's number conversion. The fixture sets
 * the default locale to Brazilian Portuguese, where a comma is the decimal separator and a dot
 * groups thousands. It then shows a window with the box and a second line edit, which exists only
 * to take focus away from the box. Each case sets text and caret with prepara, types or presses
 * keys through the modal_script helpers, and checks the text, the caret and any beeps.
 */
#include "database.h"
#include "db_edit.h"
#include "forms.h"
#include "label3d.h"
#include "modal_script.h"
#include "num_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace testing_support;

class NumEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every expected text below, like "1.234,500" or "12,5", depends on this locale.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        janela = std::make_unique<ui::TF_Single_Form5>();
        caixa = new ui::TNumEdit;
        outro = new QLineEdit;
        janela->layoutCliente()->addWidget(caixa);
        janela->layoutCliente()->addWidget(outro);
        // Shown and active, so that setFocus and key clicks reach the box offscreen.
        showActive(*janela);
    }
    // Puts the box in focus with the given text and caret, as typed so far.
    void prepara(int decimais, const QString &texto, int caret)
    {
        caixa->FDecimals = decimais;
        // Focus comes before the text because gaining focus rewrites the text and selects all of
        // it, as the display test shows; setting the caret afterwards also drops that selection.
        caixa->setFocus();
        caixa->setText(texto);
        caixa->setCursorPosition(caret);
    }
    std::unique_ptr<ui::TF_Single_Form5> janela;
    ui::TNumEdit *caixa = nullptr;
    QLineEdit *outro = nullptr;
};

TEST_F(NumEditTest, typingKeepsOnlyWhatMakesANumber)
{
    struct Case
    {
        int decimais;
        const char *texto;
        int caret;
        const char *tecla;
        const char *resultado;
        int caretDepois;
        bool beep;
    };
    // Each row gives the decimals, the starting text and caret, the key typed, then the expected
    // text, the caret after it and whether it beeped. For example, with 3 decimals, "1,234" and
    // the caret at 3, typing 9 overwrites the 3, giving "1,294" with the caret at 4.
    const Case cases[] = {
        {2, "12", 2, "3", "123", 3, false},
        {2, "12", 2, "a", "12", 2, true},        // not part of a number
        {2, "12", 2, ".", "12,", 3, false},      // "." is the decimal separator too
        {0, "12", 2, ",", "12", 2, true},        // no decimals, no separator
        {2, "12,5", 1, ",", "12,5", 3, false},   // a second separator jumps behind the first
        {3, "1,234", 5, "5", "1,234", 5, true},  // all decimals typed, caret at the end
        {3, "1,234", 3, "9", "1,294", 4, false}, // inside: the digit takes the next one's place
        {2, "12", 1, "-", "-12", 2, false},      // "-" turns the sign, the caret stays put
        {2, "-12", 2, "-", "12", 1, false},
        {2, "-12", 0, "5", "-12", 0, true}, // nothing goes before the sign
    };
    // The spy is cleared for each case, so each case counts only its own beeps. A refused key
    // emits beeped once and leaves the text and the caret as they were.
    QSignalSpy beeps(caixa, &ui::TNumEdit::beeped);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.texto << " + " << c.tecla);
        prepara(c.decimais, QString::fromLatin1(c.texto), c.caret);
        beeps.clear();
        type(QString::fromLatin1(c.tecla));
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.resultado));
        EXPECT_EQ(caixa->cursorPosition(), c.caretDepois);
        EXPECT_EQ(beeps.size(), c.beep ? 1 : 0);
    }
    // "-" over the whole text replaces it like any character
    prepara(2, QStringLiteral("12,50"), 0);
    // With everything selected, "-" replaces the text instead of turning the sign.
    caixa->selectAll();
    type(QStringLiteral("-"));
    EXPECT_EQ(caixa->text(), QStringLiteral("-"));
    // Backspace is always allowed
    prepara(3, QStringLiteral("1,234"), 5);
    // Backspace goes through press, not type, because it is a key code rather than text. It is
    // accepted even when all decimals are filled and the caret is at the end.
    press(Qt::Key_Backspace);
    EXPECT_EQ(caixa->text(), QStringLiteral("1,23"));
}

TEST_F(NumEditTest, valueReadsDigitsAndTheFirstSeparator)
{
    struct Case
    {
        const char *texto;
        double valor;
    };
    // Value groups the digits and takes the first comma as the decimal point; later commas are
    // dropped but their digits are kept, so "1,2,3" is 1.23. Empty text, text without digits and a
    // lone sign all give 0.
    const Case cases[] = {{"1.234,56", 1234.56}, {"-7,5", -7.5}, {"", 0}, {"abc", 0},
                          {"1,2,3", 1.23},       {"-", 0}};
    for (const Case &c : cases) {
        caixa->setText(QString::fromLatin1(c.texto));
        EXPECT_DOUBLE_EQ(caixa->Value(), c.valor) << c.texto;
    }
}

TEST_F(NumEditTest, showsSeparatorsWithoutFocusAndTheFixedFormWhileTyping)
{
    caixa->FDecimals = 3;
    // Focus is elsewhere when the value is set, so the grouped display form is shown. Gaining
    // focus switches to the ungrouped form and selects all of it.
    outro->setFocus();
    caixa->setValue(1234.5);
    EXPECT_EQ(caixa->text(), QStringLiteral("1.234,500"));
    caixa->setFocus();
    EXPECT_EQ(caixa->text(), QStringLiteral("1234,500"));
    EXPECT_EQ(caixa->selectedText(), caixa->text());
    // With FShowSeparator off, losing focus keeps the ungrouped text.
    caixa->FShowSeparator = false;
    outro->setFocus();
    EXPECT_EQ(caixa->text(), QStringLiteral("1234,500"));
    EXPECT_TRUE(caixa->alignment() & Qt::AlignRight);
}

TEST_F(NumEditTest, aValueOutOfRangeKeepsTheFocus)
{
    caixa->FMinValue = 1;
    caixa->FMaxValue = 10;
    int foraDaFaixa = 0;
    // 11 is above FMaxValue 10, so leaving the box calls FOnOutOfRange instead of OnExit, keeps
    // the focus on the box and selects its text.
    caixa->FOnOutOfRange = [&] { ++foraDaFaixa; };
    int saidas = 0;
    caixa->OnExit = [&] { ++saidas; };
    caixa->setFocus();
    caixa->setText(QStringLiteral("11"));
    outro->setFocus();
    // Drains events so that the focus change and its handlers have run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(foraDaFaixa, 1);
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(QApplication::focusWidget(), caixa);
    EXPECT_EQ(caixa->selectedText(), caixa->text());

    // Once the value is within range, the next exit runs OnExit once and the focus moves on.
    caixa->setText(QStringLiteral("5"));
    outro->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(foraDaFaixa, 1);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(QApplication::focusWidget(), outro);
}

TEST(Label3DTest, drawsItsCaptionWithHighlightAndShadow)
{
    ui::TLabel3D rotulo(QStringLiteral("<F2>"));
    QPalette p = rotulo.palette();
    p.setColor(QPalette::WindowText, Qt::blue); // white and black can only be the 3-D edges
    p.setColor(QPalette::Window, Qt::gray);
    rotulo.setPalette(p);
    rotulo.setAutoFillBackground(true);
    // The size hint must be wider than the bare caption, leaving room for the highlight and the
    // shadow.
    rotulo.setFixedSize(rotulo.sizeHint());
    EXPECT_GT(rotulo.sizeHint().width(),
              rotulo.fontMetrics().horizontalAdvance(QStringLiteral("<F2>")));
    QImage img = rotulo.grab().toImage();
    bool branco = false, preto = false;
    // Any pure white pixel and any pure black pixel count. With blue text on gray, only the 3-D
    // edges can produce them.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            branco |= c == Qt::white;
            preto |= c == Qt::black;
        }
    EXPECT_TRUE(branco);
    EXPECT_TRUE(preto);
}

// A data edit box shows and reads numbers with the decimal separator of the person's
// language; Portuguese and Spanish keep reading a text without a comma as typed.
TEST(DataEditNumbersTest, followTheLanguagesSeparator)
{
    struct Caso
    {
        QLocale locale;
        QString mostrado; // 1234.5 as the box shows it
        QList<QPair<QString, double>> digitados;
    };
    // For each locale, 1234.5 is shown ungrouped with that locale's decimal mark and is read back,
    // and grouped typed texts are read too. In English, "1,5" reads as 15 because the comma groups
    // there.
    const Caso casos[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil),
         QStringLiteral("1234,5"),
         {{QStringLiteral("1.234,5"), 1234.5},
          {QStringLiteral("0,25"), 0.25},
          {QStringLiteral("1.5"), 1.5}}},
        {QLocale(QLocale::Spanish, QLocale::Argentina),
         QStringLiteral("1234,5"),
         {{QStringLiteral("1.234,5"), 1234.5}, {QStringLiteral("0,25"), 0.25}}},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         QStringLiteral("1234.5"),
         {{QStringLiteral("1,234.5"), 1234.5},
          {QStringLiteral("0.25"), 0.25},
          {QStringLiteral("1,5"), 15.0}}},
    };
    // The default locale is saved and put back at the end, so later tests keep their own; the
    // checks above do not abort the test, so the restore still runs when one fails.
    const QLocale antes;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(ui::textoDoCampo(QVariant(1234.5)), c.mostrado);
        EXPECT_EQ(ui::valorDoTexto(c.mostrado, int(data::FieldType::Float)).toDouble(), 1234.5);
        for (const auto &[texto, valor] : c.digitados)
            EXPECT_EQ(ui::valorDoTexto(texto, int(data::FieldType::Float)).toDouble(), valor)
                << texto.toStdString();
    }
    QLocale::setDefault(antes);
}
