// The customer's pending receivables query over a real database, driven
// through its controls: the totals follow the marks, a title's installments
// alone start marked, the check boxes choose what is listed, a customer with
// nothing open is told so, and a receipt left unconfirmed keeps it open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTitulos = TDriverSemJanela;

// Customer 41: title 10 (installments 101 to 103) among ten installments,
// title 11 holding the other seven. Customer 42: installment 201 of 100.00
// partly settled (60.00 open) and 202 of 50.00. Customer 43: 301 of type 7,
// 302 of type 6 and 303 of type 7 settled. Customer 44 has none.
class ConsultaTitulosCliente : public ::testing::Test {
protected:
  // The statements are gathered in the order the keys need: customers, titles, installments and
  // then history. They run in one call at the end.
  void SetUp() override {
    std::vector<std::string> Sql;
    for (int Cliente = 41; Cliente <= 44; ++Cliente)
      Sql.push_back("insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (" +
                    std::to_string(Cliente) + ", 1, " + std::to_string(Cliente) + ", 'CLIENTE " +
                    std::to_string(Cliente) + "', 'S')");
    // Customer 44 is left without a title on purpose of the empty case. The title total is 100 for
    // all four and is not the sum of the installments: those of title 20 add up to 150. Totals
    // expected on screen therefore come from the installments.
    for (const auto& [Titulo, Cliente] : {std::pair{10, 41}, {11, 41}, {20, 42}, {30, 43}})
      Sql.push_back(
          "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO,"
          " VALORTOTAL, DOCUMENTO) values (" +
          std::to_string(Titulo) + ", 1, " + std::to_string(Cliente) + ", 'R', '2026-03-01', 100, 'T" +
          std::to_string(Titulo) + "')");
    // Valor fills both the total and the installment value, while Aberto is what is still owed. A
    // partly settled installment is one where the two differ, such as 201 with 100 and 60.
    const auto Parcela = [&Sql](int Pk, int Titulo, int Tipo, const char* Valor, const char* Aberto) {
      Sql.push_back(
          "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA,"
          " FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA,"
          " DATAVENCIMENTO, DATAPREVISAO) values (" +
          std::to_string(Pk) + ", " + std::to_string(Titulo) + ", 1, " + std::to_string(Tipo) + ", 'P" +
          std::to_string(Pk) + "', " + Valor + ", " + Valor + ", " + Aberto + ", '2026-04-10', '2026-04-10')");
    };
    for (int Pk = 101; Pk <= 110; ++Pk) Parcela(Pk, Pk <= 103 ? 10 : 11, 6, "10", "10");
    Parcela(201, 20, 6, "100", "60");
    Parcela(202, 20, 6, "50", "50");
    Parcela(301, 30, 7, "30", "30");
    Parcela(302, 30, 6, "20", "20");
    Parcela(303, 30, 7, "40", "0");
    // The two installments with something already paid, 201 and 303, get a history row: status 10
    // for the part payment and 11 for the full one.
    for (const auto& [Parcela, Status] : {std::pair{201, 10}, {303, 11}})
      Sql.push_back(
          "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
          " values (" +
          std::to_string(Parcela) + ", " + std::to_string(Status) + ", '2026-03-05')");
    Sessao.Executa(Sql);
    DefineAberturaRotinas(AbreRotinaPorNome);
  }
  // The opener set in SetUp is state outside the fixture, so it is cleared here to keep it from
  // reaching later tests.
  void TearDown() override { DefineAberturaRotinas(nullptr); }
  // The next wait window runs its routine.
  void Aguarda() {
    // Takes the next window to open, whatever it is, so it must be queued right before the step
    // that brings up a wait window.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { DriverTitulos::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }
  // The query opened by name for the customer (0 none) and title, Acao run on it.
  int Abre(int Cliente, int Titulo, const std::function<void(TCustomForm&)>& Acao) {
    // With a customer given, the query searches while opening and its wait window comes first.
    // With 0 nothing is searched, and a handler queued for the wait would take the query form in
    // place of Acao.
    if (Cliente != 0) Aguarda();
    Janelas.QuandoAbrir(Acao);
    return AbreRotinaNomeada("AbreConTitulosPendentesCliente", nullptr, {Cliente, Titulo});
  }
  static TKvClientDataSet& Titulos(TCustomForm& F) {
    return *dynamic_cast<TKvClientDataSet*>(
        DriverTitulos::Procura<TKvDbGrid>(F, "DBGTitulos")->DataSource()->DataSet());
  }
  // Each listed installment's key with its mark.
  static std::vector<std::string> Listadas(TCustomForm& F) {
    std::vector<std::string> R;
    // A list that is closed and a list without rows both give an empty result. A test that must
    // tell them apart looks at Active itself.
    if (!Titulos(F).Active()) return R;
    TKvClientDataSet& D = Titulos(F);
    // The row is remembered and restored because the tests send keys that act on the current row,
    // and reading the list must not move it.
    const int Posicao = D.RecNo();
    for (D.First(); !D.Eof(); D.Next())
      R.push_back(D.FieldByName("PK").AsString() + D.FieldByName("CalcMarcado").AsString());
    D.SetRecNo(Posicao);
    return R;
  }
  static std::string Texto(TCustomForm& F, const char* Nome) {
    return DriverTitulos::Procura<TCustomEdit>(F, Nome)->Text();
  }
  static void Clica(TCustomForm& F, const char* Nome) {
    DriverTitulos::Clica(*DriverTitulos::Procura<TControl>(F, Nome));
  }
  static void DigitaCliente(TCustomForm& F, const std::string& Codigo) {
    auto* Combo = DriverTitulos::Procura<TKvDbLookupComboBox>(F, "DBLCBCliente");
    DriverTitulos::Clica(*Combo->Edit());
    // The whole text is selected so that the typed code replaces what the box holds, and Tab then
    // leaves the box with the new code.
    Combo->Edit()->SelectAll();
    DriverTitulos::Digita(Codigo);
    DriverTitulos::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(ConsultaTitulosCliente, TotaisSeguemAsMarcas) {
  // The totals add the open values and not the installment values: 60 + 50 = 110, though 201 was
  // issued for 100. Unmarking 202 takes 50 from the selected total and leaves the open total at
  // 110.
  std::vector<std::string> Totais, Marcas;
  Abre(42, 0, [&](TCustomForm& F) {
    Marcas = Listadas(F);
    Totais = {Texto(F, "EDTotalAberto"), Texto(F, "EDTotalSelecionado")};
    DriverTitulos::Clica(*DriverTitulos::Procura<TControl>(F, "DBGTitulos"));
    // Down goes from 201 to 202, and the space then turns the mark of that row off, as the last
    // entry of Marcas, "202 ", confirms.
    DriverTitulos::Pressiona(Teclas::VK_DOWN);
    DriverTitulos::Pressiona(' ');
    Totais.push_back(Texto(F, "EDTotalAberto"));
    Totais.push_back(Texto(F, "EDTotalSelecionado"));
    Marcas.push_back(Listadas(F).back());
    // Minus clears all the marks, giving 0,00, and plus sets them all again, giving 110,00,
    // whatever was marked before.
    DriverTitulos::Pressiona(109);  // keypad minus
    Totais.push_back(Texto(F, "EDTotalSelecionado"));
    DriverTitulos::Pressiona(107);  // keypad plus
    Totais.push_back(Texto(F, "EDTotalSelecionado"));
    Clica(F, "BtnSair");
  });
  EXPECT_EQ(Marcas, (std::vector<std::string>{"201X", "202X", "202 "}));
  EXPECT_EQ(Totais, (std::vector<std::string>{"110,00", "110,00", "110,00", "60,00", "0,00", "110,00"}));
}

// A receipt left without confirming receives nothing: the query stays open,
// lists the same installments and answers 0.
TEST_F(ConsultaTitulosCliente, DoTituloMarcaSoAsSuasParcelas) {
  std::vector<std::string> Marcas, Depois;
  bool Aberta = false;
  std::string Caption;
  const int Recebido = Abre(41, 10, [&](TCustomForm& F) {
    Marcas = Listadas(F);
    // The receipt opens inside the click on BtnReceber, so its handler has to be waiting before
    // that click.
    Janelas.QuandoAbrir([&](TCustomForm& Baixa) {
      Caption = Baixa.Caption();
      Clica(Baixa, "BtnCancela");
    });
    Clica(F, "BtnReceber");
    // A ModalResult still at mrNone shows that the cancelled receipt did not make the query close
    // itself.
    Aberta = F.ModalResult() == mrNone && Titulos(F).Active();
    Depois = Listadas(F);
    Clica(F, "BtnSair");
  });
  std::vector<std::string> Esperadas{"101X", "102X", "103X"};
  for (int Pk = 104; Pk <= 110; ++Pk) Esperadas.push_back(std::to_string(Pk) + " ");
  EXPECT_EQ(Marcas, Esperadas);
  EXPECT_EQ(Depois, Esperadas);
  EXPECT_EQ(Caption, "Baixa de Títulos Pendentes do Cliente");
  EXPECT_TRUE(Aberta);
  EXPECT_EQ(Recebido, 0);
  EXPECT_TRUE(Roteiro.Textos().empty());
}

TEST_F(ConsultaTitulosCliente, CaixasEscolhemOQueSeLista) {
  // Installment 301 is open with type 7, 302 is open with type 6 and 303 is settled with type 7.
  // The first box drops the type 6 row, the second adds the settled one, and the two together
  // combine: 302 goes and 303 comes.
  const struct {
    bool SomentePendentes, IncluirQuitados;
    std::vector<std::string> Listadas;
  } Casos[] = {
      {false, false, {"301X", "302X"}},
      {true, false, {"301X"}},
      {false, true, {"301X", "302X", "303X"}},
      {true, true, {"301X", "303X"}},
  };
  for (const auto& Caso : Casos) {
    std::vector<std::string> Antes, Depois;
    // Opened without a customer, so the search is started by hand: customer, boxes, then the
    // button. The wait handler is queued just before BtnPesquisa, the click that needs it.
    Abre(0, 0, [&](TCustomForm& F) {
      DigitaCliente(F, "43");
      if (Caso.SomentePendentes) Clica(F, "CKSomentePendentes");
      if (Caso.IncluirQuitados) Clica(F, "CKIncluirQuitados");
      Aguarda();
      Clica(F, "BtnPesquisa");
      Antes = Listadas(F);
      Clica(F, "BtnNovaPesquisa");
      Depois = Listadas(F);
      Clica(F, "BtnSair");
    });
    EXPECT_EQ(Antes, Caso.Listadas) << Caso.SomentePendentes << Caso.IncluirQuitados;
    EXPECT_TRUE(Depois.empty());
  }
}

TEST_F(ConsultaTitulosCliente, SemParcelasFicaNaSelecao) {
  // Both flags start at the opposite of what is expected, so the test fails if the handler never
  // runs.
  bool Selecao = false, Listando = true;
  Abre(44, 0, [&](TCustomForm& F) {
    Listando = Titulos(F).Active();
    // The selection is usable when the panel holding the search button is enabled and the panel of
    // titles is not.
    Selecao = DriverTitulos::Procura<TControl>(F, "BtnPesquisa")->Parent()->Enabled() &&
              !DriverTitulos::Procura<TControl>(F, "PnTitulos")->Enabled();
    Clica(F, "BtnSair");
  });
  EXPECT_FALSE(Listando);
  EXPECT_TRUE(Selecao);
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Não existem Titulos"}));
}
