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

// Refused entries, instructions and changes, and confirmed entries: the
// motives that read otherwise than the FEBRABAN list, or that it lacks;
// 90 is not listed.
constexpr TMotivoOcorrencia MotivosRejeicaoBTGPactual[] = {
    {6, "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {45, "45-Nome do Pagador Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "47-Endereço do Pagador Não Informado"},
    {51, "51-CEP Incompatível com a Unidade da Federação"},
    {55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {67, "67-Dados para Débito Incompatível com a Identificação da Emissão do Boleto"},
    {70, "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {74, "74-Débito Não Agendado - Data de Vencimento Inválida"},
    {76, "76-Débito Não Agendado, Tipo/Número de Inscrição do Debitado Inválido"},
    {79, "79-Data de Juros de Mora Inválida"},
    {84, "84-Número de Autorização Inexistente"},
    {87, "87--mail/SMS enviado"},
    {88, "88-E-mail Lido"},
    {89,
     "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
     "devolvido - caixa postal cheia"},
    {90, nullptr},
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
    {toRetornoAlteracaoDadosRejeitados, MotivosRejeicaoBTGPactual, MotivosRejeicaoFebraban240},
    {toRetornoInstrucaoRejeitada, MotivosRejeicaoBTGPactual, MotivosRejeicaoFebraban240},
    {toRetornoRegistroConfirmado, MotivosRejeicaoBTGPactual, MotivosRejeicaoFebraban240},
    {toRetornoRegistroRecusado, MotivosRejeicaoBTGPactual, MotivosRejeicaoFebraban240},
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
