// The built-in report types of the sales, invoice, coupon and cash report
// selections printed through their screens to a text file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/faturamento/SelRelMovimentoCaixa.h"
#include "forms/faturamento/SelRelatorioCuponsFiscais.h"
#include "forms/faturamento/SelRelatoriosNotas.h"
#include "forms/faturamento/SelRelatoriosVendas.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TLista = std::vector<std::string>;

// Company 1 and its branch 2 in group 1. Products PRA (brand 7, group 5 of
// group type 3, supplier 45 of the two, cost 10, sells at 12 in table 2), PRB (group 9,
// cost 20, sells at 30), PRC (no cost, sells at 5), each with one grid item
// of the same code. Invoices of company 1: 1000 (MARIA, PRA x2, seller 12,
// 10.03), 1001 (JOAO, PRB, seller 99, 20.03), 1002 (MARIA, PRC, cancelled);
// invoice 1003 of the branch (JOAO, PRA x5, seller 12). Orders: 2000 (MARIA,
// PRA, seller 12, 05.03), 2001 (JOAO, PRB, seller 99, 10.01). Budgets 3000
// (MARIA, seller 12) and 3001 (cancelled). Stock postings with operation 4
// into stock 1: PRB 8, PRA 3 in March, PRC 1 in 2025. A coupon (PRC) and a
// sales return (PRB) in March. PEDRO is blocked and has no documents.
class RelatoriosVendasImpressos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 1)",
        "insert into GRUPOENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGOGRUPO, DESCRICAO, UTILIZACLIENTES)"
        " values (8, 1, 8, 'ATACADO', 'S')",
        "insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (907, 93, 'SOBRE NOTA')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_GRUPOENTIDADESCLIENTE)"
        " values (41, 1, 41, 'MARIA', 'S', 8)",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (42, 1, 42, 'JOAO', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_TIPOBLOQUEIO)"
        " values (43, 1, 43, 'PEDRO', 'S', 1)",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (45, 1, 45, 'FORNECE', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (46, 1, 46, 'OUTRO', 'S')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FK_TIPOCOMISSAO) values (51, 1, 12, 'ANA', 907)",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (52, 1, 99, 'BETO')",
        "insert into VENDEDORCLIENTE (PK, FK_VENDEDORES, FK_ENTIDADES) values (1, 52, 42)",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (61, 7, 'MARCA SETE')",
        "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (81, 1, 3, 'LINHA')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, FK_TIPOSGRUPOPRODUTOS)"
        " values (71, 1, 5, 'FERRAGENS', 81)",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (72, 1, 9, 'TINTAS')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_MARCAS, PRECOCUSTO)"
        " values (1, 1, 'PRA', 'PARAFUSO', 'S', 61, 10)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PRECOCUSTO)"
        " values (2, 1, 'PRB', 'PREGO', 'S', 20)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
        " values (3, 1, 'PRC', 'TINTA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
        " values (11, 1, 'PRA', 'PARAFUSO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
        " values (21, 2, 'PRB', 'PREGO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
        " values (31, 3, 'PRC', 'TINTA', 'S')",
        "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 71, 1)",
        "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (2, 72, 2)",
        "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (1, 45, 1)",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (97, 1, 2, 'VAREJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 97, 12)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 2, 97, 30)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 3, 97, 5)",
        "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
        " TOTALNOTASAIDA) values (1000, 1000, 1, 41, 'MARIA', '2026-03-10', 'T', 24)",
        "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
        " TOTALNOTASAIDA) values (1001, 1001, 1, 42, 'JOAO', '2026-03-20', 'T', 30)",
        "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
        " TOTALNOTASAIDA) values (1002, 1002, 1, 41, 'MARIA', '2026-03-25', 'C', 5)",
        "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_ENTIDADES, NOMECLIENTE, DATAEMISSAO, STATUSNOTA,"
        " TOTALNOTASAIDA) values (1003, 1003, 2, 42, 'JOAO', '2026-03-12', 'T', 60)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORTOTAL) values (1, 1000, 1, 11, 'PRA', 'PARAFUSO', 2, 24)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORTOTAL) values (2, 1001, 1, 21, 'PRB', 'PREGO', 1, 30)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORTOTAL) values (3, 1002, 1, 31, 'PRC', 'TINTA', 1, 5)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORTOTAL) values (4, 1003, 1, 11, 'PRA', 'PARAFUSO', 5, 60)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO)"
        " values (1, 1000, 51, 24, 1.2)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO)"
        " values (2, 1001, 52, 30, 3)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO)"
        " values (3, 1002, 51, 5, 0.5)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO)"
        " values (4, 1003, 51, 60, 6)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, VALORPAGAR)"
        " values (2000, 1, 41, 2000, '2026-03-05', 50)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, VALORPAGAR)"
        " values (2001, 1, 42, 2001, '2026-01-10', 40)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 2000, 11, 1)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (2, 2001, 21, 1)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, VALORCOMISSAO) values (1, 2000, 51, 2.5)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, VALORCOMISSAO) values (2, 2001, 52, 2)",
        "insert into MOTIVOCANCELAMENTOVENDA (PK, CODIGO, DESCRICAO) values (1, 1, 'DESISTENCIA')",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, CODIGO, DATAEMISSAO, TOTALPAGAR)"
        " values (3000, 1, 41, 51, 3000, '2026-03-02', 70)",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, CODIGO, DATAEMISSAO, TOTALPAGAR,"
        " FK_MOTIVOCANCELAMENTOVENDA) values (3001, 1, 42, 51, 3001, '2026-03-03', 80, 1)",
        "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (91, 1, 1, 'LOJA')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
        " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (95, 1, 4, 'VENDA', 'S', 91, 'S')",
        "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
        " QUANTIDADE, VALORTOTAL) values (1, 1, 95, 21, '2026-03-02', 8, 240)",
        "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
        " QUANTIDADE, VALORTOTAL) values (2, 1, 95, 11, '2026-03-01', 3, 36)",
        "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO,"
        " QUANTIDADE, VALORTOTAL) values (3, 1, 95, 31, '2025-01-01', 1, 5)",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS, VALORDESCONTO)"
        " values (1, 1, 41, 101, '2026-03-11', 5, 0)",
        "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, VALORTOTAL)"
        " values (1, 1, 31, 1, 1, 5)",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, CANCELADO)"
        " values (1, 1, 42, 7, '2026-03-21', 'N')",
        "insert into ITENSDEVOLUCAOVENDA (PK, FK_DEVOLUCAOVENDA, FK_GRADEPRODUTO, QUANTIDADE, VALORTOTAL)"
        " values (1, 1, 21, 1, 30)",
    });
  }

  // Prints through the screen's button to a text file and gathers the groups
  // of Linha in each match, joined by a blank; an empty Esperado expects the
  // generator's "empty result" stop instead.
  void ConfereImpressao(TButton& Botao, const std::string& Cabecalho, const std::regex& Linha,
                        const TLista& Esperado) {
    const std::string Arquivo = Amb.Filas / "Relatorio.txt";
    std::filesystem::remove(Arquivo);
    Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
    Amb.SalvaComo(Arquivo);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    std::string Falha;
    try {
      Botao.Click();
    } catch (const std::exception& E) {
      Falha = E.what();
    }
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    if (Esperado.empty()) {
      EXPECT_EQ(Falha, "Resultado de relatorio localizado está vazio.");
      return;
    }
    ASSERT_EQ(Falha, "");
    const std::string Texto = LeArquivo(Arquivo);
    EXPECT_NE(Texto.find(Cabecalho), std::string::npos) << Texto;
    TLista Impressos;
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I) {
      std::string Partes = (*I)[1];
      for (size_t G = 2; G < I->size(); ++G) Partes += " " + (*I)[G].str();
      Impressos.push_back(Partes);
    }
    EXPECT_EQ(Impressos, Esperado) << Texto;
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// A product line: the grid or product code at the start of the line.
const std::regex LinhaProduto(R"((?:^|\n)(PR[A-C]) )");

