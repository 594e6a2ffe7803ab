// The client's datasets against the server started in the test, over TCP on
// 127.0.0.1, on a fresh database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <cstdio>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/Protocolo.h"
#include "platform/os/Programa.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/LeiturasFixas.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// A read that locks company 1's row.
const TCatalogoModulos& CatalogoComTrava() {
  // The \"with lock\" clause makes the read ask for the row's lock; a plain select would read the
  // last committed version and meet no conflict.
  static const TCatalogoLeiturasFixas Catalogo({{"dspTravaEmpresa", "select PK from EMPRESAS where PK = 1 with lock"}});
  return Catalogo.Catalogo();
}

// Connects a dataset to the companies' provider and opens it. FetchParams comes first because the
// parameters are then looked up by name. D and Sh keep plain pointers, so Sh and C must live as
// long as D is used. With Pk 0 the read is not limited to one company: ErrosDoBancoViramMensagens
// finds row 50 that way.
void AbreEmpresas(TKvClientDataSet& D, TKvSharedConnection& Sh, TKvSocketConnection& C, int Pk,
                  const char* Propriedade = "DMCadEmpresas") {
  Sh.ParentConnection = &C;
  Sh.ChildName = Propriedade;
  D.RemoteServer = &Sh;
  D.ProviderName = "dspCadEmpresas";
  D.FetchParams();
  D.Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
  D.Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(1);
  D.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
  D.Abre();
}

// Post only records the change in the dataset, where ChangeCount shows it; nothing reaches the
// server until ApplyUpdates or GravaComTransacao.
void Altera(TKvClientDataSet& D, const char* Campo, const std::string& Valor) {
  D.Edit();
  D.FieldByName(Campo).SetAsString(Valor);
  D.Post();
}

// A second client, on a connection of its own.
struct TOutroCliente {
  explicit TOutroCliente(const TServidorTeste& Servidor) : Conexao(Servidor.Conecta()) {
    EntraComoAdministrador(*Conexao);
    AbreEmpresas(Empresas, Sh, *Conexao, 1);
  }
  // Changes company 1 in an open transaction, which holds its row locked.
  void TravaEmpresa() {
    Altera(Empresas, "Complemento", "Do Outro");
    // Opened by hand so that the update stays uncommitted after ApplyUpdates. The lock then lasts
    // until the test commits, rolls back, or closes the module or the connection.
    Empresas.IniciaTransacao();
    if (Empresas.ApplyUpdates(0) != 0) throw std::runtime_error("a trava não foi gravada");
  }
  // Declared before the module and the dataset that use it, so it is created first and destroyed
  // last.
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Sh;
  TKvClientDataSet Empresas;
};

// Saves while the other client holds the lock: the other commits during the
// pause before the first retry.
bool GravaEnquantoOOutroLibera(TKvClientDataSet& D, TOutroCliente& Outro) {
  // Takes the place of the wait between attempts. Only the first pause commits, since by the
  // second there would be no open transaction left. The callback stays in D and refers to Outro,
  // so Outro must outlive any later save of D that could pause.
  D.AguardaRetentativa = [&Outro, Pausas = 0](std::chrono::milliseconds) mutable {
    if (++Pausas == 1) Outro.Empresas.ConfirmaTransacao();
  };
  return D.GravaComTransacao();
}

// Google Test builds a new fixture for each test, so every test has its own server, connection and
// datasets.
class ClienteServidor : public ::testing::Test {
protected:
  // KvAmbiente outlives the fixture. Its RemoteServer must be set here because routines such as
  // LeGenerator and ExisteCodigo receive no connection from their caller.
  void SetUp() override {
    EntraComoAdministrador(*Conexao);
    ShCLib.ParentConnection = Conexao.get();
    ShCLib.ChildName = "DMLib";
    KvAmbiente().RemoteServer = &ShCLib;
    KvAmbiente().ArquivoIni = "KovraEmpresarial.ini";
  }
  // The pointer is cleared because ShCLib is destroyed with the fixture, and the ini file is
  // removed so that the next test does not find what this one left there.
  void TearDown() override {
    KvAmbiente().RemoteServer = nullptr;
    std::remove(KvAmbiente().CaminhoArquivoIni().c_str());
  }

