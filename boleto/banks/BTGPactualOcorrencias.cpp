// BTG Pactual's return codes and the texts of their motives.
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/BTGPactual.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// 63 comes before 62: the kind of both is written back as "63".
constexpr struct {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
} OcorrenciasBTGPactual[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEntradaEmCartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoDadosAlterados},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoProtestoSustado},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {55, toRetornoConfirmacaoDePedidoDeDispensaDeMulta},
    {56, toRetornoConfirmacaoDoPedidoDeCobrancaDeMulta},
    {57, toRetornoRecebimentoInstrucaoAlterarJuros},
    {58, toRetornoAlterarDataDesconto},
    {59, toRetornoConfirmacaoDoPedidoDeAlteracaoDoBeneficiarioDoTitulo},
    {60, toRetornoRecebimentoInstrucaoDispensarJuros},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {63, toRetornoTituloSustadoJudicialmente},
    {62, toRetornoTituloSustadoJudicialmente},
    {64, toRetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual},
    {65, toRetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual},
};

// Refused entries, instructions and changes, and confirmed entries.
constexpr TMotivoOcorrencia MotivosRejeicaoBTGPactual[] = {
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Detalhe Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código de Movimento Não Permitido para Carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, "07-Agência/Conta/DV Inválido"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Forma de Cadastramento do Título Inválido"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identificação da Emissão do Boleto Inválida"},
    {14, "14-Identificação da Distribuição do Boleto Inválida"},
    {15, "15-Características da Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento Fora do Prazo de Operação"},
    {19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data da Emissão Inválida"},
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
    {43, "43-Prazo para Baixa/Devolução Inválido"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Pagador Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP Incompatível com a Unidade da Federação"},
    {52, "52-Unidade da Federação Inválida"},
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
    {67, "67-Dados para Débito Incompatível com a Identificação da Emissão do Boleto"},
    {68, "68-Débito Automático Agendado"},
    {69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, "74-Débito Não Agendado - Data de Vencimento Inválida"},
    {75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "76-Débito Não Agendado, Tipo/Número de Inscrição do Debitado Inválido"},
    {77, "77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "79-Data de Juros de Mora Inválida"},
    {80, "80-Data do Desconto Inválida"},
    {81, "81-Tentativas de Débito Esgotadas - Baixado"},
    {82, "82-Tentativas de Débito Esgotadas - Pendente"},
    {83, "83-Limite Excedido"},
    {84, "84-Número de Autorização Inexistente"},
    {85, "85-Título com Pagamento Vinculado"},
    {86, "86-Seu Número Inválido"},
    {87, "87--mail/SMS enviado"},
    {88, "88-E-mail Lido"},
    {89,
     "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
     "devolvido - caixa postal cheia"},
    {91, "91-E-mail/Número do Celular do Pagador Não Informado"},
    {92, "92-Pagador Optante por Boleto Eletrônico - E-mail Não Enviado"},
    {93, "93-Código para Emissão de Boleto Não Permite Envio de E-mail"},
    {94, "94-Código da Carteira Inválido para Envio de E-mail"},
    {95, "95-Contrato Não Permite o Envio de E-mail"},
    {96, "96-úmero de contrato inválido"},
    {97,
     "97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no "
     "campo 28.3.p)"},
    {98, "98-Rejeição de Dispensa de Prazo Limite de Recebimento"},
    {99, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
};

constexpr TMotivosDoTipo MotivosBTGPactual[] = {
    {toRetornoAlteracaoDadosRejeitados, MotivosRejeicaoBTGPactual},
    {toRetornoInstrucaoRejeitada, MotivosRejeicaoBTGPactual},
    {toRetornoRegistroConfirmado, MotivosRejeicaoBTGPactual},
    {toRetornoRegistroRecusado, MotivosRejeicaoBTGPactual},
    {toRetornoBaixaAutomatica, MotivosLiquidacaoFebraban240},
    {toRetornoLiquidado, MotivosLiquidacaoFebraban240},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoFebraban240},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
};

// The kinds of the first group, whose unknown codes still get a text.
bool TipoDeRejeicao(TVEZuTipoOcorrencia Tipo) {
  return Tipo == toRetornoAlteracaoDadosRejeitados || Tipo == toRetornoInstrucaoRejeitada ||
         Tipo == toRetornoRegistroConfirmado || Tipo == toRetornoRegistroRecusado;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoBTGPactual::ConverteCodigoParaOcorrencia(int Codigo) {
  if (Codigo < 1) return toTipoOcorrenciaNenhum;
  for (const auto& Linha : OcorrenciasBTGPactual)
    if (Linha.Codigo == Codigo) return Linha.Tipo;
  return toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBTGPactual::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Linha : OcorrenciasBTGPactual)
    if (Linha.Tipo == Tipo) return ZerosEsquerda(Linha.Codigo, 2);
  return {};
}

std::string TVEZuBancoBTGPactual::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo,
                                                         int CodigoMotivo) {
  if (const char* Descricao = ProcuraMotivo(MotivosBTGPactual, Tipo, CodigoMotivo))
    return Descricao;
  return TipoDeRejeicao(Tipo) ? "XX-Outros motivos" : "";
}
