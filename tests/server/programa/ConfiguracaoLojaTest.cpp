// The company configuration module over the protocol: one row per company
// and table, the common row, the billing date kept by its own routines, and
// the credentials kept encrypted by the server.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Log.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/os/Programa.h"
#include "server/core/DefinicaoModulo.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Drives the configuration module through a live test server and checks what it stored by SQL on
// the same database file. The fixture inserts company 2, logs in and points one shared connection
// at the module. A test opens a data set with Le, edits and posts it, sends it with Grava, then
// reads the column back with Valor or opens the provider again. The tables of providers and
// credentials feed the loops, so a new entry is covered by the same steps. The last test goes
// through the customers' module on the same login.
const struct {
  const char* Provedor;
  const char* Tabela;
} ProvedoresEmpresa[] = {
    {"dspConfiguracaoLoja", "CONFIGURACAOLOJA"},         {"dspConfiguracaoGeral", "CONFIGURACAOGERAL"},
    {"dspConfiguracaoProducao", "CONFIGURACAOPCP"},      {"dspConfiguracaoVendas", "CONFIGURACAOVENDAS"},
    {"dspConfiguracaoFaturamento", "CONFIGURACAOFATURAMENTO"}, {"dspConfiguracaoContratos", "CONFIGURACAOCONTRATOS"},
    {"dspConfiguracaoECF", "CONFIGURACAOECF"},           {"dspConfiguracaoEstoque", "CONFIGURACAOESTOQUE"},
    {"dspConfiguracaoSPED", "CONFIGURACAOSPED"},         {"dspConfiguracaoCompras", "CONFIGURACAOCOMPRAS"},
};

class ConfiguracaoLoja : public ::testing::Test {
protected:
  void SetUp() override {
    // Company 1 is used by the tests without being inserted, so the test database has to hold it
    // already.
    Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')"});
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMConfiguracaoLoja";
  }

  // An Empresa of zero leaves the company parameter alone, as for the common row. Without a Modulo
  // the fixture's connection is used; one passed in must outlive the data set, which keeps
  // pointing to it.
  std::unique_ptr<TKvClientDataSet> Le(const std::string& Provedor, int Empresa = 0,
                                       TKvSharedConnection* Modulo = nullptr) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Modulo ? Modulo : &Sh;
    D->ProviderName = Provedor;
    // The parameters come from the provider, so they are fetched before one is set by name, and
    // set before the opening that sends them.
    D->FetchParams();
    if (Empresa) D->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(Empresa);
    D->Abre();
    return D;
  }

  // The errors of the save, as the reconcile event receives them.
  static std::string Grava(TKvClientDataSet& D) {
    std::string Erros;
    // The handler writes to this call's own string, so each save installs a new one before
    // applying. An empty result means that no record was refused.
    D.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
      Erros += E.what();
      Acao = TReconcileAction::raCancel;
    };
    D.ApplyUpdates(0);
    return Erros;
  }

  // Gives the first column of the first row. "nenhuma" tells a missing row from a column that is
  // empty.
  std::string Valor(const std::string& Sql) {
    const TLinhas L = Linhas(Banco.Banco, Sql);
    return L.empty() ? "nenhuma" : L[0][0];
  }

  // The order of the members matters: the database opens the server's file and the connection
  // calls the server, so Servidor is built first and destroyed last.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