TEST_F(RelatoriosVendasImpressos, ProdutosSemMovimento) {
  const struct {
    bool Faturamento;
    const char *Inicio, *Marca, *Grupo, *TipoGrupo, *Fornecedor;
    TLista Produtos;
  } Casos[] = {
      // The cancelled invoice of PRC does not count.
      {true, "01/03/2026", "", "", "", "", {"PRC"}},
      {true, "01/04/2026", "", "", "", "", {"PRA", "PRB", "PRC"}},
      {true, "01/04/2026", "7", "", "", "", {"PRA"}},
      {true, "01/04/2026", "", "9", "", "", {"PRB"}},
      {true, "01/04/2026", "", "", "3", "45", {"PRA"}},
      {true, "01/03/2026", "7", "", "", "", {}},
      {false, "01/03/2026", "", "", "", "", {"PRB", "PRC"}},
      {false, "01/01/2026", "", "", "", "", {"PRC"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Faturamento ? "notas " : "pedidos ") + C.Inicio + "|" + C.Marca + "|" + C.Grupo);
    std::unique_ptr<TSelRelProdutosSemMovimento> F;
    if (C.Faturamento)
      F.reset(new TSelRelProdutosSemFaturamentoPeriodo(nullptr));
    else
      F.reset(new TSelRelProdutosSemPedidoPeriodo(nullptr));
    F->DBLCConfiguracao->AtribuiText(C.Faturamento ? "222" : "211");
    F->EDInicial->SetText(C.Inicio);
    F->DBLCMarca->AtribuiText(C.Marca);
    F->DBLCGrupoProduto->AtribuiText(C.Grupo);
    F->DBLCTipoGrupo->AtribuiText(C.TipoGrupo);
    F->DBLCFornecedor->AtribuiText(C.Fornecedor);
    ConfereImpressao(*F->BtnImprime, "Codigo          Descricao", LinhaProduto, C.Produtos);
  }
}

