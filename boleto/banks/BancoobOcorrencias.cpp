// SICOOB return codes, occurrence and motive texts and remittance commands.
#include <span>

#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bancoob.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

struct TCodigoTipo {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
};

// Return code to kind; a code not listed is toRetornoOutrasOcorrencias.
constexpr TCodigoTipo CodigosRetornoBancoob[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {98, toRetornoProtestado},
    {99, toRetornoRegistroRecusado},
};

// Kind to return code; a kind not listed is "02".
constexpr TCodigoTipo TiposRetornoBancoob[] = {
    {13, toRetornoAbatimentoCancelado},
    {12, toRetornoAbatimentoConcedido},
    {30, toRetornoAlteracaoDadosRejeitados},
    {25, toRetornoBaixaPorProtesto},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaSolicitada},
    {7, toRetornoBaixaTransferenciaParaDesconto},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {27, toRetornoDadosAlterados},
    {98, toRetornoDebitoCustasAntecipadas},
    {20, toRetornoDebitoEmConta},
    {28, toRetornoDebitoTarifas},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {22, toRetornoEnderecoSacadoAlterado},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {26, toRetornoInstrucaoRejeitada},
    {6, toRetornoLiquidado},
    {15, toRetornoLiquidadoEmCartorio},
    {21, toRetornoNomeSacadoAlterado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {11, toRetornoTituloEmSer},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {14, toRetornoVencimentoAlterado},
};

// Remittance command code to kind; a code not listed is toRemessaRegistrar.
constexpr TCodigoTipo CodigosRemessaBancoob[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarDadosPagador},
    {31, toRemessaOutrasOcorrencias},
    {34, toRemessaBaixaPorPagtoDiretoCedente},
};

