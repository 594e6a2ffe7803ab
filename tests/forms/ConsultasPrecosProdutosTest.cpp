// The price-list selections, and the price and product queries over the
// server: the parameter lines and titles handed to the report generator,
// the product kind required, the filters reaching the providers, the masters
// above the details of the current row and the buttons of each grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/ConsultasProdutos.h"
#include "forms/produtos/SelImpressaoTabelasPrecos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Group 1; company 3 outside it. Tables 1 (code 1, priced by grid) and 2
// (code 4) of group 1, table 3 of company 3 with code 1 too. Products of
// group 1: 1 "XY01" (resale, brand 1, group 1, suppliers 100 and 101, grid
// items XY01P, XY01G and the inactive XY'01, priced 10 in table 1 and 0 in
// table 2), 2 "AB01" (service, group 2, supplier 101, grid item priced 5 in
// table 1 by grid), 3 "AB02" (no grid item), 4 "XA01" (inactive, priced 7
// in table 1); product 5 of company 3. Suppliers 100 (supplier group 1) and
// 101 (no group). Store decimals: 3 for values.
const std::vector<std::string> CadastroPrecos = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES) values (1, 1, 3)",
    "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO, ATUALIZAPORGRADE)"
    " values (1, 1, 1, 'VAREJO', 'S', 'S')",
    "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
    " values (2, 1, 4, 'ATACADO', 'S')",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
    " values (3, 3, 1, 'OUTRA', 'S')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'MARCA')",
    "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (1, 1, 1, 'LINHA')",
    "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, FK_TIPOSGRUPOPRODUTOS)"
    " values (1, 1, 1, 'G1', 1)",
    "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'G2')",
    "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 3, 3, 'G3')",
    "insert into GRUPOENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGOGRUPO, DESCRICAO, UTILIZAFORNECEDORES)"
    " values (1, 1, 1, 'NACIONAIS', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR, FK_GRUPOENTIDADESFORNECEDOR)"
    " values (100, 1, 1, 'FORNECE UM', 'S', 1)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (101, 1, 2, 'FORNECE DOIS', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_MARCAS)"
    " values (1, 1, 'XY01', 'CAMISA', 'S', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (2, 1, 'AB01', 'MONTAGEM', 'S', 10)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (3, 1, 'AB02', 'SEM GRADE', 'S', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (4, 1, 'XA01', 'PARADO', 'N', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (5, 3, 'XY09', 'DE FORA', 'S', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'XY01P', 'CAMISA P', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (12, 1, 'XY01G', 'CAMISA G', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 2, 'AB01', 'MONTAGEM', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (13, 1, 'XY''01', 'CAMISA M', 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 4, 'XA01', 'PARADO', 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (51, 5, 'XY09', 'DE FORA', 'S')",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 1, 10, 2)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 0)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 4, 1, 7)",
    "insert into PRECOVENDAGRADE (PK, FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR) values (1, 21, 1, 5)",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (2, 2, 2)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, REFERENCIA, PRECOULTIMACOMPRA)"
    " values (1, 1, 100, 'REF-A', 4.5)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, REFERENCIA) values (2, 1, 101, 'REF-B')",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, REFERENCIA) values (3, 2, 101, 'REF-C')",
    "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (5201, 52, 5201, 'T')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (521, 5201, 521, 'T')",
    "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (21201, 212, 21201, 'T')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (2121, 21201, 2121, 'T')",
};

// The shown values of the columns of every row, the columns of one row
// joined by "|" and the rows by " "; the current row is kept.
std::string LinhasDaConsulta(TClientDataSet& D, const std::vector<std::string>& Campos) {
  if (!D.Active()) return "fechado";
  if (D.IsEmpty()) return "";
  std::string R;
  const TBookmark Marca = D.GetBookmark();
  for (D.First(); !D.Eof(); D.Next()) {
    std::string Linha;
    for (const std::string& C : Campos) Linha += (Linha.empty() ? "" : "|") + D.FieldByName(C).DisplayText();
    R += (R.empty() ? "" : " ") + Linha;
  }
  D.GotoBookmark(Marca);
  return R;
}

