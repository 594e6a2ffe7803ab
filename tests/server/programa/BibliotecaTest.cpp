// The library module and the static tables module over the protocol: the
// login through dspDireitoSistema, the rights of the session's own user,
// another user's consent, holidays and the store settings row.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesDocumentos.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/os/Programa.h"
#include "server/core/FalhasLogin.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

std::string Hash(const char* Senha) { return HashSenhaUsuario(Senha, 1000); }

// Users of system 2: COMUM (10) may not delete on CadClientes; CHEFE (11)
// supervises the system; SEMSISTEMA (12) has no right to it. COMUM's group
// disables BtnExclui and hides BtnImprime, COMUM's own row shows BtnImprime.
class Biblioteca : public ::testing::Test {
protected:
  // No login is made here: the session starts without a user, and each test enters as the one it
  // needs or checks what is refused before that.
  void SetUp() override {
    TBancoTeste B(Servidor.Arquivo());
    // COMUM's rights come by two paths: his own, user 10, system row 110 and form row 310, and his
    // group's, group 20, system row 200 and form row 300. EXCLUE is 'N' in 310 and 'S' in 300, so
    // the two can be told apart. CHEFE has ACESSO 'N' and gets in as system supervisor.
    // CadClientes is deleted and inserted again so that its key is the 30 the other rows refer to.
    Executa(B.Banco, {
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" +
            Hash("COMUM1") + "', 'N')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (11, 111, 'CHEFE', '" + Hash("CHEFE1") + "')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA) values (12, 112, 'SEMSISTEMA', '" + Hash("X1") + "')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO, SUPERVISORSISTEMA) values (111, 2, 11, 'N', 'S')",
        "insert into GRUPOS (PK, CODIGO, NOME) values (20, 20, 'VENDAS')",
        "insert into GRUPOSSISTEMA (PK, FK_GRUPOS, FK_SISTEMAS, ACESSO) values (200, 20, 2, 'S')",
        "insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (100, 20, 10)",
        "delete from FORMS where NOMEINTERNO = 'CadClientes'",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (30, 2, 'CadClientes')",
        "insert into FORMSGRUPO (PK, FK_FORMS, FK_GRUPOSSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (300, 30, 200, 'S', 'S', 'S', 'S', 'S')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (310, 30, 110, 'S', 'S', 'S', 'N', 'S')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (40, 'BtnExclui')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (41, 'BtnImprime')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (400, 40, 300, 'N', 'S')",
        "insert into COMPONENTESGRUPO (PK, FK_COMPONENTES, FK_FORMSGRUPO, HABILITADO, VISIVEL) values (401, 41, 300, 'S', 'N')",
        "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL) values (410, 41, 310, 'S', 'S')",
        "insert into FERIADOS (PK, DESCRICAO, DIAMES, FERIADOFIXO, TIPOFERIADO) values (1, 'Teste', '05/04', 'S', 'F')",
    });
    ShCLib.ParentConnection = Conexao.get();
    ShCLib.ChildName = "DMLib";
  }

