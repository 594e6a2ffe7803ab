// The quotation form's totals, item taxes, payment plan and save, typed and
// clicked as a user does on a real database: the header's freight, insurance
// and discount spread by value over the goods, a service left out, the
// discount from its percent, the plan following the total, ST only where the
// customer takes it, the four checks of "Grava", printing after a new
// quotation and the menus that lead to the other quotation screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadOrcamento.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTotaisOrcamento = TDriverSemJanela;

// Company 1, customer 10 (a contributor, not a final consumer), operation
// 20 (ICMS, ST, receivables with the plan on the quotation), price table 30;
// quotation 400 with items 1 (100,00) and 2 (200,00) of product 80, taxed
// with ICMS situation 1 at 18 % on the goods alone (calculation type 4).
class OrcamentoTotais : public ::testing::Test {
protected:
  // The rows go in before what depends on them: the two items need quotation 400, and Configura
  // only updates, so without the CONFIGURACAOLOJA row its settings would be lost without an error.
  // The "update or insert ... matching" form reuses a configuration row that company 1 already has
  // instead of adding a second one.
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, CALCULAICMS, CALCULAIPI,"
        " CALCULAICMSSUBSTTRIB, GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO) values (20, 20, 'VENDA', 'S', 1, 'S', 'S',"
        " 'S', 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (80, '080',"
        " 'TUBO PVC', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (800, 80, '080', 'TUBO PVC',"
        " 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOPRODUTO)"
        " values (82, '082', 'MONTAGEM', 'S', 1, 1, 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (820, 82, '082', 'MONTAGEM',"
        " 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (400, 400, 1, 10, 20, 30, 2, current_date,"
        " current_date + 30)",
    });
    // The keys 900 and 901 are fixed because the tests change these two items by key. They are
    // inserted without ICMS base, ICMS value or shares, so values found in those columns later
    // were put there by the form.
    Item(900, 1, 800, 100);
    Item(901, 2, 800, 200);
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4");
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // The routine opener is global and some tests replace it with a lambda holding references to
  // their own local variables. Putting AbreRotinaPorNome back keeps a later test from calling into
  // variables that no longer exist.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // Atribuicao is pasted into the SQL as it stands, so it can set several columns at once and text
  // values must bring their own quotes. The reload follows the update so that it reads the new
  // values, and a test calls this before it opens the form.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // An item of quantity 1 at that value with ICMS situation 1 at 18 %.
  void Item(int Pk, int Numero, int Grade, double Valor) {
    // The conversion writes six decimals, so 100 becomes 100.000000. The same text serves as gross
    // price, net price and item total, which agree only because the quantity is 1.
    const std::string V = std::to_string(Valor);
    // Only the item row is written. The totals on the quotation header stay as they were until the
    // form recalculates them, and some tests rely on that.
    Sessao.Executa({"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
                    " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTALITEM, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS)"
                    " values (" + std::to_string(Pk) + ", 400, " + std::to_string(Numero) + ", " +
                    std::to_string(Grade) + ", 1, " + V + ", " + V + ", " + V + ", 1, 18)"});
  }
  // The quotation's plan: its count, total to pay and one row per value.
  void Plano(const std::vector<std::string>& Valores, const std::string& Total) {
    // The count comes from the list, but Total is given apart from it, so a test can set up a plan
    // that does not add up, such as three times 33.33 against 100.
    Sessao.Executa({"update ORCAMENTO set NUMEROPARCELAS = " + std::to_string(Valores.size()) + ", TOTALPAGAR = " +
                    Total + " where PK = 400"});
    // Installments are numbered from 1 and fall due every 30 days: three values give 30, 60 and 90
    // days. The values are text and reach the SQL unchanged, so they are written with a decimal
    // point.
    for (size_t N = 1; N <= Valores.size(); ++N)
      Sessao.Executa({"insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values"
                      " (400, " + std::to_string(N) + ", " + std::to_string(30 * N) + ", " + Valores[N - 1] + ")"});
  }
  // Quotation 400 opened by its routine, Acao run on it, then closed.
  void NaTela(std::function<void(TCadOrcamento&)> Acao, int Chave = 400) {
    // The checks of a test live inside Acao. If the form never opened they would be skipped and
    // the test would pass with nothing checked, so this flag is verified at the end.
    bool Abriu = false;
    // The handler has to be in place before AbreCadOrcamento is called, because it runs while that
    // call is opening the form. The casts to a reference throw if some other form turns up.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadOrcamento&>(F));
      // A mode other than 0 means that Acao left the quotation being edited, as after a refused
      // save. The edit is cancelled before closing, and the "Sim" is queued before the click
      // because the question comes up during it.
      if (dynamic_cast<TCadOrcamento&>(F).Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        Clica(dynamic_cast<TCadOrcamento&>(F), "BtnCancela");
      }
      F.Close();
    });
    AbreCadOrcamento(nullptr, 0, Chave);
    EXPECT_TRUE(Abriu);
  }
  // ASSERT_NE leaves only this helper, not the test that called it, so the steps after a missing
  // button still run. The name added to the message tells which button was not found.
  static void Clica(TCadOrcamento& Tela, const std::string& Botao) {
    auto* B = DriverTotaisOrcamento::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverTotaisOrcamento::Clica(*B);
  }
  // Works as a user would: click to focus, type, then Tab to leave. The Tab matters because the
  // tests check right after this call what the form does when a field is left.
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    DriverTotaisOrcamento::Clica(C);
    // Selecting the old text makes the typed text replace it. Without this, typing 0 over 30 could
    // give a mixture of both. A control that is not an edit just receives the keys.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    DriverTotaisOrcamento::Digita(Texto);
    DriverTotaisOrcamento::Pressiona(Teclas::VK_TAB);
  }
  // For controls found by their name on the form. Lookup combos are typed into through their inner
  // edit, which is handed straight to DigitaEm.
  static void Digita(TCadOrcamento& Tela, const char* Controle, const std::string& Texto) {
    auto* C = DriverTotaisOrcamento::Procura<TWinControl>(Tela, Controle);
    ASSERT_NE(C, nullptr) << Controle;
    DigitaEm(*C, Texto);
  }
  // The page is set on the sheet's own page control, so the caller needs only the sheet name,
  // whichever page control it belongs to.
  static void MostraAba(TCadOrcamento& Tela, const char* Aba) {
    auto* Folha = DriverTotaisOrcamento::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Folha, nullptr) << Aba;
    Folha->PageControl()->SetActivePage(Folha);
  }
  // TabProdutos serves only as a way to reach the page control. The result is whichever of its
  // sheets is showing, so it can be compared with a sheet found by name.
  static TTabSheet* AbaAtiva(TCadOrcamento& Tela) {
    return DriverTotaisOrcamento::Procura<TTabSheet>(Tela, "TabProdutos")->PageControl()->ActivePage();
  }
  // The script keeps the texts of the whole test, so a check takes the count before an action and
  // reads only what came after it. With 3 texts before and 4 after, the result is the one new
  // text. Antes must not exceed the present count.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // The order by item number makes the rows comparable by position. Values come back as text with
  // the decimals of their column, and an empty column reads "null", which keeps it apart from
  // 0.00.
  TLinhas Itens(const std::string& Colunas) {
    return Sessao.Linhas("select " + Colunas + " from ITENSORCAMENTO where FK_ORCAMENTO = 400 order by CODIGOITEM");
  }
  TLinhas Parcelas() {
    return Sessao.Linhas("select NUMEROPARCELA, VALOR from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = 400"
                         " order by NUMEROPARCELA");
  }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // window driver and the script and outlasts both. Each test gets a fresh set, so the script
  // starts without texts from an earlier test.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Freight 10,00 on goods of 100,00 and 200,00: 3,33 and 6,67; a service item
