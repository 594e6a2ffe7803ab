// The stock entry by the supplier's reference typed through its dialog over
// a real database: the refusal without a default unit, the line list with its
// duplicate refusal and the values a known reference fills in, the variant a
// line matches in any letter case and the entries posted for it, the matched
// products updated, the products created for the lines that match none and
// their codes within the registered families, the refused saves, the labels
// offered for every line with a variant; and the posting over the real server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/estoque/SelLctoEstoquePorReferencia.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "platform/base/DataHora.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/SocketConnection.h"
#include "tests/forms/ImportaLoteLctoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using ImportaLoteTeste::Controle;
using ImportaLoteTeste::Digita;
using Driver = TDriverSemJanela;

const std::string MensagemSemCodigoEsperada =
    "Não há código de produto para criar o produto da referência: cadastre a máscara de código de produto e, "
    "em cada nível acima do produto, uma família.";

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
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (81, 7, 21)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, DATAATUALIZACAO, TIPOATUALIZACAO, VALOR)"
    " values (71, 21, 1, '2026-01-01', 'M', 25)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, REFERENCIA, DESCRICAO, ATIVO)"
    " values (31, 21, 'C10', 'ab-10', 'CAMISA ACME P', 'S')",
    "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (41, 21, 1)",
    "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (51, 11, 41)",
    "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (61, 51, 31)",
    // A one-level numeric code of six digits, the rates a new product takes.
    "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
    "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO)"
    " values (1, 1, 1, 'Produto', 6, 'N')",
    "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, ALIQUOTAPIS, ALIQUOTACOFINS) values (1, 1, 1.65, 7.6)"
    " matching (PK)",
    "update CONFIGURACAOLOJA set ALIQUOTAICMSPADRAO = 18 where FK_EMPRESAS = 1"};

// The products created (every one but 21) by code: code, barcode, reference,
// descriptions, cost, brand, classification, scope and whether it was made today.
const char* ProdutosCriados =
    "select P.CODIGOPRODUTO, P.CODIGOBARRA, P.REFERENCIA, P.DESCRICAO, P.DESCRICAOALTERNATIVA, P.PRECOCUSTO,"
    " P.FK_MARCAS, P.FK_CLASSIFICACAOFISCALIPI, P.FK_GRUPOEMPRESAS,"
    " iif(P.DATACADASTRO = current_date, 'S', 'N') from PRODUTOS P where P.PK <> 21 order by P.CODIGOPRODUTO";

// Each created product's variants with their grid: code, grid type and
// attribute, the product's group and its price in table 1.
const char* GradesCriadas =
    "select G.CODIGOPRODUTO, G.REFERENCIA, G.CODIGOBARRA, T.FK_TIPOSGRADE, A.FK_ATRIBUTOSTIPOSGRADE,"
    " (select list(GP.FK_GRUPOPRODUTOS) from GRUPOPORPRODUTO GP where GP.FK_PRODUTOS = G.FK_PRODUTOS),"
    " (select list(V.FK_TABELAPRECOVENDA || '=' || V.VALOR || ' ' || V.TIPOATUALIZACAO"
    "   || iif(V.DATAATUALIZACAO = current_date, ' S', ' N'))"
    "   from PRECOVENDA V where V.FK_PRODUTOS = G.FK_PRODUTOS)"
    " from GRADEPRODUTO G"
    " left join COMPOSICAOGRADEPRODUTO C on C.FK_GRADEPRODUTO = G.PK"
    " left join ATRIBUTOSGRADEPOSSIVIESPRODUTO A on A.PK = C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU"
    " left join GRADESPOSSIVEISPRODUTO T on T.PK = A.FK_GRADESPOSSIVEISPRODUTO and T.FK_PRODUTO = G.FK_PRODUTOS"
    " where G.FK_PRODUTOS <> 21 order by G.CODIGOPRODUTO";