  // The provider's answer to the parameters, by name.
  std::unique_ptr<TKvClientDataSet> Le(TKvSharedConnection& Sh, const std::string& Provedor,
                                       const std::vector<std::pair<const char*, TValor>>& Valores) {
    // The order matters: the server and the provider name must be set before FetchParams, which
    // brings the parameters that ParamByName then finds, and Abre sends them last. Parameters not
    // in Valores stay as fetched. The data set keeps the address of Sh, so it must not outlive
    // that connection.
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // Reading this provider is the login itself: on success the session of Conexao belongs to the
  // user from then on, even when the caller drops the returned data set. A user without the right
  // to the system gets a row saying so, not an exception.
  std::unique_ptr<TKvClientDataSet> Entra(const char* Usuario, const char* Senha) {
    return Le(ShCLib, "dspDireitoSistema",
              {{"iPkSistema", TValor::Inteiro32(2)}, {"cNomeUsuario", TValor::Texto(Usuario)},
               {"cSenha", TValor::Texto(Senha)}});
  }

  // Turns the outcome into a text that can be compared: the error's message, or "leu" when the
  // provider answered, which then shows up in the failed comparison.
  std::string ErroAoLer(TKvSharedConnection& Sh, const std::string& Provedor,
                        const std::vector<std::pair<const char*, TValor>>& Valores) {
    try {
      Le(Sh, Provedor, Valores);
    } catch (const std::exception& E) {
      return E.what();
    }
    return "leu";
  }

  // The key is only what the client claims; the tests send another user's to check that the answer
  // doesn't follow it.
  std::string DireitoForm(const char* Campo, int PkUsuarioEnviado) {
    auto D = Le(ShCLib, "dspDireitoForm",
                {{"iPkSistema", TValor::Inteiro32(2)}, {"iPkUsuario", TValor::Inteiro32(PkUsuarioEnviado)},
                 {"sNomeInternoForm", TValor::Texto("CadClientes")}});
    return D->FieldByName(Campo).AsString();
  }

  // Asks for the consent of the user whose name and password are given, while the session keeps
  // its own user.
  std::unique_ptr<TKvClientDataSet> Autoriza(const char* Usuario, const char* Senha, int Operacao) {
    return Le(ShCLib, "dspDireitoAutorizante",
              {{"iPkSistema", TValor::Inteiro32(2)}, {"cNomeUsuario", TValor::Texto(Usuario)},
               {"cSenha", TValor::Texto(Senha)}, {"sNomeInternoForm", TValor::Texto("CadClientes")},
               {"iTipoOperacao", TValor::Inteiro32(Operacao)}, {"cNomeInternoRotina", TValor::Texto("")}});
  }

  // Servidor must be declared before Conexao, whose initializer calls it, and both before ShCLib,
  // which is destroyed first because it points to the connection.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection ShCLib;
};

TEST_F(Biblioteca, LoginPeloProvedorRespondeODireitoEAbreASessao) {
  // The administrator isn't inserted by SetUp; the user comes with the test database, under key 1.
  // The name is sent in lower case.
  auto Direito = Entra("administrador", SenhaAdministradorTeste);
  EXPECT_EQ(Direito->FieldByName("cDireitoSistema").AsString(), "S");
  EXPECT_EQ(Direito->FieldByName("iPkUsuario").AsInteger(), 1);
  EXPECT_EQ(Direito->FieldByName("iCodigoUsuario").AsInteger(), 1);
  EXPECT_EQ(Direito->FieldByName("cSupervisorGeral").AsString(), "S");
  // A module opened on the same connection shows that the provider's answer also started a
  // session.
  EXPECT_NE(Conexao->AbreModulo("DMCadEmpresas"), 0);
}

TEST_F(Biblioteca, SenhaErradaRecusadaComOTextoEContada) {
  // The count belongs to the process, shared by the server and the tests, and may already hold
  // failures of other tests, so the difference is checked and not a fixed number.
  const int Antes = FalhasLogin().Falhas("COMUM");
  // The name goes out as "comum" and the failure is counted under "COMUM": changing the letter
  // case doesn't start a new count.
  const std::string Erro = ErroAoLer(ShCLib, "dspDireitoSistema",
                                     {{"iPkSistema", TValor::Inteiro32(2)}, {"cNomeUsuario", TValor::Texto("comum")},
                                      {"cSenha", TValor::Texto("ERRADA")}});
  EXPECT_EQ(Erro, MensagemLoginRecusado);
  EXPECT_EQ(FalhasLogin().Falhas("COMUM"), Antes + 1);
  // An unknown name gets the same text as a wrong password, so the answer doesn't tell which names
  // exist.
  EXPECT_EQ(ErroAoLer(ShCLib, "dspDireitoSistema",
                      {{"iPkSistema", TValor::Inteiro32(2)}, {"cNomeUsuario", TValor::Texto("NINGUEM")},
                       {"cSenha", TValor::Texto("COMUM1")}}),
            MensagemLoginRecusado);
  // Still without a login; the right password then clears the name's count.
  EXPECT_THROW(Conexao->AbreModulo("DMCadEmpresas"), EErroServidor);
  // The stored hash was made from "COMUM1" and "comum1" is accepted too, so the password's letter
  // case doesn't matter here.
  EXPECT_EQ(Entra("COMUM", "comum1")->FieldByName("iPkUsuario").AsInteger(), 10);
  EXPECT_EQ(FalhasLogin().Falhas("COMUM"), 0);
}

TEST_F(Biblioteca, UsuarioSemDireitoAoSistemaNaoEntra) {
  // The password is right but the user has no USUARIOSPORSISTEMA row. The answer is 'N' in a
  // normal row, and the attempt to open a module below proves that no session was left behind.
  EXPECT_EQ(Entra("SEMSISTEMA", "X1")->FieldByName("cDireitoSistema").AsString(), "N");
  try {
    Conexao->AbreModulo("DMCadEmpresas");
    ADD_FAILURE() << "abriu sem login";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemSemLogin);
  }
}