struct TImpressao {
  int Layout = -1;
  std::string Titulo;
  std::vector<std::string> Linhas;
};

class ConsultasPrecosProdutos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroPrecos);
    RecarregaConfiguracaoLoja();
  }
  static void Grava(TSelRelatorioNotas& F, TImpressao& I) {
    F.Imprime = [&I](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      I = {L, T, P};
    };
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// The price list of a range of tables: the lines as typed, the product
// codes as quoted values, the dates as the layout reads them, the keys and
// the kinds; the title names the brand and the group chosen.
TEST_F(ConsultasPrecosProdutos, ImpressaoTabelasPrecos) {
  struct Caso {
    const char *ProdutoInicial, *ProdutoFinal, *Grupo, *Marca, *Data;
    bool Servico;
    const char* Titulo;
    std::vector<std::string> Variaveis;  // product, date, key and kind lines
  };
  const Caso Casos[] = {
      {"AB01", "XY'01", "", "", "", true, "Tabelas de Preços ",
       {"sProdutoInicial='AB01'", "sProdutoFinal='XY''01'", "dAtualizacaoInicial='30.12.1899'", "dAtualizacaoFinal='30.12.1899'",
        "iFK_Grupo='0'", "iFK_Marcas='0'", "sComercializado='S'", "sServico='S'"}},
      {"", "", "1", "1", "05/03/26", false, "Tabelas de Preços Marca: MARCAGrupo: G1",
       {"sProdutoInicial=''", "sProdutoFinal=''", "dAtualizacaoInicial='05.03.2026'", "dAtualizacaoFinal='30.12.1899'",
        "iFK_Grupo='1'", "iFK_Marcas='1'", "sComercializado='S'", "sServico='N'"}},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    TSelImpressaoTabelasPrecos F(nullptr);
    EXPECT_EQ(F.Caption(), "Seleção Impressão Tabelas de Preço");
    TImpressao I;
    Grava(F, I);
    F.DBLCProdutoInicial->AtribuiText(C.ProdutoInicial);
    F.DBLCProdutoFinal->AtribuiText(C.ProdutoFinal);
    F.DBLCTabelaInicial->AtribuiText("1");
    F.DBLCTabelaFinal->AtribuiText("4");
    F.DBLCGrupo->AtribuiText(C.Grupo);
    F.DBLCMarca->AtribuiText(C.Marca);
    if (*C.Data) F.EDAtualizacaoInicial->SetText(C.Data);
    F.CKServico->SetChecked(C.Servico);
    F.DBLCConfiguracao->AtribuiText("521");
    F.BtnImprime->Click();
    EXPECT_EQ(I.Layout, 521);
    EXPECT_EQ(I.Titulo, C.Titulo);
    std::vector<std::string> Esperadas{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iCodigoInicial=1", "iCodigoFinal=4"};
    Esperadas.insert(Esperadas.end(), C.Variaveis.begin(), C.Variaveis.end());
    EXPECT_EQ(I.Linhas, Esperadas);
  }
}

// Neither kind ticked: the message, the focus on "Comercializado", nothing
// printed; the layout is tested before it.
TEST_F(ConsultasPrecosProdutos, ImpressaoSemTipoDeProduto) {
  TSelImpressaoTabelasPrecos F(nullptr);
  F.Show();
  TImpressao I;
  Grava(F, I);
  F.CKComercializado->SetChecked(false);
  F.CKServico->SetChecked(false);
  F.BtnImprime->Click();
  EXPECT_EQ(I.Layout, -1);
  EXPECT_EQ(F.ActiveControl(), F.DBLCConfiguracao);
  F.DBLCConfiguracao->AtribuiText("521");
  F.BtnImprime->Click();
  EXPECT_EQ(I.Layout, -1);
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Tipo de Produto não definido.");
  EXPECT_EQ(F.ActiveControl(), F.CKComercializado);
}

// Two tables: both required; the keys, 0 for an empty group and brand.
TEST_F(ConsultasPrecosProdutos, Precos2Tabelas) {
  TSelRelPrecos2Tabelas F(nullptr);
  F.Show();
  TImpressao I;
  Grava(F, I);
  F.DBLCTabela1->AtribuiText("1");
  F.DBLCConfiguracao->AtribuiText("2121");
  F.BtnImprime->Click();
  EXPECT_EQ(I.Layout, -1);
  EXPECT_EQ(F.ActiveControl(), F.DBLCTabela2);
  F.DBLCTabela2->AtribuiText("4");
  F.BtnImprime->Click();
  EXPECT_EQ(I.Layout, 2121);
  EXPECT_EQ(I.Titulo, "Tabelas de Preços ");
  EXPECT_EQ(I.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_TabelaPreco1=1",
                                                "iFK_TabelaPreco2=2", "iFK_Grupo=0", "iFK_Marcas=0"}));
  F.DBLCMarca->AtribuiText("1");
  F.BtnImprime->Click();
  EXPECT_EQ(I.Titulo, "Tabelas de Preços Marca: MARCA");
  EXPECT_EQ(I.Linhas.back(), "iFK_Marcas=1");
}

