// CPF, CNPJ and GTIN checks against an independent implementation
// (python-stdnum), on numbers drawn with a fixed seed.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fiscal/core/Formatacao.h"
#include "fiscal/core/Validador.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Amostra {
  TVEZuValTipoDocto Tipo;
  std::string Numero;
};

// The library's verdict on one sample, matched to its Amostra by position alone.
struct Julgamento {
  bool Valido;
  std::string Digitos;  // "-" when the library computed none
};

// The seed is fixed, so each run of the same build draws the same numbers and a failure can be
// repeated. The draws depend on call order: adding or moving one changes the samples after it.
class Sorteio {
public:
  std::string Digitos(size_t Quantidade) {
    std::string R;
    for (size_t I = 0; I < Quantidade; ++I) R += static_cast<char>('0' + Numero(0, 9));
    return R;
  }
  int Numero(int De, int Ate) { return std::uniform_int_distribution<int>(De, Ate)(FGerador); }

private:
  std::mt19937 FGerador{20240517};
};

bool Repetidos(const std::string& Digitos) {
  return Digitos.find_first_not_of(Digitos[0]) == std::string::npos;
}

// Mostly right-sized numbers, some formatted, some a digit short or long.
std::vector<Amostra> SorteiaAmostras() {
  Sorteio S;
  std::vector<Amostra> Amostras;
  for (int I = 0; I < 3000; ++I) {
    // Every tenth round makes the CPF and the CNPJ one digit too short or too long, 10 or 12
    // digits instead of 11 for a CPF.
    const int Ajuste = I % 10 == 0 ? (S.Numero(0, 1) ? 1 : -1) : 0;

    std::string Cpf = S.Digitos(11 + Ajuste);
    if (Repetidos(Cpf)) continue;  // refused here whatever their digits
    if (I % 4 == 1) Cpf = FormataCpfPreenchido(Cpf);
    Amostras.push_back({docCPF, Cpf});

    std::string Cnpj = S.Digitos(14 + Ajuste);
    if (Repetidos(Cnpj)) continue;
    // Wrong sizes get formatted here too: round 10 has both 10 % 4 == 2 and an adjusted length.
    // Formatted CPFs fall in odd rounds, so those are right-sized.
    if (I % 4 == 2) Cnpj = FormataCnpjPreenchido(Cnpj);
    Amostras.push_back({docCNPJ, Cnpj});

    // The first eight entries are the accepted lengths, so about two draws in three are
    // right-sized.
    static const int TamanhosGtin[] = {8, 12, 13, 14, 8, 12, 13, 14, 7, 9, 11, 15};
    Amostras.push_back({docGTIN, S.Digitos(TamanhosGtin[S.Numero(0, 11)])});
  }
  return Amostras;
}

const char* NomeDoTipo(TVEZuValTipoDocto Tipo) {
  return Tipo == docCPF ? "CPF" : Tipo == docCNPJ ? "CNPJ" : "EAN";
}

fs::path CriaPastaTemporaria() {
  std::string Modelo = (fs::temp_directory_path() / "confere-stdnum-XXXXXX").string();
  // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
  if (!mkdtemp(Modelo.data())) throw std::runtime_error("mkdtemp falhou");
  return Modelo;
}

int Executa(const std::vector<std::string>& Argumentos) {
  std::vector<char*> Argv;
  for (const std::string& A : Argumentos) Argv.push_back(const_cast<char*>(A.c_str()));
  Argv.push_back(nullptr);
  pid_t Pid;
  // posix_spawn does not search PATH, so the first argument must be the program's path. A child
  // ended by a signal gives -1, like a failed start.
  if (posix_spawn(&Pid, Argv[0], nullptr, nullptr, Argv.data(), environ) != 0) return -1;
  int Estado = 0;
  if (waitpid(Pid, &Estado, 0) != Pid) return -1;
  return WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1;
}

std::vector<Julgamento> JulgaComStdnum(const std::vector<Amostra>& Amostras) {
  const fs::path Pasta = CriaPastaTemporaria();
  const fs::path Entrada = Pasta / "numeros.txt", Saida = Pasta / "julgamentos.txt";
  {
    // The inner block closes the file, so everything is on disk before the script reads it.
    std::ofstream E(Entrada);
    for (const Amostra& A : Amostras) E << NomeDoTipo(A.Tipo) << ' ' << A.Numero << '\n';
  }
  const int Codigo = Executa({KV_PYTHON3, KV_CONFERE_STDNUM, Entrada.string(), Saida.string()});

  std::vector<Julgamento> Julgamentos;
  std::ifstream S(Saida);
  // Reads pairs of words, which is why absent digits are written as "-": an empty field would
  // shift every later pair.
  for (std::string Valido, Digitos; S >> Valido >> Digitos;)
    Julgamentos.push_back({Valido == "V", Digitos});
  fs::remove_all(Pasta);
  EXPECT_EQ(Codigo, 0) << "python3 com python3-stdnum (scripts/install-deps) não respondeu";
  return Julgamentos;
}

// The number with the library's check digits in place of its own.
std::string ComDigitos(const std::string& Numero, const std::string& Digitos) {
  std::string Limpo;
  for (char C : Numero)
    if (C >= '0' && C <= '9') Limpo += C;
  // Formatting is dropped first, then the tail is replaced: "111.444.777-00" with "35" becomes
  // "11144477735".
  return Limpo.substr(0, Limpo.size() - Digitos.size()) + Digitos;
}

}  // namespace

TEST(ConfereStdnum, CpfCnpjEGtinComoABibliotecaIndependente) {
  const std::vector<Amostra> Amostras = SorteiaAmostras();
  const std::vector<Julgamento> Julgamentos = JulgaComStdnum(Amostras);
  ASSERT_EQ(Julgamentos.size(), Amostras.size());

  int Validos = 0;
  for (size_t I = 0; I < Amostras.size(); ++I) {
    const Amostra& A = Amostras[I];
    const Julgamento& J = Julgamentos[I];
    SCOPED_TRACE(std::string(NomeDoTipo(A.Tipo)) + " " + A.Numero);

    TVEZuValidador V;
    V.TipoDocto = A.Tipo;
    V.AtribuiDocumento(A.Numero);
    ASSERT_EQ(V.Valida(), J.Valido) << V.LeMsgErro();
    if (J.Digitos == "-") continue;
    // The computed digits are compared even when the number was refused, as most random ones are.
    ASSERT_EQ(V.DigitoApurado(), J.Digitos);

    V.AtribuiDocumento(ComDigitos(A.Numero, J.Digitos));
    ASSERT_TRUE(V.Valida()) << V.LeMsgErro();
    ++Validos;
  }
  // Guards against a run that passes by skipping: of at most 9000 samples, about 7400 are
  // right-sized.
  EXPECT_GT(Validos, 7000);
}