TEST_F(ConfiguracaoLoja, CadaTabelaUmaLinhaPorEmpresa) {
  // Each provider takes two keys: 901 and 902 for the first, 919 and 920 for the tenth.
  int Pk = 900;
  for (const auto& C : ProvedoresEmpresa) {
    SCOPED_TRACE(C.Provedor);
    auto D = Le(C.Provedor, 2);
    EXPECT_TRUE(D->IsEmpty());
    D->Append();
    D->FieldByName("PK").SetAsInteger(++Pk);
    D->FieldByName("FK_EMPRESAS").SetAsInteger(2);
    D->Post();
    EXPECT_EQ(Grava(*D), "");

    // Read again in a new data set, so the values come from the server and not from the rows D
    // holds.
    auto Lida = Le(C.Provedor, 2);
    ASSERT_EQ(Lida->RecordCount(), 1);
    EXPECT_EQ(Lida->FieldByName("PK").AsInteger(), Pk);
    EXPECT_EQ(Lida->FieldByName("FK_EMPRESAS").AsInteger(), 2);
    // Company 1 still has no row, which shows that the parameter limits the reading to the company
    // asked for.
    EXPECT_TRUE(Le(C.Provedor, 1)->IsEmpty());

    // A second row for the company is refused by the table's unique key.
    Lida->Append();
    // A fresh key, so that the refusal can only come from the repeated company and not from the
    // primary key.
    Lida->FieldByName("PK").SetAsInteger(++Pk);
    Lida->FieldByName("FK_EMPRESAS").SetAsInteger(2);
    Lida->Post();
    const std::string Erro = Grava(*Lida);
    // The constraint is named after the table, not the provider: dspConfiguracaoProducao has to
    // fail on UK_CONFIGURACAOPCP.
    EXPECT_NE(Erro.find("UK_" + std::string(C.Tabela)), std::string::npos) << Erro;
    EXPECT_EQ(Valor(std::string("select count(*) from ") + C.Tabela + " where FK_EMPRESAS = 2"), "1");
  }
}

TEST_F(ConfiguracaoLoja, LinhaComumAMesmaParaTodaEmpresa) {
  // Matches on the primary key, so it works whether or not row 1 is already there.
  Executa(Banco.Banco, {"update or insert into CONFIGURACAOCOMUM (PK, DIRETORIOSCHEMAS) values (1, '/schemas')"});
  for (int Empresa : {1, 2}) {
    SCOPED_TRACE(Empresa);
    TKvSharedConnection Outra;
    Outra.ParentConnection = Conexao.get();
    Outra.ChildName = "DMConfiguracaoLoja";
    auto D = Le("dspConfiguracaoCiomum", 0, &Outra);
    ASSERT_EQ(D->RecordCount(), 1);
    EXPECT_EQ(D->FieldByName("DIRETORIOSCHEMAS").AsString(), "/schemas");
  }
}

TEST_F(ConfiguracaoLoja, GravacaoNaoRestauraDataFaturamentoAntiga) {
  Executa(Banco.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DATAFATURAMENTO, USACAIXA)"
                        " values (50, 1, '2026-03-02', 'N')"});
  auto D = Le("dspConfiguracaoLoja", 1);
  // Changes the date behind the open data set, which still holds 2026-03-02.
  Executa(Banco.Banco, {"update CONFIGURACAOLOJA set DATAFATURAMENTO = '2026-03-05' where PK = 50"});
  D->Edit();
  D->FieldByName("USACAIXA").SetAsString("S");
  // The client now sends 2026-03-03, a changed value and not just an untouched old one. The save
  // must take USACAIXA and leave the date at 2026-03-05, without reporting a conflict.
  D->FieldByName("DATAFATURAMENTO").SetAsDateTime(D->FieldByName("DATAFATURAMENTO").AsDateTime() + 1);
  D->Post();
  EXPECT_EQ(Grava(*D), "");
  EXPECT_EQ(Valor("select USACAIXA || ' ' || DATAFATURAMENTO from CONFIGURACAOLOJA where PK = 50"), "S 2026-03-05");
}

TEST_F(ConfiguracaoLoja, FaturamentoMostraAContaDaCarteira) {
  Executa(Banco.Banco, {"insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
                        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE) values (70, 7)",
                        "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_CARTEIRACONTACORRENTE)"
                        " values (60, 1, 70)"});
  auto D = Le("dspConfiguracaoFaturamento", 1);
  // The configuration row holds only wallet 70; account 7 is reached through it.
  EXPECT_EQ(D->FieldByName("FK_CONTACORRENTE").AsInteger(), 7);
  // The system table proves that the account is no column of the configuration, so the provider
  // has to get it by a join.
  EXPECT_EQ(Valor("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'CONFIGURACAOFATURAMENTO'"
                  " and RDB$FIELD_NAME = 'FK_CONTACORRENTE'"),
            "0");
}

