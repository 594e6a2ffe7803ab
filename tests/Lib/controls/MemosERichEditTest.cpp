/*
 * Drives the memo and rich text controls with simulated keys and direct calls, then checks the
 * text, the dataset state and the HTML that result. Controls are built on a form that owns them,
 * and FinalizaCarga ends the setup before the form is used. The memo tests type inside
 * ComFormAberto, because keys need an open form with a focused control. The rich text tests mostly
 * skip the keyboard: marked text goes in through AtribuiTextoComMarcas, styles change through the
 * selection, and LeTextoComMarcas or RichEditParaHtml reads the result back.
 */
#include <gtest/gtest.h>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibRichEdit.h"
#include "Lib/core/LibFuncoesHtml.h"
#include "Teclado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"

namespace {
// The form owns the new control and frees it, so callers keep a plain pointer and must not use it
// after the form is gone.
template <class T>
T* Cria(TForm& Form, const std::string& Nome) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->SetParent(&Form);
  return C;
}
}  // namespace

// The caret stands between the letters of "ab", so a break gives "a\r\nb". It takes both
// WantReturns and Ctrl; the other three cases leave "ab".
TEST(Memo, QuebraDeLinhaSoComCtrlEnter) {
  const struct {
    bool WantReturns;
    TShiftState Shift;
    const char* Texto;
    bool FormVeEnter;
  } Casos[] = {
      {true, 0, "ab", true},
      {true, ssCtrl, "a\r\nb", true},
      {false, 0, "ab", false},
      {false, ssCtrl, "ab", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.WantReturns) + " " + std::to_string(C.Shift));
    TForm Form(nullptr);
    auto* Memo = Cria<TKvMemo>(Form, "MmObservacao");
    Memo->SetWantReturns(C.WantReturns);
    // A second control gives the focus somewhere to go; without it, the check that the memo is
    // still active would prove little.
    Cria<TKvEditChar>(Form, "EdtOutro");
    bool FormViu = false;
    // The flag latches, so a later key cannot clear it. Enter may arrive under either of two
    // codes, and both count.
    Memo->OnKeyDown = [&](TComponent*, uint16_t& Key, TShiftState) {
      FormViu = FormViu || Key == Teclas::VK_RETURN || Key == TeclaAvancoLinha;
    };
    int Coordenadas = 0;
    Memo->OnAtualizaCoordenadas = [&](TComponent*) { ++Coordenadas; };
    Form.FinalizaCarga();
    ComFormAberto(Form, [&] {
      // The tab in the middle inserts nothing: the expected texts hold just the two letters.
      Tecla("a\tb");
      Memo->SetSelStart(1);
      TDriverSemJanela::Pressiona(Teclas::VK_RETURN, C.Shift);
      EXPECT_EQ(Memo->Text(), C.Texto);
      EXPECT_EQ(Form.ActiveControl(), Memo);
    });
    EXPECT_EQ(FormViu, C.FormVeEnter);
    EXPECT_GT(Coordenadas, 0);
  }
}

TEST(Memo, DadosEntraEmEdicaoNaQuebra) {
  TClientDataSet Dados;
  Dados.FieldDefs = {{.Name = "Obs", .DataType = TFieldType::ftString, .Size = 100}};
  Dados.CreateDataSet();
  Dados.Append();
  Dados.FieldByName("Obs").SetAsString("linha");
  Dados.Post();
  TDataSource Fonte(&Dados);
  {
    // The inner block destroys the form and its memo while Fonte and Dados are still alive.
    TForm Form(nullptr);
    auto* Memo = Cria<TKvDbMemo>(Form, "DbMmObs");
    Memo->AtribuiDataSource(&Fonte);
    Memo->AtribuiDataField("Obs");
    Memo->SetEntraFimTexto(true);
    Cria<TKvEditChar>(Form, "EdtOutro");
    Form.FinalizaCarga();
    ComFormAberto(Form, [&] {
      // SetEntraFimTexto puts the caret after the five letters of "linha" on entry, so the break
      // and "dois" are appended.
      EXPECT_EQ(Memo->SelStart(), 5);
      EXPECT_EQ(Memo->TextoEntrada(), "linha");
      TDriverSemJanela::Pressiona(Teclas::VK_RETURN, ssCtrl);
      // Checked before any letter is typed, so it is the line break itself that put the dataset
      // into edit. Tab then leaves the memo, and the field holds the new text.
      EXPECT_EQ(Dados.State(), TDataSetState::dsEdit);
      Tecla("dois{TAB}");
    });
    EXPECT_EQ(Dados.FieldByName("Obs").AsString(), "linha\r\ndois");
  }
  Fonte.SetDataSet(nullptr);
}

