/*
 * Checks an edit that formats its text by a picture, where some positions take input and others
 * hold literals, and the functions that do the formatting. The edit's tests type scripted keys
 * into an open form and compare the text and the caret, while others call the picture functions
 * directly. Insert or overwrite is a mode shared by the edits through ModoInsercao(), so a test
 * that changes it must put insert back or the following tests would start in the wrong mode.
 */
#include "Lib/controls/CLibCustomEditChar.h"

#include <gtest/gtest.h>

#include "Lib/controls/CLibInsertMode.h"
#include "Lib/controls/LibPicture.h"
#include "Teclado.h"
#include "platform/ui/Clipboard.h"
#include "platform/interacao/Interacao.h"

namespace {
// A form with two edits: Edit takes the typing and Outro gives Tab somewhere to go. The edits are
// made with the form as owner, and a new one for each case keeps text and caret from carrying
// over.
struct TTelaEditChar {
  TForm Form{nullptr};
  TKvEditChar* Edit;
  TKvEditChar* Outro;
  TTelaEditChar() {
    Edit = new TKvEditChar(&Form);
    Edit->SetName("EdtCampo");
    Edit->SetParent(&Form);
    Outro = new TKvEditChar(&Form);
    Outro->SetName("EdtOutro");
    Outro->SetParent(&Form);
    Form.FinalizaCarga();
  }
};
}  // namespace

TEST(EditChar, DigitacaoComPicture) {
  // Carets count from 0. Deletion stays between literals: removing the 1 of 12.345 leaves "2
  // .345". Three steps left from 8 give 7, 6 and 4, because 5 is the hyphen.
  const struct {
    const char* Picture;
    const char* Inicial;  // AsTextSemLiterais before typing
    bool Insere;
    const char* Teclas;
    const char* Texto;
    int Caret;
  } Casos[] = {
      {"99999-999", "", true, "12345678", "12345-678", 9},         // the caret jumps the hyphen
      {"99999-999", "", true, "12a3", "123  -   ", 3},             // a letter is dropped
      {"999999", "123456", true, "{HOME}{RIGHT}9", "192345", 2},  // insert shifts, loses the last
      {"999999", "123456", false, "{HOME}{RIGHT}9", "193456", 2},  // overwrite replaces
      {"99.999.999/9999-99", "12345678000195", true, "{HOME}{DEL}", "2 .345.678/0001-95", 0},
      {"99999-999", "12345678", true, "{END}{BS}", "12345-67 ", 8},
      {"99999-999", "12345678", true, "{END}{BS}{LEFT}{LEFT}{LEFT}", "12345-67 ", 4},
      {"99999-999", "12345678", true, "{HOME}{S+DEL}", "12345-678", 0},  // nothing before the caret
      {"99999-999", "12345678", true, "{C+RIGHT}{S+DEL}", "12345-67 ", 8},
      {"(99)99999-9999", "", true, "{HOME}11", "(11)     -    ", 4},
      {"NN99", "", true, "A1", "A1  ", 2},
      {"XXXXXXXXXX", "", true, "AB", "AB        ", 2},  // typing keeps the blanks
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Picture) + " " + C.Teclas);
    TTelaEditChar T;
    ModoInsercao().AtribuiModo(C.Insere);
    // The picture goes before the value, since assigning a new picture clears what the edit holds.
    T.Edit->AtribuiPicture(C.Picture);
    T.Edit->AtribuiAsTextSemLiterais(C.Inicial);
    ComFormAberto(T.Form, [&] {
      Tecla(C.Teclas);
      EXPECT_EQ(T.Edit->Text(), C.Texto);
      EXPECT_EQ(T.Edit->SelStart(), C.Caret);
    });
  }
  ModoInsercao().AtribuiModo(true);
}

TEST(EditChar, TextoAtribuidoEAsTextSemLiterais) {
  TTelaEditChar T;
  T.Edit->AtribuiPicture("99999-999");
  EXPECT_EQ(T.Edit->Text(), "     -   ");
  T.Edit->AtribuiAsTextSemLiterais("12345678");
  EXPECT_EQ(T.Edit->Text(), "12345-678");
  EXPECT_EQ(T.Edit->LeAsTextSemLiterais(), "12345678");
  T.Edit->SetText("12345678");  // the 6 stands on the literal and is lost
  EXPECT_EQ(T.Edit->Text(), "12345-78 ");
  T.Edit->AtribuiPicture("99/99");  // a new picture clears the value
  EXPECT_EQ(T.Edit->Text(), "  /  ");
  T.Edit->AtribuiPicture("XXXXXXXXXX");
  T.Edit->SetText("ABC");  // set by the program: no trailing blanks without literals
  EXPECT_EQ(T.Edit->Text(), "ABC");
  T.Edit->SetMaxLength(5);
  // With a picture the maximum length stays 0, as the picture itself sets how much fits.
  EXPECT_EQ(T.Edit->MaxLength(), 0);
  EXPECT_EQ(T.Edit->Font()->Name(), "Courier New");
}

