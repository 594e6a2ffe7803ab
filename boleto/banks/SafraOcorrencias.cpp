#include "boleto/banks/Safra.h"

#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Texto.h"

namespace {

// The same codes in CNAB 400 and CNAB 240 returns.
constexpr TCodigoOcorrencia OcorrenciasSafra[] = {
    {2, toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
    {3, toRetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {7, toRetornoLiquidadoParcialmente, "07-LIQUIDAÇÃO PARCIAL"},
    {9, toRetornoBaixaAutomatica, "09-BAIXADO AUTOMATICAMENTE"},
    {10, toRetornoBaixadoInstAgencia, "10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, toRetornoTituloEmSer, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {13, toRetornoAbatimentoCancelado, "13-ABATIMENTO CANCELADO"},
    {14, toRetornoVencimentoAlterado, "14-VENCIMENTO ALTERADO"},
    {15, toRetornoLiquidadoEmCartorio, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, toRetornoBaixadoFrancoPagamento, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, toRetornoEntradaBorderoManual, "17-ENTRADA POR BORDERO MANUAL"},
    {18, toRetornoAlteracaoUsoCedente, "18-ALTERACAO DE USO DO CEDENTE"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, toRetornoTransferenciaCedente, "21-TRANSFERÊNCIA DE CEDENTE"},
    {23, toRetornoEncaminhadoACartorio, "23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, toRetornoBaixaPorProtesto, "40-BAIXA DE TÍTULO PROTESTADO"},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro, "41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, toRetornoRetiradoDeCartorio, "42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, toRetornoDespesaCartorio, "43-DESPESA DE CARTÓRIO"},
    {44, toRetornoDebitoDiretoAutorizado, "44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, toRetornoDebitoDiretoNaoAutorizado, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo, "51-VALOR DO TÍTULO ALTERADO"},
    {52, toRetornoAlteracaoDataEmissao, "52-ACERTO DE DATA DE EMISSAO"},
    {53, toRetornoAlteracaoEspecie, "53-ACERTO DE COD ESPECIE DOCTO"},
    {54, toRetornoAlteracaoSeuNumero, "54-ALTERACAO DE SEU NUMERO"},
    {60, toRetornoEqualizacaoVendor, "60-EQUALIZACAO VENDOR"},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros, "77-ALT. INSTR. COBR. - JUROS"},
};

// Motives of a refused entry.
constexpr TMotivoOcorrencia MotivosRecusaSafra[] = {
    {1, "001-MOEDA INVÁLIDA"},
    {2, "002-MOEDA INVÁLIDA PARA CARTEIRA"},
    {3, "003-CARTEIRA TRÊS INVÁLIDA PARA TIPO DE MOEDA"},
    {4, "004-TIPO DE IOF. INVÁLIDO PARA CPBRANÇA DE SEGUROS"},
    {5, "005-TIPO DE IOF. INVÁLIDO PARA VALOR DE IOF (SEGUROS)"},
    {6, "006-VALOR DE IOF INVÁLIDO (SEGUROS)"},
    {7, "007-CEP NÃO CORRESPONDE UF"},
    {8, "008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {9, "009-USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANÇA EXPRESS"},
    {10, "010-SEU NÚMERO - NÃO NUMÉRICO PARA CHEQUE"},
    {11, "011-NOSSO NÚMERO FORA DA FAIXA"},
    {12, "012-CEP DE CIDADE INEXISTENTE"},
    {13, "013 - CEP FORA DE FAIXA DA CIDADE"},
    {14, "014 - UF INVALIDO PARA CEP DA CIDADE"},
    {15, "015 - CEP ZERADO"},
    {16, "016 - CEP NÃO CONSTA NA TABELA SAFRA"},
    {17, "017 - CEP NÃO CONSTA TABELA BCO. CORRESPONDENTE"},
    {18, "018 - DADOS DO CHEQUE NÃO NUMÉRICO"},
    {19, "019 - PROTESTO IMPRATICÁVEL"},
    {20, "020 - PRIMEIRA INSTRUÇÃO DE COBRANÇA INVALIDA"},
    {21, "021 - SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {22, "022 - SEGUNDA INSTR. (10) E TERCEIRA INSTR. INVALIDA"},
    {23, "023 - TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {24, "024 - DIGITO VERIFICADOR C1 INVÁLIDO"},
    {25, "025 - DIGITO VERIFICADOR C2 INVÁLIDO"},
    {26, "026 - CÓDIGO DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO"},
    {27, "027 - OPERAÇÃO INVÁLIDA PARA O CLIENTE"},
    {28, "028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {29, "029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {30, "030 - VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {31, "031 - SEU NÚMERO EM BRANCO"},
    {32, "032 - CÓDIGO DA CARTEIRA INVÁLIDO"},
    {33, "033 - DIGITO VERIFICADOR C3 INVÁLIDO"},
    {34, "034 - CÓDIGO DO TÍTULO INVÁLIDO"},
    {35, "035 - DATA DE MOVIMENTO INVÁLIDA"},
    {36, "036 - DATA DE EMISSÃO INVÁLIDA"},
    {37, "037 - DATA DE VENCIMENTO INVÁLIDA"},
    {38, "038 - DEPOSITÁRIA INVÁLIDA"},
    {39, "039 - DEPOSITÁRIA INVÁLIDA PARA O CLIENTE"},
    {40, "040 - DEPOSITÁRIA NÃO CADASTRADA NO BANCO"},
    {41, "041 - CÓDIGO DE ACEITE INVÁLIDO"},
    {42, "042 - ESPÉCIE DE TÍTULO INVÁLIDO"},
    {43, "043 - INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {44, "044 - VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {45, "045 - DATA DE OPERAÇÃO INVALIDA"},
    {46, "046 - VALOR DE JUROS NÃO NUMÉRICO OU ZERADO"},
    {47, "047 - DATA LIMITE PARA DESCONTO INVÁLIDA"},
    {48, "048 - VALOR DO DESCONTO INVÁLIDO"},
    {49, "049 - VALOR IOF. NÃO NUMÉRICO OU ZERADO (SEGUROS)"},
    {50, "050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
    {51, "051 - CÓDIGO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {52, "052 - CÓDIGO DE INSCRIÇÃO / NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {53, "053 - NÚMERO DE INSCRIÇÃO DO SACADO NÃO NUMÉRICO OU DÍGITO ERRADO"},
    {54, "054 - NOME DO SACADO EM BRANCO"},
    {55, "055 - ENDEREÇO DO SACADO EM BRANCO"},
    {56, "056 - CLIENTE NÃO RECADASTRADO"},
    {57,
     "057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô "
     "disponível)"},
    {58, "058 - PROCESSO DE CARTÓRIO INVÁLIDO"},
    {59, "059 - ESTADO DO SACADO INVÁLIDO"},
    {60, "060 - CEP / ENDEREÇO DIVERGEM DO CORREIO"},
    {61, "061 - INSTRUÇÃO AGENDADA PARA AGÊNCIA"},
    {62, "062 - OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
    {63, "063 - Carteira inválida para Cobrança Direta"},
    {64, "064 - TÍTULO INEXISTENTE (TFC)"},
    {65, "065 - OPERAÇÃO / Título JÁ EXISTENTE"},
    {66, "066 - TÍTULO JÁ EXISTE (TFC)"},
    {67, "067 - DATA DE VENCIMENTO INVÁLIDA PARA PROTESTO"},
    {68, "068 - CEP DO SACADO NÃO CONSTA NA TABELA"},
    {69, "069 - PRAÇA NÃO ATENDIDA PELO SERVIÇO CARTÓRIO"},
    {70, "070 - AGÊNCIA INVÁLIDA"},
    {71, "071 - CLIENTE NÃO CADASTRADO"},
    {72, "072 - TÍTULO JÁ EXISTE (COB)"},
    {73, "073 - TAXA OPERAÇÃO NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {74, "074 - TÍTULO FORA DE SEQÜÊNCIA"},
    {75, "075 - TAXA DE OPERAÇÃO ZERADA (VENDOR)"},
    {76, "076 - EQUALIZAÇÃO NÃO NUMÉRICA OU INVÁLIDA (VENDOR)"},
    {77, "077 - TAXA NEGOCIADA NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {78, "078 - TÍTULO INEXISTENTE (COB)"},
    {79, "079 - OPERAÇÃO NÃO CONCLUÍDA"},
    {80, "080 - TÍTULO JÁ Baixado"},
    {81, "081 - TÍTULO NÃO DESCONTADO"},
    {82, "082 - INTERVALO ENTRE DATA DE OPERAÇÃO E DATA VCTO MENOR QUE UM DIA"},
    {83, "083 - PRORROGAÇÃO / ALTERAÇÃO DE VENCIMENTO INVÁLIDA"},
    {84, "084 - MOVIMENTO IGUAL AO CADASTRO DE EXISTÊNCIA DO COB"},
    {85, "085 - CÓDIGO OPERAÇÃO COM PCB INVÁLIDO (OPERAÇÃO INVÁLIDA P/ CARTEIRA)"},
    {86, "086 - ABATIMENTO MAIOR QUE VALOR DO TÍTULO"},
    {87, "087 - ALTERAÇÃO DE CARTÓRIO INVÁLIDA"},
    {88, "088 - TÍTULO RECUSADO COMO GARANTIA (Sacado / Novo / Exclusivo Alçada comitê)"},
    {89, "089 - ALTERAÇÃO DE DATA DE PROTESTO INVÁLIDA"},
    {90, "090 - MODALIDADE DE VENDOR INVALIDO"},
    {91, "091 - PCB CTO INVALIDA"},
    {92, "092 - DATA DE OPERAÇÃO CTO INVÁLIDA"},
    {93, "093 - BAIXA DE TÍTULO DE OUTRA AGÊNCIA"},
    {94, "094 - ENTRADA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {95, "095 - BAIXA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {96, "096 - VALOR DO TÍTULO INVÁLIDO"},
    {97, "097 - MOEDA INVÁLIDA PARA BANCO CORRESPONDENTE"},
    {98, "098 - PCB DO TFC DIVERGEM DA PCB DO COB"},
    {99, "099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {115, "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};

}  // namespace

std::string TVEZuBancoSafra::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo =
      static_cast<int>(InteiroDoTexto(ConverteOcorrenciaParaCodigo(Tipo)).value_or(0));
  return TextoDoCodigoDoTipo({OcorrenciasSafra}, Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoSafra::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasSafra}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoSafra::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasSafra}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoSafra::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  if (Tipo != toRetornoRegistroRecusado) return {};
  for (const TMotivoOcorrencia& Motivo : MotivosRecusaSafra)
    if (Motivo.Codigo == CodigoMotivo) return Motivo.Descricao;
  return ZerosEsquerda(CodigoMotivo, 3) + " - Outros Motivos";
}
