#include "regras/producao/ApontamentoProducao.h"

#include <cstdint>

namespace ApontamentoProducao {

TDecimal QuantidadeUtilizada(const TDecimal& Prevista, const std::optional<TAjusteInsumo>& Ajuste) {
  if (!Ajuste) return Prevista;
  return Ajuste->EntradaSaida == "S" ? Prevista + Ajuste->Quantidade
         : Ajuste->EntradaSaida == "E" ? Prevista - Ajuste->Quantidade
                                       : Prevista;
}

std::optional<TAjusteInsumo> AjusteDoInsumo(const TDecimal& Prevista, const TDecimal& Utilizada) {
  if (Utilizada == Prevista) return std::nullopt;
  if (Prevista > Utilizada) return TAjusteInsumo{"E", Prevista - Utilizada};
  return TAjusteInsumo{"S", Utilizada - Prevista};
}

TDateTime DataDoAjuste(TDateTime Inicio, TDateTime Termino) { return Termino != 0 ? Termino : Inicio; }

int StatusAoGravar(bool ProducaoFinalizada) { return ProducaoFinalizada ? FaseFinalizada : FaseEmProducao; }

TExclusao AoExcluir(int StatusFase) {
  if (StatusFase == FaseFinalizada) return {FaseEmProducao, true};
  return {StatusFase, false};
}

int EstoqueDaDirecao(const std::string& EntradaSaida, int EstoqueSaidaMP, int EstoqueEntradaMP) {
  return EntradaSaida == "S" ? EstoqueSaidaMP : EstoqueEntradaMP;
}

bool InsumoUsaControle(bool ProducaoFinalizada, bool ControlaEstoque, bool Controla, int EstoqueDaDirecao) {
  return ProducaoFinalizada && ControlaEstoque && Controla && EstoqueDaDirecao != 0;
}

bool LotesConferem(const TDecimal& Quantidade, const std::vector<TDecimal>& Lotes, int Decimais) {
  TDecimal Soma(0, Decimais);
  for (const TDecimal& L : Lotes) Soma += L;
  return Soma.ComEscala(Decimais) == Quantidade.ComEscala(Decimais);
}

bool NumerosSerieConferem(size_t Series, const TDecimal& Quantidade) {
  int64_t Inteira = Quantidade.Unidades();
  for (int I = 0; I < Quantidade.Escala(); ++I) Inteira /= 10;
  return Inteira == static_cast<int64_t>(Series);
}

}  // namespace ApontamentoProducao
