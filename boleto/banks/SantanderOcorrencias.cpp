// Santander return codes, occurrence and motive texts and remittance
// commands, with a column for each LayoutRemessa.
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/MotivosFebraban240.h"
#include "boleto/banks/Santander.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

// A code and its kind under CNAB 240 and under CNAB 400.
struct TCodigoDuasColunas {
  int Codigo;
  TVEZuTipoOcorrencia Tipo240, Tipo400;
};

// Return code to kind; a code not listed is toRetornoOutrasOcorrencias.
constexpr TCodigoDuasColunas CodigosRetornoSantander[] = {
    {1, toRetornoTituloNaoExiste, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSaldoRestante},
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
    {32, toRetornoIOFInvalido, toRetornoIOFInvalido},
    {35, toRetornoOutrasOcorrencias, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoOutrasOcorrencias, toRetornoTituloDDANaoReconhecidoPagador},
    {37, toRetornoOutrasOcorrencias, toRetornoTituloDDARecusadoCIP},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, toRetornoRecebimentoInstrucaoNaoProtestar},
    {51, toRetornoTituloDDAReconhecidoPagador, toRetornoOutrasOcorrencias},
    {52, toRetornoTituloDDANaoReconhecidoPagador, toRetornoOutrasOcorrencias},
    {53, toRetornoTituloDDARecusadoCIP, toRetornoOutrasOcorrencias},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoOutrasOcorrencias, toRetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual},
    {63, toRetornoOutrasOcorrencias, toRetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual},
    {91, toRetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual, toRetornoOutrasOcorrencias},
    {92, toRetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual, toRetornoOutrasOcorrencias},
};

// A kind and its code under CNAB 240 and under CNAB 400.
struct TTipoDuasColunas {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo240;
  const char* Codigo400;
};

// Kind to return code; a kind not listed is "02".
constexpr TTipoDuasColunas TiposRetornoSantander[] = {
    {toRetornoAbatimentoCancelado, "13", "13"},
    {toRetornoAbatimentoConcedido, "12", "12"},
    {toRetornoAlteracaoDadosRejeitados, "30", "30"},
    {toRetornoAlteracaoUsoCedente, "27", "27"},
    {toRetornoBaixaAutomatica, "09", "09"},
    {toRetornoBaixadoInstAgencia, "10", "10"},
    {toRetornoBaixaPorProtesto, "25", "02"},
    {toRetornoCustasCartorio, "02", "24"},
    {toRetornoDebitoTarifas, "28", "28"},
    {toRetornoEncaminhadoACartorio, "21", "21"},
    {toRetornoEntradaEmCartorio, "23", "23"},
    {toRetornoInstrucaoRejeitada, "26", "02"},
    {toRetornoIOFInvalido, "32", "32"},
    {toRetornoLiquidado, "06", "06"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, "17", "02"},
    {toRetornoLiquidadoEmCartorio, "02", "17"},
    {toRetornoLiquidadoPorConta, "07", "07"},
    {toRetornoLiquidadoSaldoRestante, "08", "08"},
    {toRetornoOcorrenciasDoSacado, "29", "29"},
    {toRetornoProtestado, "15", "15"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, "38", "38"},
    {toRetornoRecebimentoInstrucaoProtestar, "19", "25"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "20", "26"},
    {toRetornoRegistroRecusado, "03", "03"},
    {toRetornoRetiradoDeCartorio, "24", "22"},
    {toRetornoTituloDDANaoReconhecidoPagador, "52", "36"},
    {toRetornoTituloDDAReconhecidoPagador, "51", "35"},
    {toRetornoTituloDDARecusadoCIP, "53", "37"},
    {toRetornoTituloEmSer, "11", "11"},
    {toRetornoTituloJaBaixado, "16", "16"},
    {toRetornoTituloNaoExiste, "01", "01"},
    {toRetornoTransferenciaCarteiraBaixa, "05", "05"},
    {toRetornoTransferenciaCarteiraEntrada, "04", "04"},
    {toRetornoVencimentoAlterado, "14", "14"},
    {toRetornoConfirmacaoAlteracaoValorNominal, "61", "61"},
    {toRetornoConfirmacaoDeAlteracaoDoValorMinimoPercentual, "91", "62"},
    {toRetornoConfirmacaoDeAlteracaoDoValorMaximoPercentual, "92", "63"},
};