TEST_F(Biblioteca, SemLoginTodoOutroProvedorRecusa) {
  // The providers are taken from the server's own catalogue, so one added later to this module is
  // covered without touching the test.
  const DefinicaoModulo* Lib = CatalogoModulos().Procura("TRDMLib");
  ASSERT_NE(Lib, nullptr);
  std::vector<const DefinicaoProvedor*> Provedores;
  // P must stay a reference: the vector keeps addresses of the catalogue's entries, and the
  // address of a copy would be invalid after each turn of the loop.
  for (const DefinicaoProvedor& P : Lib->Provedores) Provedores.push_back(&P);
  for (const DefinicaoModulo& D : Lib->DataModules)
    for (const DefinicaoProvedor& P : D.Provedores) Provedores.push_back(&P);
  // Without a lower limit, a catalogue read wrongly as empty would let the loop below pass with
  // nothing checked.
  ASSERT_GT(Provedores.size(), 20u);  // the data modules' too
  for (const DefinicaoProvedor* Provedor : Provedores) {
    const DefinicaoProvedor& P = *Provedor;
    // The login provider has to answer before there is a user, so it is the exception.
    if (P.Papel == TPapelProvedor::Login) continue;
    SCOPED_TRACE(P.Nome);
    try {
      // The text would be refused after a login too, with another message. Expecting the missing
      // login's message for each provider shows that the session is checked before the text.
      ShCLib.AS_GetRecords(P.Nome, -1, false, "select NOME, SENHA from USUARIOS", TParams());
      ADD_FAILURE() << "respondeu sem login";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(), MensagemSemLogin);
    }
  }
  TParams Params;
  try {
    // A command that would clear each password if it ran; the count at the end of the test looks
    // at the database for its effect.
    ShCLib.AS_Execute("dspCadImagens", "update USUARIOS set SENHA = null", Params);
    ADD_FAILURE() << "executou sem login";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemSemLogin);
  }
  EXPECT_THROW(ShCLib.GetProviderNames(), EErroServidor);
  TBancoTeste B(Servidor.Arquivo());
  // SetUp writes passwords to USUARIOS, but the check is made on SENHASUSUARIOS: no user may be
  // left without a row there, so the expected count is 0.
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from USUARIOS U"
                            " where not exists (select 1 from SENHASUSUARIOS S where S.FK_USUARIOS = U.PK)"),
            (TLinhas{{"0"}}));
}

TEST_F(Biblioteca, DireitosSaoDoUsuarioDaSessao) {
  Entra("COMUM", "COMUM1");
  // Whatever key the client sends, the answer is the session user's.
  EXPECT_EQ(DireitoForm("sExclue", 1), "N");
  EXPECT_EQ(DireitoForm("sInclue", 1), "S");
  // COMUM has no USUARIOSPOREMPRESA row, so the answer for company 1 is 'N', again with the
  // administrator's key sent.
  auto Empresa = Le(ShCLib, "dspDireitoEmpresa",
                    {{"iPkSistema", TValor::Inteiro32(2)}, {"iPkUsuario", TValor::Inteiro32(1)},
                     {"iPkEmpresa", TValor::Inteiro32(1)}});
  EXPECT_EQ(Empresa->FieldByName("cResult").AsString(), "N");
}

