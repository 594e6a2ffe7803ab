#include "server/core/FalhasLogin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A count whose clock moves only when told, or by the waits it takes
// (unless the waits are of parallel connections, which leave the clock).
class ContaComRelogio {
public:
  explicit ContaComRelogio(bool EsperaMoveORelogio = true) {
    F.TrocaRelogio([this] { return Agora; });
    F.TrocaEspera([this, EsperaMoveORelogio](milliseconds Tempo) {
      Esperado += Tempo;
      if (EsperaMoveORelogio) Agora += Tempo;
    });
  }
  // A login with the right password (Certa) or a wrong one.
  TResultadoLogin Entra(const std::string& Nome, const std::string& Endereco, bool Certa, int FalhasConexao = 1) {
    return F.Confere(Nome, Endereco, FalhasConexao, [Certa] { return Certa; });
  }
  // Whether the login was checked without waiting for a turn.
  bool EntraSemEsperar(const std::string& Nome, const std::string& Endereco, bool Certa) {
    const milliseconds Antes = Esperado;
    return Entra(Nome, Endereco, Certa).Conferido && Esperado == Antes;
  }
  TFalhasLogin F;
  std::chrono::steady_clock::time_point Agora{};
  milliseconds Esperado{0};
};

TEST(FalhasLogin, AtrasoDobraAteOLimite) {
  const struct {
    int Falhas;
    milliseconds Atraso;
  } Casos[] = {{0, milliseconds(0)},    {1, milliseconds(250)},  {2, milliseconds(500)},
               {3, milliseconds(1000)}, {6, milliseconds(8000)}, {50, milliseconds(8000)}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Falhas);
    EXPECT_EQ(AtrasoFalhasLogin(C.Falhas), C.Atraso);
  }
}

TEST(FalhasLogin, ContaPorParPorEnderecoEPorConexao) {
  ContaComRelogio C;
  TFalhasLogin& F = C.F;
  EXPECT_EQ(C.Entra("joao", "10.0.0.1", false).Atraso, milliseconds(250));
  // The same name in other letters and blanks: from another address, a pair of its own.
  EXPECT_EQ(C.Entra(" JOAO ", "10.0.0.2", false).Atraso, milliseconds(250));
  EXPECT_EQ(C.Entra("Joao", "10.0.0.1", false).Atraso, milliseconds(500));
  EXPECT_EQ(F.Falhas("Joao"), 3);
  EXPECT_EQ(F.Falhas("JOAO", "10.0.0.1"), 2);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.1"), 2);
  // A connection that failed more than its pair counts its own.
  EXPECT_EQ(C.Entra("MARIA", "10.0.0.1", false, 3).Atraso, milliseconds(1000));
  // An address past its free failures counts too.
  for (int I = 0; I < TFalhasLogin::FalhasLivresEndereco + 1; ++I) C.Entra("N" + std::to_string(I), "10.0.0.9", false);
  EXPECT_EQ(C.Entra("OUTRO", "10.0.0.9", false).Atraso, milliseconds(500));
  // A login accepted clears its pair only, and takes its failures back from its address.
  EXPECT_TRUE(C.Entra("joao", "10.0.0.1", true).Aceito);
  EXPECT_EQ(F.Falhas("JOAO", "10.0.0.1"), 0);
  EXPECT_EQ(F.Falhas("JOAO", "10.0.0.2"), 1);
  EXPECT_EQ(F.Falhas("MARIA"), 1);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.1"), 1);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.2"), 1);
  // Forgotten a while after the last failure.
  C.Agora += TFalhasLogin::Esquecimento + seconds(1);
  EXPECT_EQ(F.Falhas("MARIA"), 0);
  EXPECT_EQ(F.Falhas("JOAO"), 0);
  EXPECT_EQ(F.FalhasEndereco("10.0.0.2"), 0);
}

