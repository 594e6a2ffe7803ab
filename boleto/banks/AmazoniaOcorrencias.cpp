// Banco da Amazônia return codes, occurrence texts and motive texts, one
// column for each LayoutRemessa.
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Amazonia.h"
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

constexpr TMotivoOcorrencia MotivosBaixaAmazonia[] = {
    {0, "00-Solicitada pelo cliente"},
    {14, "14-Protestado"},
    {15, "15-Protestado"},
    {18, "18-Por alteração de carteira"},
    {19, "19-Débito automático"},
    {31, "31-Liquidado anteriormente"},
    {32, "32-Habilitado em processo"},
    {33, "33-Incobrável por nosso intermédio"},
    {34, "34-Transferido para créditos em liquidação"},
    {46, "46-Por alteração da variação"},
    {47, "47-Por alteração da variação"},
    {51, "51-Acerto"},
    {90, "90-Baixa automática"},
};

constexpr TMotivoOcorrencia MotivosRecusaAmazonia[] = {
    {1, "01-Identificação inválida"},
    {2, "02-Variação da carteira inválida"},
    {3, "03-Valor dos juros por um dia inválido"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {6, "06-Espécie de valor variável inválido"},
    {7, "07-Prefixo da agência usuária inválido"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {10, "10-Fora do prazo"},
    {11, "11-Inexistência de margem para desconto"},
    {12, "12-O Banco não tem agência na praça do sacado"},
    {13, "13-Razões cadastrais"},
    {14, "14-Sacado interligado com o sacador"},
    {15, "15-Título sacado contra orgão do Poder Público"},
    {16, "16-Título preenchido de forma irregular"},
    {17, "17-Título rasurado"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {19, "19-Código do cedente inválido"},
    {20, "20-Nome/endereco do cliente não informado /ECT/"},
    {21, "21-Carteira inválida"},
    {22, "22-Quantidade de valor variável inválida"},
    {23, "23-Faixa nosso número excedida"},
    {24, "24-Valor do abatimento inválido"},
    {25, "25-Novo número do título dado pelo cedente inválido"},
    {26, "26-Valor do IOF de seguro inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {29, "29-Endereco não informado"},
    {30, "30-Registro de título já liquidado"},
    {31, "31-Numero do bordero inválido"},
    {32, "32-Nome da pessoa autorizada inválido"},
    {33, "33-Nosso número já existente"},
    {34, "34-Numero da prestação do contrato inválido"},
    {35, "35-Percentual de desconto inválido"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {40, "40-Tipo de moeda inválido"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP do sacado inválido /ECT/"},
    {43, "43-Codigo de unidade variavel incompativel com a data emissão do título"},
    {44, "44-Dados para debito ao sacado inválidos"},
    {45, "45-Carteira"},
    {46, "46-Convenio encerrado"},
    {47, "47-Título tem valor diverso do informado"},
    {48, "48-Motivo de baixa inválido para a carteira"},
    {49, "49-Abatimento a cancelar não consta do título"},
    {50, "50-Comando incompativel com a carteira"},
    {51, "51-Codigo do convenente inválido"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {53, "53-Título já se encontra situação pretendida"},
    {54, "54-Título fora do prazo admitido para a conta 1"},
    {55, "55-Novo vencimento fora dos limites da carteira"},
    {56, "56-Título não pertence ao convenente"},
    {57, "57-Variação incompativel com a carteira"},
    {58, "58-Impossivel a transferencia para a carteira indicada"},
    {59, "59-Título vencido em transferencia para a carteira 51"},
    {60,
     "60-Título com prazo superior a 179 dias em transferencia para "
     "carteira 51"},
    {61, "61-Título já foi fichado para protesto"},
    {62,
     "62-Alteração da situação de debito inválida para o codigo de "
     "responsabilidade"},
    {63, "63-DV do nosso número inválido"},
    {64, "64-Título não passivel de debito/baixa - situação anormal"},
    {65,
     "65-Título com ordem de não protestar-não pode ser encaminhado a "
     "cartorio"},
    {66, "66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {67, "66-Título/carne rejeitado"},
    {68, "68-Código/Data/Percentual de multa inválido"},
    {69, "69-Valor/Percentual de Juros Inválido"},
    {70, "70-Título já se encontra isento de juros"},
    {71, "71-Código de Juros Inválido"},
    {72, "72-Prefixo da Ag. cobradora inválido"},
    {73, "73–Numero do controle do participante inválido"},
    {74, "74–Cliente não cadastrado no CIOPE (Desconto/Vendor)"},
    {75,
     "75–Qtde. de dias do prazo limite p/ recebimento de título vencido "
     "inválido"},
    {76,
     "76–Titulo excluído automaticamente por decurso deprazo CIOPE "
     "(Desconto/Vendor)"},
    {77, "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {83, "83-Carteira/variação não localizada no cedente"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};

constexpr TMotivoOcorrencia MotivosLiquidacaoAmazonia[] = {
    {1, "01-Liquidação normal"},
    {2, "02-Liquidação parcial"},
    {3, "03-Liquidação por saldo"},
    {4, "04-Liquidação com cheque a compensar"},
    {5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {7, "07-Liquidação na apresentação"},
    {9, "09-Liquidação em cartório"},
};

constexpr TMotivoOcorrencia MotivosEntradaAmazonia[] = {
    {0, "00-Por meio magnético"},
    {11, "11-Por via convencional"},
    {16, "16-Por alteração do código do cedente"},
    {17, "17-Por alteração da variação"},
    {18, "18-Por alteração de carteira"},
};

constexpr TMotivoOcorrencia MotivosTipoCobranca[] = {
    {0,
     "00-Transferência de título de cobrança simples para descontada ou "
     "vice-versa"},
    {52, "52-Reembolso de título vendor ou descontado"},
};

constexpr TMotivosDoTipo MotivosAmazonia[] = {
    {toRetornoBaixado, MotivosBaixaAmazonia},
    {toRetornoBaixaSolicitada, MotivosBaixaAmazonia},
    {toRetornoDebitoEmConta, MotivosBaixaAmazonia},
    {toRetornoComandoRecusado, MotivosRecusaAmazonia},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoLiquidado, MotivosLiquidacaoAmazonia},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, MotivosLiquidacaoAmazonia},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacaoAmazonia},
    {toRetornoLiquidadoPorConta, MotivosLiquidacaoAmazonia},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoAmazonia},
    {toRetornoTituloPagoEmCheque, MotivosLiquidacaoAmazonia},
    {toRetornoRegistroConfirmado, MotivosEntradaAmazonia},
    {toRetornoTipoCobrancaAlterado, MotivosTipoCobranca},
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