// The session user's own mail account, whatever key the client sends; the
// password in its earlier clear form or encrypted; never read by a text.
TEST_F(Biblioteca, ContaEmailSoDoUsuarioDaSessao) {
  // Encrypted with the key file that ArquivoChaveSegredos names; the server has to use the same
  // key to give back "Cifrada-2".
  const std::string Cifrada = GravaSegredo("Cifrada-2", TChaveSegredos::Abre(ArquivoChaveSegredos()));
  // The clear value has a space at each end, and both must come back: the password isn't trimmed
  // on the way. The encrypted one must be read as its clear text, never as stored.
  const struct {
    const char* Caso;
    std::string Guardada;
    const char* Lida;
  } Casos[] = {{"em claro", " Clara-1 ", " Clara-1 "}, {"cifrada", Cifrada, "Cifrada-2"}};
  Entra("COMUM", "COMUM1");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TBancoTeste B(Servidor.Arquivo());
    // CHEFE's account is filled in too, so that an answer following the key sent would return
    // visibly different values.
    Executa(B.Banco, {"update USUARIOS set ENVIOEMAILCONTA = 'comum@empresa.com.br', ENVIOEMAILPORTA = 587,"
                      " ENVIOEMAILSENHA = '" + C.Guardada + "' where PK = 10",
                      "update USUARIOS set ENVIOEMAILCONTA = 'chefe@empresa.com.br', ENVIOEMAILSENHA = 'Chefe-3'"
                      " where PK = 11"});
    // His own key, CHEFE's and one that belongs to nobody must all give COMUM's account.
    for (const int Pedido : {10, 11, 0}) {
      SCOPED_TRACE(Pedido);
      auto Conta = Le(ShCLib, "dspContaEmailUsuario", {{"iPkUsuario", TValor::Inteiro32(Pedido)}});
      ASSERT_EQ(Conta->RecordCount(), 1);
      EXPECT_EQ(Conta->FieldByName("ENVIOEMAILCONTA").AsString(), "comum@empresa.com.br");
      EXPECT_EQ(Conta->FieldByName("ENVIOEMAILPORTA").AsInteger(), 587);
      EXPECT_EQ(Conta->FieldByName("ENVIOEMAILSENHA").AsString(), C.Lida);
    }
    // The account's own provider and the generic one must both refuse a text, even for the session
    // user's own row.
    for (const char* Provedor : {"dspContaEmailUsuario", "DSPGenericoKovra"}) {
      SCOPED_TRACE(Provedor);
      try {
        ShCLib.AS_GetRecords(Provedor, -1, false, "select ENVIOEMAILSENHA from USUARIOS where PK = 10", TParams());
        ADD_FAILURE() << "leu";
      } catch (const EErroServidor& E) {
        EXPECT_STREQ(E.what(), MensagemTextoRecusado);
      }
    }
  }
  // The account is never written through its provider.
  TBancoTeste B(Servidor.Arquivo());
  Executa(B.Banco, {"update USUARIOS set ENVIOEMAILSENHA = 'Clara-1' where PK = 10"});
  // No parameter is given at all, and the session still decides whose account comes back.
  auto Conta = Le(ShCLib, "dspContaEmailUsuario", {});
  Conta->Edit();
  Conta->FieldByName("ENVIOEMAILCONTA").SetAsString("outra@empresa.com.br");
  // Post changes only the client's copy. The refusal is expected from ApplyUpdates, which sends
  // the change, and the database is then read to confirm that the address is the old one.
  Conta->Post();
  EXPECT_THROW(Conta->ApplyUpdates(0), std::exception);
  EXPECT_EQ(Linhas(B.Banco, "select ENVIOEMAILCONTA from USUARIOS where PK = 10"),
            (TLinhas{{"comum@empresa.com.br"}}));
}

TEST_F(Biblioteca, OutroUsuarioAutorizaUmaOperacao) {
  Entra("COMUM", "COMUM1");
  // CHEFE has no row of his own for the form: his consent rests on being the system's supervisor.
  auto Chefe = Autoriza("chefe", "CHEFE1", 3);
  EXPECT_EQ(Chefe->FieldByName("iPkUsuario").AsInteger(), 11);
  EXPECT_EQ(Chefe->FieldByName("cDireito").AsString(), "S");
  // The session's user gets no more by naming himself: operation 3 is denied to COMUM, while
  // operation 0 is granted with the same name and password. The pair shows that the answer depends
  // on the operation and not just on the password.
  EXPECT_EQ(Autoriza("COMUM", "COMUM1", 3)->FieldByName("cDireito").AsString(), "N");
  EXPECT_EQ(Autoriza("COMUM", "COMUM1", 0)->FieldByName("cDireito").AsString(), "S");
  try {
    Autoriza("CHEFE", "ERRADA", 3);
    ADD_FAILURE() << "autorizou com a senha errada";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemLoginRecusado);
  }
  // The session stays COMUM's.
  EXPECT_EQ(DireitoForm("sExclue", 11), "N");
}

