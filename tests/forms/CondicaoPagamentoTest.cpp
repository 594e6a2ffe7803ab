// The payment terms' screen, its plan dialog and its list, headless over a
// test server and driven by clicks and keys: the default plan of a new
// number of installments, the dialog's checks and share of the rest, the
// code check in the group and the parameters handed to the report generator.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/cadastros/FDefinicaoParcelamento.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// The screen under test is shown and driven directly, while the plan dialog and the print
// selection run inside the calls that open them and are driven from handlers queued beforehand.
class CondicaoPagamento : public ::testing::Test {
protected:
  void SetUp() override {
    // One term with code 1 exists from the start, to be repeated by the duplicate test and to
    // begin the printed range. Restarting the sequence makes the key of the next saved term
    // predictable, so a test can compare the whole row.
    Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS,"
                    " PARCELAMENTO) values (1, 1, 1, 'A VISTA', 1, '0-100;')",
                    "alter sequence G_CONDICAOPAGAMENTO restart with 100"});
  }
  // The screen is built by its class name and the caller owns it. Show returns at once, so the
  // test goes on with clicks and keys on the open screen.
  std::unique_ptr<TTelaGenerica> Abre() {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadCondicaoPagamento").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    // A failed ASSERT leaves this helper but not the test that called it, so later steps still run
    // after a missing control is reported.
    ASSERT_NE(C, nullptr) << Nome;
    Driver::Clica(*C);
  }
  // A click on the control, the text typed over it and Tab.
  static void Digita(TControl& Controle, const std::string& Texto) {
    // A lookup box takes its typing in an inner edit, so that is what must be clicked; other
    // controls are clicked themselves.
    auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(&Controle);
    Driver::Clica(Lookup ? static_cast<TControl&>(*Lookup->Edit()) : Controle);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    auto* C = Driver::Procura<TControl>(Form, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    Digita(*C, Texto);
  }
  // Holds all the messages since the test began. A test with several cases has to set aside those
  // of the cases before.
  std::vector<std::string> Mensagens() const { return Roteiro.Textos(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

std::vector<std::string> Textos(const TFDefinicaoParcelamento& D) {
  std::vector<std::string> T;
  // Gives a row as days and percentage, such as "30|50,000000". The texts are trimmed because the
  // edits have fixed pictures and may pad what they show.
  for (const auto& L : D.Linhas) T.push_back(Utf8::Apara(L.EdDias->Text()) + "|" + Utf8::Apara(L.EdPercentual->Text()));
  return T;
}

TEST_F(CondicaoPagamento, NumeroDeParcelasDaOPlanoPadraoEAbreODialogo) {
  auto Tela = Abre();
  Clica(*Tela, "BtnInclue");
  Digita(*Tela, "DBEDCodigo", "7");
  Digita(*Tela, "DBEDDescricao", "QUATRO VEZES");
  std::vector<std::string> Abertas;
  // Leaving the number of installments with Tab opens the dialog, so the handler is queued before
  // that field is typed.
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TFDefinicaoParcelamento&>(Form);
    Abertas = Textos(D);
    Driver::Clica(*D.BtnCancela);
  });
  Digita(*Tela, "DBEDNumeroParcelas", "4");
  EXPECT_EQ(Abertas, (std::vector<std::string>(4, "0|25,000000")));
  TKvClientDataSet& D = Tela->DataSet();
  // Cancelling the dialog does not undo the default plan: four equal shares of 100 / 4 = 25, with
  // zero days, are already in the field.
  EXPECT_EQ(D.FieldByName("Parcelamento").AsString(), "0-25,000000;0-25,000000;0-25,000000;0-25,000000;");
  // The grid's set follows the text of the plan, one row per entry, so it is checked after the
  // default and again after the days are changed.
  TClientDataSet& Grade = *Tela->DataSetPorNome("cdsParcelas");
  EXPECT_EQ(Grade.RecordCount(), 4);
  EXPECT_EQ(Grade.FieldByName("Parcela").AsInteger(), 1);
  EXPECT_DOUBLE_EQ(Grade.FieldByName("Percentual").AsFloat(), 25);

  // The days typed in the dialog opened by its button.
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TFDefinicaoParcelamento&>(Form);
    const char* Dias[] = {"30", "60", "90", "120"};
    // The days are typed in growing order because the dialog refuses a row whose days do not
    // exceed those of the row before.
    for (size_t I = 0; I < 4; ++I) Digita(*Dialogo.Linhas[I].EdDias, Dias[I]);
    Driver::Clica(*Dialogo.BtnConfirma);
  });
  Clica(*Tela, "BtnDefinirParcelamento");
  EXPECT_EQ(D.FieldByName("Parcelamento").AsString(), "30-25,000000;60-25,000000;90-25,000000;120-25,000000;");
  Grade.Last();
  EXPECT_EQ(Grade.FieldByName("Dias").AsInteger(), 120);
  Clica(*Tela, "BtnGrava");
  EXPECT_TRUE(Mensagens().empty()) << Mensagens().back();
  // Reads back the fields never typed as well: both uses of the term saved as S, payment type 6,
  // and the two first-installment tax flags as N.
  EXPECT_EQ(Sessao.Valor("select PK || ' ' || FK_GRUPOEMPRESAS || ' ' || NUMEROPARCELAS || ' ' || PARCELAMENTO"
                         " || ' ' || UTILIZATITULOSPAGAR || UTILIZATITULOSRECEBER || ' ' || FK_TIPOPAGAMENTORECEBIMENTO"
                         " || ' ' || ICMSST1APARCELA || IPI1APARCELA from CONDICAOPAGAMENTO where CODIGO = 7"),
            "101 1 4 30-25,000000;60-25,000000;90-25,000000;120-25,000000; SS 6 NN");
}

