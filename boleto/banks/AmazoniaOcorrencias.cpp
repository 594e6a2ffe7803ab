// Banco da Amazônia return codes, occurrence texts and motive texts, by the
// component's LayoutRemessa.
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Amazonia.h"
#include "boleto/banks/MotivosBancoBrasil.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/OcorrenciasEstiloBancoBrasil400.h"
#include "boleto/banks/OcorrenciasFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// CNAB 240 reads the FEBRABAN codes; CNAB 400 these, then the Banco do
// Brasil style's.
constexpr TCodigoOcorrencia Ocorrencias400Amazonia[] = {
    {3, toRetornoRegistroRecusado, "03-Comando recusado"},
    {97, toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
};

// The write-off and refusal motives that read otherwise than the Banco do
// Brasil lists.
constexpr TMotivoOcorrencia MotivosBaixaAmazonia[] = {
    {15, "15-Protestado"},
};

constexpr TMotivoOcorrencia MotivosRecusaAmazonia[] = {
    {67, "66-Título/carne rejeitado"},
};

constexpr TMotivosDoTipo MotivosAmazonia[] = {
    {toRetornoBaixado, MotivosBaixaAmazonia, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, MotivosBaixaAmazonia, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, MotivosBaixaAmazonia, MotivosBaixaBancoBrasil},
    {toRetornoComandoRecusado, MotivosRecusaAmazonia, MotivosRecusaBancoBrasil400},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoLiquidado, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoPorConta, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoTituloPagoEmCheque, MotivosLiquidacaoBancoBrasil400},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
    {toRetornoTipoCobrancaAlterado, MotivosTipoCobrancaBancoBrasil},
};

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoAmazonia::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraCodigoOcorrencia({OcorrenciasFebraban240}, Codigo)
          : ProcuraCodigoOcorrencia({Ocorrencias400Amazonia, OcorrenciasEstiloBancoBrasil400},
                                    Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoAmazonia::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraTipoOcorrencia({OcorrenciasFebraban240}, Tipo)
          : ProcuraTipoOcorrencia({Ocorrencias400Amazonia, OcorrenciasEstiloBancoBrasil400}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoAmazonia::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo = static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo)));
  return Boleto().LayoutRemessa == c240
             ? TextoDoCodigoDoTipo({OcorrenciasFebraban240}, Tipo, Codigo)
             : TextoDoCodigoDoTipo({Ocorrencias400Amazonia, OcorrenciasEstiloBancoBrasil400}, Tipo,
                                   Codigo);
}

std::string TVEZuBancoAmazonia::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  const char* Texto = ProcuraMotivo(MotivosAmazonia, Tipo, CodigoMotivo);
  if (!Texto) return {};
  const bool Baixa = Tipo == toRetornoBaixado || Tipo == toRetornoBaixaSolicitada ||
                     Tipo == toRetornoDebitoEmConta;
  if (Baixa && CodigoMotivo == 15 && Boleto().LayoutRemessa == c240) return "15-Título Excluído";
  return Texto;
}
