// The server road: a Firebird server of the test's own, the database made on
// it by the database tool, two application server programs over that one
// database (each with its settings by --ini, neither with the owner's
// login), and clients of both reading, taking keys and saving at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/crypto/CertificadoServidor.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "platform/net/SocketConnection.h"
#include "platform/os/IniFile.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ProcessoTeste.h"
#include "tests/server/comum/ServidorFirebird.h"

namespace fs = std::filesystem;

namespace {

constexpr int ClientesEstrada = 20;
constexpr auto DuracaoEstrada = std::chrono::seconds(10);
constexpr const char* SenhaAdministradorEstrada = "Senha da Estrada";
// The companies whose CNAE the clients add one to, shared by both servers,
// past the keys the generator hands out in the test.
constexpr int PrimeiroContador = 900001, Contadores = 4;

std::string LeArquivo(const fs::path& Arquivo) {
  std::ifstream A(Arquivo);
  std::stringstream S;
  S << A.rdbuf();
  return S.str();
}

// One application server program: its own folder, settings file,
// certificate and port.
struct TServidorAplicacao {
  fs::path Ini;
  int Porta = 0;
  pid_t Processo = -1;
  std::string Impressao;
};

// What each client saw acknowledged.
struct TResultadoCliente {
  long Operacoes = 0, Erros = 0, Conflitos = 0;
  std::vector<int> Chaves, Inseridas;
  std::map<int, int> Somados;  // acknowledged increments by company
  std::string Erro;
};

class EstradaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    const fs::path Senha = Firebird.Pasta() / "senha-admin.txt";
    std::ofstream(Senha) << SenhaAdministradorEstrada << "\n";
    Servidores[0].Ini = Firebird.Pasta() / "app1" / "ServerKovraEmpresarial.ini";
    Servidores[1].Ini = Firebird.Pasta() / "app2" / "ServerKovraEmpresarial.ini";
    for (TServidorAplicacao& S : Servidores) fs::create_directories(S.Ini.parent_path());
    Roda({KOVRA_DBADMIN, "--ini", Servidores[0].Ini, "create", "--senha-admin-arquivo", Senha, Banco},
         Firebird.AmbienteDono());
    TIniFile(Servidores[0].Ini).WriteString("Server", "ServerName", Banco);
    // The second server's settings: a copy of the first's, with its key.
    fs::copy_file(Servidores[0].Ini, Servidores[1].Ini);
    fs::copy_file(Servidores[0].Ini.parent_path() / "Kovra.chave", Servidores[1].Ini.parent_path() / "Kovra.chave");
    CriaContadores();
    for (TServidorAplicacao& S : Servidores) {
      Roda({KOVRA_DBADMIN, "certificado", S.Ini});
      S.Impressao = ImpressaoDigitalArquivo(fs::path(S.Ini).replace_extension(".crt"));
      S.Porta = PortaLivreLocal();
      S.Processo = IniciaPrograma({SERVIDOR_KOVRA, "--ini", S.Ini, "--porta", std::to_string(S.Porta)},
                                  (S.Ini.parent_path() / "servidor.txt").string());
      EsperaPortaLocal(S.Porta, "o servidor de aplicação " + S.Ini.string());
    }
  }
  void TearDown() override {
    for (TServidorAplicacao& S : Servidores) ParaPrograma(S.Processo);
  }

  // The tool's run, its output shown; raises when it fails.
  void Roda(std::vector<std::string> Argumentos, std::vector<std::string> Ambiente = {}) const {
    const std::string Saida = (Firebird.Pasta() / "saida.txt").string();
    const std::string Acao = Argumentos[Argumentos.size() > 3 ? 3 : 1];
    if (RodaPrograma(std::move(Argumentos), Saida, std::move(Ambiente)) != 0)
      throw std::runtime_error(Acao + ": " + LeArquivo(Saida));
    std::cout << LeArquivo(Saida);
  }

  // The owner's connection, for what the test sets up and checks.
  std::unique_ptr<TBancoTeste> Dono() const {
    auto B = std::make_unique<TBancoTeste>(Banco);
    B->Banco.SetParams({"User_Name=KOVRA_DONO", "Password=dono-teste"});
    return B;
  }
  TLinhas LeComoDono(const std::string& Sql) const { return Linhas(Dono()->Banco, Sql); }
  void CriaContadores() const {
    std::vector<std::string> Comandos;
    for (int Pk = PrimeiroContador; Pk < PrimeiroContador + Contadores; ++Pk)
      Comandos.push_back("insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, CNAE) values (" +
                         std::to_string(Pk) + ", " + std::to_string(Pk) + ", 'Contador', 1, 0)");
    Executa(Dono()->Banco, Comandos);
  }

  std::unique_ptr<TKvSocketConnection> Conecta(const TServidorAplicacao& S) const {
    auto C = std::make_unique<TKvSocketConnection>();
    C->Address = "127.0.0.1";
    C->Port = S.Porta;
    C->ServerName = NomeServidorKovra;
    C->Verificacao.Impressao = S.Impressao;
    C->Open();
    if (!C->Login("ADMINISTRADOR", SenhaAdministradorEstrada)) throw std::runtime_error("login recusado");
    return C;
  }

  const TServidorFirebird Firebird;
  const std::string Banco = Firebird.Banco("kovra.fdb");
  TServidorAplicacao Servidores[2];
};

