// Sicredi return codes, occurrence texts, motive texts and remittance
// commands; the CNAB 240 and CNAB 400 files differ in some of them.
#include <span>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Sicredi.h"
#include "boleto/banks/TabelaOcorrencias.h"

namespace {

constexpr TCodigoOcorrencia Codigos240[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do desconto"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, toRetornoBaixaRejeitada, "36-Baixa Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título Dda Reconhecido Pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título Dda não Reconhecido Pelo Pagador"},
    // The CNAB 400 code 7 and its text.
    {91, toRetornoIntencaoDePagamento, "07-Intenção de pagamento"},
};

constexpr TCodigoOcorrencia Codigos400[] = {
    {7, toRetornoIntencaoDePagamento, "07-Intenção de pagamento"},
    {10, toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {15, toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada Por Cep Irregular"},
    {27, toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {29, toRetornoRejeicaoSacado, "29-Rejeição do Pagador"},
    {32, toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, toRetornoAlteracaoDadosNovaEntrada,
     "33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção em Carteira"},
    {35, toRetornoAceiteSacado, "35-Aceite do Pagador"},
};

constexpr TCodigoOcorrencia CodigosComuns[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixadoViaArquivo, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento,
     "12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação do Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, "23-Entrada de Título em Cartório"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, "30-Alteração Rejeitada"},
    {78, toRetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao,
     "78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, toRetornoConfirmacaoDeRecebimentoDePedidoDeExclusaoDeNegativacao,
     "79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {80, toRetornoConfirmacaoDeEntradaDeNegativacao, "80-Confirmação de Entrada de Negativação"},
    {81, toRetornoEntradaDeNegativacaoRejeitada, "81-Entrada de Negativação Rejeitada"},
    {82, toRetornoConfirmacaoDeExclusaoDeNegativacao, "82-Confirmação de Exclusão de Negativação"},
    {83, toRetornoExlusaoDeNegativacaoRejeitada, "83-Exclusão de Negativação Rejeitada"},
    {84, toRetornoExclusaoENegativacaoPorOutrosMotivos,
     "84-Exclusão de Negativação por Outros Motivos"},
    {85, toRetornoOcorrenciaInformacionalPorOutrosMotivos,
     "85-Ocorrência Informacional por Outros Motivos"},
};

// Read in one direction only: code 10 is a write-off in both files but the
// kind goes back to 10 in CNAB 400 alone; a write-off goes out as 09, which
// reads back as one by file.
constexpr TCodigoOcorrencia SoCodigoParaTipo[] = {{10, toRetornoBaixadoInstAgencia, nullptr}};
constexpr TCodigoOcorrencia SoTipoParaCodigo[] = {{9, toRetornoBaixado, nullptr}};

struct TComandoRemessaSicredi {
  TVEZuTipoOcorrencia Tipo;
  const char* Cnab400;
  const char* Cnab240;
};

constexpr TComandoRemessaSicredi ComandosSicredi[] = {
    {toRemessaBaixar, "02", "02"},
    {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaConcederDesconto, "01", "07"},
    {toRemessaCancelarDesconto, "01", "08"},
    {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18", "10"},
    {toRemessaCancelarInstrucaoProtesto, "19", "11"},
    {toRemessaDispensarJuros, "01", "13"},
    {toRemessaOutrasOcorrencias, "31", "31"},
    {toRemessaNegativacaoSerasa, "45", "45"},
    {toRemessaExcluirNegativacaoSerasa, "75", "75"},
    {toRemessaAlterarJurosEMora, "01", "12"},
    {toRemessaAlterarValorDataDeDesconto, "01", "16"},
    {toRemessaNaoConcederDesconto, "01", "17"},
    {toRemessaExcluirNegativacaoSerasaEBaixar, "76", "76"},
};

// A remittance's command read back, the same in both files.
constexpr TComandoRemessa ComandosLidosSicredi[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaProtestar, 9},
    {toRemessaCancelarInstrucaoProtestoBaixa, 18},
    {toRemessaCancelarInstrucaoProtesto, 19},
    {toRemessaOutrasOcorrencias, 31},
};

constexpr TMotivoTexto Rejeicao240Letras[] = {
    {"A1", "A1 - Rejeição da alteração do número controle do participante"},
    {"A2", "A2 - Rejeição da alteração dos dados do sacado"},
    {"A3", "A3 - Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", "A4 - Sacado DDA"},
    {"A5", "A5 - Registro Rejeitado – Título já Liquidado"},
    {"A6", "A6 -  Código do Convenente Inválido ou Encerrado"},
    {"A7", "A7 -  Título já se encontra na situação Pretendida"},
    {"A8", "A8 -  Valor do Abatimento inválido para cancelamento"},
    {"P1", "P1 -  Confirmado COM QrCode"},
    {"P2", "P2 -  Confirmado SEM QrCode"},
    {"P3", "P3 -  Chave Inválida"},
    {"P6", "P6 -  txid em duplicidade/invalido"},
};
constexpr TMotivoOcorrencia Rejeicao240Numeros[] = {
    {1, "01 - Código do banco inválido"},
    {2, "02 - Código do registro detalhe inválido"},
    {3, "03 - Código do segmento inválido"},
    {4, "04 - Código de movimento não permitido para carteira"},
    {5, "05 - Código de movimento inválido"},
    {6, "06 - Tipo/Número de inscrição do cedente inválidos"},
    {7, "07 - Agência/Conta/DV inválido"},
    {8, "08 - Nosso número inválido"},
    {9, "09 - Nosso número duplicado"},
    {10, "10 - Carteira inválida"},
    {11, "11 - Forma de cadastramento do título inválido"},
    {12, "12 - Tipo de documento inválido"},
    {13, "13 - Identificação da emissão do bloqueto inválida"},
    {14, "14 - Identificação da distribuição do bloqueto inválida"},
    {15, "15 - Características da cobrança incompatíveis"},
    {16, "16 - Data de vencimento inválida"},
    {17, "17 - Data de vencimento anterior à data de emissão"},
    {18, "18 - Vencimento fora do prazo de operação"},
    {19, "19 - Título a cargo de bancos correspondentes com vencimento inferior a XX dias"},
    {20, "20 - Valor do título inválido"},
    {21, "21 - Espécie do título inválida"},
    {22, "22 - Espécie do título não permitida para a carteira"},
    {23, "23 - Aceite inválido"},
    {24, "24 - Data da emissão inválida"},
    {25, "25 - Data da emissão posterior a data de entrada"},
    {26, "26 - Código de juros de mora inválido"},
    {27, "27 - Valor/Taxa de juros de mora inválido"},
    {28, "28 - Código do desconto inválido"},
    {29, "29 - Valor do desconto maior ou igual ao valor do título"},
    {30, "30 - Desconto a conceder não confere"},
    {31, "31 - Concessão de desconto - já existe desconto anterior"},
    {32, "32 - Valor do IOF inválido"},
    {33, "33 - Valor do abatimento inválido"},
    {34, "34 - Valor do abatimento maior ou igual ao valor do título"},
    {35, "35 - Valor a conceder não confere"},
    {36, "36 - Concessão de abatimento - já existe abatimento aAnterior"},
    {37, "37 - Código para protesto inválido"},
    {38, "38 - Prazo para protesto/negativação inválido"},
    {39, "39 - Pedido de protesto não permitido para o título"},
    {40, "40 - Título com ordem de protesto/pedido de negativação emitido"},
    {41, "41 - Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, "42 - Código para baixa/devolução inválido"},
    {43, "43 - Prazo para baixa/devolução inválido"},
    {44, "44 - Código da moeda inválido"},
    {45, "45 - Nome do sacado não informado"},
    {46, "46 - Tipo/Número de inscrição do sacado inválidos"},
    {47, "47 - Endereço do sacado não informado"},
    {48, "48 - CEP inválido"},
    {49, "49 - CEP sem praça de cobrança (Não localizado)"},
    {50, "50 - CEP referente a um banco correspondente"},
    {51, "51 - CEP incompatível com a Unidade da Federação"},
    {52, "52 - Unidade da Federação inválida"},
    {53, "53 - Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, "54 - Sacador/Avalista não informado"},
    {55, "55 - Nosso número no banco correspondente não informado"},
    {56, "56 - Código do banco correspondente não informado"},
    {57, "57 - Código da multa inválido"},
    {58, "58 - Data da multa inválida"},
    {59, "59 - Valor/Percentual da multa inválido"},
    {60, "60 - Movimento para título não cadastrado"},
    {61, "61 - Alteração da agência cobradora/DV inválida"},
    {62, "62 - Tipo de impressão inválido"},
    {63, "63 - Entrada para título já cadastrado"},
    {64, "64 - Número da linha inválido"},
    {79, "79 - Data juros de mora inválido"},
    {80, "80 - Data do desconto inválida"},
    {84, "84 - Número autorização inexistente"},
    {85, "85 - Título com pagamento vinculado"},
    {86, "86 - Seu Número inválido"},
    {87, "87 - e-mail/SMS enviado"},
    {88, "88 - e-mail Lido"},
    {89, "89 - e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, "90 - e-mail devolvido - caixa postal cheia "},
    {91, "91 - e-mail/número do celular do sacado não informado"},
    {92, "92 - Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {93, "93 - Código para emissão de bloqueto não permite envio de e-mail "},
    {94, "94 - Código da Carteira inválido para envio e-mail"},
    {95, "95 - Contrato não permite o envio de e-mail"},
    {96, "96 - Número de contrato inválido"},
    {97, "97 - Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, "98 - Rejeição de dispensa de prazo limite de recebimento"},
    {99, "99 - Rejeição da alteração do número do título dado pelo cedente"},
};
constexpr TMotivoOcorrencia Liquidacao240Numeros[] = {
    {1, "01 - Por saldo"},
    {2, "02 - Por conta"},
    {3, "03 - Liquidação no guichê de caixa em dinheiro"},
    {4, "04 - Compensação eletrônica"},
    {5, "05 - Compensação convencional"},
    {6, "06 - Por meio eletrônico"},
    {7, "07 - Após feriado local"},
    {8, "08 - Em cartório"},
    {30, "30 - Liquidação no guichê de caixa em cheque"},
    {31, "31 - Liquidação em banco correspondente"},
    {61, "61 - Liquidação PIX "},
};
constexpr TMotivoOcorrencia Baixa240Numeros[] = {
    {9, "09 - Comandada banco"},
    {10, "10 - Comandada cliente arquivo"},
    {11, "11 - Comandada cliente on-line"},
    {12, "12 - Decurso prazo - cliente"},
    {13, "13 - Decurso prazo - banco"},
    {14, "14 - Protestado"},
    {15, "15 - Título excluído"},
};
constexpr TMotivoTexto Tarifa240Letras[] = {
    {"S4", "S4 - Tarifa de Inclusão Negativação"},
    {"S5", "S5 - Tarifa de Exclusão Negativação"},
};
constexpr TMotivoOcorrencia Tarifa240Numeros[] = {
    {1, "01 - Tarifa de extrato de posição"},
    {2, "02 - Tarifa de manutenção de título vencido"},
    {3, "03 - Tarifa de sustação"},
    {4, "04 - Tarifa de protesto"},
    {5, "05 - Tarifa de outras instruções"},
    {6, "06 - Tarifa de outras ocorrências"},
    {8, "08 - Custas de protesto"},
    {9, "09 - Custas de sustação de protesto"},
    {10, "10 - Custas de cartório distribuidor"},
    {11, "11 - Custas de edital"},
    {12, "12 - Tarifa sobre devolução de título vencido"},
    {13, "13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {17, "17 - Tarifa sobre prorrogação de vencimento"},
    {18, "18 - Tarifa sobre alteração de abatimento/desconto"},
    {19, "19 - Tarifa sobre arquivo mensal (Em ser)"},
    {20, "20 - Tarifa sobre emissão de bloqueto pré-emitido pelo banco"},
};
constexpr TMotivoOcorrencia Tipo91_400Numeros[] = {
    {0, "00-Ocorrência aceita, abatimento cancelado"},
};
constexpr TMotivoOcorrencia Tipo92_400Numeros[] = {
    {0, "00-Ocorrência aceita, abatimento concedido"},
};
constexpr TMotivoTexto Tipo99_400Letras[] = {
    {"H4", "H4-Alteração de Carteira"},
};
constexpr TMotivoTexto Tipo100_400Letras[] = {
    {"C5", "C5-Título rejeitado pela centralizadora"},
    {"C6", "C6-Título já liquidado"},
    {"C7", "C7-Título já baixado"},
};
constexpr TMotivoOcorrencia Tipo100_400Numeros[] = {
    {1, "01-Código do Banco inválido"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {28, "28-Não implementado"},
    {29, "29-Valor do desconto maior/igual ao valor do título"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitido"},
    {60, "60-Movimento para título não cadastrado"},
};
constexpr TMotivoOcorrencia Tipo118_400Numeros[] = {
    {0, "00-Ocorrência aceita, baixado cfe. instruções na agência"},
    {14, "14-Titulo protestado"},
};
constexpr TMotivoOcorrencia Tipo120_400Numeros[] = {
    {0, "00-Ocorrência aceita, baixado automaticamente via arquivo"},
};
constexpr TMotivoTexto Tipo126_400Letras[] = {
    {"A1", "A1-Praça do sacado não cadastrada"},
    {"C6", "C6-Título já liquidado"},
    {"C5", "C5-Título rejeitado pela centralizadora"},
    {"C7", "C7-Título já baixado"},
};
constexpr TMotivoOcorrencia Tipo126_400Numeros[] = {
    {0, "00-Ocorrência aceita, baixa rejeitada"},
    {7, "07-Agência\\Conta\\dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {40, "40-Título com ordem de protesto emitida"},
    {60, "60-Movimento para título não cadastrado"},
};
constexpr TMotivoTexto Tipo173_400Letras[] = {
    {"A9", "A9-Tarifa de manutenção de título vencido"},
    {"B1", "B1-Tarifa de baixa da carteira"},
    {"B2", "B2-Não implementado"},
    {"B3", "B3-Tarifa de registro de entrada do título"},
    {"E1", "E1-Não implementado"},
    {"F5", "F5-Tarifa de entrada na rede SICREDI"},
    {"S4", "S4-Tarifa de inclusão negativação"},
    {"S5", "S5-Tarifa de exclusão negativação"},
};
constexpr TMotivoOcorrencia Tipo173_400Numeros[] = {
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {8, "08-Tarifa de custas de protesto"},
};
constexpr TMotivoTexto Tipo190_400Letras[] = {
    {"G2", "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", "G3-Título aceito: rasurado ou rasgado"},
    {"G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
};
constexpr TMotivoOcorrencia Tipo192_400Numeros[] = {
    {48, "48-CEP irregular"},
};
constexpr TMotivoTexto Tipo202_400Letras[] = {
    {"A1", "A1-Praça do sacado não cadastrada"},
    {"A2", "A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"A4", "A4-Cedente não cadastrado ou possui CNPJ/CPF inválido"},
    {"A5", "A5-Sacado não cadastrado"},
    {"A6", "A6-Data da instrução/ocorrência inválida"},
    {"B4", "B4-Tipo de moeda inválido"},
    {"B5", "B5-Tipo de desconto/juros inválido"},
    {"B6", "B6-Mensagem padrão não cadastrada"},
    {"B7", "B7-Seu número inválido"},
    {"B8", "B8-Percentual de multa inválido"},
    {"B9", "B9-Valor ou percentual de juros inválido"},
    {"C4", "C4-Título ainda não foi confirmado pela centralizadora"},
    {"C5", "C5-Título rejeitado pela centralizadora"},
    {"C6", "C6-Título já liquidado"},
    {"C7", "C7-Título já baixado"},
    {"D2", "D2-Espécie de documento não permite protesto/negativação de título"},
    {"F3", "F3-Instrução inválida, este título está caucionado/descontado"},
    {"F7", "F7-Falta de comprovante de prestação de serviço"},
    {"F8", "F8-Nome do cedente incompleto/incorreto"},
    {"F9", "F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista"},
    {"G1", "G1-CNPJ/CPF do sacador incompatível com a espécie"},
    {"G5", "G5-Praça de pagamento incompatível com o endereço"},
    {"G8", "G8-Linha digitável maior que o valor do título"},
    {"G9", "G9-Tipo de endosso inválido"},
    {"H1", "H1-Nome do sacador incompleto/incorreto"},
    {"L3", "L3-Apresentante não aceita publicação de edital"},
    {"L4", "L4-Dados do sacado em branco ou inválido"},
    {"J8", "J8-Erro de preenchimento do título"},
    {"I9", "I9-Não previsto no manual"},
    {"K9", "K9-Título de outra jurisdição territorial"},
    {"A3", "A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária"},
    {"C8", "C8-Existe mesma instrução pendente de confirmação para este título"},
    {"C9", "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"J3", "J3-Rua/Número inexistente no endereço"},
    {"D1", "D1-Título dentro do prazo de vencimento (em dia)"},
    {"K1", "K1-Título apresentado em duplicidade"},
    {"G4", "G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
    {"L6", "L6-Tipo de comando de instrução inválida para beneficiário pessoa física."},
};
constexpr TMotivoOcorrencia Tipo202_400Numeros[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código da ocorrência inválido"},
    {4, "04-Código de ocorrência não permitida para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência\\Conta\\dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Agência\\Carteira\\Conta\\nosso número inválidos"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior à data de emissão"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {29, "29-Valor do desconto maior/igual ao valor do título"},
    {31, "31-Concessão de desconto - existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do título"},
    {36, "36-Concessão de abatimento - existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação sem instrução de protesto"},
    {45, "45-Nome do sacado inválido"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {47, "47-Endereço do sacado não informado"},
    {60, "60-Movimento para título não cadastrado"},
};
constexpr TMotivoTexto Tipo205_400Letras[] = {
    {"A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"C7", "C7-Título já baixado"},
    {"H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {"H6", "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {"H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência Via Compe"},
    {"X1", "X1-Regularização centralizadora - Rede Sicredi"},
    {"X2", "X2-Regularização centralizadora - Compensação"},
    {"X3", "X3-Regularização centralizadora - Banco correspondente"},
    {"X4", "X4-Regularização centralizadora - VLB Inferior - via Compensação"},
    {"X5", "X5-Regularização centralizadora - VLB Superior - via Compensação"},
    {"X0", "X0-Pago com cheque"},
    {"X6", "X6-Pago com cheque - bloqueado 24 horas"},
    {"X7", "X7-Pago com cheque - bloqueado 48 horas"},
    {"X8", "X8-Pago com cheque - bloqueado 72 horas"},
    {"X9", "X9-Pago com cheque - bloqueado 96 horas"},
    {"XA", "XA-Pago com cheque - bloqueado 120 horas"},
    {"XB", "XB-Pago com cheque - bloqueado 144 horas"},
    {"C6", "C6-Título já Liquidado"},
};
constexpr TMotivoOcorrencia Tipo205_400Numeros[] = {
    {0, "00-Ocorrência aceita, liquidação normal"},
};
constexpr TMotivoTexto Tipo206_400Letras[] = {
    {"A8", "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {"C6", "C6-Título já liquidado"},
    {"H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
    {"H6", "H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - via compensação"},
    {"H8", "H8-Recebimento de liquidação fora da rede Sicredi - Contingência via compe"},
    {"C7", "C7-Título já baixado"},
};
constexpr TMotivoOcorrencia Tipo206_400Numeros[] = {
    {0, "00-Ocorrência aceita, liquidação após baixa"},
};
constexpr TMotivoOcorrencia Tipo207_400Numeros[] = {
    {0, "00-Ocorrência aceita, liquidação em cartório"},
};
constexpr TMotivoTexto Tipo217_400Letras[] = {
    {"M2", "M2-Não reconhecimento da dívida pelo sacado"},
};
constexpr TMotivoTexto Tipo241_400Letras[] = {
    {"A", "A-Aceito"},
    {"D", "D-Desprezado"},
};
constexpr TMotivoOcorrencia Tipo242_400Numeros[] = {
    {0, "00-Ocorrência aceita, sustação de protesto"},
};
constexpr TMotivoOcorrencia Tipo246_400Numeros[] = {
    {0, "00-Ocorrência aceita, entrada confirmada"},
};
constexpr TMotivoTexto Tipo247_400Letras[] = {
    {"A1", "A1-Praça do sacado não cadastrada"},
    {"A2", "A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {"A3", "A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
    {"A4", "A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e Emitente iguais)"},
    {"B4", "B4-Tipo de moeda inválido"},
    {"B5", "B5-Tipo de desconto/juros inválido"},
    {"B6", "B6-Mensagem padrão não cadastrada"},
    {"B7", "B7-Seu número inválido"},
    {"B8", "B8-Percentual de multa inválido"},
    {"B9", "B9-Valor ou percentual de juros inválido"},
    {"C5", "C5-Título rejeitado pela centralizadora"},
    {"C6", "C6-Título já liquidado"},
    {"D5", "D5-Quantidade inválida no pedido de bloquetos pré-impressos da cobrança sem registro"},
    {"D7", "D7-Cidade ou Estado do sacado não informado"},
    {"F6", "F6-Nosso número/Número da parcela fora de sequência - total de parcelas inválido"},
    {"H7", "H7-Espécie de documento necessita cedente ou avalista PJ"},
    {"H9", "H9-Dados do título não conferem com disquete"},
    {"I1", "I1-Sacado e sacador avalista são a mesma pessoa"},
    {"I2", "I2-Aguardar um dia útil após o vencimento para protestar"},
    {"I3", "I3-Data do vencimento rasurada"},
    {"I4", "I4-Vencimento - extenso não confere com número"},
    {"I5", "I5-Falta data de vencimento no título"},
    {"I6", "I6-DM/DMI sem comprovante autenticado ou declaração"},
    {"I7", "I7-Comprovante ilegível para conferência e microfilmagem"},
    {"I8", "I8-Nome solicitado não confere com emitente ou sacado"},
    {"I9", "I9-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {"J1", "J1-Endereço do sacado igual ao do sacador ou do portador"},
    {"J2", "J2-Endereço do apresentante incompleto ou não informado"},
    {"J3", "J3-Rua/número inexistente no endereço"},
    {"J4", "J4-Falta endossodo favorecido para o apresentante"},
    {"J5", "J5-Data da emissão rasurada"},
    {"J6", "J6-Falta assinatura do sacador do título"},
    {"J7", "J7-Nome do apresentante não informado/incompleto/incorreto"},
    {"J8", "J8-Erro de preenchimento do título"},
    {"J9", "J9-Título com direito de regresso vencido"},
    {"K1", "K1-Título apresentado em duplicidade"},
    {"K2", "K2-Título ja protestado"},
    {"K3", "K3-Letra de cambio vencida - falta aceite do sacado"},
    {"K4", "K4-Falta declaração do saldo assinada no título"},
    {"K5", "K5-Contrato de cambio - Falta conta gráfica"},
    {"K6", "K6-Ausência do documento físico"},
    {"K7", "K7-Sacado falecido"},
    {"K8", "K8-Sacado apresentou quitação do título"},
    {"K9", "K9-Título de outra jurisdição territorial"},
    {"L1", "L1-Título com emissão anterior a concordata do sacado"},
    {"L2", "L2-Sacado consta na lista de falência"},
    {"L3", "L3-Apresentante não aceita publicação de edital"},
    {"L4", "L4-Dados do sacado em branco ou inválido"},
    {"C1", "C1-Data limite para concessão de desconto inválida"},
    {"C2", "C2-Aceite do título inválido"},
    {"C3", "C3-Campo alterado na instrução “31 – alteração de outros dados” inválido"},
    {"C4", "C4-Título ainda não foi confirmado pela centralizadora"},
    {"C7", "C7-Título já baixado"},
    {"C8", "C8-Existe mesma instrução pendente de confirmação para este título"},
    {"C9", "C9-Instrução prévia de concessão de abatimento não existe ou não confirmada"},
    {"A6", "A6-Data da instrução/ocorrência inválida"},
    {"L7", "L7-Não permitido cadastro de boleto com negativação automática e protesto automático simultaneamente"},
    {"D9", "D9-Registro mensagem para título não cadastrado"},
};
constexpr TMotivoOcorrencia Tipo247_400Numeros[] = {
    {2, "02-Código do registro detalhe inválido"},
    {3, "03-Código da ocorrência inválido"},
    {4, "04-Código da ocorrência não permitida para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {9, "09-Nosso número duplicado"},
    {10, "10-Carteira inválida"},
    {16, "16-Data de vencimento inválida"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {44, "44-Agência cedente não prevista"},
    {45, "45-Nome do sacado inválido"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {47, "47-Endereco do sacado não informado"},
    {48, "48-CEP inválido"},
    {49, "49-Número de Inscrição do sacador/avalista inválido"},
    {50, "50-Sacador/avalista não informado"},
    {63, "63-Entrada para título já cadastrado"},
};
constexpr TMotivoOcorrencia Tipo295_400Numeros[] = {
    {0, "00-Ocorrência aceita, vencimento alterado"},
};
constexpr TMotivoTexto Tipo306_400Letras[] = {
    {"S1", "S1 – Rejeitado pela empresa de negativação parceira."},
};
constexpr TMotivoTexto Tipo309_400Letras[] = {
    {"N1", "N1-Decurso de Prazo"},
    {"N2", "N2-Determinação Judicial"},
    {"N3", "N3-Solicitação de Empresa Conveniada"},
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};
constexpr TMotivoTexto Tipo310_400Letras[] = {
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};
constexpr TMotivoTexto Tipo321_400Letras[] = {
    {"H5", "H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
};


// The motives of one kind: letter codes first, then the code read as a
// number (-1 when it is not one); what neither lists falls back.
struct TMotivosSicredi {
  TVEZuTipoOcorrencia Tipo;
  std::span<const TMotivoTexto> Letras;
  std::span<const TMotivoOcorrencia> Numeros;
  bool NaoIdentificado = false;  // the fallback says "Motivos não identificados"
};

const TMotivosSicredi Motivos400Sicredi[] = {
    {toRetornoAbatimentoCancelado, {}, Tipo91_400Numeros},
    {toRetornoAbatimentoConcedido, {}, Tipo92_400Numeros},
    {toRetornoAlteracaoDadosNovaEntrada, Tipo99_400Letras, {}},
    {toRetornoAlteracaoDadosRejeitados, Tipo100_400Letras, Tipo100_400Numeros},
    {toRetornoBaixadoInstAgencia, {}, Tipo118_400Numeros},
    {toRetornoBaixadoViaArquivo, {}, Tipo120_400Numeros},
    {toRetornoBaixaRejeitada, Tipo126_400Letras, Tipo126_400Numeros},
    {toRetornoDebitoTarifas, Tipo173_400Letras, Tipo173_400Numeros},
    {toRetornoEntradaEmCartorio, Tipo190_400Letras, {}},
    {toRetornoEntradaRejeitaCEPIrregular, {}, Tipo192_400Numeros},
    {toRetornoInstrucaoRejeitada, Tipo202_400Letras, Tipo202_400Numeros},
    {toRetornoLiquidado, Tipo205_400Letras, Tipo205_400Numeros},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, Tipo206_400Letras, Tipo206_400Numeros},
    {toRetornoLiquidadoEmCartorio, {}, Tipo207_400Numeros},
    {toRetornoOcorrenciasDoSacado, Tipo217_400Letras, {}},
    {toRetornoRecebimentoInstrucaoProtestar, Tipo241_400Letras, {}},
    {toRetornoRecebimentoInstrucaoSustarProtesto, {}, Tipo242_400Numeros},
    {toRetornoRegistroConfirmado, {}, Tipo246_400Numeros},
    {toRetornoRegistroRecusado, Tipo247_400Letras, Tipo247_400Numeros},
    {toRetornoVencimentoAlterado, {}, Tipo295_400Numeros},
    {toRetornoEntradaDeNegativacaoRejeitada, Tipo306_400Letras, {}, true},
    {toRetornoExlusaoDeNegativacaoRejeitada, Tipo306_400Letras, {}, true},
    {toRetornoExclusaoENegativacaoPorOutrosMotivos, Tipo309_400Letras, {}},
    {toRetornoOcorrenciaInformacionalPorOutrosMotivos, Tipo310_400Letras, {}},
    {toRetornoIntencaoDePagamento, Tipo321_400Letras, {}},
};

const char* ProcuraNumero(std::span<const TMotivoOcorrencia> Motivos, int Codigo) {
  for (const TMotivoOcorrencia& Motivo : Motivos)
    if (Motivo.Codigo == Codigo) return Motivo.Descricao;
  return nullptr;
}

std::string TextoSicredi(const char* Descricao) { return Descricao ? Descricao : ""; }

std::string MotivoCnab240(TVEZuTipoOcorrencia Tipo, const std::string& Codigo,
                          const std::string& OutrosMotivos) {
  const auto Numero = InteiroDoTexto(Codigo);
  const int Valor = Numero ? static_cast<int>(*Numero) : -1;
  const char* Descricao = nullptr;
  switch (Tipo) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
      // An unknown letter code has no text at all.
      if (!Numero) return TextoSicredi(ProcuraMotivoTexto(Rejeicao240Letras, Codigo));
      Descricao = ProcuraNumero(Rejeicao240Numeros, Valor);
      break;
    case toRetornoBaixado:
      Descricao = ProcuraNumero(Baixa240Numeros, Valor);
      if (!Descricao) Descricao = ProcuraNumero(Liquidacao240Numeros, Valor);
      break;
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
      Descricao = ProcuraNumero(Liquidacao240Numeros, Valor);
      break;
    case toRetornoDebitoTarifas:
      Descricao = ProcuraMotivoTexto(Tarifa240Letras, Codigo);
      if (!Descricao) Descricao = ProcuraNumero(Tarifa240Numeros, Valor);
      break;
    default:
      break;
  }
  return Descricao ? Descricao : OutrosMotivos;
}

std::string MotivoCnab400(TVEZuTipoOcorrencia Tipo, const std::string& Codigo,
                          const std::string& OutrosMotivos, const std::string& NaoIdentificados) {
  for (const TMotivosSicredi& DoTipo : Motivos400Sicredi) {
    if (DoTipo.Tipo != Tipo) continue;
    const char* Descricao = ProcuraMotivoTexto(DoTipo.Letras, Codigo);
    if (!Descricao) {
      const auto Numero = InteiroDoTexto(Codigo);
      Descricao = ProcuraNumero(DoTipo.Numeros, Numero ? static_cast<int>(*Numero) : -1);
    }
    if (Descricao) return Descricao;
    return DoTipo.NaoIdentificado ? NaoIdentificados : OutrosMotivos;
  }
  return NaoIdentificados;
}

}  // namespace

TTabelaOcorrencias TVEZuBancoSicredi::CodigosDoLayout() {
  if (Boleto().LayoutRemessa == c240) return Codigos240;
  return Codigos400;
}

TVEZuTipoOcorrencia TVEZuBancoSicredi::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha =
      ProcuraCodigoOcorrencia({CodigosDoLayout(), CodigosComuns, SoCodigoParaTipo}, Codigo);
  return Linha ? Linha->Tipo : toRetornoOutrasOcorrencias;
}

std::string TVEZuBancoSicredi::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha =
      ProcuraTipoOcorrencia({CodigosDoLayout(), CodigosComuns, SoTipoParaCodigo}, Tipo);
  return Linha ? ZerosEsquerda(Linha->Codigo, 2) : "02";
}

std::string TVEZuBancoSicredi::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return TextoDoCodigoDoTipo({CodigosDoLayout(), CodigosComuns}, Tipo,
                             static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo))));
}

std::string TVEZuBancoSicredi::DescreveMotivoRejeicaoTexto(TVEZuTipoOcorrencia Tipo,
                                                           const std::string& CodigoMotivo) {
  const std::string Sigla = PreencheEsquerda(CodigoMotivo, 2);
  if (Boleto().LayoutRemessa == c240)
    return MotivoCnab240(Tipo, CodigoMotivo, Sigla + " - Outros motivos");
  return MotivoCnab400(Tipo, CodigoMotivo, Sigla + " - Outros Motivos",
                       Sigla + " - Motivos não identificados");
}

TVEZuTipoOcorrencia TVEZuBancoSicredi::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return TipoDoComando({ComandosLidosSicredi}, Codigo);
}

std::string TVEZuBancoSicredi::PegaComandoRemessa(TVEZuTipoOcorrencia Tipo,
                                                  TVEZuLayoutRemessa Layout) {
  for (const TComandoRemessaSicredi& Comando : ComandosSicredi)
    if (Comando.Tipo == Tipo) return Layout == c240 ? Comando.Cnab240 : Comando.Cnab400;
  return "01";
}
