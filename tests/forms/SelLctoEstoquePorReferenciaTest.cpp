// The stock entry by the supplier's reference typed through its dialog over
// a real database: the refusal without a default unit, the line list with its
// duplicate refusal and the values a known reference fills in, the variant a
// line matches in any letter case and the entries posted for it, the labels
// offered for every line with a variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/DMKovraLoja.h"
#include "forms/estoque/SelLctoEstoquePorReferencia.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/interacao/Interacao.h"
#include "tests/forms/ImportaLoteLctoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using ImportaLoteTeste::Controle;
using ImportaLoteTeste::Digita;
using Driver = TDriverSemJanela;

// Unit UN (5), the entry 13 (913) of stock 91 as the settings' entry, the
// sale table 1, the grid type TAMANHO (1) with P (11) and M (12); brand ACME
// (5), group CAMISA (7); product 21 of reference "ab-10" with variant 31 of
// size P, cost 10 and sale price 25.
const std::vector<std::string> Cadastro{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'LOJA', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1) values (913, 1, 13, 'COMPRA', 'E', 901)",
    "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
    "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 'TAMANHO', 'TAM')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1, 'P', 'P')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (12, 1, 2, 'M', 'M')",
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (5, 5, 'ACME')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS, TOTALIZADOR)"
    " values (7, 7, 'CAMISA', 1, 1, 'N')",
    "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA) values (1, 1, 913)"
    " matching (PK)",
    "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1) matching (PK)",
    "update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_TIPOGRADE1) values (1, 1, 1) matching (PK)",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_UNIDADEMEDIDADEFAULT, CASASDECIMAISVALORES,"
    " CASASDECIMAISQTDEENTRADA) values (1, 1, 5, 2, 0) matching (FK_EMPRESAS)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, REFERENCIA, DESCRICAO, ATIVO, CONTROLAESTOQUE,"
    " FK_TIPOPRODUTO, FK_MARCAS, PRECOCUSTO, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA)"
    " values (21, 1, 'C10', 'ab-10', 'CAMISA ACME P', 'S', 'S', 1, 5, 10, 5, 5, 5)",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 7, 21)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, DATAATUALIZACAO, TIPOATUALIZACAO, VALOR)"
    " values (71, 21, 1, '2026-01-01', 'M', 25)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, REFERENCIA, DESCRICAO, ATIVO)"
    " values (31, 21, 'C10', 'ab-10', 'CAMISA ACME P', 'S')",
    "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (41, 21, 1)",
    "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (51, 11, 41)",
    "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (61, 51, 31)"};

class SelLctoEstoquePorReferencia : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastro);
    RecarregaConfiguracaoLoja();
  }

  // A line typed: reference, brand, group, size, prices and quantity, then "Grava Lcto".
  static void Linha(TCustomForm& F, const std::string& Referencia, const std::string& Tamanho, const std::string& Custo,
                    const std::string& Venda, const std::string& Quantidade) {
    Digita(F, "DBEDREFERENCIA", Referencia, "DBLCFK_MARCAS");
    Digita(F, "DBLCFK_MARCAS", "5", "DBLCFK_GRUPOPRODUTOS");
    Digita(F, "DBLCFK_GRUPOPRODUTOS", "7", "DBLCFk_AtributoGrade1");
    Digita(F, "DBLCFk_AtributoGrade1", Tamanho, "DBEDPrecoCusto");
    Digita(F, "DBEDPrecoCusto", Custo, "DBEDPrecoVenda");
    Digita(F, "DBEDPrecoVenda", Venda, "DBEDQuantidade");
    Digita(F, "DBEDQuantidade", Quantidade, "DBEDDataLancamento");
    Driver::Clica(Controle(F, "BtnGravaLcto"));
  }

  static TClientDataSet& Lista(TCustomForm& F) {
    return *Driver::Procura<TKvDbGrid>(F, "DBGLctos")->DataSource()->DataSet();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Local};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(SelLctoEstoquePorReferencia, SemUnidadePadraoNaoAbre) {
  Sessao.Executa({"update CONFIGURACAOLOJA set FK_UNIDADEMEDIDADEFAULT = null"});
  RecarregaConfiguracaoLoja();
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm&) { Abriu = true; });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_FALSE(Abriu);
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Unidade de Medida Padrão não definida na Configuração do Sistema."});
}

// Leaving a known reference (typed in another letter case) fills its brand,
// group and both prices; the description is the group's, the brand's and the size's.
TEST_F(SelLctoEstoquePorReferencia, ReferenciaConhecidaPreencheALinha) {
  std::vector<std::string> Valores;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDREFERENCIA", "AB-10", "DBLCFk_AtributoGrade1");
    Digita(F, "DBLCFk_AtributoGrade1", "P", "DBEDPrecoCusto");
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    for (const char* Campo : {"FK_MARCAS", "FK_GRUPOPRODUTOS", "PrecoCusto", "PrecoVenda", "DescricaoProduto"})
      Valores.push_back(Tela.DataSet().FieldByName(Campo).AsString());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_EQ(Valores, (std::vector<std::string>{"5", "7", "10", "25", "CAMISA ACME P"}));
}