// The entries posted by variant code: operation, date, unit, quantity, unit value and total.
const char* Entradas =
    "select G.CODIGOPRODUTO, L.FK_OPFISICAESTOQUE, L.DATALANCAMENTO, L.FK_UNIDADEMEDIDA, L.QUANTIDADE,"
    " L.VALORUNITARIO, L.VALORTOTAL from LANCAMENTOESTOQUE L join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS"
    " order by G.CODIGOPRODUTO";

class SelLctoEstoquePorReferencia : public ::testing::Test {
protected:
  explicit SelLctoEstoquePorReferencia(TTransporte Transporte = TTransporte::Local)
      : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(Cadastro);
    RecarregaConfiguracaoLoja();
  }

  // A line typed: reference, brand, group, size, prices and quantity, then "Grava Lcto".
  static void Linha(TCustomForm& F, const std::string& Referencia, const std::string& Tamanho, const std::string& Custo,
                    const std::string& Venda, const std::string& Quantidade, const std::string& Grupo = "7") {
    Digita(F, "DBEDREFERENCIA", Referencia, "DBLCFK_MARCAS");
    Digita(F, "DBLCFK_MARCAS", "5", "DBLCFK_GRUPOPRODUTOS");
    Digita(F, "DBLCFK_GRUPOPRODUTOS", Grupo, "DBLCFk_AtributoGrade1");
    Digita(F, "DBLCFk_AtributoGrade1", Tamanho, "DBEDPrecoCusto");
    Digita(F, "DBEDPrecoCusto", Custo, "DBEDPrecoVenda");
    Digita(F, "DBEDPrecoVenda", Venda, "DBEDQuantidade");
    Digita(F, "DBEDQuantidade", Quantidade, "DBEDDataLancamento");
    Driver::Clica(Controle(F, "BtnGravaLcto"));
  }

  static TClientDataSet& Lista(TCustomForm& F) {
    return *Driver::Procura<TKvDbGrid>(F, "DBGLctos")->DataSource()->DataSet();
  }

  // The list's variant of each line.
  static std::vector<std::string> GradesDaLista(TCustomForm& F) {
    std::vector<std::string> Grades;
    TClientDataSet& L = Lista(F);
    for (L.First(); !L.Eof(); L.Next()) Grades.push_back(L.FieldByName("Fk_GradeProduto").AsString());
    return Grades;
  }

  // "Insere Lctos Estoque" confirmed, the wait window's routine run at once;
  // answers the lines of the labels' selection, which opens unless the
  // posting is expected refused (-1 then).
  int Insere(TCustomForm& F, bool Recusada = false) {
    int Etiquetas = -1;
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    if (!Recusada)
      Janelas.QuandoAbrir([&](TCustomForm& Selecao) {
        Etiquetas = Driver::Procura<TKvDbGrid>(Selecao, "DBGEtiquetas")->DataSource()->DataSet()->RecordCount();
        Selecao.Close();
      });
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(F, "BtnConfirma"));
    return Etiquetas;
  }

  TSessaoTelas Sessao;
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

// A refused save (a closed stock) keeps the dialog open with its list, each
// line with its variant, and shows the server's message; nothing is posted.
TEST_F(SelLctoEstoquePorReferencia, GravacaoRecusadaMantemALista) {
  std::vector<std::string> Grades;
  bool Aberta = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "AB-10", "P", "10,00", "25,00", "3");
    Sessao.Executa({"insert into FECHAMENTOINVENTARIO (PK, FK_EMPRESAS, DATA) values (1, 1, '2026-12-31')"});
    Insere(F, true);
    Aberta = F.ModalResult() == mrNone;
    Grades = GradesDaLista(F);
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_TRUE(Aberta);
  EXPECT_EQ(Grades, std::vector<std::string>{"31"});
  const std::vector<std::string> Textos = Roteiro.Textos();
  ASSERT_EQ(Textos.size(), 2u);
  EXPECT_EQ(Textos[0], "Insere produtos no estoque?");
  EXPECT_NE(Textos[1].find("Estoque fechado em 31/12/2026"), std::string::npos) << Textos[1];
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"), "0");
}

