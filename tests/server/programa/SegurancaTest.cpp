// What an ordinary logged-in user may do through the server: the generic
// provider's statement kinds and time limit, the login's system right on
// every login path, parameters by name with the session's user key, and
// saves that never overwrite another user's change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/db/Provider.h"
#include "platform/db/UpdateSql.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// NORMAL (20) may use system 2, company 2 and the company form; BLOQUEADO
// (21) may not use the system. Company 2 exists beside company 1; image 5 is the counter.
void CriaUsuarios(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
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
  explicit TCliente(const TServidorTeste& Servidor) : Conexao(Servidor.Conecta()) {
    if (!Conexao->Login("NORMAL", "Normal1")) throw std::runtime_error("login de teste recusado");
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  std::string ErroAoExecutar(const std::string& Sql) {
    TParams Params;
    try {
      Lib.AS_Execute("DSPGenericoKovra", Sql, Params);
    } catch (const EErroServidor& E) {
      return E.what();
    }
    return "executou";
  }
  // The image's row through its module, for a read-change-save cycle (a
  // plain dataset: a refused row comes back in the count, never retried).
  void AbreImagem(TClientDataSet& D) {
    D.RemoteServer = &Lib;
    D.ProviderName = "dspCadImagens";
    D.Params.CreateParam(TFieldType::ftInteger, "TipoSelect").Value = TValor::Inteiro32(3);
    D.Params.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(5);
    D.Open();
  }
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
};

class Seguranca : public ::testing::Test {
protected:
  void SetUp() override { CriaUsuarios(Servidor); }
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  TServidorTeste Servidor{"TempoLimiteComando=2\n"};
};

// What the client read is not written back through the generic provider,
// whatever the letter case of the text.
TEST_F(Seguranca, GenericoNaoGravaAsAlteracoesNumaTabelaDoSistema) {
  TCliente C(Servidor);
  const std::string Gerador = "select RDB$GENERATOR_INCREMENT from RDB$GENERATORS where RDB$GENERATOR_NAME = 'G_AREAS'";
  const TLinhas Antes = Le(Gerador);
  for (const char* Sql : {"select RDB$GENERATOR_NAME, RDB$GENERATOR_INCREMENT from RDB$GENERATORS"
                          " where RDB$GENERATOR_NAME = 'G_AREAS'",
                          "select rdb$generator_name, rdb$generator_increment from rdb$generators"
                          " where rdb$generator_name = 'G_AREAS'"}) {
    SCOPED_TRACE(Sql);
    TClientDataSet D;
    D.RemoteServer = &C.Lib;
    D.ProviderName = "DSPGenericoKovra";
    D.CommandText = Sql;
    D.Open();
    D.Edit();
    D.FieldByName("RDB$GENERATOR_INCREMENT").SetAsInteger(7);
    D.Post();
    try {
      D.ApplyUpdates(0);
      ADD_FAILURE() << "gravou";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(), MensagemGravacaoNaoPermitida);
    }
  }
  EXPECT_EQ(Le(Gerador), Antes);
}

TEST_F(Seguranca, GenericoRecusaAntesDeRodarOQueNaoEhDosSeusTipos) {
  TCliente C(Servidor);
  const struct {
    const char* Sql;
    const char* Mensagem;
  } Casos[] = {
      {"create table INVASORA (A integer)", MensagemComandoNaoPermitido},
      {"drop table IMAGENS", MensagemComandoNaoPermitido},
      {"alter database set default character set WIN1252", MensagemComandoNaoPermitido},
      {"execute block as begin update IMAGENS set CODIGO = 99; end", MensagemComandoNaoPermitido},
      {"set generator G_AREAS to 1000", MensagemComandoNaoPermitido},
      {"commit", MensagemComandoNaoPermitido},
      {"grant all on IMAGENS to public", MensagemComandoNaoPermitido},
      {"/* disfarce */ recreate table IMAGENS (A integer)", MensagemComandoNaoPermitido},
      {"delete from MON$ATTACHMENTS", MensagemMonitoramento},
      {"delete from mon$attachments where MON$ATTACHMENT_ID <> current_connection", MensagemMonitoramento},
      {"update RDB$DATABASE set RDB$DESCRIPTION = 'x'", MensagemComandoNaoPermitido},
      {"update \"RDB$RELATIONS\" set RDB$DESCRIPTION = 'x'", MensagemComandoNaoPermitido},
      {"insert into RDB$ROLES (RDB$ROLE_NAME) values ('X')", MensagemComandoNaoPermitido},
      {"update IMAGENS set CODIGO = 99 where PK = 5", MensagemComandoNaoPermitido},
      {"insert into IMAGENS (PK, CODIGO) values (6, 6)", MensagemComandoNaoPermitido},
      {"delete from IMAGENS where PK = 5", MensagemComandoNaoPermitido},
      {"update or insert into IMAGENS (PK, CODIGO) values (5, 99) matching (PK)", MensagemComandoNaoPermitido},
      {"merge into IMAGENS I using RDB$DATABASE on I.PK = 5 when matched then update set CODIGO = 99",
       MensagemComandoNaoPermitido},
      {"execute procedure PROC_COPIACONFIGETIQUETAS(1, 'N')", MensagemComandoNaoPermitido},
  };
  EXPECT_EQ(C.ErroAoExecutar("select 1 from RDB$DATABASE"), "executou");  // the generic providers' connection
  const TLinhas Antes = Le("select CODIGO, (select count(*) from MON$ATTACHMENTS), gen_id(G_AREAS, 0),"
                           " (select count(*) from RDB$RELATIONS), RDB$CHARACTER_SET_NAME"
                           " from IMAGENS, RDB$DATABASE where PK = 5");
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Sql);
    EXPECT_EQ(C.ErroAoExecutar(Caso.Sql), Caso.Mensagem);
    try {
      C.Lib.AS_GetRecords("DSPGenericoKovra", -1, false, Caso.Sql, TParams());
      ADD_FAILURE() << "leu";
    } catch (const EErroServidor& E) {
      EXPECT_STREQ(E.what(), Caso.Mensagem);
    }
  }
  EXPECT_EQ(Le("select CODIGO, (select count(*) from MON$ATTACHMENTS), gen_id(G_AREAS, 0),"
               " (select count(*) from RDB$RELATIONS), RDB$CHARACTER_SET_NAME"
               " from IMAGENS, RDB$DATABASE where PK = 5"),
            Antes);
}

