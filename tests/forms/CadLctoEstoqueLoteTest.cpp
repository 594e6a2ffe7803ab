// The batch stock posting over a real database, driven through its
// controls: the lots compared with the item after rounding to the quantity
// decimals, a product change dropping the lots and serials, the express
// exit's repeats, the grid selection merged into the items, the operation
// re-stamping items and lots, the prices the items take, the balances the
// saved batch posts and the print selection's title and parameter lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/CadLctoEstoqueLote.h"
#include "forms/estoque/SelConsultaLoteLctoEstoque.h"
#include "forms/faturamento/ConProdutosDisponivelVendas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 901 with an entry (11), an exit (12) and an exit from stock 902
// (13); product P with variants P01, P02, P03 (cost 7,50, 12,50 in table
// 30), L01 under lot control with lots A and B, S01 under serial control
// with N1 and N2; the settings' exit operation 12 and table 30.
const std::vector<std::string> CadastroLoteEstoque{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISVALORES, LANCARPRODUTOREPETIDONOTAPEDIDO) values (1, 1, 3, 3, 2, 'N') matching (FK_EMPRESAS)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'PROPRIO', 1)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (902, 1, 1, 92, 'OUTRO', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRADA', 'E', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA', 'S', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (913, 1, 13, 'SAIDA OUTRO', 'S', 902, 'S')",
    "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
    " values (30, 1, 30, 'VAREJO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, PRECOCUSTO)"
    " values (21, 1, 'P', 'PRODUTO', 'S', 'S', 1, 5, 5, 5, 7.5)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, TIPOATUALIZACAO)"
    " values (1, 21, 30, 12.5, 0, 'M')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'P01', 'PRIMEIRO', 'PRIMEIRO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (32, 21, 'P02', 'SEGUNDO', 'SEGUNDO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (33, 21, 'P03', 'TERCEIRO', 'TERCEIRO', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO)"
    " values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 22, 'L01', 'COM LOTE', 'COM LOTE', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLANUMEROSERIE)"
    " values (23, 1, 'S01', 'COM SERIE', 'S', 'S', 1, 5, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (35, 23, 'S01', 'COM SERIE', 'COM SERIE', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 34, 'A')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (42, 1, 34, 'B')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (61, 35, 'N1', 'UM', 'S')",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (62, 35, 'N2', 'DOIS', 'S')",
    "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUESAIDA) values (1, 1, 912)"
    " matching (FK_EMPRESAS)",
    "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 30)"
    " matching (FK_EMPRESAS)",
    "alter sequence G_LANCAMENTOESTOQUE restart with 300",
    "alter sequence G_LOTELANCAMENTOSESTOQUE restart with 700"};

// Batch 70 (code 15) of the entry 11 with item 201 of L01 (lot row on A)
// and item 202 of P01.
const std::vector<std::string> LoteGravado{
    "insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO, DATALANCAMENTO, FK_OPFISICAESTOQUE, DOCUMENTO)"
    " values (70, 1, 15, '2026-03-02', 911, 'NF1')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_LOTELANCAMENTOESTOQUE, DATALANCAMENTO, FK_OPFISICAESTOQUE,"
    " FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DOCUMENTO)"
    " values (201, 1, 70, '2026-03-02', 911, 34, 5, 2.0004, 1, 2, 'NF1')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_LANCAMENTOESTOQUE, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,"
    " ORDEMLANCAMENTO) values (51, 41, 201, 901, 2.0001, 'E', 1)",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_LOTELANCAMENTOESTOQUE, DATALANCAMENTO, FK_OPFISICAESTOQUE,"
    " FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL, DOCUMENTO)"
    " values (202, 1, 70, '2026-03-02', 911, 31, 5, 3, 2, 6, 'NF1')"};

