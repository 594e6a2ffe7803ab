// The stock over a real server on 127.0.0.1: movements typed on the
// movement register (entries, an exit, a transfer between two stocks, a lot
// product's entry with its lot), an outgoing invoice saved through its
// module and an incoming invoice's rows; the postings and the balances read
// through the server equal a table worked by hand, and the reprocessing,
// recalculation, transfer and zeroing tools leave the figures the
// movements give.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SaldoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stocks A (91, kept for the group) and B (92, the company's), both own; an entry (11) and an exit (12) of A
// and a transfer from A into B (13); natures moving the exit (60) and the
// entry (61); customer 40; products P01, P02 and L01 (lot A) in unit UN.
const std::vector<std::string> CadastroEstoqueTcp{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE) values (901, 1, 91, 'A', 1)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (902, 1, 1, 92, 'B', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRADA', 'E', 901, 'N')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA', 'S', 901, 'N')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, SEGUNDOLANCAMENTO, FK_ESTOQUELCTO2, PERMITENEGATSEGUNDO)"
    " values (913, 1, 13, 'TRANSFERE', 'S', 901, 'N', 'E', 902, 'N')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL,"
    " FK_OPFISICAESTOQUE) values (60, 1, '5.102', 'S', 'S', 912)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL,"
    " FK_OPFISICAESTOQUE) values (61, 1, '1.102', 'N', 'S', 911)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES)"
    " values (40, 40, 'PARCEIRO', 'S', 'S', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P01', 'PRODUTO', 'S', 'S', 1, 5, 5, 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO)"
    " values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5, 5, 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (23, 1, 'P02', 'DESTINO', 'S', 'S', 1, 5, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PRODUTO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'L01', 'COM LOTE', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (33, 23, 'P02', 'DESTINO', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'A')"};

// The postings of a variant: stock, date, direction, quantity, balance,
// stock value and average price, in the order of the running figures.
std::string PostagensDaGrade(int Grade) {
  return "select E.CODIGOESTOQUE, M.DATALANCAMENTO, M.TIPOENTRADASAIDA, M.QUANTIDADE, M.SALDOATUAL,"
         " M.VALORTOTALESTOQUE, M.PRECOMEDIO from MOVIMENTOESTOQUE M join ESTOQUE E on E.PK = M.FK_ESTOQUE"
         " where M.FK_GRADEPRODUTO = " +
         std::to_string(Grade) + " order by E.CODIGOESTOQUE, M.DATALANCAMENTO, M.ORDEMPARASALDO";
}

// Product P01 worked by hand: A gets 10 for 50,00 and 10 for 70,00 (average
// 6), gives 5 and sends 3 to B at that average, sells 2 on the invoice, and
// buys 10 for 80,00 on the incoming invoice: 140,00 / 20 = 7.
const TLinhas TabelaP01{{"91", "01/03/2026", "E", "10.000000", "10.000000", "50.00", "5.000000"},
                        {"91", "02/03/2026", "E", "10.000000", "20.000000", "120.00", "6.000000"},
                        {"91", "03/03/2026", "S", "5.000000", "15.000000", "90.00", "6.000000"},
                        {"91", "05/03/2026", "S", "3.000000", "12.000000", "72.00", "6.000000"},
                        {"91", "06/03/2026", "S", "2.000000", "10.000000", "60.00", "6.000000"},
                        {"91", "07/03/2026", "E", "10.000000", "20.000000", "140.00", "7.000000"},
                        {"92", "05/03/2026", "E", "3.000000", "3.000000", "18.00", "6.000000"}};

class MovimentoEstoquePeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroEstoqueTcp);
    RecarregaConfiguracaoLoja();
    Saldos.Liga();
  }

  static TWinControl& Controle(TCustomForm& F, const std::string& Nome) { return ControleDoForm(F, Nome); }
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(F, Nome, Texto, Destino);
  }
  // A movement typed and saved: number, date, operation, product, quantity, total.
  void Movimento(TTelaGenerica& Tela, const char* Numero, const char* Data, const char* Operacao, const char* Produto,
                 const char* Quantidade, const char* Total) {
    if (Tela.DataSet().State() != TDataSetState::dsInsert) Driver::Clica(Controle(Tela, "BtnInclue"));
    Digita(Tela, "DbENCodigo", Numero, "DBEDDataLancamento");
    Digita(Tela, "DBEDDataLancamento", Data, "DbLCBOpFisica");
    Digita(Tela, "DbLCBOpFisica", Operacao, "DbLCBCodProduto");
    Digita(Tela, "DbLCBCodProduto", Produto, "DbENQuantidade");
    Digita(Tela, "DbENQuantidade", Quantidade, "DBEDValorUnitario");
    if (*Total) Digita(Tela, "DBEDValorTotal", Total, "DBEDObservacao");
  }
  void Grava(TTelaGenerica& Tela) {
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(Controle(Tela, "BtnGrava"));
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{});
  }
  // "&Confirma" with the wait window's routine run at once.
  void Confirma(TCustomForm& F) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(Controle(F, "BtnConfirma"));
  }
  // The tool opened by its routine, its fields typed (name, text, next
  // control), confirmed; answers the messages shown.
  std::vector<std::string> Ferramenta(const char* Rotina, const std::vector<TValorAbertura>& Valores,
                                      const std::vector<std::vector<const char*>>& Campos) {
    std::vector<std::string> Mensagens;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      for (const auto& C : Campos) Digita(F, C[0], C[1], C[2]);
      const size_t Antes = Roteiro.Textos().size();
      Confirma(F);
      Mensagens = Desde(Antes);
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina(Rotina, nullptr, Valores);
    return Mensagens;
  }
  // Balance and average price of the variant in the stock at the date, read
  // through the server's balance procedure.
  std::string SaldoEm(int Estoque, int Grade, TDateTime Data) {
    const TKvClientDataSet& Saldo = Saldos.Le(Estoque, Grade, Data);
    return Saldo.FieldByName("SALDOFISICO").AsString() + " / " + Saldo.FieldByName("PRECOMEDIO").AsString();
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TSaldoEstoqueTeste Saldos;
};