// The ranking comes in the server's order, the largest quantity first.
TEST_F(RelatoriosVendasImpressos, RankingProdutos) {
  const struct {
    const char *Inicial, *Final, *Primeiros, *Marca;
    TLista Produtos;
  } Casos[] = {
      {"01/01/2026", "31/12/2026", "", "", {"PRB", "PRA"}},
      {"", "", "", "", {"PRB", "PRA", "PRC"}},
      {"", "", "1", "", {"PRB"}},
      {"01/03/2026", "", "", "7", {"PRA"}},
      {"", "31/12/2025", "", "", {"PRC"}},
      {"01/04/2026", "", "", "", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicial) + "|" + C.Final + "|" + C.Primeiros + "|" + C.Marca);
    TSelRelRankingProdutos F(nullptr);
    F.DBLCConfiguracao->AtribuiText("1401");
    F.DBLCEstoque->AtribuiText("1");
    F.DBLCOpFisicaEstoque->AtribuiText("4");
    F.DBLCMarca->AtribuiText(C.Marca);
    F.EDInicial->SetText(C.Inicial);
    F.EDFinal->SetText(C.Final);
    F.EDPrimeiros->SetText(C.Primeiros);
    ConfereImpressao(*F.BtnImprime, "Quantidade", LinhaProduto, C.Produtos);
  }
}

// The grid-item ranking, offered when the store works with grids.
TEST_F(RelatoriosVendasImpressos, RankingPorGrade) {
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, 'S')"
                  " matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  TSelRelRankingProdutos F(nullptr);
  F.DBLCConfiguracao->AtribuiText("116");
  F.DBLCEstoque->AtribuiText("1");
  F.DBLCOpFisicaEstoque->AtribuiText("4");
  F.EDPrimeiros->SetText("2");
  ConfereImpressao(*F.BtnImprime, "Quantidade", LinhaProduto, {"PRB", "PRA"});
}

