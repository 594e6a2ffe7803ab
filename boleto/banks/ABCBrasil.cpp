/*
 * Implements one bank's boleto layout: the check digit and free field of a title, its printed
 * numbers, and the translation of return codes into kinds and texts. The tables at the top hold
 * the data and the methods below search them from the first row on. Whether CNAB 240 or CNAB 400
 * columns apply is read from the component's LayoutRemessa at each conversion, so that must be set
 * before a return is interpreted. Descriptions start from a kind, turn it back into the bank's
 * two-digit code and then look up the text, so a kind without a code ends in an exception there
 * too.
 */
#include "boleto/banks/ABCBrasil.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// The kind of a return code under CNAB 240 and under CNAB 400.
constexpr struct {
  // A code has one row, since the search stops at the first match. Codes without a row, such as
  // 18, become toRetornoOutrasOcorrencias.
  int Codigo;
  // The two columns differ where the layouts give a code different meanings: 17 is
  // toRetornoLiquidadoAposBaixaOuNaoRegistro under CNAB 240 but toRetornoLiquidadoEmCartorio under
  // CNAB 400. Check both columns when a row changes.
  TVEZuTipoOcorrencia Tipo240, Tipo400;
} TiposDosCodigos[] = {
    {1, toRetornoTituloNaoExiste, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaAutomatica, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado},
    {15, toRetornoProtestado, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado, toRetornoTituloJaBaixado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio},
    {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoEncaminhadoACartorio, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio, toRetornoRetiradoDeCartorio},
    {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio},
    {24, toRetornoRetiradoDeCartorio, toRetornoCustasCartorio},
    {25, toRetornoBaixaPorProtesto, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoInstrucaoRejeitada, toRetornoRecebimentoInstrucaoSustarProtesto},
    {27, toRetornoAlteracaoUsoCedente, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados},
    {35, toRetornoTituloDDAReconhecidoPagador, toRetornoOutrasOcorrencias},
    {36, toRetornoTituloDDANaoReconhecidoPagador, toRetornoOutrasOcorrencias},
    {37, toRetornoTituloDDARecusadoCIP, toRetornoOutrasOcorrencias},
    {51, toRetornoOutrasOcorrencias, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoOutrasOcorrencias, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP, toRetornoTituloDDARecusadoCIP},
    {94, toRemessaAlterarVencSustarProtesto, toRemessaAlterarVencSustarProtesto},
    {96, toRemessaAlterarSeuNumero, toRemessaAlterarSeuNumero},
    {98, toRetornoConfirmacaoAlteracaoJurosMora, toRetornoConfirmacaoAlteracaoJurosMora},
};

// The code of a kind under CNAB 240 and under CNAB 400; 0 for none.
constexpr struct {
  // This table is kept by hand and is not a mirror of TiposDosCodigos, because several codes may
  // share a kind. Under CNAB 240 both 22 and 24 are read as toRetornoRetiradoDeCartorio, but that
  // kind is written back as 24, so converting a code to a kind and back need not give the same
  // code.
  TVEZuTipoOcorrencia Tipo;
  // A 0 means that the kind has no code in that layout, and ConverteOcorrenciaParaCodigo then
  // raises as if the row were absent. For example, toRetornoCustasCartorio has 24 under CNAB 400
  // only.
  int Codigo240, Codigo400;
} CodigosDosTipos[] = {
    {toRetornoTituloNaoExiste, 1, 1},
    {toRetornoRegistroConfirmado, 2, 2},
    {toRetornoRegistroRecusado, 3, 3},
    {toRetornoTransferenciaCarteiraEntrada, 4, 4},
    {toRetornoTransferenciaCarteiraBaixa, 5, 5},
    {toRetornoLiquidado, 6, 6},
    {toRetornoRecebimentoInstrucaoConcederDesconto, 7, 7},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, 8, 8},
    {toRetornoBaixaAutomatica, 9, 9},
    {toRetornoTituloEmSer, 11, 11},
    {toRetornoAbatimentoConcedido, 12, 12},
    {toRetornoAbatimentoCancelado, 13, 13},
    {toRetornoVencimentoAlterado, 14, 14},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 17, 0},
    {toRetornoLiquidadoEmCartorio, 0, 17},
    {toRetornoRecebimentoInstrucaoProtestar, 19, 25},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 20, 26},
    {toRetornoEntradaEmCartorio, 23, 23},
    {toRetornoRetiradoDeCartorio, 24, 0},
    {toRetornoCustasCartorio, 0, 24},
    {toRetornoBaixaPorProtesto, 25, 0},
    {toRetornoInstrucaoRejeitada, 26, 0},
    {toRetornoAlteracaoUsoCedente, 27, 27},
    {toRetornoDebitoTarifas, 28, 28},
    {toRetornoOcorrenciasDoSacado, 29, 29},
    {toRetornoAlteracaoDadosRejeitados, 30, 30},
    {toRetornoTituloDDARecusadoCIP, 53, 53},
    {toRemessaAlterarVencSustarProtesto, 94, 94},
    {toRemessaAlterarSeuNumero, 96, 96},
    {toRetornoConfirmacaoAlteracaoJurosMora, 98, 98},
};