// The product of a matched variant is updated before the entry: the line's
// description and classification, its group the only one, its price in table
// 1 typed by hand (table 2 kept), the variant's texts, and a grid of the
// line's attributes: the colour the line leaves empty removed from the
// product and from the variant's composition. No product is created.
TEST_F(SelLctoEstoquePorReferencia, ProdutoDaVarianteConhecidaAtualizado) {
  Sessao.Executa(
      {"insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (3, '6109.10.00', 'CAMISETAS')",
       "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS, TOTALIZADOR)"
       " values (8, 8, 'CALCA', 1, 1, 'N')",
       "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (82, 8, 21)",
       "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (2, 2, 'COR', 'COR')",
       "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
       " values (21, 2, 1, 'AZUL', 'AZ')",
       "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (42, 21, 2)",
       "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
       " values (52, 21, 42)",
       "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (62, 52, 31)",
       "update CONFIGURACAOECF set FK_TIPOGRADE2 = 2 where PK = 1",
       "update PRODUTOS set DESCRICAO = 'ANTIGA', DESCRICAOALTERNATIVA = 'ANTIGA' where PK = 21",
       "update GRADEPRODUTO set DESCRICAO = 'ANTIGA', DESCRICAOALTERNATIVA = 'ANTIGA' where PK = 31",
       "update PRECOVENDA set TIPOATUALIZACAO = 'A' where PK = 71",
       "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (2, 1, 2, 'ATACADO')",
       "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, DATAATUALIZACAO, TIPOATUALIZACAO, VALOR)"
       " values (72, 21, 2, '2026-01-01', 'A', 22)"});
  RecarregaConfiguracaoLoja();
  std::vector<std::string> Grades;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Digita(F, "DBLCFk_ClassificacaoFiscalIPI", "6109.10.00", "DBEDREFERENCIA");
    Linha(F, "ab-10", "P", "10,00", "25,00", "3");
    Grades = GradesDaLista(F);
    EXPECT_EQ(Insere(F), 1);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_EQ(Grades, std::vector<std::string>{"31"});
  EXPECT_EQ(Sessao.Linhas("select CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, PRECOCUSTO, FK_CLASSIFICACAOFISCALIPI,"
                          " (select list(FK_GRUPOPRODUTOS) from GRUPOPORPRODUTO where FK_PRODUTOS = 21) from PRODUTOS"),
            (TLinhas{{"C10", "CAMISA ACME P", "CAMISA ACME P", "10.000000", "3", "7"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_TABELAPRECOVENDA, VALOR, TIPOATUALIZACAO from PRECOVENDA order by 1"),
            (TLinhas{{"1", "25.000000", "M"}, {"2", "22.000000", "A"}}));
  EXPECT_EQ(Sessao.Linhas("select PK, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA from GRADEPRODUTO"),
            (TLinhas{{"31", "C10", "CAMISA ACME P", "CAMISA ACME P", "ab-10"}}));
  EXPECT_EQ(Sessao.Linhas("select T.FK_TIPOSGRADE, A.FK_ATRIBUTOSTIPOSGRADE from GRADESPOSSIVEISPRODUTO T"
                          " left join ATRIBUTOSGRADEPOSSIVIESPRODUTO A on A.FK_GRADESPOSSIVEISPRODUTO = T.PK"
                          " order by 1"),
            (TLinhas{{"1", "11"}, {"2", "null"}}));
  EXPECT_EQ(Sessao.Linhas("select C.FK_GRADEPRODUTO, A.FK_ATRIBUTOSTIPOSGRADE from COMPOSICAOGRADEPRODUTO C"
                          " join ATRIBUTOSGRADEPOSSIVIESPRODUTO A on A.PK = C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU"),
            (TLinhas{{"31", "11"}}));
  EXPECT_EQ(Sessao.Linhas(Entradas), (TLinhas{{"C10", "913", "10/03/2026", "5", "3.000000", "10.000000", "30.00"}}));
}

// A matched product of several variants is updated but keeps its variants
// and their grids: the entry goes to the matched one.
TEST_F(SelLctoEstoquePorReferencia, ProdutoDeVariasVariantesMantemSuasGrades) {
  Sessao.Executa(
      {"insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, REFERENCIA, DESCRICAO, ATIVO)"
       " values (32, 21, 'C10.2', 'ab-10', 'CAMISA ACME M', 'S')",
       "update GRADEPRODUTO set CODIGOPRODUTO = 'C10.1' where PK = 31",
       "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
       " values (53, 12, 41)",
       "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (63, 53, 32)",
       "update PRODUTOS set DESCRICAO = 'ANTIGA' where PK = 21"});
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "AB-10", "M", "10,00", "25,00", "2");
    EXPECT_EQ(Insere(F), 1);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_EQ(Sessao.Linhas("select count(*), min(DESCRICAO) from PRODUTOS"), (TLinhas{{"1", "CAMISA ACME M"}}));
  EXPECT_EQ(Sessao.Linhas("select G.PK, G.CODIGOPRODUTO, G.DESCRICAO, A.FK_ATRIBUTOSTIPOSGRADE from GRADEPRODUTO G"
                          " join COMPOSICAOGRADEPRODUTO C on C.FK_GRADEPRODUTO = G.PK"
                          " join ATRIBUTOSGRADEPOSSIVIESPRODUTO A on A.PK = C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU"
                          " order by G.PK"),
            (TLinhas{{"31", "C10.1", "CAMISA ACME P", "11"}, {"32", "C10.2", "CAMISA ACME M", "12"}}));
  EXPECT_EQ(Sessao.Linhas(Entradas), (TLinhas{{"C10.2", "913", "10/03/2026", "5", "2.000000", "10.000000", "20.00"}}));
}

// Without a product code mask no code is answered: the posting stops at the
// line with the message before any save, the dialog keeps its list.
TEST_F(SelLctoEstoquePorReferencia, SemMascaraNaoCriaProduto) {
  Sessao.Executa({"delete from NIVELMASCARAPRODUTO", "delete from MASCARAPRODUTO"});
  bool Aberta = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Linha(F, "XY-5", "P", "8,00", "20,00", "2");
    Insere(F, true);
    Aberta = F.ModalResult() == mrNone && Lista(F).RecordCount() == 1;
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_TRUE(Aberta);
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Insere produtos no estoque?", MensagemSemCodigoEsperada}));
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS"), "1");
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"), "0");
}

// Under a mask of three levels a new product's code is the next one within
// the last family registered at each level; a level without a family
// refuses the product before any save.
TEST_F(SelLctoEstoquePorReferencia, CodigoDentroDasFamiliasCadastradas) {
  Sessao.Executa(
      {"update NIVELMASCARAPRODUTO set TAMANHO = 3 where PK = 1",
       "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO)"
       " values (2, 1, 2, 'Subfamília', 4, 'N')",
       "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO)"
       " values (3, 1, 3, 'Produto', 4, 'N')",
       "update PRODUTOS set CODIGOPRODUTO = '01.001.0001' where PK = 21",
       "update GRADEPRODUTO set CODIGOPRODUTO = '01.001.0001' where PK = 31"});
  const auto Cria = [&](const std::string& Referencia, bool Recusada) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Linha(F, Referencia, "P", "8,00", "20,00", "1");
      Insere(F, Recusada);
      if (Recusada) Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreSelLctoEstoquePorReferencia(nullptr);
    return Sessao.Valor("select coalesce(max(CODIGOPRODUTO), '-') from PRODUTOS where REFERENCIA = '" + Referencia + "'");
  };
  EXPECT_EQ(Cria("SEM-FAMILIA", true), "-");
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
                  " values (22, 1, '01.', 'ROUPAS', 'S', 1)"});
  EXPECT_EQ(Cria("SEM-SUBFAMILIA", true), "-");
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
                  " values (23, 1, '01.001.', 'CAMISAS', 'S', 1)",
                  "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
                  " values (24, 1, '01.002.', 'CAMISETAS', 'S', 1)"});
  EXPECT_EQ(Cria("XY-5", false), "01.002.0001");
  EXPECT_EQ(Cria("XY-6", false), "01.002.0002");
  EXPECT_EQ(Sessao.Valor("select PP.CODIGOPRODUTO from PRODUTOS P join PRODUTOS PP on PP.PK = P.FK_PRODUTONIVELPAI"
                         " where P.REFERENCIA = 'XY-6'"),
            "01.002.");
  const std::vector<std::string> Textos = Roteiro.Textos();
  EXPECT_EQ(std::count(Textos.begin(), Textos.end(), MensagemSemCodigoEsperada), 2) << Textos.size();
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