class CadLctoEstoqueLote : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroLoteEstoque);
    RecarregaConfiguracaoLoja();
  }
  void Abre(int Chave = 0, bool Expressa = false) {
    Tela = std::make_unique<TCadLctoEstoqueLote>(nullptr, TelaDaClasse("TCadLctoEstoqueLote"), Expressa);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { Driver::Clica(Controle(Botao)); }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  // A new batch of the code and operation.
  void Novo(const char* Codigo, const char* Operacao) {
    Clica("BtnInclue");
    Digita("DbENCodigo", Codigo, "DBEDDocumento");
    Digita("DbLCBOpFisica", Operacao, "DBEDObservacao");
  }
  // A new item of the product and quantity (none: as it stands), saved.
  void Item(const char* Produto, const char* Quantidade = nullptr) {
    Clica("BtnInclueItens");
    Digita("DbLCBCodProduto", Produto, "DbENQuantidade");
    if (Quantidade) Digita("DbENQuantidade", Quantidade, "DbENValorUnitario");
    Clica("BtnGravaItens");
  }
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Each item's code and the field's value.
  std::string Itens(const char* Campo) {
    std::string R;
    TClientDataSet& I = Tela->Itens();
    for (I.First(); !I.Eof(); I.Next())
      R += (R.empty() ? "" : " ") + I.FieldByName("CodigoProduto").AsString() + "=" + I.FieldByName(Campo).AsString();
    return R;
  }
  bool SoLeitura(const char* Nome) {
    TWinControl& C = Controle(Nome);
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(&C)) return Combo->ReadOnly();
    return dynamic_cast<TCustomEdit&>(C).ReadOnly();
  }
  // The physical balance of the variant in stock 901 today.
  std::string Saldo(int Grade) {
    return Sessao.Valor("select NSALDOATUALFISICO from P_SALDOESTOQUEPRODUTO(901, 1, " + std::to_string(Grade) +
                        ", current_date, 'N', 'N')");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadLctoEstoqueLote> Tela;
};

// Lots of 2,0001 for 2,0004 units: the same at three decimals, so the batch
// saves; at four it is refused and stays in edit.
TEST_F(CadLctoEstoqueLote, LotesComparadosNasCasasDaQuantidade) {
  Sessao.Executa(LoteGravado);
  const struct {
    int Casas;
    std::vector<std::string> Mensagens;
    TDataSetState Estado;
  } Casos[] = {{3, {}, TDataSetState::dsBrowse},
               {4, {"Quantidade dos Lotes diferente da Quantidade do Item."}, TDataSetState::dsEdit}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Casas);
    Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDEENTRADA = " + std::to_string(C.Casas)});
    RecarregaConfiguracaoLoja();
    Abre(70);
    Clica("BtnAltera");
    Digita("DBEDObservacao", "CONFERIDO", "DBEDDocumento");
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnGrava");
    EXPECT_EQ(Desde(Antes), C.Mensagens);
    EXPECT_EQ(Tela->DataSet().State(), C.Estado);
    if (C.Estado == TDataSetState::dsEdit) {
      Roteiro.Responde("Sim");
      Clica("BtnCancela");
    }
    Tela.reset();
  }
  EXPECT_EQ(Sessao.Valor("select list(OBSERVACAO, ' ') from LANCAMENTOESTOQUE where FK_LOTELANCAMENTOESTOQUE = 70"),
            "CONFERIDO CONFERIDO");
}

// Another product typed on the lot item drops its lot rows and takes the
// new product's controls; the balance shown is the new product's.
TEST_F(CadLctoEstoqueLote, TrocaDeProdutoApagaLotesESeries) {
  Sessao.Executa(LoteGravado);
  Abre(70);
  Clica("BtnAltera");
  ASSERT_TRUE(Tela->Itens().Locate("FK_GradeProdutos", {TValor::Inteiro32(34)}, 0));
  ASSERT_EQ(Tela->Lotes().RecordCount(), 1);
  Clica("BtnAlteraItens");
  Digita("DbLCBCodProduto", "P02", "DbENQuantidade");
  EXPECT_EQ(Tela->Lotes().RecordCount(), 0);
  EXPECT_NE(Tela->Itens().FieldByName("ControlaLoteProduto").AsString(), "S");
  EXPECT_EQ(Tela->Itens().FieldByName("CodigoProduto").AsString(), "P02");
  Clica("BtnGravaItens");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVTOLOTEPRODUTO where FK_LANCAMENTOESTOQUE = 201"), "0");
  EXPECT_EQ(Sessao.Valor("select FK_GRADEPRODUTOS from LANCAMENTOESTOQUE where PK = 201"), "32");
}

