// The supplier, carrier and seller modules over the protocol: the role each
// lists for key 0 and the entity of any key, the addresses of types 1 and 2
// only (the others neither shown nor deleted), the carrier's contact
// columns, and the seller's joined columns and details keyed by the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Entity 10 a customer, 14 a supplier, 15 a carrier, all of company 1.
const std::vector<std::string> Entidades = {
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, TRANSPORTADORA, FK_EMPRESAS)"
    " values (10, 10, 'CLIENTE', 'S', 'N', 'N', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, TRANSPORTADORA, FK_EMPRESAS)"
    " values (14, 14, 'FORNECEDOR', 'N', 'S', 'N', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, TRANSPORTADORA, FK_EMPRESAS)"
    " values (15, 15, 'TRANSPORTADORA', 'N', 'N', 'S', 1)",
};

// The members are built in declaration order and destroyed in reverse: the server comes first
// because the database takes its file and the connection comes from it, and the module connections
// go before the connection they point to.
class CadastrosEntidades : public ::testing::Test {
protected:
  // The entities go straight into the database, not through the server. Each test then starts
  // logged in with the same three entities.
  void SetUp() override {
    Executa(Banco.Banco, Entidades);
    EntraComoAdministrador(*Conexao);
  }

  // Opens a provider for company 1 and the given key. The parameters must be fetched before they
  // are set by name, and set before the open that sends them. Every call makes a new shared
  // connection and parks it in Modulos, because the data set receives only a raw pointer to it and
  // is handed back to the caller.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor, int Pk) {
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    D->FetchParams();
    D->Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    D->Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
    D->Abre();
    return D;
  }
  // Ties a data set to a nested field of the master. It has no provider of its own, so what is
  // changed in it is saved through the master's GravaComTransacao.
  std::unique_ptr<TKvClientDataSet> Detalhe(TClientDataSet& Mestre, const std::string& Nome) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->SetDataSetField(&Mestre.FieldByName(Nome));
    return D;
  }
  // Joins the column's values with spaces after sorting them as text, so the expected strings
  // don't depend on row order: UM and DOIS give "DOIS UM". No rows give an empty string. The
  // cursor is left past the last row.
  static std::string Coluna(TClientDataSet& D, const std::string& Nome) {
    std::vector<std::string> V;
    for (D.First(); !D.Eof(); D.Next()) V.push_back(D.FieldByName(Nome).AsString());
    std::sort(V.begin(), V.end());
    std::string R;
    for (const auto& S : V) R += (R.empty() ? "" : " ") + S;
    return R;
  }
  // First column of the first row; a query without rows throws from at() and fails the test.
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  // Owns the shared connections until the test ends, so those of data sets already replaced stay
  // alive too.
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
};

// The two modules over entities that must treat addresses alike.
const struct {
  const char* Modulo;
  const char* Provedor;
} Nichos[] = {{"DMCadFornecedores", "dspCadFornecedores"}, {"DMCadTransportadoras", "dspCadTransportadoras"}};

}  // namespace

// Key 0 filters by role, so suppliers give 14 alone. A real key ignores the role: the supplier
// provider answers customer 10, whose FORNECEDOR is 'N'.
TEST_F(CadastrosEntidades, PapelDaChaveZeroEQualquerEntidadePelaChave) {
  const struct {
    const char* Modulo;
    const char* Provedor;
    int Pk;
    const char* Codigos;
  } Casos[] = {
      {"DMCadFornecedores", "dspCadFornecedores", 0, "14"},
      {"DMCadFornecedores", "dspCadFornecedores", 10, "10"},
      {"DMCadTransportadoras", "dspCadTransportadoras", 0, "15"},
      {"DMCadTransportadoras", "dspCadTransportadoras", 14, "14"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Provedor) + " " + std::to_string(C.Pk));
    EXPECT_EQ(Coluna(*Abre(C.Modulo, C.Provedor, C.Pk), "CODIGO"), C.Codigos);
  }
}

TEST_F(CadastrosEntidades, EnderecosDeTipoTresEAcimaFicamDeFora) {
  for (const auto& N : Nichos) {
    SCOPED_TRACE(N.Modulo);
    // Emptied on each pass because the first one leaves addresses 3 and 4 behind, and the second
    // inserts the same keys again.
    Executa(Banco.Banco, {"delete from ENTIDADESENDERECOS",
                          "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 14, 1, 'UM')",
                          "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (2, 14, 2, 'DOIS')",
                          "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (3, 14, 3, 'TRES')",
                          "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (4, 14, 4, 'QUATRO')"});
    // Entity 14 is a supplier, yet the carrier module opens it as well, since a given key is
    // answered whatever the role.
    auto M = Abre(N.Modulo, N.Provedor, 14);
    auto E = Detalhe(*M, "QEnderecos");
    EXPECT_EQ(Coluna(*E, "ENDERECO"), "DOIS UM");
    while (!E->IsEmpty()) E->Delete();
    // The deletions are only held in the client until this save sends them.
    ASSERT_TRUE(M->GravaComTransacao());
    // The inner select fixes the order that list() joins in. Addresses 3 and 4 must survive
    // although the client emptied the whole detail it could see.
    EXPECT_EQ(Valor("select list(ENDERECO, ' ') from (select ENDERECO from ENTIDADESENDERECOS order by PK)"),
              "TRES QUATRO");
  }
}