// A client of one server: the companies' module and the generic provider.
struct TClienteEstrada {
  explicit TClienteEstrada(std::unique_ptr<TKvSocketConnection> C) : Conexao(std::move(C)) {
    Lib.ParentConnection = Modulo.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
    Modulo.ChildName = "DMCadEmpresas";
    for (TKvClientDataSet* D : {&Contagem, &Gerador}) {
      D->RemoteServer = &Lib;
      D->ProviderName = "DSPGenericoKovra";
    }
    Contagem.CommandText = "select count(*) from EMPRESAS";
    Gerador.CommandText = "select gen_id(G_EMPRESAS, 1) as CHAVE from RDB$DATABASE";
    for (TKvClientDataSet* D : {&Nova, &Contador}) {
      D->RemoteServer = &Modulo;
      D->ProviderName = "dspCadEmpresas";
      D->RetentaApplyUpdates = false;  // a conflict is reported at once
      D->FetchParams();
      D->Params.ParamByName("PkSistema").Value = TValor::Inteiro32(2);
      D->Params.ParamByName("PKUsuario").Value = TValor::Inteiro32(1);
    }
  }
  static void Abre(TKvClientDataSet& Empresa, int Pk) {
    Empresa.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Empresa.Reabre();
  }
  // Adds one to the counter's CNAE: true when the save was acknowledged,
  // false when a conflict was reported.
  static bool Soma(TKvClientDataSet& Contador) {
    Contador.Edit();
    Contador.FieldByName("CNAE").SetAsInteger(Contador.FieldByName("CNAE").AsInteger() + 1);
    Contador.Post();
    try {
      if (Contador.ApplyUpdates(0) == 0) return true;
    } catch (const EReconcileError&) {
    }
    Contador.CancelUpdates();
    return false;
  }

  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib, Modulo;
  TKvClientDataSet Contagem, Gerador, Nova, Contador;
};

// Over and over: a count through the generic provider, a key from the
// companies' generator, a new company with it, and one added to a counter.
void RodaClienteEstrada(TClienteEstrada& C, int Numero, std::chrono::steady_clock::time_point Fim,
                        TResultadoCliente& R) {
  try {
    for (long Volta = 0; std::chrono::steady_clock::now() < Fim; ++Volta) {
      C.Contagem.Reabre();
      C.Gerador.Reabre();
      const int Chave = C.Gerador.FieldByName("CHAVE").AsInteger();
      R.Chaves.push_back(Chave);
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
      const int Pk = PrimeiroContador + static_cast<int>((Volta + Numero) % Contadores);
      TClienteEstrada::Abre(C.Contador, Pk);
      if (TClienteEstrada::Soma(C.Contador))
        ++R.Somados[Pk];
      else
        ++R.Conflitos;
      R.Operacoes += 4;
    }
  } catch (const std::exception& E) {
    ++R.Erros;
    R.Erro = E.what();
  }
}

