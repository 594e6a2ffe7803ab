#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Credisis.h"
#include "boleto/banks/MotivosBancoBrasil.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

constexpr TCodigoOcorrencia Ocorrencias240Credisis[] = {
    {2, toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
    {3, toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06 – Liquidação"},
    {9, toRetornoBaixaAutomatica, "09 – Baixa"},
    {11, toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)"},
    {12, toRetornoAbatimentoConcedido, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado,
     "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado,
     "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {17, toRetornoLiquidadoSemRegistro,
     "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {29, toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {44, toRetornoChequeDevolvido, "44 – Título pago com cheque devolvido"},
    {50, toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
};

constexpr TCodigoOcorrencia Ocorrencias400Credisis[] = {
    {2, toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, toRetornoComandoRecusado, "03-Comando recusado"},
    {5, toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {10, toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     "19-Confirmação de recebimento de instruções para protesto"},
    {20, toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {23, toRetornoEntradaEmCartorio, "23-Indicação de encaminhamento a cartório"},
    {24, toRetornoProtestoSustado, "24-Sustar Protesto"},
    {97, toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, toRetornoJurosDispensados, "25-Dispensar Juros"},
    {28, toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {31, toRetornoDescontoConcedido, "31-Conceder desconto"},
    {32, toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {33, toRetornoDescontoRetificado, "33-Retificar desconto"},
    {34, toRetornoAlterarDataDesconto, "34-Alterar data para desconto"},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros, "35-Cobrar multa"},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros, "36-Dispensar multa"},
    {37, toRetornoDispensarIndexador, "37-Dispensar indexador"},
    {38, toRetornoDispensarPrazoLimiteRecebimento, "38-Dispensar prazo limite para recebimento"},
    {39, toRetornoAlterarPrazoLimiteRecebimento, "39-Alterar prazo limite para recebimento"},
    {44, toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
    {46, toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {72, toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {96, toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {98, toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

// Kind 180 is written as 97, the code that reads back as a stay of protest.
constexpr TCodigoOcorrencia Sustacao400[] = {
    {97, toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
};

constexpr TMotivoOcorrencia Liquidacao240Credisis[] = {
    {1, "Por saldo"},
    {2, "Parcial"},
    {3, "No proprio banco"},
    {4, "Compensacao eletronica"},
    {5, "Compensacao convencional"},
    {6, "Por meio eletronico"},
    {7, "Apos feriado local"},
    {8, "Em cartorio"},
    {9, "Comandada banco"},
    {10, "Comandada cliente arquivo"},
    {11, "Comandada cliente on-line"},
    {12, "Decurso prazo - cliente"},
    {13, "Decurso prazo - banco"},
    {30, "Liquidação no Guichê de Caixa em cheque"},
};

// The refusal motives that read otherwise than the unaccented FEBRABAN list,
// or that it lacks.
constexpr TMotivoOcorrencia Rejeicao240[] = {
    {6, "Tipo/numero de inscricao do cedente Invalidos"},
    {45, "Nome do sacado nao informado"},
    {46, "Tipo/numero de inscricao do sacado invalidos"},
    {47, "Endereco do sacado nao informado"},
    {65, "Codigo do banco para debito invalido"},
    {66, "Agencia/conta/DV para debito invalido"},
    {67, "Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "Arquivo em duplicidade"},
    {99, "Contrato inexistente"},
};

// The CNAB 400 write-off and refusal motives that read otherwise than the
// Banco do Brasil lists.
constexpr TMotivoOcorrencia Baixa400[] = {
    {15, "15-Protestado"},
};

constexpr TMotivoOcorrencia Recusa400[] = {
    {67, "66-Título/carne rejeitado"},
};

// Read in order: kind 113 of CNAB 240 finds its settlement list first.
constexpr TMotivosDoTipo Motivos240Credisis[] = {
    {toRetornoBaixaAutomatica, Liquidacao240Credisis},
    {toRetornoLiquidado, Liquidacao240Credisis},
    {toRetornoLiquidadoSemRegistro, Liquidacao240Credisis},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoRegistroRecusado, Rejeicao240, MotivosRejeicaoSemAcentosFebraban240},
    {toRetornoBaixaAutomatica, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, MotivosBaixaBancoBrasil},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
};

constexpr TMotivosDoTipo Motivos400Credisis[] = {
    {toRetornoComandoRecusado, Recusa400, MotivosRecusaBancoBrasil400},
    {toRetornoLiquidado, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoPorConta, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSaldoRestante, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoTipoCobrancaAlterado, MotivosTipoCobrancaBancoBrasil},
    {toRetornoTituloPagoEmCheque, MotivosTipoCobrancaBancoBrasil},
    {toRetornoBaixaAutomatica, Baixa400, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, Baixa400, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, Baixa400, MotivosBaixaBancoBrasil},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
};

}  // namespace

std::string TVEZuBancoCredisis::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  if (LayoutCnab240(Boleto()))
    return TextoDoCodigoDoTipo({Ocorrencias240Credisis}, Tipo,
                               static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
  if (const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Sustacao400}, Tipo))
    return Linha->Descricao;
  return TextoDoCodigoDoTipo({Ocorrencias400Credisis}, Tipo,
                             static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
}

TVEZuTipoOcorrencia TVEZuBancoCredisis::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = LayoutCnab240(Boleto())
                                       ? ProcuraCodigoOcorrencia({Ocorrencias240Credisis}, Codigo)
                                       : ProcuraCodigoOcorrencia({Ocorrencias400Credisis}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoCredisis::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      LayoutCnab240(Boleto()) ? ProcuraTipoOcorrencia({Ocorrencias240Credisis}, Tipo)
                              : ProcuraTipoOcorrencia({Sustacao400, Ocorrencias400Credisis}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoCredisis::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  const char* Texto = LayoutCnab240(Boleto())
                          ? ProcuraMotivo(Motivos240Credisis, Tipo, CodigoMotivo)
                          : ProcuraMotivo(Motivos400Credisis, Tipo, CodigoMotivo);
  return Texto ? Texto : "";
}
