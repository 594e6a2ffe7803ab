// Banco do Brasil return codes, occurrence texts, motive texts and
// remittance commands, by the component's LayoutRemessa.
#include "boleto/banks/BancoBrasil.h"

#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/MotivosBancoBrasil.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/OcorrenciasEstiloBancoBrasil400.h"
#include "boleto/banks/OcorrenciasFebraban240.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// Return code to kind and text. CNAB 240 reads its own codes, then the
// FEBRABAN ones. CNAB 400 reads its table, then Comum400, which the way
// back, kind to code, reads after a table of its own.

constexpr TCodigoOcorrencia Proprias240[] = {
    {85, toRetornoInclusaoDeNegativacao, "85 – Inclusão de Negativação"},
    {86, toRetornoExclusaoDeNegativacao, "86 – Exclusão de Negativação"},
};

constexpr TCodigoOcorrencia Retorno400[] = {
    {3, toRetornoComandoRecusado, ""},
    {5, toRetornoLiquidadoSemRegistro, ""},
    {7, toRetornoLiquidadoPorConta, ""},
    {8, toRetornoLiquidadoSaldoRestante, ""},
    {10, toRetornoBaixaSolicitada, ""},
    {15, toRetornoLiquidadoEmCartorio, ""},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, ""},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
    {20, toRetornoDebitoEmConta, ""},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, ""},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, ""},
    {23, toRetornoEncaminhadoACartorio, ""},
    {24, toRetornoProtestoSustado, ""},
    {25, toRetornoJurosDispensados, ""},
    {28, toRetornoManutencaoTituloVencido, ""},
    {31, toRetornoDescontoConcedido, ""},
    {32, toRetornoDescontoCancelado, ""},
    {33, toRetornoDescontoRetificado, ""},
    {34, toRetornoAlterarDataDesconto, ""},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros, ""},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros, ""},
    {37, toRetornoDispensarIndexador, ""},
    {38, toRetornoDispensarPrazoLimiteRecebimento, ""},
    {39, toRetornoAlterarPrazoLimiteRecebimento, ""},
    {41, toRetornoAcertoControleParticipante, ""},
    {46, toRetornoChequePendenteCompensacao, ""},
    {72, toRetornoTipoCobrancaAlterado, ""},
    {85, toRetornoInclusaoDeNegativacao, ""},
    {86, toRetornoExclusaoDeNegativacao, ""},
    {96, toRetornoDespesasProtesto, ""},
    {97, toRetornoDespesasSustacaoProtesto, ""},
    {98, toRetornoDebitoCustasAntecipadas, ""},
};

constexpr TCodigoOcorrencia Comum400[] = {
    {2, toRetornoRegistroConfirmado, ""},   {6, toRetornoLiquidado, ""},
    {9, toRetornoBaixaAutomatica, ""},      {11, toRetornoTituloEmSer, ""},
    {12, toRetornoAbatimentoConcedido, ""}, {13, toRetornoAbatimentoCancelado, ""},
    {14, toRetornoVencimentoAlterado, ""},  {19, toRetornoRecebimentoInstrucaoProtestar, ""},
    {23, toRetornoEntradaEmCartorio, ""},   {44, toRetornoChequeDevolvido, ""},
};

constexpr TCodigoOcorrencia Codigo400[] = {
    {41, toRetornoAcertoControleParticipante, ""},
    {34, toRetornoAlterarDataDesconto, ""},
    {39, toRetornoAlterarPrazoLimiteRecebimento, ""},
    {10, toRetornoBaixaSolicitada, ""},
    {3, toRetornoComandoRecusado, ""},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, ""},
    {98, toRetornoDebitoCustasAntecipadas, ""},
    {20, toRetornoDebitoEmConta, ""},
    {32, toRetornoDescontoCancelado, ""},
    {31, toRetornoDescontoConcedido, ""},
    {33, toRetornoDescontoRetificado, ""},
    {96, toRetornoDespesasProtesto, ""},
    {97, toRetornoDespesasSustacaoProtesto, ""},
    {37, toRetornoDispensarIndexador, ""},
    {38, toRetornoDispensarPrazoLimiteRecebimento, ""},
    {23, toRetornoEncaminhadoACartorio, ""},
    {22, toRetornoEnderecoSacadoAlterado, ""},
    {25, toRetornoJurosDispensados, ""},
    {15, toRetornoLiquidadoEmCartorio, ""},
    {7, toRetornoLiquidadoPorConta, ""},
    {8, toRetornoLiquidadoSaldoRestante, ""},
    {5, toRetornoLiquidadoSemRegistro, ""},
    {28, toRetornoManutencaoTituloVencido, ""},
    {21, toRetornoNomeSacadoAlterado, ""},
    {24, toRetornoProtestoSustado, ""},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros, ""},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros, ""},
    {72, toRetornoTipoCobrancaAlterado, ""},
    {46, toRetornoTituloPagoEmCheque, ""},
    {85, toRetornoInclusaoDeNegativacao, ""},
    {86, toRetornoExclusaoDeNegativacao, ""},
};