// Two sizes of a new reference create two products of the next codes, each
// with one variant whose grid holds its size, its group and its sale price
// in table 1; both are posted at the cost. A quantity-0 line of a known
// variant is not posted and creates nothing, but gets its label.
TEST_F(SelLctoEstoquePorReferencia, DoisTamanhosCriamDoisProdutosComSuaGrade) {
  int Etiquetas = -1;
  bool Fechou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "xy-5", "P", "8,00", "20,00", "2");
    Linha(F, "xy-5", "M", "8,00", "20,00", "1");
    Linha(F, "AB-10", "P", "10,00", "25,00", "0");
    Etiquetas = Insere(F);
    Fechou = F.ModalResult() != mrNone;
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Etiquetas, 3);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Insere produtos no estoque?"});
  EXPECT_EQ(Sessao.Linhas(ProdutosCriados),
            (TLinhas{{"000001", "1", "XY-5", "CAMISA ACME P", "CAMISA ACME P", "8.000000", "5", "null", "1", "S"},
                     {"000002", "2", "XY-5", "CAMISA ACME M", "CAMISA ACME M", "8.000000", "5", "null", "1", "S"}}));
  EXPECT_EQ(Sessao.Linhas(GradesCriadas), (TLinhas{{"000001", "XY-5", "1", "1", "11", "7", "1=20.000000 M S"},
                                                   {"000002", "XY-5", "2", "1", "12", "7", "1=20.000000 M S"}}));
  EXPECT_EQ(Sessao.Linhas(Entradas), (TLinhas{{"000001", "913", "10/03/2026", "5", "2.000000", "8.000000", "16.00"},
                                              {"000002", "913", "10/03/2026", "5", "1.000000", "8.000000", "8.00"}}));
}