TEST_F(Seguranca, OsDireitosDoBancoDecidemOQueOGenericoAlcanca) {
  TCliente C(Servidor);
  const struct {
    const char* Sql;
    const char* Erro;
  } Casos[] = {
      {"select * from SENHASUSUARIOS", "no permission for SELECT access to TABLE SENHASUSUARIOS"},
      {"select * from PROC_SENHAUSUARIO('ADMINISTRADOR')",
       "no permission for EXECUTE access to PROCEDURE PROC_SENHAUSUARIO"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Sql);
    EXPECT_THAT(C.ErroAoExecutar(Caso.Sql), ::testing::HasSubstr(Caso.Erro));
  }
  // Writes are refused before the database is asked.
  for (const char* Sql : {"update USUARIOS set SUPERVISORGERAL = 'S' where PK = 20",
                          "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (999, 1, 20)",
                          "delete from USUARIOSPORSISTEMA", "update CONFIGURACAOCOMUM set DIRETORIOTABELAS = '/'"}) {
    SCOPED_TRACE(Sql);
    EXPECT_EQ(C.ErroAoExecutar(Sql), MensagemComandoNaoPermitido);
  }
  // The users' table reads, without a hash in it.
  TClientDataSet D;
  D.RemoteServer = &C.Lib;
  D.ProviderName = "DSPGenericoKovra";
  D.CommandText = "select count(*) as COM_SENHA from USUARIOS where SENHA is not null";
  D.Open();
  EXPECT_EQ(D.FieldByName("COM_SENHA").AsInteger(), 0);
  EXPECT_EQ(Le("select SUPERVISORGERAL from USUARIOS where PK = 20"), (TLinhas{{"N"}}));
}

TEST_F(Seguranca, GenericoSoLeOQueORestoDoClienteEnvia) {
  TCliente C(Servidor);
  KvAmbiente().RemoteServer = &C.Lib;
  // The ad-hoc routines, the lookup combo's query and a procedure.
  EXPECT_GT(LeGenerator("G_AREAS"), 0);
  EXPECT_TRUE(ExisteLinha("IMAGENS", {{"PK", TValor::Inteiro32(5)}}));
  EXPECT_EQ(PkDaLinha("IMAGENS", {{"DESCRICAO", TValor::Texto("Contador")}}), 5);
  EXPECT_EQ(ValorCampoPorPk("IMAGENS", "DESCRICAO", 5).ComoTexto(), "Contador");
  std::vector<std::string> Lista;
  EXPECT_TRUE(ExisteCodigo("IMAGENS", "CODIGO", "0", {}, "DESCRICAO", &Lista, false));
  EXPECT_EQ(Lista, std::vector<std::string>{"Contador"});
  KvAmbiente().RemoteServer = nullptr;
  // Writes go through the modules: the generic provider refuses every one.
  const char* const Recusados[] = {
      "insert into IMAGENS (PK, CODIGO, DESCRICAO) values (6, 1, 'Outra')",
      "update IMAGENS set DESCRICAO = 'Nova' where PK = 5",
      "update or insert into IMAGENS (PK, CODIGO) values (7, 2) matching (PK)",
      "delete from IMAGENS where PK = 5",
      "execute procedure PROC_DIREITOEMPRESA(2, 20, 2)",
  };
  for (const char* Sql : Recusados) {
    SCOPED_TRACE(Sql);
    EXPECT_EQ(C.ErroAoExecutar(Sql), MensagemComandoNaoPermitido);
  }
  for (const char* Sql : {"  -- comentário\n  select MinimoSelect from Lookups",
                          "with X as (select 1 as A from rdb$database) select A from X",
                          "select * from PROC_DIREITOEMPRESA(2, 20, 2)"}) {
    SCOPED_TRACE(Sql);
    EXPECT_NO_THROW(C.Lib.AS_GetRecords("DSPGenericoKovra", -1, false, Sql, TParams()));
  }
  EXPECT_EQ(Le("select PK, DESCRICAO from IMAGENS where PK >= 5 order by PK"), (TLinhas{{"5", "Contador"}}));
}