  // Reads through an access to the database of its own, outside the client's session, so it shows
  // what was committed and not what a dataset or an open transaction still holds.
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  void ExecutaNoBanco(const std::vector<std::string>& Comandos) {
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, Comandos);
  }
  // Returns the message of a refused save, or \"gravou\" when no exception came. Only
  // EReconcileError is caught; any other exception leaves the helper and fails the test.
  std::string ErroAoGravar(TKvClientDataSet& D) {
    try {
      D.GravaComTransacao();
    } catch (const EReconcileError& E) {
      return E.what();
    }
    return "gravou";
  }

  // The order of these members matters: Conexao is initialised by calling Servidor, and
  // destruction in reverse order closes the client's side before the server goes.
  TServidorTeste Servidor{{}, CatalogoComTrava()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection ShCLib, ShEmpresas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Empresas, Internet;
};

TEST_F(ClienteServidor, GravaMestreComDetalheAninhadoNumaTransacao) {
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  ASSERT_EQ(Empresas.RecordCount(), 1);
  EXPECT_EQ(Empresas.FieldByName("DescricaoGrupoEmpresa").AsString(), "Grupo Principal");
  // Binds Internet to the rows nested in the current company, so its changes travel with the
  // master's.
  Internet.SetDataSetField(&Empresas.FieldByName("QInternet"));
  Empresas.Edit();
  Empresas.FieldByName("Nome").SetAsString("Empresa Alterada");
  Internet.Append();
  // The foreign key is not filled in here; the check of EMPRESAINTERNET below expects FK_EMPRESAS
  // to be 1, taken from the master.
  Internet.FieldByName("Pk").SetAsInteger(1);
  Internet.FieldByName("ENDERECOINTERNET").SetAsString("contato@exemplo.com.br");
  Internet.Post();
  Empresas.Post();

  EXPECT_TRUE(Empresas.GravaComTransacao());
  // A successful save empties the change log, so a second save would not send the same rows again.
  EXPECT_EQ(Empresas.ChangeCount(), 0);
  EXPECT_EQ(Le("select NOME from EMPRESAS where PK = 1"), TLinhas{{"Empresa Alterada"}});
  EXPECT_EQ(Le("select PK, FK_EMPRESAS, ENDERECOINTERNET from EMPRESAINTERNET"),
            (TLinhas{{"1", "1", "contato@exemplo.com.br"}}));

  Empresas.Reabre();
  EXPECT_EQ(Empresas.FieldByName("Nome").AsString(), "Empresa Alterada");
  // Bound again after Reabre, so that the nested rows come from the new read and not from the rows
  // typed above.
  Internet.SetDataSetField(&Empresas.FieldByName("QInternet"));
  EXPECT_EQ(Internet.FieldByName("ENDERECOINTERNET").AsString(), "contato@exemplo.com.br");
}

TEST_F(ClienteServidor, ConflitoDeTravamentoEsperaOOutroClienteLiberar) {
  TOutroCliente Outro(Servidor);
  Outro.TravaEmpresa();  // the row stays locked until the commit

  // Opening is not held up by the lock. It reads the last committed version, so this copy of the
  // row does not have the other client's COMPLEMENTO.
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  Altera(Empresas, "Nome", "Do Primeiro");
  const bool Gravou = GravaEnquantoOOutroLibera(Empresas, Outro);

  EXPECT_TRUE(Gravou);
  // The retry succeeded by itself, without asking the user anything.
  EXPECT_TRUE(Roteiro.Mostradas().empty());
  // Written after the other client's commit: the save waited for it, and
  // kept the other client's change of another column.
  EXPECT_EQ(Le("select NOME, COMPLEMENTO from EMPRESAS where PK = 1"), (TLinhas{{"Do Primeiro", "Do Outro"}}));
}