// One text serves a code in both layouts, so the two kinds that share code 17 get the same
// description. Each code used in CodigosDosTipos has a row here; a code added there needs its text
// here, or DescreveTipoOcorrencia returns an empty string for it.
constexpr TMotivoOcorrencia TextosDosCodigos[] = {
    {1, "01-Título Não Existe"},
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Transferência de Carteira/Entrada"},
    {5, "05-Transferência de Carteira/Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixa"},
    {11, "11-Títulos em Carteira (Em Ser)"},
    {12, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28-Débito de Tarifas/Custas"},
    {29, "29-Ocorrências do Sacado"},
    {30, "30-Alteração de Dados Rejeitada"},
    {53, "53-Título DDA recusado pela CIP"},
    {94, "94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {96, "96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    {98, "98-Confirma Recebimento de Instrução de Alteração de Mora"},
};

// Motives are keyed by text, not by number, because the bank's list goes on with letters after
// "87". The same motive code means something else in the two tables below, so a motive can be read
// only together with its occurrence code. Gaps such as "77" give an empty description.
constexpr TMotivoTexto MotivosRejeicaoABCBrasil[] = {
    {"01", "BANCO INVÁLIDO"},
    {"02", "CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {"03", "CÓDIGO DO SEGMENTO INVÁLIDO"},
    {"04", "CÓDIGO DO MOVIMENTO NAO PERMITIDO PARA CARTEIRA"},
    {"05", "CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {"06", "TIPO/NÚMERO DE INSCRIÇÃO DO CEDENTE INVÁLIDO"},
    {"07", "AGÊNCIA/CONTA/DV INVÁLIDO"},
    {"08", "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {"09", "NOSSO NÚMERO DUPLICADO"},
    {"10", "CARTEIRA INVÁLIDA"},
    {"11", "FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDA"},
    {"12", "TIPO DE DOCUMENTO INVÁLIDO"},
    {"13", "IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
    {"14", "IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
    {"15", "CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {"16", "DATA DE VENCIMENTO INVÁLIDA OU IGUAL A ATUAL"},
    {"17", "DATA DE VENCIMENTO INVÁLIDA"},
    {"18", "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {"19", "TÍTULO A CARGO DE BANCOS E VENCTO < XX DIAS"},
    {"20", "VALOR DO TÍTULO INVÁLIDO"},
    {"21", "ESPÉCIE DO TÍTULO INVÁLIDA"},
    {"22", "ESPÉCIE NAO PERMITIDA PARA A CARTEIRA"},
    {"23", "ACEITE INVÁLIDO"},
    {"24", "DATA DE EMISSÃO INVÁLIDA"},
    {"25", "DATA DE EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {"26", "CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {"27", "VALOR/TAXA DE JUROS DE MORA INVÁLIDO"},
    {"28", "CÓDIGO DO DESCONTO INVÁLIDO"},
    {"29", "VALOR DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"30", "DESCONTO A CONCEDER NÃO CONFERE"},
    {"31", "CONCESSÃO DE DESCONTO - JÁ EXISTE DESCTO ANTERIOR"},
    {"32", "VALOR DE IOF INVÁLIDO"},
    {"33", "VALOR DE ABATIMENTO INVÁLIDO"},
    {"34", "VALOR DE ABTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"35", "ABATIMENTO A CONCEDER NÃO CONFERE"},
    {"36", "CONCESSÃO DE ABTO - JÁ EXISTE ABTO ANTERIOR"},
    {"37", "CÓDIGO PARA PROTESTO INVÁLIDO"},
    {"38", "PRAZO PARA PROTESTO INVÁLIDO"},
    {"39", "PEDIDO DE PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {"40", "TÍTULO COM ORDEM DE PROTESTO EMITIDA"},
    {"41", "PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"},
    {"42", "CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"43", "PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"44", "CÓDIGO DA MOEDA INVÁLIDO"},
    {"45", "NOME DO SACADO NÃO INFORMADO"},
    {"46", "TIPO/NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDOS"},
    {"47", "ENDEREÇO DO SACADO NÃO INFORMADO (TODO BRANCO)"},
    {"48", "CEP INVÁLIDO"},
    {"49", "CEP SEM PRAÇA DE COBRANÇA (NÃO LOCALIZADO)"},
    {"50", "CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {"51", "CEP INCOMPATÍVEL COM A UNIDADE DA FEDERAÇÃO"},
    {"52", "UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {"53", "TIPO/NÚMERO DE INSCRIÇÃO SACADOR/AVALISTA INVÁLIDO"},
    {"54", "SACADOR/AVALISTA NÃO INFORMADO"},
    {"55", "NOSSO NÚMERO NO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {"56", "CÓDIGO DO BANCO CORRESPONDENTE INVÁLIDO"},
    {"57", "CÓDIGO DA MULTA INVÁLIDO"},
    {"58", "DATA DA MULTA INVÁLIDA"},
    {"59", "VALOR/PERCENTUAL DA MULTA INVÁLIDO"},
    {"60", "MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {"61", "ALTERAÇÃO DA AGÊNCIA COBRADORA/DV INVÁLIDA"},
    {"62", "TIPO DE IMPRESSÃO INVÁLIDO"},
    {"63", "ENTRADA PARA TÍTULO JÁ CADASTRADO"},
    {"64", "NÚMERO DA LINHA INVÁLIDO"},
    {"65", "CÓDIGO DO BANCO PARA DÉBITO INVÁLIDO"},
    {"66", "AGÊNCIA/CONTA/DV PARA DÉBITO INVÁLIDO"},
    {"67", "DADOS DÉB. INCOMPATÍVEL COM A IDENT. EMIS. BLOQ."},
    {"68", "DÉBITO AUTOMÁTICO AGENDADO"},
    {"69", "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {"70", "DÉBITO NÃO AGEND.- SAC NÃO CONSTA CAD. AUTORIZANTE"},
    {"71", "DÉBITO NÃO AGEND.- CEDENTE NÃO AUTORIZ PELO SACADO"},
    {"72", "DÉBITO NÃO AGEND.-CED. NÃO PARTIC. MODAL. DEB. AUT"},
    {"73", "DÉBITO NÃO AGEND.- CÓD. MOEDA DIFERENTE DE REAL"},
    {"74", "DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {"75", "DÉBITO NÃO AGEND., CONF. SEU PED., TIT. NÃO REGIST"},
    {"76", "DÉBITO NÃO AGEND., TIPO/NUM. INSCR. DEBITADO INVÁL"},
    {"78", "DATA INF. OU IGUAL AO VENC. PARA DÉBITO AUTOMATICO"},
    {"79", "DATA JUROS DE MORA INVÁLIDO"},
    {"80", "DATA DESCONTO INVÁLIDA"},
    {"81", "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {"82", "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {"83", "LIMITE EXCEDIDO"},
    {"84", "NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {"85", "TÍTULO COM PAGAMENTO VINCULADO"},
    {"86", "SEU NÚMERO INVÁLIDO (TODO BRANCO)"},
    {"87", "EXCEDE PRAZO MÁXIMO ENTRE EMISSÃO E VENCTO"},
    {"AA", "SERVIÇO DE COBRANÇA INVÁLIDO"},
    {"AB", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
    {"AC", "VALOR. DESC + VALOR. ABTO. > VALOR. TITULO"},
    {"AD", "TÍTULO PAGO OU BAIXADO OU PROTESTADO"},
    {"AE", "TÍTULO NÃO POSSUI ABATIMENTO"},
    {"AF", "MOVIMENTO NÃO PERMITIDO P/ A CARTEIRA DE DESCONTO"},
    {"AG", "MOV. NÃO PERMITIDO P/ TIT. A VISTA/CONTRA APRES."},
    {"AH", "CANCELAMENTO DE VALORES INVÁLIDOS"},
    {"AI", "NOSSA CARTEIRA INVÁLIDA"},
    {"AJ", "MODALIDADE COM BANCOS CORRESPONDENTES INVÁLIDA"},
    {"AK", "TÍTULO PERTENCE A OUTRO CLIENTE"},
    {"AL", "SACADO IMPEDIDO DE ENTRAR"},
    {"AM", "SACADO ISENTO DE PROTESTO E TENTATIVA DE PROTESTO"},
    {"AN", "SACADO INVÁLIDO, ACEITO COM RESTRIÇÕES"},
    {"AO", "NOSSO NÚMERO BANCOS FORA DA FAIXA OU NÃO INFORMADO"},
    {"AP", "TÍTULO DEVE ESTAR EM ABERTO SEM PROTESTO EFETIVADO"},
    {"AQ", "ENTRADA REJEITADA. REPRESAMENTO REPROVADO"},
    {"AR", "INSTRUÇÃO REJEITADA. REPRESAMENTO REPROVADO"},
    {"AS", "NOSSO NÚMERO FORA DA FAIXA CEDIDA AO CLIENTE"},
    {"AU", "DATA DA OCORRÊNCIA INVÁLIDA"},
    {"AV", "VALOR DA TARIFA DE COBRANÇA INVÁLIDA"},
    {"AX", "TÍTULO EM PAGAMENTO PARCIAL"},
    {"AY", "TÍTULO EM ABERTO E VENCIDO PARA ACATAR PROTESTO"},
    {"AZ", "SEU NÚMERO DUPLICADO"},
    {"BC", "ANÁLISE GERENCIAL-SACADO INVÁLIDO P/OPERAÇÃO CRED."},
    {"BD", "ANÁLISE GERENCIAL-SACADO INADIMPLENTE."},
    {"BE", "ANÁLISE GERENCIAL-SACADO DIFERE DO EXIGIDO"},
    {"BF", "ANÁLISE GERENCIAL-VENCTO EXCEDE VENCTO DA OPCRED"},
    {"BG", "ANÁLISE GERENCIAL-SACADO COM BAIXA LIQUIDEZ"},
    {"BH", "ANÁLISE GERENCIAL-SACADO EXCEDE CONCENTRAÇÃO"},
    {"BI", "NÃO FOI POSSÍVEL O REPASSE DE TARIFAS"},
    {"CB", "TÍTULO POSSUI PROTESTO EFETIVADO/A EFETIVAR HOJE"},
    {"CC", "VALOR DE IOF INCOMPATÍVEL COM A ESPÉCIE DOCUMENTO"},
    {"CD", "EFETIVAÇÃO DE PROTESTO SEM AGENDA VÁLIDA"},
    {"CE", "TÍTULO NÃO ACEITO - PESSOA FÍSICA"},
    {"CF", "EXCEDE PRAZO MAX DA ENTRADA AO VENCIMENTO"},
    {"CG", "TÍTULO NÃO ACEITO - POR ANÁLISE GERENCIAL"},
    {"CH", "TÍTULO EM ESPERA - EM ANÁLISE PELO BANCO"},
    {"CJ", "ANÁLISE GERENCIAL-VENCTO DO TITULO ABAIXO PRZCURTO"},
    {"CK", "ANÁLISE GERENCIAL-VENCTO DO TITULO ACIMA PRZLONGO"},
    {"CL", "CÓDIGO DA TARIFA INVÁLIDO PARA O PRODUTO"},
    {"CM", "CÓDIGO DA TARIFA NÃO CONCORDA COM O VALOR INFORMADO"},
    {"CN", "VALOR DA TARIFA INVÁLIDO"},
    {"CO", "VALOR DA TARIFA É MAIOR OU IGUAL AO VALOR NOMINAL."},
    {"CS", "TITULO REJEITADO PELA CHECAGEM DE DUPLICATAS"},
    {"CT", "TÍTULO JÁ BAIXADO"},
    {"CW", "TÍTULO JÁ TRANSFERIDO"},
    {"DA", "ANÁLISE GERENCIAL - TD COM LIMITE CANCELADO"},
    {"DB", "ANÁLISE GERENCIAL - TD COM LIMITE VENCIDO"},
    {"DC", "ANÁLISE GERENCIAL - CEDENTE COM LIMITE CANCELADO"},
    {"DD", "ANÁLISE GERENCIAL - CED-SAC COM LIMITE CANCELADO"},
    {"DE", "ANÁLISE GERENCIAL - APONTAMENTO NO SERASA"},
    {"DF", "SACADO NÃO PODE SER PROCESSADO PARCIALMENTE"},
    {"DG", "ENDEREÇO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DH", "CEP DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DI", "CIDADE DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DJ", "ESTADO DO SACADOR/AVALISTA INVÁLIDO OU N INFORMADO"},
    {"DM", "CLIENTE SEM CÓDIGO DE FLASH CADASTRADO NO COBRADOR"},
    {"DN", "TÍTULO DESCONTADO COM PRAZO ZERO- RECUSADO"},
    {"DO", "TÍTULO EM PREJUÍZO"},
    {"DP", "DATA DEREFERÊNCIA MENOR QUE DATA DE EMISSÃO DO TÍTULO"},
    {"DT", "NOSSO NUMERO DO CORRESP NÃO DEVE SER INFORMADO"},
    {"EB", "HSBC NÃO ACEITA ENDEREÇO SACADO COM MAIS DE 38 CARACTERES"},
    {"G1", "ENDEREÇO DO SACADOR INCOMPLETO ( LEI 12.039)"},
    {"G2", "SACADOR IMPEDIDO DE MOVIMENTAR"},
    {"G3", "CONCENTRAÇÃO DE CEP NÃO PERMITIDA"},
    {"G4", "VALOR DO TÍTULO NÃO PERMITIDO"},
    {"HA", "SERVIÇO E MODALIDADE INCOMPATÍVEIS"},
    {"HB", "INCONSISTÊNCIAS ENTRE REGISTROS TÍTULO E SACADOR"},
    {"HC", "OCORRÊNCIA NÃO DISPONÍVEL"},
    {"HD", "TÍTULO COM ACEITE"},
};

// Used for occurrence code 28 only, where the motive tells which tariff or cost was debited.
// Numbers are not contiguous: "13" is followed by "16".
constexpr TMotivoTexto MotivosTarifaABCBrasil[] = {
    {"01", "Tarifa de Extrato de Posição"},
    {"02", "Tarifa de Manutenção de Título Vencido"},
    {"03", "Tarifa de Sustação"},
    {"04", "Tarifa de Protesto"},
    {"05", "Tarifa de Outras Instruções"},
    {"06", "Tarifa de Outras Ocorrências"},
    {"07", "Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "Custas de Protesto"},
    {"09", "Custas de Sustação de Protesto"},
    {"10", "Custas de Cartório Distribuidor"},
    {"11", "Custas de Edital"},
    {"12", "Tarifa Sobre Devolução de Título Vencido"},
    {"13", "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"16", "Tarifa Sobre Informações Via Fax"},
    {"17", "Tarifa Sobre Prorrogação de Vencimento"},
    {"18", "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {"96", "Tarifa Sobre Instruções – Mês anterior"},
    {"97", "Tarifa Sobre Baixas – Mês anterior"},
    {"98", "Tarifa Sobre Entradas – Mês anterior"},
    {"99", "Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
};

// Used for occurrence codes 06, 09 and 17, where the motive tells how the title was settled or why
// it was written off.
constexpr TMotivoTexto MotivosLiquidacaoABCBrasil[] = {
    {"01", "Por Saldo"},
    {"02", "Por Conta"},
    {"03", "No Próprio Banco"},
    {"04", "Compensação Eletrônica"},
    {"05", "Compensação Convencional"},
    {"06", "Por Meio Eletrônico"},
    {"07", "Após Feriado Local"},
    {"08", "Em Cartório"},
    {"09", "Comandada Banco"},
    {"10", "Comandada Cliente Arquivo"},
    {"11", "Comandada Cliente On-line"},
    {"12", "Decurso Prazo - Cliente"},
    {"13", "Decurso Prazo - Banco"},
    {"14", "Protestado"},
    {"15", "Título Excluído"},
};

}  // namespace

// constinit makes the compiler initialise the descriptor, so it is ready before any constructor of
// a global object runs. Designated initialisers must follow the order in which LayoutBanco
// declares its members. The lengths 4, 3 and 10 are repeated as literals in MontaCampoLivre, and
// the 10 also in PegaNossoNumeroImpresso, so a change here has to be carried there.
constinit const LayoutBanco LayoutABCBrasil{
    .Numero = 246,
    .Digito = 2,
    .Nome = "ABC Brasil",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 8,
    .TamanhoMaximoNossoNum = 10,
    .Cria = CriaLayout<TVEZuBancoABCBrasil>,
};

// The default payment place. A title copies the selector's text when it is constructed, so a place
// set on the selector afterwards does not reach titles that already exist.
std::string TVEZuBancoABCBrasil::PegaLocalPagamento() {
  return "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso";
}

// The digit covers agency, carteira and nosso número, in that order. It is not stored on the title
// but computed at each use, so it follows later changes of those three values.
std::string TVEZuBancoABCBrasil::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  // The calculator outlives this call and keeps its settings, so formula and weights are set again
  // each time instead of relying on what an earlier calculation left in it.
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.PesoInicial = 2;
  VEZuCalcDigito.PesoFinal = 1;
  // Agency "0001", carteira "110" and number "12345" give "00011100000012345", 17 digits. Padding
  // the number keeps agency and carteira at the same places, and so under the same weights,
  // however short the number is; without it these five digits would move them by an odd number of
  // places and swap the weights 2 and 1. Agency and carteira go in as they are stored.
  VEZuCalcDigito.Numero = Cedente().Agencia() + Titulo.Carteira() +
                          PreencheEsquerda(Titulo.NossoNumero(), TamanhoMaximoNossoNum);
  // Digito holds this number's result only after Calcula has run, and the next calculation
  // overwrites it, so it is turned into text at once.
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

// Builds the part of the bar code that each bank defines for itself, which the FEBRABAN standard
// fixes at 25 positions: 4 for the agency, 3 for the carteira, 7 for the operation, 10 for the
// nosso número and 1 for its check digit. A change to one width must be made up by another.
std::string TVEZuBancoABCBrasil::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  // Agency "0001", carteira "110", operation "1234567" and number "12345" give
  // "000111012345670000012345" and then the check digit. The operation lies between carteira and
  // number here but takes no part in that digit.
  return PreencheEsquerda(C.Agencia(), 4) + PreencheEsquerda(Titulo.Carteira(), 3) +
         PreencheEsquerda(C.Operacao, 7) + PreencheEsquerda(Titulo.NossoNumero(), 10) +
         CalculaDigitoNossoNumero(Titulo);
}

// The number as the payer sees it. Agency "0001" with digit "9", carteira "110" and number "12345"
// print as "00019/110/0000012345-" followed by the check digit. The agency's own digit is printed
// without a separator and does not enter the calculation, which uses the bare agency.
std::string TVEZuBancoABCBrasil::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + Titulo.Carteira() + "/" +
         PreencheEsquerda(Titulo.NossoNumero(), 10) + "-" + CalculaDigitoNossoNumero(Titulo);
}

// The parameter has no name because the text depends on the beneficiary alone. What follows the
// slash is the beneficiary's code, not an account number: agency "0001", digit "9" and code
// "1234567" print as "00019/1234567".
std::string TVEZuBancoABCBrasil::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + C.CodigoCedente;
}

// Never fails: a code without a row comes back as toRetornoOutrasOcorrencias. That kind has no row
// in CodigosDosTipos, so passing it on to the conversion back or to the descriptions raises
// EVEZuException.
TVEZuTipoOcorrencia TVEZuBancoABCBrasil::ConverteCodigoParaOcorrencia(int Codigo) {
  // The remittance layout also decides how a return is read, and any value other than c240 selects
  // the CNAB 400 column. A return in the other layout would still be translated, but code 26, for
  // instance, would become toRetornoRecebimentoInstrucaoSustarProtesto instead of
  // toRetornoInstrucaoRejeitada.
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const auto& Linha : TiposDosCodigos)
    if (Linha.Codigo == Codigo) return Cnab240 ? Linha.Tipo240 : Linha.Tipo400;
  return toRetornoOutrasOcorrencias;
}

// The result has two digits, with a leading zero where needed, and DescreveMotivoRejeicaoTexto
// compares it as text, so "2" in place of "02" would miss its group.
std::string TVEZuBancoABCBrasil::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const auto& Linha : CodigosDosTipos) {
    const int Codigo = Cnab240 ? Linha.Codigo240 : Linha.Codigo400;
    // Kind and column are tested together: toRetornoBaixaPorProtesto gives "25" under CNAB 240,
    // while under CNAB 400 its 0 lets the loop run out and reach the exception.
    if (Linha.Tipo == Tipo && Codigo != 0) return ZerosEsquerda(Codigo, 2);
  }
  throw EVEZuException("Tipo de Ocorrência de Retorno não suportada!");
}

std::string TVEZuBancoABCBrasil::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  // Going through the code makes the text follow the layout in force. toRetornoLiquidado gives
  // "06", then 6, then the text of row 6. An unsupported kind raises here, before the search.
  const int Codigo = static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo)));
  for (const TMotivoOcorrencia& Texto : TextosDosCodigos)
    if (Texto.Codigo == Codigo) return Texto.Descricao;
  return {};
}

// The kind picks the table and the motive picks the row. Motive "03" is an invalid segment code
// for a refused entry, a tariff for stopping a protest for a debit, and payment at the bank itself
// for a liquidation.
std::string TVEZuBancoABCBrasil::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                             const std::string& CodigoMotivo) {
  // Grouping by code rather than by kind means that the layout takes part in the choice, and that
  // a kind without a code in the current layout raises before any motive is looked up.
  const std::string Codigo = ConverteOcorrenciaParaCodigo(Tipo);
  const char* Texto = nullptr;
  // The first group holds the codes whose motives come from the rejection table; entry
  // confirmation "02" is among them, so a confirmed title can carry such motives too. Codes
  // outside the three groups keep the motive visible: "05" under code "14" gives "05 - Outros
  // Motivos".
  if (Codigo == "02" || Codigo == "03" || Codigo == "26" || Codigo == "30")
    Texto = ProcuraMotivoTexto(MotivosRejeicaoABCBrasil, CodigoMotivo);
  else if (Codigo == "28")
    Texto = ProcuraMotivoTexto(MotivosTarifaABCBrasil, CodigoMotivo);
  else if (Codigo == "06" || Codigo == "09" || Codigo == "17")
    Texto = ProcuraMotivoTexto(MotivosLiquidacaoABCBrasil, CodigoMotivo);
  else
    return CodigoMotivo + " - Outros Motivos";
  // A null pointer means that the chosen table has no such motive. It must be replaced here,
  // because building a std::string from null is undefined. The caller then gets an empty text
  // without the motive code, unlike the answer for codes outside the groups.
  return Texto ? Texto : "";
}