TEST(EditChar, CaixaELetrasAceitas) {
  TTelaEditChar T;
  T.Edit->AtribuiPicture("AAA");
  T.Edit->SetCharCase(ecUpperCase);
  ComFormAberto(T.Form, [&] {
    Tecla("1çÑa");  // a digit and Ñ are refused
    EXPECT_EQ(T.Edit->Text(), "ÇA ");
    Tecla("{TAB}");
  });
  EXPECT_EQ(T.Edit->Text(), "ÇA");  // leaving re-formats
}

TEST(EditChar, InsertAlternaOModoEColagem) {
  TTelaEditChar T;
  T.Edit->AtribuiPicture("99999-999");
  ComFormAberto(T.Form, [&] {
    Tecla("{INS}");
    EXPECT_FALSE(ModoInsercao().Insere());
    Tecla("{INS}");
    EXPECT_TRUE(ModoInsercao().Insere());
    Clipboard().SetAsText("12345678");
    // Pasting bare digits jumps the hyphen as typing does and keeps the 6, unlike SetText, which
    // places characters by position.
    Tecla("{S+INS}");
    EXPECT_EQ(T.Edit->Text(), "12345-678");
    EXPECT_EQ(T.Edit->SelStart(), 9);
    Clipboard().SetAsText("98765-432");  // a literal in the text takes its place
    T.Edit->SelectAll();
    Tecla("{CTRLV}");
    EXPECT_EQ(T.Edit->Text(), "98765-432");
  });
}

TEST(EditChar, PictureSoDeLiterais) {
  TRoteiroInteracao Roteiro;
  EXPECT_EQ(PrimeiraPosicaoEntrada("--/--"), 0);
  EXPECT_EQ(UltimaPosicaoEntrada("--/--"), 0);
  // Each of the two functions shows the message once and returns 0, which is no valid position
  // because these functions count from 1.
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>(2, "A Picture:--/-- só contém literias"));
}

TEST(EditChar, SemPicture) {
  TTelaEditChar T;
  int Mudancas = 0;
  T.Edit->OnChange = [&](TComponent*) { ++Mudancas; };
  T.Edit->SetMaxLength(5);
  ComFormAberto(T.Form, [&] {
    Tecla("abcdef");
    EXPECT_EQ(T.Edit->Text(), "abcde");
    Tecla("{HOME}");
    // In overwrite mode the X replaces the a, giving Xbcde. Insert is restored at once, and
    // Backspace then removes the X.
    ModoInsercao().AtribuiModo(false);
    Tecla("X");
    ModoInsercao().AtribuiModo(true);
    Tecla("{BS}");
    EXPECT_EQ(T.Edit->Text(), "bcde");
  });
  EXPECT_EQ(Mudancas, 7);  // five letters (the sixth was cut off), X over a, Backspace
}

TEST(DeslocamentoDoSegmento, RegrasDeInsercaoEExclusao) {
  // Posicao counts from 1. In NN99, writing over A leaves B in place, but deleting A pulls B12 to
  // the left; in 99NN it is the reverse. X lands on a 9 position, so EscreveCaractere does not
  // check the character against the picture.
  const struct {
    const char* Picture;
    const char* Texto;
    int Posicao;
    const char* Inserido;  // X typed at Posicao in insert mode
    const char* Apagado;   // Posicao deleted
  } Casos[] = {
      {"NN99", "AB12", 1, "XB12", "B12 "},  // shifts on deletion only
      {"99NN", "12AB", 1, "X12A", " 2AB"},  // shifts on insertion only
      {"99XX", "12ab", 1, "X12a", " 2ab"},
      {"XX99", "ab12", 1, "Xb12", "b12 "},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Picture) + " " + C.Texto);
    EXPECT_EQ(EscreveCaractere(C.Texto, C.Picture, U'X', true, C.Posicao), C.Inserido);
    EXPECT_EQ(ApagaPosicao(C.Texto, C.Picture, C.Posicao), C.Apagado);
  }
}

TEST(EditChar, PictureAteODigitado) {
  // Formats only as far as the text goes: "01" gets no dot until a third digit arrives, giving
  // "01.0". A literal typed in its place is kept, one out of place is dropped, as are characters
  // the position refuses and digits beyond the picture's end.
  const struct {
    const char* Digitado;
    const char* Picture;
    const char* Esperado;
  } Casos[] = {
      {"", "99.99.999", ""},
      {"0", "99.99.999", "0"},
      {"01", "99.99.999", "01"},
      {"010", "99.99.999", "01.0"},
      {"01.02.003", "99.99.999", "01.02.003"},
      {"0102003", "99.99.999", "01.02.003"},
      {"01020034", "99.99.999", "01.02.003"},
      {"0A1", "99.99.999", "01"},
      {"AB12", "AA-99", "AB-12"},
      {"12", "AA-99", ""},
      {"01.", "99.99.999", "01."},
      {"01..", "99.99.999", "01."},
      {"0.1", "99.99.999", "01"},
      {"01001.", "XX.999.9999", "01.001."},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Digitado);
    EXPECT_EQ(PictureAteDigitado(Caso.Digitado, Caso.Picture), Caso.Esperado);
  }
}