TEST_F(RelatoriosVendasImpressos, CustoVendaPorModo) {
  const struct {
    int Modo;
    std::function<void(TSelConsultaCustoVenda&)> Preenche;
    std::string Regex;
    TLista Linhas;
  } Casos[] = {
      {0, [](TSelConsultaCustoVenda&) {}, R"((?:^|\n)(PR[A-C]) )", {"PRA", "PRB", "PRC"}},
      {0, [](TSelConsultaCustoVenda& F) { F.DBLCProduto->AtribuiText("PRB"); }, R"((?:^|\n)(PR[A-C]) )", {"PRB"}},
      // Margins: PRA 20%, PRB 50%, PRC 0 (no cost).
      {0,
       [](TSelConsultaCustoVenda& F) {
         F.CKPorMargem->SetChecked(true);
         F.EDMargem->AtribuiAsFloat(30);
       },
       R"((?:^|\n)(PR[A-C]) )",
       {"PRA", "PRC"}},
      {0, [](TSelConsultaCustoVenda& F) { F.DBLCGrupoInicial->AtribuiText("9"); }, R"((?:^|\n)(PR[A-C]) )", {"PRB"}},
      {1,
       [](TSelConsultaCustoVenda& F) {
         F.DBLCFornecedorInicial->AtribuiText("45");
         F.DBLCFornecedorFinal->AtribuiText("45");
       },
       R"((?:^|\n) +45 FORNECE +(PR[A-C]) )",
       {"PRA"}},
      {1,
       [](TSelConsultaCustoVenda& F) {
         F.DBLCFornecedorInicial->AtribuiText("46");
         F.DBLCFornecedorFinal->AtribuiText("46");
       },
       "", {}},
      {2,
       [](TSelConsultaCustoVenda& F) {
         F.DBLCTipoGrupo->AtribuiText("3");
       },
       R"((?:^|\n) +\d+ ([A-Z]+) +PR[A-C] )",
       {"FERRAGENS"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Modo);
    TSelConsultaCustoVenda F(nullptr, C.Modo);
    F.DBLCConfiguracao->AtribuiText(C.Modo == 0 ? "62" : C.Modo == 1 ? "95" : "96");
    F.DBLCTabelaPreco->AtribuiText("2");
    if (C.Modo == 2) {
      F.DBLCGrupoInicial->AtribuiText("5");
      F.DBLCGrupoFinal->AtribuiText("9");
    }
    C.Preenche(F);
    ConfereImpressao(*F.BtnImprime, "Custo      Venda   Margem", std::regex(C.Regex.empty() ? "x" : C.Regex),
                     C.Linhas);
  }
}

TEST_F(RelatoriosVendasImpressos, ComissaoSobreNotas) {
  const struct {
    const char *Inicial, *Final, *Tipo;
    bool Consolidado;
    TLista Notas;
  } Casos[] = {
      {"12", "99", "", false, {"1000", "1001"}},
      {"12", "12", "", false, {"1000"}},
      {"12", "99", "", true, {"1000", "1003", "1001"}},
      {"12", "99", "93", false, {"1000"}},
      {"99", "99", "93", false, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicial) + "|" + C.Final + "|" + C.Tipo + "|" + (C.Consolidado ? "S" : "N"));
    TSelRelComissaoSobreNotas F(nullptr);
    F.DBLCConfiguracao->AtribuiText("65");
    F.DBLCVendedorInicial->AtribuiText(C.Inicial);
    F.DBLCVendedorFinal->AtribuiText(C.Final);
    F.DBLCTipoComissao->AtribuiText(C.Tipo);
    F.CKConsolidado->SetChecked(C.Consolidado);
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    ConfereImpressao(*F.BtnImprime, "Vend.  Vendedor        Nota", std::regex(R"((?:^|\n) +\d+ [A-Z]+ +(\d+) )"),
                     C.Notas);
  }
}

TEST_F(RelatoriosVendasImpressos, FaturamentoProdutosXClientes) {
  const struct {
    const char *Cliente, *Vendedor, *Produto;
    bool Consolidado;
    TLista Linhas;
  } Casos[] = {
      {"", "", "", false, {"JOAO PRB", "MARIA PRA"}},
      {"", "", "", true, {"JOAO PRB", "JOAO PRA", "MARIA PRA"}},
      {"41", "", "", false, {"MARIA PRA"}},
      {"", "99", "", false, {"JOAO PRB"}},
      // Its only invoice is cancelled.
      {"", "", "PRC", false, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Cliente) + "|" + C.Vendedor + "|" + C.Produto + "|" + (C.Consolidado ? "S" : "N"));
    TSelRelFaturamentoProdutosXClientes F(nullptr);
    F.DBLCConfiguracao->AtribuiText("128");
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    F.DBLCCliente->AtribuiText(C.Cliente);
    F.DBLCVendedor->AtribuiText(C.Vendedor);
    F.DBLCProduto->AtribuiText(C.Produto);
    F.CKConsolidado->SetChecked(C.Consolidado);
    ConfereImpressao(*F.BtnImprime, "Cliente                   Nota",
                     std::regex(R"((?:^|\n)([A-Z]+) +\d+ (PR[A-C]) )"), C.Linhas);
  }
}

TEST_F(RelatoriosVendasImpressos, RelacaoNotasSaida) {
  const struct {
    const char *Inicial, *Cliente, *Produto;
    bool Consolidado;
    TLista Notas;
  } Casos[] = {
      // Every status, printed beside the invoice.
      {"01/03/2026", "", "", false, {"1000 MARIA T", "1001 JOAO T", "1002 MARIA C"}},
      {"01/03/2026", "", "", true, {"1000 MARIA T", "1003 JOAO T", "1001 JOAO T", "1002 MARIA C"}},
      {"15/03/2026", "41", "", false, {"1002 MARIA C"}},
      {"", "", "PRA", true, {"1000 MARIA T", "1003 JOAO T"}},
      {"01/04/2026", "", "", false, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicial) + "|" + C.Cliente + "|" + C.Produto + "|" + (C.Consolidado ? "S" : "N"));
    TSelRelatorioNotasSaida F(nullptr, false);
    F.DBLCConfiguracao->AtribuiText("301");
    F.EDInicial->SetText(C.Inicial);
    F.DBLCCliente->AtribuiText(C.Cliente);
    F.DBLCProduto->AtribuiText(C.Produto);
    F.CKConsolidado->SetChecked(C.Consolidado);
    ConfereImpressao(*F.BtnImprime, "Nota      Emissao    Cliente",
                     std::regex(R"((?:^|\n) +(\d+) \d\d/\d\d/\d\d +([A-Z]+) +([A-Z]) )"), C.Notas);
  }
}