TEST_F(CadastrosEntidades, ContatoDaTransportadoraGuardaCelularSkypeEPadrao) {
  auto M = Abre("DMCadTransportadoras", "dspCadTransportadoras", 15);
  auto C = Detalhe(*M, "QContatos");
  C->Append();
  C->FieldByName("NOME").SetAsString("JOSE");
  C->FieldByName("CELULAR").SetAsString("(11)98888-7777");
  C->FieldByName("SKYPE").SetAsString("jose.transp");
  C->FieldByName("PADRAO").SetAsString("S");
  C->Post();
  ASSERT_TRUE(M->GravaComTransacao());
  // Opened again so that the values compared come from the server and not from the client's own
  // copy.
  M = Abre("DMCadTransportadoras", "dspCadTransportadoras", 15);
  C = Detalhe(*M, "QContatos");
  ASSERT_EQ(C->RecordCount(), 1);
  EXPECT_EQ(C->FieldByName("CELULAR").AsString() + " " + C->FieldByName("SKYPE").AsString() + " " +
                C->FieldByName("PADRAO").AsString(),
            "(11)98888-7777 jose.transp S");
  // FindField answers null for a column that isn't there, so this checks that the carrier's
  // internet detail has no such column.
  EXPECT_EQ(Detalhe(*M, "QInternet")->FindField("FINANCEIRO"), nullptr);
}

TEST_F(CadastrosEntidades, VendedorComEstadoTipoDeComissaoEDetalhes) {
  // The seller row points to this commission type, whose description is read back through the
  // join.
  Executa(Banco.Banco, {"insert into TIPOCOMISSAO (PK, CODIGO, DESCRICAO) values (901, 901, 'SOBRE VENDA')"});
  auto V = Abre("DMCadVendedores", "dspCadVendedores", 0);
  V->Append();
  // The seller's key is given by hand so that it can be opened again as 7; the detail rows below
  // get neither key nor link here.
  V->FieldByName("PK").SetAsInteger(7);
  V->FieldByName("CODIGO").SetAsInteger(7);
  V->FieldByName("NOME").SetAsString("VENDEDOR");
  V->FieldByName("FK_EMPRESAS").SetAsInteger(1);
  V->FieldByName("FK_ESTADOS").SetAsInteger(35);
  V->FieldByName("FK_TIPOCOMISSAO").SetAsInteger(901);
  V->Post();
  auto I = Detalhe(*V, "QInternet");
  I->Append();
  I->FieldByName("ENDERECOINTERNET").SetAsString("vendedor@loja.com.br");
  I->Post();
  auto C = Detalhe(*V, "QCotaVenda");
  C->Append();
  C->FieldByName("COTAPREVISTA").SetAsString("1500");
  C->Post();
  // One save sends the seller and both detail rows together.
  ASSERT_TRUE(V->GravaComTransacao());

  V = Abre("DMCadVendedores", "dspCadVendedores", 7);
  ASSERT_EQ(V->RecordCount(), 1);
  // The row sent held only the keys 35 and 901; the state's initials and the description are
  // joined in by the server.
  EXPECT_EQ(V->FieldByName("SIGLAESTADOS").AsString() + " " + V->FieldByName("DESCRICAOTIPOCOMISSAO").AsString(),
            "SP SOBRE VENDA");
  I = Detalhe(*V, "QInternet");
  C = Detalhe(*V, "QCotaVenda");
  ASSERT_EQ(I->RecordCount(), 1);
  ASSERT_EQ(C->RecordCount(), 1);
  // No key was set on either detail before saving, so a value here was given on the server side.
  EXPECT_FALSE(I->FieldByName("PK").IsNull());
  EXPECT_FALSE(C->FieldByName("PK").IsNull());
  // Another company's seller is not answered.
  Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'OUTRA')",
                        "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS) values (8, 8, 'OUTRO', 3)"});
  // Key 0 lists the sellers of company 1: 7 is there, and 8 of company 3 is not.
  EXPECT_EQ(Coluna(*Abre("DMCadVendedores", "dspCadVendedores", 0), "CODIGO"), "7");
}