// The express exit: its caption, the settings' operation and table, no
// document, quantity 1, read-only operation, table, unit, quantity and
// total; a repeated variant refused with "N" and accepted with "S".
TEST_F(CadLctoEstoqueLote, SaidaExpressaRepeteConformeConfiguracao) {
  const struct {
    const char* Repete;
    std::vector<std::string> Mensagens;
    const char* Itens;
  } Casos[] = {{"N", {"Código repetido !!!"}, "P01=1"}, {"S", {}, "P01=1 P01=1"}};
  int Codigo = 20;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Repete);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set LANCARPRODUTOREPETIDONOTAPEDIDO = '") + C.Repete + "'"});
    RecarregaConfiguracaoLoja();
    Abre(0, true);
    EXPECT_EQ(Tela->Caption().rfind("Lançamento de Estoque em Lote - Saída Expressa", 0), 0u) << Tela->Caption();
    EXPECT_FALSE(Controle("DBEDDocumento").Visible());
    EXPECT_FALSE(Controle("DBCKUsaPrecoCustoEntrada").Visible());
    Clica("BtnInclue");
    Digita("DbENCodigo", std::to_string(++Codigo), "DBEDObservacao");
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_OpFisicaEstoque").AsInteger(), 912);
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_TabelaPrecoVenda").AsInteger(), 30);
    EXPECT_TRUE(SoLeitura("DbLCBOpFisica"));
    EXPECT_TRUE(SoLeitura("DbLCBTabelaPreco"));
    Clica("BtnInclueItens");
    EXPECT_EQ(Tela->Itens().FieldByName("Quantidade").AsString(), "1");
    for (const char* Nome : {"DbLCBUnidadeFisica", "DbENQuantidade", "DbENValorTotal"}) {
      SCOPED_TRACE(Nome);
      EXPECT_TRUE(SoLeitura(Nome));
    }
    Digita("DbLCBCodProduto", "P01", "DbENValorUnitario");
    Clica("BtnGravaItens");
    const size_t Antes = Roteiro.Textos().size();
    Item("P01");
    EXPECT_EQ(Desde(Antes), C.Mensagens);
    if (Tela->Itens().State() != TDataSetState::dsBrowse) Clica("BtnCancelaItens");
    EXPECT_EQ(Itens("Quantidade"), C.Itens);
    Tela.reset();
  }
}

// The grid selection: P01 set to 0 leaves the batch, P02 changed to 5 is
// updated, P03 of 4 is appended; the totals follow.
TEST_F(CadLctoEstoqueLote, SelecaoGradeJuntaAosItens) {
  Abre();
  Novo("30", "11");
  Item("P01", "2");
  Item("P02", "1");
  Clica("BtnCancelaItens");
  const auto Lanca = [this](const char* Quantidade) {
    Janelas.QuandoAbrir([Quantidade](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraValor&>(Form);
      Driver::Digita(Quantidade);
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Pressiona(Teclas::VK_RETURN);
  };
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
    Driver::Clica(*F.DBLCBProduto->Edit());
    Driver::Digita("P");
    Driver::Pressiona(Teclas::VK_TAB);
    Driver::Clica(*F.BtnPesquisa);
    Lanca("0");
    Driver::Pressiona(Teclas::VK_DOWN);
    Lanca("5");
    Lanca("4");
    Driver::Clica(*F.BtnConfirma);
  });
  Clica("BtnSelecaoGrade");
  EXPECT_EQ(Itens("Quantidade"), "P02=5 P03=4");
  EXPECT_EQ(Tela->Itens().FieldByName("CalcQuantidadeTotal").AsString(), "9");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select list(G.CODIGOPRODUTO || ':' || L.QUANTIDADE || ':' || L.FK_OPFISICAESTOQUE, ' ')"
                         " from (select * from LANCAMENTOESTOQUE order by FK_GRADEPRODUTOS) L join GRADEPRODUTO G"
                         " on G.PK = L.FK_GRADEPRODUTOS join LOTELANCAMENTOSESTOQUE B on B.PK ="
                         " L.FK_LOTELANCAMENTOESTOQUE where B.CODIGO = 30"),
            "P02:5.000000:911 P03:4.000000:911");
}

