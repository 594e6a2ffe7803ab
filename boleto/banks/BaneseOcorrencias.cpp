#include "boleto/banks/Banese.h"

#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/RetornoBaneseBanestes.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Texto.h"

namespace {

constexpr TMotivoOcorrencia MotivosBaixaBanese[] = {
    {9, "COMANDADA BANCO"},           {10, "COMANDADA CLIENTE ARQUIVO"},
    {11, "COMANDADA CLIENTE ONLINE"}, {12, "DECURSO PRAZO CLIENTE"},
    {13, "DECURSO PRAZO BANCO"},      {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};

constexpr TMotivoOcorrencia MotivosLiquidacaoBanese[] = {
    {1, "POR SALDO"},
    {2, "POR CONTA"},
    {3, "NO PROPRIO BANCO"},
    {4, "COMPENSAÇÃO ELETRONICA"},
    {5, "COMPENSAÇÃO CONVENCIONAL"},
    {6, "POR MEIO ELETRÔNICO"},
    {7, "DEPOIS DE FERIADO LOCAL"},
    {8, "EM CARTÓRIO"},
};

constexpr TMotivosDoTipo MotivosBanese[] = {
    {toRetornoBaixado, MotivosBaixaBanese},
    {toRetornoEntradaRejeitadaCarne, MotivosRecusaBaneseBanestes},
    {toRetornoRegistroRecusado, MotivosRecusaBaneseBanestes},
    {toRetornoLiquidado, MotivosLiquidacaoBanese},
    {toRetornoTarifaOcorrencias, MotivosTarifaBaneseBanestes},
};

}  // namespace

// The CNAB 240 codes count only while the component writes CNAB 240.
std::string TVEZuBancoBanese::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo =
      static_cast<int>(InteiroDoTexto(ConverteOcorrenciaParaCodigo(Tipo)).value_or(0));
  return Boleto().LayoutRemessa == c240
             ? TextoDoCodigoDoTipo({OcorrenciasBaneseBanestes, OcorrenciasDebitoRateioBaneseBanestes}, Tipo, Codigo)
             : TextoDoCodigoDoTipo({OcorrenciasBaneseBanestes}, Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoBanese::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraCodigoOcorrencia({OcorrenciasBaneseBanestes, OcorrenciasDebitoRateioBaneseBanestes}, Codigo)
          : ProcuraCodigoOcorrencia({OcorrenciasBaneseBanestes}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBanese::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraTipoOcorrencia({OcorrenciasBaneseBanestes, OcorrenciasDebitoRateioBaneseBanestes}, Tipo)
          : ProcuraTipoOcorrencia({OcorrenciasBaneseBanestes}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoBanese::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  for (const TMotivosDoTipo& DoTipo : MotivosBanese) {
    if (DoTipo.Tipo != Tipo) continue;
    const char* Texto = ProcuraMotivo(MotivosBanese, Tipo, CodigoMotivo);
    return Texto ? std::string(Texto) : ZerosEsquerda(CodigoMotivo, 2) + " - Outros Motivos";
  }
  return {};
}

std::string TVEZuBancoBanese::DescreveCanalLiquidacao(int Codigo) {
  constexpr const char* Canais[] = {"Casa Lotérica",          "Agências CAIXA",
                                    "Compensação Eletrônica", "Compensação Convencional",
                                    "Internet Banking",       "Correspondente Bancário",
                                    "Em Cartório"};
  if (Codigo < 2 || Codigo >= 2 + static_cast<int>(std::size(Canais))) return {};
  return Canais[Codigo - 2];
}
