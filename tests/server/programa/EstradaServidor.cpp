/*
 * Sets up a complete local run of the application server and drives load against it. The
 * constructor creates a database on a private Firebird server, prepares one settings folder per
 * application server and starts the processes, which all share that database. Conecta then opens a
 * logged-in connection to one of them, and a TClienteEstrada built on it is run by
 * RodaClienteEstrada until a deadline, filling a TResultadoCliente. The owner-level methods reach
 * the database directly, without passing through the application servers, so a test can compare
 * what is stored with what the clients counted.
 */
#include "tests/server/programa/EstradaServidor.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/crypto/CertificadoServidor.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLayout.h"
#include "platform/os/IniFile.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/core/RDMKovraEmpresarial.h"
#include "tests/server/comum/ProcessoTeste.h"
#include "tests/server/comum/ServidorFirebird.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SenhaAdministradorEstrada = "Senha da Estrada";
// The owner made by the test's Firebird server.
constexpr const char* UsuarioDonoEstrada = "KOVRA_DONO";
constexpr const char* SenhaDonoEstrada = "dono-teste";

std::string LeArquivo(const fs::path& Arquivo) {
  std::ifstream A(Arquivo);
  std::stringstream S;
  S << A.rdbuf();
  return S.str();
}

}  // namespace

// Servidores must be at least 1, because the first entry supplies the settings for all the others.
// FBanco is initialized from FFirebird, so the class must declare FFirebird before it.
TEstradaServidor::TEstradaServidor(int Servidores, const std::map<std::string, std::string>& Servidor)
    : FBanco(FFirebird.Banco("kovra.fdb")), FServidores(Servidores) {
  const fs::path Senha = FFirebird.Pasta() / "senha-admin.txt";
  // The temporary stream closes at the end of this statement, so the password is on disk before
  // the tool reads the file.
  std::ofstream(Senha) << SenhaAdministradorEstrada << "\n";
  for (int I = 0; I < Servidores; ++I) {
    FServidores[I].Ini = FFirebird.Pasta() / ("app" + std::to_string(I + 1)) / "ServerKovraEmpresarial.ini";
    fs::create_directories(FServidores[I].Ini.parent_path());
  }
  const fs::path& Primeiro = FServidores[0].Ini;
  Roda({KOVRA_DBADMIN, "--ini", Primeiro, "create", "--senha-admin-arquivo", Senha, FBanco}, FFirebird.AmbienteDono());
  TIniFile(Primeiro).WriteString("Server", "ServerName", FBanco);
  // Extra settings go in before the copies below are made; written later, they would reach only
  // the first server.
  for (const auto& [Chave, Valor] : Servidor) TIniFile(Primeiro).WriteString("Server", Chave, Valor);
  // The other servers' settings: copies of the first's, with its key.
  for (int I = 1; I < Servidores; ++I) {
    fs::copy_file(Primeiro, FServidores[I].Ini);
    fs::copy_file(Primeiro.parent_path() / "Kovra.chave", FServidores[I].Ini.parent_path() / "Kovra.chave");
  }
  std::vector<std::string> Comandos;
  // Each counter row starts with CNAE 0 and uses its number as both PK and CODIGO. Soma later adds
  // 1 to CNAE.
  for (int Pk = PrimeiroContador; Pk < PrimeiroContador + Contadores; ++Pk)
    Comandos.push_back("insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, CNAE) values (" +
                       std::to_string(Pk) + ", " + std::to_string(Pk) + ", 'Contador', 1, 0)");
  Executa(Dono(FBanco)->Banco, Comandos);
  // The order matters: the certificate must exist before its fingerprint is taken, and the port
  // must be chosen before the process starts. Waiting on the port means that a finished
  // constructor leaves servers that accept connections.
  for (TServidorAplicacao& S : FServidores) {
    Roda({KOVRA_DBADMIN, "certificado", S.Ini});
    S.Impressao = ImpressaoDigitalArquivo(ArquivosTlsServidor(S.Ini).Certificado);
    S.Porta = PortaLivreLocal();
    S.Processo = IniciaPrograma({SERVIDOR_KOVRA, "--ini", S.Ini, "--porta", std::to_string(S.Porta)},
                                (S.Ini.parent_path() / "servidor.txt").string());
    EsperaPortaLocal(S.Porta, "o servidor de aplicação " + S.Ini.string());
  }
}