// The values cover a symbol, letters outside ASCII and the greatest length, each of which must
// survive encryption and reading back. The last two share row 60, in different columns.
const struct {
  const char* Provedor;
  const char* Tabela;
  const char* Coluna;
  const char* Senha;
} Credenciais[] = {
    {"dspConfiguracaoCiomum", "CONFIGURACAOCOMUM", "ENVIOEMAILSENHA", "Correio#2026"},
    {"dspConfiguracaoFaturamento", "CONFIGURACAOFATURAMENTO", "NFSEWSSENHA", "Prefeitura-Çéu"},
    {"dspConfiguracaoFaturamento", "CONFIGURACAOFATURAMENTO", "SENHACERTIFICADODIGITAL",
     // the longest the form accepts: 341 bytes
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
     "01234567890123456789012345678901234567890"},
};

// The settings answer the mask; the library's credentials, the clear value.
const char* ProvedorEmClaro(const std::string& Provedor) {
  // Every provider but the common one falls to the billing secrets, so a credential of another
  // table needs its own case here.
  return Provedor == "dspConfiguracaoCiomum" ? "dspContaEmailComum" : "dspSegredosFaturamento";
}

TEST_F(ConfiguracaoLoja, CredenciaisGuardadasCifradasELidasEmClaroSoPeloSeuProvedor) {
  const std::string Log = PastaDoPrograma() + "credenciais.log";
  // Removes what an earlier run left, so that the text searched at the end is this run's.
  std::remove(Log.c_str());
  DefineArquivoLog(Log);
  Executa(Banco.Banco, {"insert into CONFIGURACAOCOMUM (PK) values (1)",
                        "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (60, 1)"});
  TKvSharedConnection Lib;
  Lib.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  for (const auto& C : Credenciais) {
    SCOPED_TRACE(C.Coluna);
    // The common table has a single row and no company filter. The empty text also serves below as
    // the sign to open the provider without a company.
    const std::string Empresa = C.Tabela == std::string("CONFIGURACAOCOMUM") ? "" : " where FK_EMPRESAS = 1";
    auto D = Le(C.Provedor, Empresa.empty() ? 0 : 1);
    D->Edit();
    D->FieldByName(C.Coluna).SetAsString(C.Senha);
    D->Post();
    EXPECT_EQ(Grava(*D), "");

    EXPECT_EQ(Le(C.Provedor, Empresa.empty() ? 0 : 1)->FieldByName(C.Coluna).AsString(), MascaraSegredo);
    EXPECT_EQ(Le(ProvedorEmClaro(C.Provedor), Empresa.empty() ? 0 : 1, &Lib)->FieldByName(C.Coluna).AsString(),
              C.Senha);
    // Read by SQL, past the server, to see the column as it is stored.
    const std::string Guardado = Valor(std::string("select ") + C.Coluna + " from " + C.Tabela + Empresa);
    EXPECT_EQ(Guardado.find(C.Senha), std::string::npos);
    // A search backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(Guardado.rfind("AES1:", 0), 0u) << Guardado;
    EXPECT_NE(Guardado, CriptografaTexto(C.Senha, ConjuntoChavesSenhas));

    // The stored-value cipher's form of older databases reads in clear too.
    Executa(Banco.Banco, {std::string("update ") + C.Tabela + " set " + C.Coluna + " = '" +
                          CriptografaTexto("Antiga-1", ConjuntoChavesSenhas) + "'" + Empresa});
    // The old form was written straight into the table, so this reading shows the server telling
    // the two forms apart by itself.
    EXPECT_EQ(Le(ProvedorEmClaro(C.Provedor), Empresa.empty() ? 0 : 1, &Lib)->FieldByName(C.Coluna).AsString(),
              "Antiga-1");

    // No text reads the column, on the provider that has it in clear or any other.
    for (const std::string& Sql : {std::string("select ") + C.Coluna + " from " + C.Tabela,
                                   std::string("select T.") + C.Coluna + " as X, T.PK from " + C.Tabela + " T"})
      for (const char* Provedor : {ProvedorEmClaro(C.Provedor), "DSPGenericoKovra"}) {
        // Two texts on two providers, four refusals for each credential. The second text renames
        // the column, so a check of the result's column names alone would let it pass.
        SCOPED_TRACE(Sql + " em " + Provedor);
        try {
          Lib.AS_GetRecords(Provedor, -1, false, Sql, TParams());
          ADD_FAILURE() << "leu";
        } catch (const EErroServidor& E) {
          // The exact message is required, so an SQL error from a badly written text does not
          // count as a refusal.
          EXPECT_STREQ(E.what(), MensagemTextoRecusado);
        }
      }
  }
  DefineArquivoLog("");
  std::ifstream Arquivo(Log);
  std::stringstream Texto;
  Texto << Arquivo.rdbuf();
  for (const auto& C : Credenciais) EXPECT_EQ(Texto.str().find(C.Senha), std::string::npos) << C.Coluna;
  EXPECT_EQ(Texto.str().find("Antiga-1"), std::string::npos);

  // An unauthenticated session reaches nothing.
  auto SemLogin = Servidor.Conecta();
  // A second connection to the same server, on which no login is made; the fixture's own stays
  // logged in.
  TKvSharedConnection Modulo;
  Modulo.ParentConnection = SemLogin.get();
  Modulo.ChildName = "DMConfiguracaoLoja";
  try {
    Le("dspConfiguracaoCiomum", 0, &Modulo);
    ADD_FAILURE() << "leu sem login";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find(MensagemSemLogin), std::string::npos) << E.what();
  }
}

