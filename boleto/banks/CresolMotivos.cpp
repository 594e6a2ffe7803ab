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
constexpr TMotivoOcorrencia Numero3[] = {
    {0, "00-Ocorrência aceita, entrada confirmada"},
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Detalhe Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código de Movimento Não Permitido para Carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, "07-Agência/Conta/DV Inválido"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Forma de Cadastramento do Título Inválido"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identificação de Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {15, "15-Características da Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento Fora do Prazo de Operação"},
    {19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data da Emissão Posterior a Data de Entrada"},
    {26, "26-Código de Juros de Mora Inválido"},
    {27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {28, "28-Código do Desconto Inválido"},
    {29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "30-Desconto a Conceder Não Confere"},
    {31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "32-Valor do IOF Inválido"},
    {33, "33-Valor do Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "35-Valor a Conceder Não Confere"},
    {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para Baixa/Devolução Inválida"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Sacado Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {47, "47-Endereço do Sacado Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP imcompatível com a Unidade da Federação"},
    {52, "52-Registro de Título já liquidado Cart. 17"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {56, "56-Código do Banco Correspondente Não Informado"},
    {57, "57-Código da Multa Inválido"},
    {58, "58-Data da Multa Inválida"},
    {59, "59-Valor/Percentual da Multa Inválido"},
    {60, "60-Movimento para Título Não Cadastrado"},
    {61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {62, "62-Tipo de Impressão Inválido"},
    {63, "63-Entrada para Título já Cadastrado"},
    {64, "64-Número da Linha Inválido"},
    {65, "65-Código do Banco para Débito Inválido"},
    {66, "66-Agência/Conta/DV para Débito Inválido"},
    {67, "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {68, "68-Débito Automático Agendado"},
    {69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {72, "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {74, "74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "79-Data Juros de Mora Inválido"},
    {80, "80-Data do Desconto Inválida"},
    {81, "81-Tentativas de Débito Esgotadas - Baixado"},
    {82, "82-Tentativas de Débito Esgotadas - Pendente"},
    {83, "83-Limite Excedido"},
    {84, "84-Número Autorização Inexistente"},
    {85, "85-Título com Pagamento Vinculado"},
    {86, "86-Seu Número Inválido"},
    {87, "87-e-mail/SMS enviado"},
    {88, "88-e-mail Lido"},
    {89, "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, "90-e-mail devolvido - caixa postal cheia"},
    {91, "91-e-mail/número do celular do sacado não informado"},
    {92, "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {93, "93-Código para emissão de bloqueto não permite envio de e-mail"},
    {94, "94-Código da Carteira inválido para envio e-mail"},
    {95, "95-Contrato não permite o envio de e-mail"},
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
    {toRetornoAlteracaoDadosRejeitados, Numero3},
    {toRetornoAlteracaoOutrosDadosRejeitada, Numero3},
    {toRetornoComandoRecusado, Numero3},
    {toRetornoInstrucaoRejeitada, Numero3},
    {toRetornoRegistroConfirmado, Numero3},
    {toRetornoRegistroRecusado, Numero3},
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