// The known reference with only its sale price changed matches no variant:
// a product of its own is created and posted, variant 31 keeps no entry.
TEST_F(SelLctoEstoquePorReferencia, SoOPrecoDeVendaMudadoCriaOutroProduto) {
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "AB-10", "P", "10,00", "26,00", "4");
    EXPECT_EQ(Insere(F), 1);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_EQ(Sessao.Linhas(GradesCriadas), (TLinhas{{"000001", "AB-10", "1", "1", "11", "7", "1=26.000000 M S"}}));
  EXPECT_EQ(Sessao.Linhas(Entradas), (TLinhas{{"000001", "913", "10/03/2026", "5", "4.000000", "10.000000", "40.00"}}));
}

// The new product's values by the company's kind and the Simples Nacional.
TEST_F(SelLctoEstoquePorReferencia, NovoProdutoPeloTipoDeEmpresaESimples) {
  const struct {
    const char *Tipo, *Simples;
    TLinhas Esperadas;
  } Casos[] = {
      {"S", "N", {{"10", "N", "6", "S", "4", "1", "1", "1.65", "7.60"}}},
      {"S", "S", {{"10", "N", "6", "S", "4", "99", "99", "null", "null"}}},
      {"I", "N", {{"5", "S", "1", "N", "1", "1", "1", "1.65", "7.60"}}},
      {"I", "S", {{"5", "S", "1", "N", "4", "99", "99", "null", "null"}}},
      {"C", "N", {{"1", "S", "1", "N", "4", "1", "1", "1.65", "7.60"}}},
      {"C", "S", {{"1", "S", "1", "N", "4", "99", "99", "null", "null"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + C.Simples);
    const std::string Referencia = std::string("T") + C.Tipo + C.Simples;
    Sessao.Executa({std::string("update EMPRESAS set TIPOEMPRESA = '") + C.Tipo + "', SIMPLESNACIONAL = '" + C.Simples +
                    "' where PK = 1"});
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Linha(F, Referencia, "M", "3,00", "9,00", "1");
      Insere(F);
    });
    AbreSelLctoEstoquePorReferencia(nullptr);
    EXPECT_EQ(Sessao.Linhas("select FK_TIPOPRODUTO, CONTROLAESTOQUE, FK_SITUACAOTRIBUTARIAICMS, TRIBUTADOINSS,"
                            " FK_SITUACAOTRIBUTARIAIPI, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS,"
                            " ALIQUOTAPIS, ALIQUOTACOFINS from PRODUTOS where REFERENCIA = '" +
                            Referencia + "'"),
              C.Esperadas);
    EXPECT_EQ(Sessao.Linhas("select ATIVO, FABRICACAOPROPRIA, CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE,"
                            " FK_ORIGEMMERCADORIA, ALIQUOTAICMS, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA,"
                            " FK_TIPOCODIGOBARRAS from PRODUTOS where REFERENCIA = '" +
                            Referencia + "'"),
              (TLinhas{{"S", "N", "N", "N", "1", "18.00", "5", "5", "5", "1"}}));
  }
}