// The rows written before the locked one are taken back, so that the retry
// does not write them twice.
TEST_F(ClienteServidor, RetentativaNaoRepeteAsLinhasJaGravadas) {
  TOutroCliente Outro(Servidor);
  Outro.TravaEmpresa();

  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  Altera(Empresas, "Nome", "Do Primeiro");
  // Insert at the first record puts the new company ahead of company 1, so its insert is written
  // before the update that meets the lock.
  Empresas.First();
  Empresas.Insert();
  // Gives 2 on this fresh database, the key expected below. If the first attempt's insert were
  // kept, the retry would send key 2 again and be refused as a duplicate.
  Empresas.FieldByName("Pk").SetAsInteger(LeGenerator("G_EMPRESAS"));
  Empresas.FieldByName("Codigo").SetAsInteger(2);
  Empresas.FieldByName("Nome").SetAsString("Nova");
  Empresas.Post();
  const bool Gravou = GravaEnquantoOOutroLibera(Empresas, Outro);

  EXPECT_TRUE(Gravou);
  EXPECT_EQ(Le("select PK, NOME from EMPRESAS order by PK"), (TLinhas{{"1", "Do Primeiro"}, {"2", "Nova"}}));
}

TEST_F(ClienteServidor, QuinzeConflitosPerguntamAoUsuario) {
  TOutroCliente Outro(Servidor);
  Outro.TravaEmpresa();
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  Empresas.ApplyControleNovo = true;
  int Desfeitas = 0;
  bool PorTravamento = true;
  // Counts the rollbacks, one per failed attempt. PorTravamento stays true only if every one of
  // them was reported as a lock conflict.
  Empresas.OnBeforeRollBack = [&](TKvClientDataSet&, bool lErroPorDeadLock) {
    ++Desfeitas;
    PorTravamento = PorTravamento && lErroPorDeadLock;
  };
  // Removes the pauses, so the fifteen attempts follow one another at once. The other client never
  // commits here, so each of them meets the lock.
  Empresas.AguardaRetentativa = [](std::chrono::milliseconds) {};
  Altera(Empresas, "Nome", "Do Primeiro");
  // The answer must be queued before the save, which asks the question while it runs.
  Roteiro.Responde("Não");

  // Refusing to try again makes the save return false instead of throwing. The question is
  // expected once, after the fifteenth rollback, and the change stays pending.
  EXPECT_FALSE(Empresas.GravaComTransacao());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Erro no travamento das tabelas. Tentar novamente ?"});
  EXPECT_EQ(Desfeitas, 15);
  EXPECT_TRUE(PorTravamento);
  EXPECT_EQ(Empresas.ChangeCount(), 1);
}

TEST_F(ClienteServidor, SemRetentativaOTravamentoEhInformadoDeImediato) {
  TOutroCliente Outro(Servidor);
  Outro.TravaEmpresa();

  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  // With retries off, the first conflict ends the save with an exception and no question, and the
  // change stays in the dataset.
  Empresas.RetentaApplyUpdates = false;
  Altera(Empresas, "Nome", "Do Primeiro");
  EXPECT_EQ(ErroAoGravar(Empresas), "Erro no travamento das tabelas.");
  EXPECT_EQ(Empresas.ChangeCount(), 1);
  Outro.Empresas.DesfazTransacao();
  EXPECT_EQ(Le("select NOME from EMPRESAS where PK = 1"), TLinhas{{"Empresa Principal"}});
}

// A request that meets another user's lock gets the conflict in Portuguese,
// with its SQL code, never the database's own text.
TEST_F(ClienteServidor, ConflitoForaDaGravacaoChegaEmPortugues) {
  TOutroCliente Outro(Servidor);
  Outro.TravaEmpresa();
  TKvClientDataSet Q;
  Q.RemoteServer = &ShCLib;
  Q.ProviderName = "dspTravaEmpresa";
  try {
    Q.Abre();
    // Without this line the test would pass if the read succeeded, since the checks are inside the
    // handler.
    ADD_FAILURE() << "a leitura travada não falhou";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), "Registro alterado por outro usuário.");
    EXPECT_EQ(E.SQLCode(), -901);
  }
  Outro.Empresas.DesfazTransacao();
}

