#include "boleto/banks/Banese.h"

#include <iterator>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/RetornoBaneseBanestes.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Texto.h"

namespace {

constexpr TCodigoOcorrencia OcorrenciasBanese[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, "09-Baixa"},
    {11, toRetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {12, toRetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, toRetornoAbatimentoCancelado,
     "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, toRetornoVencimentoAlterado,
     "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, toRetornoSegundaViaInstrumentoProtesto,
     "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio,
     "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
     "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {40, toRetornoAlteracaoSeuNumero,
     "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados,
     "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, toRetornoAlterarSacadorAvalista,
     "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {98, toRetornoProtestado, "98-Instrução de Protesto Processada"},
    {99, toRetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};

// Codes of CNAB 240 returns only.
constexpr TCodigoOcorrencia Ocorrencias240Banese[] = {
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {33, toRetornoAcertoDadosRateioCredito,
     "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio,
     "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, toRetornoDesagendamentoDebitoAutomatico,
     "35-Confirmação do Cancelamento do Débito Automático Agendado"},
};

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
             ? TextoDoCodigoDoTipo({OcorrenciasBanese, Ocorrencias240Banese}, Tipo, Codigo)
             : TextoDoCodigoDoTipo({OcorrenciasBanese}, Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoBanese::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraCodigoOcorrencia({OcorrenciasBanese, Ocorrencias240Banese}, Codigo)
          : ProcuraCodigoOcorrencia({OcorrenciasBanese}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBanese::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraTipoOcorrencia({OcorrenciasBanese, Ocorrencias240Banese}, Tipo)
          : ProcuraTipoOcorrencia({OcorrenciasBanese}, Tipo);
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