TEST_F(Biblioteca, DireitoDoUsuarioSobrepoeODoGrupoNosComponentes) {
  Entra("COMUM", "COMUM1");
  auto D = Le(ShCLib, "dspDireitosComponentesForm",
              {{"sNomeInternoForm", TValor::Texto("CadClientes")}, {"iPkSistema", TValor::Inteiro32(2)},
               {"iPkUsuario", TValor::Inteiro32(1)}});
  std::map<std::string, std::string> Linhas;
  // Each component maps to its two flags joined, enabled then visible. BtnExclui has only the
  // group's row, 'N' and 'S', hence "NS". BtnImprime is 'S' and 'N' in the group and 'S' and 'S'
  // in COMUM's own row, which wins, hence "SS".
  for (D->First(); !D->Eof(); D->Next())
    Linhas[D->FieldByName("NomeInternoComponente").AsString()] =
        D->FieldByName("Habilitado").AsString() + D->FieldByName("Visivel").AsString();
  EXPECT_EQ(Linhas, (std::map<std::string, std::string>{{"BtnExclui", "NS"}, {"BtnImprime", "SS"}}));
  // The form's name with its letter case.
  auto Outro = Le(ShCLib, "dspDireitosComponentesForm",
                  {{"sNomeInternoForm", TValor::Texto("CADCLIENTES")}, {"iPkSistema", TValor::Inteiro32(2)},
                   {"iPkUsuario", TValor::Inteiro32(10)}});
  EXPECT_TRUE(Outro->IsEmpty());
}

TEST_F(Biblioteca, FeriadoComDiaEMesNaOrdem) {
  Entra("COMUM", "COMUM1");
  // EhFeriadoEmpresa takes its connection from this global object, so it must be set before the
  // calls and cleared after them: ShCLib ends with the test. The checks between are EXPECT, which
  // don't return early and so can't skip the clearing.
  KvAmbiente().RemoteServer = &ShCLib;
  // The holiday is stored as '05/04', day before month: 5 April is a holiday and 4 May isn't. The
  // provider's MesDia turns the same value round to "0405".
  EXPECT_TRUE(EhFeriadoEmpresa(1, EncodeDate(2027, 4, 5)));
  EXPECT_FALSE(EhFeriadoEmpresa(1, EncodeDate(2027, 5, 4)));
  KvAmbiente().RemoteServer = nullptr;
  auto Feriados = Le(ShCLib, "dspCadFeriados", {{"Pk", TValor::Inteiro32(0)}});
  EXPECT_EQ(Feriados->FieldByName("MesDia").AsString(), "0405");
}