// A new operation re-stamps every item, and every lot row takes its
// direction and first stock; saved so.
TEST_F(CadLctoEstoqueLote, OperacaoReestampaItensELotes) {
  Sessao.Executa(LoteGravado);
  Abre(70);
  Clica("BtnAltera");
  Digita("DbLCBOpFisica", "13", "DBEDObservacao");
  EXPECT_EQ(Itens("FK_OpFisicaEstoque"), "L01=913 P01=913");
  ASSERT_TRUE(Tela->Itens().Locate("FK_GradeProdutos", {TValor::Inteiro32(34)}, 0));
  EXPECT_EQ(Tela->Lotes().FieldByName("EntradaSaida").AsString(), "S");
  EXPECT_EQ(Tela->Lotes().FieldByName("FK_Estoque").AsInteger(), 902);
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select list(FK_OPFISICAESTOQUE, ' ') from LANCAMENTOESTOQUE where"
                         " FK_LOTELANCAMENTOESTOQUE = 70"),
            "913 913");
  EXPECT_EQ(Sessao.Valor("select ENTRADASAIDA || FK_ESTOQUE from MOVTOLOTEPRODUTO where PK = 51"), "S902");
}

// An exit with a price table takes the table's price for a unit value of
// 0, an entry with "Usa Preço de Custo" the cost; a typed value stays.
TEST_F(CadLctoEstoqueLote, PrecoDaTabelaOuDoCusto) {
  const struct {
    const char *Operacao, *Tabela, *Digitado, *Esperado;
  } Casos[] = {{"12", "30", "", "12,5"}, {"11", "", "", "7,5"}, {"12", "30", "3", "3"}, {"11", "", "4", "4"}};
  int Codigo = 40;
  Abre();
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Operacao) + "/" + C.Digitado);
    Novo(std::to_string(++Codigo).c_str(), C.Operacao);
    if (*C.Tabela) Digita("DbLCBTabelaPreco", C.Tabela, "DBEDObservacao");
    EXPECT_EQ(Tela->DataSet().FieldByName("UsaPrecoCustoEntrada").AsString(), *C.Tabela ? "" : "S");
    Clica("BtnInclueItens");
    if (*C.Digitado) Digita("DbENValorUnitario", C.Digitado, "DbLCBCodProduto");
    Digita("DbLCBCodProduto", "P01", "DbENQuantidade");
    Digita("DbENQuantidade", "2", "DbENValorUnitario");
    EXPECT_EQ(Tela->Itens().FieldByName("ValorUnitario").AsString(), C.Esperado);
    Clica("BtnGravaItens");
    Clica("BtnCancelaItens");
    Clica("BtnGrava");
    Clica("BtnCancela");
  }
}

