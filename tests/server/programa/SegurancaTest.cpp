// What an ordinary logged-in user may do through the server: no command
// text of any kind, a statement's time limit, the login's system right on
// every login path, parameters by name with the session's user key, and
// saves that never overwrite another user's change.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/db/UpdateSql.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/LeiturasFixas.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// A select that runs for long.
const TCatalogoModulos& CatalogoSeguranca() {
  // Static, so the catalogue outlives every server that is given a reference to it. The select
  // joins one table to itself four times: with 200 rows it would count 200^4, or 1.6 billion,
  // combinations.
  static const TCatalogoLeiturasFixas Catalogo(
      {{"dspLongo", "select count(*) from RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D"}});
  return Catalogo.Catalogo();
}

// NORMAL (20) may use system 2, company 2 and the company form; BLOQUEADO
// (21) may not use the system. Company 2 exists beside company 1; image 5 is the counter.
void CriaUsuarios(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // Rows go in from the referred to the referring: user 20, then its system right 120, then the
  // form right that points at 120. BLOQUEADO has a right's row too, but with ACESSO 'N', so it is
  // refused by the value and not for lack of a row.
  Executa(B.Banco, {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (20, 120, 'NORMAL', '" +
          HashSenhaUsuario("Normal1", 1000) + "', 'N')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (21, 121, 'BLOQUEADO', '" +
          HashSenhaUsuario("Bloq1", 1000) + "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (120, 2, 20, 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (121, 2, 21, 'N')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (120, 2, 20)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 120, PK, 120, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadEmpresa'",
      "insert into IMAGENS (PK, CODIGO, DESCRICAO) values (5, 0, 'Contador')",
  });
}

// A client logged in as NORMAL with the library module open.
struct TCliente {
  // A constructor cannot use the ASSERT macros, which return from the function, so a refused login
  // throws and ends the test there.
  explicit TCliente(const TServidorTeste& Servidor) : Conexao(Servidor.Conecta()) {
    if (!Conexao->Login("NORMAL", "Normal1")) throw std::runtime_error("login de teste recusado");
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  // Gives back the server's message, or "executou" when the command ran, so one comparison covers
  // both outcomes. Errors of other types pass through and fail the test.
  std::string ErroAoExecutar(const std::string& Provedor, const std::string& Sql) {
    TParams Params;
    try {
      Lib.AS_Execute(Provedor, Sql, Params);
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return "executou";
  }
  // The image's row through its module, for a read-change-save cycle (a
  // plain dataset: a refused row comes back in the count, never retried).
  void AbreImagem(TClientDataSet& D) {
    // The dataset keeps a pointer to this client's Lib, so the client must stay alive as long as
    // the dataset is used. The parameters are created by hand, without FetchParams, so their names
    // have to be the ones the provider takes.
    D.RemoteServer = &Lib;
    D.ProviderName = "dspCadImagens";
    D.Params.CreateParam(TFieldType::ftInteger, "TipoSelect").Value = TValor::Inteiro32(3);
    D.Params.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(5);
    D.Open();
  }
  // Declared before Lib, which points at it, so it is destroyed after Lib.
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
};

// GoogleTest makes a new fixture object for each test, so each one starts with its own server and
// the rows of CriaUsuarios. Checks on stored data go through Le, which connects to the database
// directly and does not rely on the server being tested.
class Seguranca : public ::testing::Test {
protected:
  void SetUp() override { CriaUsuarios(Servidor); }
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  // The limit of 2 seconds reappears in the message expected by the long select's test; change
  // both together.
  TServidorTeste Servidor{"TempoLimiteComando=2\n", CatalogoSeguranca()};
};

// No command text runs, whatever its kind or letter case: read or executed,
// through the generic provider's former name or a module's provider; a
// delta built on a system table's columns writes nothing either.
TEST_F(Seguranca, NenhumTextoRodaNemGrava) {
  TCliente C(Servidor);
  // Plain reads stand beside writes, schema changes and commented, quoted or lower-case forms.
  // Even "select 1 from RDB$DATABASE" must be refused, so the answer cannot depend on what the
  // text would do.
  const char* const Textos[] = {
      "select 1 from RDB$DATABASE",
      "  -- comentário\n  select MinimoSelect from Lookups",
      "with X as (select 1 as A from rdb$database) select A from X",
      "select * from PROC_DIREITOEMPRESA(2, 20, 2)",
      "select RDB$GENERATOR_NAME, RDB$GENERATOR_INCREMENT from RDB$GENERATORS where RDB$GENERATOR_NAME = 'G_AREAS'",
      "select rdb$generator_name, rdb$generator_increment from rdb$generators where rdb$generator_name = 'G_AREAS'",
      "select * from SENHASUSUARIOS",
      "select * from PROC_SENHAUSUARIO('ADMINISTRADOR')",
      "select count(*) as COM_SENHA from USUARIOS where SENHA is not null",
      "create table INVASORA (A integer)",
      "drop table IMAGENS",
      "alter database set default character set WIN1252",
      "execute block as begin update IMAGENS set CODIGO = 99; end",
      "set generator G_AREAS to 1000",
      "commit",
      "grant all on IMAGENS to public",
      "/* disfarce */ recreate table IMAGENS (A integer)",
      "delete from MON$ATTACHMENTS",
      "delete from mon$attachments where MON$ATTACHMENT_ID <> current_connection",
      "update RDB$DATABASE set RDB$DESCRIPTION = 'x'",
      "update \"RDB$RELATIONS\" set RDB$DESCRIPTION = 'x'",
      "insert into RDB$ROLES (RDB$ROLE_NAME) values ('X')",
      "update IMAGENS set CODIGO = 99 where PK = 5",
      "insert into IMAGENS (PK, CODIGO) values (6, 6)",
      "delete from IMAGENS where PK = 5",
      "update or insert into IMAGENS (PK, CODIGO) values (5, 99) matching (PK)",
      "merge into IMAGENS I using RDB$DATABASE on I.PK = 5 when matched then update set CODIGO = 99",
      "execute procedure PROC_COPIACONFIGETIQUETAS(1, 'N')",
      "execute procedure PROC_DIREITOEMPRESA(2, 20, 2)",
      "update USUARIOS set SUPERVISORGERAL = 'S' where PK = 20",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (999, 1, 20)",
      "delete from USUARIOSPORSISTEMA",
      "update CONFIGURACAOCOMUM set DIRETORIOTABELAS = '/'",
  };
  // One row that gathers what the texts try to change: the image, the generator and its increment,
  // the number of tables, the character set, the supervisor flags and the rights. gen_id with step
  // 0 reads the generator without moving it, so taking the state does not alter it.
  const std::string Estado =
      "select CODIGO, DESCRICAO, (select count(*) from MON$ATTACHMENTS), gen_id(G_AREAS, 0),"
      " (select count(*) from RDB$RELATIONS), RDB$CHARACTER_SET_NAME,"
      " (select RDB$GENERATOR_INCREMENT from RDB$GENERATORS where RDB$GENERATOR_NAME = 'G_AREAS'),"
      " (select list(SUPERVISORGERAL) from USUARIOS), (select count(*) from USUARIOSPOREMPRESA),"
      " (select count(*) from USUARIOSPORSISTEMA), (select count(*) from IMAGENS)"
      " from IMAGENS, RDB$DATABASE where PK = 5";
  const TLinhas Antes = Le(Estado);
  for (const char* Sql : Textos)
    for (const char* Provedor : {"DSPGenericoKovra", "dspCadImagens"}) {
      SCOPED_TRACE(std::string(Sql) + " em " + Provedor);
      EXPECT_EQ(C.ErroAoExecutar(Provedor, Sql), MensagemTextoRecusado);
      // Reading takes a command text as well, so the same text is tried on that path. ADD_FAILURE
      // records a text that got through and lets the remaining ones be tried.
      try {
        C.Lib.AS_GetRecords(Provedor, -1, false, Sql, TParams());
        ADD_FAILURE() << "leu";
      } catch (const EErroServidor& E) {
        EXPECT_STREQ(E.what(), MensagemTextoRecusado);
      }
    }
  TDelta Delta{{{.Name = "RDB$GENERATOR_NAME", .DataType = TFieldType::ftString, .Size = 63},
                {.Name = "RDB$GENERATOR_INCREMENT", .DataType = TFieldType::ftInteger}},
               {}};
  // Asks for the increment of G_AREAS to go from 1 to 7; if it were applied, the increment column
  // of Estado would differ at the end.
  Delta.Linhas.push_back({.Id = 1,
                          .Status = TUpdateStatus::usModified,
                          .Originais = {TValor::Texto("G_AREAS"), TValor::Inteiro32(1)},
                          .Novos = {TValor::Texto("G_AREAS"), TValor::Inteiro32(7)}});
  try {
    C.Lib.AS_ApplyUpdates("DSPGenericoKovra", CodificaDelta(Delta), 0);
    ADD_FAILURE() << "gravou";
  } catch (const EErroServidor& E) {
    // With a delta the refusal concerns the provider's name, while the same name sent with a text
    // above got the text's refusal.
    EXPECT_STREQ(E.what(), "Provider not exported: DSPGenericoKovra");
  }
  EXPECT_EQ(Le(Estado), Antes);
}

// What the rest of the client sends are named requests, which the server serves.
TEST_F(Seguranca, OsPedidosNomeadosDoClienteSaoServidos) {
  TCliente C(Servidor);
  // The functions below take no connection and reach the server through this global, so it is set
  // first and cleared before C goes out of scope.
  KvAmbiente().RemoteServer = &C.Lib;
  EXPECT_GT(LeGenerator("G_AREAS"), 0);
  EXPECT_TRUE(ExisteLinha("IMAGENS", {{"PK", TValor::Inteiro32(5)}}));
  EXPECT_EQ(PkDaLinha("IMAGENS", {{"DESCRICAO", TValor::Texto("Contador")}}), 5);
  EXPECT_EQ(ValorCampoPorPk("IMAGENS", "DESCRICAO", 5).ComoTexto(), "Contador");
  std::vector<std::string> Lista;
  EXPECT_TRUE(ExisteCodigo("IMAGENS", "CODIGO", "0", {}, "DESCRICAO", &Lista, false));
  EXPECT_EQ(Lista, std::vector<std::string>{"Contador"});
  KvAmbiente().RemoteServer = nullptr;
  // Only image 5 is there from key 5 up, with its description unchanged: the requests wrote
  // nothing to the table.
  EXPECT_EQ(Le("select PK, DESCRICAO from IMAGENS where PK >= 5 order by PK"), (TLinhas{{"5", "Contador"}}));
}

TEST_F(Seguranca, ComandoLongoEhCanceladoEOsOutrosClientesSeguem) {
  TCliente Lento(Servidor), Outro(Servidor);
  // Only the flag is shared while both threads run. Erro is written before it is set and read
  // after join, so it needs no lock.
  std::atomic<bool> Terminou = false;
  std::string Erro;
  std::thread Consulta([&] {
    try {
      Lento.Lib.AS_GetRecords("dspLongo", -1, false, "", TParams());
      Erro = "terminou";
    } catch (const EErroServidor& E) {
      Erro = E.what();
    }
    Terminou = true;
  });
  // The other client is served while the long select runs.
  int Leituras = 0;
  // Keeps reading until the select ends, opening a new dataset on each pass so that every read
  // goes to the server.
  while (!Terminou) {
    TClientDataSet D;
    Outro.AbreImagem(D);
    EXPECT_EQ(D.FieldByName("DESCRICAO").AsString(), "Contador");
    ++Leituras;
  }
  Consulta.join();
  EXPECT_EQ(Erro, "O comando excedeu o tempo limite de 2 segundos e foi cancelado.");
  // If the long select held up the other client, its first read would return only after the cancel
  // and the count would stop at 1.
  EXPECT_GT(Leituras, 1);
  // Nothing runs on after the cancel, and the connection still serves.
  EXPECT_EQ(Le("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> current_connection"),
            (TLinhas{{"0"}}));
  TClientDataSet D;
  Lento.AbreImagem(D);
  EXPECT_EQ(D.FieldByName("DESCRICAO").AsString(), "Contador");
}

TEST_F(Seguranca, UsuarioSemDireitoAoSistemaNaoEntraPorNenhumLogin) {
  auto Conexao = Servidor.Conecta();
  // The password is right; the system right 'N' alone refuses the login.
  EXPECT_FALSE(Conexao->Login("BLOQUEADO", "Bloq1"));
  EXPECT_THROW(Conexao->AbreModulo("DMCadEmpresas"), EErroServidor);
  TKvSharedConnection Lib;
  Lib.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  // The second way in: this provider takes the name and password as parameters, on a module that
  // opens before any login. It answers "N" instead of raising an error, so the session's state is
  // checked afterwards by trying to open a module.
  TKvClientDataSet D;
  D.RemoteServer = &Lib;
  D.ProviderName = "dspDireitoSistema";
  D.FetchParams();
  D.Params.ParamByName("iPkSistema").Value = TValor::Inteiro32(2);
  D.Params.ParamByName("cNomeUsuario").Value = TValor::Texto("BLOQUEADO");
  D.Params.ParamByName("cSenha").Value = TValor::Texto("Bloq1");
  D.Abre();
  EXPECT_EQ(D.FieldByName("cDireitoSistema").AsString(), "N");
  try {
    Conexao->AbreModulo("DMCadEmpresas");
    ADD_FAILURE() << "abriu sem login";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemSemLogin);
  }
  // The refusals belong to the user, not to the connection, which still accepts a login with the
  // right.
  EXPECT_TRUE(Conexao->Login("NORMAL", "Normal1"));
}

TEST_F(Seguranca, ParametrosPorNomeComOUsuarioDaSessao) {
  TCliente C(Servidor);
  const auto Params = [](std::vector<std::pair<const char*, TValor>> Valores) {
    TParams P;
    for (auto& [Nome, Valor] : Valores) P.CreateParam(TFieldType::ftUnknown, Nome).Value = Valor;
    return P;
  };
  // Both cases differ from a good request only in the user's key. In the first, iPkUsuario is
  // absent as well, yet the error names the extra parameter, so that check comes first.
  const struct {
    const char* Caso;
    TParams Params;
    const char* Erro;
  } Casos[] = {
      {"chave do usuário renomeada",
       Params({{"iPkSistema", TValor::Inteiro32(2)}, {"iPkUsuarioX", TValor::Inteiro32(1)},
               {"sNomeInternoForm", TValor::Texto("CadClientes")}}),
       "qDireitoForm: parâmetro não usado pelo comando: iPkUsuarioX"},
      {"parâmetro a menos",
       Params({{"iPkSistema", TValor::Inteiro32(2)}, {"sNomeInternoForm", TValor::Texto("CadClientes")}}),
       "qDireitoForm: parâmetro não informado: iPkUsuario"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    try {
      C.Lib.AS_GetRecords("dspDireitoForm", -1, false, "", Caso.Params);
      ADD_FAILURE() << "leu";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(), Caso.Erro);
    }
  }
  // Whatever user key it sends, NORMAL reads only the companies it has a right to.
  for (const int PkUsuario : {1, 20, 0}) {
    SCOPED_TRACE(PkUsuario);
    TKvSharedConnection Sh;
    Sh.ParentConnection = C.Conexao.get();
    Sh.ChildName = "DMCadEmpresas";
    TKvClientDataSet Empresas;
    Empresas.RemoteServer = &Sh;
    Empresas.ProviderName = "dspCadEmpresas";
    Empresas.FetchParams();
    Empresas.Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
    Empresas.Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(PkUsuario);
    Empresas.Params.ParamByName("Pk").Value = TValor::Inteiro32(0);
    Empresas.Abre();
    // User 20 is linked to company 2 alone, so the three keys sent must give the same single row.
    // Were the key 1 taken as sent, the answer would follow another user's rights.
    EXPECT_EQ(Empresas.RecordCount(), 1);
    EXPECT_EQ(Empresas.FieldByName("PK").AsInteger(), 2);
  }
}

TEST_F(Seguranca, AlteracaoDeOutroUsuarioNuncaEhSobrescrita) {
  TCliente A(Servidor), B(Servidor);
  {
    // Both copies are read before either save, so each holds CODIGO 0 and "Contador" as its
    // original values.
    TClientDataSet DA, DB;
    A.AbreImagem(DA);
    B.AbreImagem(DB);
    // Different columns of one row: both saves keep their change.
    DA.Edit();
    DA.FieldByName("CODIGO").SetAsInteger(1);
    DA.Post();
    EXPECT_EQ(DA.ApplyUpdates(0), 0);
    DB.Edit();
    DB.FieldByName("DESCRICAO").SetAsString("De B");
    DB.Post();
    // B's copy still says CODIGO 0 while the row already holds 1. The save passes and leaves that
    // 1 in place, so a change to a column B did not touch is neither a conflict nor undone.
    EXPECT_EQ(DB.ApplyUpdates(0), 0);
    EXPECT_EQ(Le("select CODIGO, DESCRICAO from IMAGENS where PK = 5"), (TLinhas{{"1", "De B"}}));
    // The same column: B, which read B's own save, changes it again; A read
    // it before that save, so A's change is refused, not applied.
    DB.Edit();
    DB.FieldByName("DESCRICAO").SetAsString("De B de novo");
    DB.Post();
    EXPECT_EQ(DB.ApplyUpdates(0), 0);
    std::string Mensagem;
    DA.OnReconcileError = [&](TClientDataSet&, const EReconcileError& E, TUpdateKind, TReconcileAction&) {
      Mensagem = E.what();
    };
    DA.Edit();
    DA.FieldByName("DESCRICAO").SetAsString("De A");
    DA.Post();
    // The return value counts refused rows. A's original is "Contador" and the row now holds "De B
    // de novo", so the one change is refused and the handler receives the reason.
    EXPECT_EQ(DA.ApplyUpdates(0), 1);
    EXPECT_EQ(Mensagem, MensagemRegistroAlterado);
    EXPECT_EQ(Le("select CODIGO, DESCRICAO from IMAGENS where PK = 5"), (TLinhas{{"1", "De B de novo"}}));
  }
  TBancoTeste Banco(Servidor.Arquivo());
  // Back to zero, so that the final CODIGO equals the number of saves that were accepted.
  Executa(Banco.Banco, {"update IMAGENS set CODIGO = 0 where PK = 5"});

  // Twenty clients, ten read-add-one-save cycles each: every save either
  // counts or is reported to its client. They log in one after another, as
  // twenty logins of one name at once take turns and some are refused.
  std::vector<std::unique_ptr<TCliente>> Logados;
  for (int I = 0; I < 20; ++I) Logados.push_back(std::make_unique<TCliente>(Servidor));
  std::atomic<int> Conflitos = 0;
  std::vector<std::thread> Clientes;
  // Each thread works on its own client and shares only the atomic count. The clients are held by
  // pointer in a vector that no longer changes, so the reference each thread takes stays valid
  // until the joins.
  for (const auto& Logado : Logados)
    Clientes.emplace_back([&Conflitos, &C = *Logado] {
      for (int Ciclo = 0; Ciclo < 10; ++Ciclo) {
        TClientDataSet D;
        C.AbreImagem(D);
        D.Edit();
        // Adds to the value this client read, not to the stored one. If two clients read 7, both
        // send 8: the first is accepted, and the second is refused because its original 7 is no
        // longer in the row.
        D.FieldByName("CODIGO").SetAsInteger(D.FieldByName("CODIGO").AsInteger() + 1);
        D.Post();
        Conflitos += D.ApplyUpdates(0);
      }
    });
  for (std::thread& T : Clientes) T.join();
  // 20 clients times 10 cycles make 200 saves; with 60 refused, CODIGO must be 140. A save that
  // overwrote another unnoticed would leave the counter below 200 less the conflicts.
  EXPECT_EQ(Le("select CODIGO from IMAGENS where PK = 5"), (TLinhas{{std::to_string(200 - Conflitos)}}));
}

}  // namespace