TEST_F(RelatoriosVendasImpressos, FaturamentoPorProdutos) {
  const struct {
    bool NF, Cupom, Devolucao;
    const char *Cliente, *Vendedor, *GrupoCliente;
    TLista Linhas;
  } Casos[] = {
      {true, false, false, "", "", "", {"PRA NF", "PRB NF"}},
      {true, true, false, "", "", "", {"PRA NF", "PRB NF", "PRC CF"}},
      {true, true, true, "", "", "", {"PRA NF", "PRB NF", "PRB DV", "PRC CF"}},
      {false, true, true, "42", "", "", {"PRB DV"}},
      // Coupons and returns have no seller.
      {true, true, true, "", "12", "", {"PRA NF"}},
      {true, true, true, "", "", "8", {"PRA NF", "PRC CF"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.NF ? "NF " : "") + (C.Cupom ? "CF " : "") + (C.Devolucao ? "DV " : "") + C.Cliente +
                 "|" + C.Vendedor + "|" + C.GrupoCliente);
    TSelRelatorioFaturamento F(nullptr);
    F.DBLCConfiguracao->AtribuiText("1601");
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    F.CKNF->SetChecked(C.NF);
    F.CKNFServico->SetChecked(C.NF);
    F.CKCupom->SetChecked(C.Cupom);
    F.CKDevolucaoVenda->SetChecked(C.Devolucao);
    F.DBLCCliente->AtribuiText(C.Cliente);
    F.DBLCVendedor->AtribuiText(C.Vendedor);
    F.DBLCGrupoCliente->AtribuiText(C.GrupoCliente);
    ConfereImpressao(*F.BtnImprime, "Produto         Descricao                 Doc",
                     std::regex(R"((?:^|\n)(PR[A-C]) +[A-Z]+ +([A-Z]{2}) )"), C.Linhas);
  }
}

TEST_F(RelatoriosVendasImpressos, PositivacaoClientes) {
  const struct {
    bool Consolidado;
    const char *Vendedor, *Marca;
    TLista Linhas;
  } Casos[] = {
      {false, "", "", {"PRA 1", "PRB 1"}},
      {true, "", "", {"PRA 2", "PRB 1"}},
      {true, "12", "", {"PRA 2"}},
      {false, "", "7", {"PRA 1"}},
      {false, "12", "", {"PRA 1"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Consolidado ? "S|" : "N|") + C.Vendedor + "|" + C.Marca);
    TSelRelPositivacaoClientes F(nullptr);
    F.DBLCConfiguracao->AtribuiText("2301");
    F.EDInicial->SetText("01/03/2026");
    F.EDFinal->SetText("31/03/2026");
    F.CKConsolidado->SetChecked(C.Consolidado);
    F.DBLCVendedor->AtribuiText(C.Vendedor);
    F.DBLCMarca->AtribuiText(C.Marca);
    ConfereImpressao(*F.BtnImprime, "Clientes   Quantidade",
                     std::regex(R"((?:^|\n)(PR[A-C]) +[A-Z]+ +(\d+) )"), C.Linhas);
  }
}

