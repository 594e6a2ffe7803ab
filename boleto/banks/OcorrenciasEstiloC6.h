#pragma once
// The CNAB 400 return codes, their kinds and texts, that C6 and PEFISA give
// in the same words; each lists its own codes before these.
#include "boleto/banks/TabelaOcorrencias.h"

inline constexpr TCodigoOcorrencia OcorrenciasEstiloC6[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados (Entrada)"},
    {5, toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados (Baixa)"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoAposBaixaOuNaoRegistro, "07-Liquidação após Baixa"},
    {8, toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, toRetornoBaixadoViaArquivo, "10-Baixa comandada do cliente arquivo"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, "15-Baixa rejeitada"},
    {16, toRetornoInstrucaoRejeitada, "16-Instrução rejeitada"},
    {17, toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {32, toRetornoBaixaPorProtesto, "32-Baixa por ter sido protestado"},
    {35, toRetornoAlegacaoDoSacado, "35-Alegações do sacado"},
    {36, toRetornoCustasEdital, "36-Custas de Edital"},
    {37, toRetornoCustasSustacaoJudicial, "37-Custas de sustação judicial"},
    {65, toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque - Aguardando compensação"},
    {69, toRetornoChequeDevolvido, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {75, toRetornoLiquidadoParcialmente, "75-Pagamento Parcial"},
    {90, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "90-Instrução de Protesto Rejeitada"},
    {95, toRetornoAlteracaoUsoCedente, "95-Troca Uso Empresa"},
    {96, toRetornoTarifaExtratoPosicao, "96-Emissão Extrato Mov. Carteira"},
    {99, toRetornoCustasProtesto, "99-Custas de protesto"},
};