// gets no share and no ICMS; the total to pay adds the freight.
TEST_F(OrcamentoTotais, FreteESeguroRateadosPorValorSemOServico) {
  // Grade 820 belongs to product 82, the one inserted with a product type. If its 50,00 counted in
  // the spread, item 1 would get 10 x 100 / 350 = 2,86 of the freight instead of 3,33.
  Item(902, 3, 820, 50);
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabDadosAdicionais");
    Digita(Tela, "DBEDValorFrete", "10");
    Digita(Tela, "DBEDValorSeguro", "1");
    EXPECT_EQ(Novas(0), std::vector<std::string>{});
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The shares add up to exactly 10,00 and 1,00 after rounding. The ICMS base stays at the goods
  // value, 100,00 and not 104 or so with the shares, and 18 % of it gives 18,00 and 36,00.
  EXPECT_EQ(Itens("CODIGOITEM, FRETEPROPORCIONAL, SEGUROPROPORCIONAL, BASEICMS, VALORICMS"),
            (TLinhas{{"1", "3.33", "0.33", "100.00", "18.00"},
                     {"2", "6.67", "0.67", "200.00", "36.00"},
                     {"3", "0.00", "0.00", "null", "null"}}));
  // The gross value includes the service, 100 + 200 + 50 = 350, while the ICMS base leaves it out.
  // The total is 350 + 10 + 1 = 361, with no ICMS added to it.
  EXPECT_EQ(Sessao.Linhas("select VALORBRUTO, BASEICMS, VALORICMS, TOTALPAGAR from ORCAMENTO where PK = 400"),
            (TLinhas{{"350.00", "300.00", "54.00", "361.00"}}));
}