// A batch of three products, one with a lot and one with serial numbers,
// typed through the pickers and saved in one transaction: each item a
// movement the engine posted, the balances read back.
TEST_F(CadLctoEstoqueLote, LoteGravadoPostaOsSaldos) {
  Abre();
  Novo("50", "11");
  Item("P01", "4");
  Clica("BtnCancelaItens");
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TManLoteProduto&>(Form);
    Driver::Procura<TControl>(F, "BtnInclue")->Click();
    Driver::Clica(*F.DBLCLoteProduto->Edit());
    Driver::Digita("A");
    Driver::Clica(*F.DBEQuantidade);
    Driver::Procura<TControl>(F, "BtnGravaItem")->Click();
    F.BtnConfirma->Click();
  });
  Item("L01", "3");
  Clica("BtnCancelaItens");
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto* Inclue = Driver::Procura<TControl>(Form, "BtnInclue");
    for (const char* Numero : {"N1", "N2"}) {
      auto* Grava = Driver::Procura<TControl>(Form, "BtnGravaItem");
      if (Numero == std::string("N1")) Inclue->Click();
      auto* Numeros = Driver::Procura<TKvDbLookupComboBox>(Form, "DBLCNumeroSerie");
      Driver::Clica(*Numeros->Edit());
      Driver::Digita(Numero);
      Driver::Pressiona(Teclas::VK_TAB);
      Grava->Click();
    }
    Driver::Procura<TControl>(Form, "BtnConfirma")->Click();
  });
  Item("S01", "2");
  Clica("BtnCancelaItens");
  const size_t Pedidos = Sessao.Pedidos().size();
  Clica("BtnGrava");
  const std::vector<std::string> Feitos(Sessao.Pedidos().begin() + static_cast<long>(Pedidos), Sessao.Pedidos().end());
  EXPECT_EQ(std::count(Feitos.begin(), Feitos.end(), "ApplyUpdates dspLoteLctoEstoque"), 1);
  EXPECT_EQ(Saldo(31), "4.000000");
  EXPECT_EQ(Saldo(34), "3.000000");
  EXPECT_EQ(Saldo(35), "2.000000");
  EXPECT_EQ(Sessao.Valor("select SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = 41 and FK_ESTOQUE = 901"),
            "3.000000");
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVTONUMEROSERIEPRODUTO M join LANCAMENTOESTOQUE L on L.PK ="
                         " M.FK_LANCAMENTOESTOQUE where L.FK_GRADEPRODUTOS = 35 and M.FK_GRADEPRODUTO = 35"),
            "2");
}

// The print button hands the batch to the selection; with the last code
// typed, "&Imprime" gives the title of both codes and the six lines.
TEST_F(CadLctoEstoqueLote, ImpressaoDoLote) {
  Sessao.Executa(LoteGravado);
  Sessao.Executa(
      {"insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO, DATALANCAMENTO, FK_OPFISICAESTOQUE)"
       " values (71, 1, 18, '2026-03-09', 912)"});
  Abre(70);
  std::string Titulo;
  std::vector<std::string> Linhas;
  int Layout = 0;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& S = dynamic_cast<TSelConsultaLoteLctoEstoque&>(Form);
    EXPECT_EQ(S.Caption(), "Seleção Lote Lançamento Estoque");
    S.ImprimeLayout = [&](TComponent*, int PkLayout, const std::string& T, const std::vector<std::string>& P) {
      Layout = PkLayout;
      Titulo = T;
      Linhas = P;
    };
    auto* Final = Driver::Procura<TKvDbLookupComboBox>(S, "DbLCBLoteFinal");
    Driver::Clica(*Final->Edit());
    Final->SelecionaTexto();
    Driver::Digita("18");
    auto* Data = Driver::Procura<TCustomEdit>(S, "EDDataFinal");
    Driver::Clica(*Data);
    Data->SelectAll();
    Driver::Digita("09032026");
    auto* Configuracao = Driver::Procura<TKvDbLookupComboBox>(S, "DbLCBConfiguracao");
    Driver::Clica(*Configuracao->Edit());
    Driver::Digita("83");
    Driver::Pressiona(Teclas::VK_TAB);
    Driver::Clica(*Driver::Procura<TWinControl>(S, "BtnConfirma"));
    S.Close();
  });
  Clica("BtnImprime");
  EXPECT_EQ(Layout, 8300);
  EXPECT_EQ(Titulo, "Relação de Lotes de Lançamento de Estoque - Codigos de:000015 ate 000018");
  EXPECT_EQ(Linhas,
            (std::vector<std::string>{"FK_Empresas=1", "CodigoInicial=15", "CodigoFinal=18", "DataInicial='02.03.2026'",
                                      "DataFinal='09.03.2026'", "FK_OpFisicaEstoque=0"}));
}