TEST_F(ClienteServidor, ErrosDoBancoViramMensagens) {
  ExecutaNoBanco({"insert into EMPRESAS (PK, CODIGO, NOME) values (50, 50, 'Com Assuntos')",
                  "insert into ASSUNTOATENDIMENTO (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 50, 1, 'Assunto')"});
  // Key 0 brings in company 50 too, which the second half of the test has to locate.
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 0);

  Empresas.Append();
  // Key 1 already belongs to the company of the fresh database, so the insert breaks the primary
  // key.
  Empresas.FieldByName("Pk").SetAsInteger(1);
  Empresas.FieldByName("Codigo").SetAsInteger(99);
  Empresas.Post();
  EXPECT_EQ(ErroAoGravar(Empresas), "Campo(s): PK já cadastrado.\rTabela: EMPRESAS");
  // Drops the refused insert. Left pending, it would go out again with the next save and hide the
  // error of the deletion.
  Empresas.CancelUpdates();

  ASSERT_TRUE(Empresas.Locate("Pk", {TValor::Inteiro32(50)}, 0));
  // The ASSUNTOATENDIMENTO row inserted above still refers to company 50, so the foreign key stops
  // the deletion.
  Empresas.Delete();
  EXPECT_EQ(ErroAoGravar(Empresas),
            "Exclusão não realizada.\r\rExistem registros na Tabela de \"ASSUNTOATENDIMENTO\", \r"
            "relacionados a este registro da Tabela de \"EMPRESAS\"");
  EXPECT_EQ(Le("select count(*) from EMPRESAS where PK = 50"), TLinhas{{"1"}});
}