TEST_F(CondicaoPagamento, CodigoUsadoNoGrupo) {
  auto Tela = Abre();
  Clica(*Tela, "BtnInclue");
  Digita(*Tela, "DBEDCodigo", "1");
  Digita(*Tela, "DBEDDescricao", "REPETIDA");
  // A single installment can be confirmed as it stands, since zero days are accepted in the first
  // row and its share is the full 100.
  Janelas.QuandoAbrir([](TCustomForm& Form) { Driver::Clica(*dynamic_cast<TFDefinicaoParcelamento&>(Form).BtnConfirma); });
  Digita(*Tela, "DBEDNumeroParcelas", "1");
  EXPECT_EQ(Tela->DataSet().FieldByName("Parcelamento").AsString(), "0-100,000000;");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Código já existe"});
  // A refused save puts the focus back on the code and leaves the record in insertion, so the user
  // can correct it and save again. The count below shows that nothing was written.
  EXPECT_EQ(Driver::Procura<TControl>(*Tela, "DBEDCodigo"), Tela->ActiveControl());
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Sessao.Valor("select count(*) from CONDICAOPAGAMENTO"), "1");
}

TEST_F(CondicaoPagamento, DialogoDoPlano) {
  using TAcoes = std::function<void(TFDefinicaoParcelamento&)>;
  // Changing a share splits what is left among the rows after it: 50 in the first of three leaves
  // 50, so 25 for each of the other two. The last row has none after it, so 33,333333 twice plus
  // 40 passes 100 and is refused. The sum has a small tolerance: 33,33 three times gives 99,99 and
  // is accepted, while 33 three times gives 99 and is not. Equal days are refused too.
  const struct {
    const char* Caso;
    int N;
    const char* Plano;
    TAcoes Acoes;  // then "&Confirma" and, when still open, "C&ancelar"
    std::vector<std::string> Textos;  // the rows after the actions
    const char* Mensagem;             // empty: none
    const char* Resultado;
  } Casos[] = {
      {"first of three changed to 50", 3, "30-33,333333;60-33,333333;90-33,333334;",
       [](TFDefinicaoParcelamento& D) { Digita(*D.Linhas[0].EdPercentual, "50"); },
       {"30|50,000000", "60|25,000000", "90|25,000000"}, "", "30-50,000000;60-25,000000;90-25,000000;"},
      {"the last changed alone", 3, "30-33,333333;60-33,333333;90-33,333334;",
       [](TFDefinicaoParcelamento& D) { Digita(*D.Linhas[2].EdPercentual, "40"); },
       {"30|33,333333", "60|33,333333", "90|40,000000"}, "Total dos percentais difere de 100%.",
       "30-33,333333;60-33,333333;90-33,333334;"},
      {"33,33 three times", 3, "30-33,33;60-33,33;90-33,33;", [](TFDefinicaoParcelamento&) {},
       {"30|33,330000", "60|33,330000", "90|33,330000"}, "", "30-33,330000;60-33,330000;90-33,330000;"},
      {"33 three times", 3, "30-33;60-33;90-33;", [](TFDefinicaoParcelamento&) {},
       {"30|33,000000", "60|33,000000", "90|33,000000"}, "Total dos percentais difere de 100%.",
       "30-33;60-33;90-33;"},
      {"days 30, 30", 2, "30-50;45-50;", [](TFDefinicaoParcelamento& D) { Digita(*D.Linhas[1].EdDias, "30"); },
       {"30|50,000000", "30|50,000000"}, "a Quantidade de dias para parcela deve ser maior que a anterior.",
       "30-50;45-50;"},
      {"a missing entry is required", 2, "30-100;", [](TFDefinicaoParcelamento&) {}, {"30|100,000000", "0|0,000000"},
       "Campo de preenchimento Obrigatório.", "30-100;"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const size_t Antes = Mensagens().size();
    std::vector<std::string> Lidos;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TFDefinicaoParcelamento&>(Form);
      C.Acoes(D);
      // The rows are read after the actions and before confirming, while the dialog is still open.
      Lidos = Textos(D);
      Driver::Clica(*D.BtnConfirma);
      // A confirmation that is refused leaves ModalResult at mrNone and the dialog open. It must
      // then be cancelled, or the call that opened it would not return.
      if (D.ModalResult() == mrNone) Driver::Clica(*D.BtnCancela);
    });
    std::string Plano = C.Plano;
    AbreFDefinicaoParcelamento(C.N, Plano);
    EXPECT_EQ(Lidos, C.Textos);
    // An accepted plan comes back rewritten with six decimals, and a refused one keeps its text as
    // it was given: "30-33;60-33;90-33;" stays without decimals.
    EXPECT_EQ(Plano, C.Resultado);
    const std::vector<std::string> Todas = Mensagens();
    // Skips the messages of the earlier cases, since the list keeps growing through the loop.
    const std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(Antes), Todas.end());
    if (*C.Mensagem)
      EXPECT_EQ(Novas, std::vector<std::string>{C.Mensagem});
    else
      EXPECT_TRUE(Novas.empty()) << Novas.front();
  }
}

