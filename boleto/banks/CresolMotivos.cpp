#include <algorithm>

#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Cresol.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

constexpr TMotivoOcorrencia Numero1[] = {
    {0, "00-Ocorrência aceita, abatimento cancelado"},
};
constexpr TMotivoOcorrencia Numero2[] = {
    {0, "00-Ocorrência aceita, abatimento concedido"},
};
// The rejection and entry motives that read otherwise than the FEBRABAN
// list, or that it lacks.
constexpr TMotivoOcorrencia Numero3[] = {
    {0, "00-Ocorrência aceita, entrada confirmada"},
    {13, "13-Identificação de Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {24, "24-Data de Emissão Inválida"},
    {43, "43-Prazo para Baixa/Devolução Inválida"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {51, "51-CEP imcompatível com a Unidade da Federação"},
    {52, "52-Registro de Título já liquidado Cart. 17"},
    {55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {77, "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {94, "94-Código da Carteira inválido para envio e-mail"},
    {96, "96-Número de contrato inválido"},
    {97, "97-Rejeição da alteração do prazo limite de recebimento"},
    {98, "98-Rejeição de dispensa de prazo limite de recebimento"},
    {99, "99-Rejeição da alteração do número do título dado pelo cedente"},
};
constexpr TMotivoOcorrencia Numero4[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};
constexpr TMotivoOcorrencia Numero5[] = {
    {0, "00-Ocorrência aceita, liquidação normal"},
    {34, "34-Liqudado Office Banking"},
};
constexpr TMotivoOcorrencia Numero6[] = {
    {0, "00-Ocorrência aceita, baixa rejeitada"},
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "77-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};
constexpr TMotivoOcorrencia Numero8[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};
constexpr TMotivoOcorrencia Numero9[] = {
    {48, "48-CEP irregular"},
};
constexpr TMotivoOcorrencia Numero10[] = {
    {0, "00-Ocorrência aceita, liquidação em cartório"},
};
constexpr TMotivoOcorrencia Numero11[] = {
    {78, "78-Sacado alega que faturamento e indevido"},
    {116, "116-Sacado aceita/reconhece o faturamento"},
};
constexpr TMotivoOcorrencia Numero12[] = {
    {0, "00-Ocorrência aceita, sustação de protesto"},
};
constexpr TMotivoOcorrencia Numero13[] = {
    {0, "00-Ocorrência aceita, vencimento alterado"},
};
constexpr TMotivosDoTipo MotivosCresol[] = {
    {toRetornoAbatimentoCancelado, Numero1},
    {toRetornoAbatimentoConcedido, Numero2},
    {toRetornoAlteracaoDadosRejeitados, Numero3, MotivosRejeicaoFebraban240},
    {toRetornoAlteracaoOutrosDadosRejeitada, Numero3, MotivosRejeicaoFebraban240},
    {toRetornoComandoRecusado, Numero3, MotivosRejeicaoFebraban240},
    {toRetornoInstrucaoRejeitada, Numero3, MotivosRejeicaoFebraban240},
    {toRetornoRegistroConfirmado, Numero3, MotivosRejeicaoFebraban240},
    {toRetornoRegistroRecusado, Numero3, MotivosRejeicaoFebraban240},
    {toRetornoBaixadoInstAgencia, Numero4},
    {toRetornoBaixadoViaArquivo, Numero5, MotivosLiquidacaoFebraban240},
    {toRetornoLiquidado, Numero5, MotivosLiquidacaoFebraban240},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, Numero5, MotivosLiquidacaoFebraban240},
    {toRetornoBaixaRejeitada, Numero6},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoDesagendamentoDebitoAutomatico, Numero8},
    {toRetornoEntradaRejeitaCEPIrregular, Numero9},
    {toRetornoLiquidadoEmCartorio, Numero10},
    {toRetornoOcorrenciasDoSacado, Numero11},
    {toRetornoRecebimentoInstrucaoSustarProtesto, Numero12},
    {toRetornoVencimentoAlterado, Numero13},
};

constexpr TMotivoTexto Texto1[] = {
    {"A1", "A1-Rejeição da alteração do número controle do participante"},
    {"A2", "A2-Rejeição da alteração dos dados do sacado"},
    {"A3", "A3-Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", "A4-Sacado DDA"},
    {"A5", "A5-Registro Rejeitado - Título já Liquidado"},
    {"A6", "A6-Código do Convenente Inválido ou Encerrado"},
    {"A7", "A7-Título se já encontra na situação Pretendida"},
    {"A8", "A8-Valor do Abatimento inválido para cancelamento"},
    {"A9", "A9-Não autoriza pagamento parcial"},
    {"B1", "B1-Autoriza recebimento parcial"},
};
constexpr TMotivoTexto Texto2[] = {
    {"G2", "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", "G3-Título aceito: rasurado ou rasgado"},
    {"G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
};
constexpr TMotivoTexto Texto3[] = {
    {"M2", "M2-Não reconhecimento da dívida pelo sacado"},
};
constexpr TMotivoTexto Texto4[] = {
    {"A", "A-Aceito"},
    {"D", "D-Desprezado"},
};
constexpr TMotivoTexto Texto5[] = {
    {"S1", "S1 – Rejeitado pela empresa de negativação parceira."},
};
constexpr TMotivoTexto Texto6[] = {
    {"N1", "N1-Decurso de Prazo"},
    {"N2", "N2-Determinação Judicial"},
    {"N3", "N3-Solicitação de Empresa Conveniada"},
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};
constexpr TMotivoTexto Texto7[] = {
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};
constexpr TMotivosTextoDoTipo MotivosTexto[] = {
    {toRetornoAlteracaoDadosRejeitados, Texto1},
    {toRetornoAlteracaoOutrosDadosRejeitada, Texto1},
    {toRetornoComandoRecusado, Texto1},
    {toRetornoInstrucaoRejeitada, Texto1},
    {toRetornoRegistroConfirmado, Texto1},
    {toRetornoRegistroRecusado, Texto1},
    {toRetornoEntradaEmCartorio, Texto2},
    {toRetornoOcorrenciasDoSacado, Texto3},
    {toRetornoRecebimentoInstrucaoProtestar, Texto4},
    {toRetornoEntradaDeNegativacaoRejeitada, Texto5},
    {toRetornoExlusaoDeNegativacaoRejeitada, Texto5},
    {toRetornoExclusaoENegativacaoPorOutrosMotivos, Texto6},
    {toRetornoOcorrenciaInformacionalPorOutrosMotivos, Texto7},
};

// The kinds whose unlisted motives are "Outros Motivos"; the others
// are "Motivos não identificados".
constexpr TVEZuTipoOcorrencia TiposComMotivos[] = {
    toRetornoAbatimentoCancelado,
    toRetornoAbatimentoConcedido,
    toRetornoAlteracaoDadosRejeitados,
    toRetornoAlteracaoOutrosDadosRejeitada,
    toRetornoComandoRecusado,
    toRetornoInstrucaoRejeitada,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoBaixadoInstAgencia,
    toRetornoBaixadoViaArquivo,
    toRetornoLiquidado,
    toRetornoLiquidadoAposBaixaOuNaoRegistro,
    toRetornoBaixaRejeitada,
    toRetornoDebitoTarifas,
    toRetornoDesagendamentoDebitoAutomatico,
    toRetornoEntradaEmCartorio,
    toRetornoEntradaRejeitaCEPIrregular,
    toRetornoLiquidadoEmCartorio,
    toRetornoOcorrenciasDoSacado,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoVencimentoAlterado,
    toRetornoExclusaoENegativacaoPorOutrosMotivos,
    toRetornoOcorrenciaInformacionalPorOutrosMotivos,
};

}  // namespace

std::string TVEZuBancoCresolSCRS::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                              const std::string& CodigoMotivo) {
  if (const char* Texto = ProcuraMotivoTexto(MotivosTexto, Tipo, CodigoMotivo)) return Texto;
  if (const char* Texto = ProcuraMotivo(
          MotivosCresol, Tipo, static_cast<int>(InteiroDoTexto(CodigoMotivo).value_or(-1))))
    return Texto;
  const std::string Codigo = PreencheEsquerda(CodigoMotivo, 2);
  if (std::ranges::find(TiposComMotivos, Tipo) != std::end(TiposComMotivos))
    return Codigo + " - Outros Motivos";
  return Codigo + " - Motivos não identificados";
}