// The selection's filters as the query receives them; neither kind refused.
TEST_F(ConsultasPrecosProdutos, SelecaoDePrecos) {
  TSelConsultaPrecos F(nullptr, 0);
  F.Show();
  EXPECT_EQ(F.Caption(), "Seleção Consulta Preços");
  std::vector<TFiltrosConsultaPrecos> Pedidas;
  F.AbreConsulta = [&](const TFiltrosConsultaPrecos& Filtros) { Pedidas.push_back(Filtros); };
  F.BtnConsulta->Click();
  F.DBLCFamilia->AtribuiText("AB");
  F.DBLCTabelaInicial->AtribuiText("1");
  F.DBLCTabelaFinal->AtribuiText("4");
  F.DBLCGrupoProduto->AtribuiText("2");
  F.DBLCFornecedor->AtribuiText("2");
  F.DBLCMarca->AtribuiText("1");
  F.CKInativos->SetChecked(true);
  F.CKComercializado->SetChecked(false);
  F.BtnConsulta->Click();
  ASSERT_EQ(Pedidas.size(), 2u);
  EXPECT_EQ(Pedidas[0].TabelaInicial, 0);
  EXPECT_EQ(Pedidas[0].TabelaFinal, 0);
  EXPECT_EQ(Pedidas[0].Familia, "");
  EXPECT_EQ(Pedidas[0].IncluiInativos + Pedidas[0].Comercializado + Pedidas[0].Servico, "NSS");
  const TFiltrosConsultaPrecos& P = Pedidas[1];
  EXPECT_EQ(P.Familia, "AB");
  EXPECT_EQ(std::vector<int>({P.TabelaInicial, P.TabelaFinal, P.GrupoProduto, P.Fornecedor, P.Marca}),
            std::vector<int>({1, 4, 2, 101, 1}));
  EXPECT_EQ(P.IncluiInativos + P.Comercializado + P.Servico, "SNS");
  F.CKServico->SetChecked(false);
  F.BtnConsulta->Click();
  EXPECT_EQ(Pedidas.size(), 2u);
  EXPECT_EQ(Roteiro.Textos().back(), "Tipo de Produto não definido.");
  EXPECT_EQ(F.ActiveControl(), F.CKComercializado);
}