namespace {
struct TTelaRich {
  TForm Form{nullptr};
  TKvRichEdit* Rich;
  TSpeedButton *Negrito, *Italico, *Sublinhado;
  TTelaRich() {
    Rich = Cria<TKvRichEdit>(Form, "ReTexto");
    Negrito = new TSpeedButton(&Form);
    Italico = new TSpeedButton(&Form);
    Sublinhado = new TSpeedButton(&Form);
    Rich->SetBtnNegrito(Negrito);
    Rich->SetBtnItalico(Italico);
    Rich->SetBtnSublinhado(Sublinhado);
    Form.FinalizaCarga();
  }
  void Seleciona(int Inicio, int Tamanho) {
    Rich->SetSelStart(Inicio);
    Rich->SetSelLength(Tamanho);
  }
};
}  // namespace

TEST(RichEdit, TextoComMarcasIdaEVolta) {
  // Relido may differ from Marcado: a style left open runs to the end of the text and is read back
  // with its closing marker.
  const struct {
    const char* Marcado;
    const char* Texto;
    const char* Relido;
  } Casos[] = {
      {"um <<b|<<u|dois|b>>|u>>", "um dois", "um <<b|<<u|dois|b>>|u>>"},
      {"<<i|itálico até o fim", "itálico até o fim", "<<i|itálico até o fim|i>>"},
      {"a|b>>b\r\n<<u|c", "ab\r\nc", "ab\r\n<<u|c|u>>"},  // an unmatched closing marker only clears
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Marcado);
    TTelaRich T;
    T.Rich->AtribuiTextoComMarcas(C.Marcado);
    EXPECT_EQ(T.Rich->Text(), C.Texto);
    EXPECT_EQ(T.Rich->LeTextoComMarcas(), C.Relido);
  }
}

TEST(RichEdit, BotoesSeguemASelecao) {
  TTelaRich T;
  T.Rich->SetText("plano negrito");
  T.Seleciona(6, 7);
  // No click happens here, so the button is put down by hand before the style is switched.
  T.Negrito->SetDown(true);
  T.Rich->AlternaNegrito();
  EXPECT_EQ(T.Rich->LeTextoComMarcas(), "plano <<b|negrito|b>>");
  EXPECT_EQ(T.Rich->SelStart(), 6);  // the selection is kept
  // Characters 3 to 8 are "no neg", half plain and half bold, and the button shows down. At 2 with
  // no length, the caret is inside "plano" and the button comes up.
  T.Seleciona(3, 6);
  T.Rich->AtualizaBotoesEstilo();
  EXPECT_TRUE(T.Negrito->Down());
  EXPECT_EQ(T.Negrito->Font()->Color(), clSilver);
  EXPECT_FALSE(T.Italico->Down());
  T.Seleciona(2, 0);
  T.Rich->AtualizaBotoesEstilo();
  EXPECT_FALSE(T.Negrito->Down());
  EXPECT_EQ(T.Negrito->Font()->Color(), clWindowText);
}

TEST(RichEdit, BotaoLiberadoEMensagens) {
  TRoteiroInteracao Roteiro;
  TTelaRich T;
  // The rich edit must forget a button freed elsewhere; the next call then gives a message instead
  // of using a dead pointer. Setting the button to null ends the same way.
  delete T.Negrito;
  EXPECT_EQ(T.Rich->BtnNegrito(), nullptr);
  T.Rich->AlternaNegrito();
  T.Rich->SetBtnItalico(nullptr);
  T.Rich->AlternaItalico();
  EXPECT_EQ(Roteiro.Textos(),
            (std::vector<std::string>{"Botão de Negrito não associado", "Botão de Itálico não associado"}));
}

TEST(RichEdit, ParaHtmlMarcasEEscapes) {
  TTelaRich T;
  T.Rich->Font()->SetName("Arial");
  T.Rich->Font()->SetSize(10);
  T.Rich->AtribuiTextoComMarcas("a<b> & \"c\"\r\n<<b|d|b>>");
  T.Rich->AcrescentaTextoColorido("e", clRed);  // bold still, as typing after the bold d
  T.Seleciona(1, 2);
  // A font tag is written where the colour changes: once for the black text and again, in red,
  // before the "e".
  const std::string Fonte = "</font><font face=\"Arial\" size=2 color=\"#000000\">";
  EXPECT_EQ(RichEditParaHtml(*T.Rich, "<p>assinatura</p>"),
            "<html><body><FONT FACE=\"Verdana, sans-serif\"><FONT SIZE=2></b></u></i>" + Fonte +
                "</center></div>a&lt;b&gt; &amp; &quot;c&quot;<br>\r\n<b>d"
                "</font><font face=\"Arial\" size=2 color=\"#FF0000\">e"
                "<p>assinatura</p></FONT></FONT></body></html>");
  // The export must leave the user's selection (1, 2) as it was.
  EXPECT_EQ(T.Rich->SelStart(), 1);
  EXPECT_EQ(T.Rich->SelLength(), 2);
}