// 10 % on goods of 250,00 is 25,00; 30,00 typed afterwards is 25,00 again at
// the recalculation; a value above the goods is refused and the focus kept.
TEST_F(OrcamentoTotais, DescontoPeloPercentualEOValorDigitado) {
  // With 100,00 and 150,00 the goods come to 250,00, and a discount divides into unequal shares
  // that are still exact to the cent.
  Sessao.Executa({"update ITENSORCAMENTO set VALORUNITARIOBRUTO = 150, VALORUNITARIO = 150, VALORTOTALITEM = 150"
                  " where PK = 901"});
  NaTela([&](TCadOrcamento& Tela) {
    TKvClientDataSet& O = Tela.DataSet();
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabDadosAdicionais");
    Digita(Tela, "DBEDPercDesconto", "10");
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORDESCONTO").AsFloat(), 25);
    // While the percent is 10 it wins over the typed value: 10 % of 250 puts 25 back, and the
    // total is 250 - 25 = 225.
    Digita(Tela, "DBEDValorDesconto", "30");
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORDESCONTO").AsFloat(), 25);
    EXPECT_DOUBLE_EQ(O.FieldByName("PERCDESCONTO").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), 225);
    // The percent has to be 0 before a discount value can stand by itself. Otherwise the 50 typed
    // further down would be recalculated from the percent and lost.
    Digita(Tela, "DBEDPercDesconto", "0");
    const size_t Antes = Roteiro.Textos().size();
    Digita(Tela, "DBEDValorDesconto", "260");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"O Desconto não pode ser maior que o valor das mercadorias."}));
    EXPECT_EQ(Tela.ActiveControl(), DriverTotaisOrcamento::Procura<TWinControl>(Tela, "DBEDValorDesconto"));
    // The refused 260 never reaches the field. The 25 still there also shows that setting the
    // percent to 0 does not clear the discount value.
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORDESCONTO").AsFloat(), 25);
    Digita(Tela, "DBEDValorDesconto", "50");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The 50,00 is spread by value: 50 x 100 / 250 = 20 for the first item and 50 x 150 / 250 = 30
  // for the second. The total is 250 - 50 = 200.
  EXPECT_EQ(Itens("CODIGOITEM, DESCONTOPROPORCIONAL"), (TLinhas{{"1", "20.00"}, {"2", "30.00"}}));
  EXPECT_EQ(Sessao.Linhas("select VALORDESCONTO, TOTALPAGAR from ORCAMENTO where PK = 400"),
            (TLinhas{{"50.00", "200.00"}}));
}

// A total going from 300,00 to 330,00 turns three installments of 100,00 into
// 110,00 each; a total falling to 0 leaves no plan rows.
TEST_F(OrcamentoTotais, PlanoSegueOTotal) {
  // The plan starts in agreement with the goods of 300,00, so the change seen later comes from the
  // freight alone.
  Plano({"100", "100", "100"}, "300");
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabDadosAdicionais");
    Digita(Tela, "DBEDValorFrete", "30");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Parcelas(), (TLinhas{{"1", "110.00"}, {"2", "110.00"}, {"3", "110.00"}}));
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabDadosAdicionais");
    // The freight goes first because it is part of the total: with it left at 30,00, removing both
    // items would not bring the total to 0.
    Digita(Tela, "DBEDValorFrete", "0");
    MostraAba(Tela, "TabProdutos");
    // Each deletion asks for confirmation, so each click has its own answer queued ahead of it.
    for (int I = 0; I < 2; ++I) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnExclueItensOrcamento");
    }
    // These checks read the form's datasets before any save. NaTela then cancels the edit, so the
    // emptied quotation is not written by this step.
    EXPECT_TRUE(Tela.Registro.cdsItensOrcamento.IsEmpty());
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALPAGAR").AsFloat(), 0);
    EXPECT_TRUE(Tela.Registro.cdsDefinicaoPagamento.IsEmpty());
  });
}