TEST_F(EstradaServidor, DoisServidoresSobreUmBancoNaoPerdemNemRepetem) {
  // Clients of the two servers read one counter; the first saves; the
  // second's save, of what it read before, is refused and reported.
  {
    TClienteEstrada A(Conecta(Servidores[0])), B(Conecta(Servidores[1]));
    TKvClientDataSet &DA = A.Contador, &DB = B.Contador;
    TClienteEstrada::Abre(DA, PrimeiroContador);
    TClienteEstrada::Abre(DB, PrimeiroContador);
    EXPECT_TRUE(TClienteEstrada::Soma(DA));
    std::string Mensagem;
    DB.Edit();
    DB.FieldByName("CNAE").SetAsInteger(DB.FieldByName("CNAE").AsInteger() + 1);
    DB.Post();
    try {
      DB.ApplyUpdates(0);
    } catch (const EReconcileError& E) {
      Mensagem = E.what();
    }
    EXPECT_EQ(Mensagem, MensagemRegistroAlterado);
    EXPECT_EQ(LeComoDono("select CNAE from EMPRESAS where PK = " + std::to_string(PrimeiroContador)),
              TLinhas{{"1"}});
  }

  std::vector<std::unique_ptr<TClienteEstrada>> Clientes;
  for (int I = 0; I < ClientesEstrada; ++I)
    Clientes.push_back(std::make_unique<TClienteEstrada>(Conecta(Servidores[I % 2])));
  std::vector<TResultadoCliente> Resultados(ClientesEstrada);
  const auto Fim = std::chrono::steady_clock::now() + DuracaoEstrada;
  std::vector<std::thread> Threads;
  for (int I = 0; I < ClientesEstrada; ++I)
    Threads.emplace_back([&, I] { RodaClienteEstrada(*Clientes[I], I, Fim, Resultados[I]); });
  for (std::thread& T : Threads) T.join();

  long Operacoes = 0, Erros = 0, Conflitos = 0;
  std::multiset<int> Chaves;
  std::set<int> Inseridas;
  std::map<int, int> Somados{{PrimeiroContador, 1}};
  for (const TResultadoCliente& R : Resultados) {
    EXPECT_EQ(R.Erro, "");
    Operacoes += R.Operacoes;
    Erros += R.Erros;
    Conflitos += R.Conflitos;
    Chaves.insert(R.Chaves.begin(), R.Chaves.end());
    Inseridas.insert(R.Inseridas.begin(), R.Inseridas.end());
    for (const auto& [Pk, N] : R.Somados) Somados[Pk] += N;
  }
  long ChavesRepetidas = 0;
  for (auto I = Chaves.begin(); I != Chaves.end(); I = Chaves.upper_bound(*I))
    ChavesRepetidas += static_cast<long>(Chaves.count(*I)) - 1;
  // Every acknowledged company is there, once, and no other.
  std::set<int> Gravadas;
  for (const auto& Linha : LeComoDono("select PK from EMPRESAS where NOME starting with 'Cliente '"))
    Gravadas.insert(std::stoi(Linha[0]));
  long Perdidas = 0;
  for (int Chave : Inseridas) Perdidas += Gravadas.contains(Chave) ? 0 : 1;
  const long AMais = static_cast<long>(Gravadas.size() + Perdidas - Inseridas.size());
  std::cout << "Estrada do servidor: " << Operacoes << " operações de " << ClientesEstrada << " clientes em "
            << DuracaoEstrada.count() << " s; " << Erros << " erros, " << Conflitos << " conflitos informados, "
            << Perdidas << " linhas perdidas, " << AMais << " a mais, " << ChavesRepetidas << " chaves repetidas.\n";
  RecordProperty("operacoes", std::to_string(Operacoes));
  EXPECT_GT(Operacoes, 0);
  EXPECT_EQ(Erros, 0);
  EXPECT_EQ(ChavesRepetidas, 0);
  EXPECT_EQ(Perdidas, 0);
  EXPECT_EQ(AMais, 0);
  // Every acknowledged increment counted, none lost to the other server.
  for (const auto& [Pk, N] : Somados) {
    SCOPED_TRACE(Pk);
    EXPECT_EQ(LeComoDono("select CNAE from EMPRESAS where PK = " + std::to_string(Pk)), TLinhas{{std::to_string(N)}});
  }
}

}  // namespace