// The texts of the codes.

// The CNAB 400 texts that read otherwise than the Banco do Brasil style's,
// or that it lacks.
constexpr TMotivoOcorrencia TextosProprios400[] = {
    {3, "03-Comando recusado"},
    {9, "09-Baixa de Título"},
    {17, "17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"},
    {26, "26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições"},
    {41, "41-Alteração do número do controle do participante (25 posições)"},
    {97, "97-Despesas de Sustação de Protesto"},
    {85, "85 – Inclusão de Negativação"},
    {86, "86 – Exclusão de Negativação"},
};

// Motives.

constexpr TMotivoOcorrencia Liquidacao240BancoBrasil[] = {
    {1, "01-Por saldo"},
    {2, "02-Parcial"},
    {3, "03-No proprio banco"},
    {4, "04-Compensacao eletronica"},
    {5, "05-Compensacao convencional"},
    {6, "06-Por meio eletronico"},
    {7, "07-Apos feriado local"},
    {8, "08-Em cartorio"},
    {9, "09-Comandada banco"},
    {10, "10-Comandada cliente arquivo"},
    {11, "11-Comandada cliente on-line"},
    {12, "12-Decurso prazo - cliente"},
    {13, "13-Decurso prazo - banco"},
    {30, "30-Liquidação no Guichê de Caixa em cheque"},
    {99, "99-Liquidado por agendamento"},
};

constexpr TMotivoOcorrencia ExclusaoNegativacao[] = {
    {1, "01-Exclusão cancelada"},
    {2, "02-Negativação excluída no agente negativador"},
    {3, "03-Negativação excluída - devolução pelos correios"},
    {4, "04-Negativação excluída - data de ocorrência decursada"},
    {5, "05-Negativação excluída - determinação judicial"},
    {6, "06-Negativação excluída - contestação do interessado"},
    {7, "07-Negativação excluída - carta não retornou do correio"},
    {8, "08-Exclusão negativação recusada - registro inexistente"},
    {15, "09-Exclusão negativação recusada - motivos diversos"},
};

constexpr TMotivoOcorrencia InclusaoNegativacao[] = {
    {1, "01-Negativação aceita no BB"},
    {2, "02-Negativação aceita no agente negativador"},
    {3, "03-Inclusão cancelada"},
    {4, "04-Negativação recusada - pagador menor de idade"},
    {5, "05-Negativação recusada - espécie do boleto não permitida"},
    {6, "06-Negativação recusada - beneficiário não é PJ"},
    {7, "07-Negativação recusada - moeda do boleto não é Real"},
    {8, "08-Negativação recusada - endereço do pagador inválido"},
    {9, "09-Negativação recusada pelo agente negativado"},
    {10, "10-Negativação recusada - situação do boleto não permite NGTV"},
    {11, "11-Negativação recusada - cadastro do benef. desatualizado"},
    {12, "12-Negativação recusada - boleto inexistente"},
    {13, "13-Negativação recusada - pagador não identificado"},
    {14, "14-Recusa de tarifação de negativação"},
    {15, "15-Negativação recusada - motivos diversos"},
};