// ST on an item with margin and rate only for an operation with ST, a
// customer that is not a final consumer and not a non-contributor.
TEST_F(OrcamentoTotais, SubstituicaoSoParaQuemAToma) {
  // With a margin of 40 % the ST base is 100 x 1,40 = 140. At 18 % that is 25,20, and taking off
  // the item's own ICMS of 18,00 leaves the 7,20 expected in the first case.
  Sessao.Executa({"update ITENSORCAMENTO set FK_SITUACAOTRIBUTARIAICMS = 2, IVASUBSTTRIB = 40, ALIQUOTAICMSSUBSTTRIB = 18"
                  " where PK = 900"});
  // The flags carry their SQL quotes because they are pasted straight into the updates. Each
  // refused case differs from the first in one flag only, so a failure points to that condition.
  const struct {
    const char *Caso, *ConsumidorFinal, *Contribuinte, *Operacao, *ValorST;
  } Casos[] = {
      {"contribuinte", "'N'", "'S'", "'S'", "7.20"},
      {"consumidor final", "'S'", "'S'", "'S'", "0.00"},
      {"não contribuinte", "'N'", "'N'", "'S'", "0.00"},
      {"operação sem ST", "'N'", "'S'", "'N'", "0.00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // All three flags are written on each pass, so nothing set by the previous case carries over
    // to the next.
    Sessao.Executa({std::string("update CLIENTES set CONSUMIDORFINAL = ") + C.ConsumidorFinal + ", CONTRIBUINTEICMS = " +
                        C.Contribuinte + " where PK = 10",
                    std::string("update OPNOTAFISCAL set CALCULAICMSSUBSTTRIB = ") + C.Operacao + " where PK = 20"});
    NaTela([&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnAltera");
      MostraAba(Tela, "TabDadosAdicionais");
      // Typing 1 and then 0 makes the form recalculate the items and still ends without freight,
      // so the ST is worked out on the goods value alone.
      Digita(Tela, "DBEDValorFrete", "1");
      Digita(Tela, "DBEDValorFrete", "0");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Valor("select VALORICMSSUBSTTRIB from ITENSORCAMENTO where PK = 900"), C.ValorST);
    // The header shows the same amount as item 900 because item 901 has no margin or ST rate and
    // adds nothing.
    EXPECT_EQ(Sessao.Valor("select VALORICMSSUBSTTRIB from ORCAMENTO where PK = 400"), C.ValorST);
  }
}

// "Grava" refused without items (edit mode kept) and with installments that
// do not add up to the total (both sums, the payment tab shown); accepted
// once the last installment takes the rest, or without the plan's check.
TEST_F(OrcamentoTotais, ConferenciasDaGravacao) {
  Sessao.Executa({"delete from ITENSORCAMENTO where PK = 901"});
  // One item of 100,00 remains, and the three installments add up to 99,99. The plan is thus one
  // cent short, the smallest difference there can be.
  Plano({"33.33", "33.33", "33.33"}, "100");
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Soma das Parcelas: 99,99\r\nDifere do Total a Pagar: 100,00"}));
    EXPECT_EQ(Tela.Barra().Modo(), 2);
    EXPECT_EQ(AbaAtiva(Tela), DriverTotaisOrcamento::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento"));
    // The plan has its own buttons: go to the last row, edit it, type, and save the row. Only then
    // is the quotation saved again.
    Clica(Tela, "BtnUltimoDefinicaoPagamento");
    Clica(Tela, "BtnAlteraDefinicaoPagamento");
    // Typed text uses the decimal comma, unlike the values written in SQL. The sum becomes 33,33 +
    // 33,33 + 33,34 = 100,00.
    Digita(Tela, "DBEDValorParcela", "33,34");
    Clica(Tela, "BtnGravaDefinicaoPagamento");
    Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Parcelas(), (TLinhas{{"1", "33.33"}, {"2", "33.33"}, {"3", "33.34"}}));
  const struct {
    const char *Caso, *Ajuste;
  } Aceitos[] = {
      {"operação sem plano", "update OPNOTAFISCAL set DEFINEPARCELAMENTOPEDIDO = 'N' where PK = 20"},
      {"plano somando 0", "update DEFINICAOPAGTOORCAMENTO set VALOR = 0 where FK_ORCAMENTO = 400"},
  };
  for (const auto& C : Aceitos) {
    SCOPED_TRACE(C.Caso);
    // Each pass first restores a plan that would be refused, 3 x 10 = 30 against 100, on an
    // operation that demands one. The adjustment comes last so that it alone accounts for the save
    // being accepted.
    Sessao.Executa({"update DEFINICAOPAGTOORCAMENTO set VALOR = 10 where FK_ORCAMENTO = 400",
                    "update OPNOTAFISCAL set DEFINEPARCELAMENTOPEDIDO = 'S' where PK = 20", C.Ajuste});
    NaTela([&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnAltera");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
  }
  // The last case left the installments at 0, which is accepted, so the missing items are the only
  // thing left to refuse and a single message is expected.
  Sessao.Executa({"delete from ITENSORCAMENTO where FK_ORCAMENTO = 400"});
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Não existem itens para o Orçamento."}));
    EXPECT_EQ(Tela.Barra().Modo(), 2);
  });
}

// With EmitirOrcamentoNaGravacao "S" a new quotation is printed as it is
// saved (closing after printing), a change is not; "Imprime" does not close.
TEST_F(OrcamentoTotais, ImpressaoAposGravarUmNovo) {
  // The default customer lets the new quotation be saved without a customer being typed.
  Configura("CONFIGURACAOLOJA", "EMITIRORCAMENTONAGRAVACAO = 'S', FK_CLIENTEDEFAULTVENDA = 10");
  std::vector<std::vector<int>> Impressoes;
  // Only the print routine is intercepted, so nothing is printed and its values are kept. Any
  // other routine goes on to the real opener.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmissaoOrcamento") return AbreRotinaPorNome(Rotina, Dono, V);
    std::vector<int> Valores;
    for (const TValorRotina& Valor : V) Valores.push_back(std::get<int>(Valor));
    Impressoes.push_back(Valores);
    return 0;
  });
  int Novo = 0;
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    Clica(Tela, "BtnGrava");
    // Saving a change to an existing quotation must leave the list empty. This is checked before
    // "Imprime", which adds an entry of its own.
    EXPECT_TRUE(Impressoes.empty());
    Clica(Tela, "BtnImprime");
    ASSERT_EQ(Impressoes.size(), 1u);
    // The last value is 0 when the button asks for the print and 1 when the save of a new
    // quotation does. That is how the two are told apart.
    EXPECT_EQ(Impressoes[0], (std::vector<int>{400, 0, 0}));
    Clica(Tela, "BtnInclue");
    MostraAba(Tela, "TabProdutos");
    Clica(Tela, "BtnInclueItensOrcamento");
    DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
    Clica(Tela, "BtnGravaItensOrcamento");
    Clica(Tela, "BtnCancelaItensOrcamento");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    // The key is read while the form is open, after the save, because it is needed outside to
    // compare with the second print.
    Novo = Tela.DataSet().FieldByName("PK").AsInteger();
  });
  // A key of 400 would mean that the form was still on the old quotation and no new one had been
  // started.
  ASSERT_NE(Novo, 400);
  ASSERT_EQ(Impressoes.size(), 2u);
  EXPECT_EQ(Impressoes[1], (std::vector<int>{Novo, 0, 1}));
}