// With "CLIENTES/FORNECEDORES" numbered sequentially for the company, an
// entity inserted without a code through the server comes back numbered.
TEST_F(ConfiguracaoLoja, EntidadeSemCodigoVoltaNumerada) {
  // The type's key is looked up by its description. The last number is 500 and an entity already
  // has that code, so the next one must be 501.
  Executa(Banco.Banco, {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                        " select 1, 1, PK, 'S', 500 from TIPOCADASTRO where DESCRICAO = 'CLIENTES/FORNECEDORES'",
                        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (1, 1, 500, 'JA EXISTE')"});
  // Written through the customers' module, as the client writes one.
  TKvSharedConnection Clientes;
  Clientes.ParentConnection = Conexao.get();
  Clientes.ChildName = "DMCadClientes";
  TKvClientDataSet Inclui;
  Inclui.RemoteServer = &Clientes;
  Inclui.ProviderName = "dspCadClientes";
  Inclui.FetchParams();
  // No entity has key 2 yet, so the data set opens empty and ready for the insertion.
  Inclui.Params.ParamByName("Pk").Value = TValor::Inteiro32(2);
  Inclui.Params.ParamByName("Fk_GrupoEmpresas").Value = TValor::Inteiro32(1);
  Inclui.Abre();
  Inclui.Append();
  Inclui.FieldByName("PK").SetAsInteger(2);
  Inclui.FieldByName("FK_EMPRESAS").SetAsInteger(1);
  Inclui.FieldByName("NOME").SetAsString("NOVA");
  Inclui.Post();
  EXPECT_EQ(Grava(Inclui), "");
  // CODIGO was never set on the client, so the number can only have been given on the server's
  // side.
  EXPECT_EQ(Valor("select CODIGO from ENTIDADES where PK = 2"), "501");
}

}  // namespace
