// The rights the server checks for an ordinary logged-in user writing its
// own client: which modules open (the form rights' map), which companies a
// provider reads and writes (parameters, answers, deltas and the stored
// rows a delta names), what the requests before a login cost, and the
// modules one connection may hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/net/Protocolo.h"
#include "platform/os/Programa.h"
#include "server/core/AcessoModulos.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "server/modules/Modulos.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Both users' rows are stored with the hash of this text, and both Entra and the hand-built login
// send it, so the stored and the sent password change together here.
constexpr const char* SenhaDireitos = "Direitos1";

// RESTRITO (40) may use system 2 and company 2 and no form; REGIOES (41)
// the same with every right on the regions' form. Company 2 shares group 1
// with company 1; region 501 is company 1's (in group 1), 502 company 2's.
void CriaUsuariosDireitos(const TServidorTeste& Servidor) {
  // Writes straight to the server's database file instead of through a provider, so the rights
  // under test play no part in setting up their own data. The connection ends with the function.
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(SenhaDireitos, 1000);
  // The order is parents first: a user, then its system row, then the form right that hangs from
  // it. The form right is an insert from a select, so it adds nothing if FORMS has no 'CadRegiao'
  // row, and REGIOES would then be refused its own module. Region 502 is given no group, while 501
  // has company 1 and group 1, which is what lets a read by group reach it.
  Executa(B.Banco, {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (40, 140, 'RESTRITO', '" + Hash +
          "', 'N')",
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (41, 141, 'REGIOES', '" + Hash +
          "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (140, 2, 40, 'S')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (141, 2, 41, 'S')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (140, 2, 40)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (141, 2, 41)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 141, PK, 141, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadRegiao'",
      "insert into REGIAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (501, 1, 1, 1, 'Matriz')",
      "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (502, 2, 2, 'Filial')",
  });
}

// Throws when the login is refused, so a test ends there with the user's name instead of going on
// with a connection that would be refused everything for another reason.
std::unique_ptr<TKvSocketConnection> Entra(const TServidorTeste& Servidor, const std::string& Usuario) {
  std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
  if (!C->Login(Usuario, SenhaDireitos)) throw std::runtime_error("login de teste recusado: " + Usuario);
  return C;
}

// The error's text of opening the module; empty when it opened (and was closed again).
std::string ErroAoAbrir(TKvSocketConnection& C, const std::string& Propriedade) {
  try {
    // Closes what it opened, so calling this for many modules in a row does not use up the number
    // one connection may hold. Only a number other than 0 is closed.
    if (const int Numero = C.AbreModulo(Propriedade)) C.FechaModulo(Numero);
  } catch (const EErroServidor& E) {
    // Only the server's own refusal becomes text to compare. Any other exception passes through
    // and fails the test.
    return E.what();
  }
  return {};
}

// The region's parameters in the company scope, by select kind 3.
TParams ParamsRegiao(int Empresa, int Grupo, int Pk) {
  // The callers vary company and group separately. ParamsRegiao(2, 0, 502) names company 2 alone,
  // while ParamsRegiao(2, 1, 501) names the permitted company 2 but asks for company 1's row
  // through the group they share.
  TParams P;
  P.CreateParam(TFieldType::ftInteger, "FK_Empresas").Value = TValor::Inteiro32(Empresa);
  P.CreateParam(TFieldType::ftInteger, "FK_GrupoEmpresas").Value = TValor::Inteiro32(Grupo);
  P.CreateParam(TFieldType::ftInteger, "TipoSelect").Value = TValor::Inteiro32(3);
  P.CreateParam(TFieldType::ftInteger, "Pk").Value = TValor::Inteiro32(Pk);
  return P;
}

// The process's resident memory, in bytes.
long MemoriaResidente() {
  std::ifstream Statm("/proc/self/statm");
  // The first two numbers in statm are the total and the resident size, both counted in pages,
  // hence the multiplication by the page size. Both start at 0, which is also the result if the
  // file cannot be read.
  long Total = 0, Residente = 0;
  Statm >> Total >> Residente;
  return Residente * sysconf(_SC_PAGESIZE);
}

// Each test gets its own fixture, so its own server and a fresh copy of the users and regions. A
// row saved by one test is not seen by another.
class DireitosServidor : public ::testing::Test {
protected:
  void SetUp() override { CriaUsuariosDireitos(Servidor); }
  // Opens a new connection for each query, so the rows come from the database as it stands after
  // the server's work and not from anything the client holds.
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  TServidorTeste Servidor;
};

TEST_F(DireitosServidor, UsuarioSemDireitosAbreSoOsModulosDeTodos) {
  // The log goes to a file of this test's own so that the refusal can be looked up in it at the
  // end.
  const std::string Log = PastaDoPrograma() + "direitos.log";
  DefineArquivoLog(Log);
  std::unique_ptr<TKvSocketConnection> C = Entra(Servidor, "RESTRITO");
  int Modulos = 0;
  for (const TPropriedadeModulo& P : PropriedadesModulos()) {
    // Properties without a class, or whose class the catalogue does not define, have nothing to
    // open and are left out of the count.
    if (*P.Classe == '\0' || !CatalogoModulos().Procura(P.Classe)) continue;
    SCOPED_TRACE(P.Propriedade);
    // A module with no entry in the access table gives a null pointer here and is expected to be
    // refused, just like one whose entry is not for all users.
    const TAcessoModulo* Acesso = ProcuraAcessoModulo(P.Propriedade);
    const bool DeTodos = Acesso && Acesso->TodosUsuarios;
    EXPECT_EQ(ErroAoAbrir(*C, P.Propriedade), DeTodos ? "" : MensagemAcessoNegadoModulo(P.Propriedade));
    ++Modulos;
  }
  // Guards the loop itself: if the skip above left out a module that the catalogue defines, the
  // count would fall short even though every comparison had passed.
  EXPECT_EQ(Modulos, static_cast<int>(CatalogoModulos().Definicoes().size()));
  DefineArquivoLog("");
  // The log line carries the same message the client got, followed by the user's name, which the
  // client's text does not include.
  EXPECT_NE(LeArquivo(Log).find(MensagemAcessoNegadoModulo("DMCadEmpresas") + " Usuário RESTRITO"), std::string::npos);
}

TEST_F(DireitosServidor, DireitoAUmFormAbreSeuModulo) {
  std::unique_ptr<TKvSocketConnection> C = Entra(Servidor, "REGIOES");
  EXPECT_EQ(ErroAoAbrir(*C, "DMCadRegiao"), "");
  // The module's name is matched without regard to case, and the right found is the same one.
  EXPECT_EQ(ErroAoAbrir(*C, "dmcadregiao"), "");
  EXPECT_EQ(ErroAoAbrir(*C, "DMCadEmpresas"), MensagemAcessoNegadoModulo("DMCadEmpresas"));
  // The administrator, a general supervisor, opens a module that no form lists.
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  EXPECT_EQ(ErroAoAbrir(*A, "DMLimpaMovimentoBase"), "");
}

TEST_F(DireitosServidor, EmpresaForaDosDireitosNaoSeLeNemSeGrava) {
  std::unique_ptr<TKvSocketConnection> C = Entra(Servidor, "REGIOES");
  TKvSharedConnection Regioes;
  Regioes.ParentConnection = C.get();
  Regioes.ChildName = "DMCadRegiao";
  // Reads and saves are refused with this same text, which names the company reached and not the
  // one the user asked with.
  const std::string Empresa1 = MensagemAcessoNegadoEmpresa("1");
  // By parameter, and by a row that the group's scope answers.
  const struct {
    const char* Caso;
    TParams Params;
    std::string Erro;
  } Leituras[] = {
      {"a empresa da filial", ParamsRegiao(2, 0, 502), ""},
      {"a empresa 1 no parâmetro", ParamsRegiao(1, 0, 501), Empresa1},
      {"a linha da empresa 1 pelo grupo", ParamsRegiao(2, 1, 501), Empresa1},
  };
  // The third case is the one a check of the parameters alone would miss: company 2 is allowed,
  // and only the answered row shows that it belongs to company 1. An empty Erro means that the
  // read must succeed.
  for (const auto& L : Leituras) {
    SCOPED_TRACE(L.Caso);
    EXPECT_EQ(RecusaDoServidor([&] { Regioes.AS_GetRecords("dspCadRegiao", -1, false, "", L.Params); }), L.Erro);
  }
  // The saves: a row moved to company 1, a new row of it, and company 1's
  // row changed by its key under company 2's old values.
  const TPacoteDados Filial = DecodificaPacote(Regioes.AS_GetRecords("dspCadRegiao", -1, false, "", ParamsRegiao(2, 0, 502)));
  // The row read here is the base of each delta below, so the test stops if it is not there.
  ASSERT_EQ(Filial.Linhas.size(), 1u);
  // Finds a column's position by name, in any case, because a delta's values go by position. A
  // missing column throws its name instead of changing the wrong value.
  auto Indice = [&](const char* Nome) {
    for (size_t I = 0; I < Filial.Campos.size(); ++I)
      if (Utf8::IguaisSemCaixa(Filial.Campos[I].Name, Nome)) return I;
    throw std::runtime_error(Nome);
  };
  const std::vector<TValor> Linha = Filial.Linhas[0].Valores;
  // Builds a delta of a single row. An insert has no original values and a delete no new ones, so
  // the callers pass an empty list for that side.
  auto Delta = [&](TUpdateStatus Status, std::vector<TValor> Originais, std::vector<TValor> Novos) {
    TDelta D{Filial.Campos, {}};
    D.Linhas.push_back({.Id = 1, .Status = Status, .Originais = std::move(Originais), .Novos = std::move(Novos)});
    return CodificaDelta(D);
  };
  std::vector<TValor> Mudada = Linha;
  Mudada[Indice("FK_EMPRESAS")] = TValor::Inteiro32(1);
  // Copied from Mudada, so it already carries company 1 and needs only a key that no stored row
  // has.
  std::vector<TValor> Nova = Mudada;
  Nova[Indice("PK")] = TValor::Inteiro32(503);
  // Takes the key and description of row 501 but keeps FK_EMPRESAS = 2 from the row read. Nothing
  // in the delta mentions company 1, so only the stored row that the key names can reveal it.
  std::vector<TValor> DaMatriz = Linha;
  DaMatriz[Indice("PK")] = TValor::Inteiro32(501);
  DaMatriz[Indice("DESCRICAO")] = TValor::Texto("Matriz");
  std::vector<TValor> Invadida = DaMatriz;
  Invadida[Indice("DESCRICAO")] = TValor::Texto("Invadida");
  const struct {
    const char* Caso;
    std::string Delta;
  } Gravacoes[] = {
      {"a linha levada à empresa 1", Delta(TUpdateStatus::usModified, Linha, Mudada)},
      {"uma linha nova da empresa 1", Delta(TUpdateStatus::usInserted, {}, Nova)},
      {"a linha da empresa 1 pela chave", Delta(TUpdateStatus::usModified, DaMatriz, Invadida)},
      {"a linha da empresa 1 apagada pela chave", Delta(TUpdateStatus::usDeleted, DaMatriz, {})},
  };
  for (const auto& G : Gravacoes) {
    SCOPED_TRACE(G.Caso);
    EXPECT_EQ(RecusaDoServidor([&] { Regioes.AS_ApplyUpdates("dspCadRegiao", G.Delta, 0); }), Empresa1);
  }
  // Rows 501 and 502 stand as they were set up and no 503 exists, so the refusals came without a
  // partial save.
  EXPECT_EQ(Le("select PK, FK_EMPRESAS, DESCRICAO from REGIAO where PK > 500 order by PK"),
            (TLinhas{{"501", "1", "Matriz"}, {"502", "2", "Filial"}}));
  // The company's own row saves.
  std::vector<TValor> Renomeada = Linha;
  Renomeada[Indice("DESCRICAO")] = TValor::Texto("Filial Sul");
  // The permitted save runs between data requests 1 and 2, and the row is read back only after the
  // second.
  Regioes.AS_DataRequest("dspCadRegiao", TValor::Inteiro32(1));
  EXPECT_TRUE(Regioes.AS_ApplyUpdates("dspCadRegiao", Delta(TUpdateStatus::usModified, Linha, Renomeada), 0).empty());
  Regioes.AS_DataRequest("dspCadRegiao", TValor::Inteiro32(2));
  EXPECT_EQ(Le("select DESCRICAO from REGIAO where PK = 502"), (TLinhas{{"Filial Sul"}}));
}

// The library's own client before the login: the module asked, the login
// provider's parameters and read, then the module in full.
TEST_F(DireitosServidor, PedidosAntesDoLoginNaoConstroemModulos) {
  // Uses a bare socket so that the test chooses each message and its order, which the client class
  // would otherwise do on its own.
  TSoquete S = Servidor.ConectaSoquete();
  ASSERT_EQ(Responde(S, Ola()).Tipo, TTipoMensagem::Resposta);
  const TMensagem AbreLib{TTipoMensagem::AbreModulo, {TValor::Texto("DMLib")}};
  const TMensagem Primeiro = Responde(S, AbreLib);
  ASSERT_EQ(Primeiro.Tipo, TTipoMensagem::Resposta);
  // This number, given before the login, stays in use to the end: the login itself and the reads
  // after it name the same module.
  const TValor Numero = Primeiro.Valores.at(0);
  // Measured after the first opening was answered, so that its cost is not counted as growth.
  const long Antes = MemoriaResidente();
  for (int I = 0; I < 10000; ++I) {
    const TMensagem R = Responde(S, AbreLib);
    ASSERT_EQ(R.Tipo, TTipoMensagem::Erro);
    ASSERT_EQ(R.Valores.at(0), TValor::Texto(MensagemSemLogin));
  }
  const long Crescimento = MemoriaResidente() - Antes;
  RecordProperty("CrescimentoMemoria", std::to_string(Crescimento));
  // 10 MiB over 10000 requests is about 1048 bytes each, so a refused request that left even a
  // small module behind would go over it.
  EXPECT_LT(Crescimento, 10L * 1024 * 1024);
  const TMensagem Outro = Responde(S, {TTipoMensagem::AbreModulo, {TValor::Texto("DMCadRegiao")}});
  EXPECT_EQ(Outro.Valores.at(0), TValor::Texto(MensagemSemLogin));
  // Only the login's provider answers before it.
  const TMensagem Imagens =
      Responde(S, {TTipoMensagem::GetParams, {Numero, TValor::Texto("dspCadImagens")}});
  EXPECT_EQ(Imagens.Valores.at(0), TValor::Texto(MensagemSemLogin));
  std::vector<TValor> ParamsLogin{Numero, TValor::Texto("dspDireitoSistema")};
  const TMensagem Params = Responde(S, {TTipoMensagem::GetParams, ParamsLogin});
  ASSERT_EQ(Params.Tipo, TTipoMensagem::Resposta);
  TParams Login;
  Login.CreateParam(TFieldType::ftInteger, "iPkSistema").Value = TValor::Inteiro32(2);
  Login.CreateParam(TFieldType::ftString, "cNomeUsuario").Value = TValor::Texto("REGIOES");
  Login.CreateParam(TFieldType::ftString, "cSenha").Value = TValor::Texto(SenhaDireitos);
  // The values go by position: module number, provider, the three values of the read, and then the
  // login's parameters, which AdicionaParams appends at the end.
  std::vector<TValor> Leitura{Numero, TValor::Texto("dspDireitoSistema"), TValor::Inteiro32(-1), TValor::Booleano(false),
                              TValor::Texto("")};
  AdicionaParams(Leitura, Login);
  const TMensagem Entrou = Responde(S, {TTipoMensagem::GetRecords, Leitura});
  ASSERT_EQ(Entrou.Tipo, TTipoMensagem::Resposta) << Entrou.Valores.at(0).ComoTexto();
  const TPacoteDados Direito = DecodificaPacote(Entrou.Valores.at(0).ComoTexto());
  ASSERT_EQ(Direito.Linhas.size(), 1u);
  EXPECT_EQ(Direito.Linhas[0].Valores.at(0), TValor::Texto("S"));
  // The same module, built now, serves its other providers.
  const TMensagem Depois = Responde(S, {TTipoMensagem::GetParams, {Numero, TValor::Texto("dspCadImagens")}});
  // The same request was refused a few lines above with the same module number. Only the login in
  // between has changed.
  EXPECT_EQ(Depois.Tipo, TTipoMensagem::Resposta);
}

TEST_F(DireitosServidor, UmaConexaoGuardaModulosAteOLimite) {
  std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
  EntraComoAdministrador(*C);
  std::vector<int> Abertos;
  // The numbers are kept and not closed, so the connection holds exactly the maximum when the next
  // opening is tried.
  for (size_t I = 0; I < MaximoModulosSessao; ++I) Abertos.push_back(C->AbreModulo("DMCadRegiao"));
  EXPECT_EQ(ErroAoAbrir(*C, "DMCadRegiao"), MensagemLimiteModulos());
  // Closing one module makes room for one more, so the limit counts the modules held now and not
  // those opened so far.
  C->FechaModulo(Abertos.back());
  EXPECT_EQ(ErroAoAbrir(*C, "DMCadRegiao"), "");
}

}  // namespace