// "Gera Orçamento" and "Outras Opções" only while browsing; their entries
// open the quotation screens with the quotation's key, and a key answered by
// the duplication moves the toolbar to that quotation.
TEST_F(OrcamentoTotais, MenusDoOrcamento) {
  // The duplication answers 401 below, and the toolbar can move to that key only if the quotation
  // exists.
  Sessao.Executa({"insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
                  " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (401, 401, 1, 10, 20, 30, 2, current_date,"
                  " current_date + 30)"});
  Configura("CONFIGURACAOVENDAS", "USACUSTOITEMORCAMENTO = 'S'");
  std::vector<std::string> Abertas;
  // This opener opens nothing. It writes each call as the routine name followed by its keys, and
  // answers 0 except to the duplication.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    std::string Linha = Rotina;
    for (const TValorRotina& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
    Abertas.push_back(Linha);
    return Rotina == "AbreSelDuplicaOrcamento" ? 401 : 0;
  });
  NaTela([&](TCadOrcamento& Tela) {
    EXPECT_TRUE(Tela.BtnFormacaoPreco->Visible());
    Clica(Tela, "BtnAltera");
    EXPECT_FALSE(Tela.BtnGeraOrcamento->Enabled());
    EXPECT_FALSE(Tela.BtnOutrasOpcoes->Enabled());
    MostraAba(Tela, "TabProdutos");
    Clica(Tela, "BtnFormacaoPreco");
    Clica(Tela, "BtnObsCliente");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    EXPECT_TRUE(Tela.BtnGeraOrcamento->Enabled());
    EXPECT_TRUE(Tela.BtnOutrasOpcoes->Enabled());
    // The menu button is clicked again for each entry, since choosing an entry ends that use of
    // the menu.
    for (const char* Item : {"imMudaSituacaoOrcamento", "imInformacoesNFDevolucao"}) {
      Clica(Tela, "BtnOutrasOpcoes");
      EXPECT_TRUE(DriverTotaisOrcamento::EscolheMenu(Tela, Item)) << Item;
    }
    Clica(Tela, "BtnGeraOrcamento");
    // The duplication comes last because it moves the form to 401, and entries chosen after it
    // would be opened with that key instead of 400.
    EXPECT_TRUE(DriverTotaisOrcamento::EscolheMenu(Tela, "imDuplicaOrcamento"));
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 401);
  });
  // The list is compared whole and in click order, so an extra or repeated opening fails too. The
  // price formation gets the quotation and its current item, 900, while the customer's notes get
  // the customer's key, 10.
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadFormacaoPrecoOrcamento 400 900", "AbreConObsCliente 10",
                                               "AbreMudaStatusOrcamento 400", "AbreManInformacoesNFDevolucao 400 0",
                                               "AbreSelDuplicaOrcamento 400"}));
}

}  // namespace

