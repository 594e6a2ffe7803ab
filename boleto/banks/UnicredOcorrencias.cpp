// Unicred RS return codes, motive texts and remittance commands, which
// Unicred SC shares.
#include <span>
#include <string>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "boleto/banks/Unicred.h"

namespace {

constexpr TCodigoOcorrencia Ocorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
};

constexpr TMotivoOcorrencia Motivos240RegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
};
constexpr TMotivoOcorrencia Motivos240RegistroRecusado[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04-Código de Movimento não permitido para a carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Número de Inscrição do Beneficiário Inválido"},
    {7, "07-Agência - Conta Inválida"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior à Data de Emissão"},
    {18, "18-Vencimento fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data de Emissão Posterior à data de Entrega"},
    {26, "26-Código de juros inválido"},
    {27, "27–Valor de juros inválido"},
    {28, "28–Código de Desconto inválido"},
    {29, "29–Valor de Desconto inválido"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Valor de Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Número de Inscrição do Pagador Inválido"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {52, "52-Unidade Federativa Inválida"},
    {57, "57–Código de Multa inválido"},
    {58, "58–Data de Multa inválido"},
    {59, "59–Valor / percentual de Multa inválido"},
    {60, "60-Movimento para Título não Cadastrado"},
    {63, "63-Entrada para Título já cadastrado"},
    {79, "79–Data de Juros inválida"},
    {80, "80–Data de Desconto inválida"},
    {86, "86-Seu Número Inválido"},
};
constexpr TMotivoOcorrencia Motivos400AlteracaoOutrosDadosRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválido"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão Inválida"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {42, "42-Código para baixa/devolução inválido"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com Pagamento Vinculado."},
};
constexpr TMotivoOcorrencia Motivos400BaixadoInstAgencia[] = {
    {0, "00-Baixado comandada"},
};
constexpr TMotivoOcorrencia Motivos400BaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};
constexpr TMotivoOcorrencia Motivos400BaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};
constexpr TMotivoOcorrencia Motivos400EntradaRejeitaCEPIrregular[] = {
    {0, "00-CEP invalido"},
};
constexpr TMotivoOcorrencia Motivos400InstrucaoRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Sacado não informado"},
    {46, "46-Tipo/número de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP Inválido"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
};
constexpr TMotivoOcorrencia Motivos400Liquidado[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};
constexpr TMotivoOcorrencia Motivos400LiquidadoEmCartorio[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};
constexpr TMotivoOcorrencia Motivos400RegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
};
constexpr TMotivoOcorrencia Motivos400RegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "07-Agencia\\Conta\\Digito invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {16, "16-Data de vencimento invalida"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {24, "24-Data de emissao invalida"},
    {38, "38-Prazo para protesto invalido"},
    {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Tipo/numero inscricao sacado invalido"},
    {47, "47-Endereco sacado nao informado"},
    {48, "48-CEP invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
};

constexpr TMotivosDoTipo Motivos240[] = {
    {toRetornoRegistroConfirmado, Motivos240RegistroConfirmado},
    {toRetornoRegistroRecusado, Motivos240RegistroRecusado},
};

constexpr TMotivosDoTipo Motivos400[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, Motivos400AlteracaoOutrosDadosRejeitada},
    {toRetornoBaixadoInstAgencia, Motivos400BaixadoInstAgencia},
    {toRetornoBaixadoViaArquivo, Motivos400BaixadoViaArquivo},
    {toRetornoBaixaRejeitada, Motivos400BaixaRejeitada},
    {toRetornoEntradaRejeitaCEPIrregular, Motivos400EntradaRejeitaCEPIrregular},
    {toRetornoInstrucaoRejeitada, Motivos400InstrucaoRejeitada},
    {toRetornoLiquidado, Motivos400Liquidado},
    {toRetornoLiquidadoEmCartorio, Motivos400LiquidadoEmCartorio},
    {toRetornoRegistroConfirmado, Motivos400RegistroConfirmado},
    {toRetornoRegistroRecusado, Motivos400RegistroRecusado},
};

// Remittance commands: the code read back (0 for none) and the codes written.
struct TComandoUnicred {
  TVEZuTipoOcorrencia Tipo;
  int Lido;
  const char* Cnab240;
  const char* Cnab400;
};

constexpr TComandoUnicred Comandos[] = {
    {toRemessaBaixar, 2, "02", "02"},
    {toRemessaConcederAbatimento, 4, "04", "04"},
    {toRemessaCancelarAbatimento, 5, "05", "05"},
    {toRemessaAlterarVencimento, 6, "06", "06"},
    {toRemessaProtestar, 9, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, 18, "25", "18"},
    {toRemessaCancelarInstrucaoProtesto, 19, "11", "19"},
    {toRemessaAlterarNumeroControle, 8, "01", "08"},
    {toRemessaOutrasOcorrencias, 31, "01", "31"},
    {toRemessaAlterarControleParticipante, 7, "22", "01"},
    {toRemessaTransfCessaoCreditoIDProd10, 22, "01", "01"},
    {toRemessaTransferenciaCarteira, 23, "01", "01"},
    {toRemessaDevTransferenciaCarteira, 24, "01", "01"},
    {toRemessaAcertarRateioCredito, 68, "01", "01"},
    {toRemessaCancelarRateioCredito, 69, "01", "01"},
    {toRemessaNaoProtestar, 0, "01", "10"},
    {toRemessaProtestoFinsFalimentares, 3, "01", "01"},
    {toRemessaAlterarDadosPagador, 0, "23", "01"},
    {toRemessaPedidoDeNegativacao, 0, "01", "45"},
    {toRemessaExcluirNegativacaoEBaixar, 0, "01", "46"},
    {toRemessaExcluirNegativacaoEManterEmCarteira, 0, "01", "47"},
};

}  // namespace

std::string TVEZuBancoUnicredRS::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return TextoDoCodigoDoTipo({Ocorrencias}, Tipo,
                             static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
}

TVEZuTipoOcorrencia TVEZuBancoUnicredRS::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({Ocorrencias}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoUnicredRS::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Ocorrencias}, Tipo);
  return ZerosEsquerda(Linha ? Linha->Codigo : 2, 2);
}

std::string TVEZuBancoUnicredRS::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  if (const char* Texto = ProcuraMotivo(Cnab240 ? std::span<const TMotivosDoTipo>(Motivos240) : Motivos400, Tipo,
                                          CodigoMotivo))
    return Texto;
  if (Cnab240 && Tipo != toRetornoRegistroConfirmado && Tipo != toRetornoRegistroRecusado)
    return {};
  const std::string Codigo = PreencheEsquerda(std::to_string(CodigoMotivo), 2);
  return Codigo.substr(0, 2) + " - Outros Motivos";
}

TVEZuTipoOcorrencia TVEZuBancoUnicredRS::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const TComandoUnicred& C : Comandos)
    if (C.Lido != 0 && C.Lido == Codigo) return C.Tipo;
  return toRemessaRegistrar;
}

std::string TVEZuBancoUnicredRS::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const TComandoUnicred& C : Comandos)
    if (C.Tipo == Tipo) return Cnab240 ? C.Cnab240 : C.Cnab400;
  return "01";
}