TEST_F(Biblioteca, ConfiguracaoLojaJuntaAsConfiguracoesDaEmpresa) {
  {
    // Company 2 gets no CONFIGURACAOLOJA row, and the common settings belong to no company, so the
    // test can tell the two sources apart.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Sem Configuração')",
                      "insert into CONFIGURACAOCOMUM (PK, DIRETORIOTABELAS) values (1, '/tabelas')",
                      "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CAPTIONREFERENCIA) values (1, 1, 'Ref.')"});
  }
  EntraComoAdministrador(*Conexao);
  TKvSharedConnection Sh;
  Sh.ParentConnection = Conexao.get();
  Sh.ChildName = "DMTabelasEstaticas";
  auto Loja = [&](int Empresa) { return Le(Sh, "dspConfiguracaoLoja", {{"FK_EMPRESAS", TValor::Inteiro32(Empresa)}}); };
  auto Com = Loja(1);
  ASSERT_FALSE(Com->IsEmpty());
  EXPECT_EQ(Com->FieldByName("CaptionReferencia").AsString(), "Ref.");
  EXPECT_EQ(Com->FieldByName("DiretorioTabelas").AsString(), "/tabelas");
  EXPECT_FALSE(Com->FieldByName("DATABANCO").IsNull());
  // A company without store settings still gets its row: the store's columns are null and the
  // common ones are filled in. An inner join of the two tables would return nothing here.
  auto Sem = Loja(2);
  ASSERT_FALSE(Sem->IsEmpty());
  EXPECT_TRUE(Sem->FieldByName("CaptionReferencia").IsNull());
  EXPECT_EQ(Sem->FieldByName("DiretorioTabelas").AsString(), "/tabelas");
  // A company not registered is no company of the user's.
  try {
    Loja(999);
    ADD_FAILURE() << "leu";
  } catch (const EErroServidor& E) {
    EXPECT_EQ(E.what(), MensagemAcessoNegadoEmpresa("999"));
  }
  // The data set is a temporary that lives until the end of this statement, so the field's pointer
  // may be tested here but not kept.
  EXPECT_TRUE(Le(Sh, "dspTipoFrete", {})->FindField("Descricao"));
}

