/*
 * Applies a delta to a module and, when a counter's conflict undid it, applies the same delta
 * again after a random pause that grows with the attempts. AplicaComContadores settles before its
 * loop what the transaction and the delta allow to be redone; each round then applies, judges the
 * errors with ConflitoDeContador and either sleeps for Pausa or returns. Nothing is kept between
 * calls but each thread's random generator.
 */
#include "server/core/ContadoresGravacao.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "platform/base/Espera.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/db/Provider.h"
#include "platform/db/Transaction.h"
#include "server/core/ModuloGenerico.h"

namespace {

bool TemInclusao(const std::vector<TLinhaDelta>& Linhas) {
  return std::any_of(Linhas.begin(), Linhas.end(), [](const TLinhaDelta& L) {
    return L.Status == TUpdateStatus::usInserted ||
           std::any_of(L.Aninhados.begin(), L.Aninhados.end(), [](const auto& Filhas) { return TemInclusao(Filhas); });
  });
}

// The pause before the attempt after Tentativa: doubled from the first up
// to the largest, drawn in its upper half so that the saves that met part.
std::chrono::milliseconds Pausa(int Tentativa, const TRetentativasContador& R) {
  thread_local std::minstd_rand Sorteio{std::random_device{}()};
  // With the defaults, attempt 1 draws from 1 to 2 ms, attempt 5 from 16 to 32, and attempt 8 from
  // 100 to 200, its 256 being cut to the largest. The limit of 20 keeps a high attempt number from
  // shifting the count out of range.
  const long long Teto = std::min<long long>(R.Maior.count(), R.Primeira.count() << std::min(Tentativa - 1, 20));
  return std::chrono::milliseconds(std::uniform_int_distribution<long long>(Teto / 2, Teto)(Sorteio));
}

}  // namespace

bool ConflitoDeContador(const std::string& Mensagem, int SQLCode) {
  if (SQLCode != -901 && SQLCode != -803) return false;
  std::istringstream Linhas(Mensagem);
  for (std::string Linha; std::getline(Linhas, Linha);) {
    const std::string Aparada = Utf8::Apara(Linha);
    // The first "At " line decides alone: an error raised in another procedure answers false even
    // when a numbering trigger stands further down.
    if (Aparada.rfind("At ", 0) != 0) continue;
    // The innermost place of the error comes first.
    return Aparada.rfind("At trigger 'TNA_", 0) == 0 || Aparada.rfind("At procedure 'P_NUMERACAOAUTOMATICA'", 0) == 0;
  }
  return false;
}

std::vector<TErroAplicacao> AplicaComContadores(TModuloGenerico& Modulo, const std::string& Provedor,
                                                const TDelta& Delta, int MaxErros,
                                                const TRetentativasContador& Retentativas) {
  const TKvTransaction* Transacao = Modulo.ProviderByName(Provedor).Transacao();
  // Read before the first apply, while the transaction still shows whether the client had begun
  // it.
  const bool Propria = Transacao && !Transacao->InTransaction();
  const bool Inclui = Propria && TemInclusao(Delta.Linhas);
  for (int Tentativa = 1;; ++Tentativa) {
    std::vector<TErroAplicacao> Erros = Modulo.AplicaAlteracoes(Provedor, Delta, MaxErros);
    // With MaxErros 0 a single error means undone; with -1 nothing counts as undone, so nothing is
    // redone.
    const bool Desfeita = MaxErros >= 0 && Erros.size() > static_cast<size_t>(MaxErros);
    const bool Refaz = Desfeita && std::any_of(Erros.begin(), Erros.end(), [&](const TErroAplicacao& E) {
                         return ConflitoDeContador(E.Mensagem, E.ErrorCode) || (Inclui && E.ErrorCode == -901);
                       });
    if (Refaz && Tentativa < Retentativas.Tentativas) {
      EsperaReal(Pausa(Tentativa, Retentativas));
      continue;
    }
    if (Refaz) RegistraLog("Gravação de " + Provedor + " recusada por conflito após " + std::to_string(Tentativa) + " tentativas");
    // The counter's row made by another save at once is a lock conflict too.
    for (TErroAplicacao& E : Erros)
      if (ConflitoDeContador(E.Mensagem, E.ErrorCode)) E.ErrorCode = -901;
    return Erros;
  }
}