TEST_F(Seguranca, ComandoLongoEhCanceladoEOsOutrosClientesSeguem) {
  TCliente Lento(Servidor), Outro(Servidor);
  std::atomic<bool> Terminou = false;
  std::string Erro;
  std::thread Consulta([&] {
    try {
      Lento.Lib.AS_GetRecords("DSPGenericoKovra", -1, false,
                              "select count(*) from RDB$TYPES A, RDB$TYPES B, RDB$TYPES C, RDB$TYPES D", TParams());
      Erro = "terminou";
    } catch (const EErroServidor& E) {
      Erro = E.what();
    }
    Terminou = true;
  });
  // The other client is served while the long select runs.
  int Leituras = 0;
  while (!Terminou) {
    TClientDataSet D;
    Outro.AbreImagem(D);
    EXPECT_EQ(D.FieldByName("DESCRICAO").AsString(), "Contador");
    ++Leituras;
  }
  Consulta.join();
  EXPECT_EQ(Erro, "O comando excedeu o tempo limite de 2 segundos e foi cancelado.");
  EXPECT_GT(Leituras, 1);
  // Nothing runs on after the cancel, and the connection still serves.
  EXPECT_EQ(Le("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> current_connection"),
            (TLinhas{{"0"}}));
  EXPECT_EQ(Lento.ErroAoExecutar("select 1 from RDB$DATABASE"), "executou");
}

TEST_F(Seguranca, UsuarioSemDireitoAoSistemaNaoEntraPorNenhumLogin) {
  auto Conexao = Servidor.Conecta();
  EXPECT_FALSE(Conexao->Login("BLOQUEADO", "Bloq1"));
  EXPECT_THROW(Conexao->AbreModulo("DMCadEmpresas"), EErroServidor);
  TKvSharedConnection Lib;
  Lib.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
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
  EXPECT_TRUE(Conexao->Login("NORMAL", "Normal1"));
}

TEST_F(Seguranca, ParametrosPorNomeComOUsuarioDaSessao) {
  TCliente C(Servidor);
  const auto Params = [](std::vector<std::pair<const char*, TValor>> Valores) {
    TParams P;
    for (auto& [Nome, Valor] : Valores) P.CreateParam(TFieldType::ftUnknown, Nome).Value = Valor;
    return P;
  };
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
    EXPECT_EQ(Empresas.RecordCount(), 1);
    EXPECT_EQ(Empresas.FieldByName("PK").AsInteger(), 2);
  }
}

TEST_F(Seguranca, AlteracaoDeOutroUsuarioNuncaEhSobrescrita) {
  TCliente A(Servidor), B(Servidor);
  {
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
    EXPECT_EQ(DA.ApplyUpdates(0), 1);
    EXPECT_EQ(Mensagem, MensagemRegistroAlterado);
    EXPECT_EQ(Le("select CODIGO, DESCRICAO from IMAGENS where PK = 5"), (TLinhas{{"1", "De B de novo"}}));
  }
  TBancoTeste Banco(Servidor.Arquivo());
  Executa(Banco.Banco, {"update IMAGENS set CODIGO = 0 where PK = 5"});

  // Twenty clients, ten read-add-one-save cycles each: every save either
  // counts or is reported to its client. They log in one after another, as
  // twenty logins of one name at once take turns and some are refused.
  std::vector<std::unique_ptr<TCliente>> Logados;
  for (int I = 0; I < 20; ++I) Logados.push_back(std::make_unique<TCliente>(Servidor));
  std::atomic<int> Conflitos = 0;
  std::vector<std::thread> Clientes;
  for (const auto& Logado : Logados)
    Clientes.emplace_back([&Conflitos, &C = *Logado] {
      for (int Ciclo = 0; Ciclo < 10; ++Ciclo) {
        TClientDataSet D;
        C.AbreImagem(D);
        D.Edit();
        D.FieldByName("CODIGO").SetAsInteger(D.FieldByName("CODIGO").AsInteger() + 1);
        D.Post();
        Conflitos += D.ApplyUpdates(0);
      }
    });
  for (std::thread& T : Clientes) T.join();
  EXPECT_EQ(Le("select CODIGO from IMAGENS where PK = 5"), (TLinhas{{std::to_string(200 - Conflitos)}}));
}

}  // namespace