TEST_F(Biblioteca, ProvedoresDeImpressaoEConfiguracao) {
  {
    TBancoTeste B(Servidor.Arquivo());
    // Label settings 1, 2 and 3 use standards 2, 3 and 4. The report rows further down form a
    // chain, layout 5, area 50 and field 500, which the layout providers are expected to follow.
    Executa(B.Banco, {"insert into CONFIGURACAOETIQUETAS (PK, CODIGO, FK_PADRAOETIQUETA) values (1, 1, 2)",
                      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, FK_PADRAOETIQUETA) values (2, 2, 3)",
                      "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, FK_PADRAOETIQUETA) values (3, 3, 4)",
                      "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, CAMPO) values (1, 3, 'DESCRICAO')",
                      "update DRIVERIMPRESSORA set DESCRICAO = 'Térmica' where PK = 1",
                      "insert into TIPOIMPRESSORA (PK, FK_DRIVERIMPRESSORA, CODIGO, NOME) values (1, 1, 1, 'Zebra Loja')",
                      "insert into LAYOUTSCUSTOMIZADOS (PK, CODIGO, DESCRICAO) values (5, 5, 'Clientes')",
                      "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO) values (50, 5, 1)",
                      "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, NOMECAMPO) values (500, 50, 'NOME')",
                      "insert into CONFIGURACAOPADRAOFORMS (PK, FK_FORMS, GRIDFORM) values (1, 30, 'Colunas')"});
  }
  EntraComoAdministrador(*Conexao);
  // Gathers the keys in a set, so the comparison doesn't depend on the order of the rows.
  auto Pks = [](TKvClientDataSet& D) {
    std::set<int> R;
    for (D.First(); !D.Eof(); D.Next()) R.insert(D.FieldByName("Pk").AsInteger());
    return R;
  };
  // Standards 3 and 4 answer as one group: asking for either gives settings 2 and 3, although each
  // has just one of them. Standard 2 gives setting 1 alone.
  const struct {
    int Padrao;
    std::set<int> Configuracoes;
  } Padroes[] = {{4, {2, 3}}, {3, {2, 3}}, {2, {1}}};
  for (const auto& C : Padroes) {
    SCOPED_TRACE(C.Padrao);
    auto D = Le(ShCLib, "dspCadConfigEtiquetas",
                {{"Pk", TValor::Inteiro32(0)}, {"iFK_PadraoEtiqueta", TValor::Inteiro32(C.Padrao)}});
    EXPECT_EQ(Pks(*D), C.Configuracoes);
  }
  // A key narrows the list to one setting: 3 is found while asking for standard 3, although its
  // own is 4, as the two are grouped.
  EXPECT_EQ(Pks(*Le(ShCLib, "dspCadConfigEtiquetas",
                    {{"Pk", TValor::Inteiro32(3)}, {"iFK_PadraoEtiqueta", TValor::Inteiro32(3)}})),
            (std::set<int>{3}));
  auto Etiqueta = Le(ShCLib, "dspConfigEtiquetas", {{"Pk", TValor::Inteiro32(3)}});
  // The nested data sets only have to exist as fields of the answer; their rows are not checked
  // here.
  EXPECT_NE(Etiqueta->FindField("qCamposEtiqueta"), nullptr);
  EXPECT_NE(Etiqueta->FindField("QImagensEtiquetas"), nullptr);
  EXPECT_EQ(Le(ShCLib, "dspTodosCamposEtiqueta", {{"Pk", TValor::Inteiro32(3)}})->RecordCount(), 1);

  // The provider must open and come back with no rows, even though an area is stored.
  EXPECT_TRUE(Le(ShCLib, "dspAreasRelatorioAuxiliar", {})->IsEmpty());
  auto Layout = Le(ShCLib, "dspLayOutsCustomizados", {{"Pk", TValor::Inteiro32(5)}});
  EXPECT_EQ(Layout->FieldByName("Descricao").AsString(), "Clientes");
  EXPECT_NE(Layout->FindField("qAreasRelatorio"), nullptr);
  EXPECT_NE(Layout->FindField("qTodosAcumuladoresRelatorio"), nullptr);
  // The key sent is the layout's, 5, not the field's or the area's: field 500 is reached through
  // area 50.
  auto Todos = Le(ShCLib, "dspTodosCamposRelatorio", {{"Pk", TValor::Inteiro32(5)}});
  EXPECT_EQ(Todos->FieldByName("NomeCampo").AsString(), "NOME");

  // The printer is found whatever the letter case of its name, and Descricao comes from its
  // driver's row, with the accent intact.
  auto Impressora = Le(ShCLib, "dspConsultaTipoImpressora", {{"NomeTipoImpressora", TValor::Texto("zebra LOJA")}});
  EXPECT_EQ(Impressora->FieldByName("Descricao").AsString(), "Térmica");
  auto PorTipo = Le(ShCLib, "dspCadTipoImpressora", {{"TipoSelect", TValor::Inteiro32(2)}, {"Pk", TValor::Inteiro32(0)}});
  EXPECT_EQ(PorTipo->FieldByName("Nome").AsString(), "Zebra Loja");
  // The form is stored as CadClientes and asked for in lower case: these two providers ignore the
  // case, unlike the one for component rights, which returns nothing for another spelling.
  const std::vector<std::pair<const char*, TValor>> Form = {{"iPkSistema", TValor::Inteiro32(2)},
                                                            {"sNomeFormulario", TValor::Texto("cadclientes")}};
  EXPECT_EQ(Le(ShCLib, "dspForms", Form)->FieldByName("Pk").AsInteger(), 30);
  EXPECT_EQ(Le(ShCLib, "dspCadConfigPadraoForms", Form)->FieldByName("GridForm").AsString(), "Colunas");
  try {
    // An unknown provider must be refused by name, with this exact text, and not answered with an
    // empty packet.
    ShCLib.AS_GetRecords("dspNaoExiste", -1, false, "", TParams());
    ADD_FAILURE() << "leu";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), "Provider not exported: dspNaoExiste");
  }
}

// Not even the administrator's SQL text runs, with its parameters or without.
TEST_F(Biblioteca, NenhumProvedorRodaOSqlDoCliente) {
  // Entering as the administrator rules out a refusal for lack of login or of rights, so the
  // message expected below can only be about the text itself.
  EntraComoAdministrador(*Conexao);
  TParams Pk;
  Pk.CreateParam(TFieldType::ftInteger, "PK").Value = TValor::Inteiro32(1);
  for (const char* Provedor : {"DSPGenericoKovra", "dspLookups", "dspCadImagens"}) {
    SCOPED_TRACE(Provedor);
    try {
      ShCLib.AS_GetRecords(Provedor, -1, false, "select NOME from USUARIOS where PK = :PK", Pk);
      ADD_FAILURE() << "leu";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(), MensagemTextoRecusado);
    }
  }
}