constexpr TMotivoOcorrencia RegistroRecusado240[] = {
    {1, "01-Codigo do banco invalido"},
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo do segmento invalido"},
    {4, "04-Codigo do movimento nao permitido para carteira"},
    {5, "05-Codigo de movimento invalido"},
    {6, "06-Tipo/numero de inscricao do cedente Invalidos"},
    {7, "07-Agencia/Conta/DV invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {11, "11-Forma de cadastramento do titulo invalido"},
    {12, "12-Tipo de documento invalido"},
    {13, "13-Identificacao da emissao do bloqueto invalida"},
    {14, "14-Identificacao da distribuicao do bloqueto invalida"},
    {15, "15-Caracteristicas da cobranca incompativeis"},
    {16, "16-Data de vencimento invalida"},
    {17, "17-Data de vencimento anterior a data de emissao"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {19, "19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {23, "23-Aceite invalido"},
    {24, "24-Data da emissao invalida"},
    {25, "25-Data da emissao posterior a data"},
    {26, "26-Codigo de juros de mora invalido"},
    {27, "27-Valor/Taxa de juros de mora invalido"},
    {28, "28-Codigo do desconto invalido"},
    {29, "29-Valor do desconto maior ou igual ao valor do titulo "},
    {30, "30-Desconto a conceder nao confere"},
    {31, "31-Concessao de desconto - ja existe desconto anterior"},
    {32, "32-Valor do IOF invalido"},
    {33, "33-Valor do abatimento invalido"},
    {34, "34-Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "35-Abatimento a conceder nao confere"},
    {36, "36-Concessao de abatimento - ja existe abatimento anterior"},
    {37, "37-Codigo para protesto invalido"},
    {38, "38-Prazo para protesto invalido"},
    {39, "39-Pedido de protesto nao permitido para o titulo"},
    {40, "40-Titulo com ordem de protesto emitida"},
    {41, "41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "42-Codigo para baixa/devolucao invalido"},
    {43, "43-Prazo para baixa/devolucao invalido"},
    {44, "44-Codigo da moeda invalido"},
    {45, "45-Nome do sacado nao informado"},
    {46, "46-Tipo/numero de inscricao do sacado invalidos"},
    {47, "47-Endereco do sacado nao informado"},
    {48, "48-CEP invalido"},
    {49, "49-CEP sem praca de cobranca /nao localizado"},
    {50, "50-CEP referente a um Banco Correspondente"},
    {51, "51-CEP incompativel com a unidade da federacao"},
    {52, "52-Unidade da federacao invalida"},
    {53, "53-Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "54-Sacador/Avalista nao informado"},
    {55, "55-Nosso numero no Banco Correspondente nao informado"},
    {56, "56-Codigo do Banco Correspondente nao informado"},
    {57, "57-Codigo da multa invalido"},
    {58, "58-Data da multa invalida"},
    {59, "59-Valor/Percentual da multa invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {61, "61-Alteracao da agencia cobradora/dv invalida"},
    {62, "62-Tipo de impressao invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
    {64, "64-Numero da linha invalido"},
    {65, "65-Codigo do banco para debito invalido"},
    {66, "66-Agencia/conta/DV para debito invalido"},
    {67, "67-Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "88-Arquivo em duplicidade"},
    {99, "99-Contrato inexistente"},
    {101, "Rejeição da alteração do número controle do participante"},
    {102, "Rejeição da alteração dos dados do Pagador"},
    {103, "Rejeição da alteração dos dados do Sacador/avalista"},
    {104, "Pagador DDA"},
    {105, "Registro Rejeitado – Título já Liquidado"},
    {106, "Código do Convenente Inválido ou Encerrado"},
    {107, "Título já se encontra na situação Pretendida"},
    {108, "Valor do Abatimento inválido para cancelamento"},
    {109, "Não autoriza pagamento parcial"},
};

constexpr TMotivosDoTipo MotivosPrimeira240[] = {
    {toRetornoBaixaAutomatica, Liquidacao240BancoBrasil},
    {toRetornoLiquidado, Liquidacao240BancoBrasil},
    {toRetornoLiquidadoSemRegistro, Liquidacao240BancoBrasil},
    {toRetornoConfirmacaoPedidoExclNegativacao, ExclusaoNegativacao},
    {toRetornoExclusaoDeNegativacao, ExclusaoNegativacao},
    {toRetornoConfirmacaoRecebPedidoNegativacao, InclusaoNegativacao},
    {toRetornoInclusaoDeNegativacao, InclusaoNegativacao},
    {toRetornoDebitoTarifas, MotivosTarifasFebraban240},
    {toRetornoRegistroRecusado, RegistroRecusado240},
};

// Read after the first table: its texts replace the first's.
constexpr TMotivosDoTipo MotivosSegunda240[] = {
    {toRetornoBaixaAutomatica, MotivosBaixaBancoBrasil},
    {toRetornoBaixaSolicitada, MotivosBaixaBancoBrasil},
    {toRetornoDebitoEmConta, MotivosBaixaBancoBrasil},
    {toRetornoRegistroConfirmado, MotivosEntradaBancoBrasil},
};

constexpr TMotivosDoTipo Motivos400BancoBrasil[] = {
    {toRetornoComandoRecusado, MotivosRecusaBancoBrasil400},
    {toRetornoChequePendenteCompensacao, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidado, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoPorConta, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSaldoRestante, MotivosLiquidacaoBancoBrasil400},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacaoBancoBrasil400},
    {toRetornoConfirmacaoPedidoExclNegativacao, ExclusaoNegativacao},
    {toRetornoExclusaoDeNegativacao, ExclusaoNegativacao},
    {toRetornoConfirmacaoRecebPedidoNegativacao, InclusaoNegativacao},
    {toRetornoInclusaoDeNegativacao, InclusaoNegativacao},
    {toRetornoTipoCobrancaAlterado, MotivosTipoCobrancaBancoBrasil},
    {toRetornoTituloPagoEmCheque, MotivosTipoCobrancaBancoBrasil},
};

bool TipoListadoBancoBrasil(std::span<const TMotivosDoTipo> Tabela, TVEZuTipoOcorrencia Tipo) {
  for (const TMotivosDoTipo& DoTipo : Tabela)
    if (DoTipo.Tipo == Tipo) return true;
  return false;
}

// The text of a kind's motive in one table; "NN - Outros Motivos" for a kind
// that the table does not list.
std::string MotivoDaTabela(std::span<const TMotivosDoTipo> Tabela, TVEZuTipoOcorrencia Tipo,
                           int Codigo) {
  if (!TipoListadoBancoBrasil(Tabela, Tipo)) return ZerosEsquerda(Codigo, 2) + " - Outros Motivos";
  const char* Texto = ProcuraMotivo(Tabela, Tipo, Codigo);
  return Texto ? Texto : "";
}

// Read after the codes Cecred reads too.
constexpr TComandoRemessa ComandosRemessaBancoBrasil[] = {
    {toRemessaAlterarModalidade, 40},
};

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoBrasil::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraCodigoOcorrencia({Proprias240, OcorrenciasFebraban240}, Codigo)
          : ProcuraCodigoOcorrencia({Retorno400, Comum400}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoBrasil::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      Boleto().LayoutRemessa == c240
          ? ProcuraTipoOcorrencia({Proprias240, OcorrenciasFebraban240}, Tipo)
          : ProcuraTipoOcorrencia({Codigo400, Comum400}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

// A CNAB 400 kind without a code of its own is described by the code that
// reads as it.
std::string TVEZuBancoBrasil::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  if (Boleto().LayoutRemessa == c240) {
    const TCodigoOcorrencia* Linha =
        ProcuraTipoOcorrencia({Proprias240, OcorrenciasFebraban240}, Tipo);
    return Linha ? Linha->Descricao : "";
  }
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({Codigo400, Comum400}, Tipo);
  if (!Linha) Linha = ProcuraTipoOcorrencia({Retorno400, Comum400}, Tipo);
  if (!Linha) return {};
  if (const char* Texto = ProcuraMotivo(TextosProprios400, {}, Linha->Codigo)) return Texto;
  const TCodigoOcorrencia* Estilo =
      ProcuraCodigoOcorrencia({OcorrenciasEstiloBancoBrasil400}, Linha->Codigo);
  return Estilo ? Estilo->Descricao : "";
}

std::string TVEZuBancoBrasil::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  if (Boleto().LayoutRemessa != c240)
    return MotivoDaTabela(Motivos400BancoBrasil, Tipo, CodigoMotivo);
  if (const char* Texto = ProcuraMotivo(MotivosSegunda240, Tipo, CodigoMotivo)) return Texto;
  return MotivoDaTabela(MotivosPrimeira240, Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoBrasil::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return TipoDoComando({ComandosEstiloBancoBrasil400, ComandosRemessaBancoBrasil}, Codigo);
}