// A save of two datasets in one transaction that fails after the first was
// applied stores neither, and both keep their changes for the retry.
TEST_F(ClienteServidor, GravacaoDesfeitaGuardaAsAlteracoesDeTodosOsConjuntos) {
  ExecutaNoBanco({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Segunda')"});
  TKvClientDataSet Novas;
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  AbreEmpresas(Novas, ShEmpresas, *Conexao, 2);
  Altera(Empresas, "Nome", "Empresa Alterada");
  Novas.Append();
  Novas.FieldByName("Pk").SetAsInteger(2);  // taken
  Novas.FieldByName("Codigo").SetAsInteger(3);
  Novas.FieldByName("Nome").SetAsString("Terceira");
  Novas.Post();
  const TLinhas Antes{{"1", "Empresa Principal"}, {"2", "Segunda"}};
  // Checked after each failed save: both datasets still hold their one change and the table is as
  // it was before.
  const auto Guardadas = [&] {
    EXPECT_EQ(Empresas.ChangeCount(), 1);
    EXPECT_EQ(Empresas.FieldByName("Nome").AsString(), "Empresa Alterada");
    EXPECT_EQ(Novas.ChangeCount(), 1);
    EXPECT_EQ(Novas.FieldByName("Nome").AsString(), "Terceira");
    EXPECT_EQ(Le("select PK, NOME from EMPRESAS order by PK"), Antes);
  };

  // Empresas is applied without error and Novas then fails on key 2, so the first dataset's update
  // has to be undone as well.
  EXPECT_THROW(Empresas.GravaComTransacao({&Novas}), EReconcileError);
  Guardadas();

  // Corrects the insert that is still pending. It remains a single change, so Guardadas can expect
  // a count of 1 again.
  Novas.Edit();
  Novas.FieldByName("Pk").SetAsInteger(3);
  Novas.Post();
  // The function runs before the commit, and its exception has to undo the rows of both datasets.
  // It passes through with its own type, not as EReconcileError.
  EXPECT_THROW(Empresas.GravaComTransacao({&Novas}, [] { throw std::runtime_error("recusada antes do commit"); }),
               std::runtime_error);
  Guardadas();

  // The same pending changes are saved now, with nothing typed again.
  EXPECT_TRUE(Empresas.GravaComTransacao({&Novas}));
  EXPECT_EQ(Empresas.ChangeCount() + Novas.ChangeCount(), 0);
  EXPECT_EQ(Le("select PK, NOME from EMPRESAS order by PK"),
            (TLinhas{{"1", "Empresa Alterada"}, {"2", "Segunda"}, {"3", "Terceira"}}));
}

// A commit the database refuses ends the server's transaction: the next save
// begins afresh, without the refused change.
TEST_F(ClienteServidor, CommitRecusadoDesfazATransacaoNoServidor) {
  ExecutaNoBanco({
      "create exception E_RECUSA_COMMIT 'Commit recusado'",
      "grant usage on exception E_RECUSA_COMMIT to public",
      "create trigger T_RECUSA_COMMIT on transaction commit as begin"
      " if (exists (select 1 from EMPRESAS where NOME = 'Recusada')) then exception E_RECUSA_COMMIT; end",
  });
  // A session begun after the trigger was made: its attachment fires it.
  TOutroCliente Cliente(Servidor);
  TKvClientDataSet& Empresas = Cliente.Empresas;
  Altera(Empresas, "Nome", "Recusada");
  EXPECT_THROW(Empresas.GravaComTransacao(), std::exception);
  EXPECT_EQ(Empresas.ChangeCount(), 1);
  EXPECT_EQ(Le("select NOME from EMPRESAS where PK = 1"), TLinhas{{"Empresa Principal"}});

  // Without this, \"Recusada\" would still be pending and the next commit would be refused for the
  // same reason.
  Empresas.CancelUpdates();
  Altera(Empresas, "Complemento", "Aceito");
  EXPECT_TRUE(Empresas.GravaComTransacao());
  // The trigger refuses any commit that sees \"Recusada\", so this save also proves that the
  // refused update did not linger in the server's transaction.
  EXPECT_EQ(Le("select NOME, COMPLEMENTO from EMPRESAS where PK = 1"), (TLinhas{{"Empresa Principal", "Aceito"}}));
}

TEST_F(ClienteServidor, CadaLeituraDaPropriedadeCriaUmModuloComTransacaoPropria) {
  TKvSharedConnection ShOutra;
  TKvClientDataSet Outro;
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  // The property's name in lower case finds the same module class. ShOutra shares the socket
  // connection with ShEmpresas but receives a module of its own.
  AbreEmpresas(Outro, ShOutra, *Conexao, 1, "dmcadempresas");
  EXPECT_EQ(Outro.FieldByName("Nome").AsString(), "Empresa Principal");

  Altera(Empresas, "Nome", "Ainda Sem Commit");
  Empresas.IniciaTransacao();
  ASSERT_EQ(Empresas.ApplyUpdates(0), 0);
  // The other module reads in its own transaction, so it still sees the committed name while the
  // change is pending on the same connection.
  Outro.Reabre();
  EXPECT_EQ(Outro.FieldByName("Nome").AsString(), "Empresa Principal");
  Empresas.ConfirmaTransacao();
  Outro.Reabre();
  EXPECT_EQ(Outro.FieldByName("Nome").AsString(), "Ainda Sem Commit");
}

TEST_F(ClienteServidor, ConexaoQueCaiNoMeioDaGravacaoNaoDeixaNada) {
  {
    TOutroCliente Outro(Servidor);
    TKvClientDataSet OutroInternet;
    OutroInternet.SetDataSetField(&Outro.Empresas.FieldByName("QInternet"));
    OutroInternet.Append();
    OutroInternet.FieldByName("Pk").SetAsInteger(7);
    // The nested row goes out with the master's change in TravaEmpresa, so the dropped transaction
    // covers two tables and both are checked below.
    OutroInternet.Post();
    Outro.TravaEmpresa();
    Outro.Conexao->Close();  // dropped before the commit
  }
  // The server is stopped before the reads, so they show the final state left by the dropped
  // connection.
  Servidor.Para();
  EXPECT_EQ(Le("select NOME from EMPRESAS where PK = 1"), TLinhas{{"Empresa Principal"}});
  EXPECT_EQ(Le("select count(*) from EMPRESAINTERNET"), TLinhas{{"0"}});
}

TEST_F(ClienteServidor, ModuloFechadoDesfazSuaTransacao) {
  TOutroCliente Outro(Servidor);
  Outro.TravaEmpresa();
  Outro.Sh.Close();  // the module is freed on the server with its transaction open

  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 1);
  EXPECT_EQ(Empresas.FieldByName("Nome").AsString(), "Empresa Principal");
  // Retries are off so that the save passes only if the lock is already gone; a retry could hide a
  // late release.
  Empresas.RetentaApplyUpdates = false;
  Altera(Empresas, "Nome", "Sem Trava");
  EXPECT_TRUE(Empresas.GravaComTransacao());
}

TEST_F(ClienteServidor, PropriedadesDoObjetoServidor) {
  EXPECT_EQ(Conexao->AbreModulo("DMConEstoqueTerceiros"), 0);
  std::vector<std::pair<std::string, std::string>> Casos{
      {"DevolucaoNFSaida", "Propriedade não encontrada no servidor: DevolucaoNFSaida"}};
  // A property of the server object whose module this server does not serve yet.
  for (const TPropriedadeModulo& P : PropriedadesModulos())
    if (*P.Classe != '\0' && !CatalogoModulos().Procura(P.Classe)) {
      // One such property is enough. If the catalogue serves every class named in the list, no
      // case is added and the test still holds.
      Casos.emplace_back(P.Propriedade, std::string("Módulo não disponível neste servidor: ") + P.Classe);
      break;
    }
  for (const auto& [Propriedade, Erro] : Casos) {
    SCOPED_TRACE(Propriedade);
    try {
      Conexao->AbreModulo(Propriedade);
      ADD_FAILURE() << "sem erro";
    } catch (const EErroServidor& E) {
      EXPECT_EQ(E.what(), Erro);
    }
  }
  ShEmpresas.ParentConnection = Conexao.get();
  ShEmpresas.ChildName = "DMCadEmpresas";
  EXPECT_EQ(ShEmpresas.GetProviderNames(), std::vector<std::string>{"dspCadEmpresas"});
  try {
    // The provider runs its own statement; a query text sent by the client is refused, even one
    // that only reads.
    ShEmpresas.AS_GetRecords("dspCadEmpresas", -1, false, "select * from USUARIOS", {});
    ADD_FAILURE() << "sem erro";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemTextoRecusado);
  }
}

