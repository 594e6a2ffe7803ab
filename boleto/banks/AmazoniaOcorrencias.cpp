// Banco da Amazônia return codes, occurrence texts and motive texts, one
// column for each LayoutRemessa.
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Amazonia.h"
#include "boleto/banks/MotivosBancoBrasil.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// A code's kind and text in CNAB 240 and in CNAB 400; toTipoOcorrenciaNenhum
// and nullptr where that layout does not have it.
struct TCodigoAmazonia {
  int Codigo;
  TVEZuTipoOcorrencia Tipo240, Tipo400;
  const char* Texto240;
  const char* Texto400;
};

constexpr TCodigoAmazonia Codigos[] = {
    {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado, "02 – Entrada confirmada",
     "02-Confirmação de Entrada de Título"},
    {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado, "03 – Entrada Rejeitada",
     "03-Comando recusado"},
    {4, toRetornoTransferenciaCarteiraEntrada, toTipoOcorrenciaNenhum,
     "04 – Transferência de Carteira/Entrada", nullptr},
    {5, toRetornoTransferenciaCarteiraBaixa, toRetornoLiquidadoSemRegistro,
     "05 – Transferência de Carteira/Baixa", "05-Liquidado sem registro"},
    {6, toRetornoLiquidado, toRetornoLiquidado, "06 – Liquidação", "06-Liquidação Normal"},
    {7, toTipoOcorrenciaNenhum, toRetornoLiquidadoPorConta, nullptr, "07-Liquidação por Conta"},
    {8, toTipoOcorrenciaNenhum, toRetornoLiquidadoSaldoRestante, nullptr,
     "08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, toTipoOcorrenciaNenhum, "09 – Baixa", "09-Baixa de Título"},
    {10, toTipoOcorrenciaNenhum, toRetornoBaixaSolicitada, nullptr, "10-Baixa Solicitada"},
    {11, toRetornoTituloEmSer, toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)",
     "11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido,
     "12 – Confirmação Recebimento Instrução de Abatimento", "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado,
     "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento",
     "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado,
     "14 – Confirmação Recebimento Instrução Alteração de Vencimento",
     "14-Alteração de Vencimento do Titulo"},
    {15, toRetornoBaixadoFrancoPagamento, toRetornoLiquidadoEmCartorio, "15 – Franco de Pagamento",
     "15-Liquidação em Cartório"},
    {16, toTipoOcorrenciaNenhum, toRetornoConfirmacaoAlteracaoJurosMora, nullptr,
     "16-Confirmação de alteração de juros de mora"},
    {17, toRetornoLiquidadoSemRegistro, toTipoOcorrenciaNenhum,
     "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado", nullptr},
    {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar,
     "19 – Confirmação Recebimento Instrução de Protesto",
     "19-Confirmação de recebimento de instruções para protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoDebitoEmConta,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de "
     "Protesto",
     "20-Débito em Conta"},
    {21, toTipoOcorrenciaNenhum, toRetornoNomeSacadoAlterado, nullptr,
     "21-Alteração do Nome do Sacado"},
    {22, toTipoOcorrenciaNenhum, toRetornoEnderecoSacadoAlterado, nullptr,
     "22-Alteração do Endereço do Sacado"},
    {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio, "23 – Remessa a Cartório",
     "23-Indicação de encaminhamento a cartório"},
    {24, toRetornoRetiradoDeCartorio, toRetornoProtestoSustado,
     "24 – Retirada de Cartório e Manutenção em Carteira", "24-Sustar Protesto"},
    {25, toRetornoBaixaPorProtesto, toRetornoJurosDispensados, "25 – Protestado e Baixado",
     "25-Dispensar Juros"},
    {26, toRetornoInstrucaoRejeitada, toTipoOcorrenciaNenhum, "26 – Instrução Rejeitada", nullptr},
    {27, toRetornoAlteracaoUsoCedente, toTipoOcorrenciaNenhum,
     "27 – Confirmação do Pedido de Alteração de Outros Dados", nullptr},
    {28, toRetornoDebitoTarifas, toRetornoManutencaoTituloVencido, "28 – Débito de Tarifas/Custas",
     "28-Manutenção de titulo vencido"},
    {29, toRetornoOcorrenciasDoSacado, toTipoOcorrenciaNenhum, "29 – Ocorrências do Sacado",
     nullptr},
    {30, toRetornoAlteracaoDadosRejeitados, toTipoOcorrenciaNenhum,
     "30 – Alteração de Dados Rejeitada", nullptr},
    {31, toTipoOcorrenciaNenhum, toRetornoDescontoConcedido, nullptr, "31-Conceder desconto"},
    {32, toTipoOcorrenciaNenhum, toRetornoDescontoCancelado, nullptr, "32-Não conceder desconto"},
    {33, toTipoOcorrenciaNenhum, toRetornoDescontoRetificado, nullptr, "33-Retificar desconto"},
    {34, toTipoOcorrenciaNenhum, toRetornoAlterarDataDesconto, nullptr,
     "34-Alterar data para desconto"},
    {35, toTipoOcorrenciaNenhum, toRetornoRecebimentoInstrucaoAlterarJuros, nullptr,
     "35-Cobrar multa"},
    {36, toTipoOcorrenciaNenhum, toRetornoRecebimentoInstrucaoDispensarJuros, nullptr,
     "36-Dispensar multa"},
    {37, toTipoOcorrenciaNenhum, toRetornoDispensarIndexador, nullptr, "37-Dispensar indexador"},
    {38, toTipoOcorrenciaNenhum, toRetornoDispensarPrazoLimiteRecebimento, nullptr,
     "38-Dispensar prazo limite para recebimento"},
    {39, toTipoOcorrenciaNenhum, toRetornoAlterarPrazoLimiteRecebimento, nullptr,
     "39-Alterar prazo limite para recebimento"},
    {44, toRetornoChequeDevolvido, toRetornoChequeDevolvido,
     "44 – Título pago com cheque devolvido", "44-Título pago com cheque devolvido"},
    {46, toTipoOcorrenciaNenhum, toRetornoChequePendenteCompensacao, nullptr,
     "46-Título pago com cheque, aguardando compensação"},
    {50, toRetornoChequePendenteCompensacao, toTipoOcorrenciaNenhum,
     "50 – Título pago com cheque pendente de compensação", nullptr},
    {72, toTipoOcorrenciaNenhum, toRetornoTipoCobrancaAlterado, nullptr,
     "72-Alteração de tipo de cobrança"},
    {96, toTipoOcorrenciaNenhum, toRetornoDespesasProtesto, nullptr, "96-Despesas de Protesto"},
    {97, toTipoOcorrenciaNenhum, toRetornoDespesasSustacaoProtesto, nullptr,
     "97-Despesas de Sustação de Protesto"},
    {98, toTipoOcorrenciaNenhum, toRetornoDebitoCustasAntecipadas, nullptr,
     "98-Débito de Custas Antecipadas"},
};