TEST_F(MovimentoEstoquePeloServidor, LancamentosNotasEFerramentas) {
  ASSERT_TRUE(Sessao.PorTcp());
  {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadLancamentoEstoque").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    Movimento(*Tela, "1", "01032026", "11", "P01", "10", "50");
    Grava(*Tela);
    Movimento(*Tela, "2", "02032026", "11", "P01", "10", "70");
    Grava(*Tela);
    Movimento(*Tela, "3", "03032026", "12", "P01", "5", "");
    Grava(*Tela);
    Movimento(*Tela, "4", "05032026", "13", "P01", "3", "");
    Grava(*Tela);
    // Four of L01 for 8,00, all in lot A.
    Movimento(*Tela, "5", "01032026", "11", "L01", "4", "8");
    auto& Pagina = dynamic_cast<TTabSheet&>(Controle(*Tela, "TabLotes"));
    Pagina.PageControl()->SetActivePage(&Pagina);
    Driver::Clica(Controle(*Tela, "BtnInclueLotes"));
    Digita(*Tela, "DBLCBLoteProduto", "A", "DBEDQuantidadeLote");
    Driver::Clica(Controle(*Tela, "BtnGravaLotes"));
    Grava(*Tela);
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(*Tela, "BtnCancela"));
  }
  // 2 of P01 sold for 30,00 on 06/03 and 10 bought for 80,00 on 07/03.
  NovaNotaSaida(40, 501, {{"DATAEMISSAO", "06/03/2026"}},
                {{{"CODITEM", "1"},
                  {"FK_GRADEPRODUTOS", "31"},
                  {"FK_NATUREZAFISCAL", "60"},
                  {"FK_UNIDADEMEDIDA", "5"},
                  {"QUANTIDADEITEM", "2"},
                  {"VALORTOTAL", "30"}}});
  Sessao.Executa(
      {"insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
       " values (1, 1, 40, 800, '2026-03-07')",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_NATUREZAFISCAL, FK_GRADEPRODUTO,"
       " FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORTOTAL) values (301, 1, 61, 31, 5, 10, 80)"});

  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(31)), TabelaP01);
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(32)),
            (TLinhas{{"91", "01/03/2026", "E", "4.000000", "4.000000", "8.00", "2.000000"}}));
  EXPECT_EQ(Sessao.Valor("select SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = 41 and FK_ESTOQUE = 901"),
            "4.000000");
  const struct {
    int Estoque;
    TDateTime Data;
    const char* Saldo;
  } Saldos[] = {{901, EncodeDate(2026, 2, 28), "0 / 0"},  {901, EncodeDate(2026, 3, 1), "10 / 5"},
                {901, EncodeDate(2026, 3, 2), "20 / 6"},  {901, EncodeDate(2026, 3, 4), "15 / 6"},
                {901, EncodeDate(2026, 3, 5), "12 / 6"},  {901, EncodeDate(2026, 3, 6), "10 / 6"},
                {901, EncodeDate(2026, 3, 31), "20 / 7"}, {902, EncodeDate(2026, 3, 4), "0 / 0"},
                {902, EncodeDate(2026, 3, 31), "3 / 6"}};
  for (const auto& S : Saldos) {
    SCOPED_TRACE(std::to_string(S.Estoque) + " " + FormatDateTime("dd/mm/yyyy", S.Data));
    EXPECT_EQ(SaldoEm(S.Estoque, 31, S.Data), S.Saldo);
  }

  // The postings deleted by hand come back from the movements.
  const TLinhas Todos = Sessao.Linhas(PostagensDaGrade(31)), Lote = Sessao.Linhas(PostagensDaGrade(32));
  Sessao.Executa({"delete from MOVIMENTOESTOQUE"});
  EXPECT_EQ(
      Ferramenta("AbreReprocessaLancamentoEstoque", {TValorAbertura::DeTexto("Q")},
                 {{"DBEDDataInicial", "01032026", "DBEDDataFinal"}, {"DBEDDataFinal", "31032026", "DBEDDataInicial"}}),
      std::vector<std::string>{"Processo Finalizado."});
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(31)), Todos);
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(32)), Lote);

  // Running figures spoilt by hand are recomputed from 01/03, with no message.
  Sessao.Executa(
      {"update MOVIMENTOESTOQUE set SALDOATUAL = 99, VALORTOTALESTOQUE = 99, PRECOMEDIO = 99"
       " where FK_ESTOQUE = 901"});
  EXPECT_EQ(Ferramenta("AbreRecalculoSaldoEstoque", {},
                       {{"DBLCFK_Estoque", "91", "DBLCFK_OpFisicaEntrada"},
                        {"DBLCFK_OpFisicaEntrada", "11", "DBLCFK_OpFisicaSaida"},
                        {"DBLCFK_OpFisicaSaida", "12", "DBEDDataInicial"},
                        {"DBEDDataInicial", "01032026", "DBLCFK_Estoque"}}),
            std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(31)), TabelaP01);
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(32)), Lote);

  // P01's movements moved to P02 carry the same figures, though the exits
  // taken alone would go below 0 in an operation refusing it.
  EXPECT_EQ(Ferramenta("AbreTransferenciaMovimentoProdutos", {},
                       {{"DBLCFK_ProdutoOrigem", "P01", "DBLCFK_ProdutoDestino"},
                        {"DBLCFK_ProdutoDestino", "P02", "DBCKApagaOrigem"}}),
            std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(31)), TLinhas{});
  EXPECT_EQ(Sessao.Linhas(PostagensDaGrade(33)), TabelaP01);
  EXPECT_EQ(SaldoEm(901, 33, EncodeDate(2026, 3, 31)), "20 / 7");

  // Zeroing A on 31/03 posts the exits of P02's 20 and L01's 4; B keeps its 3.
  EXPECT_EQ(Ferramenta("AbreZeramentoEstoque", {},
                       {{"DBLCFK_Estoque", "91", "DBLCFK_OpFisicaEntrada"},
                        {"DBLCFK_OpFisicaEntrada", "11", "DBLCFK_OpFisicaSaida"},
                        {"DBLCFK_OpFisicaSaida", "12", "DBEDData"},
                        {"DBEDData", "31032026", "DBLCFK_Estoque"}}),
            std::vector<std::string>{"Zeramento finalizado."});
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, L.QUANTIDADE, L.VALORTOTAL, L.DOCUMENTO, L.INVENTARIO from"
                          " LANCAMENTOESTOQUE L join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS where"
                          " L.DATALANCAMENTO = '2026-03-31' order by G.CODIGOPRODUTO"),
            (TLinhas{{"L01", "4.000000", "0.00", "Zeramento", "S"}, {"P02", "20.000000", "0.00", "Zeramento", "S"}}));
  EXPECT_EQ(SaldoEm(901, 33, EncodeDate(2026, 3, 31)), "0 / 7");
  EXPECT_EQ(SaldoEm(901, 32, EncodeDate(2026, 3, 31)), "0 / 2");
  EXPECT_EQ(SaldoEm(902, 33, EncodeDate(2026, 3, 31)), "3 / 6");
}

}  // namespace