TEST_F(ClienteServidor, ProcedimentoExecutadoPeloProvedor) {
  // The procedure's body only raises an exception, so that exception coming back proves the call
  // got past the password check and reached the database.
  ExecutaNoBanco({"create or alter procedure PROC_LIMPAFINANCEIRO (DATALIMITE date, IFK_EMPRESAS integer,"
                  " CLIMPACONTROLES varchar(1)) as begin exception E_PROCEDIMENTOPENDENTE; end"});
  ShEmpresas.ParentConnection = Conexao.get();
  ShEmpresas.ChildName = "DMLimpaMovimentoBase";
  TKvClientDataSet Limpa;
  Limpa.RemoteServer = &ShEmpresas;
  Limpa.ProviderName = "dspLimpaFinanceiro";
  Limpa.FetchParams();
  std::vector<std::string> Nomes;
  // The parameters are expected in the order in which the procedure declares them.
  for (int I = 0; I < Limpa.Params.Count(); ++I) Nomes.push_back(Limpa.Params[I].Name);
  EXPECT_EQ(Nomes, (std::vector<std::string>{"DATALIMITE", "IFK_EMPRESAS", "CLIMPACONTROLES"}));
  Limpa.Params.ParamByName("DATALIMITE").Value = TValor::Data(EncodeDate(2020, 1, 31));
  Limpa.Params.ParamByName("IFK_EMPRESAS").Value = TValor::Inteiro32(1);
  Limpa.Params.ParamByName("CLIMPACONTROLES").Value = TValor::Texto("N");
  // Refused until the purge password is verified on the module.
  try {
    Limpa.Execute();
    ADD_FAILURE() << "sem senha";
  } catch (const EErroServidor& E) {
    EXPECT_STREQ(E.what(), MensagemSenhaFixaNaoConferida);
  }
  const std::string Ini = PastaDoPrograma() + PegaArquivoIniServidor();
  GravaHashSenhaFixa(Ini, HashSenhaUsuario("Limpa2024", 1000));
  // The text sent differs from the hashed one in the case of its first letter and is still
  // accepted.
  EXPECT_TRUE(Limpa.DataRequest(TValor::Texto("limpa2024")).ComoBooleano());
  // Emptying the stored hash does not undo the check already made: the module remembers it, so the
  // next Execute reaches the procedure.
  GravaHashSenhaFixa(Ini, "");
  // The procedure's exception comes back without the line that places it in the procedure.
  try {
    Limpa.Execute();
    ADD_FAILURE() << "sem erro";
  } catch (const EErroServidor& E) {
    EXPECT_THAT(E.what(), ::testing::EndsWith("E_PROCEDIMENTOPENDENTE\r\nProcedimento ainda não disponível neste "
                                              "banco de dados."));
  }
  EXPECT_TRUE(Limpa.DataRequest(TValor::Inteiro32(0)).EhNulo());  // no procedure's name for the client
}