// Who waits for a turn: only pairs that failed and addresses past their free
// failures; the failures of the name from another address never hold it.
TEST(FalhasLogin, SoQuemFalhouEsperaAVez) {
  const struct {
    const char* Caso;
    int FalhasDoNome;      // before, from another address
    int FalhasDoPar;       // before, of the name from the address
    int FalhasDoEndereco;  // before, of other names
    bool Espera;
  } Casos[] = {
      {"nada falhou", 0, 0, 0, false},
      {"o nome falhou de outro endereço", 30, 0, 0, false},
      {"o endereço dentro das falhas livres", 0, 0, TFalhasLogin::FalhasLivresEndereco - 1, false},
      {"o par falhou", 0, 1, 0, true},
      {"o endereço passou das falhas livres", 0, 0, TFalhasLogin::FalhasLivresEndereco + 1, true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    ContaComRelogio C;
    for (int I = 0; I < Caso.FalhasDoNome; ++I) C.Entra("ANA", "10.0.0.2", false);
    for (int I = 0; I < Caso.FalhasDoPar; ++I) C.Entra("ANA", "10.0.0.1", false);
    for (int I = 0; I < Caso.FalhasDoEndereco; ++I) C.Entra("N" + std::to_string(I), "10.0.0.1", false);
    EXPECT_EQ(!C.EntraSemEsperar("ANA", "10.0.0.1", true), Caso.Espera);
  }
}

// Correct logins of one name count nothing and take no turns, however many.
TEST(FalhasLogin, LoginsCertosNaoContamNemEsperam) {
  ContaComRelogio C;
  for (int I = 0; I < 200; ++I) {
    ASSERT_TRUE(C.EntraSemEsperar("ANA", "10.0.0.1", true)) << I;
    ASSERT_TRUE(C.EntraSemEsperar("U" + std::to_string(I), "10.0.0.1", true)) << I;
  }
  EXPECT_EQ(C.F.Falhas("ANA"), 0);
  EXPECT_EQ(C.F.FalhasEndereco("10.0.0.1"), 0);
}

// Users behind one address who mistype and then log in leave the address
// free for the others.
TEST(FalhasLogin, QuemErraEDepoisEntraNaoPesaNoEndereco) {
  ContaComRelogio C;
  for (int I = 0; I < 3 * TFalhasLogin::FalhasLivresEndereco; ++I) {
    const std::string Nome = "U" + std::to_string(I);
    C.Entra(Nome, "10.0.0.1", false);
    C.Agora += seconds(1);
    ASSERT_TRUE(C.Entra(Nome, "10.0.0.1", true).Aceito) << I;
  }
  EXPECT_EQ(C.F.FalhasEndereco("10.0.0.1"), 0);
  EXPECT_TRUE(C.EntraSemEsperar("OUTRO", "10.0.0.1", true));
}

// Guesses at one name or sprayed over many, from one address or several,
// each round a second on the count's clock: few are checked (from one
// address under one a second), the checks of failing addresses share the
// server's budget, and meanwhile the users of other addresses, the guessed
// name's own among them, are checked at once and let in.
TEST(FalhasLogin, AdivinhacoesSaoContidasEOsOutrosEntram) {
  constexpr int Rodadas = 60;  // of a second each
  constexpr int DoOrcamento = Rodadas * 1000 / TFalhasLogin::IntervaloEnderecosFalhando.count() + 5;
  const struct {
    const char* Caso;
    int Nomes;      // guessed names
    int Enderecos;  // addresses guessing
    int Tentativas; // by each address at each name in a round, as parallel connections would
    int MaximoConferidas;
  } Casos[] = {
      {"um nome", 1, 1, 20, 20},
      {"40 nomes", 40, 1, 1, 20},
      {"um nome de 11 endereços", 1, 11, 5, 11 * TFalhasLogin::FalhasLivresEndereco + DoOrcamento},
      {"40 nomes de 11 endereços", 40, 11, 1, 11 * TFalhasLogin::FalhasLivresEndereco + DoOrcamento},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    ContaComRelogio C(false);
    const auto Inicio = C.Agora;
    int Conferidas = 0;
    for (int Rodada = 0; Rodada < Rodadas; ++Rodada) {
      for (int E = 0; E < Caso.Enderecos; ++E)
        for (int N = 0; N < Caso.Nomes; ++N)
          for (int T = 0; T < Caso.Tentativas; ++T)
            if (C.Entra("ALVO" + std::to_string(N), "10.0.1." + std::to_string(E), false).Conferido) ++Conferidas;
      EXPECT_TRUE(C.EntraSemEsperar("OUTRA PESSOA", "10.0.0.7", true)) << "round " << Rodada;
      EXPECT_TRUE(C.EntraSemEsperar("ALVO0", "10.0.0.8", true)) << "round " << Rodada;
      C.Agora = Inicio + seconds(Rodada + 1);
    }
    EXPECT_LE(Conferidas, Caso.MaximoConferidas) << Conferidas << " guesses checked in " << Rodadas << " s";
    EXPECT_GE(Conferidas, 5);
  }
}

// Trying many other names never clears a name's count.
TEST(FalhasLogin, OutrosNomesNaoApagamAContaDeUmNome) {
  ContaComRelogio C;
  C.Entra("ALVO", "10.0.0.1", false);
  C.Entra("ALVO", "10.0.0.1", false);
  for (int I = 0; I < 20001; ++I) C.Entra("OUTRO" + std::to_string(I), "10.1." + std::to_string(I), false);
  EXPECT_EQ(C.F.Falhas("ALVO", "10.0.0.1"), 2);
}

}  // namespace