// The text of each return code; 07 has none.
constexpr TMotivoOcorrencia TextosOcorrencia[] = {
    {2, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {3, "03-COMANDO RECUSADO"},
    {4, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {5, "05-LIQUIDAÇÃO SEM REGISTRO"},
    {6, "06-LIQUIDAÇÃO NORMAL"},
    {9, "09-BAIXA DE TÍTULO"},
    {10, "10-BAIXA SOLICITADA"},
    {11, "11-TÍTULOS EM SER"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {13, "13-ABATIMENTO CANCELADO"},
    {14, "14-ALTERAÇÃO DE VENCIMENTO"},
    {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {19, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {20, "20-DÉBITO EM CONTA"},
    {21, "21-ALTERAÇÃO DE NOME DO SACADO"},
    {22, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {23, "23-ENCAMINHADO A PROTESTO"},
    {24, "24-SUSTAR PROTESTO"},
    {25, "25-BAIXADO E PROTESTADO"},
    {26, "26-INSTRUÇÃO REJEITADA"},
    {27, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {28, "28-DÉBITO DE TARIFAS/CUSTAS"},
    {30, "30-ALTERAÇÃO DADOS REJEITADA"},
    {48, "48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {96, "96-DESPESAS DE PROTESTO"},
    {97, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {98, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
};

constexpr TMotivoOcorrencia MotivosRejeicaoBancoob[] = {
    {0, "Outros Motivos"},
    {1, "Código do Banco Inválido"},
    {2, "Código do Registro Detalhe Inválido"},
    {3, "Código do Segmento Inválido"},
    {4, "Código de Movimento Não Permitido para Carteira"},
    {5, "Código de Movimento Inválido"},
    {6, "Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, "Agência/Conta/DV Inválido"},
    {8, "Nosso Número Inválido"},
    {9, "Nosso Número Duplicado"},
    {10, "Carteira Inválida"},
    {11, "Forma de Cadastramento do Título Inválido"},
    {12, "Tipo de Documento Inválido"},
    {13, "Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, "Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, "Características da Cobrança Incompatíveis"},
    {16, "Data de Vencimento Inválida"},
    {17, "Data de Vencimento Anterior a Data de Emissão"},
    {18, "Vencimento Fora do Prazo de Operação"},
    {19,
     "Título a Cargo de Bancos Correspondentes com Vencimento Inferior a "
     "XX Dias"},
    {20, "Valor do Título Inválido"},
    {21, "Espécie do Título Inválida"},
    {22, "Espécie do Título Não Permitida para a Carteira"},
    {23, "Aceite Inválido"},
    {24, "Data da Emissão Inválida"},
    {25, "Data da Emissão Posterior a Data de Entrada"},
    {26, "Código de Juros de Mora Inválido"},
    {27, "Valor/Taxa de Juros de Mora Inválido"},
    {28, "Código do Desconto Inválido"},
    {29, "Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "Desconto a Conceder Não Confere"},
    {31, "Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "Valor do IOF Inválido"},
    {33, "Valor do Abatimento Inválido"},
    {34, "Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "Valor a Conceder Não Confere"},
    {36, "Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "ódigo para Protesto Inválido"},
    {38, "Prazo para Protesto Inválido"},
    {39, "Pedido de Protesto Não Permitido para o Título"},
    {40, "Título com Ordem de Protesto Emitida"},
    {41, "Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "Código para Baixa/Devolução Inválido"},
    {43, "Prazo para Baixa/Devolução Inválido"},
    {44, "Código da Moeda Inválido"},
    {45, "Nome do Pagador Não Informado"},
    {46, "Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "Endereço do Pagador Não Informado"},
    {48, "CEP Inválido"},
    {49, "CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "CEP Referente a um Banco Correspondente"},
    {51, "CEP incompatível com a Unidade da Federação"},
    {52, "Unidade da Federação Inválida"},
    {53, "Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "Sacador/Avalista Não Informado"},
    {55, "Nosso número no Banco Correspondente Não Informado"},
    {56, "Código do Banco Correspondente Não Informado"},
    {57, "Código da Multa Inválido"},
    {58, "Data da Multa Inválida"},
    {59, "Valor/Percentual da Multa Inválido"},
    {60, "Movimento para Título Não Cadastrado"},
    {61, "Alteração da Agência Cobradora/DV Inválida"},
    {62, "Tipo de Impressão Inválido"},
    {63, "Entrada para Título já Cadastrado"},
    {64, "Número da Linha Inválido"},
    {65, "Código do Banco para Débito Inválido"},
    {66, "Agência/Conta/DV para Débito Inválido"},
    {67,
     "Dados para Débito incompatível com a Identificação da Emissão do "
     "Boleto de Pagamento"},
    {68, "Débito Automático Agendado"},
    {69, "Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, "Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72,
     "Débito Não Agendado - Beneficiário Não Participa da Modalidade "
     "Débito Automático"},
    {73, "Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, "Débito Não Agendado - Data Vencimento Inválida"},
    {75, "Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, "Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "Data Juros de Mora Inválido"},
    {80, "Data do Desconto Inválida"},
    {81, "Tentativas de Débito Esgotadas - Baixado"},
    {82, "Tentativas de Débito Esgotadas - Pendente"},
    {83, "Limite Excedido"},
    {84, "Número Autorização Inexistente"},
    {85, "Título com Pagamento Vinculado"},
    {86, "Seu Número Inválido"},
    {87, "e-mail/SMS enviado"},
    {88, "e-mail Lido"},
    {89,
     "e-mail/SMS devolvido - endereço de e-mail ou número do celular "
     "incorreto ‘90’= e-mail devolvido - caixa postal cheia"},
    {91, "e-mail/número do celular do Pagador não informado"},
    {92, "Pagador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, "Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, "Código da Carteira inválido para envio e-mail."},
    {95, "Contrato não permite o envio de e-mail"},
    {96, "Número de contrato inválido"},
    {97,
     "Rejeição da alteração do prazo limite de recebimento (a data deve "
     "ser informada no campo 28.3.p)"},
    {98, "Rejeição de dispensa de prazo limite de recebimento"},
    {99, "Rejeição da alteração do número do título dado pelo Beneficiário"},
    {101, "Rejeição da alteração do número controle do participante"},
    {102, "Rejeição da alteração dos dados do Pagador"},
    {103, "Rejeição da alteração dos dados do Sacador/avalista"},
    {104, "Pagador DDA"},
    {105, "Registro Rejeitado – Título já Liquidado"},
    {106, "Código do Convenente Inválido ou Encerrado"},
    {107, "Título já se encontra na situação Pretendida"},
    {108, "Valor do Abatimento inválido para cancelamento"},
    {109, "Não autoriza pagamento parcial"},
    {201, "Autoriza recebimento parcial"},
    {202, "Valor Nominal do Título Conflitante"},
    {203, "Tipo de Pagamento Inválido"},
    {204, "Valor Máximo/Percentual Inválido"},
    {205, "Valor Mínimo/Percentual Inválido"},
};

constexpr TMotivoOcorrencia MotivosLiquidacaoBancoob[] = {
    {1, "Por Saldo"},
    {2, "Por Conta"},
    {3, "Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por Meio Eletrônico"},
    {7, "Após Feriado Local"},
    {8, "Em Cartório"},
    {9, "Comandada Banco"},
    {10, "Comandada Cliente Arquivo"},
    {11, "Comandada Cliente On-line"},
    {12, "Decurso Prazo - Cliente"},
    {13, "Decurso Prazo - Banco"},
    {14, "Protestado"},
    {15, "Título Excluído"},
    {30, "Liquidação no Guichê de Caixa em Cheque"},
    {31, "Liquidação em banco correspondente"},
    {32, "Liquidação Terminal de Auto-Atendimento"},
    {33, "Liquidação na Internet (Home banking)"},
    {34, "Liquidado Office Banking"},
    {35, "Liquidado Correspondente em Dinheiro"},
    {36, "Liquidado Correspondente em Cheque"},
    {37, "Liquidado por meio de Central de Atendimento (Telefone)"},
};

constexpr TMotivoOcorrencia MotivosTarifasBancoob[] = {
    {1, "Tarifa de Extrato de Posição"},
    {2, "Tarifa de Manutenção de Título Vencido"},
    {3, "Tarifa de Sustação"},
    {4, "Tarifa de Protesto"},
    {5, "Tarifa de Outras Instruções"},
    {6, "Tarifa de Outras Ocorrências"},
    {7, "Tarifa de Envio de Duplicata ao Pagador"},
    {8, "Custas de Protesto"},
    {9, "Custas de Sustação de Protesto"},
    {10, "Custas de Cartório Distribuidor"},
    {11, "Custas de Edital"},
    {12, "Tarifa Sobre Devolução de Título Vencido"},
    {13, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "Tarifa Sobre Reapresentação Automática"},
    {15, "Tarifa Sobre Rateio de Crédito"},
    {16, "Tarifa Sobre Informações Via Fax"},
    {17, "Tarifa Sobre Prorrogação de Vencimento"},
    {18, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

constexpr TMotivosDoTipo MotivosBancoob[] = {
    {toRetornoAlteracaoDadosRejeitados, MotivosRejeicaoBancoob},
    {toRetornoInstrucaoRejeitada, MotivosRejeicaoBancoob},
    {toRetornoRegistroConfirmado, MotivosRejeicaoBancoob},
    {toRetornoRegistroRecusado, MotivosRejeicaoBancoob},
    {toRetornoBaixaPorProtesto, MotivosLiquidacaoBancoob},
    {toRetornoBaixaSimples, MotivosLiquidacaoBancoob},
    {toRetornoLiquidado, MotivosLiquidacaoBancoob},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidacaoBancoob},
    {toRetornoTransferenciaCarteira, MotivosLiquidacaoBancoob},
    {toRetornoDebitoTarifas, MotivosTarifasBancoob},
};

bool TemMotivos(TVEZuTipoOcorrencia Tipo) {
  for (const TMotivosDoTipo& DoTipo : MotivosBancoob)
    if (DoTipo.Tipo == Tipo) return true;
  return false;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoob::ConverteCodigoParaOcorrencia(int Codigo) {
  for (const TCodigoTipo& Linha : CodigosRetornoBancoob)
    if (Linha.Codigo == Codigo) return Linha.Tipo;
  return toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoob::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  for (const TCodigoTipo& Linha : TiposRetornoBancoob)
    if (Linha.Tipo == Tipo) return ZerosEsquerda(Linha.Codigo, 2);
  return "02";
}

std::string TVEZuBancoob::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const std::string Codigo = ConverteOcorrenciaParaCodigo(Tipo);
  if (Codigo == "02" && Tipo != toRetornoRegistroConfirmado) return {};
  for (const TMotivoOcorrencia& Linha : TextosOcorrencia)
    if (ZerosEsquerda(Linha.Codigo, 2) == Codigo) return Linha.Descricao;
  return {};
}

std::string TVEZuBancoob::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  if (!TemMotivos(Tipo)) return {};
  if (const char* Texto = ProcuraMotivo(MotivosBancoob, Tipo, CodigoMotivo)) return Texto;
  return ZerosEsquerda(CodigoMotivo, 2) + " - Outros Motivos";
}

TVEZuTipoOcorrencia TVEZuBancoob::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const TCodigoTipo& Linha : CodigosRemessaBancoob)
    if (Linha.Codigo == Codigo) return Linha.Tipo;
  return toRemessaRegistrar;
}