TEstradaServidor::~TEstradaServidor() {
  for (TServidorAplicacao& S : FServidores) ParaPrograma(S.Processo);
}

// Runs a tool to its end and throws with its output on a nonzero exit code. Acao is taken first
// because Argumentos is moved into the call.
void TEstradaServidor::Roda(std::vector<std::string> Argumentos, std::vector<std::string> Ambiente) const {
  const std::string Saida = (FFirebird.Pasta() / "saida.txt").string();
  const std::string Acao = fs::path(Argumentos[0]).filename().string();
  if (RodaPrograma(std::move(Argumentos), Saida, std::move(Ambiente)) != 0)
    throw std::runtime_error(Acao + ": " + LeArquivo(Saida));
  std::cout << LeArquivo(Saida);
}

// The caller owns the result. In calls such as Dono(FBanco)->Banco the temporary lives until the
// full expression ends, so it outlasts the query.
std::unique_ptr<TBancoTeste> TEstradaServidor::Dono(const std::string& Banco) const {
  auto B = std::make_unique<TBancoTeste>(Banco);
  B->Banco.SetParams({std::string("User_Name=") + UsuarioDonoEstrada, std::string("Password=") + SenhaDonoEstrada});
  return B;
}

TLinhas TEstradaServidor::LeComoDono(const std::string& Sql) const { return LeComoDono(Sql, FBanco); }

TLinhas TEstradaServidor::LeComoDono(const std::string& Sql, const std::string& Banco) const {
  return Linhas(Dono(Banco)->Banco, Sql);
}

void TEstradaServidor::ExecutaComoDono(const std::vector<std::string>& Comandos) const {
  Executa(Dono(FBanco)->Banco, Comandos);
}

void TEstradaServidor::CopiaDeSeguranca(const fs::path& Copia) const {
  Roda({GBAK, "-b", "-user", UsuarioDonoEstrada, "-password", SenhaDonoEstrada, FBanco, Copia});
}

std::string TEstradaServidor::Restaura(const fs::path& Copia, const std::string& Arquivo) const {
  const std::string Banco = FFirebird.Banco(Arquivo);
  Roda({GBAK, "-c", "-user", UsuarioDonoEstrada, "-password", SenhaDonoEstrada, Copia, Banco});
  return Banco;
}

std::vector<pid_t> TEstradaServidor::ProcessosAplicacao() const {
  std::vector<pid_t> R;
  for (const TServidorAplicacao& S : FServidores) R.push_back(S.Processo);
  return R;
}

// Decrypts the stored password with the key file beside the first server's settings.
std::string TEstradaServidor::SenhaUsuarioBanco(const std::string& Usuario) const {
  const fs::path& Ini = FServidores[0].Ini;
  return LeSegredo(TIniFile(Ini).ReadString(SecaoUsuariosBanco, Usuario, ""),
                   TChaveSegredos::Abre(ArquivoChaveSegredos(Ini.parent_path())));
}

std::unique_ptr<TKvSocketConnection> TEstradaServidor::Conecta(int Servidor) const {
  const TServidorAplicacao& S = FServidores[Servidor];
  auto C = std::make_unique<TKvSocketConnection>();
  C->Address = "127.0.0.1";
  C->Port = S.Porta;
  C->ServerName = NomeServidorKovra;
  C->Verificacao.Impressao = S.Impressao;
  C->Open();
  if (!C->Login("ADMINISTRADOR", SenhaAdministradorEstrada)) throw std::runtime_error("login recusado");
  return C;
}