// Products by table: tables of the scope in the code range (none for 0 to
// 0), the grid items priced above 0 with the store's decimals; the family,
// kinds and inactive flag narrow them.
TEST_F(ConsultasPrecosProdutos, PrecosPorTabela) {
  {
    TConPrecosTabela C(nullptr);
    C.Carrega();
    EXPECT_EQ(C.Caption(), "Consulta Preços Por Tabela");
    EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGOTABELAPRECO"}), "");
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO"}), "fechado");
  }
  const struct {
    const char* Familia;
    const char *Inativos, *Comercializado, *Servico;
    const char* Produtos;
  } Casos[] = {
      {"", "N", "S", "S", "AB01|5,000 XY01G|10,000 XY01P|10,000"},
      {"AB", "N", "S", "S", "AB01|5,000"},
      {"", "S", "S", "N", "XA01|7,000 XY'01|10,000 XY01G|10,000 XY01P|10,000"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Produtos);
    TConPrecosTabela C(nullptr);
    C.Filtros.TabelaInicial = 1;
    C.Filtros.TabelaFinal = 4;
    C.Filtros.Familia = Caso.Familia;
    C.Filtros.IncluiInativos = Caso.Inativos;
    C.Filtros.Comercializado = Caso.Comercializado;
    C.Filtros.Servico = Caso.Servico;
    C.Carrega();
    EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGOTABELAPRECO", "DESCRICAO"}), "1|VAREJO 4|ATACADO");
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO", "PRECOPRODUTO"}), Caso.Produtos);
    ASSERT_TRUE(Vai(C.cdsMestre, "CODIGOTABELAPRECO", "4"));
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO"}), "");
  }
}

// Prices of a grid item: the tables where its price today is above 0.
TEST_F(ConsultasPrecosProdutos, PrecosDoProduto) {
  TConPrecosProdutos C(nullptr);
  C.Filtros.TabelaInicial = 1;
  C.Filtros.TabelaFinal = 4;
  C.Filtros.Familia = "XY";
  C.Carrega();
  EXPECT_EQ(C.Caption(), "Consulta Precos do produto");
  EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGOPRODUTO"}), "XY01G XY01P");
  EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOTABELAPRECO", "DESCRICAO", "PRECOPRODUTO", "PERCCOMISSAO"}),
            "1|VAREJO|10,000|2,0000");
  EXPECT_EQ(C.BtnMestre, nullptr);
}

// The selection's caption by mode; the supplier group hidden for the brand
// and group queries, and its choice ignored there.
TEST_F(ConsultasPrecosProdutos, SelecaoDeProdutos) {
  const char* Captions[] = {"Seleção Consulta Fornecedores dos Produtos", "Seleção Consulta Produtos dos Fornecedores",
                            "Seleção Consulta Produtos das Marcas", "Seleção Consulta Produtos dos Grupos de Produtos"};
  for (int Modo = 0; Modo < 4; ++Modo) {
    SCOPED_TRACE(Modo);
    TSelConProdutos F(nullptr, Modo);
    EXPECT_EQ(F.Caption(), Captions[Modo]);
    EXPECT_EQ(F.DBLCGrupoFornecedor->Visible(), Modo < 2);
    std::vector<TFiltrosConProdutos> Pedidas;
    F.AbreConsulta = [&](const TFiltrosConProdutos& Filtros) { Pedidas.push_back(Filtros); };
    if (Modo < 2) F.DBLCGrupoFornecedor->AtribuiText("1");
    F.DBLCProduto->AtribuiText("XY");
    F.DBLCTipoProduto->AtribuiText("1");
    F.DBLCFornecedor->AtribuiText("1");
    F.CKInativos->SetChecked(true);
    F.BtnConsulta->Click();
    ASSERT_EQ(Pedidas.size(), 1u);
    EXPECT_EQ(Pedidas[0].Familia, "XY");
    EXPECT_EQ(Pedidas[0].GrupoFornecedor, Modo < 2 ? 1 : 0);
    EXPECT_EQ(Pedidas[0].Fornecedor, 100);
    EXPECT_GT(Pedidas[0].TipoProduto, 0);
    EXPECT_EQ(Pedidas[0].Inativos, "S");
  }
}