TEST_F(CondicaoPagamento, SemParcelasOuCanceladoOPlanoFica) {
  std::string Plano = "30-50;60-50;";
  // With zero installments the message takes the place of the dialog, so no window handler is
  // queued for this call.
  AbreFDefinicaoParcelamento(0, Plano);
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Não existe número parcelas definida"});
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TFDefinicaoParcelamento&>(Form);
    // Both fields are changed before cancelling, so an unchanged plan proves that the typing does
    // not reach the caller's string.
    Digita(*D.Linhas[0].EdDias, "10");
    Digita(*D.Linhas[0].EdPercentual, "20");
    Driver::Clica(*D.BtnCancela);
  });
  AbreFDefinicaoParcelamento(2, Plano);
  EXPECT_EQ(Plano, "30-50;60-50;");
}

// Rows of the plan dialog 25 pixels apart, the Part's columns and pictures.
TEST_F(CondicaoPagamento, LinhasDoDialogo) {
  // The dialog is built directly and never shown, since positions, captions and pictures are set
  // on construction.
  TFDefinicaoParcelamento D(nullptr, 4, "30-25;60-25;90-25;120-25;");
  ASSERT_EQ(D.Linhas.size(), 4u);
  for (size_t I = 0; I < 4; ++I) {
    SCOPED_TRACE(I);
    const auto& L = D.Linhas[I];
    // The first row is at 8 and the others follow at 33, 58 and 83; the label sits 8 pixels below
    // the top of its edit.
    const int Topo = 8 + 25 * static_cast<int>(I);
    EXPECT_EQ(L.LbDias->Caption(), "Dias para a " + std::to_string(I + 1) + "ª Parcela");
    EXPECT_EQ(L.LbDias->Left(), 16);
    EXPECT_EQ(L.LbDias->Top(), Topo + 8);
    EXPECT_EQ(L.EdDias->Left(), 156);
    EXPECT_EQ(L.EdDias->Width(), 35);
    EXPECT_EQ(L.EdDias->Top(), Topo);
    EXPECT_EQ(L.EdDias->Picture(), "999");
    // Days are required from the second row on, which lets the first installment fall due at once
    // with zero days. The percentage is required in every row.
    EXPECT_EQ(L.EdDias->Kovra()->Obrigatorio(), I > 0);
    EXPECT_EQ(L.LbPercentual->Left(), 205);
    EXPECT_EQ(L.EdPercentual->Left(), 282);
    EXPECT_EQ(L.EdPercentual->Width(), 90);
    EXPECT_EQ(L.EdPercentual->Picture(), "999,999999");
    EXPECT_TRUE(L.EdPercentual->Kovra()->Obrigatorio());
    EXPECT_TRUE(L.LbDias->Font()->Bold());
  }
  EXPECT_EQ(D.Caption(), "Parcelamento dias Fixos");
}