namespace {

// "Tributação" opens the item tax dialog on the current item with its goods
// value, read-only while the items are browsed.
TEST_F(OrcamentoTotais, TributacaoAbreODialogoDoItem) {
  NaTela([&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    std::string Caption;
    long double Mercadoria = 0;
    // Set while the quotation form is already open, this handler meets the next window, the
    // dialog. It copies what it needs and closes the dialog, and the values are read after the
    // click returns.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Caption = F.Caption();
      // If another form opened, the cast would give null and the goods value would stay at 0,
      // failing the comparison with 100 instead of stopping the run.
      if (auto* D = dynamic_cast<TTributacaoIcmsIpi*>(&F)) Mercadoria = D->ENVlrMercadoriasItem->LeAsFloat();
      F.Close();
    });
    Clica(Tela, "BtnTributacao");
    EXPECT_EQ(Caption, "Tributação do Icms e Ipi");
    EXPECT_EQ(Mercadoria, 100);
  });
}

}  // namespace

namespace {

// Customer 11: price table 31 (080 at 30,00), seller 41, carrier 12, freight
// type 1, credit limit 500,00, no default contact.
void OutroCliente(TSessaoTelas& Sessao) {
  // The price table and the carrier are inserted before the customer that points to them. Contact
  // 5 belongs to customer 10, not to 11, which is what leaves the new customer without a contact.
  Sessao.Executa({
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (31, 31, 'ATACADO', 1)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 80, 31, 30)",
      "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (41, 41, 'BIA', 1)",
      "insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, FK_GRUPOEMPRESAS) values (12, 12, 'FRETES', 'S', 1)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_TABELAPRECOVENDA,"
      " FK_ENTIDADESTRANSPORTADORA, LIMITECREDITO) values (11, 11, 'OUTRO', 'S', 1, 31, 12, 500)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS, FK_TIPOFRETE) values (11, 11, 'N',"
      " 'S', 1)",
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 11, 41)",
      "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, NOME, DEPARTAMENTO, PADRAO) values (5, 10, 'ANA', 'COMPRAS', 'S')",
  });
}

}  // namespace

// Leaving the customer unchanged changes nothing; another customer re-prices
// the items by its table, takes its seller, carrier, freight type, payment
// condition and payment type and, having no contact, empties the contact but
// keeps the department.
TEST_F(OrcamentoTotais, ClienteTrocadoRefazOsItens) {
  OutroCliente(Sessao);
  // The payment condition and type are created first and then linked: the condition on ENTIDADES,
  // the type on CLIENTES.
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZATITULOSRECEBER)"
                  " values (70, 70, 'A VISTA', 1, 'S')",
                  "insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANOCONTASRECEBER)"
                  " values (71, 71, 'CHEQUE', 'S')",
                  "update ENTIDADES set FK_CONDICAOPAGAMENTO = 70 where PK = 11",
                  "update CLIENTES set FK_TIPOPAGAMENTORECEBIMENTO = 71 where PK = 11"});
  Configura("CONFIGURACAOVENDAS", "ATRIBUIVENDEDORDOCLIENTE = 'S'");
  // The quotation gets a full contact first, so that emptied fields and a kept department can be
  // told from fields that were never filled.
  Sessao.Executa({"update ORCAMENTO set FK_ENTIDADESCONTATO = 5, CONTATO = 'ANA', DEPARTAMENTOCONTATO = 'COMPRAS'"
                  " where PK = 400"});
  NaTela([&](TCadOrcamento& Tela) {
    TKvClientDataSet& O = Tela.DataSet();
    Clica(Tela, "BtnAltera");
    auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Entidades"));
    DigitaEm(*Cliente->Edit(), "10");
    // The items were inserted without touching the header, so its gross value is still 0. Any
    // re-pricing caused by typing the same customer would have replaced it with the sum of the
    // items.
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORBRUTO").AsFloat(), 0);
    EXPECT_EQ(O.FieldByName("FK_TABELAPRECO").AsInteger(), 30);
    DigitaEm(*Cliente->Edit(), "11");
    EXPECT_EQ(O.FieldByName("FK_TABELAPRECO").AsInteger(), 31);
    EXPECT_EQ(O.FieldByName("FK_VENDEDORES").AsInteger(), 41);
    EXPECT_EQ(O.FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger(), 12);
    EXPECT_EQ(O.FieldByName("FK_TIPOFRETE").AsInteger(), 1);
    EXPECT_EQ(O.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 70);
    EXPECT_EQ(O.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 71);
    EXPECT_TRUE(O.FieldByName("FK_ENTIDADESCONTATO").IsNull());
    EXPECT_TRUE(O.FieldByName("CONTATO").IsNull());
    EXPECT_EQ(O.FieldByName("DEPARTAMENTOCONTATO").AsString(), "COMPRAS");
    // Both items are of product 80, at 30,00 each in table 31, so 100,00 and 200,00 become 30 + 30
    // = 60.
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORBRUTO").AsFloat(), 60);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Itens("CODIGOITEM, VALORUNITARIOBRUTO, VALORTOTALITEM"),
            (TLinhas{{"1", "30.000000", "30.00"}, {"2", "30.000000", "30.00"}}));
}