// The item's save with its lots short asks: "Não" keeps the item typed,
// "Sim" opens the lot picker again and, the lots made whole, saves it.
TEST_F(CadLctoEstoqueLote, ItemComLotesIncompletosPergunta) {
  Abre();
  Novo("60", "11");
  Clica("BtnInclueItens");
  Digita("DbLCBCodProduto", "L01", "DbENQuantidade");
  // Leaving the quantity opens the picker, closed here untouched.
  Roteiro.Responde("Sim");
  Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
  Digita("DbENQuantidade", "2", "DbENValorUnitario");
  const char* Pergunta = "Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?";
  Roteiro.Responde("Não");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnGravaItens");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{Pergunta});
  EXPECT_EQ(Tela->Itens().State(), TDataSetState::dsInsert);
  Roteiro.Responde("Sim");
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TManLoteProduto&>(Form);
    Driver::Procura<TControl>(F, "BtnInclue")->Click();
    Driver::Clica(*F.DBLCLoteProduto->Edit());
    Driver::Digita("B");
    Driver::Clica(*F.DBEQuantidade);
    Driver::Procura<TControl>(F, "BtnGravaItem")->Click();
    F.BtnConfirma->Click();
  });
  Antes = Roteiro.Textos().size();
  Clica("BtnGravaItens");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{Pergunta});
  Clica("BtnCancelaItens");
  ASSERT_EQ(Tela->Itens().RecordCount(), 1);
  EXPECT_EQ(Tela->Lotes().FieldByName("Numero").AsString() + "=" + Tela->Lotes().FieldByName("Quantidade").AsString(),
            "B=2");
}

// The document and note left with another value reach every item.
TEST_F(CadLctoEstoqueLote, CabecalhoLevadoAosItens) {
  Sessao.Executa(LoteGravado);
  Abre(70);
  Clica("BtnAltera");
  Digita("DBEDDocumento", "NF2", "DBEDObservacao");
  Digita("DBEDObservacao", "RECONTAGEM", "DBEDDocumento");
  EXPECT_EQ(Itens("Documento"), "L01=NF2 P01=NF2");
  EXPECT_EQ(Itens("Observacao"), "L01=RECONTAGEM P01=RECONTAGEM");
}

// "Eti&quetas" hands one label per item, its code and quantity, to the
// label selection.
TEST_F(CadLctoEstoqueLote, EtiquetasDosItens) {
  Sessao.Executa(LoteGravado);
  Abre(70);
  std::string Mostrada;
  Janelas.QuandoAbrir([&Mostrada](TCustomForm& Form) {
    TClientDataSet& D = dynamic_cast<TSelImpEtiquetaProdutos&>(Form).cdsSelecaoEtiquetas;
    for (D.First(); !D.Eof(); D.Next())
      Mostrada += (Mostrada.empty() ? "" : " ") + D.FieldByName("CodigoProduto").AsString() + "x" +
                  D.FieldByName("Quantidade").AsString();
    Form.Close();
  });
  Clica("BtnEtiquetas");
  EXPECT_EQ(Mostrada, "L01x2 P01x3");
}

// F12 in the batch being edited: the available products' query, whose
// variant starts an item with the focus on its quantity.
TEST_F(CadLctoEstoqueLote, EstoqueF12IniciaItem) {
  Abre();
  Novo("80", "11");
  int Escolhida = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Lista = dynamic_cast<TConProdutosDisponivelVendas&>(F);
    Driver::Clica(*Lista.EDExpressaoPesquisa);
    Driver::Digita("SEGUNDO");
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(*Lista.BtnPesquisa);
    ASSERT_EQ(Lista.cdsConProdutosDisponivelVendas.RecordCount(), 1);
    Escolhida = Lista.cdsConProdutosDisponivelVendas.FieldByName("PK").AsInteger();
    Driver::Pressiona(Teclas::VK_RETURN);
  });
  Tela->FocusControl(&Controle("DBEDObservacao"));
  Driver::Pressiona(Teclas::VK_F1 + 11);
  EXPECT_EQ(Escolhida, 32);
  EXPECT_EQ(Tela->Itens().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Tela->Itens().FieldByName("FK_GradeProdutos").AsInteger(), 32);
  EXPECT_EQ(Tela->ActiveControl(), &Controle("DbENQuantidade"));
}

}  // namespace