// The line of the known variant's values posts to it; the repeated line is
// refused; a changed sale price or another size matches none. The entry is
// the settings' operation on the typed date in the stock unit at the cost,
// and the labels are offered for the line with a variant.
TEST_F(SelLctoEstoquePorReferencia, LinhaDaVarianteConhecidaLancaNelaEOferecetiquetas) {
  std::vector<std::vector<std::string>> Linhas;
  int Etiquetas = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "AB-10", "P", "10,00", "25,00", "3");
    Linha(F, "AB-10", "P", "10,00", "25,00", "3");
    Linha(F, "AB-10", "M", "10,00", "25,00", "0");
    Linha(F, "AB-10", "P", "10,00", "26,00", "0");
    TClientDataSet& L = Lista(F);
    for (L.First(); !L.Eof(); L.Next())
      Linhas.push_back({L.FieldByName("REFERENCIA").AsString(), L.FieldByName("DescricaoProduto").AsString(),
                        L.FieldByName("Fk_GradeProduto").AsString(), L.FieldByName("Quantidade").AsString()});
    // The wait window's routine run at once, then the labels' selection.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& Selecao) {
      Etiquetas = Driver::Procura<TKvDbGrid>(Selecao, "DBGEtiquetas")->DataSource()->DataSet()->RecordCount();
      Selecao.Close();
    });
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(F, "BtnConfirma"));
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_EQ(Linhas, (std::vector<std::vector<std::string>>{{"AB-10", "CAMISA ACME P", "31", "3"},
                                                           {"AB-10", "CAMISA ACME M", "", "0"},
                                                           {"AB-10", "CAMISA ACME P", "", "0"}}));
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Item já consta na lista.", "Insere produtos no estoque?"}));
  EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, FK_OPFISICAESTOQUE, DATALANCAMENTO, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
                          " QUANTIDADE, VALORUNITARIO, VALORTOTAL from LANCAMENTOESTOQUE"),
            (TLinhas{{"1", "913", "10/03/2026", "31", "5", "3.000000", "10.000000", "30.00"}}));
  EXPECT_EQ(Etiquetas, 1);
}

// A refused save (the variant deleted meanwhile) keeps the dialog open with
// its list, each line with its variant, and shows the server's message;
// nothing is posted.
TEST_F(SelLctoEstoquePorReferencia, GravacaoRecusadaMantemALista) {
  std::vector<std::string> Grades;
  bool Aberta = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "AB-10", "P", "10,00", "25,00", "3");
    Sessao.Executa({"delete from COMPOSICAOGRADEPRODUTO", "delete from GRADEPRODUTO"});
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(F, "BtnConfirma"));
    Aberta = F.ModalResult() == mrNone;
    TClientDataSet& L = Lista(F);
    for (L.First(); !L.Eof(); L.Next()) Grades.push_back(L.FieldByName("Fk_GradeProduto").AsString());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_TRUE(Aberta);
  EXPECT_EQ(Grades, std::vector<std::string>{"31"});
  const std::vector<std::string> Textos = Roteiro.Textos();
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0], "Insere produtos no estoque?");
  EXPECT_FALSE(Textos[1].empty());
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"), "0");
}

// Without a second grid type its attribute has no control; "Limpar Campos"
// empties the line and "Limpar Lctos" empties the list once confirmed.
TEST_F(SelLctoEstoquePorReferencia, LimpaCamposELista) {
  bool TemAtributo2 = true;
  std::vector<int> Linhas;
  std::string Referencia = "?";
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    TemAtributo2 = Driver::Procura<TControl>(F, "DBLCFk_AtributoGrade2") != nullptr;
    Linha(F, "AB-10", "P", "10,00", "25,00", "3");
    Driver::Clica(Controle(F, "BtnLimparCampos"));
    Referencia = dynamic_cast<TTelaGenerica&>(F).DataSet().FieldByName("REFERENCIA").AsString();
    Roteiro.Responde("Não");
    Driver::Clica(Controle(F, "BtnLimparLctos"));
    Linhas.push_back(Lista(F).RecordCount());
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(F, "BtnLimparLctos"));
    Linhas.push_back(Lista(F).RecordCount());
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_FALSE(TemAtributo2);
  EXPECT_EQ(Referencia, "");
  EXPECT_EQ(Linhas, (std::vector<int>{1, 0}));
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Deseja Limpar Lista de Lançamentos de Estoque ?",
                                                        "Deseja Limpar Lista de Lançamentos de Estoque ?"}));
}

}  // namespace