TEST_F(CondicaoPagamento, ListaEntregaTituloEParametros) {
  std::vector<std::string> Comandos;
  // Codes 2 to 12 join the existing code 1, so both ends of the range typed below can be found by
  // the lookup boxes.
  for (int Codigo = 2; Codigo <= 12; ++Codigo)
    Comandos.push_back("insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS)"
                       " values (" + std::to_string(Codigo) + ", 1, " + std::to_string(Codigo) + ", 'C', 1)");
  Comandos.push_back("insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (14, 14, 'Condicoes')");
  Comandos.push_back("insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO)"
                     " values (70, 14, 3, 'CP')");
  Sessao.Executa(Comandos);
  int Layout = 0;
  std::string Titulo;
  std::vector<std::string> Parametros, Marcas;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
    // The printing step is replaced by one that records what it is given, so the test needs no
    // report generator. It has to be in place before the print button is clicked.
    F.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
      Layout = Pk;
      Titulo = T;
      Parametros = P;
    };
    for (const char* Caixa : {"CkBA Pagar", "CkBA Receber"})
      if (auto* C = Driver::Procura<TCheckBox>(F, Caixa)) Marcas.push_back(C->Caption());
    Digita(*F.DBLCInicial, "1");
    Digita(*F.DBLCFinal, "12");
    Digita(*F.DBLCConfiguracao, "3");
    Driver::Clica(*F.BtnImprime);
    // Printing leaves the selection open, so it is closed with the cancel button.
    Driver::Clica(*F.BtnCancela);
  });
  AbreSelRelatorioCondicaoPagamento(nullptr);
  // The layout is typed by its code, 3, and handed over by its key, 70.
  EXPECT_EQ(Layout, 70);
  // The title pads the codes to six digits, while the parameters below carry them as plain
  // numbers: 000012 here and CodigoFinal=12 there.
  EXPECT_EQ(Titulo, "Relação de Condição de Pagamento - Codigos de:000001 ate:000012");
  EXPECT_EQ(Parametros,
            (std::vector<std::string>{"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=1", "CodigoFinal=12"}));
  EXPECT_EQ(Marcas, (std::vector<std::string>{"A Pagar", "A Receber"}));
  EXPECT_TRUE(Mensagens().empty()) << Mensagens().back();
}

}  // namespace
