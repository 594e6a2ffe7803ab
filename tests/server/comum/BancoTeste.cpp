/*
 * Gives test programs their databases: copies of a prebuilt model file, or small databases built
 * from statements, along with helpers that run SQL and return rows as text. The first copy creates
 * a temporary folder named after the process id, and that folder goes when the program's statics
 * are destroyed. A typical test takes a path from a copy function, builds a connection on it,
 * opens it and passes its database to the query helpers. Copies are numbered from one counter
 * shared by the whole process.
 */
#include "tests/server/comum/BancoTeste.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "platform/base/DataHora.h"
#include "platform/db/Query.h"
#include "platform/data/Conversao.h"

namespace fs = std::filesystem;

namespace {

const std::string PrefixoPasta = "kv-modelo-";

// Folders left by test programs that ended without their cleanup (killed or crashed).
void RemovePastasAbandonadas() {
  std::error_code Erro;
  // With the error code, a temporary directory that cannot be opened gives an empty loop instead
  // of an exception.
  for (const fs::directory_entry& Entrada : fs::directory_iterator(fs::temp_directory_path(), Erro)) {
    const std::string Nome = Entrada.path().filename().string();
    if (!Nome.starts_with(PrefixoPasta)) continue;
    const std::string Numero = Nome.substr(PrefixoPasta.size());
    // Only a pure process number counts: "kv-modelo-4711" goes on with 4711, while "kv-modelo-"
    // and "kv-modelo-x" are left alone.
    if (Numero.empty() || Numero.find_first_not_of("0123456789") != std::string::npos) continue;
    // Signal 0 sends nothing and only tests whether the process exists. ESRCH means it is gone;
    // EPERM means it runs under another user, so its folder must stay.
    if (kill(static_cast<pid_t>(std::stol(Numero)), 0) == 0 || errno != ESRCH) continue;
    fs::remove_all(Entrada.path(), Erro);
  }
}

// The test program's folder of databases, removed when the program ends.
struct TPastaTeste {
  fs::path Pasta = fs::temp_directory_path() / (PrefixoPasta + std::to_string(getpid()));
  TPastaTeste() {
    RemovePastasAbandonadas();
    // A leftover folder under this same process id survives the sweep above, because this process
    // is itself alive.
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
  }
  ~TPastaTeste() { fs::remove_all(Pasta); }
};

const fs::path& PastaTeste() {
  static const TPastaTeste Pasta;
  return Pasta.Pasta;
}

}  // namespace

const std::string& BancoModelo() {
  static const std::string Arquivo = [] {
    const std::string Copia = CopiaBancoModelo();
    // Opened once: the engine's first use sets up its lock folder, as making the model here did.
    TBancoTeste(Copia).Banco.Open();
    return Copia;
  }();
  return Arquivo;
}

const std::string& ArquivoBancoModelo() {
  static const std::string Arquivo = KV_BANCO_MODELO;
  return Arquivo;
}

std::string CopiaBancoModelo(const std::string& Modelo) {
  // Atomic, so threads copying at once get different names, from copia-1.fdb up; copy_file throws
  // if the target exists.
  static std::atomic<int> Numero = 0;
  const fs::path Copia = PastaTeste() / ("copia-" + std::to_string(++Numero) + ".fdb");
  fs::copy_file(Modelo, Copia);
  return Copia.string();
}

TBancoTeste::TBancoTeste(const std::string& Arquivo) {
  Banco.SetDatabaseName(Arquivo);
  Banco.SetDefaultTransaction(&Transacao);
  Transacao.SetDefaultDatabase(&Banco);
}

namespace {

// Decimals as exact text with every decimal of their scale.
std::string Texto(const TValor& Valor) {
  if (Valor.EhNulo()) return "null";
  if (Valor.Tipo() == TTipoValor::Decimal) return Valor.ComoDecimal().ParaTexto();
  return ValorParaTexto(Valor);
}

}  // namespace

TLinhas Linhas(TKvDataBase& Banco, const std::string& Sql, const std::vector<TValor>& Valores) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  // Checked before opening, so a missing or surplus value stops the test.
  if (Valores.size() != Q.Params().Count()) throw std::logic_error("Linhas: " + Sql + ": values do not match the parameters");
  for (size_t I = 0; I < Valores.size(); ++I) Q.Params()[I].SetValue(Valores[I]);
  Q.Open();
  TLinhas R;
  for (; !Q.Eof(); Q.Next()) {
    std::vector<std::string> Linha;
    for (const TValor& V : Q.Valores()) Linha.push_back(Texto(V));
    R.push_back(std::move(Linha));
  }
  return R;
}

TValor I(int Valor) { return TValor::Inteiro32(Valor); }
TValor T(const std::string& Valor) { return TValor::Texto(Valor); }
TValor Data(int Ano, int Mes, int Dia) { return TValor::Data(EncodeDate(Ano, Mes, Dia)); }
TValor Vazia() { return TValor::Data(0); }

void Executa(TKvDataBase& Banco, const std::vector<std::string>& Comandos) {
  for (const std::string& Comando : Comandos) {
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetSQLText(Comando);
    Q.ExecutaSQL();
  }
}

std::string CriaBancoFixo(const std::string& Principal, const std::string& Nome,
                          const std::vector<std::string>& Comandos) {
  fs::path Caminho(Principal);
  // With Nome "cep", copia-3.fdb gives copia-3-cep.fdb in the same folder.
  Caminho.replace_filename(Caminho.stem().string() + "-" + Nome + ".fdb");
  TBancoTeste B(Caminho.string());
  B.Banco.CreateDatabase();
  for (const std::string& Comando : Comandos) {
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetParamCheck(false);
    Q.SetSQLText(Comando);
    Q.ExecutaSQL();
  }
  return Caminho.string();
}