// The connection, child modules and datasets are linked by the addresses of members, so the object
// must stay where it was built.
TClienteEstrada::TClienteEstrada(std::unique_ptr<TKvSocketConnection> C) : Conexao(std::move(C)) {
  Lib.ParentConnection = Modulo.ParentConnection = Conexao.get();
  Lib.ChildName = "DMLib";
  Modulo.ChildName = "DMCadEmpresas";
  // The count of the companies and the next key, as the server builds them from names.
  for (TKvClientDataSet* D : {&Contagem, &Gerador}) D->RemoteServer = &Lib;
  Contagem.ProviderName = "dspExisteLinha";
  Contagem.CommandText = CodificaPedidoLinha({.Tabela = "EMPRESAS"});
  Gerador.ProviderName = "dspLeGenerator";
  Gerador.CommandText = CodificaNomes({"G_EMPRESAS"});
  Gerador.Params.CreateParam(TFieldType::ftInteger, "QUANTIDADE").Value = TValor::Inteiro32(1);
  for (TKvClientDataSet* D : {&Nova, &Contador}) {
    D->RemoteServer = &Modulo;
    D->ProviderName = "dspCadEmpresas";
    D->RetentaApplyUpdates = false;  // a conflict is reported at once
    // The parameters come from the provider, so they must be fetched before ParamByName can find
    // them.
    D->FetchParams();
    D->Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
    D->Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(1);
  }
}

void TClienteEstrada::Abre(TKvClientDataSet& Empresa, int Pk) {
  Empresa.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
  Empresa.Reabre();
}

// Adds 1 on the client side, from the value last read: a row opened with 7 is sent as 8. Returns
// true only when the update applies with no errors; a reconcile error counts as a conflict, while
// other exceptions go to the caller.
bool TClienteEstrada::Soma(TKvClientDataSet& Contador) {
  Contador.Edit();
  Contador.FieldByName("CNAE").SetAsInteger(Contador.FieldByName("CNAE").AsInteger() + 1);
  Contador.Post();
  try {
    if (Contador.ApplyUpdates(0) == 0) return true;
  } catch (const EReconcileError&) {
  }
  // Drops the rejected edit so that it does not stay pending in the dataset.
  Contador.CancelUpdates();
  return false;
}

void RodaClienteEstrada(TClienteEstrada& C, int Numero, std::chrono::steady_clock::time_point Fim,
                        TResultadoCliente& R) {
  try {
    auto Inicio = std::chrono::steady_clock::now();
    // Each operation's time, from the end of the one before.
    const auto Marca = [&] {
      const auto Agora = std::chrono::steady_clock::now();
      R.Tempos.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Agora - Inicio));
      Inicio = Agora;
      ++R.Operacoes;
    };
    // Inicio is the end of the last operation, so the deadline is checked only between rounds and
    // a round already begun finishes its four operations.
    for (long Volta = 0; Inicio < Fim; ++Volta) {
      C.Contagem.Reabre();
      Marca();
      C.Gerador.Reabre();
      const int Chave = C.Gerador.FieldByName("GEN_ID").AsInteger();
      // Recorded before the insert, so Chaves also holds keys whose save fails, while Inseridas
      // holds only the saved ones.
      R.Chaves.push_back(Chave);
      Marca();
      TClienteEstrada::Abre(C.Nova, -1);
      C.Nova.Append();
      C.Nova.FieldByName("Pk").SetAsInteger(Chave);
      C.Nova.FieldByName("Codigo").SetAsInteger(Chave);
      C.Nova.FieldByName("Nome").SetAsString("Cliente " + std::to_string(Numero));
      C.Nova.FieldByName("FK_GrupoEmpresas").SetAsInteger(1);
      C.Nova.Post();
      if (C.Nova.GravaComTransacao())
        R.Inseridas.push_back(Chave);
      else
        ++R.Erros;
      Marca();
      // Numero shifts the starting row, and the remainder keeps Pk within the counters as long as
      // Numero is not negative. If Contadores were 10, client 3 would begin at PrimeiroContador +
      // 3 and wrap to PrimeiroContador in round 7.
      const int Pk = PrimeiroContador + static_cast<int>((Volta + Numero) % Contadores);
      TClienteEstrada::Abre(C.Contador, Pk);
      if (TClienteEstrada::Soma(C.Contador))
        ++R.Somados[Pk];
      else
        ++R.Conflitos;
      Marca();
    }
  } catch (const std::exception& E) {
    // An exception ends this client's run: the interrupted operation gets no time entry, and the
    // results gathered so far are kept.
    ++R.Erros;
    R.Erro = E.what();
  }
}

