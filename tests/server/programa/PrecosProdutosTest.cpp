// The price table, price and product query modules over the protocol: the
// tables' select kinds by company scope, the products and grid items with
// the common filters, the prices of a table or of a grid item, and the
// price of a barcode.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Group 1 (companies 1 and 2) and company 3 outside it. Tables 1 and 2 of
// group 1, table 3 of company 3 with code 1 too. Products of group 1: 1 (a
// resale product with two grid items, priced 10 in table 1, 0 in table 2),
// 2 (a service of family AB, one grid item priced 5 in table 1 by grid),
// 3 (without grid items), 4 (inactive, one grid item priced 7 in table 1);
// product 5 of company 3 with a grid item priced in table 3.
class PrecosProdutos : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'DO GRUPO', 1)",
             "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
             "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO,"
             " ATUALIZAPORGRADE) values (1, 1, 1, 'VAREJO', 'S', 'S')",
             "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO,"
             " ATUALIZAPORGRADE) values (2, 1, 4, 'ATACADO', 'S', 'N')",
             "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
             " values (3, 3, 1, 'OUTRA', 'S')",
             "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'MARCA')",
             "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'G1')",
             "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'G2')",
             "insert into GRUPOPRODUTOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 3, 3, 'G3')",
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
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
             " values (11, 1, 'XY01P', 'CAMISA P', 'S', 7891)",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
             " values (12, 1, 'XY01G', 'CAMISA G', 'S', 7892)",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
             " values (21, 2, 'AB01', 'MONTAGEM', 'S')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
             " values (41, 4, 'XA01', 'PARADO', 'N')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO, CODIGOBARRA)"
             " values (51, 5, 'XY09', 'DE FORA', 'S', 7899)",
             "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO)"
             " values (1, 1, 1, 10, 2)",
             "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 0)",
             "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 4, 1, 7)",
             "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (4, 5, 3, 9)",
             "insert into PRECOVENDAGRADE (PK, FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR) values (1, 21, 1, 5)",
             "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
             "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (2, 2, 2)"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
  }

  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    Sh.ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // The named columns of every row, separated by spaces; rows by "|".
  static std::string Colunas(TClientDataSet& D, const std::vector<std::string>& Nomes) {
    std::string Texto;
    for (D.First(); !D.Eof(); D.Next()) {
      if (!Texto.empty()) Texto += "|";
      for (size_t C = 0; C < Nomes.size(); ++C)
        Texto += (C ? " " : "") +
                 (D.FieldByName(Nomes[C]).IsNull() ? std::string("null") : D.FieldByName(Nomes[C]).AsString());
    }
    return Texto;
  }

  static TValor I(int V) { return TValor::Inteiro32(V); }
  static TValor S(const char* V) { return TValor::Texto(V); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

// The same table code lives in two companies of different groups; each
// company reads only its scope's tables by every select kind.
TEST_F(PrecosProdutos, TabelasPeloTipoNoEscopo) {
  const struct {
    int Tipo, Pk, Empresa, Grupo;
    const char* Esperado;
  } Casos[] = {{1, 0, 1, 1, "1 VAREJO"}, {2, 0, 2, 1, "4 ATACADO"}, {4, 0, 1, 1, "1 VAREJO|4 ATACADO"},
               {1, 0, 3, 0, "1 OUTRA"},  {3, 3, 1, 1, ""},          {3, 2, 2, 1, "4 ATACADO"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + "/" + std::to_string(C.Empresa));
    auto D = Abre("DMCadTabelaPreco", "dspCadTabelaPreco",
                  {{"TipoSelect", I(C.Tipo)}, {"Pk", I(C.Pk)}, {"FK_EMPRESAS", I(C.Empresa)},
                   {"FK_GRUPOEMPRESAS", I(C.Grupo)}});
    D->SetIndexFieldNames("CodigoTabelaPreco");
    EXPECT_EQ(Colunas(*D, {"CodigoTabelaPreco", "Descricao"}), C.Esperado);
  }
}

// Products need a grid item; the family, brand, group and inactive filters;
// group 0 answers every group of the scope.
TEST_F(PrecosProdutos, ConsultaDeProdutosComFiltros) {
  const struct {
    const char* Familia;
    int Marca, Grupo;
    const char* Inativo;
    const char* Esperado;
  } Casos[] = {{"", 0, 0, "N", "AB01|XY01"}, {"", 0, 0, "S", "AB01|XA01|XY01"}, {"AB", 0, 0, "N", "AB01"},
               {"X", 0, 0, "S", "XA01|XY01"}, {"", 1, 0, "N", "XY01"},          {"", 0, 2, "N", "AB01"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    auto D = Abre("DMConProdutos", "dspConProdutos",
                  {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"sInativo", S(C.Inativo)},
                   {"sCodigoFamilia", S(C.Familia)}, {"iFK_TipoProduto", I(0)}, {"iFK_Marcas", I(C.Marca)},
                   {"iFK_GrupoProdutos", I(C.Grupo)}, {"iFk_Entidades", I(0)}});
    EXPECT_EQ(Colunas(*D, {"CodigoProduto"}), C.Esperado);
  }
  auto G = Abre("DMConProdutos", "dspConGrupoProdutos",
                {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_GrupoProdutos", I(0)}});
  EXPECT_EQ(Colunas(*G, {"Codigo"}), "1|2");
  G = Abre("DMConProdutos", "dspConGrupoProdutos",
           {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iFK_GrupoProdutos", I(2)}});
  EXPECT_EQ(Colunas(*G, {"Codigo", "Descricao"}), "2 G2");
}

// The grid items priced in a table: only prices above 0, by grid where the
// table says so, with the kinds and inactive filters; the code range of
// the tables.
TEST_F(PrecosProdutos, PrecosPorTabela) {
  const struct {
    int Tabela;
    const char *Comercializados, *Servico, *Inativos, *Familia;
    const char* Esperado;
  } Casos[] = {{1, "S", "S", "N", "", "AB01 5|XY01G 10|XY01P 10"},
               {1, "S", "N", "S", "", "XA01 7|XY01G 10|XY01P 10"},
               {1, "N", "S", "N", "", "AB01 5"},
               {1, "N", "N", "S", "", ""},
               {1, "S", "S", "N", "XY01G", "XY01G 10"},
               {2, "S", "S", "S", "", ""},
               {3, "S", "S", "S", "", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    auto D = Abre("DMConPrecoPorTabela", "dspConTabPrecoProdutos",
                  {{"iFK_Empresas", I(1)}, {"iFk_Tabela", I(C.Tabela)}, {"sCodigoFamilia", S(C.Familia)},
                   {"iFk_GrupoProdutos", I(0)}, {"iFK_Fornecedor", I(0)}, {"iFk_Marca", I(0)},
                   {"sIncluiInativos", S(C.Inativos)}, {"sComercializados", S(C.Comercializados)},
                   {"sServico", S(C.Servico)}});
    EXPECT_EQ(Colunas(*D, {"CodigoProduto", "PrecoProduto"}), C.Esperado);
  }
  auto T = Abre("DMConPrecoPorTabela", "dspConTabelasPreco",
                {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iCodTabIni", I(0)}, {"iCodTabFim", I(0)}});
  EXPECT_EQ(Colunas(*T, {"CodigoTabelaPreco"}), "");
  T = Abre("DMConPrecoPorTabela", "dspConTabelasPreco",
           {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"iCodTabIni", I(0)}, {"iCodTabFim", I(9)}});
  EXPECT_EQ(Colunas(*T, {"CodigoTabelaPreco"}), "1|4");
}

// The grid items of the product query, and one item's prices: a table
// where the price is 0 is left out.
TEST_F(PrecosProdutos, PrecosDeUmProduto) {
  const struct {
    const char *Comercializado, *Servico;
    const char* Esperado;
  } Casos[] = {{"S", "S", "AB01|XY01G|XY01P"}, {"S", "N", "XY01G|XY01P"}, {"N", "S", "AB01"}, {"N", "N", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    auto D = Abre("DMConPrecosPrduto", "dspConPrecoProdutos",
                  {{"iFK_Empresas", I(1)}, {"iFK_GrupoEmpresas", I(1)}, {"sCodigoFamilia", S("")},
                   {"sComercializado", S(C.Comercializado)}, {"sServico", S(C.Servico)}, {"iFK_Marca", I(0)},
                   {"iFk_Fornecedor", I(0)}, {"iFk_GrupoProdutos", I(0)}, {"sIncluiInativos", S("N")}});
    EXPECT_EQ(Colunas(*D, {"CodigoProduto"}), C.Esperado);
  }
  auto P = Abre("DMConPrecosPrduto", "dspConPrecoProdutosTabelas",
                {{"IFK_GradeProduto", I(11)}, {"iFK_Empresas", I(1)}, {"iCodTabIni", I(0)}, {"iCodTabFim", I(99)}});
  EXPECT_EQ(Colunas(*P, {"CodigoTabelaPreco", "PrecoProduto", "PercComissao"}), "1 10 2");
}

// The price of a barcode in the company's first sale table of its
// settings; no row for a barcode outside the scope.
TEST_F(PrecosProdutos, PrecoPeloCodigoDeBarras) {
  Executa(Banco.Banco, {"update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = 1 where FK_EMPRESAS = 1"});
  if (Linhas(Banco.Banco, "select count(*) from CONFIGURACAOVENDAS where FK_EMPRESAS = 1") == TLinhas{{"0"}})
    Executa(Banco.Banco, {"insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)"});
  EXPECT_EQ(Linhas(Banco.Banco, "select NPRECO, SDESCRICAO from P_BUSCAPRECOVENDA(1, 7892)"),
            (TLinhas{{"10.000000", "CAMISA G"}}));
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from P_BUSCAPRECOVENDA(1, 7899)"), TLinhas{{"0"}});
}

}  // namespace

// A product's formation with its composition, the user-defined values of a
// line and its phases, written in one apply and read back; the registered
// structure and phases to start from; a quotation item without formation
// answers nothing to copy; deleting the formation takes its rows along.
TEST_F(PrecosProdutos, FormacaoDePrecoDeUmProduto) {
  Executa(Banco.Banco,
          {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_EMPRESAS) values (1, 'UN', 'Unidade', 1)",
           "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (1, 1, 1, 'CORTE', 30)",
           "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD) values (1, 2)",
           "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE)"
           " values (1, 1, 21, 1, 2.5)",
           "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, CUSTOHORA)"
           " values (1, 1, 1, 1, 30)",
           "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, CODIGO) values (2, 1, 2)"});
  auto Estrutura = Abre("DMFormacaoPreco", "dspComposicaoProduto", {{"FK_Produtos", I(1)}});
  EXPECT_EQ(Colunas(*Estrutura, {"CodigoProduto", "Descricao", "CodigoUnidade", "Quantidade"}),
            "AB01 MONTAGEM UN 2,5");
  EXPECT_EQ(Colunas(*Abre("DMFormacaoPreco", "dspComposicaoProduto", {{"FK_Produtos", I(2)}}), {"Quantidade"}), "");
  // The phase without a production phase is left out.
  EXPECT_EQ(Colunas(*Abre("DMFormacaoPreco", "dspFasesProduto", {{"FK_Produtos", I(1)}}),
                    {"Codigo", "DescricaoFase", "CustoHora"}),
            "1 CORTE 30");

  const auto AbreFormacao = [this] {
    return Abre("DMFormacaoPreco", "dspFormacaoPreco", {{"iFK_ItensOrcamento", I(0)}, {"iFK_Produtos", I(1)}});
  };
  auto Formacao = AbreFormacao();
  ASSERT_EQ(Formacao->RecordCount(), 0);
  Formacao->Append();
  Formacao->FieldByName("PK").SetAsInteger(7);
  Formacao->FieldByName("FK_PRODUTOS").SetAsInteger(1);
  Formacao->FieldByName("PRECOVENDA").SetAsString("156,25");
  Formacao->FieldByName("VENDAPARACONSUMO").SetAsString("N");
  TKvClientDataSet Composicao, Valores, Fases;
  Composicao.SetDataSetField(&Formacao->FieldByName("QComposicaoFormacaoPreco"));
  Valores.SetDataSetField(&Composicao.FieldByName("QMD_ComposicaoItem"));
  Fases.SetDataSetField(&Formacao->FieldByName("QFasesCustoItensOrcamento"));
  Composicao.Append();
  Composicao.FieldByName("PK").SetAsInteger(70);
  Composicao.FieldByName("FK_GRADEPRODUTO").SetAsInteger(21);
  Composicao.FieldByName("FK_UNIDADEMEDIDA").SetAsInteger(1);
  Composicao.FieldByName("QUANTIDADE").SetAsString("2,5");
  Composicao.Post();
  Valores.Append();
  Valores.FieldByName("PK").SetAsInteger(700);
  Valores.FieldByName("FK_CAMPOSMD").SetAsInteger(1);
  Valores.FieldByName("FK_COMPOSICAOFORMACAOPRECO").SetAsInteger(70);
  Valores.FieldByName("NUMERICO").SetAsString("3");
  Valores.Post();
  Fases.Append();
  Fases.FieldByName("PK").SetAsInteger(71);
  Fases.FieldByName("FK_FASESPRODUCAO").SetAsInteger(1);
  Fases.FieldByName("CODIGO").SetAsInteger(1);
  Fases.Post();
  Formacao->Post();
  ASSERT_TRUE(Formacao->GravaComTransacao());

  Formacao = AbreFormacao();
  ASSERT_EQ(Formacao->RecordCount(), 1);
  EXPECT_EQ(Formacao->FieldByName("PRECOVENDA").AsString(), "156,25");
  TKvClientDataSet Lidas, LidosValores, LidasFases;
  Lidas.SetDataSetField(&Formacao->FieldByName("QComposicaoFormacaoPreco"));
  LidosValores.SetDataSetField(&Lidas.FieldByName("QMD_ComposicaoItem"));
  LidasFases.SetDataSetField(&Formacao->FieldByName("QFasesCustoItensOrcamento"));
  EXPECT_EQ(Colunas(Lidas, {"FK_FORMACAOPRECO", "CodigoProduto", "CodigoUnidade", "Quantidade"}), "7 AB01 UN 2,5");
  Lidas.First();
  EXPECT_EQ(Colunas(LidosValores, {"FK_COMPOSICAOFORMACAOPRECO", "NUMERICO"}), "70 3");
  EXPECT_EQ(Colunas(LidasFases, {"FK_FORMACAOPRECO", "DescricaoFase", "ValorCustoFase"}), "7 CORTE 30");

  EXPECT_EQ(Colunas(*Abre("DMFormacaoPreco", "dspCopiaComposicaoItem", {{"iFK_ItemOrcamento", I(1)}}), {"Pk"}), "");
  EXPECT_EQ(Colunas(*Abre("DMFormacaoPreco", "dspCopiaFasesItem", {{"iFK_ItemOrcamento", I(1)}}), {"Pk"}), "");

  Formacao->Delete();
  ASSERT_TRUE(Formacao->GravaComTransacao());
  for (const char* Tabela : {"FORMACAOPRECO", "COMPOSICAOFORMACAOPRECO", "MD_COMPOSICAOFORMACAOPRECO",
                             "FASESFORMACAOPRECO"})
    EXPECT_EQ(Linhas(Banco.Banco, std::string("select PK from ") + Tabela).size(), 0u) << Tabela;
}
