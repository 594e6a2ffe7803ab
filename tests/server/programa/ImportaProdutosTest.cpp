// The product import modules over the protocol: the spreadsheet packet of
// the company scope, whose price rows keep their stored commission and whose
// group links are written by the provider's own statements, and the unit and
// NCM class looked up by code for the NF-e import.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Group 1 (company 1) and company 3 outside it; product 1 of group 1 with a
// price in table 1 (commission 2.5) and a group link; product 5 of company 3;
// unit "CX" of company 3 only, "UN" of group 1.
class ImportaProdutosServidor : public ::testing::Test {
protected:
  // Company 1 and group 1 are used but not inserted here, so the test database must already hold
  // them. Rows that later inserts point to come first. Each product or unit fills either
  // FK_GRUPOEMPRESAS or FK_EMPRESAS, and the scope checks below rest on that split.
  void SetUp() override {
    Executa(Banco.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
             "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
             " values (1, 1, 1, 'VAREJO', 'S')",
             "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'G1')",
             "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'G2')",
             "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'A1', 'UM')",
             "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (5, 3, 'A5', 'FORA')",
             "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO)"
             " values (1, 1, 1, 10, 2.5)",
             "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
             "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 3, 'CX', 'CAIXA')",
             "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (2, 1, 'UN', 'UNID')",
             "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '8471.30.12', 'NCM')"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
  }

  // Every dataset opened here keeps a raw pointer to the fixture's Sh, and each call sets
  // Sh.ChildName again. A test that mixed modules would therefore redirect datasets that are still
  // open; each test here stays with one module.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    Sh.ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    // Params is filled from the provider first, because the loop looks parameters up by name.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // Reads the first column of the first row straight from the database, not through the protocol.
  // An empty result gives "nenhuma", so a missing row fails the comparison instead of indexing an
  // empty list.
  std::string Valor(const std::string& Sql) {
    const TLinhas L = Linhas(Banco.Banco, Sql);
    return L.empty() ? "nenhuma" : L[0][0];
  }

  static TValor I(int V) { return TValor::Inteiro32(V); }

  // Declaration order matters: Banco and Conexao are both initialised from Servidor, and Sh, which
  // points to Conexao, is destroyed before it.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

}  // namespace

TEST_F(ImportaProdutosServidor, PlanilhaGravaPrecoSemTocarComissaoEGrupoPeloProvedor) {
  auto P = Abre("DMImportaProduto", "dspProdutos", {{"FK_EMPRESAS", I(1)}, {"FK_GRUPOEMPRESAS", I(1)}});
  // Only product 1 is in scope; product 5 belongs to company 3.
  ASSERT_EQ(P->RecordCount(), 1);
  EXPECT_EQ(P->FieldByName("CODIGOPRODUTO").AsString(), "A1");
  TKvClientDataSet Precos, Grupos;
  Precos.SetDataSetField(&P->FieldByName("QPrecoVenda"));
  Grupos.SetDataSetField(&P->FieldByName("QGrupoPorProduto"));
  // The commission never reaches the client, so the 2.5 checked after saving must be what the
  // database already held.
  EXPECT_EQ(Precos.FindField("PERCENTUALCOMISSAO"), nullptr);
  ASSERT_EQ(Precos.RecordCount(), 1);
  // The product stays in edit while its nested rows change: they are posted first, then the
  // product, and one GravaComTransacao sends it all.
  P->Edit();
  Precos.Edit();
  Precos.FieldByName("VALOR").SetAsFloat(12.5);
  Precos.FieldByName("TIPOATUALIZACAO").SetAsString("M");
  Precos.Post();
  Grupos.Edit();
  Grupos.FieldByName("FK_GRUPOPRODUTOS").SetAsInteger(2);
  Grupos.Post();
  P->Post();
  ASSERT_TRUE(P->GravaComTransacao());
  EXPECT_EQ(Valor("select VALOR || ' ' || PERCENTUALCOMISSAO || ' ' || TIPOATUALIZACAO from PRECOVENDA where PK = 1"),
            "12.500000 2.5000 M");
  EXPECT_EQ(Valor("select FK_GRUPOPRODUTOS from GRUPOPORPRODUTO where PK = 1"), "2");

  // A link changed meanwhile: the provider's statement finds its row by every field read.
  P = Abre("DMImportaProduto", "dspProdutos", {{"FK_EMPRESAS", I(1)}, {"FK_GRUPOEMPRESAS", I(1)}});
  // A new nested dataset is needed because reassigning P destroyed the product dataset that Grupos
  // was attached to.
  TKvClientDataSet Grupos2;
  Grupos2.SetDataSetField(&P->FieldByName("QGrupoPorProduto"));
  // Must run after the packet is read: the client still holds group 2 while the row now says 1, so
  // the delete matches nothing.
  Executa(Banco.Banco, {"update GRUPOPORPRODUTO set FK_GRUPOPRODUTOS = 1 where PK = 1"});
  P->Edit();
  Grupos2.Delete();
  P->Post();
  EXPECT_ANY_THROW(P->GravaComTransacao());
  // The refused delete leaves the link in place.
  EXPECT_EQ(Valor("select count(*) from GRUPOPORPRODUTO"), "1");
}

TEST_F(ImportaProdutosServidor, UnidadeENcmPeloCodigo) {
  // "CX" gives 0 rows for company 1 and 1 row for company 3, its owner; "UN" is reached through
  // group 1, and "KG" does not exist.
  const struct {
    const char* Unidade;
    int Empresa, Grupo, Linhas;
  } Casos[] = {{"UN", 1, 1, 1}, {"CX", 1, 1, 0}, {"CX", 3, 0, 1}, {"KG", 1, 1, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Unidade);
    auto U = Abre("DMImportaProdutosPeloXML", "dspCadUnidadeFisica",
                  {{"sCodigoUnidade", TValor::Texto(C.Unidade)}, {"FK_EMPRESAS", I(C.Empresa)},
                   {"FK_GRUPOEMPRESAS", I(C.Grupo)}});
    EXPECT_EQ(U->RecordCount(), C.Linhas);
  }
  auto N = Abre("DMImportaProdutosPeloXML", "dspCadClassificacaoFiscalIPI", {{"sCodigo", TValor::Texto("8471.30.12")}});
  EXPECT_EQ(N->RecordCount(), 1);
  // No seeded product has PK 0, yet one row is expected, so a zero Pk still returns the product in
  // scope.
  auto P = Abre("DMImportaProdutosPeloXML", "dspCadProdutos", {{"Pk", I(0)}, {"FK_EMPRESAS", I(1)}, {"FK_GRUPOEMPRESAS", I(1)}});
  EXPECT_EQ(P->RecordCount(), 1);
  EXPECT_EQ(Valor("select DESCRICAO from TIPOCODIGOBARRAS where PK = 5"), "GTIN-12");
}