// A refused product save stops the posting at its line with the server's
// message: the earlier line keeps the product created for it, nothing is
// posted and the dialog stays with its list. A refused posting (a closed
// stock) keeps every line's variant; the next try matches the products
// created before and creates none.
TEST_F(SelLctoEstoquePorReferencia, GravacoesRecusadasNaoRepetemProdutos) {
  Sessao.Executa(
      {"insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS, TOTALIZADOR)"
       " values (8, 8, 'CALCA', 1, 1, 'N')"});
  std::vector<std::vector<std::string>> Grades;
  std::vector<std::string> Produtos, Lancamentos;
  std::vector<size_t> Mensagens;
  int Etiquetas = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "XY-5", "P", "8,00", "20,00", "2");
    Linha(F, "QW-1", "M", "5,00", "15,00", "1", "8");
    const auto Estado = [&] {
      Grades.push_back(GradesDaLista(F));
      Produtos.push_back(Sessao.Valor("select count(*) from PRODUTOS"));
      Lancamentos.push_back(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"));
      Mensagens.push_back(Roteiro.Textos().size());
    };
    Sessao.Executa({"delete from GRUPOPRODUTOS where PK = 8"});
    Insere(F, true);
    EXPECT_EQ(F.ModalResult(), mrNone);
    Estado();
    Sessao.Executa(
        {"insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS, TOTALIZADOR)"
         " values (8, 8, 'CALCA', 1, 1, 'N')",
         "insert into FECHAMENTOINVENTARIO (PK, FK_EMPRESAS, DATA) values (1, 1, '2026-12-31')"});
    Insere(F, true);
    EXPECT_EQ(F.ModalResult(), mrNone);
    Estado();
    Sessao.Executa({"delete from FECHAMENTOINVENTARIO"});
    Etiquetas = Insere(F);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  const std::string Primeira = Sessao.Valor("select PK from GRADEPRODUTO where CODIGOPRODUTO = '000001'");
  const std::string Segunda = Sessao.Valor("select PK from GRADEPRODUTO where CODIGOPRODUTO = '000002'");
  EXPECT_EQ(Grades, (std::vector<std::vector<std::string>>{{Primeira, ""}, {Primeira, Segunda}}));
  EXPECT_EQ(Produtos, (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(Lancamentos, (std::vector<std::string>{"0", "0"}));
  const std::vector<std::string> Textos = Roteiro.Textos();
  // Each refusal: the question, then the server's message.
  EXPECT_EQ(Mensagens, (std::vector<size_t>{2, 4}));
  ASSERT_EQ(Textos.size(), 5u);
  EXPECT_NE(Textos[1].find("GRUPOPRODUTOS"), std::string::npos) << Textos[1];
  EXPECT_NE(Textos[3].find("Estoque fechado em 31/12/2026"), std::string::npos) << Textos[3];
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS"), "3");
  EXPECT_EQ(Sessao.Linhas(Entradas), (TLinhas{{"000001", "913", "10/03/2026", "5", "2.000000", "8.000000", "16.00"},
                                              {"000002", "913", "10/03/2026", "5", "1.000000", "5.000000", "5.00"}}));
  EXPECT_EQ(Etiquetas, 2);
}

// Over the real server on 127.0.0.1: two new sizes and the known variant
// posted, the products created through the product module, each variant's
// balance in the entry's stock read back through the server.
class SelLctoEstoquePorReferenciaPeloServidor : public SelLctoEstoquePorReferencia {
protected:
  SelLctoEstoquePorReferenciaPeloServidor() : SelLctoEstoquePorReferencia(TTransporte::Tcp) {}

  std::string Saldo(const std::string& Grade) {
    TKvSharedConnection Procedimentos;
    Procedimentos.ParentConnection = &DMClient()->SCGeralLoja;
    Procedimentos.ChildName = "DMProcedures";
    TKvClientDataSet D;
    D.RemoteServer = &Procedimentos;
    D.ProviderName = "dspSaldoEstoqueProduto";
    D.FetchParams();
    TParams& P = D.Params;
    P.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(901);
    P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    P.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(std::stoi(Grade));
    P.ParamByName("DATALANCAMENTO").Value = TValor::Data(EncodeDate(2026, 3, 31));
    P.ParamByName("EMPENHADO").Value = TValor::Texto("N");
    P.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
    D.Abre();
    return D.FieldByName("SALDOESTOQUE").AsBCD().ParaTexto();
  }
};

TEST_F(SelLctoEstoquePorReferenciaPeloServidor, CriaProdutosELancaPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa(
      {"insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_GRUPOEMPRESAS, TOTALIZADOR)"
       " values (8, 8, 'CALCA', 1, 1, 'N')",
       "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (82, 8, 21)",
       "update PRODUTOS set DESCRICAO = 'ANTIGA' where PK = 21",
       "update PRECOVENDA set TIPOATUALIZACAO = 'A' where PK = 71"});
  int Etiquetas = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBEDDataLancamento", "10032026", "DBEDREFERENCIA");
    Linha(F, "XY-5", "P", "8,00", "20,00", "2");
    Linha(F, "XY-5", "M", "8,00", "20,00", "1");
    Linha(F, "ab-10", "P", "10,00", "25,00", "3");
    Etiquetas = Insere(F);
  });
  AbreSelLctoEstoquePorReferencia(nullptr);
  EXPECT_EQ(Etiquetas, 3);
  EXPECT_EQ(Sessao.Linhas(GradesCriadas), (TLinhas{{"000001", "XY-5", "1", "1", "11", "7", "1=20.000000 M S"},
                                                   {"000002", "XY-5", "2", "1", "12", "7", "1=20.000000 M S"}}));
  EXPECT_EQ(Saldo(Sessao.Valor("select PK from GRADEPRODUTO where CODIGOPRODUTO = '000001'")), "2.000000");
  EXPECT_EQ(Saldo(Sessao.Valor("select PK from GRADEPRODUTO where CODIGOPRODUTO = '000002'")), "1.000000");
  EXPECT_EQ(Saldo("31"), "3.000000");
  // The known variant's product updated through the product module.
  EXPECT_EQ(Sessao.Linhas("select P.DESCRICAO, (select list(FK_GRUPOPRODUTOS) from GRUPOPORPRODUTO"
                          " where FK_PRODUTOS = 21), V.TIPOATUALIZACAO, (select count(*) from COMPOSICAOGRADEPRODUTO"
                          " where FK_GRADEPRODUTO = 31) from PRODUTOS P join PRECOVENDA V on V.FK_PRODUTOS = P.PK"
                          " where P.PK = 21"),
            (TLinhas{{"CAMISA ACME P", "7", "M", "1"}}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Insere produtos no estoque?"});
}

}  // namespace