TEST_F(Biblioteca, CorreioETabelasNosSeusBancos) {
  // Each extra database has its own tables and the procedures its providers call. PRODUTOS here
  // has an EAN column and is separate from the main database's table of the same name.
  const std::string Correio = CriaBancoFixo(Servidor.Arquivo(), "correio", {
      "create table CEP (CEP varchar(8), LOGRADOURO varchar(100), UF varchar(2))",
      "insert into CEP values ('01310100', 'Avenida Paulista', 'SP')",
      "create procedure P_PESQUISARCEP (SCEP varchar(8)) returns (CEP varchar(8), LOGRADOURO varchar(100), UF varchar(2))"
      " as begin for select CEP, LOGRADOURO, UF from CEP where CEP = :SCEP into :CEP, :LOGRADOURO, :UF do suspend; end",
  });
  const std::string Tabelas = CriaBancoFixo(Servidor.Arquivo(), "tabelas", {
      "create table PRODUTOS (EAN varchar(14), DESCRICAO varchar(60), NCM varchar(10))",
      "insert into PRODUTOS values ('7891000100103', 'LEITE CONDENSADO', '04029900')",
      "create procedure P_PRODUTOSPOREAN (SPESQUISA varchar(14))"
      " returns (SCODIGOBARRA varchar(14), SDESCRICAO varchar(60), SNCM varchar(10)) as begin"
      " for select EAN, DESCRICAO, NCM from PRODUTOS where EAN = :SPESQUISA into :SCODIGOBARRA, :SDESCRICAO, :SNCM"
      " do suspend; end",
      "create procedure P_PRODUTOSPORDESCRICAO (SPESQUISA varchar(60))"
      " returns (SCODIGOBARRA varchar(14), SDESCRICAO varchar(60), SNCM varchar(10)) as begin"
      " for select EAN, DESCRICAO, NCM from PRODUTOS where DESCRICAO containing :SPESQUISA"
      " into :SCODIGOBARRA, :SDESCRICAO, :SNCM do suspend; end",
  });
  const std::string Ini = PastaDoPrograma() + "ServerKovraEmpresarial.ini";
  // Rewrites the whole settings file with the main database unchanged and the given postal-code
  // one. The stream is a temporary, closed when the statement ends, so the file is complete before
  // the next request.
  const auto Configura = [&](const std::string& ArquivoCorreio) {
    std::ofstream(Ini) << "[Server]\nServerName=" << Servidor.Arquivo() << "\n[Correio]\nServerName=" << ArquivoCorreio
                       << "\n[Tabelas]\nServerName=" << Tabelas << "\n";
  };
  EntraComoAdministrador(*Conexao);

  // A postal-code database that cannot be reached fails only its own providers.
  Configura(Correio + ".falta");
  EXPECT_THROW(Le(ShCLib, "DspCorreio", {{"sCep", TValor::Texto("01310100")}}), EErroServidor);
  EXPECT_TRUE(Le(ShCLib, "dspLookups", {})->IsEmpty());

  Configura(Correio);
  // Once the settings are right, a second connection to the module is used for the rest of the
  // test, not the one that met the failure.
  TKvSharedConnection Sh;
  Sh.ParentConnection = Conexao.get();
  Sh.ChildName = "DMLib";
  EXPECT_EQ(Le(Sh, "DspCorreio", {{"sCep", TValor::Texto("01310100")}})->FieldByName("LOGRADOURO").AsString(),
            "Avenida Paulista");
  try {
    // The rule against client texts holds for the postal-code database's generic provider as well.
    Sh.AS_GetRecords("DSPGenericoCorreio", -1, false, "select NOME from USUARIOS", TParams());
    ADD_FAILURE() << "leu";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemTextoRecusado);
  }
  // The code is compared as text, so the leading zero of "04029900" must survive.
  auto Ean = Le(Sh, "dspTabelasProdutosPorEAN", {{"SPESQUISA", TValor::Texto("7891000100103")}});
  EXPECT_EQ(Ean->FieldByName("SNCM").AsString(), "04029900");
  // The search matches part of the description: CONDENSADO finds LEITE CONDENSADO, and the bar
  // code returned confirms that it is the same product.
  auto Descricao = Le(Sh, "dspTabelasProdutosPorDescricao", {{"SPESQUISA", TValor::Texto("CONDENSADO")}});
  EXPECT_EQ(Descricao->FieldByName("SCODIGOBARRA").AsString(), "7891000100103");
}

}  // namespace