TEST_F(ClienteServidor, AbrePorTipoSelectSemTipoSelectOrdenaPelaChave) {
  // Key 3 is inserted before key 2, so the order of insertion cannot pass for the order of the
  // key.
  ExecutaNoBanco({"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'Terceira')",
                  "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Segunda')"});
  AbreEmpresas(Empresas, ShEmpresas, *Conexao, 0);
  const struct {
    int Tipo, Chave;
    bool Ultimo;
    int Pk;
  } Casos[] = {{0, 0, false, 1}, {1, 0, false, 3}, {2, 2, false, 2}, {2, 40, true, 3}, {4, 0, false, 3}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Chave));
    EXPECT_TRUE(Empresas.AbrePorTipoSelect(C.Tipo, C.Chave, C.Ultimo));
    EXPECT_EQ(Empresas.Pk(), C.Pk);
  }
  EXPECT_TRUE(Empresas.DataRequest(TValor::Inteiro32(0)).EhNulo());  // no query text for the client
}

TEST_F(ClienteServidor, RotinasDeSqlAdHoc) {
  // The fresh database already uses key 1, so the first value handed out is 2. The lower-case name
  // on the next line continues the same sequence.
  EXPECT_EQ(LeGenerator("G_EMPRESAS"), 2);
  EXPECT_EQ(LeGenerator("g_empresas"), 3);
  // A block of five: its first value, the next read after its last.
  EXPECT_EQ(LeGenerator("G_EMPRESAS", 5), 4);
  EXPECT_EQ(LeGenerator("G_EMPRESAS"), 9);
  EXPECT_THROW(LeGenerator("G_EMPRESAS", 0), EGenerator);
  std::vector<std::string> Lista;
  // The spaces around the code are ignored, and Lista receives one value for each field named,
  // here the name and the short name.
  EXPECT_TRUE(ExisteCodigo("EMPRESAS", "CODIGO", " 1 ", {}, "NOME;NOMEREDUZ", &Lista, false));
  EXPECT_EQ(Lista, (std::vector<std::string>{"Empresa Principal", "Empresa Principal"}));
  // Letters searched in a numeric column mean \"not found\", not a conversion error.
  EXPECT_FALSE(ExisteCodigo("EMPRESAS", "CODIGO", "ABC", {}, "", nullptr, false));
  EXPECT_FALSE(ExisteCodigo("EMPRESAS", "NOME", "ABC", {}, "", nullptr, true));
  EXPECT_TRUE(ExisteLinha("EMPRESAS", {}));
  EXPECT_EQ(ValorCampoPorPk("EMPRESAS", "NOME", 1).ComoTexto(), "Empresa Principal");
  // A missing row gives a null value instead of an exception.
  EXPECT_TRUE(ValorCampoPorPk("EMPRESAS", "NOME", 77).EhNulo());
  EXPECT_EQ(PkDaLinha("EMPRESAS", {}), 1);
  // A name followed by further SQL is refused with EGenerator instead of being run.
  EXPECT_THROW(LeGenerator("G_EMPRESAS, 1) from RDB$DATABASE --"), EGenerator);

  // Fills the environment's company fields from the server, through the RemoteServer set in SetUp.
  KvAmbiente().SelecionaEmpresa(1);
  EXPECT_EQ(KvAmbiente().NomeEmpresa, "Empresa Principal");
  EXPECT_EQ(KvAmbiente().PkGrupoEmpresas, 1);
}

}  // namespace