TEST_F(RelatoriosVendasImpressos, ClientesSemPedido) {
  const struct {
    const char* Inicio;
    int Situacao;
    const char *Vendedor, *GrupoCliente;
    TLista Clientes;
  } Casos[] = {
      {"01/03/2026", 0, "", "", {"JOAO"}},
      {"01/03/2026", 1, "", "", {"JOAO", "PEDRO"}},
      {"01/01/2026", 1, "", "", {"PEDRO"}},
      {"01/04/2026", 0, "", "", {"JOAO", "MARIA"}},
      {"01/04/2026", 0, "99", "", {"JOAO"}},
      {"01/04/2026", 0, "", "8", {"MARIA"}},
      {"01/01/2026", 0, "", "", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicio) + "|" + std::to_string(C.Situacao) + "|" + C.Vendedor + "|" + C.GrupoCliente);
    TSelRelClientesSemPedidoPeriodo F(nullptr);
    F.DBLCConfiguracao->AtribuiText("169");
    F.EDInicial->SetText(C.Inicio);
    F.RGSituacao->AtribuiItemIndex(C.Situacao);
    F.DBLCVendedor->AtribuiText(C.Vendedor);
    F.DBLCGrupoCliente->AtribuiText(C.GrupoCliente);
    ConfereImpressao(*F.BtnImprime, "Codigo Nome", std::regex(R"((?:^|\n) +\d+ ([A-Z]+) )"), C.Clientes);
  }
}

// Each kind of statement offers its group's layout and prints its documents.
TEST_F(RelatoriosVendasImpressos, DemonstrativoDeVendas) {
  const struct {
    const char *Tipo, *Layout, *Vendedor, *TipoComissao, *Inicial;
    TLista Documentos;
  } Casos[] = {
      // The cancelled budget 3001 is left out.
      {"O", "1801", "", "", "01/03/2026", {"3000 MARIA"}},
      {"P", "1901", "", "", "01/03/2026", {"2000 MARIA"}},
      {"P", "1901", "", "", "", {"2000 MARIA", "2001 JOAO"}},
      {"N", "2001", "", "", "01/03/2026", {"1000 MARIA", "1001 JOAO"}},
      {"N", "2001", "99", "", "01/03/2026", {"1001 JOAO"}},
      {"N", "2001", "", "93", "01/03/2026", {"1000 MARIA"}},
      {"O", "1801", "99", "", "", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + "|" + C.Vendedor + "|" + C.TipoComissao + "|" + C.Inicial);
    TSelRelDemonstrativoDeVendas F(nullptr, C.Tipo);
    F.DBLCConfiguracao->AtribuiText(C.Layout);
    F.DBLCVendedor->AtribuiText(C.Vendedor);
    F.DBLCTipoComissao->AtribuiText(C.TipoComissao);
    F.EDInicial->SetText(C.Inicial);
    F.EDFinal->SetText(C.Inicial[0] ? "31/03/2026" : "");
    ConfereImpressao(*F.BtnImprime, "Vend.  Vendedor",
                     std::regex(R"((?:^|\n) +\d+ [A-Z]+ +(\d+) \d\d/\d\d/\d\d +([A-Z]+) )"), C.Documentos);
  }
}

// The coupon and cash-movement types, each printed once; their filters are
// checked with the test's own types of the same selects.
TEST_F(RelatoriosVendasImpressos, CuponsEMovimentoDeCaixa) {
  Sessao.Executa(
      {"insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (32, 3, 'D''AGUA', 'AGUA')",
       "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS, VALORDESCONTO)"
       " values (2, 1, 41, 102, '2026-03-12', 1, 0)",
       "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, VALORTOTAL)"
       " values (2, 2, 32, 1, 1, 1)"});
  // The product's code is one bound text, a quote in it included.
  for (const auto& [Produto, Cupons] : {std::pair{"PRC", TLista{"101"}}, std::pair{"D'AGUA", TLista{"102"}},
                                        std::pair{"PRA", TLista{}}}) {
    SCOPED_TRACE(Produto);
    TSelRelatorioCuponsFiscais F(nullptr);
    F.DBLCConfiguracao->AtribuiText("1501");
    F.EDInicial->SetText("01/03/2026");
    F.DBLCProduto->AtribuiText(Produto);
    ConfereImpressao(*F.BtnImprime, "Cupom     Emissao   Cliente",
                     std::regex(R"((?:^|\n) +(\d+) \d\d/\d\d/\d\d +MARIA )"), Cupons);
  }
  Sessao.Executa({"insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
                  "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE)"
                  " values (1, 1, 1, 1, 1)",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
                  " values (1, 1, 1, '2026-03-02', '08:00:00', 100)"});
  TSelRelMovimentoCaixa F(nullptr);
  F.DBLCConfiguracao->AtribuiText("2501");
  F.DBLCCaixa->AtribuiText("1");
  ConfereImpressao(*F.BtnImprime, "Data      Hora     Caixa",
                   std::regex(R"((?:^|\n)\d\d/\d\d/\d\d +\S+ +(FRENTE) )"), {"FRENTE"});
}

}  // namespace