// Suppliers of the products: products with grid items only; the supplier
// group narrows the suppliers; Enter and a double click press the buttons.
TEST_F(ConsultasPrecosProdutos, FornecedoresDoProduto) {
  TRotinasGravadas Rotinas;
  TConFornecedoresProduto C(nullptr);
  C.Carrega();
  EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGOPRODUTO"}), "AB01 XY01");
  ASSERT_TRUE(Vai(C.cdsMestre, "CODIGOPRODUTO", "XY01"));
  EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGO", "NOME", "REFERENCIA", "PRECOULTIMACOMPRA"}),
            "2|FORNECE DOIS|REF-B| 1|FORNECE UM|REF-A|4,500");
  ASSERT_TRUE(Vai(C.cdsDetalhe, "CODIGO", "1"));
  uint16_t Enter = Teclas::VK_RETURN;
  C.GrdMestre->OnKeyDown(C.GrdMestre, Enter, {});
  C.GrdDetalhe->OnDblClick(C.GrdDetalhe);
  C.BtnMestre->Click();
  EXPECT_EQ(C.BtnMestre->Caption(), "&Produto");
  EXPECT_EQ(C.BtnDetalhe->Caption(), "&Fornecedor");
  EXPECT_EQ(Rotinas.Abertas,
            (std::vector<std::string>{"AbreCadProdutos 1 1", "AbreCadFornecedores 100", "AbreCadProdutos 1 1"}));

  TConFornecedoresProduto G(nullptr);
  G.Filtros.GrupoFornecedor = 1;
  G.Filtros.Familia = "XY";
  G.Carrega();
  EXPECT_EQ(LinhasDaConsulta(G.cdsMestre, {"CODIGOPRODUTO"}), "XY01");
  EXPECT_EQ(LinhasDaConsulta(G.cdsDetalhe, {"NOME"}), "FORNECE UM");
}

// Products of the suppliers, of the brands and of the groups, each master
// with its products and its buttons.
TEST_F(ConsultasPrecosProdutos, ProdutosPorMestre) {
  TRotinasGravadas Rotinas;
  {
    TConProdutosFornecedor C(nullptr);
    C.Carrega();
    EXPECT_EQ(C.Caption(), "Produtos do Fornecedor");
    EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGO", "NOME"}), "2|FORNECE DOIS 1|FORNECE UM");
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO", "REFERENCIA"}), "AB01|REF-C XY01|REF-B");
    C.BtnMestre->Click();
    C.BtnDetalhe->Click();
  }
  {
    TConProdutosMarca C(nullptr);
    C.Carrega();
    EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGO", "DESCRICAO"}), "1|MARCA");
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO"}), "XY01");
    EXPECT_EQ(C.BtnMestre->Caption(), "&Marca");
    C.BtnMestre->Click();
  }
  {
    TConProdutosGrupoProdutos C(nullptr);
    C.Carrega();
    EXPECT_EQ(LinhasDaConsulta(C.cdsMestre, {"CODIGO", "DESCRICAO", "NOMETIPOGRUPO"}), "1|G1|LINHA 2|G2|");
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO"}), "XY01");
    ASSERT_TRUE(Vai(C.cdsMestre, "CODIGO", "2"));
    EXPECT_EQ(LinhasDaConsulta(C.cdsDetalhe, {"CODIGOPRODUTO"}), "AB01");
    EXPECT_EQ(C.BtnMestre->Caption(), "&Grupos");
    C.BtnMestre->Click();
  }
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadFornecedores 101", "AbreCadProdutos 2 1",
                                                        "AbreCadMarcas 1", "AbreCadGrupoProdutos 2"}));
}

// Through the selection the query opens under the wait window.
TEST_F(ConsultasPrecosProdutos, ConsultaPelaSelecaoAguardando) {
  TSelConProdutos F(nullptr, 2);
  std::string Produtos;
  Janelas.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Produtos = LinhasDaConsulta(dynamic_cast<TConProdutosMarca&>(Form).cdsDetalhe, {"CODIGOPRODUTO"});
  });
  F.BtnConsulta->Click();
  ASSERT_EQ(Janelas.Mostrados().size(), 2u);
  const std::vector<std::string>& Aguarde = Janelas.Mostrados()[0].Textos;
  EXPECT_NE(std::find(Aguarde.begin(), Aguarde.end(), "Processando Consulta!"), Aguarde.end());
  EXPECT_EQ(Janelas.Mostrados()[1].Caption, "Produtos da Marca");
  EXPECT_EQ(Produtos, "XY01");
}