// With BloqueiaOrcamSemLimiteCredito "S" and 500,00 available to the
// customer taken on a new quotation, 500,00 is saved and 500,01 refused.
TEST_F(OrcamentoTotais, LimiteDeCreditoNaGravacao) {
  OutroCliente(Sessao);
  Configura("CONFIGURACAOLOJA", "BLOQUEIAORCAMSEMLIMITECREDITO = 'S', FK_CLIENTEDEFAULTVENDA = 10");
  // The two prices lie on either side of the limit by one cent: a total equal to the credit
  // passes. The message pads the amount with spaces on the left, so the text has to match space by
  // space. Mode 1 is a new quotation still being entered.
  const struct {
    const char* Preco;
    std::vector<std::string> Mensagens;
    int Modo;
  } Casos[] = {
      {"500", {}, 0},
      {"500.01",
       {"O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
        "          500,00"},
       1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Preco);
    // Price row 2 is the one in table 31, which the form takes from customer 11. With a single
    // item of one unit, the price is also the quotation's total.
    Sessao.Executa({std::string("update PRECOVENDA set VALOR = ") + C.Preco + " where PK = 2"});
    NaTela([&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnInclue");
      auto* Cliente = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Entidades"));
      DigitaEm(*Cliente->Edit(), "11");
      // This runs in both passes, so it also shows that the quotation of 500,00 saved in the first
      // pass does not reduce the credit available in the second.
      EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(500, 0));
      MostraAba(Tela, "TabProdutos");
      Clica(Tela, "BtnInclueItensOrcamento");
      DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
      Clica(Tela, "BtnGravaItensOrcamento");
      Clica(Tela, "BtnCancelaItensOrcamento");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.Barra().Modo(), C.Modo);
    });
  }
}

// The currency prices' captions follow the price table's currency.
TEST_F(OrcamentoTotais, CaptionsDaMoedaDaTabela) {
  Sessao.Executa({"insert into MOEDAS (PK, CODIGO, DESCRICAO, ABREVIACAO) values (2, 2, 'DOLAR', 'US$')",
                  "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, FK_MOEDAS)"
                  " values (32, 32, 'EXPORTACAO', 1, 2)"});
  Configura("CONFIGURACAOLOJA", "ALTERATABELAPRECOLCTO = 'S'");
  NaTela([&](TCadOrcamento& Tela) {
    // Finds a label by the control it gives focus to, searching among the controls of the same
    // parent. With no such label it returns an empty text, which then fails the comparison.
    const auto Rotulo = [&Tela](const char* Nome) {
      auto* Controle = DriverTotaisOrcamento::Procura<TWinControl>(Tela, Nome);
      for (TControl* C : Controle->Parent()->Controls())
        if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Controle) return L->Caption();
      return std::string();
    };
    // Price table 30 has no currency, so the captions keep the general word "Moeda". Table 32
    // replaces it with the currency's abbreviation, not its description.
    EXPECT_EQ(Rotulo("DBEDValorUnitarioMoeda"), "Valor Unitário Moeda");
    EXPECT_EQ(Rotulo("DBEDValorTotalMoeda"), "Valor Total Moeda");
    Clica(Tela, "BtnAltera");
    auto* Tabela = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_TabelaPreco"));
    DigitaEm(*Tabela->Edit(), "32");
    EXPECT_EQ(Rotulo("DBEDValorUnitarioMoeda"), "Valor Unitário US$");
    EXPECT_EQ(Rotulo("DBEDValorTotalMoeda"), "Valor Total US$");
  });
}