// The write-off and refusal motives that read otherwise than the Banco do
// Brasil lists.
constexpr TMotivoOcorrencia MotivosBaixaAmazonia[] = {
    {15, "15-Protestado"},
};

constexpr TMotivoOcorrencia MotivosRecusaAmazonia[] = {
    {67, "66-Título/carne rejeitado"},
};

constexpr TMotivosDoTipo MotivosAmazonia[] = {
    {toRetornoBaixado, MotivosBaixaAmazonia, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, MotivosBaixaAmazonia, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, MotivosBaixaAmazonia, MotivosBaixaBancoBrasil},
    {toRetornoComandoRecusado, MotivosRecusaAmazonia, MotivosRecusaBancoBrasil400},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoLiquidado, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoPorConta, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoTituloPagoEmCheque, MotivosLiquidacaoBancoBrasil400},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
    {toRetornoTipoCobrancaAlterado, MotivosTipoCobrancaBancoBrasil},
};

TVEZuTipoOcorrencia TipoNaColuna(const TCodigoAmazonia& Linha, bool Cnab240) {
  return Cnab240 ? Linha.Tipo240 : Linha.Tipo400;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoAmazonia::ConverteCodigoParaOcorrencia(int Codigo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const TCodigoAmazonia& Linha : Codigos)
    if (Linha.Codigo == Codigo && TipoNaColuna(Linha, Cnab240) != toTipoOcorrenciaNenhum)
      return TipoNaColuna(Linha, Cnab240);
  return toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoAmazonia::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const TCodigoAmazonia& Linha : Codigos)
    if (TipoNaColuna(Linha, Cnab240) == Tipo) return ZerosEsquerda(Linha.Codigo, 2);
  return "02";
}

std::string TVEZuBancoAmazonia::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  const std::string Codigo = ConverteOcorrenciaParaCodigo(Tipo);
  if (Codigo == "02" && Tipo != toRetornoRegistroConfirmado) return {};
  for (const TCodigoAmazonia& Linha : Codigos) {
    if (ZerosEsquerda(Linha.Codigo, 2) != Codigo) continue;
    const char* Texto = Cnab240 ? Linha.Texto240 : Linha.Texto400;
    return Texto ? Texto : "";
  }
  return {};
}

std::string TVEZuBancoAmazonia::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  const char* Texto = ProcuraMotivo(MotivosAmazonia, Tipo, CodigoMotivo);
  if (!Texto) return {};
  const bool Baixa = Tipo == toRetornoBaixado || Tipo == toRetornoBaixaSolicitada ||
                     Tipo == toRetornoDebitoEmConta;
  if (Baixa && CodigoMotivo == 15 && Boleto().LayoutRemessa == c240) return "15-Título Excluído";
  return Texto;
}