// The texts of the codes each layout names its own way, then the common ones.
constexpr TCodigoOcorrencia Textos240Santander[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório/Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido Pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado Pela CIP"},
};

constexpr TCodigoOcorrencia Textos400Santander[] = {
    {17, toRetornoLiquidadoEmCartorio, "17-Liquidado em Cartório"},
    {24, toRetornoCustasCartorio, "24-Custas de Cartório"},
    {25, toRetornoRecebimentoInstrucaoProtestar, "25-Protestar Título"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, "26-Sustar Protesto"},
    {35, toRetornoTituloDDAReconhecidoPagador, "35-Título DDA Reconhecido Pelo Sacado"},
    {36, toRetornoTituloDDANaoReconhecidoPagador, "36-Título DDA Não Reconhecido Pelo Sacado"},
    {37, toRetornoTituloDDARecusadoCIP, "37-Título DDA Recusado Pela CIP"},
};

constexpr TCodigoOcorrencia TextosComuns[] = {
    {1, toRetornoTituloNaoExiste, "01-Título Não Existe"},
    {2, toRetornoRegistroConfirmado, "02-Entrada Tít.Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Tít.Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transf. de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transf. de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, toRetornoBaixadoInstAgencia, "10-Tít.Baix.Conf.Instrução"},
    {11, toRetornoTituloEmSer, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, "14-Prorrogação de Vencimento"},
    {15, toRetornoProtestado, "15-Confirmação de Protesto"},
    {16, toRetornoTituloJaBaixado, "16-Tít.Já Baixado/Liquidado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Recebimento da Instrução Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, "20-Recebimento da Instrução Não Protestar"},
    {21, toRetornoEncaminhadoACartorio, "21-Tít. Enviado a Cartório"},
    {22, toRetornoRetiradoDeCartorio, "22-Tít. Retirado de Cartório"},
    {23, toRetornoEntradaEmCartorio, "23-Remessa a Cartório"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação alt.de outros dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de tarifas e custas"},
    {29, toRetornoOcorrenciasDoSacado, "29-Ocorrência do sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração de dados rejeitada"},
    {32, toRetornoIOFInvalido, "32-Código IOF Inválido"},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, "38-Recebimento da Instrução Não Protestar"},
};

// CNAB 400 motives, whatever the kind.
constexpr TMotivoOcorrencia Motivos400Santander[] = {
    {1, "001-NOSSO NUMERO NAO NUMERICO"},
    {2, "002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {3, "003-DATA VENCIMENTO NAO NUMERICA"},
    {4, "004-CONTA COBRANCA NAO NUMERICA"},
    {5, "005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {6, "006-CODIGO DA CARTEIRA INVALIDO"},
    {7, "007-ESPECIE DO DOCUMENTO INVALIDA"},
    {8, "008-UNIDADE DE VALOR NAO NUMERICA"},
    {9, "009-UNIDADE DE VALOR INVALIDA"},
    {10, "010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICA"},
    {11, "011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICA"},
    {12, "012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {13, "013-VALOR DO TITULO NAO NUMERICO"},
    {14, "014-VALOR DE MORA NAO NUMERICO"},
    {15, "015-DATA EMISSAO NÃO NUMERICA"},
    {16, "016-DATA DE VENCIMENTO INVALIDA"},
    {17, "017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA"},
    {18, "018-VALOR DO IOC NAO NUMERICO"},
    {19, "019-NUMERO DO CEP NAO NUMERICO"},
    {20, "020-TIPO INSCRICAO NAO NUMERICO"},
    {21, "021-NUMERO DO CGC OU CPF NAO NUMERICO"},
    {22, "022-CODIGO OCORRENCIA INVALIDO"},
    {24, "024-TOTAL PARCELA NAO NUMERICO"},
    {25, "025-VALOR DESCONTO NAO NUMERICO"},
    {26, "026-CODIGO BANCO COBRADOR INVALIDO"},
    {27, "027-NUMERO PARCELAS CARNE NAO NUMERICO"},
    {28, "028-NUMERO PARCELAS CARNE ZERADO"},
    {29, "029-VALOR DE MORA INVALIDO"},
    {30, "030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {39, "039-PERFIL NAO ACEITA TITULO EM BCO CORRESP"},
    {41, "041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {42, "042-CONTA COBRANCA INVALIDA"},
    {43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
    {44, "044-NAO PROTESTAR, COMPL. INFORMADO INVALIDO"},
    {45, "045-QTD DE DIAS DE BAIXA NAO PREENCHIDO"},
    {46, "046-QTD DE DIAS PROTESTO NAO PREENCHIDO"},
    {47, "047-TOT PARC. INF. NAO BATE C/ QTD PARC GER"},
    {48, "048-CARNE COM PARCELAS COM ERRO"},
    {49, "049-SEU NUMERO NAO CONFERE COM O CARNE"},
    {51, "051-TITULO NAO ENCONTRADO"},
    {52, "052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"},
    {53, "053-OCOR. NAO ACATADA, TITULO BAIXADO"},
    {54, "054-TITULO COM ORDEM DE PROTESTO JA EMITIDA"},
    {55, "055-OCOR. NAO ACATADA, TITULO JA PROTESTADO"},
    {56, "056-OCOR. NAO ACATADA, TIT. NAO VENCIDO"},
    {57, "057-CEP DO SACADO INCORRETO"},
    {58, "058-CGC/CPF INCORRETO"},
    {59, "059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES"},
    {60, "060-ESPECIE DOCUMENTO NAO PROTESTAVEL"},
    {61, "061-CEDENTE SEM CARTA DE PROTESTO"},
    {62, "062-SACADO NAO PROTESTAVEL"},
    {63, "063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {64, "064-TIPO DE COBRANCA NAO PERMITE PROTESTO"},
    {65, "065-PEDIDO SUSTACAO JA SOLICITADO"},
    {66, "066-SUSTACAO PROTESTO FORA DE PRAZO"},
    {67, "067-CLIENTE NAO TRANSMITE REG. DE OCORRENCIA"},
    {68, "068-TIPO DE VENCIMENTO INVALIDO"},
    {69, "069-PRODUTO DIFERENTE DE COBRANCA SIMPLES"},
    {70, "070-DATA PRORROGACAO MENOR QUE DATA VENCTO"},
    {71, "071-DATA ANTECIPACAO MAIOR QUE DATA VENCTO"},
    {72, "072-DATA DOCUMENTO SUPERIOR A DATA INSTRUCAO"},
    {73, "073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
    {74, "074-PRIM. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {75, "075-SEG. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {76, "076-TERC. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {77, "077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {78, "078-NAO EXISTE ABATIMENTO P/ CANCELAR"},
    {79, "079-NAO EXISTE PRIM. DESCONTO P/ CANCELAR"},
    {80, "080-NAO EXISTE SEG. DESCONTO P/ CANCELAR"},
    {81, "081-NAO EXISTE TERC. DESCONTO P/ CANCELAR"},
    {82, "082-NAO EXISTE DESC. POR ANTEC. P/ CANCELAR"},
    {84, "084-JA EXISTE SEGUNDO DESCONTO"},
    {85, "085-JA EXISTE TERCEIRO DESCONTO"},
    {86, "086-DATA SEGUNDO DESCONTO INVALIDA"},
    {87, "087-DATA TERCEIRO DESCONTO INVALIDA"},
    {89, "089-DATA MULTA MENOR/IGUAL QUE VENCIMENTO"},
    {90, "090-JA EXISTE DESCONTO POR DIA ANTECIPACAO"},
    {91, "091-JA EXISTE CONCESSAO DE DESCONTO"},
    {92, "092-NOSSO NUMERO JA CADASTRADO"},
    {93, "093-VALOR DO TITULO NAO INFORMADO"},
    {94, "094-VALOR TIT. EM OUTRA MOEDA NAO INFORMADO"},
    {95, "095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {96, "096-ESPECIE DOCTO NAO PERMITE PROTESTO"},
    {97, "097-ESPECIE DOCTO NAO PERMITE IOC ZERADO"},
    {98, "098-DATA EMISSAO INVALIDA"},
    {99, "099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
    {100, "100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
    {101, "101-NOME DO SACADO NÃO INFORMADO"},
    {102, "102-ENDERECO DO SACADO NÃO INFORMADO"},
    {103, "103-MUNICIPIO DO SACADO NAO INFORMADO"},
    {104, "104-UNIDADE DA FEDERACAO NAO INFORMADA"},
    {105, "105-TIPO INSCRICAO NÃO EXISTE"},
    {106, "106-CGC/CPF NAO INFORMADO"},
    {107, "107-UNIDADE DA FEDERACAO INCORRETA"},
    {108, "108-DIGITO CGC/CPF INCORRETO"},
    {109, "109-VALOR MORA TEM QUE SER ZERO (TIT = ZERO)"},
    {110, "110-DATA PRIMEIRO DESCONTO INVALIDA"},
    {111, "111-DATA  DESCONTO NAO NUMERICA"},
    {112, "112-VALOR DESCONTO NAO INFORMADO"},
    {113, "113-VALOR DESCONTO INVALIDO"},
    {114, "114-VALOR ABATIMENTO NAO INFORMADO"},
    {115, "115-VALOR ABATIMENTO MAIOR VALOR TITULO"},
    {116, "116-DATA MULTA NAO NUMERICA"},
    {117, "117-VALOR DESCONTO MAIOR VALOR TITULO"},
    {118, "118-DATA MULTA NAO INFORMADA"},
    {119, "119-DATA MULTA MAIOR QUE DATA DE VENCIMENTO"},
    {120, "120-PERCENTUAL MULTA NAO NUMERICO"},
    {121, "121-PERCENTUAL MULTA NAO INFORMADO"},
    {122, "122-VALOR IOF MAIOR QUE VALOR TITULO"},
    {123, "123-CEP DO SACADO NAO NUMERICO"},
    {124, "124-CEP SACADO NAO ENCONTRADO"},
    {126, "126-CODIGO P. BAIXA / DEVOL. INVALIDO"},
    {127, "127-CODIGO P. BAIXA / DEVOL. NAO NUMERICA"},
    {128, "128-CODIGO PROTESTO INVALIDO"},
    {129, "129-ESPEC DE DOCUMENTO NAO NUMERICA"},
    {130, "130-FORMA DE CADASTRAMENTO NAO NUMERICA"},
    {131, "131-FORMA DE CADASTRAMENTO INVALIDA"},
    {132, "132-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 3"},
    {133, "133-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 4"},
    {134, "134-CODIGO DO MOV. REMESSA NAO NUMERICO"},
    {135, "135-CODIGO DO MOV. REMESSA INVALIDO"},
    {136, "136-CODIGO BCO NA COMPENSACAO NAO NUMERICO"},
    {138, "138-NUM. LOTE REMESSA(DETALHE) NAO NUMERICO"},
    {140, "140-COD. SEQUEC.DO REG. DETALHE INVALIDO"},
    {141, "141-NUM. SEQ. REG. DO LOTE NAO NUMERICO"},
    {142, "142-NUM.AG.CEDENTE/DIG.NAO NUMERICO"},
    {144, "144-TIPO DE DOCUMENTO NAO NUMERICO"},
    {145, "145-TIPO DE DOCUMENTO INVALIDO"},
    {146, "146-CODIGO P. PROTESTO NAO NUMERICO"},
    {147, "147-QTDE DE DIAS P. PROTESTO INVALIDO"},
    {148, "148-QTDE DE DIAS P. PROTESTO NAO NUMERICO"},
    {149, "149-CODIGO DE MORA INVALIDO"},
    {150, "150-CODIGO DE MORA NAO NUMERICO"},
    {151, "151-VL.MORA IGUAL A ZEROS P. COD.MORA 1"},
    {152, "152-VL. TAXA MORA IGUAL A ZEROS P.COD MORA 2"},
    {154, "154-VL. MORA NAO NUMERICO P. COD MORA 2"},
    {155, "155-VL. MORA INVALIDO P. COD.MORA 4"},
    {156, "156-QTDE DIAS P.BAIXA/DEVOL. NAO NUMERICO"},
    {157, "157-QTDE DIAS BAIXA/DEV. INVALIDO P. COD. 1"},
    {158, "158-QTDE DIAS BAIXA/DEV. INVALIDO P.COD. 2"},
    {160, "160-BAIRRO DO SACADO NAO INFORMADO"},
    {161, "161-TIPO INSC.CPF/CGC SACADOR/AVAL.NAO NUM."},
    {162, "162-INDICADOR DE CARNE NAO NUMERICO"},
    {163, "163-NUM. TOTAL DE PARC.CARNE NAO NUMERICO"},
    {164, "164-NUMERO DO PLANO NAO NUMERICO"},
    {165, "165-INDICADOR DE PARCELAS CARNE INVALIDO"},
    {166, "166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
    {167, "167-N. SEQ.PARCELA INV.P.INDIC.DIF.ZEROS"},
    {168, "168-N.TOT.PARC.INV.P.INDIC. MAIOR ZEROS"},
    {169, "169-NUM.TOT.PARC.INV.P.INDIC.DIFER.ZEROS"},
    {170, "170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {199, "199-TIPO INSC.CGC/CPF SACADOR.AVAL.INVAL."},
    {200, "200-NUM.INSC.(CGC)SACADOR/AVAL.NAO NUMERICO"},
    {201, "201-ALT. DO CONTR. PARTICIPANTE INVALIDO"},
    {202, "202-ALT. DO SEU NUMERO INVALIDA"},
    {218, "218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {219, "219-BCO COMPENSACAO INVALIDO (D3Q)"},
    {220, "220-NUM. DO LOTE REMESSA NAO NUMERICO(D3Q)"},
    {221, "221-NUM. SEQ. REG. NO LOTE (D3Q)"},
    {222, "222-TIPO INSC.SACADO NAO NUMERICO (D3Q)"},
    {223, "223-TIPO INSC.SACADO INVALIDO (D3Q)"},
    {224, "224-NUM.INSC.SACADO NAO NUMERICO (D3Q)"},
    {225, "225-NUM.INSC.SAC.INV.P.TIPO INSC.0 E 9(D3Q)"},
    {226, "226-NUM.BCO COMPENSACAO NAO NUMERICO (D3R)"},
    {228, "228-NUM. LOTE REMESSA NAO NUMERICO (D3R)"},
    {229, "229-NUM. SEQ. REG. LOTE NAO NUMERICO (D3R)"},
    {246, "246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
    {247, "247-COD. BANCO COMPENSACAO INVALIDO (D3S)"},
    {248, "248-NUM.LOTE REMESSA NAO NUMERICO (D3S)"},
    {249, "249-NUM.SEQ.DO REG.LOTE NAO NUMERICO (D3S)"},
    {250, "250-NUM.IDENT.DE IMPRESSAO NAO NUMERICO(D3S)"},
    {251, "251-NUM.IDENT.DE IMPRESSAO INVALIDO (D3S)"},
    {252, "252-NUM.LINHA IMPRESSA NAO NUMERICO(D3S)"},
    {253, "253-COD.MSG. P.REC. SAC. NAO NUMERICO (D3S)"},
    {254, "254-COD.MSG.P.REC.SACADO INVALIDO(D3S)"},
    {258, "258-VL.MORA NAO NUMERICO P.COD=4(D3P)"},
    {259, "259-CAD.TXPERM.SK.INV.P.COD.MORA=4(D3P)"},
    {260, "260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"},
    {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

// The refusal motives that read otherwise than the unaccented FEBRABAN list,
// or that it lacks.
constexpr TMotivoOcorrencia MotivosRejeicao240[] = {
    {6, "Tipo/numero de inscricao do beneficiário invalidos"},
    {45, "Nome do pagador nao informado"},
    {46, "Tipo/numero de inscricao do pagador invalidos"},
    {47, "Endereco do pagador nao informado"},
    {65, "A espécie de título não permite a instrução"},
    {72, "Entrada de título Sem Registro"},
    {90, "Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, "Data de Desconto Inválida"},
};

constexpr TMotivoOcorrencia MotivosLiquidacao240Santander[] = {
    {1, "01-Por saldo"},
    {2, "02-Por conta"},
    {3, "03-No próprio banco"},
    {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"},
    {6, "06-Arquivo magnético"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Pagamento Parcial"},
};

// CNAB 240 kinds with motive texts of their own; a motive they do not list
// has no text.
constexpr TMotivosDoTipo Motivos240Santander[] = {
    {toRetornoComandoRecusado, MotivosRejeicao240, MotivosRejeicaoSemAcentosFebraban240},
    {toRetornoRegistroRecusado, MotivosRejeicao240, MotivosRejeicaoSemAcentosFebraban240},
    {toRetornoLiquidado, MotivosLiquidacao240Santander},
    {toRetornoLiquidadoEmCartorio, MotivosLiquidacao240Santander},
    {toRetornoLiquidadoPorConta, MotivosLiquidacao240Santander},
    {toRetornoLiquidadoSaldoRestante, MotivosLiquidacao240Santander},
    {toRetornoLiquidadoSemRegistro, MotivosLiquidacao240Santander},
};

// Remittance command code to kind, the same under both layouts.
constexpr struct {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
} CodigosRemessaSantander[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaConcederDesconto},
    {11, toRemessaCancelarDesconto},
    {18, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaAlterarOutrosDados},
    {47, toRemessaAlteracaoValorNominal},
    {48, toRemessaAlterarValorMinimo},
    {49, toRemessaAlterarValorMaximo},
    {98, toRemessaNaoProtestar},
};

// Kind to remittance command; a kind not listed is "01".
constexpr TTipoDuasColunas TiposRemessa[] = {
    {toRemessaBaixar, "02", "02"},
    {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaConcederDesconto, "10", "01"},
    {toRemessaCancelarDesconto, "11", "01"},
    {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtesto, "18", "18"},
    {toRemessaAlterarNumeroControle, "08", "08"},
    {toRemessaAlterarControleParticipante, "07", "07"},
    {toRemessaNaoProtestar, "98", "98"},
    {toRemessaAlterarOutrosDados, "31", "01"},
    {toRemessaAlterarValorMinimo, "48", "48"},
    {toRemessaAlterarValorMaximo, "49", "49"},
    {toRemessaAlteracaoValorNominal, "47", "47"},
};

const TTipoDuasColunas* ProcuraTipo(std::span<const TTipoDuasColunas> Tabela,
                                    TVEZuTipoOcorrencia Tipo) {
  for (const TTipoDuasColunas& Linha : Tabela)
    if (Linha.Tipo == Tipo) return &Linha;
  return nullptr;
}

}  // namespace

TVEZuTipoOcorrencia TVEZuBancoSantander::ConverteCodigoParaOcorrencia(int Codigo) {
  const bool Cnab240 = Boleto().LayoutRemessa == c240;
  for (const TCodigoDuasColunas& Linha : CodigosRetornoSantander)
    if (Linha.Codigo == Codigo) return Cnab240 ? Linha.Tipo240 : Linha.Tipo400;
  return toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoSantander::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TTipoDuasColunas* Linha = ProcuraTipo(TiposRetornoSantander, Tipo);
  if (!Linha) return "02";
  return Boleto().LayoutRemessa == c240 ? Linha->Codigo240 : Linha->Codigo400;
}

std::string TVEZuBancoSantander::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  // "02" by default only for the kind of code 02 itself.
  if (!ProcuraTipo(TiposRetornoSantander, Tipo) && Tipo != toRetornoRegistroConfirmado) return {};
  const TTabelaOcorrencias Proprios =
      Boleto().LayoutRemessa == c240 ? TTabelaOcorrencias(Textos240Santander) : Textos400Santander;
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia(
      {Proprios, TextosComuns}, static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
  return Linha ? Linha->Descricao : "";
}

std::string TVEZuBancoSantander::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  if (Boleto().LayoutRemessa != c240) {
    for (const TMotivoOcorrencia& Motivo : Motivos400Santander)
      if (Motivo.Codigo == CodigoMotivo) return Motivo.Descricao;
    return ZerosEsquerda(CodigoMotivo, 3) + " - Outros Motivos";
  }
  if (const char* Texto = ProcuraMotivo(Motivos240Santander, Tipo, CodigoMotivo)) return Texto;
  for (const TMotivosDoTipo& DoTipo : Motivos240Santander)
    if (DoTipo.Tipo == Tipo) return {};
  return ZerosEsquerda(CodigoMotivo, 2) + " - Outros Motivos";
}

TVEZuTipoOcorrencia TVEZuBancoSantander::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const auto& Linha : CodigosRemessaSantander)
    if (Linha.Codigo == Codigo) return Linha.Tipo;
  return toRemessaRegistrar;
}

std::string TVEZuBancoSantander::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TTipoDuasColunas* Linha = ProcuraTipo(TiposRemessa, Tipo);
  if (!Linha) return "01";
  return Boleto().LayoutRemessa == c240 ? Linha->Codigo240 : Linha->Codigo400;
}