// An item of a product with serial numbers: its button enabled, the item
// saved with another count asked about (Não keeps it edited) and the
// quotation refused on saving.
TEST_F(OrcamentoTotais, NumerosDeSerieDoItem) {
  Configura("CONFIGURACAOVENDAS", "USANUMEROSERIEVENDAS = 'S'");
  // Item 900 now asks for 2 units with no serial number defined, so the counts differ. Item 901
  // moves to a product without serial control, to show the button disabled.
  Sessao.Executa({"update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 80",
                  "update ITENSORCAMENTO set QUANTIDADE = 2 where PK = 900",
                  "update ITENSORCAMENTO set FK_GRADEPRODUTO = 820 where PK = 901"});
  NaTela([&](TCadOrcamento& Tela) {
    // Within this lambda the name Itens is the form's item dataset and hides the fixture's query
    // of the same name.
    TKvClientDataSet& Itens = Tela.Registro.cdsItensOrcamento;
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    // The last item is visited first, so the button is seen disabled and then enabled as the
    // current item changes.
    Clica(Tela, "BtnUltimoItensOrcamento");
    EXPECT_FALSE(Tela.BtnNumerosSerie->Enabled());
    Clica(Tela, "BtnPrimeiroItensOrcamento");
    EXPECT_TRUE(Tela.BtnNumerosSerie->Enabled());
    Clica(Tela, "BtnAlteraItensOrcamento");
    size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde("Não");
    Clica(Tela, "BtnGravaItensOrcamento");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Quantidade dos Números de Série diferente da Quantidade do Item."
                                                       " Deseja acertar a definição dos Lotes ?"}));
    EXPECT_TRUE(Itens.EmEdicao());
    // The item's edit is dropped first, so that the save of the quotation makes its own check of
    // the stored items. That check only informs and asks nothing, so no answer is queued for it.
    Clica(Tela, "BtnCancelaItensOrcamento");
    Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Quantidade dos Número Séries diferente da Quantidade do Item."}));
    EXPECT_EQ(Tela.Barra().Modo(), 2);
  });
}

// 7 units of 080 in stock 1, the first stock of the operation's nature: the
// balance shown as the product is left (ExibeSaldoEstoqueVenda "S"), and
// "Estoque [ F12 ]" (F12 on the form) starting an item with the variant the
// query answers, the quantity next.
TEST_F(OrcamentoTotais, EstoqueDoProduto) {
  // The stock is reached from the operation through its nature and the nature's stock operation,
  // so each row is created before the one that points to it. The single movement is an entry of 7
  // units at 2,00, worth 14,00.
  Sessao.Executa({
      "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL) values (60, '5102', 'VENDA', 'S')",
      "update OPNOTAFISCAL set FK_NATUREZALOCAL = 60, FK_NATUREZAINTERESTADUAL = 60 where PK = 20",
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO) values (1, 1, 'N', 'N')",
      "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 800, '2025-01-10', 1, 'E', 7, 2, 14)",
  });
  Configura("CONFIGURACAOLOJA", "EXIBESALDOESTOQUEVENDA = 'S', EDITAQUANTIDADEITEM = 'N'");
  std::vector<std::string> Abertas;
  // The stock query is replaced by one that answers variant 800 at once, as if the user had picked
  // it.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    std::string Linha = Rotina;
    for (const TValorRotina& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
    Abertas.push_back(Linha);
    return 800;
  });
  NaTela([&](TCadOrcamento& Tela) {
    TKvClientDataSet& Itens = Tela.Registro.cdsItensOrcamento;
    EXPECT_TRUE(Tela.EdSaldoEstoque->Visible());
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    Clica(Tela, "BtnInclueItensOrcamento");
    DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
    EXPECT_EQ(Tela.EdSaldoEstoque->LeAsFloat(), 7);
    // The item started for the balance check is dropped, so that F12 has to start one by itself.
    Clica(Tela, "BtnCancelaItensOrcamento");
    DriverTotaisOrcamento::Clica(*Tela.GrdItensOrcamento);
    // Function keys have consecutive codes, so F1 plus 11 is F12. The click on the grid beforehand
    // puts the focus inside the form, where the key is then pressed.
    DriverTotaisOrcamento::Pressiona(Teclas::VK_F1 + 11);
    ASSERT_TRUE(Itens.EmEdicao());
    EXPECT_EQ(Itens.FieldByName("FK_GRADEPRODUTO").AsInteger(), 800);
    // The new item follows 1 and 2. The one cancelled before it did not use up number 3.
    EXPECT_EQ(Itens.FieldByName("CODIGOITEM").AsInteger(), 3);
    EXPECT_DOUBLE_EQ(Itens.FieldByName("VALORUNITARIOBRUTO").AsFloat(), 25);
    EXPECT_EQ(Tela.ActiveControl(), DriverTotaisOrcamento::Procura<TWinControl>(Tela, "DBEDQuantidade"));
    // Typed without a click, because the focus is already on the quantity. Two units at the table
    // price of 25,00 make 50,00.
    DriverTotaisOrcamento::Digita("2");
    DriverTotaisOrcamento::Pressiona(Teclas::VK_TAB);
    EXPECT_DOUBLE_EQ(Itens.FieldByName("VALORTOTALITEM").AsFloat(), 50);
    Clica(Tela, "BtnCancelaItensOrcamento");
  });
  // A single entry shows that typing the product code by hand did not open the query, and that F12
  // opened it only once.
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreConProdutosDisponivelVendas 1 30"}));
}
