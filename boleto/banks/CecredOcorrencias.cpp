// AILOS return codes, occurrence texts, motive texts and remittance
// commands. The return tables follow the component's LayoutRemessa.
#include <algorithm>
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Cecred.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/OcorrenciasEstiloBancoBrasil400.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// A code not listed is kind toRetornoOutrasOcorrencias, which has no code.
constexpr TCodigoOcorrencia Ocorrencias240Cecred[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoAbatimentoConcedido, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado,
     "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado,
     "42-Confirmação da alteração dos dados do Sacado"},
    {46, toRetornoProtestoOuSustacaoEstornado, "46-Instrução para cancelar protesto confirmada"},
    {92, toRetornoEntradaDeNegativacaoRejeitada, "92-Inconsistência Negativação Serasa"},
    {93, toRetornoInclusaoDeNegativacao, "93-Inclusão Negativação via Serasa"},
    {94, toRetornoExclusaoDeNegativacao, "94-Exclusão Negativação Serasa"},
};

constexpr TCodigoOcorrencia Ocorrencias400Cecred[] = {
    {2, toRetornoRegistroConfirmado, "02-Confirmação de entrada de título"},
    {3, toRetornoComandoRecusado, "03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação de recebimento da instrução de desconto"},
    {9, toRetornoBaixado, "09-Baixa de Título"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Alteração de Vencimento do título"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, toRetornoConfirmacaoInstrucaoProtesto,
     "19-Confirmação de recebimento de instruções para protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {24, toRetornoConfirmacaoInstrucaoSustarProtesto, "24-Sustar Protesto"},
    {25, toRetornoProtestado, "25-Protestado e baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução rejeitada"},
    {28, toRetornoDebitoTarifas, "28–Débito de tarifas/custas"},
};

// The entry motive that reads otherwise than the FEBRABAN list.
constexpr TMotivoOcorrencia MotivosEntrada240[] = {
    {94, "94-Código da Carteira inválido para envio e-mail."},
};

constexpr TMotivoOcorrencia MotivosBaixa400[] = {
    {0, "00-Solicitada pelo cliente"},
    {15, "15-Protestado"},
    {90, "90-Baixa automática"},
};

constexpr TMotivoOcorrencia MotivosRecusa400[] = {
    {1, "01-Identificação inválida"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {24, "24-Valor do abatimento inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {30, "30-Registro de título já liquidado"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP/UF inválido/não compatíveis (ECT)"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {68, "68-Código/Data/Percentual de multa inválido"},
    {69, "69-Valor/Percentual de juros inválido"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};

constexpr TMotivoOcorrencia MotivosLiquidacao400[] = {
    {1, "01-Liquidação normal"},
    {9, "09-Liquidação em cartório"},
};

constexpr TMotivoOcorrencia MotivosConfirmacao400[] = {
    {0, "00-Por meio magnético"},
    {50, "50-Sacado DDA"},
};

// The motives of some kinds, and the text of any other code of theirs.
struct TGrupoMotivos {
  std::span<const TVEZuTipoOcorrencia> Tipos;
  std::span<const TMotivoOcorrencia> Motivos;
  const char* NaoMapeado;
  std::span<const TMotivoOcorrencia> Padrao = {};
};

constexpr TVEZuTipoOcorrencia TiposEntrada240[] = {
    toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado, toRetornoRegistroRecusado};
constexpr TVEZuTipoOcorrencia TiposTarifas240[] = {toRetornoDebitoTarifas};
constexpr TVEZuTipoOcorrencia TiposLiquidacao240[] = {toRetornoBaixado, toRetornoLiquidado,
                                                      toRetornoLiquidadoAposBaixaOuNaoRegistro};
constexpr TVEZuTipoOcorrencia TiposBaixa400[] = {toRetornoBaixado};
constexpr TVEZuTipoOcorrencia TiposRecusa400[] = {toRetornoComandoRecusado};
constexpr TVEZuTipoOcorrencia TiposLiquidacao400[] = {toRetornoLiquidado,
                                                      toRetornoLiquidadoEmCartorio};
constexpr TVEZuTipoOcorrencia TiposConfirmacao400[] = {toRetornoRegistroConfirmado};

constexpr TGrupoMotivos Motivos240Cecred[] = {
    {TiposEntrada240, MotivosEntrada240, "Ocorrencia(02,03,26)- retorno não mapeado",
     MotivosRejeicaoFebraban240},
    {TiposTarifas240, MotivosTarifasFebraban240, "Tarifas, retorno não mapeado"},
    {TiposLiquidacao240, MotivosLiquidacaoFebraban240, "Liquidado, retorno não mapeado"},
};

constexpr TGrupoMotivos Motivos400Cecred[] = {
    {TiposBaixa400, MotivosBaixa400, "Baixado, Motivo não mapeado"},
    {TiposRecusa400, MotivosRecusa400, "Recusado, Motivo não mapeado"},
    {TiposLiquidacao400, MotivosLiquidacao400, "Liquidado, retorno não mapeado"},
    {TiposConfirmacao400, MotivosConfirmacao400, "Confirmado, retorno não mapeado"},
};

std::string ProcuraNosGrupos(std::span<const TGrupoMotivos> Grupos, TVEZuTipoOcorrencia Tipo,
                             int Codigo) {
  for (const TGrupoMotivos& Grupo : Grupos) {
    if (std::find(Grupo.Tipos.begin(), Grupo.Tipos.end(), Tipo) == Grupo.Tipos.end()) continue;
    const char* Texto = ProcuraMotivo(Grupo.Motivos, Grupo.Padrao, Codigo);
    return Texto ? Texto : Grupo.NaoMapeado;
  }
  return {};
}

TTabelaOcorrencias TabelaDoLayoutCecred(const TComponenteBoleto& Boleto) {
  if (Boleto.LayoutRemessa == c240) return Ocorrencias240Cecred;
  return Ocorrencias400Cecred;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoCecred::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({TabelaDoLayoutCecred(Boleto())}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoCecred::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({TabelaDoLayoutCecred(Boleto())}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : std::string();
}

std::string TVEZuBancoCecred::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({TabelaDoLayoutCecred(Boleto())}, Tipo);
  return Linha ? Linha->Descricao : std::string();
}

std::string TVEZuBancoCecred::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  if (Boleto().LayoutRemessa == c240) return ProcuraNosGrupos(Motivos240Cecred, Tipo, CodigoMotivo);
  return ProcuraNosGrupos(Motivos400Cecred, Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoCecred::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return TipoDoComando({ComandosEstiloBancoBrasil400}, Codigo);
}
